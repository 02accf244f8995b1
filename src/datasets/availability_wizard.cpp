// availability_wizard.cpp - the groups list box and wizard rules, the wizard
// service, and applying the choices to a quote.
#include <datasets/availability_wizard.h>

#include <algorithm>

#include <framework/base/format.h>
#include <lom/currency.h>
#include <lom/quote_list.h>

namespace vyn {

// ---- TGroupsListBoxModel ----

VYN_IMPLEMENT_CLASS(TGroupsListBoxModel, TObject) {}

// The box keeps its own list object, so SetCodes fills this list and never holds on to the
// caller's list.
TGroupsListBoxModel::TGroupsListBoxModel() : FCodes(std::make_unique<TAvailabilityCodeList>(this)) {}

TGroupsListBoxModel::~TGroupsListBoxModel() = default;

// Two cases are handled. A record with no replacement groups gets a deleted-part group only when
// it is a deleted code. A record with groups gets a none group in front unless its first group
// already is one, so a second call adds no second none group. Records with no groups that are not
// deleted codes get nothing inserted. Renumber runs in every case.
void PrepareReplacementGroups(TAvailabilityCode& code) {
    TGroupList& groups = code.ReplacementGroups();
    if (groups.Count() == 0 && code.IsDeletedCode()) {
        auto deleted = std::make_unique<TDeletedGroup>();
        groups.InsertGroup(0, std::move(deleted));
    } else if (groups.Count() > 0 && !groups.Items(0)->IsNoneGroup()) {
        groups.InsertGroup(0, std::make_unique<TNoneGroup>());
    }
    groups.Renumber();
}

// FActiveCode points into FCodes, so the active record is dropped before Assign replaces the list.
// Groups() then answers null until SetActiveIndex picks a record again.
void TGroupsListBoxModel::SetCodes(const TAvailabilityCodeList& List) {
    FActiveIndex = -1;
    FActiveCode = nullptr;
    FCodes->Assign(&List);
    // Only the box's items are prepared; List itself is never modified here.
    if (AddNoneGroup)
        for (int i = 0; i < FCodes->Count(); ++i)
            if (TAvailabilityCode* code = FCodes->Items(i)) PrepareReplacementGroups(*code);
    OnInvalidate(this);
}

// Asking for the current index returns at once and raises nothing. An out-of-range index leaves
// the active record as it is. For example, with 3 records, index 2 becomes active and raises
// OnActiveCodeChange and then OnLastEntry.
void TGroupsListBoxModel::SetActiveIndex(int Index) {
    if (Index == FActiveIndex) return;
    if (Index >= 0 && Index < FCodes->Count()) {
        FActiveIndex = Index;
        FActiveCode = FCodes->Items(Index);
        // The same record can show its own groups or its replacement groups. Groups() returns
        // whichever list this box's ListType selects here.
        if (FActiveCode) FActiveCode->SetPresentedList(ListType);
        OnInvalidate(this);
        OnActiveCodeChange(this);
    }
    if (Index + 1 == FCodes->Count()) OnLastEntry(this);
}

// Every press is ignored without ShowChecks. A header press on the selected group changes nothing
// but still raises OnGroupSelected. Check-box presses count only on the selected group, so ticks
// in other groups cannot change.
void TGroupsListBoxModel::Press(int group, bool headerHit, int entryIndex) {
    TGroupList* groups = Groups();
    if (!groups || group < 0 || group >= groups->Count() || !IsHot(headerHit, entryIndex)) return;
    TGroup* g = groups->Items(group);
    if (headerHit && !g->Selected()) {
        groups->ClearSelection();
        groups->SetSelectionMade(true);
        g->SetSelected(true);
        OnInvalidate(this);
    } else if (g->Selected() && entryIndex >= 0 && entryIndex < g->Entries().Count()) {
        TLOMAvailEntry* entry = g->Entries().Items(entryIndex);
        entry->SetSelected(!entry->Selected());
        OnInvalidate(this);
    }
    if (headerHit) OnGroupSelected(this);
}

// This always reads the record's own groups, whatever ListType the box presents, so both boxes
// compare against the same original price.
double TGroupsListBoxModel::OriginalTotal() const {
    if (!FActiveCode || FActiveCode->OwnGroups().Count() == 0) return 0;
    return FActiveCode->OwnGroups().Items(0)->Total();
}

std::string TGroupsListBoxModel::HeaderText(int group) const {
    TGroupList* groups = Groups();
    if (!groups || group < 0 || group >= groups->Count()) return {};
    const TGroup* g = groups->Items(group);
    const double original = OriginalTotal();
    // Example: original 120 and option total 100 give "savings of 20". With no active record the
    // original is 0, and the savings text is never shown.
    if (ShowSavings && !g->IsNoneGroup() && g->Total() < original)
        return Format("Option %0d - Represents savings of  %0m", {g->Number(), original - g->Total()});
    return Format("Option %0d", {g->Number()});
}

// ---- group label layout ----

std::string GroupTotalText(const TGroup& group) {
    // An empty group falls back to the global currency.
    const TCurrencyType currency =
        group.Entries().Count() > 0 ? group.Entries().Items(0)->GetCurrencyType() : GlobalCurrency();
    return CurrencyPrefix(currency) + PriceToText(group.Total());
}

// The bitmap holds 4 x 3 boxes, so one box is a quarter of its width and a third of its height.
// With h = 16, RowHeight is 24 and a none group's label is 24 + 32 = 56 tall.
TGroupLabelLayout MeasureGroupLabel(const TGroup& group, bool showHeader, int clientWidth,
                                    const IGroupLabelMetrics& metrics) {
    TGroupLabelLayout l;
    l.TextHeight = metrics.textHeight("W");
    l.RowHeight = l.TextHeight * 3 / 2;
    l.CheckWidth = metrics.checkBitmapWidth() / 4;
    l.CheckHeight = metrics.checkBitmapHeight() / 3;
    if (group.IsNoneGroup()) {
        l.Height = l.RowHeight + 2 * l.TextHeight;
        return l;
    }
    const TLOMEntries& entries = group.Entries();
    const int count = entries.Count();
    int widestPart = 0;
    // The price column must also fit the group total, not only the entry prices.
    int widestPrice = metrics.textWidth(GroupTotalText(group));
    for (int i = 0; i < count; ++i) {
        const TLOMAvailEntry* e = entries.Items(i);
        widestPart = std::max(widestPart, metrics.textWidth(std::string(e->PartNo())) + l.CheckWidth + 2);
        widestPrice = std::max(widestPrice, metrics.textWidth(e->PriceText()));
    }
    l.PartColumn = widestPart + 1;
    l.PriceColumn = widestPrice + 1;
    // The description gets the width left over after the part and price columns and a 10-pixel
    // margin.
    l.DescColumn = clientWidth - l.PartColumn - l.PriceColumn - 10;
    int height = showHeader ? l.RowHeight : 0;
    for (int i = 0; i < count; ++i)
        height += metrics.wrappedTextHeight(std::string(entries.Items(i)->Desc()), l.DescColumn) + 2;
    height += 4;
    // Example with h = 16, a header, and three entries whose descriptions are each 16 tall: 24 + 3
    // * 18 + 4 + 2 * 24 + 16 = 146.
    if (count > 1) height += (count - 1) * l.RowHeight + l.TextHeight;
    l.Height = height;
    return l;
}

// ---- TAvailabilityWizardModel ----

VYN_IMPLEMENT_CLASS(TAvailabilityWizardModel, TObject) {}

const char* const TAvailabilityWizardModel::IntroductionLines[6] = {
    "The quote contains parts which are either no longer available,",
    "or have new parts recommended to replace them.",
    "",
    "Please use this wizard to select the new replacement parts.",
    "",
    "Press the Next button to view the first part.",
};

// Both boxes accept presses. Only the replacement box shows savings, gets none groups and presents
// replacement groups. Only its events are wired, so the original box just follows the index it is
// given.
TAvailabilityWizardModel::TAvailabilityWizardModel() {
    FOriginal.ShowChecks = true;
    FOriginal.ShowHeader = true;
    FOriginal.ShowSavings = false;
    FOriginal.AddNoneGroup = false;
    FOriginal.ListType = ltOriginal;
    FReplacements.ShowChecks = true;
    FReplacements.ShowHeader = true;
    FReplacements.ShowSavings = true;
    FReplacements.AddNoneGroup = true;
    FReplacements.ListType = ltReplacement;
    // The group number shown is 1-based: record 0 of 4 reads "Group 1 of 4".
    FReplacements.OnActiveCodeChange.set([this](TObject*) {
        const TAvailabilityCode* code = FReplacements.ActiveCode();
        FExternalNotes = Format("Group %0d of %0d : %0s", {FReplacements.ActiveIndex() + 1,
                                                           FReplacements.Codes().Count(),
                                                           code ? code->Ext_Notes : std::string()});
    });
    FReplacements.OnLastEntry.set([this](TObject*) { FLastReached = true; });
    // OK can only be enabled by a header press made while, or after, the last record has been
    // active.
    FReplacements.OnGroupSelected.set([this](TObject*) {
        FNextEnabled = true;
        if (FLastReached) FOKEnabled = true;
    });
}

// Both boxes copy the same list, so index i names the same record in each. Only the replacement
// copy gets the none groups.
void TAvailabilityWizardModel::SetCodes(const TAvailabilityCodeList& Codes) {
    FReplacements.SetCodes(Codes);
    FOriginal.SetCodes(Codes);
}

// Moving onto a record disables Next until a group on that record has been chosen. FNextEnabled
// starts true so that the introduction page can advance.
void TAvailabilityWizardModel::updateNext() {
    const TAvailabilityCode* code = FReplacements.ActiveCode();
    FNextEnabled = code && code->ReplacementGroups().SelectionMade();
}

// From the introduction the index goes from -1 to 0. At the last record the index stays put, and
// the original box gets the same index again, which is a no-op.
void TAvailabilityWizardModel::Next() {
    FReplacements.SetActiveIndex(FReplacements.ActiveIndex() + 1);
    FOriginal.SetActiveIndex(FReplacements.ActiveIndex());
    if (FReplacements.ActiveIndex() >= 0) FPage = TWizardPage::wpWizard;
    updateNext();
}

// At record 0 the index -1 is rejected, so the wizard stays on the first record and never returns
// to the introduction page.
void TAvailabilityWizardModel::Previous() {
    FReplacements.SetActiveIndex(FReplacements.ActiveIndex() - 1);
    FOriginal.SetActiveIndex(FReplacements.ActiveIndex());
    updateNext();
}

// ---- the service ----

int THeadlessAvailabilityWizard::ShowModal(TAvailabilityWizardModel& wizard) {
    // Pressing header 0 selects the group PrepareReplacementGroups put in front. A record with no
    // groups gets no press, leaves Next disabled and ends the loop with Cancel.
    TGroupsListBoxModel& box = wizard.Replacements();
    wizard.Next();
    while (TGroupList* groups = box.Groups()) {
        if (groups->Count() > 0 && !groups->SelectedGroup()) box.Press(0, true, -1);
        // The loop stops at the last record or on the first record where Next is still disabled.
        if (!wizard.NextEnabled() || box.ActiveIndex() + 1 >= box.Codes().Count()) break;
        wizard.Next();
    }
    wizard.ModalResult = wizard.OKEnabled() ? mrOk : mrCancel;
    return wizard.ModalResult;
}

namespace {
// A function-local static starts as null and is returned by reference, so the setter can overwrite
// it.
IAvailabilityWizardService*& installedService() {
    static IAvailabilityWizardService* service = nullptr;
    return service;
}
}  // namespace

// The headless service is created on first use and is answered whenever no service is installed.
IAvailabilityWizardService& availabilityWizardService() {
    static THeadlessAvailabilityWizard headless;
    IAvailabilityWizardService* s = installedService();
    return s ? *s : headless;
}

// The previous service is returned so that the caller can reinstall it; installing null reverts to
// the headless one.
IAvailabilityWizardService* setAvailabilityWizardService(IAvailabilityWizardService* service) {
    IAvailabilityWizardService* previous = installedService();
    installedService() = service;
    return previous;
}

int ShowAvailabilityWizard(const TAvailabilityCodeList& Codes, TAvailabilityCodeList& Originals,
                           TAvailabilityCodeList& Replacements) {
    // With no codes, no wizard is created and both output lists stay untouched. They are also left
    // as they were on any result other than mrOk.
    if (Codes.Count() == 0) return 0;
    TAvailabilityWizardModel wizard;
    wizard.SetCodes(Codes);
    const int result = availabilityWizardService().ShowModal(wizard);
    if (result == mrOk) {
        Originals.Assign(&wizard.Original().Codes());
        Replacements.Assign(&wizard.Replacements().Codes());
    }
    return result;
}

// Removals run before additions. This keeps a removal by part number from reaching an entry that
// the second pass adds with the same number.
void ApplyAvailabilityChoices(TQuoteList& quote, const TAvailabilityCodeList& Originals,
                              const TAvailabilityCodeList& Replacements) {
    // Records that exist only in the longer list take no part in the removal pass. The addition
    // pass still visits every replacement record.
    const int count = std::min(Originals.Count(), Replacements.Count());
    for (int i = 0; i < count; ++i) {
        const TGroupList& choice = Replacements.Items(i)->ReplacementGroups();
        // Only a chosen replacement takes the original parts out; a record
        // left without a choice keeps them, as "Do Nothing" does.
        if (!choice.SelectedGroup() || choice.HasNoneSelected()) continue;
        const TGroupList& own = Originals.Items(i)->OwnGroups();
        for (int g = 0; g < own.Count(); ++g) {
            const TLOMEntries& entries = own.Items(g)->Entries();
            for (int e = 0; e < entries.Count(); ++e)
                if (entries.Items(e)->Selected()) quote.DeletePartNo(entries.Items(e)->PartNo());
        }
    }
    for (int i = 0; i < Replacements.Count(); ++i) {
        const TGroupList& groups = Replacements.Items(i)->ReplacementGroups();
        for (int g = 0; g < groups.Count(); ++g) {
            if (!groups.Items(g)->Selected()) continue;
            const TLOMEntries& entries = groups.Items(g)->Entries();
            for (int e = 0; e < entries.Count(); ++e) {
                if (!entries.Items(e)->Selected()) continue;
                // The entry is released only after Add returns, so an exception from Add leaves it
                // owned and freed here. The quantity is forced to 1 after Assign has copied the
                // entry.
                auto entry = std::make_unique<TLOMQuoteEntry>();
                entry->Assign(entries.Items(e));
                TLOMQuoteEntry* raw = entry.get();
                quote.Add(raw);
                entry.release();
                raw->SetQuantity(1);
            }
        }
    }
}

}  // namespace vyn
