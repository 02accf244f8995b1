// discount_schedule.h - the component classes the product database links to:
// the custom part-number list and the discount schedule table with its rows.
#pragma once

#include <memory>
#include <string>

#include <framework/persist/data_list_component.h>
#include <framework/persist/object_list.h>
#include <framework/persist/persistent.h>
#include <framework/properties/string_list.h>

namespace vyn {

/// A custom part-number list component. The database only keeps a link to one
/// (cleared when it goes); no operation reads it.
class TCustomPartNumbers : public TComponent {
    VYN_CLASS(TCustomPartNumbers)
public:
    explicit TCustomPartNumbers(TComponent* owner) : TComponent(owner) {}
};

/// One row of the schedule table: a part number and its discount text for
/// each schedule column.
class TDiscountedPrices : public TYarvPersistent {
    VYN_CLASS(TDiscountedPrices)
public:
    TDiscountedPrices();
    ~TDiscountedPrices() override;
    void Assign(const TPersistent* source) override;

    const std::string& PartNo() const { return FPartNo; }
    void SetPartNo(const std::string& value) { FPartNo = value; }
    /// One text per schedule column, in column order.
    TStringList& Discounts() const { return *FDiscounts; }

private:
    std::string FPartNo;
    std::unique_ptr<TStringList> FDiscounts;
};

class TDiscountedPartList : public TYARVObjectList {
    VYN_CLASS(TDiscountedPartList)
public:
    const TClass* ItemClass() const override { return TDiscountedPrices::StaticClass(); }
    TDiscountedPrices* Items(int index) const { return ItemAs<TDiscountedPrices>(index); }
};

/// The discount schedule table component the database may link to (its
/// `DiscountSchedule` property); the database only takes its schedule names.
///
/// The file (GetPath + FileName): line 1 "|"-separated, its first value
/// dropped, the rest the schedule names; every further line with a value is a
/// row: part number, then one discount text per schedule.
class TDiscountSchedule : public TKerrowDataListComponent {
    VYN_CLASS(TDiscountSchedule)
public:
    explicit TDiscountSchedule(TComponent* owner);
    ~TDiscountSchedule() override;

    void CreateList() override;
    /// Reads the file when it exists (no other place is tried); the rows and
    /// names read before are replaced. Nothing is reported.
    void Load() override;

    TDiscountedPartList* Parts() const { return static_cast<TDiscountedPartList*>(GetList()); }
    /// The schedule names of the table's columns, in file order.
    TStringList& ScheduleNames() const { return *FScheduleNames; }
    /// Published but without meaning: reads give "", writes are ignored.
    std::string SchedulePath() const { return {}; }
    void SetSchedulePath(const std::string&) {}

private:
    std::unique_ptr<TStringList> FScheduleNames;
};

}  // namespace vyn
