// lom_startup.cpp - the product database layer's registrations, in order.
#include <lom/lom_startup.h>

#include <catalog/catalog_registration.h>
#include <framework/ini/framework_startup.h>
#include <lom/custom_discounts.h>
#include <lom/lom_editors.h>
#include <lom/lom_property_editors.h>
#include <lom/obsolete_parts.h>
#include <lom/quote_list.h>
#include <lom/sales_contact.h>

namespace vyn {

// A function-local static is initialised only once, so the registrations run on the first call and
// every later call returns at once.
void startLom() {
    static const bool done = [] {
        // The framework and the catalog start before any of this layer's own registrations.
        startFramework();
        startCatalog();
        registerLomClasses();
        registerQuoteClasses();
        registerSalesContactClasses();
        registerLomEditors();
        registerDiscountClasses();
        registerChargeClasses();
        return true;
    }();
    (void)done;
}

}  // namespace vyn
