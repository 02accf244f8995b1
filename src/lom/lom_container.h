// lom_container.h - the node container of the product database: the root
// node, the flat list of nodes in file order, the global part list, and the
// parser of the database file.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <framework/base/exceptions.h>
#include <framework/persist/object_list.h>
#include <framework/properties/string_list.h>
#include <lom/lom_node.h>

namespace vyn {

/// The database file cannot be read, has no lines, or its first line names no
/// column that is read; the message names the file and the fault.
VYN_EXCEPTION(ENoLOMData, EYarvException);

/// Its own items are the flat node list (not owned: the tree owns the nodes).
class TLOMContainer : public TYARVObjectList {
    VYN_CLASS(TLOMContainer)
public:
    /// Loads "data/m_lom.dat" of the application folder when it exists.
    TLOMContainer();
    ~TLOMContainer() override;

    TLOMBaseNode* Nodes(int index) const { return static_cast<TLOMBaseNode*>(List().Items(index)); }
    TLOMBaseNode& Root() const { return *FRoot; }
    TLOMPartList& Parts() const { return *FParts; }

    /// The first node in file order whose name equals `name` ignoring case; -1 when none.
    int IndexOfName(std::string_view name) const;
    /// The first node whose full name equals `path` ignoring case (hashes compared first); -1 when none.
    int IndexOfPath(std::string_view path) const;
    /// ResetDiscount on every node of the flat list and every entry of the global part list.
    void ResetDiscounts();
    /// Full names and their hashes for every node, in file order.
    void BuildFullNames();

    /// Parses a database file into the tree and the global part list. A file that
    /// cannot be read, an empty one, and one whose header binds no column raise
    /// ENoLOMData. Header and line errors go to OnLoadError as "... in File ..."
    /// texts naming `reportedName` (the file name when empty); a number that
    /// does not fit its property (a double) is such an invalid value.
    void ParseFile(const std::string& FileName, const std::string& reportedName = {});
    /// The same on bytes already in memory (copied: the entries refer to the copy).
    void ParseText(std::string_view bytes, const std::string& reportedName);

    /// The column names that are read (compared ignoring case). A new container
    /// reads every non-event published property of TLOMEntry.
    TStringList& Fields() { return FFields; }
    /// Receives each load error text.
    TEvent<const std::string&> OnLoadError;

protected:
    explicit TLOMContainer(bool loadDefault);

private:
    /// Parses `size` bytes of `buffer`, which the global part list then keeps.
    void parseBuffer(std::unique_ptr<char[]> buffer, std::size_t size, const std::string& reportedName);

    std::unique_ptr<TLOMBaseNode> FRoot;
    std::unique_ptr<TLOMPartList> FParts;
    TStringList FFields;
};

/// A container that loads nothing when created; the database component uses this one.
class TLOMNoLoadContainer : public TLOMContainer {
    VYN_CLASS(TLOMNoLoadContainer)
public:
    TLOMNoLoadContainer() : TLOMContainer(false) {}
};

/// The non-event published properties of TLOMEntry, in declaration order.
void allEntryFields(TStrings& into);

}  // namespace vyn
