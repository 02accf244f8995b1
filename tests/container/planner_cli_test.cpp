// planner_cli_test.cpp - `vyn filekind` and `vyn quote build` on a planner saved
// by the data container's controller from the sample data.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <catalog/accessory_tables.h>
#include <catalog/antenna_tables.h>
#include <container/data_container.h>
#include <datasets/quote_dataset.h>
#include <framework/base/numbers.h>
#include <framework/base/platform.h>
#include <framework/persist/app_paths.h>
#include <lom/quote_list.h>
#include <planner/planner_controller.h>

#include "framework/base/run_cli.h"
#include "framework/base/temp_folder.h"

namespace vyn {
namespace {

#ifdef VYN_CLI

namespace fs = std::filesystem;

using vyn::testing::CliRun;

// Each test gets its own temporary folder holding app/, config/ and data/. The sample catalog is
// copied into app/data, and the command-line program is run against it with --root.
class PlannerCliTest : public ::testing::Test {
protected:
    // setPlatform returns the services it replaces, which the destructor reinstalls. platform_ is
    // declared before previous_, so the recording platform is already constructed when its address
    // is installed.
    PlannerCliTest() : previous_(setPlatform(&platform_)) {
        for (const char* sub : {"app", "config", "data"}) fs::create_directories(temp_.path() + sub);
        fs::copy(std::string(VYN_SOURCE_DIR) + "/sample/data", root() + "data", fs::copy_options::recursive);
        // Runs after the copy, so the framework's paths point at an application folder that
        // already holds the catalog.
        initFrameworkPaths(root());
    }
    // Undoes the constructor in reverse: format settings are reset, then the previous platform is
    // put back. temp_ is destroyed only after that.
    ~PlannerCliTest() override {
        resetFormatSettings();
        setPlatform(previous_);
    }

    std::string root() const { return temp_.path() + "app/"; }
    std::string file(const std::string& name) const { return temp_.path() + name; }

    // The program runs with the temporary folder as its working directory and the root passed
    // single-quoted. args is appended to the same command line, so the tests quote file paths in
    // it the same way.
    CliRun vyn(const std::string& args) const {
        return vyn::testing::runCli(VYN_CLI, temp_.path(), "--root '" + root() + "' " + args);
    }

    /// A 2.4 m motorized Ku-band transmit/receive station planned, as the wizard
    /// does, on a controller of its own linked to every table of the container,
    /// and saved as `name`.
    void savePlanner(const std::string& name) {
        // Loading the container reads the whole copied catalog. Any load error stops the helper
        // before a planner is built.
        TDataContainer container(nullptr);
        ASSERT_EQ(container.LoadErrors().Count(), 0);
        TComponent wizard(nullptr);
        wizard.SetName("frmVynWizard");
        auto* quotes = new TQuoteDataset(&wizard);
        quotes->SetName("QuoteDataset1");
        // The quote dataset and the planner both take the wizard component as owner and are given
        // fixed names.
        auto* planner = new TVynPlannerController2(&wizard);
        planner->SetName("VynPlannerController21");
        TVynPlannerController2& p = *planner;
        const TVynPlannerController2& own = *container.Planner();
        // The new controller shares the tables of the container's own planner instead of loading
        // its own. The tables that planner does not expose are looked up in the container by
        // component name.
        p.SetLOMData(own.GetLOMData());
        p.SetDescData(own.GetDescData());
        p.SetDescParts(own.GetDescParts());
        p.SetAntennaData(own.AntennaData());
        p.SetAxisPolKitData(own.AxisPolKitData());
        p.SetFeedData(own.FeedData());
        p.SetMotorData(own.MotorData());
        p.SetMotorAccess(own.MotorAccess());
        p.SetAddCharges(own.AddCharges());
        p.SetAntennaSizes(own.AntennaSizes());
        p.SetFeedHeat(own.FeedHeat());
        p.SetAntennaMount(own.AntennaMount());
        p.SetSTDOptions(own.STDOptions());
        p.SetSTDSpares(own.STDSpares());
        p.SetIFLCable(own.IFLCable());
        p.SetDehydratorData(own.DehydratorData());
        p.SetOptionsData(own.OptionsData());
        p.SetTypeApprovedData(container.component<TTypeApprovedData>("TypeApprovedData1"));
        p.SetHotAirDeIceData(container.component<THotAirDeIceData>("HotAirDeIceData1"));
        p.SetAntiIcingData(container.component<TAntiIceData>("AntiIceData1"));
        p.SetSnowShieldData(container.component<TSnowShieldsData>("SnowShieldsData1"));
        p.SetAntIFL(container.component<TAntennaIFLData>("AntennaIFLData1"));
        // Entries are built into the helper's own quote dataset, while the container's quote
        // dataset is set as the destination.
        p.SetQuoteDataSet(quotes);
        p.SetDestinationQDS(container.QuoteDataset());
        // These choices select band, polarization, size and part numbers for the antenna, the
        // feed, the anti-icing pads and their controller. The quote build test later finds them
        // under groups such as Antenna, Feeds and Antenna Heating.
        p.SetBand(TBand::Ku);
        p.SetPolarization(TPolarization::Linear);
        p.SetAntennaSize(as24MeterTamsel);
        p.SetPartNumber(kAntennaSelection, "ANT24-KU-MT");
        p.SetPartNumber(kFeedSystem, "FDS24-KU-L2T");
        p.SetMotorTracking(mtTracking);
        p.SetMotorSpeed(msMedium);
        p.SetDeIce(diAntiIcingPads);
        p.SetPartNumber(kDeIceOptions, "AIP-24");
        p.SetPartNumber(kAntiIceController, "AIC-120");
        // The count check guards Items(0). Marking the first standard option as added to the quote
        // is what gives the built quote its Standard Options group.
        ASSERT_GT(p.StandardOptions().Count(), 0);
        p.StandardOptions().Items(0)->FOptionAdd = oaAddToQuote;
        TStringList missing;
        // CheckDataConnections fills missing with what is not linked. It must report every link
        // present before the planner is saved.
        ASSERT_TRUE(p.CheckDataConnections(missing));
        // Set on the helper's own quote list; the build test expects to read it back under
        // ContactInfo.
        quotes->QuoteList().ContactInfo().CompanyName = "Customer Inc";
        p.SaveToFile(name);
    }

    TRecordingPlatform platform_;
    IPlatformServices* previous_;
    testing::TempFolder temp_;
};

TEST_F(PlannerCliTest, QuoteBuildPrintsTheCompleteQuote) {
    savePlanner(file("station.uvk"));
    // quote build reads the saved planner and prints the quote as JSON on standard output. It also
    // writes the quote to the --quote file, which the second half of the test shows.
    const CliRun r = vyn("quote build --from '" + file("station.uvk") + "' --quote '" + file("station.mzt") + "'");
    ASSERT_EQ(r.code, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["properties"]["Description"], "2.4 Meter Tamsel Vyn, Ku-Band,Transmit/Receive");
    EXPECT_EQ(j["ContactInfo"]["CompanyName"], "Customer Inc");
    std::set<std::string> groups;
    for (const auto& e : j["entries"]) {
        groups.insert(e["Group"].get<std::string>());
        // This placeholder description marks a part number the catalog could not resolve, so every
        // entry must have been found.
        EXPECT_NE(e["Desc"], "Part Not Found : Call for Price and Availability") << e["PartNo"];
    }
    EXPECT_EQ(groups, (std::set<std::string>{"Antenna", "Motorization", "Antenna Mount", "Antenna Heating", "Standard Options",
                                             "IFL Cable and RF Waveguide", "Dehydrators", "Feeds", "Options"}));
    // The antenna chosen in savePlanner comes first and is flagged as the main entry.
    EXPECT_EQ(j["entries"][0]["PartNo"], "ANT24-KU-MT");
    EXPECT_EQ(j["entries"][0]["Main"], true);
    // Only the last entry's TotalCost is checked, and only for being positive.
    EXPECT_GT(j["entries"].back()["TotalCost"].get<double>(), 0);

    // The saved quotation shows the same entries.
    const CliRun shown = vyn("quote show '" + file("station.mzt") + "'");
    ASSERT_EQ(shown.code, 0) << shown.err;
    // quote show re-reads the .mzt file, and its entries must equal the built ones exactly.
    EXPECT_EQ(nlohmann::json::parse(shown.out)["entries"], j["entries"]);
}

TEST_F(PlannerCliTest, FileKinds) {
    savePlanner(file("station.uvk"));
    std::ofstream(file("short.bin"), std::ios::binary) << "WIZU";
    struct Case {
        std::string name;
        const char* out;
    };
    // A saved planner reports kind 3. A four-byte file and a missing file both report 0, and all
    // three exit with code 0.
    const Case cases[] = {{file("station.uvk"), "3\n"}, {file("short.bin"), "0\n"}, {file("missing.uvk"), "0\n"}};
    for (const Case& c : cases) {
        const CliRun r = vyn("filekind '" + c.name + "'");
        EXPECT_EQ(r.code, 0) << c.name;
        EXPECT_EQ(r.out, c.out) << c.name;
    }
    // With no file argument the program exits with code 2, distinct from the code 1 that the
    // refusals below use.
    EXPECT_EQ(vyn("filekind").code, 2);
}

TEST_F(PlannerCliTest, QuoteBuildRefusesWhatIsNoReadablePlanner) {
    savePlanner(file("station.uvk"));
    std::stringstream bytes;
    // Reads the whole saved planner as raw bytes.
    bytes << std::ifstream(file("station.uvk"), std::ios::binary).rdbuf();
    std::string old = bytes.str();
    // Overwrites the first eight bytes with a different signature of the same length and keeps the
    // rest of the file. Loading therefore reaches the controller's own file-type check.
    old.replace(0, 8, std::string("PRJU\xAAJRP"));
    std::ofstream(file("old.uvk"), std::ios::binary) << old;
    std::ofstream(file("text.uvk"), std::ios::binary) << "not a planner";

    CliRun r = vyn("quote build --from '" + file("old.uvk") + "'");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("Invalid File Type in TVynPlannerController2"), std::string::npos) << r.err;
    // Plain text is refused earlier, with the program's own message that the file is not a
    // planner.
    r = vyn("quote build --from '" + file("text.uvk") + "'");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("is not a planner file"), std::string::npos) << r.err;
    EXPECT_EQ(vyn("quote build --from '" + file("missing.uvk") + "'").code, 1);
    // A missing --from is a usage error with code 2, like filekind without a file.
    EXPECT_EQ(vyn("quote build").code, 2);
}

#endif

}  // namespace
}  // namespace vyn
