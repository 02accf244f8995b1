// lom_cli_test.cpp - `vyn lom find` and `vyn lom tree` on a copy of a fixture folder.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "lom_cli_support.h"

namespace {

#ifdef VYN_CLI

using vyn::testing::CliFolder;
using vyn::testing::CliRun;

TEST(LomCli, FindPricesInTheChosenCurrency) {
    const CliFolder folder;
    auto vyn = [&](const std::string& args) { return folder.run(args); };
    struct Case {
        const char* args;
        const char* priceText;
        double price;
    } cases[] = {{"lom find vsa-1200", "$1,200.00", 1200},
                 {"lom find VSA-1200 --currency ctCanada", "CAN$0.00", 0},  // only USPrice and Price are read
                 {"lom find vsa-1200 --currency 5", "\xC2\xA3" "0.00", 0}};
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

TEST(LomCli, FailuresAndUsageErrors) {
    const CliFolder folder;
    EXPECT_EQ(folder.run("lom find NOPE").code, 1);
    EXPECT_EQ(folder.run("lom find vsa-1200 --currency ctMars").code, 2);
    EXPECT_EQ(folder.run("lom find").code, 2);
    std::filesystem::remove(folder.root() + "data/M_lom.dat");
    EXPECT_EQ(folder.run("lom tree").code, 1);
}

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

#endif

}  // namespace
