// vyn_wizard_test.cpp - the planner wizard window driven like a user: pages
// walked with the buttons, choices made in the dropped lists, option grids
// clicked, Finish writing the files named on the last page.
#include <wizard/vyn_wizard.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <filesystem>

#include <container/data_container.h>
#include <controls/ei_db_edit.h>
#include <controls/group_box.h>
#include <controls/kerrow_image.h>
#include <controls/property_edit.h>
#include <controls/qt_text.h>
#include <datasets/quote_dataset.h>
#include <framework/base/numbers.h>
#include <framework/base/paths.h>
#include <framework/base/platform.h>
#include <framework/editing/property_edit_logic.h>
#include <framework/persist/app_paths.h>
#include <framework/streams/stream.h>
#include <lom/quote_list.h>
#include <planner/planner_controller.h>

#include "container/sample_app.h"
#include "framework/base/write_faults.h"

namespace vyn {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// Each test gets a wizard over the sample container with the default planner started. The window
// is shown and made active, and events are processed so the controls are bound. Each test
// therefore starts on the first page.
class WizardWindowTest : public testing::SampleContainerSuite {
protected:
    WizardWindowTest() {
        wizard_ = std::make_unique<TfrmVynWizard>(*container_);
        // The planner is started before the window is shown, as the program's callers do it. The
        // controls must follow the planner from this point on.
        wizard_->Logic().Controller().InitializePlanner();
        wizard_->show();
        // focusWidget() reports only for the active window, so the key and focus checks below
        // depend on activating it.
        QApplication::setActiveWindow(wizard_.get());
        // The controls bind from the event loop.
        QApplication::processEvents();
    }

    TVynWizardLogic& logic() { return wizard_->Logic(); }
    TRecordingPlatform& platform() { return app_->platform(); }
    std::string title() { return fromQString(wizard_->TitleLabel()->text()); }
    /// Chooses `text` in the control's dropped list with the mouse, as a user does.
    void choose(const char* control, const char* text) {
        // Edit finds the control by its object name and can return null. The assertion names the
        // control that was missing.
        TCustomPropertyEdit* edit = wizard_->Edit(control);
        ASSERT_NE(edit, nullptr) << control;
        // ChooseValue returns false when the text is not one of the list's values, so a misspelt
        // choice fails here rather than later.
        ASSERT_TRUE(edit->Logic().ChooseValue(text)) << control << " = " << text;
        QApplication::processEvents();
    }
    void next() {
        QTest::mouseClick(wizard_->NextButton(), Qt::LeftButton);
        QApplication::processEvents();
    }
    bool shown(const char* name) {
        QWidget* w = wizard_->findChild<QWidget*>(name);
        // isHidden is used rather than isVisible. A control on a page that is not shown still
        // counts as shown unless it was hidden itself, so page changes do not affect the check.
        return w && !w->isHidden();
    }

    std::unique_ptr<TfrmVynWizard> wizard_;
};

TEST_F(WizardWindowTest, TheWindowHasItsCaptionSizeAndFirstPage) {
    EXPECT_EQ(wizard_->windowTitle(), "Vyn Planner Wizard");
    EXPECT_EQ(wizard_->minimumSize(), QSize(652, 411));
    EXPECT_EQ(title(), "Contact Information");
    EXPECT_FALSE(wizard_->BackButton()->isEnabled());
    EXPECT_EQ(wizard_->NextButton()->text(), "Next >");
    // The first page holds the ten contact fields. The first one is also where the focus starts.
    EXPECT_EQ(wizard_->ContactEdits().size(), 10u);
    EXPECT_EQ(wizard_->Edit("propedtBand")->Logic().Text(), "Ku-Band");
}

TEST_F(WizardWindowTest, TheDefaultRunWalksToFinishAndWritesTheNamedFiles) {
    TempFolder out;
    wizard_->ContactEdits().front()->setFocus();
    QTest::keyClicks(wizard_->ContactEdits().front(), "Polar Teleport");
    std::vector<std::string> titles;
    // The button reads Next > on every page but the last one. The cap of twenty pages stops a walk
    // that never reaches the last page.
    while (wizard_->NextButton()->text() == "Next >") {
        next();
        titles.push_back(title());
        ASSERT_LT(titles.size(), 20u);
    }
    EXPECT_EQ(titles.back(), "Save?");
    // The default planner leaves the discounts page out of the sequence.
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "Apply Applicable Discounts"), 0);
    const std::string planner = out.path() + "station.uvk";
    TCustomPropertyEdit* fileName = wizard_->Edit("propedtFileName");
    fileName->setFocus();
    // The planner file name is typed as a user would type it. The quote file name is set through
    // the controller.
    QTest::keyClicks(fileName, toQString(planner));
    logic().Controller().SetQuoteFileName(out.path() + "station.mzt");
    // On the last page the same button finishes: it writes both named files and accepts the
    // dialog.
    QTest::mouseClick(wizard_->NextButton(), Qt::LeftButton);
    EXPECT_EQ(wizard_->result(), QDialog::Accepted);
    EXPECT_TRUE(fs::exists(planner));
    EXPECT_TRUE(fs::exists(out.path() + "station.mzt"));
    EXPECT_GT(logic().QuoteDataset().QuoteList().Count(), 0);
    // The company name typed on the first page ends up in the quote's contact information.
    EXPECT_EQ(logic().QuoteDataset().QuoteList().ContactInfo().CompanyName, "Polar Teleport");
}

TEST_F(WizardWindowTest, AFinishThatCannotWriteItsFilesIsShownAndTheWizardStaysOpen) {
    TempFolder out;
    while (wizard_->NextButton()->text() == "Next >") next();
    const std::string planner = out.path() + "station.uvk";
    const std::string quote = out.path() + "station.mzt";
    TCustomPropertyEdit* fileName = wizard_->Edit("propedtFileName");
    fileName->setFocus();
    QTest::keyClicks(fileName, toQString(planner));
    logic().Controller().SetQuoteFileName(quote);
    // Each pass makes the writes to one of the two files fail. Either failure on its own is
    // reported once, leaves the wizard open and not accepted, and leaves no file under that name.
    for (const std::string& failing : {planner, quote}) {
        SCOPED_TRACE(failing);
        platform().messages.clear();
        {
            // The path argument limits the fault to that one file, so the other file can still be
            // written.
            testing::ScopedWriteFault diskFull(TWriteStep::Write, ENOSPC, failing);
            QTest::mouseClick(wizard_->NextButton(), Qt::LeftButton);
        }
        ASSERT_EQ(platform().messages.size(), 1u);
        EXPECT_EQ(platform().messages[0].text, testing::cannotCreateText(failing, ENOSPC));
        EXPECT_TRUE(wizard_->isVisible());
        EXPECT_NE(wizard_->result(), QDialog::Accepted);
        EXPECT_FALSE(fs::exists(failing));
    }
    // Once the disk has room, Finish writes both.
    platform().messages.clear();
    // The same names are still set, so this Finish retries both files.
    QTest::mouseClick(wizard_->NextButton(), Qt::LeftButton);
    EXPECT_TRUE(platform().messages.empty());
    EXPECT_EQ(wizard_->result(), QDialog::Accepted);
    EXPECT_TRUE(fs::exists(planner));
    EXPECT_TRUE(fs::exists(quote));
}

TEST_F(WizardWindowTest, ControlsAreBoundBeforeTheCallerStartsThePlanner) {
    // The caller starts the planner right after creating the window, before any
    // event loop runs: the controls must already follow it, as the command line's do.
    TfrmVynWizard fresh(*container_);
    // No events run between building the window and starting the planner, so the checks see only
    // the binding done in the constructor.
    fresh.Logic().Controller().InitializePlanner();
    EXPECT_EQ(fresh.Edit("propedtBand")->Logic().Text(), "Ku-Band");
    EXPECT_EQ(fresh.Logic().Controller().Band(), TBand::Ku);
    EXPECT_FALSE(fresh.Logic().Controller().GetPartNumber(kAntennaSelection).empty());
    EXPECT_TRUE(fresh.Edit("partedtAntennaSelection")->Logic().Enabled());
}

TEST_F(WizardWindowTest, TypeApprovalHidesThePolarizationControlAndDropsTheFeedPage) {
    choose("propedtAntennaSize", "3.7 Meter");
    choose("propedtTypeApproval", "INTELSAT");
    EXPECT_FALSE(shown("propedtFeedPolarization"));
    EXPECT_TRUE(shown("pnlFeedMessage"));
    EXPECT_FALSE(shown("propedtRuns50"));
    EXPECT_FALSE(shown("lblNumberOfRuns1"));
    // Included tells whether a page takes part in the Next and Back sequence. Here the feed choice
    // page is skipped.
    EXPECT_FALSE(logic().Pages().Included(wpSelectAvailableFeed));
}

TEST_F(WizardWindowTest, NoMotorizationShowsTheUpgradeQuestion) {
    choose("propedtAntennaSize", "3.7 Meter");
    choose("propedtMotorization", "No");
    EXPECT_TRUE(shown("lblMotorization"));
    EXPECT_TRUE(shown("propedtMotorizationUpgradeable"));
    // When there is no motorization, the page that continues it drops out.
    EXPECT_FALSE(logic().Pages().Included(wpMotorizationContinued));
}

TEST_F(WizardWindowTest, AReceiveOnlyFeedDisablesTheWaveguideAndShowsTheDehydratorMessage) {
    choose("propedtAntennaSize", "3.7 Meter");
    // After this size change the feed is receive-only. Both transmit waveguide controls are
    // disabled, and the dehydrator page leaves the sequence.
    EXPECT_FALSE(wizard_->Edit("propedtTransmitWaveGuide")->isEnabled());
    EXPECT_FALSE(wizard_->Edit("propedtRunsTWaveGuide")->isEnabled());
    EXPECT_FALSE(shown("propedtDehydrators"));
    EXPECT_TRUE(shown("msgDehydrator"));
    EXPECT_FALSE(logic().Pages().Included(wpDehydratorsContinued));
}

TEST_F(WizardWindowTest, TheFeedsLayoutShowsOnlyTheFeedPages) {
    TfrmVynWizard section(*container_);
    section.Logic().SetLayout("Feeds");
    section.Logic().Controller().InitializePlanner();
    section.show();
    QApplication::processEvents();
    // The Feeds layout starts on the polarization page. Its second page is the last one, so the
    // button then reads &Finish.
    EXPECT_EQ(section.PageStack()->currentIndex(), wpPolarization);
    EXPECT_EQ(section.NextButton()->text(), "Next >");
    // The feed picture sits on the page being shown.
    EXPECT_EQ(section.FeedImage()->parentWidget(), section.GroupBox(wpPolarization));
    QTest::mouseClick(section.NextButton(), Qt::LeftButton);
    EXPECT_EQ(section.PageStack()->currentIndex(), wpSelectAvailableFeed);
    EXPECT_EQ(section.FeedImage()->parentWidget(), section.GroupBox(wpSelectAvailableFeed));
    EXPECT_EQ(section.NextButton()->text(), "&Finish");
    // Type approval drops the feed choice page, which was current. The wizard falls back to the
    // polarization page, now the only one in the sequence.
    section.Edit("propedtAntennaSize")->Logic().ChooseValue("3.7 Meter");
    section.Edit("propedtTypeApproval")->Logic().ChooseValue("INTELSAT");
    EXPECT_EQ(section.PageStack()->currentIndex(), wpPolarization);
    EXPECT_EQ(section.Logic().Pages().IncludedNames(), std::vector<std::string>{"wzrdpagePolarization"});
}

// A section whose pages all drop out shows none of them and cannot be finished.
TEST_F(WizardWindowTest, ASectionWithoutAPageShowsNoPageAndCannotFinish) {
    TfrmVynWizard section(*container_);
    section.Logic().SetLayout("Dehydrator");
    section.Logic().Controller().InitializePlanner();
    section.show();
    QApplication::processEvents();
    // This check relies on the default antenna size. With it, every page of the Dehydrator layout
    // drops out.
    ASSERT_EQ(section.Logic().Controller().AntennaSize(), as12MeterTamsel);
    // -1 means that no page is active.
    EXPECT_EQ(section.Logic().Pages().ActivePage(), -1);
    const int shownPage = section.PageStack()->currentIndex();
    // The stack may hold -1 or any index past the last wizard page, but no index of a page in the
    // sequence.
    EXPECT_TRUE(shownPage < 0 || shownPage >= kWizardPageCount) << "page " << shownPage << " is outside the sequence";
    EXPECT_EQ(section.TitleLabel()->text(), "");
    EXPECT_FALSE(section.BackButton()->isEnabled());
    EXPECT_FALSE(section.NextButton()->isEnabled());
    TempFolder out;
    section.Logic().Controller().SetWizardFileName(out.path() + "never.uvk");
    // NextClick is called directly because the button is disabled. Even so, nothing is written and
    // the dialog is not accepted.
    section.NextClick();
    EXPECT_NE(section.result(), QDialog::Accepted);
    EXPECT_FALSE(fs::exists(out.path() + "never.uvk"));
}

TEST_F(WizardWindowTest, TheOptionGridCheckBoxesWriteTheChoice) {
    choose("propedtAntennaSize", "3.7 Meter");
    logic().Pages().SetActivePage(wpStandardOptions);
    QApplication::processEvents();
    QTableWidget* grid = wizard_->Grid(TWizardGrid::StandardOptions);
    TPartList& options = logic().Controller().StandardOptions();
    ASSERT_GT(grid->rowCount(), 0);
    // The grid has one row per standard option, in the same order, with the part number in column
    // 0.
    ASSERT_EQ(grid->rowCount(), options.Count());
    EXPECT_EQ(fromQString(grid->item(0, 0)->text()), options.Items(0)->storedPartNumber());
    // The value is set first so that unchecking is a real change. Unchecked writes oaDoNotAdd.
    // Checked then writes oaAddAsOption, not the oaAddToQuote the option held before.
    options.Items(0)->FOptionAdd = oaAddToQuote;
    grid->item(0, 3)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(options.Items(0)->FOptionAdd, oaDoNotAdd);
    grid->item(0, 3)->setCheckState(Qt::Checked);
    EXPECT_EQ(options.Items(0)->FOptionAdd, oaAddAsOption);

    // The check box sits in the middle of its cell: a click there toggles it, one at the cell's edge does not.
    const QRect cell = grid->visualItemRect(grid->item(0, 3));
    // A click at the centre of the cell toggles the box from oaAddAsOption back to oaDoNotAdd.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(options.Items(0)->FOptionAdd, oaDoNotAdd);
    // A point three pixels inside the left edge falls outside the centred box, so the value stays
    // oaDoNotAdd.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(cell.left() + 3, cell.center().y()));
    EXPECT_EQ(options.Items(0)->FOptionAdd, oaDoNotAdd);
    // Descriptions are whole: wrapped within their row, and whole in the tooltip.
    for (int r = 0; r < grid->rowCount(); ++r) {
        QTableWidgetItem* desc = grid->item(r, 1);
        EXPECT_EQ(desc->toolTip(), desc->text());
        // This is the height the description needs when it is wrapped to the column width less 8
        // pixels. Each row must be at least that tall and never less than 28.
        const int needed = grid->fontMetrics()
                               .boundingRect(QRect(0, 0, grid->columnWidth(1) - 8, 10000), Qt::TextWordWrap, desc->text())
                               .height();
        EXPECT_GE(grid->rowHeight(r), std::max(28, needed)) << desc->text().toStdString();
    }
}

TEST_F(WizardWindowTest, CancelClosesWithoutBuildingOrSaving) {
    TempFolder out;
    // If Cancel should ask a question, the platform answers Yes. The checks then show that Cancel
    // neither builds the quote nor saves the named file.
    platform().nextAnswer = mrYes;
    logic().Controller().SetWizardFileName(out.path() + "never.uvk");
    QTest::mouseClick(wizard_->CancelButton(), Qt::LeftButton);
    EXPECT_EQ(wizard_->result(), QDialog::Rejected);
    EXPECT_FALSE(fs::exists(out.path() + "never.uvk"));
    EXPECT_EQ(logic().QuoteDataset().QuoteList().Count(), 0);
}

// Cancel, Escape and closing the window ask before changed answers are thrown away.
TEST_F(WizardWindowTest, CancellingChangedAnswersAsksFirst) {
    struct Case {
        const char* how;
        std::function<void(TfrmVynWizard&)> cancel;
    };
    const Case cases[] = {
        {"Cancel", [](TfrmVynWizard& w) { QTest::mouseClick(w.CancelButton(), Qt::LeftButton); }},
        {"Escape", [](TfrmVynWizard& w) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }},
        {"close", [](TfrmVynWizard& w) { w.close(); }},
    };
    // Each way of cancelling gets a new wizard, so a changed field or an answer from one pass does
    // not carry over to the next.
    for (const Case& c : cases) {
        TfrmVynWizard wizard(*container_);
        wizard.Logic().Controller().InitializePlanner();
        wizard.show();
        QApplication::setActiveWindow(&wizard);
        QApplication::processEvents();
        platform().messages.clear();
        // Unchanged: closes without a word.
        c.cancel(wizard);
        EXPECT_FALSE(wizard.isVisible()) << c.how;
        EXPECT_TRUE(platform().messages.empty()) << c.how;

        // Shown again, the window puts the focus back on the first contact field, where the typed
        // text lands.
        wizard.show();
        QApplication::setActiveWindow(&wizard);
        QApplication::processEvents();
        ASSERT_TRUE(wizard.ContactEdits().front()->hasFocus()) << c.how;
        QTest::keyClicks(wizard.ContactEdits().front(), "Polar Teleport");
        // No keeps the wizard open after exactly one question with Yes and No buttons. Yes then
        // closes it, with the result Rejected.
        platform().nextAnswer = mrNo;
        c.cancel(wizard);
        ASSERT_EQ(platform().messages.size(), 1u) << c.how;
        EXPECT_EQ(platform().messages[0].text, TfrmVynWizard::kDiscardQuestion);
        EXPECT_EQ(platform().messages[0].buttons, mbYes | mbNo);
        EXPECT_TRUE(wizard.isVisible()) << c.how << ": No keeps the wizard";
        platform().nextAnswer = mrYes;
        c.cancel(wizard);
        EXPECT_FALSE(wizard.isVisible()) << c.how;
        EXPECT_EQ(wizard.result(), QDialog::Rejected);
    }
}

// The focus starts on each page's first field; Tab goes through the fields in
// reading order and then to the buttons.
TEST_F(WizardWindowTest, FocusStartsOnThePagesFirstFieldAndTabReadsInOrder) {
    // Gives an empty name when no widget has the focus.
    auto focused = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); };
    EXPECT_EQ(focused(), "dbedtCompanyName");
    QStringList order;
    // The focus starts on the company name. Nine more fields, then Next and Cancel, take eleven
    // Tabs, and the twelfth wraps to the company name. Back is disabled on the first page, so it
    // is skipped.
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* w = QApplication::focusWidget();
        order << (w == wizard_->NextButton() ? "Next" : w == wizard_->CancelButton() ? "Cancel" : focused());
    }
    EXPECT_EQ(order, QStringList({"dbedtAddress1", "dbedtAddress2", "dbedtCity", "dbedtState", "dbedtZipCode",
                                  "dbedtCountry", "dbedtContact", "dbedtPhone", "dbedtFax", "Next", "Cancel",
                                  "dbedtCompanyName"}));
    next();
    EXPECT_EQ(focused(), "propedtAntennaSize");
    // Enter in a field takes its value and goes on, as Next does.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(focused(), "propedtBand");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // From the second page on, Back is enabled, so the Tab after the last field reaches it.
    EXPECT_EQ(QApplication::focusWidget(), wizard_->BackButton());
    // Enter on a page is Next.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The Tab after Back moves the focus on, and Return there advances to the polarization page.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(logic().Pages().ActivePage(), wpPolarization);
}

// The lengths of the IFL page sit under their heading, and Tab goes along the rows.
TEST_F(WizardWindowTest, TheIFLLengthsSitUnderTheirHeadingAndTabGoesAlongTheRows) {
    QWidget* p = wizard_->GroupBox(wpInterfacilityLinkCableContinued);
    // The left edge of each edit's text is mapped into page coordinates, so edits in different
    // rows and parents can be compared.
    auto textLeft = [p](TCustomPropertyEdit* e) { return e->mapTo(p, e->TextRect().topLeft()).x(); };
    TCustomPropertyEdit* cable = wizard_->Edit("propedtLBandCableLength");
    TCustomPropertyEdit* waveGuide = wizard_->Edit("propedtTransmitWaveGuide");
    EXPECT_EQ(textLeft(waveGuide), textLeft(cable));
    auto* heading = p->findChild<QLabel*>("lblLength1");
    ASSERT_NE(heading, nullptr);
    // The text must start at the heading's left edge or less than 10 pixels to its right.
    EXPECT_GE(textLeft(waveGuide), heading->x());
    EXPECT_LT(textLeft(waveGuide), heading->x() + 10);
    QStringList order;
    // This walks the focus chain from the cable run type and keeps only property edits until five
    // are found. Labels and other widgets in between are skipped.
    for (QWidget* w = wizard_->Edit("propedtCableRunType"); order.size() < 5; w = w->nextInFocusChain())
        if (dynamic_cast<TCustomPropertyEdit*>(w)) order << w->objectName();
    EXPECT_EQ(order, QStringList({"propedtCableRunType", "propedtLBandCableLength", "propedtRuns50",
                                  "propedtTransmitWaveGuide", "propedtRunsTWaveGuide"}));
}

// A typed length is taken, or refused with the reason and the old length shown;
// Enter after a taken length goes on to the next page, after a refused one stays.
TEST_F(WizardWindowTest, ATypedLengthIsTakenOrRefusedWithTheReason) {
    choose("propedtAntennaSize", "3.7 Meter");
    TCustomPropertyEdit* length = wizard_->Edit("propedtControlCableLength");
    struct Case {
        const char* typed;
        Qt::Key confirm;
        int kept;
        bool told;
    };
    // 250 is taken, and Return moves on. 130 is refused: the length stays 250 and one message is
    // shown. 300 is taken with Tab. x is refused, and the length stays 300.
    const Case cases[] = {{"250", Qt::Key_Return, 250, false}, {"130", Qt::Key_Return, 250, true},
                          {"300", Qt::Key_Tab, 300, false},    {"x", Qt::Key_Tab, 300, true}};
    for (const Case& c : cases) {
        // The page is set again on each pass, because a taken Return moves on to the next page.
        logic().Pages().SetActivePage(wpMotorizationContinued);
        QApplication::processEvents();
        EXPECT_FALSE(length->isReadOnly());
        length->setFocus();
        // Everything is selected so that the typed text replaces the old length instead of adding
        // to it.
        length->selectAll();
        platform().messages.clear();
        QTest::keyClicks(length, c.typed);
        QTest::keyClick(length, c.confirm);
        EXPECT_EQ(logic().Controller().MotorCableLength(), c.kept) << c.typed;
        EXPECT_EQ(fromQString(length->text()), std::to_string(c.kept)) << c.typed;
        ASSERT_EQ(platform().messages.size(), c.told ? 1u : 0u) << c.typed;
        if (c.told) { EXPECT_NE(platform().messages[0].text.find("is not a valid length"), std::string::npos); }
        if (c.confirm == Qt::Key_Return) {
            // With Return, the wizard stays on the page only when the length was refused.
            EXPECT_EQ(logic().Pages().ActivePage() == wpMotorizationContinued, c.told) << c.typed;
        }
    }
    // Up and Down step it as the spin button does.
    logic().Pages().SetActivePage(wpMotorizationContinued);
    QApplication::processEvents();
    length->setFocus();
    QTest::keyClick(length, Qt::Key_Up);
    // From 300, one Up gives 325, so this length steps by 25.
    EXPECT_EQ(logic().Controller().MotorCableLength(), 325);
}

}  // namespace
}  // namespace vyn
