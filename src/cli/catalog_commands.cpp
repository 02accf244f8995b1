// catalog_commands.cpp - `vyn catalog dump COMPONENT`: the records of one list component of the data
// container (a catalog table, the additional charges, the product database) as JSON.
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <iostream>
#include <memory>
#include <string>

#include <catalog/record_text.h>
#include <cli/cli_context.h>
#include <cli/data_problems.h>
#include <container/data_container.h>
#include <framework/persist/list_component.h>
#include <framework/persist/object_list.h>
#include <framework/base/cp1252.h>

namespace vyn::cli {

namespace {

using nlohmann::ordered_json;

std::string listNames(const TDataContainer& container) {
    std::string names;
    for (int i = 0; i < container.ComponentCount(); ++i)
        if (as<TYARVBaseListComponent>(container.Components(i)))
            names += (names.empty() ? "" : ", ") + container.Components(i)->Name();
    return names;
}

void dumpCatalog(const std::string& name) {
    // main has noted ctx.root as the application folder. Every list loads, in
    // the data container's order, as at start-up.
    TDataContainer container(nullptr);
    auto* list = container.component<TYARVBaseListComponent>(name);
    if (!list)
        throw CliError("unknown list component \"" + name + "\" (one of " + listNames(container) + ")", exitUsage);
    refuseDataProblems(dataProblems(container));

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
    CLI::App* dump = catalog->add_subcommand("dump", "The records of one list component of the data container as JSON");
    dump->add_option("COMPONENT", *component,
                     "Component name as in the data container, e.g. FeedData1, AddChargesData1, LOMNodeData1")
        ->required();
    dump->callback([component] { dumpCatalog(*component); });
}

}  // namespace vyn::cli
