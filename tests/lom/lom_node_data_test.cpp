// lom_node_data_test.cpp - the database component: published settings, where
// Load finds the file, load errors, currency changes, links, picture paths.
#include <gtest/gtest.h>

#include <fstream>

#include <framework/base/platform.h>
#include <framework/persist/app_paths.h>
#include <framework/persist/list_controller.h>
#include <lom/lom_node_data.h>

#include "lom_test_support.h"

namespace vyn {
namespace {

using testing::crlf;
using testing::TempFolder;

void writeFile(const std::string& path, const std::string& text) {
    // Missing parent folders are created first so that the stream can open; binary mode writes the
    // "\r\n" ends unchanged.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A fresh application folder with the per-user folder settings given.
class LomNodeDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The recording platform answers the folder-setting reads from platform_.values, and the
        // previous one is kept so TearDown can restore it.
        previous_ = setPlatform(&platform_);
        // The global currency is reset because the currency test changes it to ctYen.
        SetGlobalCurrency(ctUSDollar);
    }
    void TearDown() override {
        initFrameworkPaths(app_.path());  // forget the settings of this test
        setPlatform(previous_);
        SetGlobalCurrency(ctUSDollar);
    }
    void init(const std::string& commonFiles = {}, const std::string& html = {}) {
        // A value is stored only when it is non-empty, and initFrameworkPaths must run after the
        // values are set, since it reads them.
        if (!commonFiles.empty()) platform_.values["Software\\Kerrow\\Common Files"]["Path"] = commonFiles;
        if (!html.empty()) platform_.values["Software\\Kerrow\\HTML"]["Path"] = html;
        initFrameworkPaths(app_.path());
    }
    TRecordingPlatform platform_;
    IPlatformServices* previous_ = nullptr;
    TempFolder app_;
    TempFolder other_;
};

// The fifth line, VSA-1, is valid with an empty ProdCat; the sixth, VSA-2, has USPrice "bad" and
// is skipped, which leaves one part.
const std::string kFile = crlf({"PartNo|Desc|USPrice|ProdCat|GraphicFile", "x", "[Antennas]", "{C-Band}",
                                "VSA-1|Dish|100||dish", "VSA-2|Dish 2|bad|Ant|dish.gif"});

TEST_F(LomNodeDataTest, DataContainerSettingsLoadFromTheApplicationFolder) {
    init();
    writeFile(app_.path() + "data/M_lom.dat", kFile);
    TLOMNodeData db(nullptr);
    // The BeginLoading, settings and Loaded calls bring the component to a loaded state, and the
    // error handler is set before Load runs.
    db.BeginLoading();
    applyDataContainerSettings(db);
    db.Loaded();
    std::vector<std::string> errors;
    db.OnLoadError.set([&](TObject* sender, const std::string& m) {
        EXPECT_EQ(sender, &db);
        errors.push_back(m);
    });
    db.Load();
    EXPECT_EQ(db.Root().Name(), "Vyn List of Materials");
    EXPECT_EQ(db.Schedule(), "Default");
    ASSERT_EQ(db.Parts().Count(), 1);
    EXPECT_EQ(db.Nodes().Nodes(1)->FullName(), "Antennas.C-Band");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Invalid Field Value \"USPrice\" = \"bad\" in File M_lom.dat at line 5");
    // An empty ProdCat field is read as "Miscellaneous".
    EXPECT_EQ(db.Parts().Items(0)->ProdCat(), "Miscellaneous");
    EXPECT_EQ(db.GetList(), &db.Parts());
}

TEST_F(LomNodeDataTest, CommonFilesFolderComesFirstAndMissingFilesAreSilent) {
    init(other_.path());
    // Both folders hold an M_lom.dat, and the one in the common-files folder is read, as the
    // single part "S" shows.
    writeFile(other_.path() + "M_lom.dat", crlf({"PartNo|Desc", "x", "[Shared]", "S|From common files"}));
    writeFile(app_.path() + "data/M_lom.dat", kFile);
    TLOMNodeData db(nullptr);
    applyDataContainerSettings(db);
    db.Load();
    ASSERT_EQ(db.Parts().Count(), 1);
    EXPECT_EQ(db.Parts().Items(0)->PartNo(), "S");

    TLOMNodeData none(nullptr);
    applyDataContainerSettings(none);
    none.SetFileName("Missing.dat");
    int errors = 0;
    none.OnLoadError.set([&](TObject*, const std::string&) { ++errors; });
    // A missing file gives no parts and raises no load error.
    none.Load();
    EXPECT_EQ(none.Parts().Count(), 0);
    EXPECT_EQ(errors, 0);
}

TEST_F(LomNodeDataTest, AnEmptyFileIsOneLoadErrorThroughTheListController) {
    init();
    writeFile(app_.path() + "data/M_lom.dat", "");
    // The controller and the database share one owner, and through that owner LoadLists reaches
    // the database.
    TComponent owner(nullptr);
    auto* controller = new TYARVListController(&owner);
    auto* db = new TLOMNodeData(&owner);
    applyDataContainerSettings(*db);
    std::vector<int> statuses;
    controller->OnStatus.set([&](int n, int) { statuses.push_back(n); });
    controller->LoadLists();
    ASSERT_EQ(controller->LoadErrors().Count(), 1);
    EXPECT_EQ(controller->LoadErrors().Strings(0), "The product database \"M_lom.dat\" is empty");
    // The error string carries the database as its object.
    EXPECT_EQ(controller->LoadErrors().Objects(0), db);

    writeFile(app_.path() + "data/M_lom.dat", kFile);
    controller->LoadLists();
    // The last status reports 6, the number of lines in kFile.
    EXPECT_EQ(statuses.back(), 6);  // line count at the end
    EXPECT_EQ(db->Parts().Count(), 1);
}

TEST_F(LomNodeDataTest, CurrencyChangeFiresOnlyOnADifferentValue) {
    init();
    TLOMNodeData db(nullptr);
    std::vector<TCurrencyType> fired;
    db.OnCurrencyChange.set([&](TCurrencyType c) { fired.push_back(c); });
    PPropInfo prop = GetPropInfo(&db, "CurrencyType");
    // USDollar is already current from SetUp, so this call does not fire; the second ctYen is not
    // a change either, which leaves one event.
    SetOrdProp(&db, prop, ctUSDollar);
    SetOrdProp(&db, prop, ctYen);
    SetOrdProp(&db, prop, ctYen);
    EXPECT_EQ(fired, std::vector<TCurrencyType>{ctYen});
    EXPECT_EQ(GlobalCurrency(), ctYen);
    // CurrencyType is not stored with the component.
    EXPECT_FALSE(IsStoredProp(&db, prop));
    TLOMEntry e;
    e.SetCurrencyPrice(ctYen, 500);
    // The price text is a one-byte currency prefix followed by the amount with two decimals.
    EXPECT_EQ(e.PriceText(), "\xA5" "500.00");
}

TEST_F(LomNodeDataTest, PublishedPropertiesAndDefaults) {
    init();
    TLOMNodeData db(nullptr);
    const char* names[] = {"OnLoadError",         "AutoLoad",         "FileName",     "Path",
                           "Required",            "OnDiscountChangeStart", "OnDiscountChangeStatus",
                           "OnDiscountChangeEnd", "OnScheduleChange", "OnCurrencyChange", "ShowDiscountProgress",
                           "CurrencyType",        "Schedule",         "RootName",     "CustomParts",
                           "DiscountSchedule",    "CustomDiscountsPath", "DataPath",  "MaxDiscount",
                           "LOMFields"};
    std::vector<std::string> actual;
    // Only properties whose owning class derives from TYARVBaseListComponent are collected, in the
    // order GetPropList gives them.
    for (PPropInfo p : GetPropList(TLOMNodeData::StaticClass(), tkAll))
        if (p->Owner->inheritsFrom(TYARVBaseListComponent::StaticClass())) actual.push_back(p->Name);
    EXPECT_EQ(actual, std::vector<std::string>(std::begin(names), std::end(names)));
    EXPECT_EQ(db.Schedule(), "Default");
    // A new component reads every non-event property of TLOMEntry.
    EXPECT_EQ(db.LOMFields().Count(), 40);
    EXPECT_EQ(db.LOMFields().Strings(0), "Discount");
    const TTypeInfo* maxType = GetPropInfo(&db, "MaxDiscount")->PropType;
    // MaxDiscount's type limits it to the range 1 to 100.
    EXPECT_EQ(maxType->MinValue, 1);
    EXPECT_EQ(maxType->MaxValue, 100);
}

TEST_F(LomNodeDataTest, LinksAreClearedWhenTheLinkedComponentGoes) {
    init();
    TComponent owner(nullptr);
    auto* db = new TLOMNodeData(&owner);
    auto* custom = new TCustomPartNumbers(&owner);
    // The schedule has no owner, yet deleting it still clears the link.
    auto* schedule = new TDiscountSchedule(nullptr);
    db->SetCustomParts(custom);
    db->SetDiscountSchedule(schedule);
    delete custom;
    EXPECT_EQ(db->CustomParts(), nullptr);
    EXPECT_EQ(db->DiscountSchedule(), schedule);
    delete schedule;
    EXPECT_EQ(db->DiscountSchedule(), nullptr);
}

TEST_F(LomNodeDataTest, GraphicFileResolvesUnderTheHtmlFolder) {
    init({}, other_.path());
    // "dish" exists as both .jpg and .bmp; feed exists only as .jpeg; exact.png exists under its
    // own name.
    for (const char* f : {"images/dish.jpg", "images/dish.bmp", "images/feed.jpeg", "images/exact.png"})
        writeFile(other_.path() + f, "x");
    struct Case {
        const char* name;
        const char* expected;  // relative to the images folder, "" for none
    } cases[] = {{"dish", "dish.jpg"}, {"feed", "feed.jpeg"},    {"exact.png", "exact.png"},
                 {"gone.gif", ""},     {"nothing", ""}};
    for (const Case& c : cases) {
        TLOMEntry e;
        SetStrProp(&e, GetPropInfo(&e, "GraphicFile"), c.name);
        // A name with no extension resolves to an existing file: "dish" gives the .jpg and "feed"
        // the .jpeg. A name with an extension must exist as given. When nothing resolves, the
        // value read back is "", otherwise the full path under the HTML folder's images folder.
        const std::string expected = *c.expected ? other_.path() + "images/" + c.expected : std::string();
        EXPECT_EQ(GetStrProp(&e, GetPropInfo(&e, "GraphicFile")), expected) << c.name;
    }
    TLOMEntry none;
    SetStrProp(&none, GetPropInfo(&none, "GraphicFile"), "");
    EXPECT_FALSE(none.HasGraphic());
    EXPECT_EQ(none.GraphicFile(), "");
}

}  // namespace
}  // namespace vyn
