// availability_groups.cpp - availability entries, groups, group lists and the
// group-expression parser.
#include <datasets/availability_groups.h>

#include <framework/base/text.h>

namespace vyn {

VYN_IMPLEMENT_CLASS(TLOMAvailEntry, TLOMEntry) {
    // The declared default is true, the same value a new entry's FSelected starts with.
    b.prop("Selected", &TLOMAvailEntry::Selected, &TLOMAvailEntry::SetSelected).def(true);
}

void TLOMAvailEntry::Assign(const TPersistent* source) {
    TLOMEntry::Assign(source);
    // Selected is copied only from another availability entry; any other source leaves it
    // unchanged.
    if (const auto* other = as<TLOMAvailEntry>(source)) FSelected = other->FSelected;
}

VYN_IMPLEMENT_CLASS(TLOMEntries, TYarvPersistList) {}

VYN_IMPLEMENT_CLASS(TGroup, TPersistent) {
    b.prop("Number", &TGroup::Number, &TGroup::SetNumber);
    b.prop("Selected", &TGroup::Selected, &TGroup::SetSelected).def(false);
}

void TGroup::SetSelected(bool on) {
    if (on == FSelected) return;
    FSelected = on;
    // Only a real change marks the owner, and nothing here ever resets SelectionMade to false.
    if (FOwner) FOwner->SetSelectionMade(true);
}

TLOMAvailEntry* TGroup::AddEntry(const std::string& partNo) {
    auto entry = std::make_unique<TLOMAvailEntry>();
    entry->SetPartNo(partNo);
    TLOMAvailEntry* raw = entry.get();
    FEntries.Add(entry.release());
    return raw;
}

void TGroup::Assign(const TPersistent* source) {
    const auto* other = as<TGroup>(source);
    if (!other) {
        TPersistent::Assign(source);
        return;
    }
    FNumber = other->FNumber;
    FSelected = other->FSelected;
    // The entries are rebuilt as new TLOMAvailEntry copies. FOwner is not copied, so the group
    // stays with its own list.
    FEntries.Clear();
    for (int i = 0; i < other->FEntries.Count(); ++i) {
        auto entry = std::make_unique<TLOMAvailEntry>();
        entry->Assign(other->FEntries.Items(i));
        FEntries.Add(entry.release());
    }
}

double TGroup::Total() const {
    double total = 0;
    for (int i = 0; i < FEntries.Count(); ++i) total += FEntries.Items(i)->GetPrice();
    return total;
}

VYN_IMPLEMENT_CLASS(TNoneGroup, TGroup) {}
VYN_IMPLEMENT_CLASS(TDeletedGroup, TNoneGroup) {}

// ---- TGroupList ----

TGroup* TGroupList::AddGroup() {
    auto group = std::make_unique<TGroup>();
    // The number is taken from the count, so after groups 1 and 2 the next is 3. After inserts at
    // other positions numbers can repeat until Renumber runs.
    group->SetNumber(Count() + 1);
    return InsertGroup(Count(), std::move(group));
}

TGroup* TGroupList::InsertGroup(int index, std::unique_ptr<TGroup> group) {
    // Setting the owner lets a later SetSelected mark this list's SelectionMade.
    group->SetOwner(this);
    TGroup* raw = group.get();
    FGroups.insert(FGroups.begin() + index, std::move(group));
    return raw;
}

// SelectionMade is not reset by Clear.
void TGroupList::Clear() { FGroups.clear(); }

void TGroupList::ClearSelection() {
    for (auto& g : FGroups) g->SetSelected(false);
}

bool TGroupList::HasNoneSelected() const {
    for (const auto& g : FGroups)
        if (g->Selected() && g->IsNoneGroup()) return true;
    return false;
}

TGroup* TGroupList::SelectedGroup() const {
    // If several groups are selected, only the first in order is returned.
    for (const auto& g : FGroups)
        if (g->Selected()) return g.get();
    return nullptr;
}

bool TGroupList::IsSingleEntry() const { return Count() == 1 && FGroups[0]->Entries().Count() == 1; }

void TGroupList::Renumber() {
    for (std::size_t i = 0; i < FGroups.size(); ++i) FGroups[i]->SetNumber(static_cast<int>(i) + 1);
}

void TGroupList::Assign(const TGroupList& source) {
    if (&source == this) return;
    Clear();
    FSelectionMade = source.FSelectionMade;
    for (const auto& g : source.FGroups) {
        // Each group is created through its class, so none and deleted groups keep their class in
        // the copy.
        std::unique_ptr<TGroup> copy(static_cast<TGroup*>(g->ClassType()->create()));
        copy->Assign(g.get());
        InsertGroup(Count(), std::move(copy));
    }
}

// ---- parsers ----

void TStringParser::Parse(const std::string& text) {
    FText = text;
    FToken.clear();
    StartParse();
    for (char c : FText) {
        // A blank or a parenthesis ends the current word. For example "(A1 B2)" yields "(", "A1",
        // "B2", ")"; the blank delimiter trims to empty and is dropped.
        if (c == ' ' || c == '(' || c == ')') {
            emitToken(FToken, tkWordToken);
            FToken.clear();
            emitToken(std::string(1, c), tkDelimiterToken);
        } else {
            FToken += c;
        }
    }
    // The word left at the end of the text is emitted last.
    emitToken(FToken, tkWordToken);
    FToken.clear();
}

void TStringParser::emitToken(const std::string& raw, TTokenKind kind) {
    const std::string token = Trim(raw);
    // Trimming and dropping empty tokens absorb doubled blanks and blanks next to parentheses.
    if (token.empty()) return;
    HandleToken(token, kind);
    if (OnToken) OnToken(token, kind);
}

void TStringParser::HandleToken(const std::string&, TTokenKind) {}

void TExpressionParser::SetTarget(TGroupList* target) {
    // The same target keeps its groups and current group; a different one is cleared.
    if (target == FTarget) return;
    FTarget = target;
    FCurrentGroup = nullptr;
    if (FTarget) FTarget->Clear();
}

void TExpressionParser::HandleToken(const std::string& token, TTokenKind) {
    if (!FTarget) return;
    // Every "(" opens a new group, even if the current group is still empty.
    if (SameText(token, "(")) {
        FCurrentGroup = FTarget->AddGroup();
        return;
    }
    if (SameText(token, ")") || SameText(token, "OR") || SameText(token, "AND")) return;
    // A word before any "(" opens a group, so "A1 OR B2" gives one group holding A1 and B2,
    // because OR is dropped.
    if (!FCurrentGroup) FCurrentGroup = FTarget->AddGroup();
    FCurrentGroup->AddEntry(token);
}

}  // namespace vyn
