// main.cpp - the `vyn` command line: the headless front door of the planner.
#include <cli/commands.h>

#include <framework/base/exceptions.h>
#include <framework/base/paths.h>
#include <framework/base/platform.h>
#include <framework/persist/app_paths.h>
#include <planner/planner_startup.h>

#include <iostream>

#ifndef VYN_VERSION
#define VYN_VERSION "0.0.0"
#endif

int main(int argc, char** argv) {
    using namespace vyn;
    using namespace vyn::cli;

    TConsolePlatform console;
    setPlatform(&console);

    CLI::App app{"vyn - the Vyn Planner command line: catalogs, product database, quotations and plans"};
    app.set_version_flag("--version", std::string("vyn ") + VYN_VERSION);
    app.require_subcommand(0, 1);

    CliContext ctx;
    std::string root;
    app.add_option("--root", root, "Application folder (holding data/, images/, Discounts/)")
        ->check(CLI::ExistingDirectory);
    // Runs after parsing and before the chosen command: the application folder
    // and every layer's registrations are in place for every command.
    app.parse_complete_callback([&] {
        ctx.root = root.empty() ? executableFolder() : IncludeTrailingPathDelimiter(normalizePath(root));
        initFrameworkPaths(ctx.root);
        startPlanner();
    });

    addAllCommands(app, ctx);

    int code = exitOk;
    try {
        app.parse(argc, argv);
        if (app.get_subcommands().empty() && argc <= 1) {
            std::cout << app.help();
        }
    } catch (const CLI::ParseError& e) {
        code = app.exit(e);
        if (code != 0) code = exitUsage;
    } catch (const CliError& e) {
        std::cerr << "vyn: " << e.what() << "\n";
        code = e.code();
    } catch (const std::exception& e) {
        std::cerr << "vyn: " << e.what() << "\n";
        code = exitBadInput;
    }
    setPlatform(nullptr);
    return code;
}
