// lom_explorer_rules.h - TLOMExplorerRules: what the explorer component shows
// without its widgets: the category whose parts are listed, the rows of the part
// list, the selected parts and the search by part number.
//
//   TLOMExplorerRules rules;
//   rules.SetLOMData(&db);
//   rules.ShowCategory(node);               // the list's rows follow
//   rules.SelectRows({0, 2});               // SelectedParts() follows
//   TSearchResult found = rules.Search("ab");
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace vyn {

class TLOMBaseNode;
class TLOMEntry;
class TLOMNodeData;

/// One row of the part list.
struct TExplorerListItem {
    TLOMEntry* Entry = nullptr;
    std::string PartNo;
    std::string Desc;
    /// The product database's price text of the part.
    std::string PriceText;
    /// The discount in whole percent (truncated after adding 0.1 percent); 0 without one.
    int DiscountPercent = 0;
    /// Whether the part has a picture (the row's kind image).
    bool HasGraphic = false;
};

/// What a search did to the views.
struct TSearchResult {
    enum TKind {
        /// Same text as before, or nothing found: the views stay as they are.
        srNothing,
        /// Empty text: the root collapsed, no current node, an empty list.
        srCleared,
        /// A part was found: its category is listed and its row selected.
        srFound,
    };
    TKind Kind = srNothing;
    TLOMEntry* Part = nullptr;
    TLOMBaseNode* Category = nullptr;
    /// The part's row in the list.
    int Row = -1;
    /// The category was not the current one: the tree collapsed and the list was refilled.
    bool CategoryChanged = false;
    /// The row was not the selected one: the view selects it alone and scrolls to it.
    bool SelectRow = false;
};

class TLOMExplorerRules {
public:
    TLOMExplorerRules() = default;
    TLOMExplorerRules(const TLOMExplorerRules&) = delete;
    TLOMExplorerRules& operator=(const TLOMExplorerRules&) = delete;

    TLOMNodeData* LOMData() const { return FLOMData; }
    /// Forgets the current node, the rows and the selection.
    void SetLOMData(TLOMNodeData* data);

    /// The category whose parts are listed; null for none.
    TLOMBaseNode* CurrentNode() const { return FCurrentNode; }
    /// The tree's selection moved to `node` (`root` says it is the tree's top
    /// node): remembers it, tells OnNodeSelected and lists its parts in
    /// category order. Selected parts are forgotten with the old rows.
    void ShowCategory(TLOMBaseNode* node, bool root = false, bool expanded = false);
    /// Forgets the current node and empties the list.
    void ClearList();
    const std::vector<TExplorerListItem>& Items() const { return FItems; }
    /// Set while the list is refilled: selection changes then are the view's own.
    bool Filling() const { return FFilling; }

    /// The list's selection changed to `rows`: with at least one row the selected
    /// parts become their entries and OnListChange tells the rows that became
    /// selected; OnPartSelectionChange follows every change.
    void SelectRows(const std::vector<int>& rows);
    /// A mouse press on a row.
    void PressRow(int row);
    const std::vector<TLOMEntry*>& SelectedParts() const { return FSelectedParts; }

    /// Looks a part up by number: an exact match, else the first part in
    /// database order whose number starts with `text` ignoring case (pending
    /// events run after each part that does not match). A search overtaken by
    /// a newer one while events ran ends with srNothing.
    TSearchResult Search(const std::string& text);
    const std::string& SearchText() const { return FSearchText; }
    /// The category whose part list holds `part`; null when none does.
    TLOMBaseNode* CategoryOf(const TLOMEntry* part);
    /// The row showing `part` in the current list; -1 when none.
    int RowOf(const TLOMEntry* part) const;

    /// (Part) a row became selected.
    std::function<void(TLOMEntry*)> OnListChange;
    /// (Part) a mouse press on a row.
    std::function<void(TLOMEntry*)> OnPartSelected;
    /// (Selected, Count) after every change of the list or its selection.
    std::function<void(bool, int)> OnPartSelectionChange;
    /// (HasChildren, Expanded) after the current node changed; both false for the root.
    std::function<void(bool, bool)> OnNodeSelected;

private:
    void fill(TLOMBaseNode* node);
    void selectionChanged(int count);

    TLOMNodeData* FLOMData = nullptr;
    TLOMBaseNode* FCurrentNode = nullptr;
    std::vector<TExplorerListItem> FItems;
    std::vector<int> FSelectedRows;
    std::vector<TLOMEntry*> FSelectedParts;
    std::string FSearchText;
    bool FFilling = false;
    /// Part -> category, built at the first look-up.
    std::unordered_map<const TLOMEntry*, TLOMBaseNode*> FCategories;
    /// Counts searches, so that one overtaken while events ran can tell.
    unsigned FSearchSerial = 0;
};

/// The discount in whole percent as the list shows it: truncated after adding
/// 0.1 percent; 0 without a discount.
int discountPercent(double discount);

}  // namespace vyn
