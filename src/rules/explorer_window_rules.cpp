// explorer_window_rules.cpp - the explorer window's groups, adding, files, tab
// guard, menu state and settings.
#include <rules/explorer_window_rules.h>

#include <algorithm>

#include <container/container_components.h>
#include <container/data_container.h>
#include <rules/planner_session.h>
#include <datasets/dataset.h>
#include <datasets/quote_dataset.h>
#include <framework/base/numbers.h>
#include <framework/base/paths.h>
#include <framework/base/platform.h>
#include <framework/base/text.h>
#include <framework/ini/ini_file.h>
#include <framework/persist/app_paths.h>
#include <framework/properties/string_list.h>
#include <lom/quote_list.h>
#include <lom/sales_contact.h>
#include <planner/planner_controller.h>
#include <planner/planner_file.h>

namespace vyn {

// The container is held by reference; the session may be null, and each planner call checks it.
TExplorerWindowRules::TExplorerWindowRules(TDataContainer& container, TPlannerSession* session)
    : FContainer(container), FSession(session) {}

TQuoteDataset& TExplorerWindowRules::Quotes() const { return *FContainer.QuoteDataset(); }

// The group names come from the container's "StringContainer1" component; null when it has none,
// which leaves the group lists empty.
TStringList* TExplorerWindowRules::groupNames() const {
    auto* strings = FContainer.component<TStringContainer>("StringContainer1");
    return strings ? &strings->Strings() : nullptr;
}

// Opens the dataset only when it is not already active, then moves to the first record either way.
void TExplorerWindowRules::Start() {
    TQuoteDataset& quotes = Quotes();
    if (!quotes.Active()) quotes.Open();
    quotes.First();
}

std::vector<std::string> TExplorerWindowRules::AddToLOMGroups() const {
    std::vector<std::string> names;
    if (TStringList* list = groupNames())
        for (int i = 0; i < list->Count(); ++i) names.push_back(list->Strings(i));
    // The list is kept sorted; a custom name appended while it was not stays in order here.
    std::stable_sort(names.begin(), names.end());
    return names;
}

// "Options" is always offered, even for an empty quotation; sort and unique then leave each group
// once, e.g. {"Options", "B", "A", "B"} gives {"A", "B", "Options"}, comparing bytes so case
// differences stay apart.
std::vector<std::string> TExplorerWindowRules::AddToGroupItems() const {
    std::vector<std::string> groups{kOptionsGroup};
    const TLOMQuoteList& list = Quotes().QuoteList();
    for (int i = 0; i < list.Count(); ++i)
        if (const TLOMQuoteEntry* entry = list.Items(i)) groups.push_back(entry->Group());
    std::sort(groups.begin(), groups.end());
    groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
    return groups;
}

void TExplorerWindowRules::AddToGroup(const std::vector<TLOMEntry*>& parts, const std::string& group) {
    // Without parts the dataset is not touched and keeps its position.
    if (parts.empty()) return;
    TQuoteDataset& quotes = Quotes();
    // Exact case: "options" is a group of its own, not the options.
    quotes.AddParts(parts, group, group == kOptionsGroup);
    quotes.Last();
}

bool TExplorerWindowRules::AddToCustomGroup(const std::vector<TLOMEntry*>& parts, const std::string& answer) {
    if (answer.empty()) return false;
    // The answer becomes a group name even when there are no parts to add, and the call still
    // answers true.
    if (TStringList* list = groupNames()) list->Add(answer);
    if (parts.empty()) return true;
    TQuoteDataset& quotes = Quotes();
    quotes.AddParts(parts, answer, false);
    quotes.Last();
    return true;
}

// Taken by value so that sorting does not touch the caller's vector; e.g. {2, 5, 2} becomes {5,
// 2}, and indexes that are no longer valid bookmarks are skipped.
void TExplorerWindowRules::DeleteRecords(std::vector<int> records) {
    TQuoteDataset& quotes = Quotes();
    if (!quotes.Active()) return;
    std::sort(records.begin(), records.end(), std::greater<>());
    records.erase(std::unique(records.begin(), records.end()), records.end());
    // The highest first, so that the indexes still to go stay valid.
    for (int record : records) {
        if (!quotes.BookmarkValid(record)) continue;
        quotes.GotoBookmark(record);
        quotes.Delete();
    }
}

void TExplorerWindowRules::ClearLOM() { Quotes().EmptyDataset(); }

bool TExplorerWindowRules::OpenLOM() {
    TFileDialogSettings& dialog = *FContainer.OpenDialog();
    // The open dialog's filter is set before choosing; the current file name is the initial
    // choice.
    dialog.FFilter = kQuotationFilter;
    const std::string name = Platform().chooseFile(false, "", dialog.FFilter, FFileName);
    if (name.empty()) return false;
    OpenLOMFile(name);
    return true;
}

bool TExplorerWindowRules::OpenLOMFile(const std::string& name) {
    if (DetectFileKind(name) != fkQuotation) {
        // The name stays what it was: Save LOM must never write over a file that is not a quotation.
        Platform().showMessage("Invalid File Format for " + name);
        return false;
    }
    Quotes().LoadQuotationFile(name);
    // The file name changes only after the load has returned.
    FFileName = name;
    return true;
}

std::string TExplorerWindowRules::quotationFileName(const std::string& name) {
    // e.g. "job.txt" becomes "job.mzt".
    return ChangeFileExt(name, ".mzt");
}

std::string TExplorerWindowRules::SaveLOMTo(const std::string& name) {
    const std::string target = quotationFileName(name);
    Quotes().SaveQuotationFile(target);
    FFileName = target;
    return target;
}

bool TExplorerWindowRules::SaveLOM() {
    // Without a current name this goes to Save As, which asks for a name and forces ".mzt".
    if (FFileName.empty()) return SaveLOMAs();
    // A name opened under another extension is saved as it stands.
    Quotes().SaveQuotationFile(FFileName);
    return true;
}

bool TExplorerWindowRules::SaveLOMAs() {
    TFileDialogSettings& dialog = *FContainer.SaveDialog();
    dialog.FFilter = kQuotationFilter;
    // With no current file the dialog starts in the quotes folder.
    const std::string initial = FFileName.empty() ? quotesFolder() : FFileName;
    const std::string name = Platform().chooseFile(true, "", dialog.FFilter, initial);
    if (name.empty()) return false;
    SaveLOMTo(name);
    return true;
}

// False without a session, and SavePlanner and SavePlannerAs answer false without one as well.
bool TExplorerWindowRules::PlannerHeld() const { return FSession && FSession->SaveEnabled(); }

bool TExplorerWindowRules::SavePlanner() { return FSession && FSession->Save(); }

bool TExplorerWindowRules::SavePlannerAs() { return FSession && FSession->SaveAs(); }

bool TExplorerWindowRules::CanLeaveExplorerView() {
    TQuoteDataset& quotes = Quotes();
    // Both conditions are needed: an inactive dataset counts as empty whatever its list holds.
    if (quotes.Active() && quotes.RecordCount() > 0) return true;
    Platform().showMessage(kEmptyText);
    return false;
}

void TExplorerWindowRules::PreparePreview() {
    TQuoteDataset& quotes = Quotes();
    const bool active = quotes.Active();
    // Closed while the list is sorted and recalculated, and reopened only if it was open before.
    quotes.Close();
    sortQuote(quotes.QuoteList());
    quotes.QuoteList().Recalc();
    if (active) quotes.Open();
}

// e.g. previewTab true and previewComplete false: Print and PrinterSetup on, Export and VynPlanner
// off.
TExplorerMenuState TExplorerWindowRules::MenuState(bool previewTab, bool previewComplete) const {
    TExplorerMenuState state;
    state.SavePlanner = PlannerHeld();
    state.SavePlannerAs = state.SavePlanner;
    state.Print = previewTab;
    state.PrinterSetup = state.Print;
    state.Export = previewTab && previewComplete;
    state.VynPlanner = !previewTab;
    return state;
}

bool TExplorerWindowRules::EditSalesContact() {
    TSalesContactInformation* info = FContainer.SalesContactInformation();
    // False when the container has no contact information or the edit was not confirmed.
    if (!info || !info->Edit()) return false;
    if (auto* contacts = FContainer.component<TDataSet>("SalesContactInfo")) {
        // Closing and reopening makes the contact dataset read the edited values again.
        contacts->Close();
        contacts->Open();
    }
    return true;
}

std::string TExplorerWindowRules::gridPriceText(double amount) {
    // The locale's currency symbol is cut out at its first occurrence and the rest trimmed, so a
    // text such as "1.234,50 €" comes back as "$1.234,50".
    std::string text = FloatToStrF(amount, TFloatFormat::ffCurrency, 15, FormatSettings().CurrencyDecimals);
    const std::string& symbol = FormatSettings().CurrencyString;
    if (!symbol.empty())
        if (const std::size_t at = text.find(symbol); at != std::string::npos) text.erase(at, symbol.size());
    return "$" + Trim(text);
}

std::string TExplorerWindowRules::gridSumText(double amount) { return FormatFloat("$#,0.00", amount); }

std::string TExplorerWindowRules::settingsFileName() { return binFolder() + "VynPlanner.INI"; }

namespace {

// Must stay in the same order as the fields in slots: index i pairs key i with field i.
constexpr const char* kKeys[] = {"Left",      "Top",        "Width",         "Height",
                                 "PartWidth", "TotalWidth", "NetPriceWidth", "QuantityWidth"};

// `i` must be 0 to 7; the array holds eight fields.
std::optional<int>* slots(TExplorerSettings& s, int i) {
    std::optional<int>* all[] = {&s.Left,      &s.Top,        &s.Width,         &s.Height,
                                 &s.PartWidth, &s.TotalWidth, &s.NetPriceWidth, &s.QuantityWidth};
    return all[i];
}

}  // namespace

TExplorerSettings TExplorerWindowRules::ReadSettings() {
    TExplorerSettings settings;
    TYARVINIFile ini(settingsFileName());
    for (int i = 0; i < 8; ++i) {
        std::int64_t value = 0;
        // A missing key reads as "", which fails the number test and leaves the field unset.
        const std::string text = ini.ReadString(kSettingsSection, kKeys[i], "");
        // A value that is not a number is left out, as if it were not there.
        if (TryStrToInt64(text, value) && value >= -100000 && value <= 100000)
            *slots(settings, i) = static_cast<int>(value);
    }
    settings.PaperSize = ini.ReadString(kSettingsSection, "PaperSize", "");
    return settings;
}

void TExplorerWindowRules::WriteSettings(const TExplorerSettings& settings) {
    TYARVINIFile ini(settingsFileName());
    // A copy, because slots takes a non-const settings object.
    TExplorerSettings copy = settings;
    for (int i = 0; i < 8; ++i)
        if (const std::optional<int>& value = *slots(copy, i)) ini.WriteString(kSettingsSection, kKeys[i], IntToStr(*value));
    ini.WriteString(kSettingsSection, "PaperSize", settings.PaperSize);
    ini.UpdateFile();
}

}  // namespace vyn
