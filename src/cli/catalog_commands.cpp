// catalog_commands.cpp - `vyn catalog dump COMPONENT`: one catalog table of the application folder as JSON.
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <iostream>
#include <memory>
#include <string>

#include <catalog/catalog_set.h>
#include <catalog/record_text.h>
#include <cli/cli_context.h>
#include <framework/base/cp1252.h>

namespace vyn::cli {

namespace {

using nlohmann::ordered_json;

std::string listNames(const TCatalogSet& set) {
    std::string names;
    for (int i = 0; i < set.ComponentCount(); ++i)
        if (as<TYARVBaseListComponent>(set.Components(i)))
            names += (names.empty() ? "" : ", ") + set.Components(i)->Name();
    return names;
}

void dumpCatalog(const std::string& name) {
    // main has noted ctx.root as the application folder: the tables and pictures live below it.
    auto set = std::make_unique<TCatalogSet>(nullptr);
    auto* list = set->component<TYARVBaseListComponent>(name);
    if (!list) throw CliError("unknown catalog component \"" + name + "\" (one of " + listNames(*set) + ")", exitUsage);

    // Every table loads, in the data container's order, as at start-up.
    for (const TCatalogLoadError& error : set->loadAll()) {
        const std::string message = error.Message.empty() && error.List
                                        ? "\"" + error.List->FileName() + "\" could not be read"
                                        : error.Message;
        if (error.List == list) throw CliError(cp1252ToUtf8(message));
        std::cerr << "vyn: warning: " << cp1252ToUtf8(message) << "\n";
    }

    ordered_json records = ordered_json::array();
    TYARVObjectList* items = list->GetList();
    for (int i = 0; i < items->Count(); ++i) {
        ordered_json record = ordered_json::object();
        for (const auto& [property, text] : publishedTexts(items->Items(i))) record[property] = cp1252ToUtf8(text);
        records.push_back(std::move(record));
    }
    std::cout << records.dump(2) << "\n";
}

}  // namespace

void addCatalogCommands(CLI::App& app, CliContext&) {
    CLI::App* catalog = app.add_subcommand("catalog", "The catalog tables of the application folder (data/*.dat)");
    catalog->require_subcommand(1);

    auto component = std::make_shared<std::string>();
    CLI::App* dump = catalog->add_subcommand("dump", "The records of one catalog list component as JSON");
    dump->add_option("COMPONENT", *component, "Component name as in the data container, e.g. FeedData1")
        ->required();
    dump->callback([component] { dumpCatalog(*component); });
}

}  // namespace vyn::cli
