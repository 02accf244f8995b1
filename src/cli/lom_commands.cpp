// lom_commands.cpp - `vyn lom find` and `vyn lom tree`: the product database from the command line.
#include <cli/lom_database.h>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <bitset>
#include <iostream>
#include <memory>
#include <vector>

#include <cli/cli_context.h>
#include <cli/data_problems.h>
#include <framework/base/cp1252.h>
#include <framework/base/numbers.h>
#include <framework/base/paths.h>
#include <framework/base/text.h>
#include <lom/lom_node_data.h>

namespace vyn::cli {

std::unique_ptr<TLOMNodeData> openDatabase(const CliContext& ctx) {
    auto db = std::make_unique<TLOMNodeData>(nullptr);
    // The data container's settings and the paths are applied between BeginLoading and Loaded,
    // before any file is read.
    db->BeginLoading();
    applyDataContainerSettings(*db);
    // The folder is the given application folder, not a per-user setting.
    db->SetDataPath(rpDefaultPath);
    db->SetPath(ctx.root + "data/");
    db->Loaded();
    // The file name is taken from the database after Loaded, once the settings have set it.
    const std::string file = ctx.root + "data/" + db->FileName();
    if (!FileExists(file)) throw CliError("no product database at \"" + file + "\"");
    // Schedule problems are gathered first, and load errors from Load are appended after them.
    std::vector<std::string> problems = scheduleProblems(*db);
    // The handler captures local variables by reference.
    db->OnLoadError.set([&problems, &db](TObject*, const std::string& msg) {
        problems.push_back("data/" + db->FileName() + ": " + (msg.empty() ? std::string("could not be read") : msg));
    });
    db->Load();
    // The handler is cleared so that it cannot outlive the problems vector and be called later
    // through the returned database.
    db->OnLoadError.clear();
    refuseDataProblems(problems);
    return db;
}

void applySchedule(TLOMNodeData& db, const std::string& name) {
    const std::string wanted = utf8ToCp1252(name);
    // "Default" is accepted in any letter case even when no schedule file has that name.
    if (!SameText(wanted, "Default") && db.CustomDiscounts().IndexOfName(wanted) < 0) {
        std::string names;
        for (int i = 0; i < db.CustomDiscounts().Count(); ++i)
            names += ", " + cp1252ToUtf8(db.CustomDiscounts().Items(i)->Name());
        throw CliError("no discount schedule \"" + name + "\" in \"" +
                       cp1252ToUtf8(appFolder() + normalizePath(db.CustomDiscountsPath())) + "\" (Default" + names +
                       ")");
    }
    // This comparison is exact, so a name that differs from the current one only in letter case
    // still goes through SetSchedule.
    if (wanted != db.Schedule()) {
        db.SetSchedule(wanted);
    } else {
        // Writing the current name again changes nothing; this re-reads the
        // schedules and re-applies the name, so that a file named "Default" counts.
        std::bitset<256> pages;
        // The page set given to EditDiscounts has only its first bit set.
        pages.set(0);
        db.EditDiscounts(0, pages, nullptr);
    }
}

namespace {

using nlohmann::ordered_json;

TCurrencyType parseCurrency(const std::string& text) {
    const TTypeInfo* type = TypeInfo<TCurrencyType>();
    // A value name is tried first, and a negative result means the name is unknown.
    std::int64_t value = GetEnumValue(type, text);
    if (value < 0) {
        std::int64_t ordinal = -1;
        // An ordinal is accepted only from 0 to the type's MaxValue.
        if (TryStrToInt64(text, ordinal) && ordinal >= 0 && ordinal <= type->MaxValue) value = ordinal;
    }
    if (value < 0) {
        std::string names;
        for (const auto& name : type->NameList) names += (names.empty() ? "" : ", ") + name;
        // An unknown currency is a usage error (exit 2), not bad data.
        throw CliError("unknown currency \"" + text + "\" (one of " + names + ", or 0-7)", exitUsage);
    }
    return static_cast<TCurrencyType>(value);
}

std::string nodeOf(const TLOMNodeData& db, const TLOMEntry* entry) {
    const TLOMNoLoadContainer& nodes = db.Nodes();
    for (int i = 0; i < nodes.Count(); ++i)
        if (nodes.Nodes(i)->Parts().IndexOf(entry) >= 0) return nodes.Nodes(i)->FullName();
    return {};
}

ordered_json treeOf(const TLOMBaseNode& node) {
    ordered_json parts = ordered_json::array();
    for (int i = 0; i < node.Parts().Count(); ++i) parts.push_back(cp1252ToUtf8(node.Parts().Items(i)->PartNo()));
    ordered_json children = ordered_json::array();
    // The tree is built recursively, so its depth follows the depth of the node tree.
    for (int i = 0; i < node.Children().Count(); ++i) children.push_back(treeOf(*node.Children().Items(i)));
    ordered_json out;
    out["name"] = cp1252ToUtf8(node.Name());
    out["fullName"] = cp1252ToUtf8(node.FullName());
    out["parts"] = std::move(parts);
    out["children"] = std::move(children);
    return out;
}

}  // namespace

void addLomCommands(CLI::App& app, CliContext& ctx) {
    CLI::App* lom = app.add_subcommand("lom", "The product database (data/M_lom.dat)");
    lom->require_subcommand(1);

    auto partNo = std::make_shared<std::string>();
    auto currency = std::make_shared<std::string>();
    auto schedule = std::make_shared<std::string>();
    CLI::App* find = lom->add_subcommand("find", "One part as JSON, priced in the chosen currency");
    find->add_option("PARTNO", *partNo, "Part number (letter case is ignored)")->required();
    find->add_option("--currency", *currency, "ctUSDollar ... ctChina, or the ordinal 0-7");
    find->add_option("--schedule", *schedule,
                     "Discount schedule to apply first: the Name of a Discounts/*.wkdf file (letter case is "
                     "ignored), or Default for none");
    find->callback([&ctx, partNo, currency, schedule] {
        auto db = openDatabase(ctx);
        // The schedule is applied before the currency is set, so Discount and Price reflect both.
        if (!schedule->empty()) applySchedule(*db, *schedule);
        // The currency is saved so it can be restored on both the not-found path and the success
        // path.
        const TCurrencyType saved = db->CurrencyType();
        if (!currency->empty()) db->SetCurrencyType(parseCurrency(*currency));
        // The part number is converted to Windows-1252 because the database keeps its text in that
        // encoding.
        const std::string key = utf8ToCp1252(*partNo);
        const int index = db->Parts().IndexOfPartNo(key);
        if (index < 0) {
            db->SetCurrencyType(saved);
            throw CliError("part number \"" + *partNo + "\" not found");
        }
        const TLOMEntry* e = db->Parts().Items(index);
        ordered_json out;
        out["PartNo"] = cp1252ToUtf8(e->PartNo());
        out["Desc"] = cp1252ToUtf8(e->Desc());
        out["ProdCat"] = cp1252ToUtf8(e->ProdCat());
        out["Node"] = cp1252ToUtf8(nodeOf(*db, e));
        out["Discount"] = e->Discount();
        out["Price"] = e->GetPrice();
        out["PriceText"] = cp1252ToUtf8(e->PriceText());
        // USPrice is always in US dollars, whatever --currency chose.
        out["USPrice"] = e->GetCurrencyPrice(ctUSDollar);
        db->SetCurrencyType(saved);
        std::cout << out.dump(2) << "\n";
    });

    CLI::App* tree = lom->add_subcommand("tree", "The node tree as JSON");
    tree->callback([&ctx] {
        auto db = openDatabase(ctx);
        std::cout << treeOf(db->Root()).dump(2) << "\n";
    });
}

}  // namespace vyn::cli
