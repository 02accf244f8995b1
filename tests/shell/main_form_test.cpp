// main_form_test.cpp - the main window offscreen: its state at start, New with
// Cancel and with Finish, the offered sections of the tree under the mouse, the
// tool bar and the menus.
#include <shell/main_form.h>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>

#include <container/data_container.h>
#include <controls/qt_text.h>
#include <datasets/quote_dataset.h>
#include <framework/base/exceptions.h>
#include <framework/base/paths.h>
#include <lom/quote_list.h>
#include <planner/planner_controller.h>

#include "framework/base/write_faults.h"
#include "shell/shell_test_support.h"

namespace vyn {
namespace {

// Builds a main window whose wizard factory counts each wizard it makes and hands it run_, so each
// test sets the simulated user before New or a tree click.
class MainFormTest : public testing::AppFolderTest {
protected:
    MainFormTest() {
        container_ = std::make_unique<TDataContainer>(nullptr);
        form_ = std::make_unique<TfrmVynMainForm>(*container_, [this]() -> std::unique_ptr<IPlannerWizard> {
            // The count tells whether a click opened a section at all.
            ++wizards_;
            return std::make_unique<testing::HeadlessWizard>(*container_, run_);
        });
        form_->show();
    }
    ~MainFormTest() override {
        form_.reset();
        container_.reset();
    }

    // Sets the simulated user: it notes whether the main window is hidden while the wizard runs,
    // picks the antenna size, and sets the file name under root_ unless the name is empty; the
    // return value is Finish (true) or Cancel (false).
    void userChooses(TAntennaSize size, const std::string& fileName, bool finish) {
        // Captures by value because the lambda runs long after userChooses returns.
        run_ = [=, this](TVynWizardLogic& logic) {
            hiddenWhileShown_ = !form_->isVisible();
            logic.Controller().SetAntennaSize(size);
            if (!fileName.empty()) logic.Controller().SetWizardFileName(root_ + fileName);
            return finish;
        };
    }

    /// The File menu's items as they read when it opens.
    std::vector<std::pair<QString, bool>> fileMenuOnOpening() {
        // Pops the menu, records each non-separator item's text and enabled state, then closes it;
        // index 2 is Save Planner and 3 is Save Planner As.
        QMenu* menu = form_->FileMenu();
        menu->popup(QPoint(0, 0));
        std::vector<std::pair<QString, bool>> items;
        for (QAction* a : menu->actions())
            if (!a->isSeparator()) items.emplace_back(a->text(), a->isEnabled());
        menu->close();
        return items;
    }

    // Sends a buttonless mouse move to the tree's viewport at the node's centre, giving local and
    // global positions.
    void hover(int node) {
        QTreeWidget* tree = form_->TreeView1();
        const QPoint at = tree->visualItemRect(form_->Node(node)).center();
        QMouseEvent move(QEvent::MouseMove, at, tree->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(tree->viewport(), &move);
    }
    void click(int node) {
        QTreeWidget* tree = form_->TreeView1();
        // Clicks the viewport because items are laid out in viewport coordinates.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(form_->Node(node)).center());
    }

    std::unique_ptr<TDataContainer> container_;
    std::unique_ptr<TfrmVynMainForm> form_;
    std::function<bool(TVynWizardLogic&)> run_;
    int wizards_ = 0;
    bool hiddenWhileShown_ = false;
};

// At start the form is inactive and the tree is disabled with its root current. The status panels
// have their widths, the File menu has only New, Open and Exit enabled, and Save only explains
// itself.
TEST_F(MainFormTest, AtStartTheTreeIsDisabledAndThereIsNothingToSave) {
    EXPECT_EQ(form_->windowTitle(), "Vyn Planner");
    EXPECT_FALSE(form_->TreeView1()->isEnabled());
    EXPECT_EQ(form_->TreeView1()->currentItem(), form_->Node(0));
    EXPECT_EQ(form_->StatusPanel(0)->text(), "Inactive");
    EXPECT_EQ(form_->StatusPanel(0)->width(), 50);
    EXPECT_EQ(form_->StatusPanel(1)->width(), 220);
    // The file panel fills the rest of the bar.
    EXPECT_GE(form_->StatusPanel(2)->width(), 220);
    // The file panel reaches to within 12 pixels of the bar's right edge.
    EXPECT_GE(form_->StatusPanel(2)->geometry().right(), form_->statusBar()->width() - 12);
    const std::vector<std::pair<QString, bool>> items = {
        {"&New Planner...", true}, {"&Open...", true}, {"&Save Planner", false},
        {"S&ave Planner As...", false}, {"E&xit", true}};
    EXPECT_EQ(fileMenuOnOpening(), items);
    // The Save button is always enabled; without a planner it asks for nothing and says why.
    EXPECT_TRUE(form_->ToolButton("Save")->isEnabled());
    form_->ToolButton("Save")->click();
    // Exactly one message, the nothing-to-save text, and no file dialog started.
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_EQ(platform_.messages[0].text, TPlannerSession::kNothingToSaveText);
    EXPECT_TRUE(platform_.fileDialogStarts.empty());
    // Cleared so later message checks start from none.
    platform_.messages.clear();
    // A click on the disabled tree opens nothing.
    click(1);
    EXPECT_EQ(wizards_, 0);
    EXPECT_TRUE(form_->DateLabel()->text().startsWith("Created On : "));
}

// The tool bar's buttons are walked in order against the list. Each is 55 by 22 with its caption
// and hint, and Help is present but hidden.
TEST_F(MainFormTest, TheToolBarAndTheMenus) {
    struct Button {
        QString caption, hint;
        bool visible;
    };
    const Button buttons[] = {{"New", "New Planner", true},
                              {"Open", "Open File", true},
                              {"Save", "Save Planner", true},
                              {"LOM", "Show List of Materials", true},
                              {"Setup", "Edit Sales Contact Information", true},
                              {"Help", "", false},
                              {"About", "", true}};
    auto* bar = form_->findChild<QToolBar*>("ToolBar1");
    ASSERT_NE(bar, nullptr);
    int i = 0;
    for (QAction* action : bar->actions()) {
        auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
        ASSERT_NE(button, nullptr);
        // Fails on an eighth button; the count check after the loop catches fewer than seven.
        ASSERT_LT(i, 7);
        EXPECT_EQ(button->text(), buttons[i].caption);
        EXPECT_EQ(button->toolTip(), buttons[i].hint);
        EXPECT_EQ(action->isVisible(), buttons[i].visible) << buttons[i].caption.toStdString();
        EXPECT_EQ(button->size(), QSize(55, 22));
        ++i;
    }
    EXPECT_EQ(i, 7);
    QStringList menus;
    for (QAction* a : form_->menuBar()->actions()) menus << a->text();
    EXPECT_EQ(menus, QStringList({"&File", "&Setup", "&Help"}));
}

// A cancelled New runs one wizard and hides the main window while it shows. Afterwards the status
// is inactive with empty panels, the session image is empty, there is no feedback window and Save
// Planner is disabled.
TEST_F(MainFormTest, NewThenCancelChangesNothing) {
    userChooses(as24MeterTamsel, "cancelled", false);
    form_->NewClick();
    EXPECT_EQ(wizards_, 1);
    EXPECT_TRUE(hiddenWhileShown_) << "the main window is hidden while the wizard shows";
    EXPECT_TRUE(form_->isVisible());
    EXPECT_FALSE(form_->TreeView1()->isEnabled());
    EXPECT_EQ(form_->StatusPanel(0)->text(), "Inactive");
    EXPECT_EQ(form_->StatusPanel(1)->text(), "");
    EXPECT_EQ(form_->StatusPanel(2)->text(), "");
    EXPECT_TRUE(form_->Session().ImageEmpty());
    EXPECT_EQ(form_->FeedBack(), nullptr);
    EXPECT_FALSE(fileMenuOnOpening()[2].second);
}

// Finish writes station.uvk under root_; reloading it into the container's planner gives the
// antenna text the status bar must show.
TEST_F(MainFormTest, NewThenFinishEnablesTheTreeAndFillsTheStatusBar) {
    userChooses(as24MeterTamsel, "station", true);
    form_->NewClick();
    EXPECT_TRUE(form_->isVisible());
    EXPECT_TRUE(form_->TreeView1()->isEnabled());
    EXPECT_EQ(form_->FeedBack(), nullptr) << "the feedback window is released";

    container_->Planner()->LoadFromFile(root_ + "station.uvk");
    const TVynPlannerController2& planner = *container_->Planner();
    const QString antenna =
        toQString(planner.AntennaSizeString() + " - " + planner.GetPartNumber(kAntennaSelection));
    EXPECT_TRUE(antenna.startsWith("2.4 Meter")) << antenna.toStdString();
    EXPECT_EQ(form_->StatusPanel(0)->text(), "Edit");
    EXPECT_EQ(form_->StatusPanel(1)->text(), antenna);
    // The antenna panel is the text's width in the status bar font plus 6 pixels.
    EXPECT_EQ(form_->StatusPanel(1)->width(), form_->statusBar()->fontMetrics().horizontalAdvance(antenna) + 6);
    // "Planner File:" is followed directly by the full path, with no space.
    EXPECT_EQ(form_->StatusPanel(2)->text(), toQString("Planner File:" + root_ + "station.uvk"));
    const auto items = fileMenuOnOpening();
    EXPECT_TRUE(items[2].second);
    EXPECT_TRUE(items[3].second);
    EXPECT_GT(container_->QuoteDataset()->QuoteList().Count(), 0);
}

// After this run nodes 6, 8 and 9 are disabled: hovering them keeps the last current node and the
// arrow cursor, and clicking them starts no wizard.
TEST_F(MainFormTest, WithoutAnIFLSectionItsNodesAreNeitherSelectedNorOpened) {
    // ant_ifl.dat: the 1.2 m antenna needs no IFL cable.
    userChooses(as12MeterTamsel, "small", true);
    form_->NewClick();
    ASSERT_TRUE(form_->TreeView1()->isEnabled());
    QTreeWidget* tree = form_->TreeView1();

    // Hovering an enabled node makes it current and shows the pointing hand.
    hover(7);
    EXPECT_EQ(tree->currentItem(), form_->Node(7));
    EXPECT_EQ(tree->viewport()->cursor().shape(), Qt::PointingHandCursor);
    // Nor has it heating: those sections have nothing to choose and are drawn as not offered.
    for (int node : {6, 8, 9}) {
        EXPECT_FALSE(form_->Node(node)->flags() & Qt::ItemIsEnabled) << node;
        hover(node);
        // The current item stays on node 7, the last enabled node hovered.
        EXPECT_EQ(tree->currentItem(), form_->Node(7)) << node;
        EXPECT_EQ(tree->viewport()->cursor().shape(), Qt::ArrowCursor);
        click(node);
    }
    EXPECT_EQ(wizards_, 1) << "no section was opened";

    // A section that may be opened runs the wizard on the planner.
    userChooses(as24MeterTamsel, "", false);
    // The run for this section cancels, with no file name set.
    hover(4);
    click(4);
    EXPECT_EQ(wizards_, 2);
    // Cancelled: the planner and the flag stay.
    hover(8);
    // Node 8 is still disabled after the cancelled run, so hovering it leaves node 4 current.
    EXPECT_EQ(tree->currentItem(), form_->Node(4));

    // After a run with an IFL section, its nodes are selectable again.
    userChooses(as24MeterTamsel, "", true);
    // This run finishes with as24MeterTamsel, after which nodes 6, 8 and 9 are enabled again.
    hover(2);
    click(2);
    EXPECT_EQ(wizards_, 3);
    hover(9);
    EXPECT_EQ(tree->currentItem(), form_->Node(9));
    for (int node : {6, 8, 9}) EXPECT_TRUE(form_->Node(node)->flags() & Qt::ItemIsEnabled) << node;
    // The tree never collapses, not even on a double click of its root.
    const QPoint root = tree->visualItemRect(form_->Node(0)).center();
    // A double click on the root and the Left key, which would collapse an expanded item in a
    // plain QTreeWidget, must both leave the root expanded.
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, root);
    QTest::keyClick(tree, Qt::Key_Left);
    EXPECT_TRUE(form_->Node(0)->isExpanded());
}

// A planner file saved by one form opens in another that has no wizard factory. A file with a
// quotation header is refused with one message and leaves its form inactive.
TEST_F(MainFormTest, OpenTakesPlannerFilesAndRefusesOthers) {
    userChooses(as24MeterTamsel, "station", true);
    form_->NewClick();
    // A second form on the same container; opening a file needs no wizard.
    auto fresh = std::make_unique<TfrmVynMainForm>(*container_, TWizardFactory{});
    fresh->OpenFile(root_ + "station.uvk");
    EXPECT_TRUE(fresh->TreeView1()->isEnabled());
    EXPECT_EQ(fresh->StatusPanel(0)->text(), "Edit");
    EXPECT_EQ(fresh->StatusPanel(2)->text(), toQString("Planner File:" + root_ + "station.uvk"));

    auto other = std::make_unique<TfrmVynMainForm>(*container_, TWizardFactory{});
    // The header is written with an explicit length of 8, so every byte is kept as given.
    write("quote.mzt", std::string("LOMU\xAAMOL", 8));
    other->OpenFile(root_ + "quote.mzt");
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_EQ(platform_.messages[0].text, TPlannerSession::quotationRefusedText(root_ + "quote.mzt"));
    EXPECT_FALSE(other->TreeView1()->isEnabled());
    EXPECT_EQ(other->StatusPanel(0)->text(), "Inactive");
}

TEST_F(MainFormTest, AFailedSaveIsShownNamingTheFileAndWhyAndTheStatusKeepsTheFile) {
    userChooses(as24MeterTamsel, "station", true);
    form_->NewClick();
    // Save As with a name without extension saves station.uvk, and the status panel names it.
    platform_.fileAnswers = {root_ + "station"};
    form_->SaveAs1Click();
    const std::string station = root_ + "station.uvk";
    ASSERT_EQ(form_->StatusPanel(2)->text(), toQString("Planner File:" + station));
    // The good save's bytes, compared after each failed save.
    const std::string saved = readFileBytes(station);
    platform_.messages.clear();

    // Each command runs with writes failing with ENOSPC. Each must show one message naming its own
    // target file and the error, keep the status on station.uvk, leave that file's bytes as they
    // were and create no copy.uvk.
    const struct {
        const char* command;
        std::function<void()> run;
        std::string file;
    } cases[] = {
        {"Save", [&] { form_->Save1Click(); }, station},
        {"Save As", [&] {
             platform_.fileAnswers = {root_ + "copy"};
             form_->SaveAs1Click();
         },
         root_ + "copy.uvk"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        platform_.messages.clear();
        {
            // Writes at the write step fail with ENOSPC while diskFull lives.
            testing::ScopedWriteFault diskFull(TWriteStep::Write, ENOSPC);
            c.run();
        }
        ASSERT_EQ(platform_.messages.size(), 1u);
        EXPECT_EQ(platform_.messages[0].text, testing::cannotCreateText(c.file, ENOSPC));
        EXPECT_EQ(form_->StatusPanel(2)->text(), toQString("Planner File:" + station));
        EXPECT_EQ(readFileBytes(station), saved);
        // A failed Save As leaves no copy file behind.
        EXPECT_FALSE(FileExists(root_ + "copy.uvk"));
    }
}

// A .uvk file with this header is refused; the message names the controller class and the full
// path.
TEST_F(MainFormTest, AnOldPlannerIsRefusedNamingTheFile) {
    // An 8-byte header followed by 32 zero bytes.
    write("old.uvk", std::string("PRJU\xAAJRP", 8) + std::string(32, '\0'));
    form_->OpenFile(root_ + "old.uvk");
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_EQ(platform_.messages[0].text, "Invalid File Type in TVynPlannerController2 : " + root_ + "old.uvk");
    EXPECT_FALSE(form_->TreeView1()->isEnabled());
    EXPECT_EQ(form_->StatusPanel(0)->text(), "Inactive");
}

TEST_F(MainFormTest, AnErrorWhileReopeningASectionIsShownAndTheWindowStays) {
    userChooses(as24MeterTamsel, "", true);
    form_->NewClick();
    ASSERT_TRUE(form_->TreeView1()->isEnabled());
    platform_.messages.clear();
    // The next wizard throws from its run instead of returning.
    run_ = [](TVynWizardLogic&) -> bool { throw Exception("The section could not be read"); };
    hover(3);
    click(3);
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_EQ(platform_.messages[0].text, "The section could not be read");
    EXPECT_EQ(platform_.messages[0].type, TMsgDlgType::mtError);
    EXPECT_TRUE(form_->isVisible());
    // The cursor ends at the default even though the run threw.
    EXPECT_EQ(platform_.cursors.back(), TBusyCursor::crDefault);
}

}  // namespace
}  // namespace vyn
