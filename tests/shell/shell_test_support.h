// shell_test_support.h - a copy of the sample application folder per test, the
// recording platform, and the wizard window without a window.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <container/planner_session.h>
#include <container/wizard_logic.h>
#include <framework/base/numbers.h>
#include <framework/base/platform.h>
#include <framework/ini/framework_startup.h>
#include <framework/persist/app_paths.h>
#include <shell/sales_contact_dialog.h>

#include "framework/base/temp_folder.h"

namespace vyn::testing {

/// The wizard's logic played by `run` instead of a user; true finishes.
class HeadlessWizard : public IPlannerWizard {
public:
    HeadlessWizard(TDataContainer& container, std::function<bool(TVynWizardLogic&)> run)
        : logic_(container), run_(std::move(run)) {}
    TVynWizardLogic& Logic() override { return logic_; }
    bool ShowModal() override {
        const bool ok = run_ && run_(logic_);
        if (ok) logic_.Finish();
        return ok;
    }

private:
    TVynWizardLogic logic_;
    std::function<bool(TVynWizardLogic&)> run_;
};

/// An application folder with the sample catalog, set up as the program's.
class AppFolderTest : public ::testing::Test {
protected:
    AppFolderTest() : previous_(setPlatform(&platform_)) {
        startFramework();
        registerSalesContactDialog();
        namespace fs = std::filesystem;
        fs::create_directories(folder_.path() + "app");
        for (const char* sub : {"data", "images"})
            fs::copy(std::string(VYN_SOURCE_DIR) + "/sample/" + sub, folder_.path() + "app/" + sub,
                     fs::copy_options::recursive);
        root_ = folder_.path() + "app/";
        initFrameworkPaths(root_);
    }
    ~AppFolderTest() override {
        resetFormatSettings();
        setPlatform(previous_);
    }

    void write(const std::string& name, const std::string& bytes) {
        std::ofstream(root_ + name, std::ios::binary) << bytes;
    }

    TRecordingPlatform platform_;
    IPlatformServices* previous_;
    TempFolder folder_;
    std::string root_;
};

}  // namespace vyn::testing
