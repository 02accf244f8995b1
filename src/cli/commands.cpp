// commands.cpp - the list of command groups of `vyn`.
#include <cli/commands.h>

namespace vyn::cli {

// Groups arrive with their libraries; each declares its function here.
#define VYN_CLI_GROUP(fn) void fn(CLI::App& app, CliContext& ctx);
#include <cli/command_groups.def>
#undef VYN_CLI_GROUP

void addAllCommands(CLI::App& app, CliContext& ctx) {
#define VYN_CLI_GROUP(fn) fn(app, ctx);
#include <cli/command_groups.def>
#undef VYN_CLI_GROUP
    (void)app;
    (void)ctx;
}

}  // namespace vyn::cli
