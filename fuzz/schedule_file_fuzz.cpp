// schedule_file_fuzz.cpp - libFuzzer entry point for discount schedule files
// (.wkdf): the database's Edit Discounts (the discounts folder read anew) on
// the sample database, each schedule read applied, then the default again.
#include <bitset>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include <container/data_container.h>
#include <lom/custom_discounts.h>
#include <lom/lom_entry.h>
#include <lom/lom_node_data.h>

#include "fuzz_app.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vyn;
    TLOMNodeData& db = *fuzz::fuzzContainer().LOMNodeData();
    static const std::string file = fuzz::fuzzAppFolder() + "Discounts/input.wkdf";
    fuzz::writeInput(file, data, size);
    fuzz::clearPlatform();

    std::bitset<256> visible;
    visible.set(0);
    db.EditDiscounts(0, visible, nullptr);
    TCustomDiscounts& schedules = db.CustomDiscounts();
    for (int s = 0; s < schedules.Count(); ++s) {
        TCustomDiscount& schedule = *schedules.Items(s);
        db.SetSchedule(schedule.Name());
        // A schedule holds only numbers a price can be computed with.
        TLOMPartList& parts = db.Parts();
        for (int i = 0; i < schedule.Count(); ++i) {
            TBaseDiscountItem* item = schedule.Items(i);
            const int found = item ? parts.IndexOfPartNo(item->Path()) : -1;
            if (found < 0) continue;
            const TLOMEntry& part = *parts.Items(found);
            if (!std::isfinite(part.Discount())) __builtin_trap();
            (void)part.PriceText();
        }
    }
    db.SetSchedule("Default");
    return 0;
}
