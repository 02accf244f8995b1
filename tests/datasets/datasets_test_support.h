// datasets_test_support.h - a small product database and quote entries for the dataset tests.
#pragma once

#include <gtest/gtest.h>

#include <framework/base/temp_folder.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <framework/base/numbers.h>
#include <lom/currency.h>
#include <lom/lom_node_data.h>
#include <lom/quote_list.h>

namespace vyn::testing {

inline void startDatasetTests() {
    resetFormatSettings();
    SetGlobalCurrency(ctUSDollar);
}

/// Appends a database part with a US list price and a discount.
inline TLOMEntry* addPart(TLOMNodeData& db, const std::string& partNo, const std::string& desc, double price,
                          double discount = 0) {
    TLOMEntry* e = db.Parts().AddEntry();
    e->SetPartNo(partNo);
    e->SetDesc(desc);
    e->SetCurrencyPrice(0, price);
    e->SetDiscount(discount);
    return e;
}

}  // namespace vyn::testing
