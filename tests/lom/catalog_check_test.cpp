// catalog_check_test.cpp - the data-set check: a small clean application folder,
// one broken copy per kind of problem, the shipped sample folder, and
// `vyn catalog check` end to end.
#include <lom/catalog_check.h>

#include <gtest/gtest.h>

#include <framework/base/temp_folder.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <catalog/accessory_tables.h>
#include <catalog/antenna_sizes.h>
#include <catalog/antenna_tables.h>
#include <catalog/catalog_set.h>
#include <framework/base/paths.h>
#include <framework/persist/app_paths.h>
#include <lom/custom_discounts.h>
#include <lom/lom_node_data.h>

namespace vyn {
namespace {

namespace fs = std::filesystem;

void writeFile(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string lines(std::initializer_list<const char*> rows) {
    std::string text;
    for (const char* row : rows) text += std::string(row) + "\r\n";
    return text;
}

// The smallest data set in which every check has something to look at.
std::map<std::string, std::string> cleanFiles() {
    return {
        {"data/Antenna_Sizes.dat", lines({"Antenna|TypeApproved|Size|SortOrder|Supported", "a|b|c|d|e",
                                          "3.7 Meter|[NotRequired,INTELSAT]|as37Meter|1|True",
                                          "1.2 Meter|[NotRequired]|as12MeterTamsel|2|False"})},
        {"data/motors.dat", lines({"Size|MotorSpeed|Voltage|PartNo", "a|b|c|d", "3.7 Meter|Medium|208|MTR-37"})},
        {"data/Antennas.dat", lines({"Bands|Motorized|Antenna|Speed|Size|AnchorBoltKit|Template|TypeApproved",
                                     "a|b|c|d|e|f|g|h", "C|Motorized|ANT-37|ALL|3.7 Meter|ABK-37|FTK-37|[NotRequired]",
                                     "C|Motorized|TAS-37|ALL|3.7 Meter|ABK-37|FTK-37|[INTELSAT]"})},
        {"data/Axis_pol_kits.dat", lines({"Size|Bands|Port|XAXIS|XPOL", "a|b|c|d|e", "3.7 Meter|[C]|2|XAK-37|XPK-37"})},
        {"data/DescList.dat", lines({"PartID|DescIDPart", "a|b", "ANT-37|1,2", "FDS-37|2"})},
        {"data/DescPart.dat", lines({"DescIDPart|DescDesc", "a|b", "1|3.7 m reflector", "2|C-Band"})},
        {"data/Feeds.dat", lines({"Size|Band|Port|Polarization|Application|Feed|LNASupportKit1|LNASupportKit2|LNA",
                                  "a|b|c|d|e|f|g|h|i", "3.7 Meter|C|2|Linear|TX|FDS-37|LSK-37||LNA-C"})},
        {"data/MotorAccess.dat",
         lines(
             {"Size|SatelliteTracking|LocalMotorControlKit|PolarizationDrive|Controller|ResolveKit|RemoteControlCable",
              "a|b|c|d|e|f|g", "3.7 Meter|Yes|LMC-37|PDK-37|ACU-300|RSK-37|CCK-",
              "3.7 Meter|No|LMC-37|PDK-37|ACU-100I|RSK-37|INTEGRAL",
              "3.7 Meter|No|LMC-37||ACU-100|RSK-37|NOTREQUIRED"})},
        {"data/images.dat", lines({"AntennaSize|TypesImage", "a|b", "3.7 Meter|ant.gif"})},
        {"data/FeedHeat.dat", lines({"AntennaSize|Bands|PartNo", "a|b|c", "3.7 Meter|[C]|FHT-37"})},
        {"data/Ant_Mount.dat", lines({"Size|MountOption|PartNo", "a|b|c", "3.7 Meter|Vertical Pipe Mount|MNT-37"})},
        {"data/STD_Options.dat", lines({"Size|Bands|PartNo", "a|b|c", "3.7 Meter|[C]|LRK-37"})},
        {"data/STD_Spares.dat", lines({"Size|Lom_Spare_Cats", "a|b", "3.7 Meter|Feed Spares, Motor Spares"})},
        {"data/IFL_Cable.dat",
         lines(
             {"CableType|Band|Cable|Connector|Tool|Grounding|CableTie|Angle_Adpapter_Kit|Hanger_Kit|WallRoof_FeedThru",
              "a|b|c|d|e|f|g|h|i|j", "Transmit|[C]|EWG-C|WGC-C", "L-Band 75 Ohm|[C]|CX75|FCN"})},
        {"data/Dehydrators.dat",
         lines({"Dehydrator_115V|Dehydrator_220V|Tubing|Regulator|Manifold_4P|PressureInlet|Dessicator",
                "a|b|c|d|e|f|g", "DHY-115|DHY-220|DHT-038"})},
        {"data/typeapproved.dat", lines({"Size|Band|Port|Application|PartNo", "a|b|c|d|e", "3.7 Meter|C|2|TX|TAS-37"})},
        {"data/SnowShields.dat", lines({"Size|SnowShield|Controller", "a|b|c", "3.7 Meter|SNS-37|SSC-(*)"})},
        {"data/Anti_Ice.dat",
         lines({"Size|Anti_Ice|AI_Controller1|AI_Controller2", "a|b|c|d", "3.7 Meter|AIP-37|AIC-120|AIC-240"})},
        {"data/HotAir_DeIce.dat",
         lines({"Size|Hotair_deicing|Feedheater_Incl|DeIce_Type", "a|b|c|d", "3.7 Meter|HAD-37|Yes|Walton Electric"})},
        {"data/ant_ifl.dat", lines({"Size|IFLCable", "a|b", "3.7 Meter|REQUIRED", "1.2 Meter|NOTREQUIRED"})},
        {"data/feedimages.dat", lines({"Bands|Ports|Image", "a|b|c", "C|2|feed.gif"})},
        {"data/VynOptions.dat", lines({"[as37Meter]", "Antennas", "Feed Spares"})},
        {"data/Add_Charges.dat",
         lines({"SourcePart|AddPart|Description|Price", "a|b|c|d", "ANT-37|CHG-CRT|Export crating|450.00"})},
        {"data/M_lom.dat", lines({"PartNo|Desc|GraphicFile|USPrice",
                                  "a|b|c|d",
                                  "[3.7 Meter]",
                                  "{Antennas}",
                                  "ANT-37|3.7 m antenna|antenna|18450",
                                  "TAS-37|3.7 m INTELSAT system|antenna|24500",
                                  "MTR-37|Motor set||5200",
                                  "LMC-37|Local control||1650",
                                  "PDK-37|Polarization drive||2150",
                                  "RSK-37|Resolver kit||1890",
                                  "XAK-37|Cross-axis kit||760",
                                  "XPK-37|Cross-pol kit||1040",
                                  "FDS-37|Feed||4200",
                                  "LSK-37|LNA support kit||350",
                                  "FHT-37|Feed heater||930",
                                  "MNT-37|Pipe mount||1300",
                                  "LRK-37|Lightning rod||210",
                                  "SNS-37|Snow shield||3650",
                                  "AIP-37|Anti-icing pads||4800",
                                  "HAD-37|Hot-air de-icing||12900",
                                  "{Feed Spares}",
                                  "SPF-37|Feed window||48",
                                  "{Motor Spares}",
                                  "SPM-37|Motor brushes||68",
                                  "[Shared]",
                                  "ABK-37|Anchor bolts||530",
                                  "FTK-37|Template||360",
                                  "LNA-C|LNA||1150",
                                  "ACU-300|Controller||14850",
                                  "ACU-100|Controller||6450",
                                  "CCK-(*)|Control cable kit||150",
                                  "ACU-100I-(*)|Controller with cable||7350",
                                  "SSC-(*)|Shield cable||285",
                                  "EWG-C|Waveguide||14.85",
                                  "WGC-C|Connector||385",
                                  "CX75|Coax||0.62",
                                  "FCN|F connector||4.85",
                                  "DHY-115|Dehydrator||3850",
                                  "DHY-220|Dehydrator||3975",
                                  "DHT-038|Tubing||0.85",
                                  "AIC-120|AI controller||2380",
                                  "AIC-240|AI controller||2460"})},
        {"images/ant.gif", "GIF89a"},
        {"images/feed.gif", "GIF89a"},
        {"images/antenna.gif", "GIF89a"},
        {"images/ORV300 Antenna Controller.gif", "GIF89a"},
        {"images/ORV100 Antenna Controller.gif", "GIF89a"},
    };
}

void writeSchedule(const std::string& path, const std::vector<std::string>& nodes,
                   const std::vector<std::string>& parts) {
    TCustomDiscount schedule;
    schedule.SetName("Dealer");
    for (const std::string& n : nodes) schedule.AddNodeItem(n, 0.10);
    for (const std::string& p : parts) schedule.AddPartItem(p, 0.25);
    fs::create_directories(fs::path(path).parent_path());
    schedule.SaveToFile(path);
}

class CatalogCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = folder_.path() + "app/";
        ::setenv("XDG_CONFIG_HOME", (folder_.path() + "config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (folder_.path() + "share").c_str(), 1);
        for (const auto& [name, text] : cleanFiles()) writeFile(root_ + name, text);
        writeSchedule(root_ + "Discounts/dealer.wkdf", {"3.7 Meter", "Shared"}, {"ANT-37"});
    }

    std::vector<std::string> check() {
        initFrameworkPaths(root_);
        return checkCatalog();
    }

    testing::TempFolder folder_;
    std::string root_;
};

std::string joined(const std::vector<std::string>& problems) {
    std::string text;
    for (const std::string& p : problems) text += p + "\n";
    return text;
}

TEST_F(CatalogCheckTest, CleanDataSetHasNoProblems) {
    EXPECT_EQ(joined(check()), "");
}

struct BrokenCase {
    const char* kind;
    std::function<void(const std::string& root)> breakIt;
    const char* expected;  // the one problem line; a trailing "*" matches any rest
};

void replaceIn(const std::string& path, const std::string& from, const std::string& to) {
    std::string text = readFileBytes(path);
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " not in " << path;
    text.replace(at, from.size(), to);
    writeFile(path, text);
}

const BrokenCase kBroken[] = {
    {"missing table", [](const std::string& r) { fs::remove(r + "data/Dehydrators.dat"); },
     "data/Dehydrators.dat: file not found"},
    {"product database without parts",
     [](const std::string& r) { writeFile(r + "data/M_lom.dat", lines({"PartNo|Desc|USPrice", "a|b|c"})); },
     "data/M_lom.dat: holds no parts"},
    {"table load error", [](const std::string& r) { replaceIn(r + "data/Feeds.dat", "Size|Band|", "Size|Bands|"); },
     "data/Feeds.dat: Invalid Field Name - Field \"Bands\""},
    {"product database line error",
     [](const std::string& r) { replaceIn(r + "data/M_lom.dat", "SPF-37|Feed window||48", "SPF-38|Feed window||4x8"); },
     "data/M_lom.dat: Invalid Field Value \"USPrice\" = \"4x8\"*"},
    {"charges load error", [](const std::string& r) { replaceIn(r + "data/Add_Charges.dat", "|450.00", "|lots"); },
     "data/Add_Charges.dat: *"},
    {"record line starting with a bracket",
     [](const std::string& r) {
         replaceIn(r + "data/feedimages.dat", "C|2|feed.gif", "C|2|feed.gif\r\n[Ku]|2|feed.gif");
     },
     "feedimages.dat line 4: not read, a record line must not begin with \"[\""},
    {"unknown size name",
     [](const std::string& r) { replaceIn(r + "data/FeedHeat.dat", "3.7 Meter|[C]", "3.8 Meter|[C]"); },
     "FeedHeat.dat line 3: size \"3.8 Meter\" is not in Antenna_Sizes.dat"},
    {"options entry of no size",
     [](const std::string& r) {
         writeFile(r + "data/VynOptions.dat", lines({"[as37Meter]", "Antennas", "[as99Meter]", "X"}));
     },
     "VynOptions.dat: entry [as99Meter] names no antenna size of Antenna_Sizes.dat"},
    {"supported size without antenna",
     [](const std::string& r) {
         replaceIn(r + "data/Antenna_Sizes.dat", "as12MeterTamsel|2|False", "as12MeterTamsel|2|True");
     },
     "Antenna_Sizes.dat: supported size \"1.2 Meter\" has no antenna model in Antennas.dat"},
    {"band without a feed",
     [](const std::string& r) { replaceIn(r + "data/Antennas.dat", "C|Motorized|ANT-37", "C,Ku|Motorized|ANT-37"); },
     "Antennas.dat record 1: band \"Ku-Band\" of size \"3.7 Meter\" has no feed in Feeds.dat"},
    {"tracking without a motor it takes",
     [](const std::string& r) { replaceIn(r + "data/motors.dat", "3.7 Meter|Medium|", "3.7 Meter|High|"); },
     "MotorAccess.dat record 1: tracking for size \"3.7 Meter\" takes no motor: motors.dat has no Medium or "
     "StepTrack motor for it"},
    {"unknown part number", [](const std::string& r) { replaceIn(r + "data/Feeds.dat", "|FDS-37|", "|FDS-99|"); },
     "Feeds.dat record 1: Feed \"FDS-99\" is not in the product database"},
    {"control cable kit pattern missing",
     [](const std::string& r) { replaceIn(r + "data/M_lom.dat", "CCK-(*)|", "CCK-100|"); },
     "MotorAccess.dat record 1: RemoteControlCable \"CCK-(*)\" is not in the product database"},
    {"controller cable pattern missing",
     [](const std::string& r) { replaceIn(r + "data/MotorAccess.dat", "ACU-100I", "ACU-200I"); },
     "MotorAccess.dat record 2: Controller \"ACU-200I-(*)\" is not in the product database"},
    {"controller of a marker row missing",
     [](const std::string& r) { replaceIn(r + "data/MotorAccess.dat", "|ACU-100|", "|ACU-150|"); },
     "MotorAccess.dat record 3: Controller \"ACU-150\" is not in the product database"},
    {"snow-shield cable pattern missing",
     [](const std::string& r) { replaceIn(r + "data/SnowShields.dat", "SSC-(*)", "SSX-(*)"); },
     "SnowShields.dat record 1: Controller \"SSX-(*)\" is not in the product database"},
    {"charged part missing", [](const std::string& r) { replaceIn(r + "data/Add_Charges.dat", "ANT-37|", "ANT-99|"); },
     "Add_Charges.dat record 1: SourcePart \"ANT-99\" is not in the product database"},
    {"spares category missing",
     [](const std::string& r) { replaceIn(r + "data/STD_Spares.dat", "Motor Spares", "Cable Spares"); },
     "STD_Spares.dat record 1: spares category \"Cable Spares\" is missing under node \"3.7 Meter\""},
    {"spares size without node",
     [](const std::string& r) {
         replaceIn(r + "data/STD_Spares.dat", "Motor Spares\r\n", "Motor Spares\r\n1.2 Meter|Feed Spares\r\n");
     },
     "STD_Spares.dat record 2: the product database has no node \"1.2 Meter\" for its spares"},
    {"description identifier missing",
     [](const std::string& r) { replaceIn(r + "data/DescList.dat", "ANT-37|1,2", "ANT-37|1,7"); },
     "DescList.dat record 1: description 7 of \"ANT-37\" is not in DescPart.dat"},
    {"size picture missing", [](const std::string& r) { fs::remove(r + "images/ant.gif"); },
     "images.dat record 1: picture \"images/ant.gif\" does not exist"},
    {"feed picture missing", [](const std::string& r) { fs::remove(r + "images/feed.gif"); },
     "feedimages.dat record 1: picture \"images/feed.gif\" does not exist"},
    {"controller picture missing", [](const std::string& r) { fs::remove(r + "images/ORV100 Antenna Controller.gif"); },
     "wizard picture \"images/ORV100 Antenna Controller.gif\" does not exist"},
    {"product picture missing",
     [](const std::string& r) {
         fs::rename(r + "images/antenna.gif", r + "images/antenna.png");  // not one of the extensions tried
     },
     "M_lom.dat: picture \"antenna\" of part \"ANT-37\" does not exist in \"images/\""},
    {"schedule item matching nothing",
     [](const std::string& r) { writeSchedule(r + "Discounts/bad.wkdf", {"3.7 Meter.Nowhere"}, {}); },
     "Discounts/bad.wkdf: item \"3.7 Meter.Nowhere\" matches neither a node path nor a part number"},
    {"unreadable schedule", [](const std::string& r) { writeFile(r + "Discounts/junk.wkdf", "not a schedule"); },
     "Discounts/junk.wkdf: not a readable discount schedule*"},
    // Numbers no column or value of their kind can hold, with the file and the line or offset.
    {"charge price beyond a double",
     [](const std::string& r) { replaceIn(r + "data/Add_Charges.dat", "|450.00", "|1e400"); },
     "data/Add_Charges.dat: Invalid Field Value \"Price\" = \"1e400\" at line 2  in file *"},
    {"product database price beyond a double",
     [](const std::string& r) { replaceIn(r + "data/M_lom.dat", "SPF-37|Feed window||48", "SPF-37|Feed window||-1e309"); },
     "data/M_lom.dat: Invalid Field Value \"USPrice\" = \"-1e309\"*"},
    {"schedule discount that is no number",
     [](const std::string& r) {
         TCustomDiscount schedule;
         schedule.SetName("Broken");
         schedule.AddPartItem("ANT-37", std::numeric_limits<double>::quiet_NaN());
         schedule.SaveToFile(r + "Discounts/nan.wkdf");
     },
     "Discounts/nan.wkdf: not a readable discount schedule (Invalid object stream at offset 106: a number of the "
     "type Double for Discount expected, found NAN)"},
    {"schedule discount beyond a fraction",
     [](const std::string& r) {
         TCustomDiscount schedule;
         schedule.SetName("Generous");
         schedule.AddPartItem("ANT-37", 1.5);
         schedule.SaveToFile(r + "Discounts/big.wkdf");
     },
     "Discounts/big.wkdf: item \"ANT-37\" has the discount 1.5, not a fraction from 0 to 1"},
};

bool matches(const std::string& line, const std::string& expected) {
    if (!expected.empty() && expected.back() == '*')
        return line.compare(0, expected.size() - 1, expected, 0, expected.size() - 1) == 0;
    return line == expected;
}

TEST_F(CatalogCheckTest, EachKindOfProblemIsOneLine) {
    for (const BrokenCase& c : kBroken) {
        SCOPED_TRACE(c.kind);
        TearDown();
        fs::remove_all(root_);
        SetUp();
        c.breakIt(root_);
        const std::vector<std::string> problems = check();
        ASSERT_EQ(problems.size(), 1u) << joined(problems);
        EXPECT_TRUE(matches(problems[0], c.expected)) << problems[0] << "\nexpected: " << c.expected;
    }
}

TEST_F(CatalogCheckTest, ProblemsAreListedOneEach) {
    // Two unknown part numbers in one table and a missing picture: three lines.
    replaceIn(root_ + "data/IFL_Cable.dat", "EWG-C|WGC-C", "EWG-X|WGC-X");
    fs::remove(root_ + "images/feed.gif");
    const std::vector<std::string> problems = check();
    EXPECT_EQ(joined(problems),
              "IFL_Cable.dat record 1: Cable \"EWG-X\" is not in the product database\n"
              "IFL_Cable.dat record 1: Connector \"WGC-X\" is not in the product database\n"
              "feedimages.dat record 1: picture \"images/feed.gif\" does not exist\n");
}

// ---- the shipped sample folder ----

class SampleTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = folder_.path() + "app/";
        ::setenv("XDG_CONFIG_HOME", (folder_.path() + "config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (folder_.path() + "share").c_str(), 1);
        // A copy: start-up creates bin/ and quotes/ in the application folder.
        fs::copy(std::string(VYN_SOURCE_DIR) + "/sample", root_, fs::copy_options::recursive);
        initFrameworkPaths(root_);
    }

    testing::TempFolder folder_;
    std::string root_;
};

TEST_F(SampleTest, ShippedSampleIsClean) {
    EXPECT_EQ(joined(checkCatalog()), "");
}

TEST_F(SampleTest, ShippedSampleReachesEveryRule) {
    TCatalogSet set(nullptr);
    ASSERT_TRUE(set.loadAll().empty());
    TLOMNodeData db(nullptr);
    db.BeginLoading();
    applyDataContainerSettings(db);
    db.SetDataPath(rpDefaultPath);
    db.SetPath(root_ + "data/");
    db.Loaded();
    db.Load();
    EXPECT_GE(db.Parts().Count(), 2000);
    // Every schedule source is compiled, and the schedules are read.
    const std::vector<std::string> sources = listFiles(root_ + "Discounts/", "*.csv");
    EXPECT_GE(sources.size(), 3u);
    for (const std::string& csv : sources)
        EXPECT_TRUE(FileExists(root_ + "Discounts/" + ChangeFileExt(csv, ".wkdf"))) << csv;
    EXPECT_EQ(db.CustomDiscounts().Count(), static_cast<int>(sources.size()));

    const TAntennaSizesList* sizes = set.component<TAntennaSizesData>("AntennaSizesData1")->List();
    ASSERT_EQ(sizes->Count(), 17);
    int unsupported = 0;
    for (int i = 0; i < sizes->Count(); ++i) {
        unsupported += sizes->Items(i)->FSupported ? 0 : 1;
        // Every size names a top-level node of the product database.
        const int n = db.Nodes().IndexOfName(sizes->Items(i)->FAntenna);
        ASSERT_GE(n, 0) << sizes->Items(i)->FAntenna;
        EXPECT_EQ(db.Nodes().Nodes(n)->Parent(), nullptr);
    }
    EXPECT_GT(unsupported, 0);

    // Feeds: every band; 2 and 4 ports for each polarization; receive-only and transmit/receive.
    std::set<TBand> bands;
    std::set<std::pair<TPolarization, int>> polPorts;
    std::set<TReceiveTransmit> apps;
    const TFeedDataList* feeds = set.component<TFeedData>("FeedData1")->List();
    for (int i = 0; i < feeds->Count(); ++i) {
        bands.insert(feeds->Items(i)->FBand);
        polPorts.insert({feeds->Items(i)->FPolarization, feeds->Items(i)->FPort});
        apps.insert(feeds->Items(i)->FApplication);
    }
    EXPECT_EQ(bands.size(), 8u);
    for (TPolarization p : {TPolarization::Circular, TPolarization::Linear, TPolarization::Colinear})
        for (int port : {2, 4}) EXPECT_TRUE(polPorts.count({p, port})) << static_cast<int>(p) << " " << port;
    EXPECT_TRUE(apps.count(TReceiveTransmit::RX) && apps.count(TReceiveTransmit::TX));

    // Motors of every speed class at both voltages; motor accessories of each
    // remote-cable form for tracking and non-tracking.
    std::set<std::pair<TMotorSpeed, TMotorVoltage>> motors;
    const TVynMotorDataList* motorRows = set.component<TMotorData>("MotorData1")->List();
    for (int i = 0; i < motorRows->Count(); ++i)
        motors.insert({motorRows->Items(i)->FMotorSpeed, motorRows->Items(i)->FVoltage});
    EXPECT_EQ(motors.size(), 8u);
    std::set<std::pair<bool, std::string>> forms;
    const TMotorAccessDataList* access = set.component<TMotorAccess>("MotorAccess1")->List();
    for (int i = 0; i < access->Count(); ++i) {
        const std::string& cable = access->Items(i)->FRemoteControlCable;
        forms.insert({access->Items(i)->FSatelliteTracking,
                      cable == "NOTREQUIRED" || cable == "CCK-" ? cable : std::string("other")});
    }
    EXPECT_EQ(forms.size(), 6u);

    // Upgradeable sizes offer fixed, upgradeable and motorized models.
    const TVynAntennaDataList* antennas = set.component<TAntennaData>("AntennaData1")->List();
    for (TAntennaSize size : {as37Meter, as45Meter, as46Meter}) {
        std::set<TVynAntennaMotorization> kinds;
        for (int i = 0; i < antennas->Count(); ++i)
            if (antennas->Items(i)->FSize == size) kinds.insert(antennas->Items(i)->FMotorized);
        EXPECT_EQ(kinds.size(), 3u) << static_cast<int>(size);
    }

    // Hot-air de-icing of every type with and without a feed heater; a type-approved
    // system for each approval; an IFL section that is not offered.
    std::set<std::pair<TVyn2DeIceType, bool>> hotAir;
    const THotAirDeIceList* hot = set.component<THotAirDeIceData>("HotAirDeIceData1")->List();
    for (int i = 0; i < hot->Count(); ++i) hotAir.insert({hot->Items(i)->FDeIce_Type, hot->Items(i)->FFeedheater_Incl});
    EXPECT_EQ(hotAir.size(), 6u);
    std::set<int> approvals;
    for (int i = 0; i < antennas->Count(); ++i)
        for (TTypeApproval a : {TTypeApproval::INTELSAT, TTypeApproval::EUTELSAT, TTypeApproval::APSTAR})
            if (antennas->Items(i)->FTypeApproved.contains(a) &&
                set.component<TTypeApprovedData>("TypeApprovedData1")
                        ->List()
                        ->indexOfPart(antennas->Items(i)->PartNo()) >= 0)
                approvals.insert(static_cast<int>(a));
    EXPECT_EQ(approvals.size(), 3u);
    const TAntennaIFLList* ifl = set.component<TAntennaIFLData>("AntennaIFLData1")->List();
    bool notOffered = false;
    for (int i = 0; i < ifl->Count(); ++i) notOffered = notOffered || !ifl->Items(i)->FIFLCable;
    EXPECT_TRUE(notOffered);
    EXPECT_GT(set.component<TSnowShieldsData>("SnowShieldsData1")->List()->Count(), 0);
}

// ---- `vyn catalog check` ----

struct CliRun {
    int code = -1;
    std::string out, err;
};

CliRun runCheck(const std::string& scratch, const std::string& root) {
    const std::string out = scratch + "out.txt", err = scratch + "err.txt";
    const std::string command =
        "'" + std::string(VYN_CLI) + "' --root '" + root + "' catalog check >'" + out + "' 2>'" + err + "'";
    CliRun r;
    const int status = std::system(command.c_str());
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = readFileBytes(out);
    r.err = readFileBytes(err);
    return r;
}

TEST_F(CatalogCheckTest, CommandPrintsProblemsAndFailsOnlyWhenThereAreSome) {
    CliRun r = runCheck(folder_.path(), root_);
    EXPECT_EQ(r.code, 0) << r.out << r.err;
    EXPECT_EQ(r.out, "");

    replaceIn(root_ + "data/Feeds.dat", "|FDS-37|", "|FDS-99|");
    fs::remove(root_ + "images/ant.gif");
    r = runCheck(folder_.path(), root_);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out,
              "Feeds.dat record 1: Feed \"FDS-99\" is not in the product database\n"
              "images.dat record 1: picture \"images/ant.gif\" does not exist\n");
    EXPECT_EQ(r.err, "vyn: 2 problems in the data set\n");
}

}  // namespace
}  // namespace vyn
