// datasets_test_support.h - a small product database and quote entries for the dataset tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <framework/base/numbers.h>
#include <framework/ini/framework_startup.h>
#include <lom/currency.h>
#include <lom/lom_node_data.h>
#include <lom/quote_list.h>

namespace vyn::testing {

inline void startDatasetTests() {
    startFramework();
    registerQuoteClasses();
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

class TempFolder {
public:
    TempFolder() {
        std::string pattern = ::testing::TempDir() + "vyn-ds-XXXXXX";
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern + "/";
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace vyn::testing
