// sample_app.h - a copy of the sample application folder set up as the program's
// (framework started, paths pointed at it, a recording platform installed), for
// tests that load the data container on real data.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include <container/data_container.h>
#include <framework/base/numbers.h>
#include <framework/base/platform.h>
#include <framework/persist/app_paths.h>

#include "framework/base/temp_folder.h"

#ifndef VYN_SOURCE_DIR
#error "sample_app.h needs VYN_SOURCE_DIR, the source root"
#endif

namespace vyn::testing {

class SampleAppFolder {
public:
    /// Copies the named folders of sample/ (by default the catalog and the pictures).
    explicit SampleAppFolder(std::initializer_list<const char*> folders = {"data", "images"})
        : previous_(setPlatform(&platform_)), root_(folder_.path() + "app/") {
        std::filesystem::create_directories(root_);
        for (const char* sub : folders)
            std::filesystem::copy(std::string(VYN_SOURCE_DIR) + "/sample/" + sub, root_ + sub,
                                  std::filesystem::copy_options::recursive);
        initFrameworkPaths(root_);
    }
    ~SampleAppFolder() {
        resetFormatSettings();
        setPlatform(previous_);
    }
    SampleAppFolder(const SampleAppFolder&) = delete;
    SampleAppFolder& operator=(const SampleAppFolder&) = delete;

    /// The application folder, with a trailing "/".
    const std::string& root() const { return root_; }
    TRecordingPlatform& platform() { return platform_; }

private:
    TempFolder folder_;
    TRecordingPlatform platform_;
    IPlatformServices* previous_;
    std::string root_;
};

/// A test suite sharing one sample folder and one loaded data container (loading
/// the catalog is the slow part); each test makes its own windows or wizards on it.
class SampleContainerSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        app_ = new SampleAppFolder();
        container_ = new TDataContainer(nullptr);
        ASSERT_EQ(container_->LoadErrors().Count(), 0);
    }
    static void TearDownTestSuite() {
        delete container_;
        delete app_;
    }

    static inline SampleAppFolder* app_ = nullptr;
    static inline TDataContainer* container_ = nullptr;
};

}  // namespace vyn::testing
