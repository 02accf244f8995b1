// lom_cli_test.cpp - `vyn lom find` and `vyn lom tree` on a copy of a fixture folder.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>

#include <lom/custom_discounts.h>

#include "lom_cli_support.h"

namespace {

#ifdef VYN_CLI

using vyn::testing::CliFolder;
using vyn::testing::CliRun;

TEST(LomCli, FindPricesInTheChosenCurrency) {
    const CliFolder folder;
    // Every call passes --root with the temporary copy, so the command reads only the fixture
    // copy.
    auto vyn = [&](const std::string& args) { return folder.run(args); };
    struct Case {
        const char* args;
        const char* priceText;
        double price;
    } cases[] = {{"lom find vsa-1200", "$1,200.00", 1200},
                 {"lom find VSA-1200 --currency ctCanada", "CAN$0.00", 0},  // only USPrice and Price are read
                 {"lom find vsa-1200 --currency 5", "\xC2\xA3" "0.00", 0}};
    // The part is found whatever letter case the query uses. --currency takes a currency name or a
    // number. Both non-US choices print 0 while USPrice stays 1200, because the fixture holds only
    // a US price.
    for (const Case& c : cases) {
        const CliRun r = vyn(c.args);
        ASSERT_EQ(r.code, 0) << c.args;
        const auto j = nlohmann::json::parse(r.out);
        EXPECT_EQ(j["PartNo"], "VSA-1200");
        EXPECT_EQ(j["Desc"], "1.2 m C-band antenna");
        EXPECT_EQ(j["ProdCat"], "Antennas");
        EXPECT_EQ(j["Node"], "Antennas.C-Band");
        EXPECT_EQ(j["Discount"], 0.0);
        EXPECT_EQ(j["PriceText"], c.priceText) << c.args;
        EXPECT_DOUBLE_EQ(j["Price"].template get<double>(), c.price);
        EXPECT_DOUBLE_EQ(j["USPrice"].template get<double>(), 1200);
    }
    const auto feed = nlohmann::json::parse(vyn("lom find fd-100").out);
    EXPECT_EQ(feed["Desc"], "Feed \xC2\xA5 horn");  // Windows-1252 text leaves as UTF-8
    EXPECT_EQ(feed["ProdCat"], "Miscellaneous");
}

// Exit code 1 means the command ran but failed: the part is unknown or the database file is gone.
// Exit code 2 marks a usage error: an unknown currency name or a missing part number.
TEST(LomCli, FailuresAndUsageErrors) {
    const CliFolder folder;
    EXPECT_EQ(folder.run("lom find NOPE").code, 1);
    EXPECT_EQ(folder.run("lom find vsa-1200 --currency ctMars").code, 2);
    EXPECT_EQ(folder.run("lom find").code, 2);
    std::filesystem::remove(folder.root() + "data/M_lom.dat");
    EXPECT_EQ(folder.run("lom tree").code, 1);
}

// Nodes nest under "children", and fullName joins the names along the path with dots. Each node
// lists the part numbers that follow it in the file, in file order.
TEST(LomCli, TreeListsNodesWithTheirParts) {
    const CliRun r = CliFolder().run("lom tree");
    ASSERT_EQ(r.code, 0);
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["name"], "Vyn List of Materials");
    ASSERT_EQ(j["children"].size(), 2u);
    const auto& cband = j["children"][0]["children"][0];
    EXPECT_EQ(cband["name"], "C-Band");
    EXPECT_EQ(cband["fullName"], "Antennas.C-Band");
    EXPECT_EQ(cband["parts"], nlohmann::json::array({"VSA-1200", "FD-100"}));
    EXPECT_EQ(j["children"][1]["parts"], nlohmann::json::array());  // a line without description
}

// One rule for every command: a data file that cannot be read ends the command,
// naming the file and what is wrong; nothing is printed from what was half read.
TEST(LomCli, DataFileProblemsEndTheCommandNamingTheFile) {
    // The stream is opened in binary mode with truncation, so the exact bytes land on disk,
    // including NUL bytes, and nothing of the fixture's file is left behind.
    const auto write = [](const std::string& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    };
    // Saves a real schedule with one part discount, then rewrites the file without its last `cut`
    // bytes. A cut of 0 keeps the file whole, which is how the infinite discount is stored as
    // written. A cut of 4 ends the stream early, so only the start of the message is fixed.
    const auto schedule = [](const std::string& file, double discount, std::size_t cut) {
        vyn::TCustomDiscount s;
        s.SetName("Dealer");
        s.AddPartItem("VSA-1200", discount);
        s.SaveToFile(file);
        std::ifstream in(file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.size() - cut);
    };
    struct Case {
        const char* name;
        std::function<void(const CliFolder&)> damage;
        std::string line;  // the problem's line on stderr
    };
    // Damages include an empty database, a file of binary bytes with no column name, a price too
    // large for a double, and two broken discount schedules.
    const std::vector<Case> cases = {
        {"empty database", [&](const CliFolder& f) { write(f.root() + "data/M_lom.dat", ""); },
         "data/M_lom.dat: The product database \"M_lom.dat\" is empty"},
        {"no database", [&](const CliFolder& f) { write(f.root() + "data/M_lom.dat", std::string("\x7f" "ELF\x02\x01\0\0", 8)); },
         "data/M_lom.dat: The product database \"M_lom.dat\" names no known column in its first line"},
        {"price beyond a double",
         [&](const CliFolder& f) { write(f.root() + "data/M_lom.dat", "PartNo|Desc|USPrice\r\nx\r\n[N]\r\nP1|Dish|1e400\r\n"); },
         "data/M_lom.dat: Invalid Field Value \"USPrice\" = \"1e400\" in File M_lom.dat at line 3"},
        {"schedule cut short",
         [&](const CliFolder& f) {
             std::filesystem::create_directories(f.root() + "Discounts");
             schedule(f.root() + "Discounts/cut.wkdf", 0.1, 4);
         },
         "Discounts/cut.wkdf: Invalid object stream at offset "},
        {"schedule discount that is no number",
         [&](const CliFolder& f) {
             std::filesystem::create_directories(f.root() + "Discounts");
             schedule(f.root() + "Discounts/inf.wkdf", std::numeric_limits<double>::infinity(), 0);
         },
         "Discounts/inf.wkdf: Invalid object stream at offset 108: a number of the type Double for Discount expected, "
         "found INF"},
    };
    for (const Case& c : cases) {
        // Each damage is tried against both commands, because both load the application data. Each
        // run gets a fresh folder so one case's damage cannot reach the next.
        for (const char* args : {"lom tree", "lom find vsa-1200 --schedule Dealer"}) {
            SCOPED_TRACE(std::string(c.name) + ": " + args);
            const CliFolder folder;
            c.damage(folder);
            const CliRun r = folder.run(args);
            EXPECT_EQ(r.code, 1);
            EXPECT_EQ(r.out, "");
            // rfind with a position of 0 can only match at the start, so this checks that stderr
            // begins with the heading and the indented problem line. More lines may follow.
            EXPECT_EQ(r.err.rfind("vyn: the application folder's data could not be loaded:\n  " + c.line, 0), 0u) << r.err;
        }
    }
}

#endif

}  // namespace
