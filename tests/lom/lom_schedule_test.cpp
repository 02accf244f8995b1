// lom_schedule_test.cpp - discount schedules: the .wkdf file, reading the
// discounts folder, applying a schedule by name with its progress events,
// EditDiscounts, the schedule value list and table file, the currency editor.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <bitset>
#include <fstream>
#include <sstream>

#include <framework/base/exceptions.h>
#include <framework/base/platform.h>
#include <framework/persist/app_paths.h>
#include <framework/persist/file_data_list.h>
#include <cli/stream_dump.h>
#include <framework/properties/property_editor.h>
#include <lom/custom_discounts.h>
#include <lom/lom_node_data.h>
#include <lom/lom_property_editors.h>
#include <lom/quote_list.h>

#include "lom_test_support.h"

namespace vyn {
namespace {

using testing::crlf;
using testing::TempFolder;

// Creates any missing parent folders first, so tests can write into Discounts/, data/ or table/
// before those exist. Binary mode keeps the CR LF line ends exactly as given.
void writeFile(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Reads the whole file as raw bytes. It is used to compare stored schedules byte for byte and to
// copy a valid stream into damaged or truncated variants.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// One schedule entry. When node is true, path is a node path; otherwise it is a part number.
// discount is a fraction, so 0.25 takes a quarter off the price.
struct Item {
    bool node;
    const char* path;
    double discount;
};

// Adds the items in the order given. That order matters, because later items win when a schedule
// is applied.
std::unique_ptr<TCustomDiscount> makeSchedule(const std::string& name, std::initializer_list<Item> items) {
    auto s = std::make_unique<TCustomDiscount>();
    s->SetName(name);
    for (const Item& i : items) {
        if (i.node) s->AddNodeItem(i.path, i.discount);
        else s->AddPartItem(i.path, i.discount);
    }
    return s;
}

// Canadian prices are read besides the data container's columns.
const std::string kDatabase = crlf({"PartNo|Desc|USPrice|Can_price", "x", "[Antennas]", "A1|Dish|100|200",
                                    "A2|Dish 2|300|400", "{C-Band}", "C1|Feed|50|60", "[Spares]", "S1|Spare|10|20"});

// Points the framework paths at a fresh temporary application folder and writes kDatabase as
// data/M_lom.dat there. It swaps in a recording platform that collects busy cursors and messages.
// TearDown restores the previous platform and sets the global currency back to US dollars, because
// the currency editor test changes that global.
class ScheduleTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = setPlatform(&platform_);
        initFrameworkPaths(app_.path());
        SetGlobalCurrency(ctUSDollar);
        writeFile(app_.path() + "data/M_lom.dat", kDatabase);
    }
    void TearDown() override {
        setPlatform(previous_);
        SetGlobalCurrency(ctUSDollar);
    }
    // The trailing slash lets file names be appended directly.
    std::string discounts() const { return app_.path() + "Discounts/"; }
    // Writes through SaveToFile, so each file holds a real .wkdf stream. It also creates nested
    // folders, such as sub/ for the schedule that Reload must skip.
    void save(const std::string& file, const std::string& name, std::initializer_list<Item> items) {
        std::filesystem::create_directories(std::filesystem::path(discounts() + file).parent_path());
        makeSchedule(name, items)->SaveToFile(discounts() + file);
    }
    /// The database as the data container sets it up, with the Canadian column;
    /// its schedules are read from Discounts/ when it finishes loading.
    std::unique_ptr<TLOMNodeData> open(bool canadian = true) {
        auto db = std::make_unique<TLOMNodeData>(nullptr);
        db->BeginLoading();
        applyDataContainerSettings(*db);
        // The column has to be added before Loaded() for the fourth database column to be read.
        // Without it, every currency other than US dollars prices at 0, as the currency editor
        // test shows.
        if (canadian) db->LOMFields().Add("Can_price");
        db->Loaded();
        db->Load();
        return db;
    }
    // Returns nullptr for an unknown part number. discountOf dereferences the result without
    // checking, so it may only be given parts that exist in kDatabase.
    static TLOMEntry* part(TLOMNodeData& db, const char* partNo) {
        const int i = db.Parts().IndexOfPartNo(partNo);
        return i < 0 ? nullptr : db.Parts().Items(i);
    }
    static double discountOf(TLOMNodeData& db, const char* partNo) { return part(db, partNo)->Discount(); }

    TRecordingPlatform platform_;
    IPlatformServices* previous_ = nullptr;
    TempFolder app_;
};

TEST_F(ScheduleTest, FileKeepsSignatureAliasesAndProperties) {
    auto s = makeSchedule("Dealer", {{true, "Antennas", 0.1}, {false, "A2", 0.25}});
    s->SetDefaultSchedule("Retail");
    s->SetExpirationDate(EncodeDate(2027, 1, 31));
    // The plain TDiscount is stored with its own alias. It reads back as an entry whose Items()
    // view returns nullptr.
    s->Add(new TDiscount);  // owned by the schedule
    const std::string file = app_.path() + "dealer.wkdf";
    s->SaveToFile(file);
    EXPECT_EQ(s->FileName(), file);

    const std::string bytes = readFile(file);
    ASSERT_GT(bytes.size(), 8u);
    // The fixed eight-byte signature is what lets Reload tell schedules apart from other streams,
    // such as a quotation saved with a .wkdf extension.
    EXPECT_EQ(bytes.substr(0, 8), "WKDU\xAA" "DKW");
    const auto dump = dumpObjectStream(bytes);
    const auto& root = dump["records"][0];
    EXPECT_EQ(root["class"], "TCD");
    std::vector<std::string> names;
    for (const auto& p : root["properties"]) names.push_back(p["name"]);
    // The item list is stored last, as the fourth property, which is why it is read at index 3.
    EXPECT_EQ(names, (std::vector<std::string>{"Name", "DefaultSchedule", "ExpirationDate", "PL"}));
    const auto& items = root["properties"][3]["value"]["items"];
    // Each item is stored under a short class alias, in list order: node item, part item, plain
    // TDiscount.
    const char* aliases[] = {"TNDI", "TPDI", "TDIS"};
    ASSERT_EQ(items.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(items[i]["class"], aliases[i]);
    EXPECT_EQ(items[1]["properties"][0]["name"], "Path");
    EXPECT_EQ(items[1]["properties"][1]["name"], "Discount");

    auto back = TYarvPersistList::CreateFromFile<TCustomDiscount>(file, true);
    EXPECT_EQ(back->Name(), "Dealer");
    EXPECT_EQ(back->DefaultSchedule(), "Retail");
    EXPECT_DOUBLE_EQ(back->ExpirationDate(), EncodeDate(2027, 1, 31));
    EXPECT_EQ(back->FileName(), file);
    ASSERT_EQ(back->Count(), 3);
    EXPECT_TRUE(as<TNodeDiscountItem>(back->Items(0)));
    EXPECT_TRUE(as<TPartDiscountItem>(back->Items(1)));
    EXPECT_EQ(back->Items(1)->Path(), "A2");
    EXPECT_DOUBLE_EQ(back->Items(1)->Discount(), 0.25);
    EXPECT_EQ(back->Items(2), nullptr);  // a TDiscount carries no discount

    TCustomDiscount fresh;
    // A new schedule's expiration date defaults to the current time. The check allows one minute,
    // which is 1/24/60 of a day.
    EXPECT_NEAR(fresh.ExpirationDate(), Now(), 1.0 / 24 / 60);
    // Streams may also name the classes in full.
    for (const char* name : {"TDiscount", "TCustomDiscount", "TPartDiscountItem", "TNodeDiscountItem"})
        EXPECT_NE(GetClass(name), nullptr) << name;
}

// Only files directly in Discounts/ that carry the schedule signature and read without error
// become schedules. Subfolders, other extensions, empty, damaged, truncated and quotation files
// are all skipped rather than failing the reload.
TEST_F(ScheduleTest, ReloadOffersOnlyReadableSchedulesOfTheFolderItself) {
    save("b.wkdf", "Bravo", {{false, "A1", 0.1}});
    save("a.wkdf", "Alpha", {});
    save("sub/c.wkdf", "Charlie", {});
    const std::string good = readFile(discounts() + "b.wkdf");
    writeFile(discounts() + "note.txt", good);                           // another extension
    writeFile(discounts() + "empty.wkdf", "");                           // nothing to read
    writeFile(discounts() + "junk.wkdf", "WKDU\xAA" "DKW" "\x01\x02junk");  // damaged stream
    writeFile(discounts() + "cut.wkdf", good.substr(0, good.size() - 6));   // truncated
    TLOMQuoteList quote;
    quote.SaveToFile(discounts() + "quote.wkdf");  // another signature

    TCustomDiscounts list;
    list.Reload();
    std::vector<std::string> names;
    for (int i = 0; i < list.Count(); ++i) {
        names.push_back(list.Items(i)->Name());
        // Each loaded schedule is owned by the list and remembers the file it came from.
        EXPECT_EQ(list.Items(i)->Owner(), &list);
        EXPECT_EQ(std::filesystem::path(list.Items(i)->FileName()).parent_path(),
                  std::filesystem::path(discounts()).parent_path());
    }
    // Sorted because the load order follows the folder listing.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "Bravo"}));
    // The name lookup ignores letter case. A schedule in the subfolder is unknown, so its lookup
    // returns -1.
    EXPECT_GE(list.IndexOfName("ALPHA"), 0);
    EXPECT_EQ(list.IndexOfName("Charlie"), -1);

    std::filesystem::remove(discounts() + "a.wkdf");
    list.Reload();  // starts from an empty list
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Items(0)->Name(), "Bravo");

    // A missing folder gives an empty list, with no exception.
    std::filesystem::remove_all(discounts());
    list.Reload();
    EXPECT_EQ(list.Count(), 0);
}

// The node item on Antennas reaches A2 directly and C1 through the child node C-Band. The part
// item sets A1 itself, and S1 under Spares gets nothing. DiscountSet is true only where an item
// named that entry.
TEST_F(ScheduleTest, ANodeItemAndAPartItemBelowIt) {
    save("dealer.wkdf", "Dealer", {{true, "Antennas", 0.10}, {false, "A1", 0.25}});
    auto db = open();
    int changes = 0;
    db->OnScheduleChange.set([&](TObject* sender) {
        EXPECT_EQ(sender, db.get());
        ++changes;
    });
    db->SetSchedule("dealer");
    // The lookup ignores case, and Schedule then reports the spelling stored in the schedule.
    EXPECT_EQ(db->Schedule(), "Dealer");  // the schedule's own name
    EXPECT_EQ(changes, 1);
    EXPECT_DOUBLE_EQ(discountOf(*db, "A1"), 0.25);
    EXPECT_DOUBLE_EQ(discountOf(*db, "A2"), 0.10);
    EXPECT_DOUBLE_EQ(discountOf(*db, "C1"), 0.10);  // below a child node
    EXPECT_DOUBLE_EQ(discountOf(*db, "S1"), 0);
    EXPECT_TRUE(db->Nodes().Nodes(db->Nodes().IndexOfPath("Antennas"))->DiscountSet());
    EXPECT_TRUE(part(*db, "A1")->DiscountSet());
    EXPECT_FALSE(part(*db, "A2")->DiscountSet());

    struct Case {
        TCurrencyType currency;
        const char* partNo;
        double price;
        const char* text;
    } cases[] = {
        {ctCanada, "A1", 150, "CAN$150.00"},  // 200 less 0.25
        {ctCanada, "A2", 360, "CAN$360.00"},
        {ctUSDollar, "A1", 75, "$75.00"},
        {ctCanada, "S1", 20, "CAN$20.00"},
        {ctEuroDollar, "A1", 0, "EUR0.00"},  // a column that is not read
    };
    // The price is the selected currency column less its discount. For example, A1 in Canadian
    // dollars is 200 * (1 - 0.25) = 150, and A2 is 400 * (1 - 0.10) = 360. The euro column is not
    // read, so it gives 0.
    for (const Case& c : cases) {
        db->SetCurrencyType(c.currency);
        EXPECT_DOUBLE_EQ(part(*db, c.partNo)->GetPrice(), c.price) << c.partNo << " " << c.currency;
        EXPECT_EQ(part(*db, c.partNo)->PriceText(), c.text);
    }
}

TEST_F(ScheduleTest, WritingTheScheduleName) {
    save("dealer.wkdf", "Dealer", {{false, "A1", 0.25}});
    save("nomatch.wkdf", "Nomatch", {{true, "Nowhere", 0.3}, {false, "NO-SUCH", 0.3}});
    auto db = open();
    int changes = 0;
    db->OnScheduleChange.set([&](TObject*) { ++changes; });
    // Before each write A1 gets 0.5 by hand: a write that does nothing keeps it.
    struct Step {
        const char* write;
        const char* schedule;
        int changes;
        double a1;
    } steps[] = {
        {"dealer", "Dealer", 1, 0.25},     {"Dealer", "Dealer", 0, 0.5},   // the same name: nothing
        {"DEALER", "Dealer", 1, 0.25},     // other letter case: applied again
        {"Nomatch", "Nomatch", 1, 0},      // matches nothing, still resets
        {"Retail", "Default", 1, 0},       // no such schedule
        {"Default", "Default", 0, 0.5},
    };
    // Setting A1 to 0.5 by hand before each write shows whether the write re-applied the schedule.
    // Only a write with exactly the current name keeps that 0.5. An unknown name falls back to
    // "Default" and still resets every discount.
    for (const Step& s : steps) {
        part(*db, "A1")->SetDiscount(0.5);
        changes = 0;
        platform_.cursors.clear();
        db->SetSchedule(s.write);
        EXPECT_EQ(db->Schedule(), s.schedule) << s.write;
        EXPECT_EQ(changes, s.changes) << s.write;
        EXPECT_DOUBLE_EQ(discountOf(*db, "A1"), s.a1) << s.write;
        // Every write, even one that does nothing, shows the hourglass cursor and then the default
        // cursor.
        EXPECT_EQ(platform_.cursors, (std::vector<TBusyCursor>{TBusyCursor::crHourGlass, TBusyCursor::crDefault}));
    }
    // An unknown schedule name is not reported as a message.
    EXPECT_TRUE(platform_.messages.empty());

    // Between BeginLoading and Loaded, SetSchedule neither applies the schedule nor fires the
    // change event. The name stays "Default".
    TLOMNodeData loading(nullptr);
    loading.BeginLoading();
    loading.CustomDiscounts().Add(makeSchedule("Dealer", {}));
    loading.OnScheduleChange.set([&](TObject*) { ADD_FAILURE() << "applied while loading"; });
    loading.SetSchedule("Dealer");
    EXPECT_EQ(loading.Schedule(), "Default");
}

// When a schedule is applied, part items act after all node items, whatever their order in the
// list. Among items of the same kind, the later one wins. Any item's path is matched, ignoring
// case, against node paths and part numbers alike. For example, the case "part before node" leaves
// C1 at 0.5 even though Antennas 0.1 comes later.
TEST_F(ScheduleTest, LaterItemsWinAndPartItemsComeAfterNodeItems) {
    auto db = open();
    struct Case {
        const char* what;
        std::vector<Item> items;
        double a1, c1;
    } cases[] = {
        {"child after parent", {{true, "Antennas", 0.1}, {true, "Antennas.C-Band", 0.3}}, 0.1, 0.3},
        {"parent after child", {{true, "Antennas.C-Band", 0.3}, {true, "Antennas", 0.1}}, 0.1, 0.1},
        {"part before node", {{false, "C1", 0.5}, {true, "Antennas", 0.1}}, 0.1, 0.5},
        {"two part items", {{false, "C1", 0.5}, {false, "c1", 0.2}}, 0, 0.2},
        {"path ignoring case", {{true, "antennas.c-band", 0.3}}, 0, 0.3},
        {"node item naming a part", {{true, "A1", 0.4}}, 0.4, 0},  // the item's class does not matter
        {"part item naming a node", {{false, "Antennas", 0.2}}, 0.2, 0.2},
        {"neither", {{true, "Antennas.C-Band.C1", 0.4}}, 0, 0},
    };
    for (const Case& c : cases) {
        TCustomDiscount schedule;
        for (const Item& i : c.items) {
            if (i.node) schedule.AddNodeItem(i.path, i.discount);
            else schedule.AddPartItem(i.path, i.discount);
        }
        // Clears the previous case's discounts. Without this, they would leak into the next case's
        // expectations.
        db->Nodes().ResetDiscounts();
        schedule.Apply(db->Nodes());
        EXPECT_DOUBLE_EQ(discountOf(*db, "A1"), c.a1) << c.what;
        EXPECT_DOUBLE_EQ(discountOf(*db, "C1"), c.c1) << c.what;
    }
}

// The expected events follow from applying 2 steps per item, with a status after every 128th step
// (127, 255, ...). The reported percent is the step times 100 divided by the total, truncated. For
// example, with 200 items there are 400 steps, and step 255 reports 25500 / 400 = 63.75, so 63. A
// single item has only 2 steps and never reports a status.
TEST_F(ScheduleTest, ProgressEventsFollowTheStepRule) {
    auto db = open();
    std::vector<std::string> events;
    db->OnDiscountChangeStart.set([&](TObject*) { events.push_back("start"); });
    db->OnDiscountChangeStatus.set([&](int percent) { events.push_back(std::to_string(percent)); });
    db->OnDiscountChangeEnd.set([&](TObject*) { events.push_back("end"); });
    struct Case {
        int items;
        bool show;
        std::vector<std::string> events;
    } cases[] = {
        {200, true, {"start", "31", "63", "95", "end"}},  // steps 127, 255, 383 of 400
        {200, false, {}},
        {64, true, {"start", "99", "end"}},  // step 127 of 128
        {1, true, {"start", "end"}},
        {0, true, {"start", "end"}},
    };
    for (const Case& c : cases) {
        auto schedule = std::make_unique<TCustomDiscount>();
        // Each case gets its own name, because writing the current name again would apply nothing.
        const std::string name = "S" + std::to_string(c.items) + (c.show ? "on" : "off");
        schedule->SetName(name);
        for (int i = 0; i < c.items; ++i) schedule->AddPartItem("P" + std::to_string(i), 0.1);
        db->CustomDiscounts().Add(std::move(schedule));
        db->SetShowDiscountProgress(c.show);
        events.clear();
        db->SetSchedule(name);
        EXPECT_EQ(events, c.events) << c.items << " items";
    }

    // An exception while applying: the end event still fires, then the message.
    db->SetShowDiscountProgress(true);
    // The handler throws at the first status. The end event still fires, and the message shows the
    // method name joined to the exception text. The cursor still returns to the default.
    db->OnDiscountChangeStatus.set([&](int) { throw Exception("boom"); });
    events.clear();
    platform_.cursors.clear();
    db->SetSchedule("S200on");
    EXPECT_EQ(events, (std::vector<std::string>{"start", "end"}));
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_EQ(platform_.messages[0].text, "TLOMNodeData.SetScheduleboom");
    EXPECT_EQ(platform_.cursors.back(), TBusyCursor::crDefault);
}

TEST_F(ScheduleTest, EditDiscountsReadsTheFilesAgainAndReapplies) {
    save("dealer.wkdf", "Dealer", {{false, "A1", 0.25}});
    auto db = open();
    db->SetSchedule("Dealer");
    save("dealer.wkdf", "Dealer", {{false, "A1", 0.5}});
    std::bitset<256> pageZero;
    pageZero.set(0);

    // Page 1 is not in the shown set, so nothing is reread. A1 keeps 0.25 although the file now
    // says 0.5.
    db->EditDiscounts(1, pageZero, nullptr);  // a page that is not shown: nothing
    EXPECT_DOUBLE_EQ(discountOf(*db, "A1"), 0.25);
    db->EditDiscounts(0, pageZero, nullptr);
    EXPECT_EQ(db->Schedule(), "Dealer");
    EXPECT_DOUBLE_EQ(discountOf(*db, "A1"), 0.5);

    // Once the file is gone, the current name no longer matches any schedule. The database falls
    // back to "Default" with every discount cleared.
    std::filesystem::remove(discounts() + "dealer.wkdf");
    db->EditDiscounts(0, pageZero, nullptr);
    EXPECT_EQ(db->Schedule(), "Default");
    EXPECT_DOUBLE_EQ(discountOf(*db, "A1"), 0);

    save("default.wkdf", "Default", {{false, "A1", 0.3}});
    db->EditDiscounts(0, pageZero, nullptr);  // re-applies "Default", now a schedule of the folder
    EXPECT_EQ(db->Schedule(), "Default");
    EXPECT_DOUBLE_EQ(discountOf(*db, "A1"), 0.3);
}

TEST_F(ScheduleTest, ScheduleValueListAndTableFile) {
    {
        auto empty = open();
        TStringList names;
        GetScheduleNames(*empty, names);
        EXPECT_EQ(names.Text(), "Default\r\n");
    }
    save("x.wkdf", "Export", {});
    save("d.wkdf", "Dealer", {});
    auto db = open();
    // The header's first column is the part number, and the rest are schedule names. A row may
    // hold empty discount fields, so A2 keeps four of them while A1 has two.
    writeFile(app_.path() + "table/Schedules.txt",
              crlf({"Part|beta|Alpha|Beta|gamma", "A1|10|5", "", "A2|20|||1"}));
    TDiscountSchedule table(nullptr);
    // The path is taken relative to the application folder.
    table.SetPath("table\\");  // below the application folder
    table.SetFileName("Schedules.txt");
    table.Load();
    ASSERT_EQ(table.ScheduleNames().Count(), 4);
    EXPECT_EQ(table.ScheduleNames().Strings(3), "gamma");
    ASSERT_EQ(table.Parts()->Count(), 2);  // the empty line is not a row
    EXPECT_EQ(table.Parts()->Items(0)->PartNo(), "A1");
    EXPECT_EQ(table.Parts()->Items(0)->Discounts().Text(), "10\r\n5\r\n");
    EXPECT_EQ(table.Parts()->Items(1)->Discounts().Count(), 4);
    // The schedule path cannot be set: it stays empty whatever is written.
    table.SetSchedulePath("ignored");
    EXPECT_EQ(table.SchedulePath(), "");

    // The value list holds the folder's schedules in list order, then "Default", then the table's
    // names sorted ignoring case. "beta" and "Beta" give a single entry.
    db->SetDiscountSchedule(&table);
    std::vector<std::string> expected;
    for (int i = 0; i < db->CustomDiscounts().Count(); ++i) expected.push_back(db->CustomDiscounts().Items(i)->Name());
    for (const char* n : {"Default", "Alpha", "beta", "gamma"}) expected.push_back(n);

    auto editor = CreatePropertyEditor(db.get(), GetPropInfo(db.get(), "Schedule"));
    EXPECT_EQ(editor->ClassName(), "TSchedulePropertyEditor");
    EXPECT_EQ(editor->GetAttributes(), paValueList | paReadOnly);
    std::vector<std::string> offered;
    editor->GetValues([&](const std::string& s) { offered.push_back(s); });
    EXPECT_EQ(offered, expected);
    // db is destroyed after table, so the pointer is cleared while table still exists.
    db->SetDiscountSchedule(nullptr);
}

// The editor offers eight readable names, indexed in enum order. SetValue matches a name ignoring
// case and sets both the database's currency and the global one. An unknown name throws
// EPropertyError and leaves the currency unchanged.
TEST_F(ScheduleTest, CurrencyEditorUsesReadableNames) {
    auto db = open();
    auto editor = CreatePropertyEditor(db.get(), GetPropInfo(db.get(), "CurrencyType"));
    EXPECT_EQ(editor->ClassName(), "TCurrencyTypePE");
    EXPECT_EQ(editor->GetAttributes(), paValueList | paReadOnly);
    std::vector<std::string> values;
    editor->GetValues([&](const std::string& s) { values.push_back(s); });
    ASSERT_EQ(values.size(), 8u);
    EXPECT_EQ(values[ctEuroDollar], "Euro Dollar");
    EXPECT_EQ(values[ctGreatBritainPound], "Great Britain Pound");

    editor->SetValue("great britain POUND");
    EXPECT_EQ(db->CurrencyType(), ctGreatBritainPound);
    EXPECT_EQ(GlobalCurrency(), ctGreatBritainPound);
    EXPECT_EQ(editor->GetValue(), "Great Britain Pound");
    try {
        editor->SetValue("Mars Dollar");
        ADD_FAILURE() << "accepted an unknown currency";
    } catch (const EPropertyError& e) {
        EXPECT_STREQ(e.what(), "Invalid Value in TCurrencyTypePE, Mars Dollar");
    }
    EXPECT_EQ(db->CurrencyType(), ctGreatBritainPound);

    // With only the data container's columns every other currency prices at 0.
    auto plain = open(false);
    plain->SetCurrencyType(ctEuroDollar);
    for (int i = 0; i < plain->Parts().Count(); ++i) EXPECT_DOUBLE_EQ(plain->Parts().Items(i)->GetPrice(), 0);
    plain->SetCurrencyType(ctUSDollar);
    EXPECT_DOUBLE_EQ(part(*plain, "A2")->GetPrice(), 300);
}

}  // namespace
}  // namespace vyn
