// catalog_set_test.cpp - loading a whole application folder's catalog like start-up,
// the rows of every table, and the look-ups other parts call.
#include <catalog/catalog_set.h>

#include <gtest/gtest.h>

#include <framework/base/paths.h>
#include <framework/base/text.h>
#include <framework/base/temp_folder.h>
#include <framework/persist/app_paths.h>

#include <catalog/accessory_tables.h>
#include <catalog/antenna_sizes.h>
#include <catalog/antenna_tables.h>
#include <catalog/description_tables.h>
#include <catalog/image_tables.h>
#include <catalog/options_data.h>
#include <catalog/record_text.h>

#include "catalog_test_support.h"

namespace vyn {
namespace {

// Joins the parts with "|" between them and none at either end. For example, {"a", "", "c"} gives
// "a||c", and an empty vector gives "".
std::string joined(const std::vector<std::string>& parts) {
    std::string s;
    for (std::size_t i = 0; i < parts.size(); ++i) s += (i ? "|" : "") + parts[i];
    return s;
}

// Lists a record's published property names in the order publishedTexts gives them, so each
// columns string in kTables pins both the set of properties and their order.
std::string columnsOf(TObject* record) {
    std::vector<std::string> names;
    for (auto& [name, text] : publishedTexts(record)) names.push_back(name);
    return joined(names);
}

// Lists the property texts in the same order as columnsOf. An empty text still takes a slot, which
// is why rows like "as37Meter|Ku|4|Circular|RX|FD-37-KU-4C|||" end in bars.
std::string rowOf(TObject* record) {
    std::vector<std::string> texts;
    for (auto& [name, text] : publishedTexts(record)) texts.push_back(text);
    return joined(texts);
}

// Each test starts from its own copy of the fixture application folder under a fresh temporary
// folder, so one test's file changes, such as those in ABadFileFailsOnlyItsOwnTable, never reach
// another test.
class CatalogSetTest : public ::testing::Test {
protected:
    // The copy has to exist before initFrameworkPaths runs, because the framework paths are taken
    // from that folder. root_ keeps its trailing slash so that expected texts like
    // "{root}images/feed_c2.bmp" join without a separator.
    void SetUp() override {
        testing::copyFixtureApp(folder_.path() + "app");
        root_ = folder_.path() + "app/";
        initFrameworkPaths(root_);
    }

    // The set is built with a null owner and loaded through loadAll, the same call start-up makes.
    // With no errors vector, any load error fails the test. A test that expects errors passes a
    // vector and checks it itself.
    std::unique_ptr<TCatalogSet> load(std::vector<TCatalogLoadError>* errors = nullptr) {
        auto set = std::make_unique<TCatalogSet>(nullptr);
        auto result = set->loadAll();
        if (errors) *errors = result;
        else
            for (auto& e : result) ADD_FAILURE() << "load error: " << e.Message;
        return set;
    }

    vyn::testing::TempFolder folder_;
    std::string root_;
};

// One expected table: the component's name in the set, the class name it must report, its joined
// column names, and one joined text per record in file order.
struct TableCase {
    const char* component;
    const char* cls;
    const char* columns;
    std::vector<std::string> rows;  // "{root}" stands for the application folder
};

// The entries follow the order in which the set loads its lists. The row texts show the printed
// forms: sets in brackets ("[]" when empty) and an antenna size with no identifier as a decimal
// ("20" in "Test Size"). Non-ASCII bytes in DescParts are compared byte for byte.
const TableCase kTables[] = {
    {"AntennaSizesData1", "TAntennaSizesData", "Antenna|TypeApproved|Size|SortOrder|Supported",
     {"1.2 Meter Tamsel|[NotRequired]|as12MeterTamsel|1|True",
      "1.8 Meter Tamsel|[NotRequired,INTELSAT]|as18MeterTamsel|2|True",
      "2.4M Prime Focus|[INTELSAT]|as24MPrimeFocusTypeApproved|3|False",
      "3.7 Meter|[NotRequired,EUTELSAT]|as37Meter|4|True", "Test Size|[]|20|9|False"}},
    {"MotorData1", "TMotorData", "Size|MotorSpeed|Voltage|PartNo",
     {"as18MeterTamsel|msFixed|mv208Volts|MTR-18-F", "as37Meter|msMedium|mv380Volts|MTR-37-M",
      "as37Meter|msStepTrack|mv208Volts|MTR-37-ST"}},
    {"AntennaData1", "TAntennaData", "Bands|Motorized|Antenna|Speed|Size|AnchorBoltKit|Template|TypeApproved",
     {"[C,Ku]|Fixed|ANT-18-CKU|[]|as18MeterTamsel|ABK-18|TPL-18|[NotRequired]",
      "[Ku]|Motorized|ANT-37-KU|[msStepTrack]|as37Meter|ABK-37|TPL-37|[NotRequired,EUTELSAT]",
      "[C]|SemiFixed|ANT-37-C|[msFixed,msMedium,msHigh,msStepTrack]|as37Meter|||[INTELSAT]"}},
    {"AxisPolKitData1", "TAxisPolKitData", "Size|Bands|Port|XAXIS|XPOL",
     {"as18MeterTamsel|[C]|4|XA-18-C|XP-18-C", "as37Meter|[Ku,Ka]|2|XA-37-KU|XP-37-KU"}},
    {"DescData1", "TDescData", "PartID|DescIDPart", {"ANT-18-CKU|1, 2,3", "FD-18-C-2L|2"}},
    {"FeedData1", "TFeedData", "Size|Band|Port|Polarization|Application|Feed|LNASupportKit1|LNASupportKit2|LNA",
     {"as18MeterTamsel|C|2|Linear|TX|FD-18-C-2L|LSK-1|LSK-2|LNA-C", "as37Meter|Ku|4|Circular|RX|FD-37-KU-4C|||"}},
    {"DescParts1", "TDescParts", "DescIDPart|DescDesc",
     {"1|Antenna 1.8 m", "2|Feed \x96 C-Band", "3|Caf\xe9 mount"}},
    {"MotorAccess1", "TMotorAccess",
     "Size|SatelliteTracking|LocalMotorControlKit|PolarizationDrive|Controller|ResolveKit|RemoteControlCable",
     {"as37Meter|True|LMC-37|PD-37|CBL-(*)|RK-37|CCK-100", "as37Meter|False|LMC-37N|PD-37|CTL-37|RK-37|NOTREQUIRED"}},
    {"ImageInfo1", "TImageInfo", "AntennaSize|TypesImage", {"as18MeterTamsel|ant18.bmp", "as37Meter|ant37.bmp"}},
    {"FeedHeatData1", "TFeedHeatData", "AntennaSize|Bands|PartNo", {"as37Meter|[C,Ku]|FH-37"}},
    {"AntennaMounts1", "TAntennaMounts", "Size|MountOption|PartNo",
     {"as18MeterTamsel|pmVerticalPipeMount|MNT-18-V", "as18MeterTamsel|pmCustomerToSupplyPipeMount|MNT-18-C"}},
    {"STDOptions1", "TSTDOptions", "Size|Bands|PartNo", {"as37Meter|[Ku]|OPT-37-KU"}},
    {"STDSpares1", "TSTDSpares", "Size|Lom_Spare_Cats", {"as37Meter|Motor Spares,Feed Spares"}},
    {"IFLCableData1", "TIFLCableData",
     "CableType|Band|Cable|Connector|Tool|Grounding|CableTie|Angle_Adpapter_Kit|Hanger_Kit|WallRoof_FeedThru",
     {"ctTransmit|[C]|WG-(*)|CON-1|TL-1|GK-1|CT-1|AAK-1|HK-1|WF-1", "ctLBand75Ohm|[C,Ku]|RG6-(*)|F-CON||||||"}},
    {"DehydratorData1", "TDehydratorData",
     "Dehydrator_115V|Dehydrator_220V|Tubing|Regulator|Manifold_4P|PressureInlet|Dessicator",
     {"DH-115|DH-220|TUBE|REG|MAN4|PIN|DES"}},
    {"TypeApprovedData1", "TTypeApprovedData", "Size|Band|Port|Application|PartNo",
     {"as24MPrimeFocusTypeApproved|Ku|2|TX|TA-24-KU"}},
    {"HotAirDeIceData1", "THotAirDeIceData", "Size|Hotair_deicing|Feedheater_Incl|DeIce_Type",
     {"as37Meter|HA-37-E|True|ditWaltonElectric", "as37Meter|HA-37-G|False|ditWaltonGas"}},
    {"SnowShieldsData1", "TSnowShieldsData", "Size|SnowShield|Controller", {"as37Meter|SS-37|SSC-(*)"}},
    {"AntiIceData1", "TAntiIceData", "Size|Anti_Ice|AI_Controller1|AI_Controller2", {"as37Meter|AI-37|AIC-1|AIC-2"}},
    {"FeedImages1", "TFeedImages", "Bands|Ports|Image",
     {"[C]|2|{root}images/feed_c2.bmp", "[Ku,Ka]|4|{root}images/feed_ku4.bmp"}},
    {"AntennaIFLData1", "TAntennaIFLData", "Size|IFLCable", {"as18MeterTamsel|False", "as37Meter|True"}},
};

// The fixture files must match these rows exactly. A fatal assertion inside the loop ends the
// whole test, so the tables after a failing one are not checked. SCOPED_TRACE names the table
// being checked.
TEST_F(CatalogSetTest, EveryTableLoadsItsRecordsInFileOrder) {
    auto set = load();
    for (const TableCase& t : kTables) {
        SCOPED_TRACE(t.component);
        auto* component = set->component<TYARVBaseListComponent>(t.component);
        ASSERT_NE(component, nullptr);
        EXPECT_EQ(component->ClassName(), t.cls);
        TYARVObjectList* list = component->GetList();
        // The record count is checked first so that the loop below never indexes past the expected
        // rows.
        ASSERT_EQ(list->Count(), static_cast<int>(t.rows.size()));
        for (int i = 0; i < list->Count(); ++i) {
            EXPECT_EQ(columnsOf(list->Items(i)), t.columns);
            // "{root}" is swapped for this test's own folder, so the FeedImages rows are expected
            // as full paths under the copy.
            EXPECT_EQ(rowOf(list->Items(i)), StringReplace(t.rows[static_cast<std::size_t>(i)], "{root}", root_));
        }
    }
}

// The callback is set before loadAll so that it sees every list start: the file name, its 1-based
// position and the total of 21. The expected order matches kTables.
TEST_F(CatalogSetTest, ListsLoadInTheContainersOrderWithItsSettings) {
    TCatalogSet set(nullptr);
    std::vector<std::string> started;
    set.Controller()->OnListStart.set([&](const std::string& file, int no, int files) {
        started.push_back(file + " " + std::to_string(no) + "/" + std::to_string(files));
    });
    EXPECT_TRUE(set.loadAll().empty());
    const std::vector<std::string> expected = {
        "Antenna_Sizes.dat 1/21", "motors.dat 2/21",       "Antennas.dat 3/21",      "Axis_pol_kits.dat 4/21",
        "DescList.dat 5/21",      "Feeds.dat 6/21",        "DescPart.dat 7/21",      "MotorAccess.dat 8/21",
        "images.dat 9/21",        "FeedHeat.dat 10/21",    "Ant_Mount.dat 11/21",    "STD_Options.dat 12/21",
        "STD_Spares.dat 13/21",   "IFL_Cable.dat 14/21",   "Dehydrators.dat 15/21",  "typeapproved.dat 16/21",
        "HotAir_DeIce.dat 17/21", "SnowShields.dat 18/21", "Anti_Ice.dat 19/21",     "feedimages.dat 20/21",
        "ant_ifl.dat 21/21"};
    EXPECT_EQ(started, expected);
    // Every list is pinned as neither auto-loading nor required, so loading is driven only by
    // loadAll. The path setting keeps its stored separator: a forward slash for two lists and a
    // backslash for all the others.
    for (auto* list : set.Controller()->Lists()) {
        EXPECT_FALSE(list->AutoLoad()) << list->Name();
        EXPECT_FALSE(list->Required()) << list->Name();
        const bool forward = list->Name() == "IFLCableData1" || list->Name() == "HotAirDeIceData1";
        EXPECT_EQ(list->PathValue(), forward ? "data/" : "data\\") << list->Name();
    }
    // The image folder is stored with a backslash, yet pictureOfSize below returns root_ +
    // "images/ant37.bmp". The look-up therefore builds its path rather than handing back
    // FImagePath unchanged.
    EXPECT_EQ(set.component<TImageInfo>("ImageInfo1")->FImagePath, "images\\");
    EXPECT_EQ(set.component<TFeedImages>("FeedImages1")->FImagePath, "images\\");
    auto* options = set.component<TOptionsData>("OptionsData1");
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->FFileName, "VynOptions.dat");
    ASSERT_EQ(options->Count(), 2);  // read as soon as it was created
}

// The rewritten Feeds.dat has a non-numeric Port on its third line of text, and motors.dat is
// deleted. Exactly one error is expected, so a missing file reports nothing and only the bad
// file's table fails.
TEST_F(CatalogSetTest, ABadFileFailsOnlyItsOwnTable) {
    writeFileAtomically(root_ + "data/Feeds.dat", "Size|Band|Port\r\ns|b|p\r\n3.7 Meter|Ku|two\r\n");
    std::remove((root_ + "data/motors.dat").c_str());  // missing: silently empty
    std::vector<TCatalogLoadError> errors;
    auto set = load(&errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].List, set->component<TFeedData>("FeedData1"));
    EXPECT_EQ(errors[0].Message, "Invalid Field Value \"Port\" = \"two\" at line 2  in file " + root_ +
                                     "data/Feeds.dat with Object TVynFeedData");
    EXPECT_EQ(set->component<TMotorData>("MotorData1")->List()->Count(), 0);
    // The lists loaded after the failure still fill, up to the last one (AntennaIFLData1, 21/21),
    // so one bad file does not stop the load.
    EXPECT_EQ(set->component<TAntennaData>("AntennaData1")->List()->Count(), 3);
    EXPECT_EQ(set->component<TAntennaIFLData>("AntennaIFLData1")->List()->Count(), 2);
}

// Each look-up returns the index of the first matching record, or -1 when none matches. Text keys
// ignore case but must match whole: "3.7 METER" finds index 3, while "3.7" finds nothing.
TEST_F(CatalogSetTest, LookUpsAnswerTheFirstMatchOrMinusOne) {
    auto set = load();
    auto* sizes = set->component<TAntennaSizesData>("AntennaSizesData1")->List();
    EXPECT_EQ(sizes->indexOfSize(as37Meter), 3);
    EXPECT_EQ(sizes->indexOfSize(as93Meter), -1);
    EXPECT_EQ(sizes->indexOfName("3.7 METER"), 3);
    EXPECT_EQ(sizes->indexOfName("3.7"), -1);
    EXPECT_EQ(sizes->nameOfSize(as18MeterTamsel), "1.8 Meter Tamsel");
    EXPECT_EQ(sizes->nameOfSize(as93Meter), "");

    auto* antennas = set->component<TAntennaData>("AntennaData1")->List();
    EXPECT_EQ(antennas->indexOfAntenna("ant-37-c"), 2);
    EXPECT_EQ(antennas->indexOfAntenna("ANT-99"), -1);
    EXPECT_EQ(antennas->Items(1)->PartNo(), "ANT-37-KU");

    auto* descs = set->component<TDescData>("DescData1")->List();
    EXPECT_EQ(descs->indexOfPart("fd-18-c-2l"), 1);
    EXPECT_EQ(descs->indexOfPart("X"), -1);
    // "1, 2,3" parses to {1, 2, 3}, so spaces after the commas are allowed.
    EXPECT_EQ(descs->Items(0)->DescIDs(), (std::vector<int>{1, 2, 3}));
    auto* parts = set->component<TDescParts>("DescParts1")->List();
    EXPECT_EQ(parts->indexOfId(3), 2);
    EXPECT_EQ(parts->indexOfId(9), -1);

    auto* feeds = set->component<TFeedData>("FeedData1")->List();
    EXPECT_EQ(feeds->indexOfFeed("fd-37-ku-4c"), 1);
    EXPECT_EQ(feeds->indexOfFeed("FD"), -1);

    auto* access = set->component<TMotorAccess>("MotorAccess1")->List();
    EXPECT_TRUE(access->hasSize(as37Meter));
    EXPECT_FALSE(access->hasSize(as18MeterTamsel));

    auto* images = set->component<TImageInfo>("ImageInfo1");
    EXPECT_EQ(images->pictureOfSize(as37Meter), root_ + "images/ant37.bmp");
    EXPECT_EQ(images->pictureOfSize(as93Meter), "");

    auto* heat = set->component<TFeedHeatData>("FeedHeatData1")->List();
    // The only heater row is as37Meter with [C,Ku]. Ku is found in that set, Ka is not, and 1.8 m
    // has no row at all.
    EXPECT_TRUE(heat->heaterAvailable(as37Meter, TBand::Ku));
    EXPECT_FALSE(heat->heaterAvailable(as37Meter, TBand::Ka));
    EXPECT_FALSE(heat->heaterAvailable(as18MeterTamsel, TBand::C));

    auto* spares = set->component<TSTDSpares>("STDSpares1")->List();
    EXPECT_EQ(spares->indexOfSize(as37Meter), 0);
    EXPECT_EQ(spares->indexOfSize(as18MeterTamsel), -1);

    auto* approved = set->component<TTypeApprovedData>("TypeApprovedData1")->List();
    EXPECT_EQ(approved->indexOfPart("ta-24-ku"), 0);
    EXPECT_EQ(approved->indexOfPart("TA"), -1);

    auto* shields = set->component<TSnowShieldsData>("SnowShieldsData1")->List();
    EXPECT_EQ(shields->indexOfShield("ss-37"), 0);
    // indexOfShield matches only the SnowShield column, so the controller part "SSC-(*)" is not
    // found. indexOfPads below works the same way and skips the AI controllers.
    EXPECT_EQ(shields->indexOfShield("SSC-(*)"), -1);

    auto* ice = set->component<TAntiIceData>("AntiIceData1")->List();
    EXPECT_TRUE(ice->hasSize(as37Meter));
    EXPECT_FALSE(ice->hasSize(as12MeterTamsel));
    EXPECT_EQ(ice->indexOfPads("ai-37"), 0);
    EXPECT_EQ(ice->indexOfPads("AIC-1"), -1);

    auto* hotAir = set->component<THotAirDeIceData>("HotAirDeIceData1")->List();
    EXPECT_TRUE(hotAir->hasSize(as37Meter));
    EXPECT_FALSE(hotAir->hasSize(as18MeterTamsel));
    EXPECT_EQ(hotAir->indexOfSystem("ha-37-g"), 1);
    EXPECT_EQ(hotAir->indexOfSystem("HA"), -1);

    auto* ifl = set->component<TAntennaIFLData>("AntennaIFLData1")->List();
    EXPECT_EQ(ifl->indexOfSize(as37Meter), 1);
    EXPECT_EQ(ifl->indexOfSize(as93Meter), -1);

    auto* feedImages = set->component<TFeedImages>("FeedImages1")->List();
    EXPECT_EQ(feedImages->indexOfBand(TBand::C), 0);
    // Ka is found in the second row's [Ku,Ka], so a band matches any member of a row's set.
    EXPECT_EQ(feedImages->indexOfBand(TBand::Ka), 1);
    EXPECT_EQ(feedImages->indexOfBand(TBand::X), -1);

    auto* options = set->component<TOptionsData>("OptionsData1");
    EXPECT_EQ(options->indexOfEntry("AS18METERTAMSEL"), 0);
    EXPECT_EQ(options->indexOfEntry("as37Meter"), 1);
    EXPECT_EQ(options->indexOfEntry("as93Meter"), -1);
}

// While the set lives, antennaSizes() returns its sizes list. After the set is destroyed at the
// closing brace, it returns null again.
TEST_F(CatalogSetTest, TheSizesTableIsRegisteredWhileItsSetLives) {
    {
        auto set = load();
        EXPECT_EQ(antennaSizes(), set->component<TAntennaSizesData>("AntennaSizesData1")->List());
    }
    EXPECT_EQ(antennaSizes(), nullptr);
}

}  // namespace
}  // namespace vyn
