// lom_explorer_rules.cpp - the explorer component's list, selection and search.
#include <rules/lom_explorer_rules.h>

#include <algorithm>
#include <cmath>

#include <framework/base/platform.h>
#include <framework/base/text.h>
#include <lom/lom_entry.h>
#include <lom/lom_node.h>
#include <lom/lom_node_data.h>

namespace vyn {

int discountPercent(double discount) {
    // Zero, negative and NaN discounts all fail `discount > 0` and give 0.
    if (!(discount > 0)) return 0;
    // The added 0.1 absorbs floating error: 0.29 * 100 is 28.999…, plus 0.1 is 29.099…, truncated
    // to 29.
    return static_cast<int>(std::trunc(discount * 100 + 0.1));
}

void TLOMExplorerRules::SetLOMData(TLOMNodeData* data) {
    // The part-to-category cache belongs to the old data, so it is cleared with everything else;
    // no callbacks are raised.
    FLOMData = data;
    FCategories.clear();
    FCurrentNode = nullptr;
    FItems.clear();
    FSelectedRows.clear();
    FSelectedParts.clear();
    FSearchText.clear();
}

void TLOMExplorerRules::ShowCategory(TLOMBaseNode* node, bool root, bool expanded) {
    FCurrentNode = node;
    // For the root both arguments are false; otherwise HasChildren needs a non-null node with
    // children.
    if (OnNodeSelected) OnNodeSelected(!root && node && node->Children().Count() > 0, !root && expanded);
    fill(node);
}

void TLOMExplorerRules::ClearList() {
    FCurrentNode = nullptr;
    fill(nullptr);
}

void TLOMExplorerRules::fill(TLOMBaseNode* node) {
    // Set while the rows are rebuilt, so SelectRows calls made meanwhile are ignored.
    FFilling = true;
    FItems.clear();
    // The old rows and their selection go together; an unseen selection is never added.
    FSelectedRows.clear();
    FSelectedParts.clear();
    if (node) {
        const TLOMParts& parts = node->Parts();
        FItems.reserve(static_cast<std::size_t>(parts.Count()));
        for (int i = 0; i < parts.Count(); ++i) {
            TLOMEntry* entry = parts.Items(i);
            // Null entries are skipped, so row numbers index FItems and can differ from part
            // indexes.
            if (!entry) continue;
            TExplorerListItem item;
            item.Entry = entry;
            item.PartNo = entry->GetPartNo();
            item.Desc = std::string(entry->Desc());
            item.PriceText = entry->PriceText();
            item.DiscountPercent = entry->HasDiscount() ? discountPercent(entry->Discount()) : 0;
            item.HasGraphic = entry->HasGraphic();
            FItems.push_back(std::move(item));
        }
    }
    FFilling = false;
    // Every refill is reported as an empty selection.
    selectionChanged(0);
}

void TLOMExplorerRules::selectionChanged(int count) {
    if (OnPartSelectionChange) OnPartSelectionChange(count > 0, count);
}

void TLOMExplorerRules::SelectRows(const std::vector<int>& rows) {
    if (FFilling) return;
    std::vector<int> valid;
    // Rows outside the list are dropped; if none remain, the selected rows are cleared.
    for (int row : rows)
        if (row >= 0 && row < static_cast<int>(FItems.size())) valid.push_back(row);
    if (!valid.empty()) {
        // A sorted copy of the old rows, so that OnListChange fires only for rows newly selected:
        // from {2} to {0, 2} it reports row 0 alone.
        std::vector<int> before = FSelectedRows;
        std::sort(before.begin(), before.end());
        FSelectedParts.clear();
        for (int row : valid) FSelectedParts.push_back(FItems[static_cast<std::size_t>(row)].Entry);
        FSelectedRows = valid;
        if (OnListChange)
            for (int row : valid)
                if (!std::binary_search(before.begin(), before.end(), row))
                    OnListChange(FItems[static_cast<std::size_t>(row)].Entry);
    } else {
        FSelectedRows.clear();
    }
    selectionChanged(static_cast<int>(valid.size()));
}

void TLOMExplorerRules::PressRow(int row) {
    if (row < 0 || row >= static_cast<int>(FItems.size())) return;
    if (OnPartSelected) OnPartSelected(FItems[static_cast<std::size_t>(row)].Entry);
}

TLOMBaseNode* TLOMExplorerRules::CategoryOf(const TLOMEntry* part) {
    if (!FLOMData || !part) return nullptr;
    // Built on the first look-up by a depth-first walk from the root; emplace keeps the first node
    // the walk reaches for a part listed under several.
    if (FCategories.empty()) {
        std::vector<TLOMBaseNode*> pending{&FLOMData->Root()};
        while (!pending.empty()) {
            TLOMBaseNode* node = pending.back();
            pending.pop_back();
            const TLOMParts& parts = node->Parts();
            for (int i = 0; i < parts.Count(); ++i) FCategories.emplace(parts.Items(i), node);
            for (int i = 0; i < node->Children().Count(); ++i) pending.push_back(node->Children().Items(i));
        }
    }
    const auto found = FCategories.find(part);
    return found == FCategories.end() ? nullptr : found->second;
}

// A linear scan over the current rows.
int TLOMExplorerRules::RowOf(const TLOMEntry* part) const {
    for (std::size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].Entry == part) return static_cast<int>(i);
    return -1;
}

TSearchResult TLOMExplorerRules::Search(const std::string& text) {
    TSearchResult result;
    // Repeating the last text returns srNothing without starting a new search.
    if (text == FSearchText) return result;
    FSearchText = text;
    // Counted before any events run, so a search started inside processMessages can be noticed.
    const unsigned serial = ++FSearchSerial;
    // Whitespace-only text also clears the list.
    if (Trim(text).empty()) {
        ClearList();
        result.Kind = TSearchResult::srCleared;
        return result;
    }
    if (!FLOMData) return result;
    TLOMPartList& parts = FLOMData->Parts();
    TLOMEntry* found = nullptr;
    const int exact = parts.IndexOfPartNo(text);
    if (exact >= 0) {
        found = parts.Items(exact);
    } else {
        for (int i = 0; i < parts.Count(); ++i) {
            TLOMEntry* entry = parts.Items(i);
            if (!entry) continue;
            const std::string partNo = entry->GetPartNo();
            // Compares only the first text.size() characters, ignoring case: "ab" matches
            // "AB-100".
            if (partNo.size() >= text.size() && SameText(std::string_view(partNo).substr(0, text.size()), text)) {
                found = entry;
                break;
            }
            // Other events, including another Search, may run here.
            Platform().processMessages();
            // A newer search ran while events were let through; its result stands.
            if (serial != FSearchSerial) return result;
            // Ends when the data was removed or the part list shrank while events ran.
            if (FLOMData == nullptr || i >= parts.Count()) return result;
        }
    }
    if (!found) return result;
    TLOMBaseNode* category = CategoryOf(found);
    if (!category) return result;
    result.Kind = TSearchResult::srFound;
    result.Part = found;
    result.Category = category;
    if (category != FCurrentNode) {
        result.CategoryChanged = true;
        // Refilling the list clears the selection, so the row is looked up afterwards.
        ShowCategory(category);
    }
    result.Row = RowOf(found);
    // A row already selected alone is not selected again.
    const bool alreadySelected = FSelectedRows.size() == 1 && FSelectedRows.front() == result.Row;
    if (result.Row >= 0 && !alreadySelected) {
        result.SelectRow = true;
        SelectRows({result.Row});
    }
    return result;
}

}  // namespace vyn
