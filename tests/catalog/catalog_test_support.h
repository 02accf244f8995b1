// catalog_test_support.h - shared helpers of the catalog tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <catalog/antenna_sizes.h>
#include <framework/base/paths.h>

namespace vyn::testing {

/// An antenna-sizes component registered as the process-wide table while it lives.
class RegisteredSizes {
public:
    explicit RegisteredSizes(std::vector<std::pair<std::string, TAntennaSize>> rows) {
        sizes_ = std::make_unique<TAntennaSizesData>(nullptr);
        sizes_->SetAutoLoad(false);
        for (auto& [name, size] : rows) {
            auto* row = static_cast<TDataAntennaSizes*>(sizes_->List()->AddNew());
            row->FAntenna = name;
            row->FSize = size;
        }
        sizes_->BeginLoading();
        sizes_->Loaded();
    }
    TAntennaSizesData* component() const { return sizes_.get(); }

private:
    std::unique_ptr<TAntennaSizesData> sizes_;
};

/// The sizes the file tests name.
inline std::vector<std::pair<std::string, TAntennaSize>> standardSizes() {
    return {{"1.2 Meter Tamsel", as12MeterTamsel},
            {"2.4M Prime Focus", as24MPrimeFocusTypeApproved},
            {"3.7 Meter", as37Meter}};
}

inline std::string fixtures() { return std::string(VYN_FIXTURES) + "/catalog/"; }

/// Copies the fixture application folder to `target` (which receives bin/ and quotes/ at start-up).
inline void copyFixtureApp(const std::string& target) {
    std::filesystem::copy(fixtures() + "app", target, std::filesystem::copy_options::recursive);
}

}  // namespace vyn::testing
