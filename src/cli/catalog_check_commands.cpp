// catalog_check_commands.cpp - `vyn catalog check`: the problems of the application
// folder's data set, one per line; exit 0 when there are none.
#include <CLI/CLI.hpp>

#include <iostream>

#include <cli/cli_context.h>
#include <framework/base/cp1252.h>
#include <lom/catalog_check.h>

namespace vyn::cli {

void addCatalogCheckCommands(CLI::App& app, CliContext&) {
    CLI::App* catalog = app.get_subcommand("catalog");
    CLI::App* check = catalog->add_subcommand(
        "check", "Check the data set (tables, product database, pictures, discount schedules); one line per problem");
    check->callback([] {
        // main has noted the application folder; the check loads it like start-up.
        const std::vector<std::string> problems = checkCatalog();
        for (const std::string& line : problems) std::cout << cp1252ToUtf8(line) << "\n";
        if (!problems.empty())
            throw CliError(std::to_string(problems.size()) + (problems.size() == 1 ? " problem" : " problems") +
                           " in the data set");
    });
}

}  // namespace vyn::cli
