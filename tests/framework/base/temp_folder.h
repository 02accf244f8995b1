// temp_folder.h - a fresh folder per test, removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace vyn::testing {

class TempFolder {
public:
    /// Below the build tree when the test target says where (VYN_TEST_TMP),
    /// else in the test framework's temporary folder.
    TempFolder() {
#ifdef VYN_TEST_TMP
        const std::string base = std::string(VYN_TEST_TMP) + "/";
        std::filesystem::create_directories(base);
#else
        const std::string base = ::testing::TempDir();
#endif
        std::string pattern = base + "vyn-XXXXXX";
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern + "/";
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    /// The folder with a trailing "/".
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + name; }

private:
    std::string path_;
};

} // namespace vyn::testing
