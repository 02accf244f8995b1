// run_cli.h - runs a command-line program the way a user's shell does, with its
// own per-user settings and data folders, and captures what it printed.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace vyn::testing {

struct CliRun {
    int code = -1;
    std::string out;
    std::string err;
};

/// `program ARGS` (ARGS passed to the shell as written) with XDG_CONFIG_HOME and
/// XDG_DATA_HOME set to `scratch`config and `scratch`data; `scratch` ends with "/".
/// Standard error goes through `scratch`stderr.txt.
inline CliRun runCli(const std::string& program, const std::string& scratch, const std::string& args) {
    const std::string errFile = scratch + "stderr.txt";
    const std::string command = "XDG_CONFIG_HOME='" + scratch + "config' XDG_DATA_HOME='" + scratch + "data' " +
                                program + " " + args + " 2>'" + errFile + "'";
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

}  // namespace vyn::testing
