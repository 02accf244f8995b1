// base_node.cpp - currency access and the discount rules of a single node.
#include <lom/base_node.h>

namespace vyn {

VYN_IMPLEMENT_CLASS(TCurrenyNode, TYarvPersistent) {}
VYN_IMPLEMENT_CLASS(TBaseNode, TCurrenyNode) {}

TCurrencyType TCurrenyNode::GetGlobalCurrency() const { return GlobalCurrency(); }
// Both the setter and SetCurrencyType write the single process-wide currency, so a change on one
// node is seen by every node.
void TCurrenyNode::SetGlobalCurrency(TCurrencyType currency) { vyn::SetGlobalCurrency(currency); }
TCurrencyType TCurrenyNode::GetCurrencyType() const { return GetGlobalCurrency(); }
void TCurrenyNode::SetCurrencyType(TCurrencyType currency) { SetGlobalCurrency(currency); }

// A base node has no discount groups; the setter ignores its argument.
std::string TBaseNode::GetDiscGrps() const { return {}; }
void TBaseNode::SetDiscGrps(const std::string&) {}

void TBaseNode::SetDiscount(double value) {
    // Only the current discount changes. The saved value and the flag stay as they are, so
    // RevertDiscount can still restore the earlier value.
    if (FDiscount != value) FDiscount = value;
}

std::string TBaseNode::GetFullName() const { return {}; }
bool TBaseNode::ChildrenMatch() const { return true; }
// The comparison is exact on doubles, so 0.1 + 0.2 does not equal 0.3 here.
bool TBaseNode::IsDiscount(double value) const { return FDiscount == value; }
bool TBaseNode::ChildrenHaveDiscount(double) const { return true; }
bool TBaseNode::PartsHaveDiscount(double) const { return IsDiscount(FDiscount); }

void TBaseNode::ResetDiscount() {
    FDiscount = 0;
    FSavedDiscount = 0;
    FDiscountSet = false;
}

bool TBaseNode::CheckUniform() { return IsDiscount(FDiscount); }

// The saved value is kept, so calling this again changes nothing.
void TBaseNode::RevertDiscount() {
    FDiscount = FSavedDiscount;
    FDiscountSet = false;
}

}  // namespace vyn
