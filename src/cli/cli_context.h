// cli_context.h - what every `vyn` command shares: the application folder and
// the way errors leave the program.
#pragma once

#include <stdexcept>
#include <string>

namespace vyn::cli {

/// Exit codes: 1 bad input or data, 2 usage.
enum ExitCode { exitOk = 0, exitBadInput = 1, exitUsage = 2 };

struct CliContext {
    /// The application folder (with a trailing "/"); `--root DIR` or the
    /// executable's folder.
    std::string root;
};

/// Thrown by a command to end with a message on stderr and the given code.
class CliError : public std::runtime_error {
public:
    CliError(const std::string& message, int code = exitBadInput) : std::runtime_error(message), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};

}  // namespace vyn::cli
