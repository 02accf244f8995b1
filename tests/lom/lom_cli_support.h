// lom_cli_support.h - running the `vyn` executable on a copy of a fixture folder.
#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "lom_test_support.h"

namespace vyn::testing {

struct CliRun {
    int code = -1;
    std::string out;
    std::string err;
};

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
        const std::string errFile = temp_.path() + "stderr.txt";
        const std::string command = "XDG_CONFIG_HOME='" + temp_.path() + "config' XDG_DATA_HOME='" + temp_.path() +
                                    "data' " + std::string(VYN_CLI) + (withRoot ? " --root '" + root() + "' " : " ") +
                                    args + " 2>'" + errFile + "'";
        CliRun r;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return r;
        char buffer[4096];
        std::size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) r.out.append(buffer, n);
        const int status = ::pclose(pipe);
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream in(errFile, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        r.err = text.str();
        return r;
    }

private:
    TempFolder temp_;
};

}  // namespace vyn::testing
