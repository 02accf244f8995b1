// availability_groups.h - replacement groups of an availability code: entries
// that can be ticked, groups of entries that go together, and group lists.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <framework/persist/persistent.h>
#include <lom/lom_entry.h>

namespace vyn {

class TAvailabilityCode;
class TGroupList;
class TGroupsListBoxModel;

/// A part of a group; ticked (Selected) when created.
class TLOMAvailEntry : public TLOMEntry {
    VYN_CLASS(TLOMAvailEntry)
public:
    /// The entry's fields, and Selected when the source is also an availability entry.
    void Assign(const TPersistent* source) override;

    bool Selected() const { return FSelected; }
    void SetSelected(bool on) { FSelected = on; }

private:
    bool FSelected = true;
};

/// The owning list of a group's entries.
class TLOMEntries : public TYarvPersistList {
    VYN_CLASS(TLOMEntries)
public:
    TLOMEntries() : TYarvPersistList(true) {}
    TLOMAvailEntry* Items(int index) const { return ItemAs<TLOMAvailEntry>(index); }
};

/// Parts that are all required together; one group is one option.
class TGroup : public TPersistent {
    VYN_CLASS(TGroup)
public:
    TGroup() = default;

    /// Number, Selected and copies of the entries.
    void Assign(const TPersistent* source) override;

    int Number() const { return FNumber; }
    void SetNumber(int value) { FNumber = value; }
    bool Selected() const { return FSelected; }
    /// A change marks the owner list's SelectionMade.
    void SetSelected(bool on);
    TLOMEntries& Entries() { return FEntries; }
    const TLOMEntries& Entries() const { return FEntries; }
    /// Appends an entry with that part number.
    TLOMAvailEntry* AddEntry(const std::string& partNo);
    TGroupList* Owner() const { return FOwner; }
    void SetOwner(TGroupList* owner) { FOwner = owner; }

    /// The sum of the entries' prices.
    double Total() const;
    /// A none group stands for "leave the part as it is".
    virtual bool IsNoneGroup() const { return false; }
    /// The text a none group shows; empty for an ordinary group.
    virtual std::string Caption() const { return {}; }

private:
    int FNumber = 0;
    bool FSelected = false;
    TLOMEntries FEntries;
    TGroupList* FOwner = nullptr;
};

class TNoneGroup : public TGroup {
    VYN_CLASS(TNoneGroup)
public:
    bool IsNoneGroup() const override { return true; }
    std::string Caption() const override { return "Do Nothing"; }
};

class TDeletedGroup : public TNoneGroup {
    VYN_CLASS(TDeletedGroup)
public:
    std::string Caption() const override { return "Part has deleted with no replacement specified"; }
};

/// The groups of one expression, owned.
class TGroupList {
public:
    explicit TGroupList(TAvailabilityCode* owner = nullptr) : FOwner(owner) {}
    TGroupList(const TGroupList&) = delete;
    TGroupList& operator=(const TGroupList&) = delete;

    int Count() const { return static_cast<int>(FGroups.size()); }
    TGroup* Items(int index) const { return FGroups.at(static_cast<std::size_t>(index)).get(); }
    /// A new group appended, numbered Count + 1.
    TGroup* AddGroup();
    /// Takes over `group` at `index`.
    TGroup* InsertGroup(int index, std::unique_ptr<TGroup> group);
    void Clear();
    /// Every group unselected.
    void ClearSelection();
    /// Whether a selected group is a none group (the deleted group included).
    bool HasNoneSelected() const;
    /// The selected group; null when none is.
    TGroup* SelectedGroup() const;
    /// Exactly one group holding exactly one entry.
    bool IsSingleEntry() const;
    /// Numbers the groups 1, 2, 3 ... in order.
    void Renumber();
    /// Clears, copies SelectionMade, then copies each group with its own class.
    void Assign(const TGroupList& source);

    bool SelectionMade() const { return FSelectionMade; }
    void SetSelectionMade(bool on) { FSelectionMade = on; }
    TAvailabilityCode* Owner() const { return FOwner; }
    TGroupsListBoxModel* ListBox() const { return FListBox; }
    void SetListBox(TGroupsListBoxModel* box) { FListBox = box; }

private:
    TAvailabilityCode* FOwner;
    bool FSelectionMade = false;
    TGroupsListBoxModel* FListBox = nullptr;
    std::vector<std::unique_ptr<TGroup>> FGroups;
};

enum TTokenKind { tkDelimiterToken, tkWordToken };

/// Splits text at blanks and parentheses into trimmed, non-empty tokens and
/// hands each to HandleToken (nothing here) and then to OnToken.
class TStringParser {
public:
    virtual ~TStringParser() = default;
    void Parse(const std::string& text);
    const std::string& Text() const { return FText; }

    std::function<void(const std::string& token, TTokenKind kind)> OnToken;

protected:
    virtual void HandleToken(const std::string& token, TTokenKind kind);
    virtual void StartParse() {}
    TGroup* FCurrentGroup = nullptr;

private:
    void emitToken(const std::string& raw, TTokenKind kind);
    std::string FText;
    std::string FToken;
};

/// Turns a group expression into groups of the target list: "(" opens a group,
/// ")" "OR" "AND" are ignored, every other word is a part of the current group.
class TExpressionParser : public TStringParser {
public:
    TGroupList* Target() const { return FTarget; }
    /// A different target is cleared.
    void SetTarget(TGroupList* target);

protected:
    void HandleToken(const std::string& token, TTokenKind kind) override;
    void StartParse() override { FCurrentGroup = nullptr; }

private:
    TGroupList* FTarget = nullptr;
};

}  // namespace vyn
