// lom_cli_support.h - running the `vyn` executable on a copy of a fixture folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/base/run_cli.h"
#include "lom_test_support.h"

namespace vyn::testing {

/// A temporary copy of tests/fixtures/<fixture> as the application folder, with
/// its own per-user settings and data folders, so that nothing is written into
/// the source tree or the user's home.
class CliFolder {
public:
    explicit CliFolder(const std::string& fixture = "lom/app") {
        std::filesystem::copy(std::string(VYN_FIXTURES) + "/" + fixture, root(),
                              std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(temp_.path() + "config");
        std::filesystem::create_directories(temp_.path() + "data");
    }

    /// The application folder (with a trailing "/").
    std::string root() const { return temp_.path() + "app/"; }
    /// A scratch file name beside the application folder.
    std::string scratch(const std::string& name) const { return temp_.path() + name; }

    /// `vyn --root <copy> ARGS`; ARGS is passed to the shell as written.
    CliRun run(const std::string& args, bool withRoot = true) const {
        return runCli(VYN_CLI, temp_.path(), (withRoot ? "--root '" + root() + "' " : std::string()) + args);
    }

private:
    TempFolder temp_;
};

}  // namespace vyn::testing
