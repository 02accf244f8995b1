// planner_test_support.h - a small application folder loaded into one owner, with
// a planner controller wired to every table, for the planner tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <catalog/accessory_tables.h>
#include <catalog/antenna_sizes.h>
#include <catalog/antenna_tables.h>
#include <catalog/catalog_set.h>
#include <catalog/description_tables.h>
#include <catalog/options_data.h>
#include <datasets/quote_dataset.h>
#include <framework/base/numbers.h>
#include <framework/base/platform.h>
#include <framework/persist/app_paths.h>
#include <lom/add_charges.h>
#include <lom/currency.h>
#include <lom/lom_node_data.h>
#include <lom/quote_list.h>
#include <planner/planner_controller.h>
#include <planner/planner_tables.h>

#include "framework/base/temp_folder.h"

namespace vyn::testing {

inline std::string plannerFixtures() { return std::string(VYN_FIXTURES) + "/planner/"; }

/// Installs a recording platform for the lifetime of a test.
class RecordingPlatformScope {
public:
    RecordingPlatformScope() : previous_(setPlatform(&platform)) {}
    ~RecordingPlatformScope() { setPlatform(previous_); }
    RecordingPlatformScope(const RecordingPlatformScope&) = delete;
    RecordingPlatformScope& operator=(const RecordingPlatformScope&) = delete;
    TRecordingPlatform platform;

private:
    IPlatformServices* previous_;
};

/// The fixture folder's catalog, product database and additional charges loaded
/// into one owner named like the data container, with a quote dataset and a
/// planner controller linked to every table.
class PlannerWorld {
public:
    explicit PlannerWorld(const std::string& ownerName = "DataContainer", const std::string& lomText = {}) {
        resetFormatSettings();
        SetGlobalCurrency(ctUSDollar);
        std::filesystem::copy(plannerFixtures() + "app", folder.path() + "app",
                              std::filesystem::copy_options::recursive);
        root = folder.path() + "app/";
        if (!lomText.empty()) writeFile(root + "data/M_lom.dat", lomText);
        initFrameworkPaths(root);

        owner = std::make_unique<TCatalogSet>(nullptr);
        owner->SetName(ownerName);
        lom = new TLOMNodeData(owner.get());
        lom->BeginLoading();
        lom->SetName("LOMNodeData1");
        applyDataContainerSettings(*lom);
        lom->Loaded();
        charges = new TAddChargesData(owner.get());
        charges->BeginLoading();
        charges->SetName("AddChargesData1");
        applyDataContainerSettings(*charges, lom);
        charges->Loaded();
        for (const TCatalogLoadError& e : owner->loadAll()) ADD_FAILURE() << "load error: " << e.Message;

        quotes = new TQuoteDataset(owner.get());
        quotes->SetName("QuoteDataset1");
        quotes->SetLOMNodeData(lom);
        quotes->SetAddCharges(charges);
        planner = new TVynPlannerController2(owner.get());
        planner->SetName("VynPlannerController21");
        linkAll(*planner);
    }

    template <class T> T* table(const char* name) const { return owner->component<T>(name); }

    /// Links every table, the product database, the charges and the quote dataset.
    void linkAll(TVynPlannerController2& c) const {
        LinkPlannerTables(c, PlannerTablesOf(*owner), TPlannerLinks::All);
        c.SetQuoteDataSet(quotes);
    }

    TLOMQuoteList& quote() const { return quotes->QuoteList(); }

    static void writeFile(const std::string& name, const std::string& bytes) {
        std::FILE* f = std::fopen(name.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    static std::string readFile(const std::string& name) {
        std::string bytes;
        if (std::FILE* f = std::fopen(name.c_str(), "rb")) {
            char buf[4096];
            std::size_t n;
            while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
            std::fclose(f);
        }
        return bytes;
    }

    RecordingPlatformScope platform;
    TempFolder folder;
    std::string root;
    std::unique_ptr<TCatalogSet> owner;
    TLOMNodeData* lom = nullptr;
    TAddChargesData* charges = nullptr;
    TQuoteDataset* quotes = nullptr;
    TVynPlannerController2* planner = nullptr;
};

/// One quote line as the tests compare it.
struct Line {
    std::string PartNo;
    std::string Group;
    int Quantity;
    bool operator==(const Line&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Line& l) {
    return os << "{" << l.PartNo << ", " << l.Group << ", " << l.Quantity << "}";
}

/// The quote's lines in list order (part numbers as the entries report them).
inline std::vector<Line> linesOf(const TQuoteList& list) {
    std::vector<Line> lines;
    for (int i = 0; i < list.Count(); ++i)
        if (TLOMQuoteEntry* e = list.Items(i)) lines.push_back({e->GetPartNo(), e->Group(), e->Quantity()});
    return lines;
}

/// The lines of one group, in list order.
inline std::vector<Line> linesOf(const TQuoteList& list, const std::string& group) {
    std::vector<Line> lines;
    for (const Line& l : linesOf(list))
        if (l.Group == group) lines.push_back(l);
    return lines;
}

/// The first entry with that reported part number; null when none.
inline TLOMQuoteEntry* entryOf(const TQuoteList& list, const std::string& partNo) {
    for (int i = 0; i < list.Count(); ++i)
        if (TLOMQuoteEntry* e = list.Items(i); e && e->GetPartNo() == partNo) return e;
    return nullptr;
}

/// The part numbers of a part list, in order.
inline std::vector<std::string> partNumbersOf(const TPartList& parts) {
    std::vector<std::string> numbers;
    for (int i = 0; i < parts.Count(); ++i) numbers.push_back(parts.Items(i)->storedPartNumber());
    return numbers;
}

}  // namespace vyn::testing
