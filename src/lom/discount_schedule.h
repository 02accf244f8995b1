// discount_schedule.h - the component classes the product database links to:
// the custom part-number list and the discount schedule table.
#pragma once

#include <framework/persist/data_list_component.h>

namespace vyn {

/// A custom part-number list component. The database only keeps a link to one
/// (cleared when it goes); no operation reads it.
class TCustomPartNumbers : public TComponent {
    VYN_CLASS(TCustomPartNumbers)
public:
    explicit TCustomPartNumbers(TComponent* owner) : TComponent(owner) {}
};

/// The discount schedule table component the database may link to (its
/// `DiscountSchedule` property). The table's file, data list and schedule
/// names belong to the discount schedules and are added with them.
class TDiscountSchedule : public TKerrowDataListComponent {
    VYN_CLASS(TDiscountSchedule)
public:
    explicit TDiscountSchedule(TComponent* owner) : TKerrowDataListComponent(owner) {}
};

}  // namespace vyn
