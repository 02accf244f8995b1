// planner_session_test.cpp - the main window's rules without the window: the
// planner image after New, a section run, Open, Save and Save As; the section
// tree's IFL rule; the status texts and the File menu's state; the wizard runs
// headless over its own logic.
#include <rules/planner_session.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <container/container_components.h>
#include <container/data_container.h>
#include <datasets/quote_dataset.h>
#include <framework/base/numbers.h>
#include <framework/base/paths.h>
#include <framework/base/platform.h>
#include <framework/persist/app_paths.h>
#include <framework/streams/stream.h>
#include <lom/contact_info.h>
#include <lom/quote_list.h>
#include <planner/planner_controller.h>
#include <rules/wizard_logic.h>

#include "rules/headless_wizard.h"
#include "container/sample_app.h"

namespace vyn {
namespace {

namespace fs = std::filesystem;

using testing::HeadlessWizard;

// Each test gets a fresh container and a session. The session's wizard factory counts the wizards
// it makes and builds a HeadlessWizard on the current run_. Its main-window hooks append "hide",
// "show", "feedback" and "release feedback" to events_, so a test checks the window sequence by
// comparing that vector. The factory copies run_ when a wizard is made, so userChooses must set it
// before the call that opens the wizard.
class PlannerSessionTest : public ::testing::Test {
protected:
    PlannerSessionTest() {
        container_ = std::make_unique<TDataContainer>(nullptr);
        TSessionHooks hooks;
        hooks.HideMain = [this] { events_.push_back("hide"); };
        hooks.ShowMain = [this] { events_.push_back("show"); };
        hooks.ShowFeedback = [this] { events_.push_back("feedback"); };
        hooks.ReleaseFeedback = [this] { events_.push_back("release feedback"); };
        session_ = std::make_unique<TPlannerSession>(
            *container_,
            [this]() -> std::unique_ptr<IPlannerWizard> {
                ++wizardsCreated_;
                return std::make_unique<HeadlessWizard>(*container_, run_);
            },
            hooks);
    }
    // The session goes first because it was built on the container; both are released before the
    // remaining members, and the sample folder goes last.
    ~PlannerSessionTest() override {
        session_.reset();
        container_.reset();
    }

    /// The user's run: the size, a planner file name, then Finish (or Cancel).
    void userChooses(TAntennaSize size, const std::string& fileName, bool finish = true) {
        // Captures size, file name and finish by value because the run happens after userChooses
        // returns. It records the layout and antenna size the wizard came up with before
        // overwriting the size, and leaves the wizard's file name unset when fileName is empty.
        run_ = [=, this](TVynWizardLogic& logic) {
            seenLayout_ = logic.Pages().Layout();
            seenSize_ = logic.Controller().AntennaSize();
            logic.Controller().SetAntennaSize(size);
            // Only the bare name is given; the tests expect the saved file with ".uvk" added, so
            // "station" becomes root_ + "station.uvk".
            if (!fileName.empty()) logic.Controller().SetWizardFileName(root_ + fileName);
            return finish;
        };
    }

    void write(const std::string& name, const std::string& bytes) {
        std::ofstream(root_ + name, std::ios::binary) << bytes;
    }

    // platform_ and root_ are declared after app_, so they are initialized from it once it exists.
    testing::SampleAppFolder app_{{"data"}};
    TRecordingPlatform& platform_ = app_.platform();
    const std::string root_ = app_.root();
    std::unique_ptr<TDataContainer> container_;
    std::unique_ptr<TPlannerSession> session_;
    std::function<bool(TVynWizardLogic&)> run_;
    std::vector<std::string> events_;
    int wizardsCreated_ = 0;
    std::string seenLayout_;
    // The default differs from the 2.4 m size, so a check for as24MeterTamsel passes only when the
    // wizard really loaded that planner.
    TAntennaSize seenSize_ = as12MeterTamsel;
};

TEST_F(PlannerSessionTest, AtStartNothingIsLoaded) {
    EXPECT_FALSE(session_->TreeEnabled());
    EXPECT_TRUE(session_->ImageEmpty());
    EXPECT_TRUE(session_->IFLSections());
    EXPECT_FALSE(session_->SaveEnabled());
    EXPECT_FALSE(session_->SaveAsEnabled());
    EXPECT_EQ(session_->StatusState(), "Inactive");
    EXPECT_EQ(session_->StatusAntenna(), "");
    EXPECT_EQ(session_->StatusFile(), "");
    // A disabled tree opens nothing.
    EXPECT_FALSE(session_->OpenSection(1));
    EXPECT_EQ(wizardsCreated_, 0);
}

TEST_F(PlannerSessionTest, TheNodesAndTheirLayouts) {
    const auto& nodes = sectionNodes();
    ASSERT_EQ(nodes.size(), 11u);
    EXPECT_STREQ(nodes[0].Text, "Earth Station Antenna Planner");
    EXPECT_STREQ(nodes[8].Text, "IFL Cable Selection");
    EXPECT_STREQ(nodes[9].Text, "Dehydrator Selection");
    // Every layout is one the wizard knows.
    TVynWizardLogic logic(*container_);
    for (const TSectionNode& node : nodes) EXPECT_NO_THROW(logic.SetLayout(node.Layout)) << node.Layout;
    // Node 4 maps to "Feeds", and 11, one past the last of the 11 nodes, gives an empty layout.
    EXPECT_EQ(TPlannerSession::NodeLayout(4), "Feeds");
    EXPECT_EQ(TPlannerSession::NodeLayout(11), "");
}

TEST_F(PlannerSessionTest, NewThenCancelChangesNothing) {
    const int quoteLines = container_->QuoteDataset()->QuoteList().Count();
    // The run is cancelled although it set a size and a file name. The main window is hidden and
    // shown without feedback, the image stays empty, the quote keeps its line count and no planner
    // file appears.
    userChooses(as24MeterTamsel, "cancelled", false);
    EXPECT_FALSE(session_->New());
    EXPECT_EQ(wizardsCreated_, 1);
    EXPECT_EQ(events_, (std::vector<std::string>{"hide", "show"}));
    EXPECT_TRUE(session_->ImageEmpty());
    EXPECT_FALSE(session_->TreeEnabled());
    EXPECT_EQ(session_->StatusState(), "Inactive");
    EXPECT_EQ(container_->QuoteDataset()->QuoteList().Count(), quoteLines);
    EXPECT_FALSE(fs::exists(root_ + "cancelled.uvk"));
    // The hourglass came back.
    ASSERT_FALSE(platform_.cursors.empty());
    EXPECT_EQ(platform_.cursors.back(), TBusyCursor::crDefault);
}

TEST_F(PlannerSessionTest, NewThenFinishKeepsThePlannerAndShowsIt) {
    userChooses(as24MeterTamsel, "station");
    ASSERT_TRUE(session_->New());
    // A finished run shows feedback between hide and show, enables the tree and both save
    // commands, and keeps an image byte-equal to the file the wizard wrote.
    EXPECT_EQ(events_, (std::vector<std::string>{"hide", "feedback", "release feedback", "show"}));
    EXPECT_TRUE(session_->TreeEnabled());
    EXPECT_TRUE(session_->SaveEnabled());
    EXPECT_TRUE(session_->SaveAsEnabled());

    // The image is exactly the planner file the wizard saved.
    const std::string file = root_ + "station.uvk";
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(session_->Image().bytes(), readFileBytes(file));

    // The container's quote is a copy of the wizard's.
    EXPECT_GT(container_->QuoteDataset()->QuoteList().Count(), 0);
    EXPECT_TRUE(container_->QuoteDataset()->Active());

    // The status: size name and antenna part number, and the planner file.
    TVynPlannerController2& reader = *container_->Planner();
    // The container's planner, loaded from the same file, supplies the expected status: the size
    // name and antenna part number joined by " - ".
    reader.LoadFromFile(file);
    EXPECT_EQ(session_->StatusState(), "Edit");
    EXPECT_EQ(session_->StatusAntenna(),
              reader.AntennaSizeString() + " - " + reader.GetPartNumber(kAntennaSelection));
    EXPECT_NE(reader.GetPartNumber(kAntennaSelection), "");
    EXPECT_EQ(session_->StatusFile(), "Planner File:" + file);
}

TEST_F(PlannerSessionTest, AFinishedRunWithoutAFileNameShowsAnEmptyPlannerFile) {
    userChooses(as24MeterTamsel, "");
    ASSERT_TRUE(session_->New());
    // With no file name the status text ends right after the label, yet the image is filled.
    EXPECT_EQ(session_->StatusFile(), "Planner File:");
    EXPECT_FALSE(session_->ImageEmpty());
}

TEST_F(PlannerSessionTest, TheIFLSectionsFollowTheSizeOfTheLastRun) {
    struct Case {
        TAntennaSize size;
        bool ifl;
    };
    // ant_ifl.dat: the 1.2 m antenna needs no IFL section, the 2.4 m one does.
    for (const Case& c : {Case{as12MeterTamsel, false}, Case{as24MeterTamsel, true}, Case{as12MeterTamsel, false}}) {
        userChooses(c.size, "");
        ASSERT_TRUE(session_->New());
        EXPECT_EQ(session_->IFLSections(), c.ifl);
        // The IFL and dehydrator nodes follow the flag, nodes 0, 1, 7 and 10 are selectable in
        // every case, and node 6 only for a size other than 1.2 m.
        for (int node : {kIFLCableNode, kDehydratorNode}) EXPECT_EQ(session_->CanSelectNode(node), c.ifl);
        for (int node : {0, 1, 7, 10}) EXPECT_TRUE(session_->CanSelectNode(node));
        // The 1.2 m antenna has no heating either.
        EXPECT_EQ(session_->CanSelectNode(6), c.size != as12MeterTamsel);
        const int before = wizardsCreated_;
        // The run is cancelled, so OpenSection returns false either way; only the wizard count
        // tells an allowed section from a refused one.
        userChooses(c.size, "", false);
        EXPECT_FALSE(session_->OpenSection(kIFLCableNode));
        EXPECT_EQ(wizardsCreated_ - before, c.ifl ? 1 : 0) << "a forbidden section opens no wizard";
    }
}

// Opening a planner file offers the sections that planner has pages for, not
// those of the run before.
TEST_F(PlannerSessionTest, OpenOffersTheSectionsOfTheOpenedPlanner) {
    userChooses(as12MeterTamsel, "small");
    ASSERT_TRUE(session_->New());
    userChooses(as24MeterTamsel, "large");
    ASSERT_TRUE(session_->New());
    // The last run was 2.4 m, so the IFL node is allowed before any file is opened; opening
    // small.uvk must then take that away.
    ASSERT_TRUE(session_->CanSelectNode(kIFLCableNode));

    struct Case {
        const char* file;
        bool large;
    };
    for (const Case& c : {Case{"small.uvk", false}, Case{"large.uvk", true}}) {
        EXPECT_EQ(session_->Open(root_ + c.file), fkPlanner);
        EXPECT_EQ(session_->IFLSections(), c.large) << c.file;
        for (int node : {6, kIFLCableNode, kDehydratorNode}) {
            EXPECT_EQ(session_->CanSelectNode(node), c.large) << c.file << ", node " << node;
            const int before = wizardsCreated_;
            userChooses(as24MeterTamsel, "", false);
            session_->OpenSection(node);
            EXPECT_EQ(wizardsCreated_ - before, c.large ? 1 : 0) << "a section without a page opens no wizard";
        }
        for (int node : {0, 1, 2, 5, 10}) EXPECT_TRUE(session_->CanSelectNode(node)) << c.file << ", node " << node;
    }
}

TEST_F(PlannerSessionTest, ASectionRunsTheWizardOnTheImageWithItsLayout) {
    userChooses(as24MeterTamsel, "station");
    ASSERT_TRUE(session_->New());
    const std::string image = session_->Image().bytes();

    // Cancelled: the wizard saw the planner in the section's layout; nothing changed.
    userChooses(as12MeterTamsel, "", false);
    // Node 4 opens in the "Feeds" layout on the held image, so the wizard sees the 2.4 m size;
    // being cancelled, it leaves the image and the IFL flag as they were.
    EXPECT_FALSE(session_->OpenSection(4));
    EXPECT_EQ(seenLayout_, "Feeds");
    EXPECT_EQ(seenSize_, as24MeterTamsel);
    EXPECT_EQ(session_->Image().bytes(), image);
    EXPECT_TRUE(session_->IFLSections());

    // Finished: the image and the flag follow the run.
    userChooses(as12MeterTamsel, "smaller");
    // A finished run on node 2 replaces the image with the newly written file, and the 1.2 m size
    // turns the IFL flag off.
    EXPECT_TRUE(session_->OpenSection(2));
    EXPECT_EQ(seenLayout_, "AntennaSize");
    EXPECT_EQ(session_->Image().bytes(), readFileBytes(root_ + "smaller.uvk"));
    EXPECT_FALSE(session_->IFLSections());
    EXPECT_EQ(session_->StatusFile(), "Planner File:" + root_ + "smaller.uvk");
}

TEST_F(PlannerSessionTest, OpenActsOnTheFilesKind) {
    userChooses(as24MeterTamsel, "station");
    ASSERT_TRUE(session_->New());
    const std::string planner = readFileBytes(root_ + "station.uvk");

    // A fresh session opens the planner file as its image.
    TPlannerSession fresh(*container_, {});
    // A second session on the same container, built with an empty second argument, opens the
    // planner file. It records the name, takes the file's bytes as its image, enables the tree and
    // shows no message.
    EXPECT_EQ(fresh.Open(root_ + "station.uvk"), fkPlanner);
    EXPECT_EQ(fresh.LastOpenedName(), root_ + "station.uvk");
    EXPECT_EQ(fresh.Image().bytes(), planner);
    EXPECT_TRUE(fresh.TreeEnabled());
    EXPECT_EQ(fresh.StatusState(), "Edit");
    EXPECT_EQ(fresh.StatusFile(), "Planner File:" + root_ + "station.uvk");
    EXPECT_TRUE(platform_.messages.empty());

    struct Case {
        std::string name, bytes;
        int kind;
        std::string message;
    };
    // Each refused file must give exactly one message and its expected kind: 2 for the quotation,
    // which this session, with no explorer set, refuses, and 0 for the two unknown files.
    const Case refused[] = {
        {"quote.mzt", std::string("LOMU\xAAMOL", 8) + "rest", 2,
         TPlannerSession::quotationRefusedText(root_ + "quote.mzt")},
        {"short.uvk", std::string("WIZU\xAAZI", 7), 0, "Unknown File Type : " + root_ + "short.uvk"},
        {"text.uvk", "hello, world", 0, "Unknown File Type : " + root_ + "text.uvk"},
    };
    TPlannerSession empty(*container_, {});
    for (const Case& c : refused) {
        write(c.name, c.bytes);
        // Messages are cleared for each case so the count checks this file alone.
        platform_.messages.clear();
        EXPECT_EQ(fresh.Open(root_ + c.name), c.kind);
        EXPECT_EQ(fresh.LastOpenedName(), root_ + c.name);
        ASSERT_EQ(platform_.messages.size(), 1u) << c.name;
        EXPECT_EQ(platform_.messages[0].text, c.message);
        EXPECT_EQ(fresh.Image().bytes(), planner) << "the image is untouched";
        EXPECT_TRUE(fresh.TreeEnabled());
        // Without a planner loaded before, the tree stays disabled.
        EXPECT_EQ(empty.Open(root_ + c.name), c.kind);
        EXPECT_FALSE(empty.TreeEnabled());
        EXPECT_TRUE(empty.ImageEmpty());
    }
}

TEST_F(PlannerSessionTest, AnOldPlannerIsRefusedNamingTheFile) {
    write("old.uvk", std::string("PRJU\xAAJRP", 8) + std::string(40, '\0'));
    // An old planner is reported as fkOldPlanner with a message naming the file, and the session
    // stays as it was at start: no image, tree disabled, state "Inactive".
    EXPECT_EQ(session_->Open(root_ + "old.uvk"), fkOldPlanner);
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_EQ(platform_.messages[0].text, "Invalid File Type in TVynPlannerController2 : " + root_ + "old.uvk");
    EXPECT_FALSE(session_->TreeEnabled());
    EXPECT_TRUE(session_->ImageEmpty());
    EXPECT_EQ(session_->StatusState(), "Inactive");
}

/// A user's run that makes planner A: a 3.7 m antenna with a discount, a
/// contact and a quotation file, all of which a later planner must not inherit.
bool makePlannerA(TVynWizardLogic& logic, const std::string& root) {
    // Sets values that differ from a new planner's: the size, a 0.1 antenna discount, planner and
    // quotation file names, and two contact fields. Returning true makes the headless wizard
    // finish.
    TVynPlannerController2& c = logic.Controller();
    c.SetAntennaSize(as37Meter);
    c.SetAntennasDiscount(0.1);
    c.SetWizardFileName(root + "a.uvk");
    c.SetQuoteFileName(root + "a.mzt");
    TContactInformation& contact = logic.QuoteDataset().QuoteList().ContactInfo();
    contact.CompanyName = "Acme";
    contact.Fax = "555-FAX";
    return true;
}

/// The quote's antenna entry (null when none).
const TLOMQuoteEntry* antennaOf(const TQuoteDataset& quotes) {
    const TLOMQuoteList& list = quotes.QuoteList();
    // Returns the first non-null entry in group "Antenna" that is marked main.
    for (int i = 0; i < list.Count(); ++i)
        if (const TLOMQuoteEntry* e = list.Items(i); e && e->Group() == "Antenna" && e->Main()) return e;
    return nullptr;
}

TEST_F(PlannerSessionTest, OpenAThenBThenSaveAsKeepsNothingOfA) {
    run_ = [this](TVynWizardLogic& logic) { return makePlannerA(logic, root_); };
    // Planner A is made and saved as a.uvk with a.mzt; planner B, 1.2 m, is made next as b.uvk.
    ASSERT_TRUE(session_->New());
    userChooses(as12MeterTamsel, "b");
    ASSERT_TRUE(session_->New());
    const std::string quotationA = readFileBytes(root_ + "a.mzt");
    ASSERT_FALSE(quotationA.empty());

    // A separate session opens A and then B; each check after B looks for something A set and B
    // did not.
    TPlannerSession window(*container_, [this]() -> std::unique_ptr<IPlannerWizard> {
        return std::make_unique<HeadlessWizard>(*container_, run_);
    });
    EXPECT_EQ(window.Open(root_ + "a.uvk"), fkPlanner);
    EXPECT_EQ(container_->QuoteDataset()->QuoteList().ContactInfo().CompanyName, "Acme");
    EXPECT_EQ(window.Open(root_ + "b.uvk"), fkPlanner);
    EXPECT_TRUE(platform_.messages.empty());

    // B's quote, as shown: its antenna at list price, no contact of A's.
    const TLOMQuoteEntry* antenna = antennaOf(*container_->QuoteDataset());
    ASSERT_NE(antenna, nullptr);
    // B's antenna must carry no discount and its contact no company, though A's were loaded just
    // before.
    EXPECT_TRUE(antenna->IsDiscount(0)) << antenna->PartNo();
    EXPECT_EQ(container_->QuoteDataset()->QuoteList().ContactInfo().CompanyName, "");

    // fileAnswers queues the answer of the next file dialog; SaveAs consumes it.
    platform_.fileAnswers = {root_ + "c.uvk"};
    ASSERT_TRUE(window.SaveAs());
    TVynWizardLogic check(*container_);
    TMemoryStream c(readFileBytes(root_ + "c.uvk"));
    // The saved C is read back into a separate wizard and must show B's size, no discount, no
    // quotation file, C's own name and an empty contact.
    check.Controller().LoadPlanner(c);
    EXPECT_EQ(check.Controller().AntennaSize(), as12MeterTamsel);
    EXPECT_DOUBLE_EQ(check.Controller().AntennasDiscount(), 0);
    EXPECT_EQ(check.Controller().QuoteFileName(), "");
    EXPECT_EQ(check.Controller().WizardFileName(), root_ + "c.uvk");
    const TContactInformation& contact = check.QuoteDataset().QuoteList().ContactInfo();
    EXPECT_EQ(contact.CompanyName, "");
    EXPECT_EQ(contact.Fax, "");

    // A section run on C writes C and no quotation: A's stays as it was.
    run_ = [](TVynWizardLogic&) { return true; };
    // A run that only finishes must rewrite c.uvk to match the image and leave a.mzt byte-equal to
    // before.
    ASSERT_TRUE(window.OpenSection(1));
    EXPECT_EQ(readFileBytes(root_ + "a.mzt"), quotationA);
    EXPECT_EQ(readFileBytes(root_ + "c.uvk"), window.Image().bytes());
}

TEST_F(PlannerSessionTest, SaveWritesThePlannerOpenedLast) {
    userChooses(as24MeterTamsel, "station1");
    ASSERT_TRUE(session_->New());
    const std::string station1 = root_ + "station1.uvk";
    // copy.uvk is written by SaveAs here so the later Save can be checked not to touch it.
    platform_.fileAnswers = {root_ + "copy.uvk"};
    ASSERT_TRUE(session_->SaveAs());
    const std::string copy = readFileBytes(root_ + "copy.uvk");

    EXPECT_EQ(session_->Open(station1), fkPlanner);
    EXPECT_EQ(session_->PlannerFileName(), station1);
    EXPECT_EQ(session_->StatusFile(), "Planner File:" + station1);
    // Deleting station1.uvk before Save proves that Save writes it afresh to the name last opened,
    // with no dialog.
    fs::remove(station1);
    EXPECT_TRUE(session_->Save());
    EXPECT_TRUE(platform_.fileAnswers.empty()) << "no dialog";
    EXPECT_EQ(readFileBytes(station1), session_->Image().bytes());
    EXPECT_EQ(readFileBytes(root_ + "copy.uvk"), copy) << "the earlier Save As target is untouched";

    // A planner copied under another name is that name's planner: Save, the
    // status bar and a finished section run all use it.
    fs::copy_file(station1, root_ + "moved.uvk");
    const std::string moved = root_ + "moved.uvk";
    EXPECT_EQ(session_->Open(moved), fkPlanner);
    EXPECT_EQ(session_->PlannerFileName(), moved);
    EXPECT_EQ(session_->StatusFile(), "Planner File:" + moved);
    const std::string before = readFileBytes(station1);
    run_ = [](TVynWizardLogic&) { return true; };
    // A finished section run on the copy writes moved.uvk, leaves station1.uvk as it was, and
    // keeps the moved name in the status.
    ASSERT_TRUE(session_->OpenSection(2));
    EXPECT_EQ(readFileBytes(station1), before);
    EXPECT_EQ(readFileBytes(moved), session_->Image().bytes());
    EXPECT_EQ(session_->StatusFile(), "Planner File:" + moved);
}

TEST_F(PlannerSessionTest, ADamagedPlannerIsNamedAndThePlannerHeldBeforeStays) {
    run_ = [this](TVynWizardLogic& logic) { return makePlannerA(logic, root_); };
    ASSERT_TRUE(session_->New());
    userChooses(as12MeterTamsel, "b");
    ASSERT_TRUE(session_->New());
    const std::string b = readFileBytes(root_ + "b.uvk");
    // The damaged file is the first half of B's bytes.
    write("damaged.uvk", b.substr(0, b.size() / 2));

    ASSERT_EQ(session_->Open(root_ + "a.uvk"), fkPlanner);
    const std::string image = session_->Image().bytes();
    const std::string status = session_->StatusAntenna() + session_->StatusFile();
    // The container's planner and quote are captured before the damaged open so they can be
    // compared afterwards.
    TMemoryStream held;
    container_->Planner()->SaveToStream(held);
    const int lines = container_->QuoteDataset()->QuoteList().Count();

    // The damaged file still reports fkPlanner but gives one message naming it. The image, file
    // name, status, planner stream, quote lines and A's contact all stay as they were.
    EXPECT_EQ(session_->Open(root_ + "damaged.uvk"), fkPlanner);
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_NE(platform_.messages[0].text.find(" : " + root_ + "damaged.uvk"), std::string::npos)
        << platform_.messages[0].text;
    EXPECT_EQ(session_->Image().bytes(), image);
    EXPECT_EQ(session_->PlannerFileName(), root_ + "a.uvk");
    EXPECT_EQ(session_->StatusAntenna() + session_->StatusFile(), status);
    TMemoryStream after;
    container_->Planner()->SaveToStream(after);
    EXPECT_EQ(after.bytes(), held.bytes());
    EXPECT_EQ(container_->QuoteDataset()->QuoteList().Count(), lines);
    EXPECT_EQ(container_->QuoteDataset()->QuoteList().ContactInfo().CompanyName, "Acme");

    // Save still writes A.
    EXPECT_TRUE(session_->Save());
    EXPECT_EQ(readFileBytes(root_ + "a.uvk"), image);
}

TEST_F(PlannerSessionTest, SaveAsRenamesThePlannerAndSaveWritesItThere) {
    userChooses(as24MeterTamsel, "");
    ASSERT_TRUE(session_->New());

    // Save without a planner file runs Save As; a cancelled dialog writes nothing.
    EXPECT_FALSE(session_->Save());
    EXPECT_EQ(session_->PlannerFileName(), "");

    platform_.fileAnswers = {root_ + "copy.txt"};
    // The dialog answer ends in .txt, yet the planner is written as copy.uvk and no .txt file
    // appears.
    ASSERT_TRUE(session_->Save());
    const std::string copy = root_ + "copy.uvk";
    EXPECT_EQ(session_->PlannerFileName(), copy);
    EXPECT_FALSE(fs::exists(root_ + "copy.txt"));
    EXPECT_EQ(readFileBytes(copy), session_->Image().bytes());
    EXPECT_EQ(session_->StatusFile(), "Planner File:" + copy);
    // The saved planner names itself.
    TVynPlannerController2& reader = *container_->Planner();
    // Reading copy.uvk back shows the saved planner carries its new file name.
    reader.LoadFromFile(copy);
    EXPECT_EQ(reader.WizardFileName(), copy);

    // Save now writes the same file without asking.
    fs::remove(copy);
    // With copy.uvk deleted, Save writes it again and consumes no dialog answer.
    EXPECT_TRUE(session_->Save());
    EXPECT_TRUE(platform_.fileAnswers.empty());
    EXPECT_EQ(readFileBytes(copy), session_->Image().bytes());
}

TEST_F(PlannerSessionTest, WithoutAPlannerSaveWritesNothingAndSaysWhy) {
    platform_.fileAnswers = {root_ + "empty.uvk"};
    // Both commands show the nothing-to-save message, one each, and neither opens the dialog nor
    // writes the queued file.
    EXPECT_FALSE(session_->Save());
    EXPECT_FALSE(session_->SaveAs());
    EXPECT_EQ(platform_.fileAnswers.size(), 1u) << "no dialog was shown";
    EXPECT_FALSE(fs::exists(root_ + "empty.uvk"));
    ASSERT_EQ(platform_.messages.size(), 2u);
    for (const auto& m : platform_.messages) EXPECT_EQ(m.text, TPlannerSession::kNothingToSaveText);
}

TEST_F(PlannerSessionTest, SaveAsOffersThePlannersCurrentName) {
    userChooses(as24MeterTamsel, "station");
    ASSERT_TRUE(session_->New());
    // The name the wizard run gave it, then the file it was saved as.
    EXPECT_FALSE(session_->SaveAs());
    platform_.fileAnswers = {root_ + "copy.uvk"};
    ASSERT_TRUE(session_->SaveAs());
    EXPECT_FALSE(session_->SaveAs());
    EXPECT_EQ(platform_.fileDialogStarts,
              (std::vector<std::string>{root_ + "station.uvk", root_ + "station.uvk", root_ + "copy.uvk"}));
    // A planner without a name offers none: the dialog starts in the documents folder.
    userChooses(as24MeterTamsel, "");
    TPlannerSession unnamed(*container_, [this]() -> std::unique_ptr<IPlannerWizard> {
        return std::make_unique<HeadlessWizard>(*container_, run_);
    });
    ASSERT_TRUE(unnamed.New());
    platform_.fileDialogStarts.clear();
    // Save without a file name runs Save As, whose dialog starts with an empty name; no answer is
    // queued, so it returns false.
    EXPECT_FALSE(unnamed.Save());
    EXPECT_EQ(platform_.fileDialogStarts, std::vector<std::string>{""});
}

TEST_F(PlannerSessionTest, OpenDialogOffersPlannerFiles) {
    EXPECT_FALSE(session_->OpenDialog());  // cancelled
    userChooses(as24MeterTamsel, "station");
    ASSERT_TRUE(session_->New());
    TPlannerSession other(*container_, {});
    platform_.fileAnswers = {root_ + "station.uvk"};
    EXPECT_TRUE(other.OpenDialog());
    // A session with no explorer offers only planner files, plus all files, in the dialog filter.
    EXPECT_EQ(container_->OpenDialog()->FFilter, "(Vyn Planner File *.uvk)|*.uvk|(All Files *.*)|*.*");
    EXPECT_EQ(other.LastOpenedName(), root_ + "station.uvk");
    EXPECT_TRUE(other.TreeEnabled());
}

TEST_F(PlannerSessionTest, MissingCatalogLinksAreShownAndTheWizardIsNotRun) {
    // Removing the DehydratorData1 component makes New fail before the main window is hidden: one
    // message mentions the dehydrator, no events are recorded, no image or file is made, and the
    // normal cursor comes back.
    delete container_->FindComponent("DehydratorData1");
    userChooses(as24MeterTamsel, "never");
    EXPECT_FALSE(session_->New());
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_NE(platform_.messages[0].text.find("Dehydrator"), std::string::npos) << platform_.messages[0].text;
    EXPECT_TRUE(events_.empty()) << "the main window stays";
    EXPECT_TRUE(session_->ImageEmpty());
    EXPECT_FALSE(fs::exists(root_ + "never.uvk"));
    EXPECT_EQ(platform_.cursors.back(), TBusyCursor::crDefault);
}

/// An explorer visit without a window: records the file it was given and
/// answers the file it "closed" on.
class RecordedExplorer : public IExplorerWindow {
public:
    // events is held by reference, so the fixture's events_ must outlive the window. An empty
    // closeOn_ makes FileName answer the name it was given.
    RecordedExplorer(std::vector<std::string>& events, std::string closeOn, std::function<void()> whileShown)
        : events_(events), closeOn_(std::move(closeOn)), whileShown_(std::move(whileShown)) {}
    void SetFileName(const std::string& fileName) override { given_ = fileName; }
    std::string FileName() const override { return closeOn_.empty() ? given_ : closeOn_; }
    // Logs the file name it was given, then runs whileShown_ so a test can inspect the container
    // while the window counts as open.
    void ShowModal() override {
        events_.push_back("explorer '" + given_ + "'");
        if (whileShown_) whileShown_();
    }

private:
    std::vector<std::string>& events_;
    std::string given_, closeOn_;
    std::function<void()> whileShown_;
};

class PlannerSessionExplorerTest : public PlannerSessionTest {
protected:
    PlannerSessionExplorerTest() {
        // The factory checks that it is handed the fixture's own session. It copies closeOn_ and
        // whileShown_ when the window is made, so tests set them before the call that opens the
        // explorer.
        session_->SetExplorer([this](TPlannerSession& session) -> std::unique_ptr<IExplorerWindow> {
            EXPECT_EQ(&session, session_.get());
            return std::make_unique<RecordedExplorer>(events_, closeOn_, whileShown_);
        });
    }
    std::string closeOn_;
    std::function<void()> whileShown_;
};

TEST_F(PlannerSessionExplorerTest, NewEndingWithOKOpensTheExplorerOnTheQuote) {
    int linesShown = -1;
    whileShown_ = [&] { linesShown = container_->QuoteDataset()->QuoteList().Count(); };
    userChooses(as24MeterTamsel, "station");
    // The expected sequence has a second hide before the feedback is released, the explorer given
    // an empty name, and two shows. A positive linesShown means the quote was filled before the
    // explorer showed.
    ASSERT_TRUE(session_->New());
    // The feedback stays until the explorer opens; the main window is hidden meanwhile.
    EXPECT_EQ(events_, (std::vector<std::string>{"hide", "feedback", "hide", "release feedback", "explorer ''",
                                                 "show", "show"}));
    EXPECT_GT(linesShown, 0);
    EXPECT_EQ(session_->LastOpenedName(), "");

    // Cancelled: no explorer.
    events_.clear();
    userChooses(as24MeterTamsel, "", false);
    EXPECT_FALSE(session_->New());
    EXPECT_EQ(events_, (std::vector<std::string>{"hide", "show"}));
}

TEST_F(PlannerSessionExplorerTest, AQuotationOpensInTheExplorerAndItsNameComesBack) {
    // A one-line quotation is saved to quote.mzt and the dataset emptied, so the line count seen
    // while the explorer shows can only come from the file.
    container_->QuoteDataset()->QuoteList().AddNew()->SetPartNo("ABK-12");
    container_->QuoteDataset()->SaveQuotationFile(root_ + "quote.mzt");
    container_->QuoteDataset()->EmptyDataset();
    int linesShown = -1;
    whileShown_ = [&] { linesShown = container_->QuoteDataset()->QuoteList().Count(); };
    closeOn_ = root_ + "renamed.mzt";
    EXPECT_EQ(session_->Open(root_ + "quote.mzt"), fkQuotation);
    EXPECT_EQ(linesShown, 1) << "the file is loaded before the window shows";
    EXPECT_EQ(events_, (std::vector<std::string>{"hide", "release feedback", "explorer '" + root_ + "quote.mzt'",
                                                 "show"}));
    // The name comes from the explorer's FileName, here closeOn_, not from the opened file.
    EXPECT_EQ(session_->LastOpenedName(), root_ + "renamed.mzt");
    EXPECT_TRUE(platform_.messages.empty());
    EXPECT_FALSE(session_->TreeEnabled()) << "no planner was loaded before";

    // Without a file the explorer opens on the quote as it is.
    events_.clear();
    closeOn_.clear();
    session_->ShowExplorer();
    // The explorer entry is the third event, so events_[2] checks the name it was given.
    EXPECT_EQ(events_[2], "explorer ''");
    EXPECT_EQ(session_->LastOpenedName(), "");

    // The Open dialog now offers quotations too.
    platform_.fileAnswers = {};
    session_->OpenDialog();
    EXPECT_EQ(container_->OpenDialog()->FFilter, TPlannerSession::kOpenAllFilter);
}

TEST_F(PlannerSessionExplorerTest, ADamagedQuotationIsReportedAndNoWindowOpens) {
    write("bad.mzt", std::string("LOMU\xAAMOL", 8) + "not a stream");
    // The failure surfaces as an exception from ShowExplorer, and no explorer event is recorded.
    EXPECT_ANY_THROW(session_->ShowExplorer(root_ + "bad.mzt"));
    for (const std::string& e : events_) EXPECT_EQ(e.find("explorer"), std::string::npos) << e;
}

}  // namespace
}  // namespace vyn
