// cli_context.h - what every `vyn` command shares: the application folder and
// the way errors leave the program.
#pragma once

#include <stdexcept>
#include <string>

#include <framework/base/cp1252.h>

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

/// The reason `utf8` cannot be stored as the files' Windows-1252 text, naming
/// `field` and the characters; empty when it can.
inline std::string unstorableReason(const std::string& field, const std::string& utf8) {
    const std::string refused = charactersOutsideCp1252(utf8);
    if (refused.empty()) return {};
    return field + ": \"" + utf8 + "\" has characters the files cannot hold (they are Windows-1252): " + refused;
}

/// `utf8` as Windows-1252 text; refuses (exit 1) text the files cannot hold.
inline std::string storableText(const std::string& field, const std::string& utf8) {
    if (std::string why = unstorableReason(field, utf8); !why.empty()) throw CliError(why);
    return utf8ToCp1252(utf8);
}

}  // namespace vyn::cli
