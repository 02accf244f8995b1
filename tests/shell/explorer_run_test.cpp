// explorer_run_test.cpp - the main window with the real explorer window: a
// finished wizard run opens it on the quote; a part added to a custom group and
// a new quantity are saved; Open of the file shows the same lines and totals;
// the LOM button opens it on the quote as it is.
#include <shell/explorer_window.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <container/data_container.h>
#include <datasets/quote_dataset.h>
#include <explorer/lom_explorer.h>
#include <explorer/lom_explorer_form.h>
#include <explorer/quote_grid.h>
#include <lom/quote_list.h>
#include <planner/planner_controller.h>
#include <planner/planner_file.h>
#include <controls/property_edit.h>
#include <datasets/dataset.h>
#include <lom/sales_contact.h>
#include <shell/main_form.h>
#include <shell/sales_contact_dialog.h>

#include "shell/shell_test_support.h"

namespace vyn {
namespace {

// Builds a main window whose wizard always finishes with as24MeterTamsel and a file named station
// under root_, and gives it real explorer windows so the LOM explorer can open.
class ExplorerRunTest : public testing::AppFolderTest {
protected:
    ExplorerRunTest() {
        container_ = std::make_unique<TDataContainer>(nullptr);
        // The factory is called for each run and makes a fresh headless wizard on the same
        // container.
        form_ = std::make_unique<TfrmVynMainForm>(*container_, [this]() -> std::unique_ptr<IPlannerWizard> {
            return std::make_unique<testing::HeadlessWizard>(*container_, [this](TVynWizardLogic& logic) {
                logic.Controller().SetAntennaSize(as24MeterTamsel);
                logic.Controller().SetWizardFileName(root_ + "station");
                // True finishes the run, after which the main window opens the explorer on the new
                // quote.
                return true;
            });
        });
        form_->SetExplorer(explorerWindows(*container_));
        form_->show();
    }
    // The form refers to the container, so it is destroyed first.
    ~ExplorerRunTest() override {
        form_.reset();
        container_.reset();
    }

    /// Plays `user` on the explorer window once it shows.
    void whenExplorerShows(std::function<void(TfrmLOMExplorer&)> user) {
        // On the heap because the caller returns before the explorer's modal loop starts; parented
        // to the form so it is freed even if no explorer shows, and deleteLater frees it after the
        // first hit.
        auto* timer = new QTimer(form_.get());
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [this, timer, user] {
            auto* explorer = dynamic_cast<TfrmLOMExplorer*>(QApplication::activeModalWidget());
            if (!explorer) return;
            timer->stop();
            timer->deleteLater();
            // Taken while the explorer is open, to check that the main window is hidden meanwhile.
            mainHidden_ = !form_->isVisible();
            // user runs inside the explorer's modal loop; the call that opened the explorer
            // returns only after user closes it.
            user(*explorer);
        });
        timer->start();
    }

    struct Seen {
        int lines = 0, groups = 0;
        QString total;
    };
    // Snapshot of the explorer's quote dataset record count, the grid model's group count and the
    // footer's total text.
    static Seen seen(TfrmLOMExplorer& explorer) {
        return {static_cast<int>(explorer.Rules().Quotes().RecordCount()), explorer.GridModel()->groupCount(),
                explorer.Footer()->totalText()};
    }

    std::unique_ptr<TDataContainer> container_;
    std::unique_ptr<TfrmVynMainForm> form_;
    bool mainHidden_ = false;
};

// Round trip: finish a new planner, add a part and change a quantity in the explorer, save the
// quote, then open the saved file and compare.
TEST_F(ExplorerRunTest, NewFinishEditSaveAndOpenAgain) {
    Seen before, after;
    whenExplorerShows([&](TfrmLOMExplorer& explorer) {
        before = seen(explorer);
        // The main window holds the planner just finished: the explorer can save it.
        explorer.MenuBarMenuPop();
        // The menu is popped first, so the save actions are checked as they read when it opens.
        EXPECT_TRUE(explorer.Action("Save &Planner")->isEnabled());
        EXPECT_TRUE(explorer.Action("Save Planner &As")->isEnabled());
        // A part from the tree into a custom group, then a new quantity.
        QTest::keyClicks(explorer.SearchEdit(), "ABK-45");
        // A fixed group name replaces the prompt, so no dialog blocks the run.
        explorer.AskGroupName = [] { return std::optional<std::string>("Site Work"); };
        explorer.AddToCustomGroup();
        TQuoteGridModel& model = *explorer.GridModel();
        // The quantity cell of the last record, where the added part is expected.
        const QModelIndex line = model.indexOfRecord(explorer.Rules().Quotes().RecordCount() - 1, TQuoteGridModel::colQuantity);
        EXPECT_TRUE(model.setData(line, "4"));
        // Answer for the save dialog, given without extension; the file lands as
        // station-quote.mzt.
        platform_.fileAnswers = {root_ + "quotes/station-quote"};
        explorer.SaveLOMClick();
        after = seen(explorer);
        explorer.ExitClick();
    });
    // Blocks until the callback closes the explorer; the values it recorded are checked after.
    form_->NewClick();
    // Any message box during the run fails the test, and its text is reported.
    for (const auto& m : platform_.messages) ADD_FAILURE() << m.text;
    EXPECT_TRUE(mainHidden_);
    EXPECT_TRUE(form_->isVisible());
    EXPECT_GT(before.lines, 0);
    // Exactly one line and one group more, and the total changed with the new quantity.
    EXPECT_EQ(after.lines, before.lines + 1);
    EXPECT_EQ(after.groups, before.groups + 1);
    EXPECT_NE(after.total, before.total);
    const std::string saved = root_ + "quotes/station-quote.mzt";
    EXPECT_EQ(DetectFileKind(saved), fkQuotation);
    // Saving the quote makes it the session's last opened name.
    EXPECT_EQ(form_->Session().LastOpenedName(), saved);
    EXPECT_EQ(form_->FeedBack(), nullptr) << "the feedback window goes when the explorer opens";

    // The quote changes meanwhile; opening the file shows what was saved.
    container_->QuoteDataset()->EmptyDataset();
    Seen reopened;
    int quantity = 0;
    whenExplorerShows([&](TfrmLOMExplorer& explorer) {
        reopened = seen(explorer);
        const TLOMQuoteList& list = explorer.Rules().Quotes().QuoteList();
        // The added part is found by part number in the reopened list, so its quantity is read
        // from the loaded file.
        quantity = list.Items(list.IndexOfPartNo("ABK-45"))->Quantity();
        // Escape does not end the window; its close button does.
        QTest::keyClick(&explorer, Qt::Key_Escape);
        EXPECT_TRUE(explorer.isVisible());
        explorer.close();
    });
    // The live dataset was emptied just before, so matching values here can only come from the
    // file.
    form_->OpenFile(saved);
    EXPECT_EQ(reopened.lines, after.lines);
    EXPECT_EQ(reopened.groups, after.groups);
    EXPECT_EQ(reopened.total, after.total);
    EXPECT_EQ(quantity, 4);
    EXPECT_TRUE(form_->isVisible());
}

// The LOM button opens the explorer on the current quote without any file, so the session's last
// opened name stays empty.
TEST_F(ExplorerRunTest, TheLOMButtonOpensTheQuoteAsItIs) {
    QToolButton* lom = form_->ToolButton("LOM");
    ASSERT_NE(lom, nullptr);
    EXPECT_TRUE(lom->isEnabled());
    QString title;
    whenExplorerShows([&](TfrmLOMExplorer& explorer) {
        title = explorer.windowTitle();
        explorer.close();
    });
    lom->click();
    EXPECT_EQ(title, "LOM Explorer and Print Preview");
    EXPECT_TRUE(mainHidden_);
    EXPECT_TRUE(form_->isVisible());
    EXPECT_EQ(form_->Session().LastOpenedName(), "");
    // Without explorer windows the button cannot be used.
    TfrmVynMainForm bare(*container_, TWizardFactory{});
    EXPECT_FALSE(bare.ToolButton("LOM")->isEnabled());
}

// Opens the sales contact dialog from the explorer twice, cancelling and then confirming, and
// checks the component and the SalesContactInfo dataset.
TEST_F(ExplorerRunTest, VynPlannerEditsTheSalesContactAndTheDatasetFollows) {
    TfrmLOMExplorer explorer(*container_, &form_->Session());
    explorer.show();
    TDataSet* contacts = container_->component<TDataSet>("SalesContactInfo");
    ASSERT_NE(contacts, nullptr);
    // Same timer pattern as the dialog tests: the dialog is modal, so the typing and the button
    // click are played from a 10 ms timer, and VynPlannerClick returns once the dialog closes.
    auto play = [&](bool ok) {
        QTimer timer;
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* dialog = dynamic_cast<TfrmSalesContactInformation*>(QApplication::activeModalWidget());
            if (!dialog) return;
            timer.stop();
            QApplication::setActiveWindow(dialog);
            // Only the field attached to SalesContact.CompanyName gets the new text.
            for (TYARVPropertyEdit* e : dialog->Fields())
                if (e->AttachedProperty().Prop() == "SalesContact.CompanyName") {
                    e->setFocus();
                    e->selectAll();
                    QTest::keyClicks(e, "Northern Uplink");
                }
            (ok ? dialog->OKButton() : dialog->CancelButton())->click();
        });
        timer.start();
        explorer.VynPlannerClick();
    };
    const std::string before = container_->SalesContactInformation()->SalesContact()->CompanyName;
    play(false);
    // Cancel leaves the company name as it was.
    EXPECT_EQ(container_->SalesContactInformation()->SalesContact()->CompanyName, before);
    play(true);
    EXPECT_EQ(container_->SalesContactInformation()->SalesContact()->CompanyName, "Northern Uplink");
    // After OK the dataset must be active, and its CompanyName field holds the typed value.
    ASSERT_TRUE(contacts->Active());
    EXPECT_EQ(contacts->FieldByName("CompanyName")->AsString(), "Northern Uplink");
    EXPECT_TRUE(explorer.isVisible()) << "closing the dialog leaves the explorer";
}

}  // namespace
}  // namespace vyn
