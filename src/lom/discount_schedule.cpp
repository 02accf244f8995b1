// discount_schedule.cpp - the discount schedule table: its rows and its file.
#include <lom/discount_schedule.h>

#include <framework/base/paths.h>
#include <framework/persist/file_data_list.h>
#include <framework/persist/part_strings.h>

namespace vyn {

VYN_IMPLEMENT_CLASS(TDiscountedPrices, TYarvPersistent) {}
VYN_IMPLEMENT_CLASS(TDiscountedPartList, TYARVObjectList) {}

TDiscountedPrices::TDiscountedPrices() : FDiscounts(std::make_unique<TStringList>()) {}
TDiscountedPrices::~TDiscountedPrices() = default;

// Another TDiscountedPrices gives its part number and a copy of its discount texts. Any other
// source goes to the base class's Assign.
void TDiscountedPrices::Assign(const TPersistent* source) {
    if (auto* other = as<TDiscountedPrices>(source)) {
        FPartNo = other->FPartNo;
        FDiscounts->Assign(other->FDiscounts.get());
        return;
    }
    TYarvPersistent::Assign(source);
}

VYN_IMPLEMENT_CLASS(TDiscountSchedule, TKerrowDataListComponent) {
    b.prop("SchedulePath", &TDiscountSchedule::SchedulePath, &TDiscountSchedule::SetSchedulePath);
}

TDiscountSchedule::TDiscountSchedule(TComponent* owner)
    : TKerrowDataListComponent(owner), FScheduleNames(std::make_unique<TStringList>()) {
    // Parts() casts whatever GetList returns to TDiscountedPartList. The list must therefore be
    // made here by this class's CreateList before any row is read.
    TDiscountSchedule::CreateList();
}

TDiscountSchedule::~TDiscountSchedule() = default;

void TDiscountSchedule::CreateList() { setList(std::make_unique<TDiscountedPartList>()); }

void TDiscountSchedule::Load() {
    const std::string file = GetPath() + FileName();
    // The file is GetPath followed by FileName. An empty name or a missing file leaves the rows
    // and names exactly as they were.
    if (FileName().empty() || !FileExists(file)) return;
    std::vector<std::string> lines;
    try {
        lines = splitDataFileLines(readFileBytes(file));
    } catch (const std::exception&) {
        return;  // unreadable: the table stays as it was
    }
    // Clearing waits until the bytes were read and split. A file that cannot be read, or one with
    // no lines, leaves the old table in place.
    if (lines.empty()) return;
    FScheduleNames->Clear();
    TDiscountedPartList& rows = *Parts();
    rows.Clear();
    TPartStrings values;
    values.SetLine(lines[0]);
    // The header's first value is dropped. For "Part|A|B", the schedule names are "A" and "B".
    for (int i = 1; i < values.Count(); ++i) FScheduleNames->Add(values.Strings(i));
    for (std::size_t l = 1; l < lines.size(); ++l) {
        values.SetLine(lines[l]);
        // A line with no values gives no row. A row keeps every value after its part number, with
        // no check against the number of schedule names.
        if (values.Count() == 0) continue;
        auto row = std::make_unique<TDiscountedPrices>();
        row->SetPartNo(values.Strings(0));
        for (int i = 1; i < values.Count(); ++i) row->Discounts().Add(values.Strings(i));
        rows.Add(row.get());
        // If Add throws, the unique_ptr still frees the row. After Add succeeds, release stops it
        // from deleting the row the list now holds.
        row.release();
    }
}

}  // namespace vyn
