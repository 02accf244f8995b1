// shell_test_support.h - a copy of the sample application folder per test, the
// recording platform, and the wizard window without a window.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <rules/planner_session.h>
#include <rules/wizard_logic.h>
#include <framework/base/numbers.h>
#include <framework/base/platform.h>
#include <framework/persist/app_paths.h>
#include <shell/sales_contact_dialog.h>

#include "rules/headless_wizard.h"
#include "container/sample_app.h"
#include "framework/base/temp_folder.h"

namespace vyn::testing {

/// An application folder with the sample catalog, set up as the program's.
class AppFolderTest : public ::testing::Test {
protected:
    AppFolderTest() { registerSalesContactDialog(); }

    void write(const std::string& name, const std::string& bytes) {
        std::ofstream(root_ + name, std::ios::binary) << bytes;
    }

    SampleAppFolder app_;
    TRecordingPlatform& platform_ = app_.platform();
    const std::string root_ = app_.root();
};

}  // namespace vyn::testing
