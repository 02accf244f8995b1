// quote_commands.cpp - `vyn quote show FILE.mzt`: a quotation file as JSON.
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <iostream>
#include <memory>
#include <string>

#include <cli/cli_context.h>
#include <cli/quote_json.h>
#include <framework/base/paths.h>
#include <lom/quote_list.h>

namespace vyn::cli {

namespace {

// Loads the file straight into a quote list, with no data container and no data check, and prints
// the same JSON as quote build.
void showQuote(const std::string& file) {
    if (!FileExists(file)) throw CliError("\"" + file + "\" does not exist");
    TLOMQuoteList quote;
    quote.LoadFromFile(file);  // an empty key: quotation files are not encrypted

    std::cout << quoteJson(quote).dump(2) << "\n";
}

}  // namespace

void addQuoteCommands(CLI::App& app, CliContext&) {
    // This is the group that planner commands add "build" to; require_subcommand(1) makes a bare
    // `vyn quote` a usage error.
    CLI::App* quote = app.add_subcommand("quote", "Quotation files (*.mzt)");
    quote->require_subcommand(1);

    auto file = std::make_shared<std::string>();
    CLI::App* show = quote->add_subcommand(
        "show",
        "A quotation file as JSON: {\"properties\":{...}, \"ContactInfo\":{...}, \"entries\":[...]}, entries "
        "priced in the quotation's currency with the running totals");
    show->add_option("FILE", *file, "The .mzt file")->required();
    show->callback([file] { showQuote(*file); });
}

}  // namespace vyn::cli
