// quote_commands.cpp - `vyn quote show FILE.mzt`: a quotation file as JSON.
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <iostream>
#include <memory>
#include <string>

#include <catalog/record_text.h>
#include <cli/cli_context.h>
#include <framework/base/cp1252.h>
#include <framework/base/paths.h>
#include <lom/quote_list.h>

namespace vyn::cli {

namespace {

using nlohmann::ordered_json;

ordered_json entryJson(const TLOMQuoteEntry& e) {
    ordered_json out;
    out["PartNo"] = cp1252ToUtf8(e.GetPartNo());
    out["Desc"] = cp1252ToUtf8(e.Desc());
    out["Group"] = cp1252ToUtf8(e.Group());
    out["Quantity"] = e.Quantity();
    out["Option"] = e.Option();
    out["Main"] = e.Main();
    out["IsCable"] = e.IsCable();
    out["CableLength"] = e.CableLength();
    out["Discount"] = e.Discount();
    out["Price"] = e.GetPrice();
    out["Total"] = e.GetTotal();
    out["Extended"] = e.Extended();
    out["SubTotal"] = e.SubTotal();
    out["TotalCost"] = e.TotalCost();
    out["GroupTotal"] = e.GroupTotal();
    out["SortIndex"] = e.SortIndex();
    return out;
}

void showQuote(const std::string& file) {
    if (!FileExists(file)) throw CliError("\"" + file + "\" does not exist");
    TLOMQuoteList quote;
    quote.LoadFromFile(file);  // an empty key: quotation files are not encrypted

    ordered_json properties = ordered_json::object();
    for (const auto& [name, text] : publishedTexts(&quote))
        if (name != "ContactInfo") properties[name] = cp1252ToUtf8(text);
    ordered_json contact = ordered_json::object();
    for (const auto& [name, text] : publishedTexts(&quote.ContactInfo())) contact[name] = cp1252ToUtf8(text);
    ordered_json entries = ordered_json::array();
    for (int i = 0; i < quote.Count(); ++i)
        if (const TLOMQuoteEntry* entry = quote.Items(i)) entries.push_back(entryJson(*entry));

    ordered_json out;
    out["properties"] = std::move(properties);
    out["ContactInfo"] = std::move(contact);
    out["entries"] = std::move(entries);
    std::cout << out.dump(2) << "\n";
}

}  // namespace

void addQuoteCommands(CLI::App& app, CliContext&) {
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
