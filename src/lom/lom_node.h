// lom_node.h - TLOMBaseNode: a product node of the database tree, with its
// child nodes and the parts declared under it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <framework/persist/persistent.h>
#include <lom/base_node.h>
#include <lom/lom_lists.h>

namespace vyn {

class TLOMBaseNode;

/// A node's children; owns them.
class TLOMNodeList : public TYarvPersistList {
    VYN_CLASS(TLOMNodeList)
public:
    TLOMNodeList() : TYarvPersistList(true) {}
    TLOMBaseNode* Items(int index) const;
    /// The first child whose name equals `name` ignoring case; -1 when none.
    int IndexOfName(std::string_view name) const;
};

class TLOMBaseNode : public TBaseNode {
    VYN_CLASS(TLOMBaseNode)
public:
    TLOMBaseNode();
    ~TLOMBaseNode() override;

    std::string GetDiscGrps() const override { return FDiscGrps; }
    void SetDiscGrps(const std::string& value) override { FDiscGrps = value; }
    std::string GetFullName() const override { return FFullName; }
    /// Every child has this node's discount (true without children).
    bool ChildrenMatch() const override;
    bool IsDiscount(double value) const override;
    bool ChildrenHaveDiscount(double value) const override;
    bool PartsHaveDiscount(double value) const override;
    /// Sets the value here, then on every part and, depth first, every child node.
    void SetDiscount(double value) override;
    void CollapseDiscount() override;
    /// The parent's full name, ".", and the name; the name alone at the top.
    void BuildFullName() override;
    bool CheckUniform() override;
    /// This node's, then every part's, then every child's.
    void RevertDiscount() override;

    /// Stores the explorer's tree item in every part of the node.
    void AssignTreeNode(void* treeNode);

    const std::string& Name() const { return FName; }
    void SetName(std::string_view name) { FName.assign(name); }
    const std::string& FullName() const { return FFullName; }
    /// The ELF hash of the full name as written.
    std::uint32_t FullNameHash() const { return FFullNameHash; }
    /// The hash of the upper-cased full name (path look-ups ignore case).
    std::uint32_t FullNameUpperHash() const { return FFullNameUpperHash; }
    TLOMBaseNode* Parent() const { return FParent; }
    void SetParent(TLOMBaseNode* parent) { FParent = parent; }
    TLOMNodeList& Children() const { return *FChildren; }
    TLOMParts& Parts() const { return *FParts; }
    /// The two results of the last CheckUniform.
    bool ChildrenUniform() const { return FChildrenUniform; }
    bool PartsUniform() const { return FPartsUniform; }

private:
    TLOMBaseNode* FParent = nullptr;
    std::string FFullName;
    std::uint32_t FFullNameHash = 0;
    std::uint32_t FFullNameUpperHash = 0;
    std::string FDiscGrps;
    std::unique_ptr<TLOMNodeList> FChildren;
    std::unique_ptr<TLOMParts> FParts;
    std::string FName;
    bool FChildrenUniform = false;
    bool FPartsUniform = false;
};

}  // namespace vyn
