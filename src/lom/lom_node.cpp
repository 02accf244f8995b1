// lom_node.cpp - product nodes: names, full names and the discount rules over the tree.
#include <lom/lom_node.h>

#include <framework/base/text.h>
#include <lom/lom_hash.h>

namespace vyn {

VYN_IMPLEMENT_CLASS(TLOMNodeList, TYarvPersistList) {}
VYN_IMPLEMENT_CLASS(TLOMBaseNode, TBaseNode) {}

TLOMBaseNode* TLOMNodeList::Items(int index) const { return static_cast<TLOMBaseNode*>(List().Items(index)); }

// Walks the children in list order and stops at the first one whose name matches ignoring case, so
// the cost grows with the number of children and a duplicate name later in the list is never
// found.
int TLOMNodeList::IndexOfName(std::string_view name) const {
    for (int i = 0; i < Count(); ++i)
        if (SameText(Items(i)->Name(), name)) return i;
    return -1;
}

TLOMBaseNode::TLOMBaseNode() : FChildren(std::make_unique<TLOMNodeList>()), FParts(std::make_unique<TLOMParts>()) {}

TLOMBaseNode::~TLOMBaseNode() {
    // Parts refer to entries of the global list; children are ours.
    FParts.reset();
    FChildren.reset();
}

// Each child's IsDiscount checks that child's own value, its parts and its whole subtree, so one
// differing grandchild makes this false.
bool TLOMBaseNode::ChildrenMatch() const {
    for (int i = 0; i < FChildren->Count(); ++i)
        if (!FChildren->Items(i)->IsDiscount(Discount())) return false;
    return true;
}

// Recursive: true only when this node, every part and every descendant hold `value`. Children are
// checked first, so the subtree is walked even when this node's own discount already differs.
// Example: node 10, child 10, one part 5: IsDiscount(10) is false from the parts check.
bool TLOMBaseNode::IsDiscount(double value) const {
    return ChildrenHaveDiscount(value) && PartsHaveDiscount(value) && Discount() == value;
}

bool TLOMBaseNode::ChildrenHaveDiscount(double value) const {
    for (int i = 0; i < FChildren->Count(); ++i)
        if (!FChildren->Items(i)->IsDiscount(value)) return false;
    return true;
}

// A node without parts gives true, as ChildrenHaveDiscount does without children.
bool TLOMBaseNode::PartsHaveDiscount(double value) const {
    for (int i = 0; i < FParts->Count(); ++i)
        if (!FParts->Items(i)->IsDiscount(value)) return false;
    return true;
}

void TLOMBaseNode::SetDiscount(double value) {
    TBaseNode::SetDiscount(value);
    for (int i = 0; i < FParts->Count(); ++i) FParts->Items(i)->SetDiscount(value);
    // Children call this same override, so the value reaches every node and part below.
    for (int i = 0; i < FChildren->Count(); ++i) FChildren->Items(i)->SetDiscount(value);
}

// FDiscGrps is cleared first, so a node without parts, or with parts that differ, ends with empty
// groups.
void TLOMBaseNode::CollapseDiscount() {
    FDiscGrps.clear();
    const int count = FParts->Count();
    if (count == 0) return;
    TLOMEntry* first = FParts->Items(0);
    const std::string groups = first->GetDiscGrps();
    const double discount = first->Discount();
    for (int i = 1; i < count; ++i) {
        TLOMEntry* part = FParts->Items(i);
        // Groups compare ignoring case, discounts exactly; any mismatch returns before a part is
        // touched. Example: parts ("A", 10) and ("a", 10) collapse to groups "A" and discount 10;
        // ("A", 10) and ("A", 12) leave the node unchanged apart from its cleared groups.
        if (!SameText(part->GetDiscGrps(), groups) || part->Discount() != discount) return;
    }
    for (int i = 0; i < count; ++i) FParts->Items(i)->SetDiscountSet(false);
    FDiscGrps = groups;
    // The base setter is called, not this class's override, so the common value is not pushed back
    // down onto the parts just cleared.
    TBaseNode::SetDiscount(discount);
    SetDiscountSet(true);
}

void TLOMBaseNode::BuildFullName() {
    // Reads the parent's stored full name, so a parent must be built before its children. Example:
    // root "LOM", child "Cables" gives "LOM.Cables".
    FFullName = FParent ? FParent->FFullName + "." + FName : FName;
    FFullNameHash = ElfHash(FFullName);
    FFullNameUpperHash = ElfHashUpper(FFullName);
}

bool TLOMBaseNode::CheckUniform() {
    // Both flags are computed before they are combined, so each holds a fresh result even when the
    // first one is false.
    FChildrenUniform = ChildrenHaveDiscount(Discount());
    FPartsUniform = PartsHaveDiscount(Discount());
    return FChildrenUniform && FPartsUniform;
}

void TLOMBaseNode::RevertDiscount() {
    TBaseNode::RevertDiscount();
    for (int i = 0; i < FParts->Count(); ++i) FParts->Items(i)->RevertDiscount();
    for (int i = 0; i < FChildren->Count(); ++i) FChildren->Items(i)->RevertDiscount();
}

void TLOMBaseNode::AssignTreeNode(void* treeNode) {
    // Only this node's own parts get the tree item; child nodes are left as they are.
    for (int i = 0; i < FParts->Count(); ++i) FParts->Items(i)->SetTreeItem(treeNode);
}

}  // namespace vyn
