// planner_commands.cpp - `vyn filekind FILE` and `vyn quote build --from F.uvk
// [--quote OUT.mzt]`: a planner file loaded into the data container's
// controller, its quote built and printed like `vyn quote show` prints a file.
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <iostream>
#include <memory>
#include <string>

#include <cli/cli_context.h>
#include <cli/data_problems.h>
#include <cli/quote_json.h>
#include <container/data_container.h>
#include <datasets/quote_dataset.h>
#include <framework/base/cp1252.h>
#include <framework/base/paths.h>
#include <framework/streams/stream.h>
#include <lom/quote_list.h>
#include <planner/planner_controller.h>
#include <planner/planner_file.h>

namespace vyn::cli {

namespace {

void buildQuote(const std::string& from, const std::string& quoteFile) {
    if (!FileExists(from)) throw CliError("\"" + from + "\" does not exist");
    if (!IsPlannerKind(DetectFileKind(from))) throw CliError("\"" + from + "\" is not a planner file");
    TDataContainer container(nullptr);
    refuseDataProblems(dataProblems(container));
    TVynPlannerController2& planner = *container.Planner();
    // Unlike the window's Open, a planner that cannot be read is an error here.
    LoadPlannerFile(planner, from);
    planner.BuildQuote();
    TLOMQuoteList& quote = container.QuoteDataset()->QuoteList();
    quote.Recalc();
    if (!quoteFile.empty()) container.QuoteDataset()->SaveQuotationFile(quoteFile);
    std::cout << quoteJson(quote).dump(2) << "\n";
}

}  // namespace

void addPlannerCommands(CLI::App& app, CliContext&) {
    auto file = std::make_shared<std::string>();
    CLI::App* filekind = app.add_subcommand(
        "filekind", "The kind of a file by its signature: 0 unknown, 1 old planner, 2 quotation, 3 planner");
    filekind->add_option("FILE", *file, "Any file")->required();
    filekind->callback([file] { std::cout << static_cast<int>(DetectFileKind(*file)) << "\n"; });

    // The quote group may already exist (quotation files add it).
    CLI::App* quote = nullptr;
    try {
        quote = app.get_subcommand("quote");
    } catch (const CLI::OptionNotFound&) {
        quote = app.add_subcommand("quote", "Quotations");
        quote->require_subcommand(1);
    }
    auto from = std::make_shared<std::string>();
    auto out = std::make_shared<std::string>();
    CLI::App* build = quote->add_subcommand(
        "build",
        "Loads a planner file into the data container's controller, builds its quote and prints it like "
        "`vyn quote show`");
    build->add_option("--from", *from, "The planner file (.uvk)")->required();
    build->add_option("--quote", *out, "Also save the quote as this quotation file");
    build->callback([from, out] { buildQuote(*from, *out); });
}

}  // namespace vyn::cli
