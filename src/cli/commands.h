// commands.h - each group of `vyn` commands adds itself to the parser here.
#pragma once

#include <CLI/CLI.hpp>

#include <cli/cli_context.h>

namespace vyn::cli {

/// Every group's registration function, called by main in this order.
void addAllCommands(CLI::App& app, CliContext& ctx);

}  // namespace vyn::cli
