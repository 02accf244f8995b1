// datasets_startup.cpp - the datasets layer's registrations, in order.
#include <datasets/datasets_startup.h>

#include <datasets/availability.h>
#include <datasets/quote_dataset.h>
#include <lom/lom_startup.h>

namespace vyn {

void startDatasets() {
    static const bool done = [] {
        startLom();
        registerAvailabilityClasses();
        registerDatasetClasses();
        return true;
    }();
    (void)done;
}

}  // namespace vyn
