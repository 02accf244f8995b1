// fuzz_app.cpp - the fuzz targets' application folder and data container.
#include "fuzz_app.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <unistd.h>

#include <container/data_container.h>
#include <framework/base/numbers.h>
#include <framework/base/platform.h>
#include <framework/persist/app_paths.h>
#include <planner/planner_startup.h>

#ifndef VYN_SAMPLE_DIR
#error "fuzz_app.cpp needs VYN_SAMPLE_DIR, the sample application folder"
#endif

namespace vyn::fuzz {

namespace {

namespace fs = std::filesystem;

struct AppFolder {
    std::string root;
    TRecordingPlatform platform;

    AppFolder() {
        const fs::path base = fs::temp_directory_path() / ("vyn_fuzz_" + std::to_string(::getpid()));
        root = (base / "app").string() + "/";
        fs::create_directories(root);
        fs::copy(fs::path(VYN_SAMPLE_DIR) / "data", root + "data", fs::copy_options::recursive);
        fs::create_directories(root + "Discounts");
        // Nothing the targets do may reach the user's own settings.
        ::setenv("XDG_CONFIG_HOME", (base / "config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (base / "share").c_str(), 1);
        setPlatform(&platform);
        startPlanner();
        initFrameworkPaths(root);
    }
    ~AppFolder() {
        std::error_code ignored;
        fs::remove_all(fs::path(root).parent_path().parent_path(), ignored);
    }
};

AppFolder& app() {
    static AppFolder folder;
    return folder;
}

}  // namespace

const std::string& fuzzAppFolder() { return app().root; }

TRecordingPlatform& fuzzPlatform() { return app().platform; }

void clearPlatform() {
    TRecordingPlatform& p = app().platform;
    p.messages.clear();
    p.cursors.clear();
    p.processMessagesCalls = 0;
    p.fileAnswers.clear();
    p.fileDialogStarts.clear();
    p.helpContexts.clear();
    p.values.clear();
}

TDataContainer& fuzzContainer() {
    // Kept to the end of the process (reachable, so no leak report); the
    // registries it refers to outlive every input.
    static TDataContainer* container = [] {
        app();
        auto* c = new TDataContainer(nullptr);
        if (c->LoadErrors().Count() > 0) {
            // The targets measure the readers, not a broken sample folder.
            std::abort();
        }
        return c;
    }();
    return *container;
}

void writeInput(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace vyn::fuzz
