// plan_cli_test.cpp - `vyn plan` and `vyn values` on a copy of the sample data:
// the wizard's controls driven headless, Finish building and saving the quote,
// and the loud refusals that scripts rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "framework/base/run_cli.h"

namespace {

#if defined(VYN_CLI) && defined(VYN_TEST_WORK)

namespace fs = std::filesystem;
using nlohmann::json;

using vyn::testing::CliRun;

// Each test works in a fresh folder that is unique under VYN_TEST_WORK. It has app, config and
// data subfolders, and the sample data is copied into app/data. The folder is deleted after a
// passing test and kept after a failing one.
class PlanCliTest : public ::testing::Test {
protected:
    PlanCliTest() {
        fs::create_directories(VYN_TEST_WORK);
        std::string pattern = std::string(VYN_TEST_WORK) + "/plan-XXXXXX";
        // mkdtemp fills in the XXXXXX of the pattern in place, which is why the writable
        // pattern.data() is passed. Throwing here stops the test before it can touch any shared
        // folder.
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        work_ = pattern + "/";
        for (const char* sub : {"app", "config", "data"}) fs::create_directories(work_ + sub);
        fs::copy(std::string(VYN_SOURCE_DIR) + "/sample/data", work_ + "app/data", fs::copy_options::recursive);
    }
    ~PlanCliTest() override {
        std::error_code ec;
        if (!HasFailure()) fs::remove_all(work_, ec);  // kept for a look when a check failed
    }

    std::string file(const std::string& name) const { return work_ + name; }

    // Every command runs with --root aimed at the test's own copy of the data, with the path
    // single-quoted for the shell that runCli uses.
    CliRun vyn(const std::string& args) const {
        return vyn::testing::runCli(VYN_CLI, work_, "--root '" + file("app") + "' " + args);
    }

    // A command that fails is recorded as a failed expectation, and an empty object is answered
    // instead of parsing standard output that may not hold JSON.
    json run(const std::string& args) const {
        const CliRun r = vyn(args);
        EXPECT_EQ(r.code, 0) << args << "\n" << r.err;
        if (r.code != 0) return json::object();
        return json::parse(r.out);
    }

    std::string work_;
};

// Answers the first entry whose field key equals value, or nullptr when there is none. The pointer
// refers into entries and is valid only while entries lives.
const json* entryWith(const json& entries, const std::string& key, const std::string& value) {
    for (const json& e : entries)
        if (e[key] == value) return &e;
    return nullptr;
}

TEST_F(PlanCliTest, PlanBuildsSavesAndPrintsACompleteQuote) {
    // A single run sets two properties and two contact fields, then saves the planner and the
    // quotation. Its JSON output carries planner, derived, description, entries and pages.
    const json j = run("plan --set AntennaSize='2.4 Meter Tamsel' --set Band=X-Band"
                       " --contact CompanyName='Customer Inc' --contact City=Springfield"
                       " --save '" + file("station.uvk") + "' --quote '" + file("station.mzt") + "'");
    ASSERT_TRUE(j.contains("planner"));
    const json& p = j["planner"];
    EXPECT_EQ(p["AntennaSize"], "2.4 Meter Tamsel");
    EXPECT_EQ(p["Band"], "X-Band");
    EXPECT_EQ(p["TypeApproval"], "Not Required");
    const std::string feed = p["FeedSystem"], antenna = p["AntennaSelection"];
    ASSERT_FALSE(feed.empty());
    ASSERT_FALSE(antenna.empty());
    EXPECT_EQ(p["WizardFileName"], file("station.uvk"));
    EXPECT_EQ(j["derived"]["SizeTypeApprovals"], "[NotRequired,EUTELSAT]");
    EXPECT_TRUE(j["derived"]["IFLAvailable"].is_boolean());
    // Finding the size at offset 0 checks that the description begins with it, not only that it
    // contains it.
    EXPECT_EQ(j["description"].get<std::string>().find("2.4 Meter Tamsel"), 0u) << j["description"];
    EXPECT_NE(j["description"].get<std::string>().find("X-Band"), std::string::npos);

    // The chosen antenna and feed are quoted in their groups, with prices from the database.
    const json& entries = j["entries"];
    const json* antennaLine = entryWith(entries, "PartNo", antenna);
    const json* feedLine = entryWith(entries, "PartNo", feed);
    ASSERT_NE(antennaLine, nullptr);
    ASSERT_NE(feedLine, nullptr);
    EXPECT_EQ((*antennaLine)["Group"], "Antenna");
    EXPECT_EQ((*feedLine)["Group"], "Feeds");
    EXPECT_GT((*antennaLine)["Price"].get<double>(), 0);
    // The first entry being in the Antenna group shows that entries are ordered by group.
    EXPECT_EQ(entries[0]["Group"], "Antenna");  // the quote is in group order

    // Finish saved both files: the quotation keeps the lines and the customer.
    ASSERT_TRUE(fs::exists(file("station.uvk")));
    // The saved quotation is read back, and it must hold the customer and the same number of lines
    // that the plan printed.
    const json q = run("quote show '" + file("station.mzt") + "'");
    EXPECT_EQ(q["ContactInfo"]["CompanyName"], "Customer Inc");
    EXPECT_EQ(q["ContactInfo"]["City"], "Springfield");
    EXPECT_EQ(q["entries"].size(), entries.size());

    // The planner file starts the next run where this one ended.
    const json again = run("values Band --from '" + file("station.uvk") + "'");
    EXPECT_EQ(again["text"], "X-Band");
}

TEST_F(PlanCliTest, ChangingTheSizeAfterTheBandFallsBackLikeTheControl) {
    // 2.4 m offers C and X; 1.2 m only Ku, Ka and Universal Ku.
    const json before = run("values Band --set AntennaSize='2.4 Meter Tamsel' --set Band=X-Band");
    EXPECT_EQ(before["text"], "X-Band");
    EXPECT_EQ(before["enabled"], true);
    const json after =
        run("values Band --set AntennaSize='2.4 Meter Tamsel' --set Band=X-Band --set AntennaSize='1.2 Meter Tamsel'");
    EXPECT_EQ(after["values"], json::array({"Ku-Band", "Ka-Band", "Universal Ku Band"}));
    EXPECT_EQ(after["text"], "Ku-Band");
    const json plan =
        run("plan --set AntennaSize='2.4 Meter Tamsel' --set Band=X-Band --set AntennaSize='1.2 Meter Tamsel'");
    EXPECT_EQ(plan["planner"]["Band"], "Ku-Band");
    EXPECT_NE(plan["description"].get<std::string>().find("Ku-Band"), std::string::npos);
}

TEST_F(PlanCliTest, PropertiesWithoutAWizardControlGoThroughTheirEditors) {
    // LightningRod and MotorCableLength have no wizard control, yet they are accepted through
    // their property editors. Their values come back as strings, so the length is "75".
    const json j = run("plan --set AntennaSize='3.7 Meter' --set LightningRod='Do Not Add' --set MotorCableLength=75");
    EXPECT_EQ(j["planner"]["LightningRod"], "Do Not Add");
    EXPECT_EQ(j["planner"]["MotorCableLength"], "75");
    const json v = run("values LightningRod");
    EXPECT_EQ(v["values"], json::array({"Add As Option", "Add To Quote", "Do Not Add"}));
}

TEST_F(PlanCliTest, WindowRulesDecideWhatAControlAccepts) {
    const std::string xBand = "--set AntennaSize='2.4 Meter Tamsel' --set Band=X-Band ";
    // A receive feed: the transmit waveguide cannot be chosen.
    EXPECT_EQ(run("values TransmitWaveGuide " + xBand + "--set FeedSystem=FDS24-X-C2R")["enabled"], false);
    const CliRun refused = vyn("plan " + xBand + "--set FeedSystem=FDS24-X-C2R --set TransmitWaveGuide=200");
    EXPECT_EQ(refused.code, 1);
    EXPECT_NE(refused.err.find("property TransmitWaveGuide does not accept \"200\" (its control is disabled)"),
              std::string::npos)
        << refused.err;
    // A transmit feed: it can, and the quote carries that much waveguide.
    const json tx = run("plan " + xBand + "--set FeedSystem=FDS24-X-C2T --set TransmitWaveGuide=200");
    EXPECT_EQ(tx["derived"]["Application"], "TX");
    EXPECT_EQ(tx["planner"]["TransmitWaveGuide"], "200");
    bool waveguide = false;
    // The check only needs one entry in the waveguide group with quantity 200; any other lines in
    // that group are ignored.
    for (const json& e : tx["entries"])
        if (e["Group"] == "IFL Cable and RF Waveguide" && e["Quantity"] == 200) waveguide = true;
    EXPECT_TRUE(waveguide) << tx["entries"].dump();

    // A hot-air system with its own feed heater leaves the feed heater nothing to choose.
    const std::string heated = "--set AntennaSize='3.0 Meter Tamsel' --set 'DeIce=Hot Air De-Icing' "
                               "--set 'DeIceType=Full Electric' ";
    const json options = run("values DeIceOptions " + heated);
    // The option text contains two spaces before the bracket, and those exact strings must be
    // given to --set.
    ASSERT_EQ(options["values"], json::array({"HAD30-FE", "HAD30-FE-FH  (Includes Feed Heater)"})) << options.dump();
    EXPECT_EQ(run("values FeedHeater " + heated + "--set DeIceOptions=HAD30-FE")["enabled"], true);
    EXPECT_EQ(run("values FeedHeater " + heated + "--set 'DeIceOptions=HAD30-FE-FH  (Includes Feed Heater)'")["enabled"],
              false);
    const json plan = run("plan " + heated + "--set 'DeIceOptions=HAD30-FE-FH  (Includes Feed Heater)'");
    EXPECT_EQ(plan["planner"]["DeIceOptions"], "HAD30-FE-FH  (Includes Feed Heater)");
    EXPECT_NE(entryWith(plan["entries"], "PartNo", "HAD30-FE-FH"), nullptr);
}

TEST_F(PlanCliTest, PagesListTheRunOfTheLayout) {
    const json whole = run("plan --set AntennaSize='3.7 Meter'");
    const json& pages = whole["pages"];
    ASSERT_TRUE(pages.is_array());
    // A full run starts with the contact page and ends with the save page. It includes the feed
    // page and never offers the discounts page.
    EXPECT_EQ(pages.front(), "wzrdpageContactInformation");
    EXPECT_EQ(pages.back(), "wzrdpageSave");
    EXPECT_NE(std::find(pages.begin(), pages.end(), "wzrdpageSelectAvailableFeed"), pages.end());
    EXPECT_EQ(std::find(pages.begin(), pages.end(), "wzrdpageApplyApplicableDiscounts"), pages.end());
    // A section runs only its own pages; type approval takes the feed page out.
    EXPECT_EQ(run("plan --layout Feeds")["pages"], json::array({"wzrdpagePolarization", "wzrdpageSelectAvailableFeed"}));
    // Saving with a type approval shows that the approved planner drops the feed page when the
    // Feeds section is run from it.
    run("plan --set AntennaSize='3.7 Meter' --set TypeApproval=INTELSAT --save '" + file("approved.uvk") + "'");
    EXPECT_EQ(run("plan --layout Feeds --from '" + file("approved.uvk") + "'")["pages"],
              json::array({"wzrdpagePolarization"}));
}

TEST_F(PlanCliTest, OnlyChoicesAUserCouldMakeAreAccepted) {
    struct Case {
        std::string args, prop, why;
    };
    const std::string size37 = "--set AntennaSize='3.7 Meter' ";
    // Each case names a property whose control or page is not available in that state, together
    // with the bracketed reason the error must give.
    const Case cases[] = {
        // The upgrade question is asked only without a motor.
        {size37 + "--set MotorUpgrade='Can Be Upgraded To Motorized'", "MotorUpgrade", "(its control is hidden)"},
        // A type-approved antenna comes with its feed and polarization.
        {size37 + "--set TypeApproval=INTELSAT --set Polarization=Linear", "Polarization", "(its control is hidden)"},
        // The controller cable belongs to a snow shield.
        {"--set AntennaSize='3.0 Meter Tamsel' --set DeIceControllerCable=50", "DeIceControllerCable", "(its control is hidden)"},
        // A section offers only its own pages; no run offers the discounts page.
        {"--layout Feeds " + size37, "AntennaSize", "(its page \"Antenna Size\" is not offered)"},
        {"--set AntennasDiscount=12.5", "AntennasDiscount", "(its page \"Apply Applicable Discounts\" is not offered)"},
        {size37 + "--set IncludeMotorization=No --set MotorSpeed=High", "MotorSpeed",
         "(its page \"Motorization Selection (continued)\" is not offered)"},
    };
    for (const Case& c : cases) {
        const CliRun r = vyn("plan " + c.args);
        EXPECT_EQ(r.code, 1) << c.args;
        EXPECT_NE(r.err.find("property " + c.prop + " does not accept"), std::string::npos) << c.args << "\n" << r.err;
        EXPECT_NE(r.err.find(c.why), std::string::npos) << c.args << "\n" << r.err;
        // A refused plan prints nothing to standard output, so a script cannot take partial output
        // for a result.
        EXPECT_EQ(r.out, "");
    }
    // The same choice once the control shows.
    const json upgrade = run("plan " + size37 + "--set IncludeMotorization=No --set MotorUpgrade='Can Be Upgraded To Motorized'");
    EXPECT_EQ(upgrade["planner"]["Motorization"], "Semi Fixed");

    // `values` says whether the control is on screen.
    EXPECT_EQ(run("values MotorUpgrade " + size37)["shown"], false);
    EXPECT_EQ(run("values MotorUpgrade " + size37 + "--set IncludeMotorization=No")["shown"], true);
    EXPECT_EQ(run("values AntennaSize --layout Feeds")["shown"], false);
    EXPECT_EQ(run("values AntennaSize")["shown"], true);
    EXPECT_EQ(run("values LightningRod")["shown"], false);  // no control of its own
}

TEST_F(PlanCliTest, DefaultStationsAreCoherent) {
    // Collects the part numbers of one group in the order they are quoted.
    auto groupOf = [](const json& entries, const std::string& group) {
        std::vector<std::string> parts;
        for (const json& e : entries)
            if (e["Group"] == group) parts.push_back(e["PartNo"]);
        return parts;
    };
    // A size with fixed and motorized models: the motor asked for comes with a
    // motorized antenna, and tracking gets a motor it can take.
    const json motorized = run("plan --set AntennaSize='3.6 Meter Tamsel'");
    // Answers the last three characters of the text, or the whole text when it is shorter, so "AB"
    // stays "AB".
    auto suffix = [](const json& text) {
        const std::string s = text.get<std::string>();
        return s.size() < 3 ? s : s.substr(s.size() - 3);
    };
    EXPECT_EQ(suffix(motorized["planner"]["AntennaSelection"]), "-MT") << motorized["planner"];
    const std::vector<std::string> motor = groupOf(motorized["entries"], "Motorization");
    // rfind with a start position of 0 tests only for the prefix "MTR36-".
    EXPECT_NE(std::find_if(motor.begin(), motor.end(), [](const std::string& p) { return p.rfind("MTR36-", 0) == 0; }),
              motor.end())
        << motorized["entries"].dump();
    const json fixed = run("plan --set AntennaSize='3.6 Meter Tamsel' --set IncludeMotorization=No");
    EXPECT_EQ(suffix(fixed["planner"]["AntennaSelection"]), "-FX");
    EXPECT_TRUE(groupOf(fixed["entries"], "Motorization").empty());

    // Every band the 9.3 m antennas offer has a feed.
    const json bands = run("values Band --set AntennaSize='9.3 Meter'");
    // Each band runs one more CLI call, and that band must offer at least one feed.
    for (const json& band : bands["values"]) {
        const json feeds = run("values FeedSystem --set AntennaSize='9.3 Meter' --set 'Band=" + band.get<std::string>() + "'");
        EXPECT_FALSE(feeds["values"].empty()) << band;
    }
}

TEST_F(PlanCliTest, ASectionRunOnASavedPlannerKeepsWhatWasChosen) {
    const std::string a = file("a.uvk"), b = file("b.uvk");
    run("plan --set AntennaSize='3.7 Meter' --set IncludeMotorization=No "
        "--set MotorUpgrade='Can Be Upgraded To Motorized' --save '" + a + "'");
    // Running only the Motorization section on a saved planner changes the motorization and keeps
    // the other choices.
    const json motorized = run("plan --from '" + a + "' --layout Motorization --set IncludeMotorization=Yes --save '" + b + "'");
    EXPECT_EQ(motorized["planner"]["Motorization"], "Motorized");
    const json contact = run("plan --from '" + b + "' --layout ContactInformation --contact CompanyName=X");
    // A contact-only section changes neither the planner values nor the lines nor the description
    // computed from b.
    EXPECT_EQ(contact["planner"], motorized["planner"]);
    EXPECT_EQ(contact["entries"], motorized["entries"]);
    EXPECT_EQ(contact["description"], motorized["description"]);
}

TEST_F(PlanCliTest, RefusalsAreLoud) {
    struct Case {
        std::string args;
        int code;
        std::string message;
    };
    // A malformed --set ends with code 2, and every other refusal with code 1. Messages are
    // matched as substrings, and those that end in "\n" must also end the line there.
    const Case cases[] = {
        {"plan --set AntennaSize='1.2 Meter Tamsel' --set Band=C-Band", 1,
         "vyn: property Band does not accept \"C-Band\"; allowed values: \"Ku-Band\", \"Ka-Band\", \"Universal Ku "
         "Band\"\n"},
        {"plan --set LightningRod=Never", 1,
         "vyn: property LightningRod does not accept \"Never\"; allowed values: \"Add As Option\", \"Add To "
         "Quote\", \"Do Not Add\"\n"},
        {"plan --set LightningRod=abc", 1, "vyn: property LightningRod does not accept \"abc\""},
        {"plan --contact 'CompanyName=M\xC3\xBCller & S\xC3\xB8n \xE2\x80\x93 \xE6\x9D\xB1\xE4\xBA\xAC'", 1,
         "vyn: --contact CompanyName: \"M\xC3\xBCller & S\xC3\xB8n \xE2\x80\x93 \xE6\x9D\xB1\xE4\xBA\xAC\" has "
         "characters the files cannot hold (they are Windows-1252): \xE6\x9D\xB1\xE4\xBA\xAC\n"},
        {"plan --set AntennaSize='3.7 Meter' --set MotorCableLength=abc", 1, "vyn: property MotorCableLength does not accept \"abc\""},
        {"plan --set Bnad=Ku-Band", 1, "vyn: unknown property \"Bnad\"; nearest: \"Band\""},
        {"values Bnad", 1, "vyn: unknown property \"Bnad\"; nearest: \"Band\""},
        {"plan --set AntennaSizeString=x", 1, "vyn: property \"AntennaSizeString\" is read-only\n"},
        {"plan --set AntennaData=x", 1, "links a component"},
        {"plan --contact Compny=x", 1, "vyn: unknown contact field \"Compny\"; nearest: \"CompanyName\""},
        {"plan --set Band", 2, "is not of the form NAME=TEXT"},
        {"plan --layout Nope", 1, "vyn: unknown layout \"Nope\""},
        {"plan --from '" + file("missing.uvk") + "'", 1, "does not exist"},
    };
    for (const Case& c : cases) {
        const CliRun r = vyn(c.args);
        EXPECT_EQ(r.code, c.code) << c.args << "\n" << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << "\n" << r.err;
        EXPECT_EQ(r.out, "") << c.args;
    }
}

// The rule of every command: a data file that cannot be read, or a value in it
// that cannot be read, ends the command naming the file and what is wrong.
TEST_F(PlanCliTest, DataFileProblemsEndTheCommandNamingTheFile) {
    // Overwrites a file under the copy's app folder, given a path relative to it.
    const auto put = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(file("app/" + name), std::ios::binary | std::ios::trunc) << bytes;
    };
    std::stringstream charges;
    charges << std::ifstream(file("app/data/Add_Charges.dat"), std::ios::binary).rdbuf();
    const std::string chargesText = charges.str();
    // The price of the first record (the third line) made too large for a double.
    const std::size_t third = chargesText.find('\n', chargesText.find('\n') + 1) + 1;
    const std::size_t thirdEnd = chargesText.find('\r', third);
    const std::size_t lastBar = chargesText.rfind('|', thirdEnd);
    struct Case {
        const char* name;
        const char* args;
        std::string file;
        std::string bytes;
        std::string line;
    };
    const std::vector<Case> cases = {
        {"empty table", "plan", "data/Feeds.dat", "",
         "data/Feeds.dat: " + file("app/data/Feeds.dat") +
             " has 0 lines; a data file has the names of its columns, a second line and its records"},
        {"empty database", "values Band", "data/M_lom.dat", "",
         "data/M_lom.dat: The product database \"M_lom.dat\" is empty"},
        {"no database", "plan", "data/M_lom.dat", "GIF89a\x01\0\x01\0\0\0\0;",
         "data/M_lom.dat: The product database \"M_lom.dat\" names no known column in its first line"},
        {"charge beyond a double", "plan", "data/Add_Charges.dat",
         chargesText.substr(0, lastBar + 1) + "1e400" + chargesText.substr(thirdEnd),
         "data/Add_Charges.dat: Invalid Field Value \"Price\" = \"1e400\" at line 2  in file " +
             file("app/data/Add_Charges.dat") + " with Object TAddCharges"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::stringstream kept;
        kept << std::ifstream(file("app/" + c.file), std::ios::binary).rdbuf();
        // The file is restored right after the command and before any check, so a failed
        // expectation cannot leave damaged data for the cases that follow.
        put(c.file, c.bytes);
        const CliRun r = vyn(c.args);
        put(c.file, kept.str());
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.out, "");
        // The whole standard error is compared: one heading, then one line indented by two spaces
        // that names the file and the problem.
        EXPECT_EQ(r.err, "vyn: the application folder's data could not be loaded:\n  " + c.line + "\n");
    }

    // A planner cut short: its name and where it ends too soon.
    run("plan --set AntennaSize='3.7 Meter' --save '" + file("station.uvk") + "'");
    std::stringstream saved;
    saved << std::ifstream(file("station.uvk"), std::ios::binary).rdbuf();
    // Only the first half of the saved planner's bytes is written, so reading it runs out part way
    // through.
    std::ofstream(file("cut.uvk"), std::ios::binary) << saved.str().substr(0, saved.str().size() / 2);
    const CliRun cut = vyn("plan --from '" + file("cut.uvk") + "'");
    EXPECT_EQ(cut.code, 1);
    // rfind from position 0 checks that the message starts with the file's name and the stream
    // error. The offset that follows is not fixed.
    EXPECT_EQ(cut.err.rfind("vyn: " + file("cut.uvk") + ": Invalid object stream at offset ", 0), 0u) << cut.err;
    EXPECT_NE(cut.err.find(" expected, found "), std::string::npos) << cut.err;
}

TEST_F(PlanCliTest, ValuesShowWhatTheControlShows) {
    const json approvals = run("values TypeApproval --set AntennaSize='2.4 Meter Tamsel'");
    // An antenna size that offers one approval lists "Not Required" first, and that is also its
    // initial text.
    EXPECT_EQ(approvals["values"], json::array({"Not Required", "EUTELSAT"}));
    EXPECT_EQ(approvals["text"], "Not Required");
    const json cable = run("values MotorCableLength");
    // A free-text field has no list of values, yet it shows its default text and is enabled.
    EXPECT_EQ(cable["values"], json::array());
    EXPECT_EQ(cable["text"], "100");
    EXPECT_EQ(cable["enabled"], true);
}

#endif

}  // namespace
