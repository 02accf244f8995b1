// wizard_logic_test.cpp - the planner wizard's page sequence and window rules,
// run headless on the sample data: which pages a run offers, which controls and
// messages show, the option grids and Finish.
#include <rules/wizard_logic.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include <container/data_container.h>
#include <datasets/attach_dataset.h>
#include <datasets/quote_dataset.h>
#include <framework/base/numbers.h>
#include <framework/base/platform.h>
#include <framework/editing/property_edit_logic.h>
#include <framework/persist/app_paths.h>
#include <framework/streams/stream.h>
#include <lom/quote_list.h>
#include <planner/planner_controller.h>

#include "container/sample_app.h"

namespace vyn {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;
using testing::SampleAppFolder;
using testing::TempFolder;

// ---- the page sequence on its own ----

TWizardPages fivePages() {
    // Five pages a to e at indexes 0 to 4; "All" holds every page, "Tail" only c and d at indexes
    // 2 and 3.
    TWizardPages pages;
    for (const char* name : {"a", "b", "c", "d", "e"}) pages.AddPage(name, std::string("Title ") + name);
    pages.AddLayout("All", {"a", "b", "c", "d", "e"});
    pages.AddLayout("Tail", {"c", "d"});
    return pages;
}

TEST(WizardPagesTest, ALayoutIncludesExactlyItsPagesAndActivatesTheFirst) {
    TWizardPages pages = fivePages();
    Names shown;
    // Called with a page's index before it becomes active, so `shown` records each page actually
    // visited.
    pages.OnPreActivate = [&](int page) { shown.push_back(pages.Page(page).Name); };
    // Tail includes only c and d and activates c, index 2, leaving nothing to go back to.
    pages.SetLayout("Tail");
    EXPECT_EQ(pages.IncludedNames(), (Names{"c", "d"}));
    EXPECT_EQ(pages.ActivePage(), 2);
    EXPECT_FALSE(pages.CanGoBack());
    EXPECT_STREQ(pages.NextCaption(), "Next >");
    // Outside the layout an include flag has no effect.
    pages.SetInclude(0, true);
    EXPECT_EQ(pages.IncludedNames(), (Names{"c", "d"}));
    EXPECT_TRUE(pages.Next());
    // On the last included page the Next button reads "&Finish" instead of "Next >".
    EXPECT_STREQ(pages.NextCaption(), "&Finish");
    // Next fails on the last page and activates nothing, so `shown` stays {c, d}.
    EXPECT_FALSE(pages.Next());
    EXPECT_EQ(shown, (Names{"c", "d"}));
}

TEST(WizardPagesTest, NextAndBackSkipExcludedPages) {
    TWizardPages pages = fivePages();
    pages.SetLayout("All");
    // With b and d excluded only a, c and e remain: Next goes 0 to 2 to 4, and Back returns to 2.
    pages.SetInclude(1, false);
    pages.SetInclude(3, false);
    EXPECT_TRUE(pages.Next());
    EXPECT_EQ(pages.ActivePage(), 2);
    EXPECT_TRUE(pages.Next());
    EXPECT_EQ(pages.ActivePage(), 4);
    EXPECT_STREQ(pages.NextCaption(), "&Finish");
    EXPECT_TRUE(pages.Back());
    EXPECT_EQ(pages.ActivePage(), 2);
}

TEST(WizardPagesTest, ExcludingTheActivePageMovesToANeighbour) {
    struct Case {
        int active;
        Names excluded;  // excluded before the active page goes
        int expected;
    };
    // Each case activates a page, excludes the listed pages, then excludes the active one; with c
    // active and d, e excluded nothing follows, so b at index 1 becomes active.
    const Case cases[] = {
        {2, {}, 3},          // the next included page
        {4, {}, 3},          // the last page: the previous one
        {2, {"d", "e"}, 1},  // nothing after it: the previous one
    };
    for (const Case& c : cases) {
        TWizardPages pages = fivePages();
        pages.SetLayout("All");
        pages.SetActivePage(c.active);
        for (const std::string& name : c.excluded) pages.SetInclude(pages.IndexOf(name), false);
        pages.SetInclude(c.active, false);
        EXPECT_EQ(pages.ActivePage(), c.expected) << "active " << c.active;
    }
}

TEST(WizardPagesTest, UnknownLayoutOrPageIsRefusedWithTheNames) {
    TWizardPages pages = fivePages();
    try {
        pages.SetLayout("Spares");
        FAIL() << "no error";
    } catch (const EWizardError& e) {
        // The message quotes the unknown name and lists the known layouts.
        EXPECT_STREQ(e.what(), "Unknown wizard layout \"Spares\"; layouts: \"All\", \"Tail\"");
    }
    // A layout naming a page that does not exist is refused when it is added.
    EXPECT_THROW(pages.AddLayout("Bad", {"a", "zz"}), EWizardError);
    pages.SetLayout("Tail");
    // Page 0 is not in Tail, so it cannot be made active.
    EXPECT_THROW(pages.SetActivePage(0), EWizardError);
}

// ---- the wizard on the sample data ----

class WizardLogicTest : public testing::SampleContainerSuite {
protected:
    // Each test starts from a freshly initialized planner on the sample container.
    WizardLogicTest() : wizard_(*container_) { planner().InitializePlanner(); }

    TVynPlannerController2& planner() { return wizard_.Controller(); }
    /// A user's choice in the control bound to `prop`.
    void choose(const char* prop, const std::string& text) {
        // Null means the wizard has no control bound to that property.
        TPropertyEditLogic* control = wizard_.ControlOf(prop);
        ASSERT_NE(control, nullptr) << prop;
        // A text the control refuses fails the test at once, naming the property and value.
        ASSERT_TRUE(control->ChooseValue(text)) << prop << " = " << text;
    }
    bool included(TVynWizardPage page) const { return wizard_.Pages().Included(page); }

    TVynWizardLogic wizard_;
};

TEST_F(WizardLogicTest, ANewWizardStartsOnTheContactPageWithEmptyContactData) {
    EXPECT_EQ(wizard_.MissingLinks().Count(), 0);
    EXPECT_EQ(wizard_.Pages().Layout(), "Default");
    EXPECT_EQ(wizard_.Pages().ActivePage(), wpContactInformation);
    EXPECT_EQ(wizard_.Title(), "Contact Information");
    // A new planner's Default layout shows 19 screens.
    EXPECT_EQ(wizard_.PageIndicator(), "Vyn Planner Wizard - Screen 1 of 19");
    EXPECT_FALSE(wizard_.Pages().Included(wpApplyApplicableDiscounts));
    EXPECT_TRUE(wizard_.ContactInfo().Active());
    EXPECT_EQ(wizard_.QuoteDataset().QuoteList().ContactInfo().CompanyName, "");
    wizard_.Pages().Next();
    EXPECT_EQ(wizard_.Title(), "Antenna Size");
    EXPECT_EQ(wizard_.PageIndicator(), "Vyn Planner Wizard - Screen 2 of 19");
}

TEST_F(WizardLogicTest, TypeApprovalHidesPolarizationAndRunCountsAndDropsTheFeedPage) {
    choose("AntennaSize", "3.7 Meter");
    EXPECT_TRUE(included(wpSelectAvailableFeed));
    EXPECT_TRUE(wizard_.Visible("propedtFeedPolarization"));
    EXPECT_FALSE(wizard_.Visible("pnlFeedMessage"));
    // Type approval hides polarization, shows the feed message in its place and drops the feed
    // page.
    choose("TypeApproval", "INTELSAT");
    EXPECT_FALSE(wizard_.Visible("propedtFeedPolarization"));
    EXPECT_TRUE(wizard_.Visible("pnlFeedMessage"));
    EXPECT_FALSE(included(wpSelectAvailableFeed));
    for (const char* name : {"lblNumberOfRuns1", "lblNumberOfRuns2", "propedtRuns50", "propedtRunsTWaveGuide"})
        EXPECT_FALSE(wizard_.Visible(name)) << name;
}

TEST_F(WizardLogicTest, NoMotorizationForAnUpgradeableSizeAsksTheUpgradeQuestionAndDropsPage7) {
    choose("AntennaSize", "3.7 Meter");
    EXPECT_TRUE(included(wpMotorizationContinued));
    EXPECT_FALSE(wizard_.Visible("lblMotorization"));
    // For 3.7 Meter, answering No shows the upgrade question and drops the motorization continued
    // page.
    choose("IncludeMotorization", "No");
    EXPECT_TRUE(wizard_.Visible("lblMotorization"));
    EXPECT_TRUE(wizard_.Visible("propedtMotorizationUpgradeable"));
    EXPECT_FALSE(included(wpMotorizationContinued));
}

TEST_F(WizardLogicTest, AReceiveOnlyStationHasNoWaveguideAndNoDehydratorChoice) {
    choose("AntennaSize", "3.7 Meter");
    // Precondition: 3.7 Meter without type approval is receive-only, which everything below relies
    // on.
    ASSERT_EQ(planner().Application(), TReceiveTransmit::RX);
    EXPECT_FALSE(wizard_.Control("propedtTransmitWaveGuide")->Enabled());
    EXPECT_FALSE(wizard_.Control("propedtRunsTWaveGuide")->Enabled());
    EXPECT_FALSE(wizard_.Visible("propedtDehydrators"));
    EXPECT_TRUE(wizard_.Visible("msgDehydrator"));
    EXPECT_TRUE(included(wpDehydrators));
    // Receive-only keeps the dehydrator page, showing a message instead of the choice, and drops
    // its continued page.
    EXPECT_FALSE(included(wpDehydratorsContinued));
    // Type approval makes it transmit: the waveguide and the dehydrator return.
    choose("TypeApproval", "INTELSAT");
    EXPECT_TRUE(wizard_.Control("propedtTransmitWaveGuide")->Enabled());
    EXPECT_TRUE(wizard_.Visible("propedtDehydrators"));
    EXPECT_FALSE(wizard_.Visible("msgDehydrator"));
}

TEST_F(WizardLogicTest, ASectionLayoutNeverGainsPages) {
    // A second wizard on the same container, given the Feeds layout before its planner is
    // initialized.
    TVynWizardLogic section(*container_);
    section.SetLayout("Feeds");
    section.Controller().InitializePlanner();
    EXPECT_EQ(section.Pages().IncludedNames(), (Names{"wzrdpagePolarization", "wzrdpageSelectAvailableFeed"}));
    EXPECT_EQ(section.Pages().ActivePage(), wpPolarization);
    section.ControlOf("AntennaSize")->ChooseValue("3.7 Meter");
    section.ControlOf("TypeApproval")->ChooseValue("INTELSAT");
    // Type approval drops the feed page, leaving one page whose Next finishes; no page from
    // outside Feeds is added.
    EXPECT_EQ(section.Pages().IncludedNames(), (Names{"wzrdpagePolarization"}));
    EXPECT_STREQ(section.Pages().NextCaption(), "&Finish");
}

TEST_F(WizardLogicTest, LoadingAPlannerIntoASectionKeepsItsPagesAndReopensTheContactData) {
    choose("AntennaSize", "3.7 Meter");
    wizard_.QuoteDataset().QuoteList().ContactInfo().CompanyName = "Polar Teleport";
    // The planner image, saved after the company name was set, is what the section wizard loads.
    TMemoryStream image;
    planner().SaveToStream(image);
    TVynWizardLogic section(*container_);
    section.SetLayout("Motorization");
    // Rewind so LoadPlanner reads the image from its start.
    image.SetPosition(0);
    section.Controller().LoadPlanner(image);
    EXPECT_EQ(section.Controller().AntennaSize(), as37Meter);
    // After the load the section shows exactly its own three pages, in this order.
    EXPECT_EQ(section.Pages().IncludedNames(),
              (Names{"wzrdpageMotorization", "wzrdpageMotorizationContinued", "wzrdpageAntennaSelection"}));
    // The company name set in the first wizard comes back in the section's contact data.
    EXPECT_EQ(section.QuoteDataset().QuoteList().ContactInfo().CompanyName, "Polar Teleport");
    EXPECT_TRUE(section.ContactInfo().Active());
}

TEST_F(WizardLogicTest, TheOptionGridsShowTheListsAndWriteTheCheckBoxColumn) {
    choose("AntennaSize", "3.7 Meter");
    ASSERT_TRUE(included(wpStandardOptions));
    wizard_.Pages().SetActivePage(wpStandardOptions);
    const TPartList& options = planner().StandardOptions();
    ASSERT_GT(options.Count(), 0);
    // One grid row per option; row 1 is options.Items(0), column 1 its part number, column 3 its
    // price and column 4 its check box.
    ASSERT_EQ(wizard_.GridRowCount(TWizardGrid::StandardOptions), options.Count());
    EXPECT_EQ(wizard_.GridCell(TWizardGrid::StandardOptions, 1, 1), options.Items(0)->storedPartNumber());
    const std::string price = wizard_.GridCell(TWizardGrid::StandardOptions, 1, 3);
    // The price is a plain number with a decimal point and no currency sign.
    EXPECT_EQ(price.find('$'), std::string::npos) << price;
    EXPECT_NE(price.find('.'), std::string::npos) << price;

    options.Items(0)->FOptionAdd = oaAddToQuote;
    // A change made to the item itself shows in the grid: oaAddToQuote reads "True".
    EXPECT_EQ(wizard_.GridCell(TWizardGrid::StandardOptions, 1, 4), "True");
    // Finish clears the stale flag, so the edit below can be seen to set it.
    wizard_.Finish();
    ASSERT_FALSE(planner().QuoteStale());
    // Unchecking writes oaDoNotAdd into the list and marks the quote stale.
    wizard_.EditGridCell(TWizardGrid::StandardOptions, 1, 4, "False");
    EXPECT_EQ(options.Items(0)->FOptionAdd, oaDoNotAdd);
    EXPECT_EQ(wizard_.GridCell(TWizardGrid::StandardOptions, 1, 4), "False");
    EXPECT_TRUE(planner().QuoteStale());
    // Checking it again adds it as an option, whatever it was before.
    wizard_.EditGridCell(TWizardGrid::StandardOptions, 1, 4, "True");
    // Re-checking gives oaAddAsOption even though the item was oaAddToQuote before it was
    // unchecked.
    EXPECT_EQ(options.Items(0)->FOptionAdd, oaAddAsOption);
    // The combo offers the three add choices by caption.
    EXPECT_EQ(wizard_.GridComboValues(), (Names{"Add As Option", "Add To Quote", "Do Not Add"}));
}

TEST_F(WizardLogicTest, FinishBuildsOnlyAfterAChangeAndSavesTheNamedFiles) {
    // A private output folder; the planner and quote file names must be set before Finish so it
    // saves both.
    TempFolder out;
    choose("AntennaSize", "3.7 Meter");
    planner().SetWizardFileName(out.path() + "station.uvk");
    planner().SetQuoteFileName(out.path() + "station.mzt");
    wizard_.Finish();
    TLOMQuoteList& quote = wizard_.QuoteDataset().QuoteList();
    ASSERT_GT(quote.Count(), 0);
    // The quote list keeps its built lines while the quote dataset is left inactive.
    EXPECT_FALSE(wizard_.QuoteDataset().Active());
    EXPECT_TRUE(fs::exists(out.path() + "station.uvk"));
    EXPECT_TRUE(fs::exists(out.path() + "station.mzt"));
    // Nothing changed: the quote as it stands (with a line taken out) is not rebuilt.
    const int built = quote.Count();
    // The deleted line marks the quote: a rebuild would change the count, so an unchanged planner
    // must leave built - 1 lines.
    quote.Delete(0);
    wizard_.Finish();
    EXPECT_EQ(quote.Count(), built - 1);
    // A change rebuilds it.
    choose("Band", "C-Band");
    // The band change makes Finish rebuild, so the count moves away from built - 1.
    wizard_.Finish();
    EXPECT_GT(quote.Count(), 0);
    EXPECT_NE(quote.Count(), built - 1);
}

TEST_F(WizardLogicTest, FeedAndMotorizationPicturesFollowTheSelections) {
    choose("AntennaSize", "3.7 Meter");
    int views = 0;
    // Counts the notices that the pictures changed.
    wizard_.OnViewChange = [&] { ++views; };
    choose("MotorTracking", "Non Tracking");
    // A non-tracking motor shows the ORV100 controller image from the app's images folder.
    EXPECT_EQ(wizard_.MotorizationPicture(), appFolder() + "images/ORV100 Antenna Controller.gif");
    EXPECT_GT(views, 0);
    const std::string before = wizard_.FeedPicture();
    choose("Band", "C-Band");
    EXPECT_NE(wizard_.FeedPicture(), before);
    // The new feed picture names a file that exists.
    EXPECT_TRUE(fs::exists(wizard_.FeedPicture())) << wizard_.FeedPicture();
    // The feed description lists the chosen feed's description parts.
    EXPECT_FALSE(wizard_.FeedDescription().empty());
}

// A section is offered exactly when a run of it would have a page to show, and
// the sizes without heating or IFL rows have none in those sections.
TEST_F(WizardLogicTest, ASectionHasAPageExactlyWhenItsRunShowsOne) {
    // Each size is saved to an image and loaded into a fresh wizard per layout; the section shows
    // a page when loading leaves an active page.
    const Names layouts = wizard_.Pages().LayoutNames();
    std::map<std::string, Names> without;  // size -> sections without a page
    for (const std::string& size : wizard_.ControlOf("AntennaSize")->Values()) {
        choose("AntennaSize", size);
        TMemoryStream image;
        planner().SaveToStream(image);
        for (const std::string& layout : layouts) {
            TVynWizardLogic section(*container_);
            section.SetLayout(layout);
            image.SetPosition(0);
            section.Controller().LoadPlanner(image);
            // A negative active page means the loaded section has no included page.
            const bool shows = section.Pages().ActivePage() >= 0;
            EXPECT_EQ(section.LayoutHasPage(layout), shows) << size << ", " << layout;
            // Both the section wizard and the full wizard, which never switched layout, must
            // report the same answer.
            EXPECT_EQ(wizard_.LayoutHasPage(layout), shows) << size << ", " << layout;
            if (shows) EXPECT_TRUE(section.Pages().Included(section.Pages().ActivePage()));
            else EXPECT_FALSE(section.Pages().CanGoNext()) << "nothing to finish";
            if (!shows) without[size].push_back(layout);
        }
    }
    // The sizes without heating or IFL rows lack those sections; 3.7 Meter has a page in every
    // section.
    EXPECT_EQ(without["1.2 Meter Tamsel"], (Names{"AntennaHeating", "IFLCable", "Dehydrator"}));
    EXPECT_EQ(without["1.8 Meter Tamsel"], (Names{"IFLCable", "Dehydrator"}));
    EXPECT_EQ(without["3.7 Meter Pipe Mountable"], (Names{"IFLCable", "Dehydrator"}));
    EXPECT_EQ(without["3.7 Meter"], Names{});
    // An unknown layout is refused here as it is by SetLayout.
    EXPECT_THROW((void)wizard_.LayoutHasPage("Nowhere"), EWizardError);
}

TEST(WizardLogicLinksTest, AMissingCatalogTableIsListedAndNothingElseIsMissing) {
    SampleAppFolder app({"data"});
    TDataContainer container(nullptr);
    // Removing the FeedData1 component before the wizard is built leaves exactly one link
    // unresolved.
    delete container.FindComponent("FeedData1");
    TVynWizardLogic wizard(container);
    ASSERT_EQ(wizard.MissingLinks().Count(), 1);
    // Only the start of the entry is checked; the rest names what is missing.
    EXPECT_EQ(wizard.MissingLinks().Strings(0).rfind("No Data Connection for ", 0), 0u);
}

}  // namespace
}  // namespace vyn
