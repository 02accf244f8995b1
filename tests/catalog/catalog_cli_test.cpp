// catalog_cli_test.cpp - `vyn catalog dump` end to end, on a copy of the fixture application folder.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <string>

#include <framework/base/paths.h>
#include <framework/base/temp_folder.h>

#include "catalog_test_support.h"

namespace vyn {
namespace {

struct CliRun {
    int code = -1;
    std::string out, err;
};

class CatalogCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::copyFixtureApp(folder_ / "app");
        root_ = folder_ / "app/";
        // Start-up's per-user settings go to the test's own folders.
        ::setenv("XDG_CONFIG_HOME", (folder_ / "config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (folder_ / "share").c_str(), 1);
    }

    CliRun vyn(const std::string& args) {
        const std::string out = folder_ / "out.txt", err = folder_ / "err.txt";
        const std::string command =
            "'" + std::string(VYN_EXE) + "' --root '" + root_ + "' " + args + " >'" + out + "' 2>'" + err + "'";
        CliRun r;
        const int status = std::system(command.c_str());
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = readFileBytes(out);
        r.err = readFileBytes(err);
        return r;
    }

    vyn::testing::TempFolder folder_;
    std::string root_;
};

// The parse and dump with ordered_json keeps the keys in the order the tool wrote them, so this
// comparison also checks that the columns come out in the file's column order. The second feed has
// no kits or LNA in the fixture, and those columns still appear as empty strings.
TEST_F(CatalogCliTest, DumpsFeedsAsJsonInColumnOrder) {
    const CliRun r = vyn("catalog dump FeedData1");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(nlohmann::ordered_json::parse(r.out).dump(),
              R"([{"Size":"as18MeterTamsel","Band":"C","Port":"2","Polarization":"Linear","Application":"TX",)"
              R"("Feed":"FD-18-C-2L","LNASupportKit1":"LSK-1","LNASupportKit2":"LSK-2","LNA":"LNA-C"},)"
              R"({"Size":"as37Meter","Band":"Ku","Port":"4","Polarization":"Circular","Application":"RX",)"
              R"("Feed":"FD-37-KU-4C","LNASupportKit1":"","LNASupportKit2":"","LNA":""}])");
}

// Description texts come out as UTF-8, set columns come out as bracketed text, and the Image
// column is the application folder followed by the file's relative path. The lower-case
// "feedimages1" still exits with 0, so list names are matched without regard to case.
TEST_F(CatalogCliTest, TextsAreUtf8AndPicturesFullPaths) {
    CliRun r = vyn("catalog dump DescParts1");
    ASSERT_EQ(r.code, 0) << r.err;
    auto parts = nlohmann::ordered_json::parse(r.out);
    EXPECT_EQ(parts[1]["DescDesc"], "Feed \u2013 C-Band");
    EXPECT_EQ(parts[2]["DescDesc"], "Caf\u00e9 mount");
    r = vyn("catalog dump feedimages1");
    ASSERT_EQ(r.code, 0) << r.err;
    auto images = nlohmann::ordered_json::parse(r.out);
    EXPECT_EQ(images[1]["Bands"], "[Ku,Ka]");
    EXPECT_EQ(images[1]["Image"], root_ + "images/feed_ku4.bmp");
}

// Each table's expected record count in the fixture application folder. An empty stderr for every
// table means loading the fixture writes no warnings.
TEST_F(CatalogCliTest, DumpsEveryTable) {
    const std::pair<const char*, int> tables[] = {
        {"AntennaSizesData1", 5}, {"MotorData1", 3},       {"AntennaData1", 3},     {"AxisPolKitData1", 2},
        {"DescData1", 2},         {"FeedData1", 2},        {"DescParts1", 3},       {"MotorAccess1", 2},
        {"ImageInfo1", 2},        {"FeedHeatData1", 1},    {"AntennaMounts1", 2},   {"STDOptions1", 1},
        {"STDSpares1", 1},        {"IFLCableData1", 2},    {"DehydratorData1", 1},  {"TypeApprovedData1", 1},
        {"HotAirDeIceData1", 2},  {"SnowShieldsData1", 1}, {"AntiIceData1", 1},     {"FeedImages1", 2},
        {"AntennaIFLData1", 2}};
    for (const auto& [name, count] : tables) {
        const CliRun r = vyn(std::string("catalog dump ") + name);
        ASSERT_EQ(r.code, 0) << name << ": " << r.err;
        EXPECT_EQ(nlohmann::ordered_json::parse(r.out).size(), std::size_t(count)) << name;
        EXPECT_EQ(r.err, "") << name;
    }
}

// Two extra files are written into the copied folder. In each, the second line ("x|x|x|x",
// "x|y|z") is not a record. Price "450.00" comes back as "450" while "75.5" is kept, so prices are
// read as numbers and printed again. The "[Antennas]" line starts with a bracket and so is not a
// record, which leaves exactly one part.
TEST_F(CatalogCliTest, DumpsTheChargesAndTheProductDatabaseToo) {
    writeFileAtomically(root_ + "data/Add_Charges.dat",
                        "SourcePart|AddPart|Description|Price\r\nx|x|x|x\r\nANT-37|CHG-CRT|Export crating|450.00\r\n"
                        "FD-1|CHG-HAZ|Hazardous materials|75.5\r\n");
    writeFileAtomically(root_ + "data/M_lom.dat", "PartNo|Desc|USPrice\r\nx|y|z\r\n[Antennas]\r\nANT-37|Dish|12.5\r\n");
    CliRun r = vyn("catalog dump AddChargesData1");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(nlohmann::ordered_json::parse(r.out).dump(),
              R"([{"SourcePart":"ANT-37","AddPart":"CHG-CRT","Description":"Export crating","Price":"450"},)"
              R"({"SourcePart":"FD-1","AddPart":"CHG-HAZ","Description":"Hazardous materials","Price":"75.5"}])");
    r = vyn("catalog dump LOMNodeData1");
    ASSERT_EQ(r.code, 0) << r.err;
    const auto parts = nlohmann::ordered_json::parse(r.out);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0]["PartNo"], "ANT-37");
    EXPECT_EQ(parts[0]["USPrice"], "12.5");
}

// OptionsData1 is a component but not a list. The run ends with exit code 2 and prints nothing on
// stdout. The error names the unknown component and lists valid names, among them AddChargesData1.
TEST_F(CatalogCliTest, UnknownComponentIsAUsageError) {
    const CliRun r = vyn("catalog dump OptionsData1");  // a component, but no list
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("unknown list component \"OptionsData1\""), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("AddChargesData1"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
}

// Only Feeds.dat is broken, yet dumping the unrelated MotorData1 also fails with exit code 1. All
// files are loaded before any dump, and every load failure is listed under the heading. Line
// numbers count from 0: the header is 0, the second line is 1, and "3.7 Meter|Q" is 2.
TEST_F(CatalogCliTest, AFileThatFailsToLoadEndsEveryDumpNamingIt) {
    writeFileAtomically(root_ + "data/Feeds.dat", "Size|Band\r\ns|b\r\n3.7 Meter|Q\r\n");
    const std::string heading = "vyn: the application folder's data could not be loaded:\n";
    for (const char* table : {"FeedData1", "MotorData1"}) {
        const CliRun r = vyn(std::string("catalog dump ") + table);
        EXPECT_EQ(r.code, 1) << table;
        EXPECT_EQ(r.err, heading + "  data/Feeds.dat: Invalid Field Value \"Band\" = \"Q\" at line 2  in file " +
                             root_ + "data/Feeds.dat with Object TVynFeedData\n")
            << table;
        EXPECT_EQ(r.out, "") << table;
    }
    // A file too short to hold records says so.
    writeFileAtomically(root_ + "data/Feeds.dat", "Size|Band\r\n");
    // A file holding only its header is 1 line long, and the message gives that count.
    const CliRun r = vyn("catalog dump FeedData1");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, heading + "  data/Feeds.dat: " + root_ +
                         "data/Feeds.dat has 1 line; a data file has the names of its columns, a second line and its "
                         "records\n");
}

}  // namespace
}  // namespace vyn
