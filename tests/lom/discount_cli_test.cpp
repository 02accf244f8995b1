// discount_cli_test.cpp - `vyn discount compile/show`, `vyn lom find --schedule`
// and `vyn quote show` on copies of the fixture folder.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

#include <lom/quote_list.h>

#include "lom_cli_support.h"

namespace vyn {
namespace {

#ifdef VYN_CLI

using testing::CliFolder;
using testing::CliRun;

const std::string kSchedules = std::string(VYN_FIXTURES) + "/lom/schedules/";

void writeText(const std::string& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

TEST(DiscountCli, CompileSortsNodesFromPartsAndShowGivesTheCsvBack) {
    const CliFolder folder;
    std::filesystem::create_directories(folder.root() + "Discounts");
    const std::string wkdf = folder.root() + "Discounts/dealer.wkdf";
    const CliRun compiled = folder.run("discount compile '" + kSchedules + "dealer.csv' '" + wkdf + "'");
    ASSERT_EQ(compiled.code, 0) << compiled.err;
    const auto summary = nlohmann::json::parse(compiled.out);
    EXPECT_EQ(summary["Name"], "Dealer \xC2\xA5");
    EXPECT_EQ(summary["nodeItems"], 2);  // Antennas, Spares
    EXPECT_EQ(summary["partItems"], 3);  // vsa-1200, FD-100, NOPE-1
    EXPECT_NE(compiled.err.find("dealer.csv:8: \"NOPE-1\" is neither a node nor a part number"), std::string::npos)
        << compiled.err;

    const CliRun shown = folder.run("discount show '" + wkdf + "'", false);
    ASSERT_EQ(shown.code, 0) << shown.err;
    EXPECT_EQ(shown.out, "Name,Dealer \xC2\xA5\nAntennas,0.1\nvsa-1200,0.25\nSpares,0.05\nFD-100,0\nNOPE-1,0.3\n");

    // What show prints compiles to the same schedule.
    const std::string again = folder.scratch("again.csv");
    writeText(again, shown.out);
    ASSERT_EQ(folder.run("discount compile '" + again + "' '" + folder.scratch("again.wkdf") + "'").code, 0);
    EXPECT_EQ(folder.run("discount show '" + folder.scratch("again.wkdf") + "'").out, shown.out);

    // The stream names its classes by their short aliases.
    const CliRun dump = folder.run("stream dump '" + wkdf + "'");
    ASSERT_EQ(dump.code, 0);
    const auto j = nlohmann::json::parse(dump.out);
    EXPECT_EQ(j["signature"], "WKDU\xC2\xAA" "DKW");
    EXPECT_EQ(j["records"][0]["class"], "TCD");
    const auto& items = j["records"][0]["properties"].back()["value"]["items"];
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0]["class"], "TNDI");
    EXPECT_EQ(items[1]["class"], "TPDI");
    EXPECT_EQ(items[2]["class"], "TNDI");
}

TEST(DiscountCli, NodeItemsNameTheNodeAsTheDatabaseSpellsIt) {
    const CliFolder folder;
    const std::string csv = folder.scratch("case.csv");
    writeText(csv, "Name,Case\nantennas.c-band,0.1\nSPARES,0.2\nvsa-1200,0.3\n");
    const std::string wkdf = folder.scratch("case.wkdf");
    const CliRun compiled = folder.run("discount compile '" + csv + "' '" + wkdf + "'");
    ASSERT_EQ(compiled.code, 0) << compiled.err;
    // Part numbers stay as written: they are looked up ignoring case by design.
    EXPECT_EQ(folder.run("discount show '" + wkdf + "'").out,
              "Name,Case\nAntennas.C-Band,0.1\nSpares,0.2\nvsa-1200,0.3\n");
}

TEST(DiscountCli, FindAppliesTheCompiledSchedule) {
    const CliFolder folder;
    std::filesystem::create_directories(folder.root() + "Discounts");
    ASSERT_EQ(folder.run("discount compile '" + kSchedules + "dealer.csv' '" + folder.root() +
                         "Discounts/dealer.wkdf'")
                  .code,
              0);
    struct Case {
        const char* args;
        double discount;
        double price;
    } cases[] = {
        {"lom find vsa-1200 --schedule 'Dealer \xC2\xA5'", 0.25, 900},  // the part item after its node's
        {"lom find fd-100 --schedule 'DEALER \xC2\xA5'", 0, 300},       // a part item of 0 beats the node's 0.1
        {"lom find fd-100", 0, 300},
        {"lom find fd-100 --schedule Default", 0, 300},
    };
    for (const Case& c : cases) {
        const CliRun r = folder.run(c.args);
        ASSERT_EQ(r.code, 0) << c.args << r.err;
        const auto j = nlohmann::json::parse(r.out);
        EXPECT_DOUBLE_EQ(j["Discount"].get<double>(), c.discount) << c.args;
        EXPECT_DOUBLE_EQ(j["Price"].get<double>(), c.price) << c.args;
    }
    const CliRun unknown = folder.run("lom find fd-100 --schedule Retail");
    EXPECT_EQ(unknown.code, 1);
    EXPECT_NE(unknown.err.find("(Default, Dealer \xC2\xA5)"), std::string::npos) << unknown.err;
}

TEST(DiscountCli, BadLinesAreNamedAndNothingIsWritten) {
    const CliFolder folder;
    struct Case {
        const char* csv;
        const char* error;  // expected on stderr after "<file>:"
    } cases[] = {
        {"Path,Discount\nA,0.1\n", "1: the first line must be Name,<schedule name>"},
        {"Name,\nA,0.1\n", "1: the first line must be Name,<schedule name>"},
        {"", "1: the first line must be Name,<schedule name>"},
        {"Name,S\nA,0.1,extra\n", "2: expected Path,Discount (2 fields), found 3"},
        {"Name,S\n\nA\n", "3: expected Path,Discount (2 fields), found 1"},
        {"Name,S\nA,ten\n", "2: \"ten\" is not a number"},
        {"Name,S\nA,10\n", "2: the discount 10 is not a fraction from 0 to 1"},
        {"Name,S\nA,-0.1\n", "2: the discount -0.1 is not a fraction from 0 to 1"},
        {"Name,S\n,0.1\n", "2: the path is empty"},
        {"Name,S\n\"A,0.1\n", "2: a quoted field is not closed"},
        {"Name,S\nA,0.1\nPath,Discount\n", "3: \"Discount\" is not a number"},  // a header only right after Name
        // The schedule file is Windows-1252: text it cannot hold is refused, not turned into "?".
        {"Name,M\xC3\xBCller \xE6\x9D\xB1\xE4\xBA\xAC\nA,0.1\n",
         "1: the schedule name: \"M\xC3\xBCller \xE6\x9D\xB1\xE4\xBA\xAC\" has characters the files cannot hold "
         "(they are Windows-1252): \xE6\x9D\xB1\xE4\xBA\xAC"},
        {"Name,S\nFD-\xE2\x84\xA6,0.1\n", "2: the path: \"FD-\xE2\x84\xA6\" has characters"},
    };
    const std::string csv = folder.scratch("bad.csv");
    const std::string out = folder.scratch("bad.wkdf");
    for (const Case& c : cases) {
        writeText(csv, c.csv);
        const CliRun r = folder.run("discount compile '" + csv + "' '" + out + "'");
        EXPECT_EQ(r.code, 1) << c.csv;
        EXPECT_NE(r.err.find("bad.csv:" + std::string(c.error)), std::string::npos) << c.csv << "\n" << r.err;
        EXPECT_FALSE(std::filesystem::exists(out)) << c.csv;
    }

    // Every bad line is reported, not only the first.
    writeText(csv, "Name,S\nA,x\nB,0.2\nC,y\n");
    const CliRun several = folder.run("discount compile '" + csv + "' '" + out + "'");
    EXPECT_NE(several.err.find("bad.csv:2:"), std::string::npos);
    EXPECT_NE(several.err.find("bad.csv:4:"), std::string::npos);
    EXPECT_NE(several.err.find("2 bad lines, nothing written"), std::string::npos) << several.err;

    // Quoted fields keep commas and doubled quotes.
    writeText(csv, "Name,\"Dealer, \"\"gold\"\"\"\n\"A,1\",0.5\n");
    ASSERT_EQ(folder.run("discount compile '" + csv + "' '" + out + "'").code, 0);
    EXPECT_EQ(folder.run("discount show '" + out + "'").out, "Name,\"Dealer, \"\"gold\"\"\"\n\"A,1\",0.5\n");
}

TEST(DiscountCli, FilesThatAreNotSchedulesAndAMissingDatabase) {
    const CliFolder folder;
    EXPECT_EQ(folder.run("discount show '" + folder.scratch("none.wkdf") + "'").code, 1);
    const CliRun notSchedule = folder.run("discount show '" + kSchedules + "dealer.csv'");
    EXPECT_EQ(notSchedule.code, 1);
    EXPECT_NE(notSchedule.err.find("Invalid File Type"), std::string::npos) << notSchedule.err;
    EXPECT_EQ(folder.run("discount compile").code, 2);

    std::filesystem::remove(folder.root() + "data/M_lom.dat");
    const CliRun noDatabase =
        folder.run("discount compile '" + kSchedules + "dealer.csv' '" + folder.scratch("x.wkdf") + "'");
    EXPECT_EQ(noDatabase.code, 1);
    EXPECT_NE(noDatabase.err.find("no product database"), std::string::npos) << noDatabase.err;
    EXPECT_FALSE(std::filesystem::exists(folder.scratch("x.wkdf")));
}

TEST(QuoteCli, ShowPrintsPropertiesContactAndPricedEntries) {
    const CliFolder folder;
    const std::string file = folder.scratch("job.mzt");
    {
        SetGlobalCurrency(ctCanada);
        TLOMQuoteList quote;
        SetGlobalCurrency(ctUSDollar);
        quote.SetDescription("Earth station \xA5");
        quote.SetDiscountSchedule("Dealer");
        quote.ContactInfo().CompanyName = "Acme";
        quote.ContactInfo().PageCount = 4;
        TLOMQuoteEntry* dish = quote.AddNew();
        dish->SetQuoteList(&quote);
        dish->SetPartNo("VSA-1200");
        dish->SetCurrencyPrice(ctCanada, 1000);
        dish->SetDiscount(0.1);
        dish->SetQuantity(3);
        dish->SetProdCat("Antennas");
        TLOMQuoteEntry* cable = quote.AddNew();
        cable->SetPartNo("CBL-%dFT");
        cable->SetIsCable(true);
        cable->SetCableLength(150);
        cable->SetPricePerFoot(2.5);
        cable->SetBaseCablePrice(100);
        cable->SetDiscount(0.2);
        cable->SetQuantity(1);
        cable->SetOption(true);
        cable->SetGroup("IFL");
        quote.SaveToFile(file);
    }
    const CliRun r = folder.run("quote show '" + file + "'");
    ASSERT_EQ(r.code, 0) << r.err;
    const auto j = nlohmann::ordered_json::parse(r.out);
    std::vector<std::string> keys;
    for (const auto& [key, value] : j["properties"].items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"App", "AppFile", "TermsGroup", "Description", "DiscountSchedule",
                                              "CurrencyType"}));
    EXPECT_EQ(j["properties"]["TermsGroup"], "No Terms");
    EXPECT_EQ(j["properties"]["Description"], "Earth station \xC2\xA5");
    EXPECT_EQ(j["properties"]["CurrencyType"], "ctCanada");
    EXPECT_EQ(j["ContactInfo"]["CompanyName"], "Acme");
    EXPECT_EQ(j["ContactInfo"]["PageCount"], "-1");  // not stored
    ASSERT_EQ(j["entries"].size(), 2u);
    const auto& dish = j["entries"][0];
    EXPECT_EQ(dish["PartNo"], "VSA-1200");
    EXPECT_EQ(dish["Group"], "Antennas");
    EXPECT_EQ(dish["Quantity"], 3);
    EXPECT_DOUBLE_EQ(dish["Price"].get<double>(), 900);  // priced in the quotation's currency
    EXPECT_DOUBLE_EQ(dish["Total"].get<double>(), 2700);
    EXPECT_DOUBLE_EQ(dish["Extended"].get<double>(), 2700);
    EXPECT_DOUBLE_EQ(dish["SubTotal"].get<double>(), 2700);
    EXPECT_DOUBLE_EQ(dish["GroupTotal"].get<double>(), 2700);
    EXPECT_EQ(dish["SortIndex"], 0);
    const auto& cable = j["entries"][1];
    EXPECT_EQ(cable["PartNo"], "CBL-150FT");
    EXPECT_EQ(cable["IsCable"], true);
    EXPECT_EQ(cable["Option"], true);
    EXPECT_EQ(cable["CableLength"], 150);
    EXPECT_DOUBLE_EQ(cable["Price"].get<double>(), 380);
    EXPECT_DOUBLE_EQ(cable["Total"].get<double>(), 380);
    EXPECT_DOUBLE_EQ(cable["Extended"].get<double>(), 0);
    EXPECT_DOUBLE_EQ(cable["TotalCost"].get<double>(), 2700);
    EXPECT_EQ(cable["SortIndex"], 1);
    std::vector<std::string> entryKeys;
    for (const auto& [key, value] : cable.items()) entryKeys.push_back(key);
    EXPECT_EQ(entryKeys, (std::vector<std::string>{"PartNo", "Desc", "Group", "Quantity", "Option", "Main",
                                                   "IsCable", "CableLength", "Discount", "Price", "Total",
                                                   "Extended", "SubTotal", "TotalCost", "GroupTotal",
                                                   "SortIndex"}));

    EXPECT_EQ(folder.run("quote show '" + folder.scratch("none.mzt") + "'").code, 1);
    const CliRun wrong = folder.run("quote show '" + kSchedules + "dealer.csv'");
    EXPECT_EQ(wrong.code, 1);
    EXPECT_NE(wrong.err.find("Invalid File Type in TLOMQuoteList"), std::string::npos) << wrong.err;

    // Cut short, the file is named with the offset where it ends too soon.
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string cut = folder.scratch("cut.mzt");
    writeText(cut, bytes.substr(0, bytes.size() - 20));
    const CliRun truncated = folder.run("quote show '" + cut + "'");
    EXPECT_EQ(truncated.code, 1);
    EXPECT_EQ(truncated.out, "");
    EXPECT_EQ(truncated.err.rfind("vyn: " + cut + ": Invalid object stream at offset ", 0), 0u) << truncated.err;
    EXPECT_NE(truncated.err.find(" expected, found "), std::string::npos) << truncated.err;
}

// A quotation file kept in the fixtures: its layout must stay readable.
TEST(QuoteCli, ShowReadsTheFixtureQuotation) {
    const CliFolder folder;
    const CliRun r = folder.run("quote show '" + std::string(VYN_FIXTURES) + "/lom/quotes/job.mzt'");
    ASSERT_EQ(r.code, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["properties"]["App"], "Vyn Planner");
    EXPECT_EQ(j["properties"]["Description"], "Earth station \xC2\xA5 7.3 m");
    EXPECT_EQ(j["ContactInfo"]["City"], "Montr\xC3\xA9" "al");
    EXPECT_EQ(j["ContactInfo"]["ValidDate"], "3/1/2027");
    struct Row {
        const char* partNo;
        const char* group;
        double price, extended, subTotal;
        bool option;
    } rows[] = {
        {"VSA-1200", "Antennas", 900, 2700, 2700, false},
        {"CBL-150FT", "IFL", 380, 0, 2700, true},
        {"FD-100", "Antennas", 5, 5, 2705, false},
    };
    ASSERT_EQ(j["entries"].size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& e = j["entries"][i];
        EXPECT_EQ(e["PartNo"], rows[i].partNo);
        EXPECT_EQ(e["Group"], rows[i].group);
        EXPECT_EQ(e["Option"], rows[i].option);
        EXPECT_DOUBLE_EQ(e["Price"].get<double>(), rows[i].price) << i;
        EXPECT_DOUBLE_EQ(e["Extended"].get<double>(), rows[i].extended) << i;
        EXPECT_DOUBLE_EQ(e["SubTotal"].get<double>(), rows[i].subTotal) << i;
        EXPECT_EQ(e["SortIndex"], i);
    }
}

#endif

}  // namespace
}  // namespace vyn
