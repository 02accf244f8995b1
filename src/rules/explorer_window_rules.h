// explorer_window_rules.h - TExplorerWindowRules: the LOM explorer window's
// rules without the window: the groups it offers, what adding parts does, the
// quotation file commands, the tab guard, the menu state and the stored settings.
// It always works on the data container's quote dataset.
//
//   TExplorerWindowRules rules(container, &session);
//   rules.Start();                                   // the quote dataset open at its first record
//   rules.AddToGroup(explorer.SelectedParts(), "Options");
//   rules.SaveLOMAs();                               // asks for a name, forces ".mzt"
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vyn {

class TDataContainer;
class TLOMEntry;
class TPlannerSession;
class TQuoteDataset;
class TStringList;

/// The items of the File and Setup menus whose state changes.
struct TExplorerMenuState {
    bool SavePlanner = false;
    bool SavePlannerAs = false;
    bool Print = false;
    bool PrinterSetup = false;
    bool Export = false;
    bool VynPlanner = true;
};

/// What the window keeps in "bin/VynPlanner.INI", section "Setup".
struct TExplorerSettings {
    std::optional<int> Left, Top, Width, Height;
    /// The grid's part, total, net-price and quantity column widths.
    std::optional<int> PartWidth, TotalWidth, NetPriceWidth, QuantityWidth;
    std::string PaperSize;
};

class TExplorerWindowRules {
public:
    static constexpr const char* kCaption = "LOM Explorer and Print Preview";
    static constexpr const char* kQuotationFilter = "(Kerrow Quotation File *.mzt)|*.mzt|(All Files *.*)|*.*";
    static constexpr const char* kOptionsGroup = "Options";
    static constexpr const char* kEmptyText = "List of Materials is Empty";
    static constexpr const char* kSettingsSection = "Setup";

    /// `session` is the main window's planner session (Save Planner); may be null.
    explicit TExplorerWindowRules(TDataContainer& container, TPlannerSession* session = nullptr);
    TExplorerWindowRules(const TExplorerWindowRules&) = delete;
    TExplorerWindowRules& operator=(const TExplorerWindowRules&) = delete;

    TDataContainer& Container() const { return FContainer; }
    TQuoteDataset& Quotes() const;
    TPlannerSession* Session() const { return FSession; }

    /// The quotation file the window works on ("" for none).
    const std::string& FileName() const { return FFileName; }
    void SetFileName(const std::string& name) { FFileName = name; }

    /// The window starts: the quote dataset open at its first record.
    void Start();

    // ---- adding parts ----
    /// "Add to LOM": the data container's group names, sorted.
    std::vector<std::string> AddToLOMGroups() const;
    /// "Add To Group": "Options" and the group of every quotation line, sorted, each once.
    std::vector<std::string> AddToGroupItems() const;
    /// Adds the parts the quotation lacks to `group` (as options exactly when it
    /// is "Options"), with their additional charges; the dataset then stands at
    /// its last record. Nothing without parts.
    void AddToGroup(const std::vector<TLOMEntry*>& parts, const std::string& group);
    /// "Add to Custom Group...": a non-empty answer becomes a group name of the
    /// container and the parts are added to it without the option flag. False
    /// for an empty answer (nothing added).
    bool AddToCustomGroup(const std::vector<TLOMEntry*>& parts, const std::string& answer);

    // ---- editing ----
    /// Deletes the records at these indexes (any order, each once).
    void DeleteRecords(std::vector<int> records);
    void ClearLOM();

    // ---- files ----
    /// "&Open LOM...": the open dialog with the quotation filter; false when cancelled.
    bool OpenLOM();
    /// A quotation file is loaded and becomes the file name; anything else is
    /// refused with "Invalid File Format for " + name and the name stays. True when loaded.
    bool OpenLOMFile(const std::string& name);
    /// "&Save LOM": to the current file, or as Save As without one. False when nothing was written.
    bool SaveLOM();
    /// "S&ave LOM As...": asks for a name, forces ".mzt", saves. False when cancelled.
    bool SaveLOMAs();
    /// Writes the quotation to `name` with its extension made ".mzt"; answers the name used.
    std::string SaveLOMTo(const std::string& name);
    /// `name` with its extension replaced by (or given) ".mzt".
    static std::string quotationFileName(const std::string& name);

    // ---- planner ----
    bool PlannerHeld() const;
    bool SavePlanner();
    bool SavePlannerAs();

    // ---- tabs ----
    /// Leaving "Explorer View": allowed with an open dataset holding a line;
    /// otherwise "List of Materials is Empty" is shown and false answered.
    bool CanLeaveExplorerView();
    /// Before the preview is prepared: the lines in the quotation order, the totals recalculated.
    void PreparePreview();
    TExplorerMenuState MenuState(bool previewTab, bool previewComplete) const;

    // ---- setup ----
    /// "Vyn Planner...": the sales contact dialog on copies; on OK the copies
    /// come back and the contact dataset is reopened. Answers whether confirmed.
    bool EditSalesContact();

    /// A price of the quotation grid: "$" and the amount as currency text (15
    /// significant digits, the currency decimals) without the currency symbol.
    static std::string gridPriceText(double amount);
    /// The grid's footer sum, "$#,0.00".
    static std::string gridSumText(double amount);

    /// The settings file: bin/VynPlanner.INI.
    static std::string settingsFileName();
    static TExplorerSettings ReadSettings();
    static void WriteSettings(const TExplorerSettings& settings);

private:
    TStringList* groupNames() const;

    TDataContainer& FContainer;
    TPlannerSession* FSession;
    std::string FFileName;
};

}  // namespace vyn
