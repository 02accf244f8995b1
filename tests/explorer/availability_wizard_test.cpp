// availability_wizard_test.cpp - the availability-code wizard on the sample data
// container with the check turned on (an availability table and an obsolete-parts
// table from fixtures): loading a quotation shows the window, which is driven
// with the pointer and the keyboard, and the quote is checked afterwards.
#include <gtest/gtest.h>

#include <explorer/availability_code_wizard.h>
#include <explorer/groups_list_box.h>

#include <datasets/availability.h>
#include <datasets/quote_dataset.h>
#include <lom/lom_node_data.h>
#include <lom/obsolete_parts.h>
#include <lom/quote_list.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "container/sample_app.h"

namespace vyn {
namespace {

using Lines = std::vector<std::string>;

/// The configuration that turns the check on: both tables with their usual
/// settings, loaded from the application folder's data folder.
class AvailabilityWizardTest : public testing::SampleContainerSuite {
protected:
    // Each test starts with no messages and fresh copies of both fixture tables in the data
    // folder, because a test may change them. The obsolete parts are loaded first, since the codes
    // are given them before their own Load.
    void SetUp() override {
        app_->platform().messages.clear();
        for (const char* file : {"Avl_Code.dat", "Obsolete.dat"})
            std::filesystem::copy_file(std::string(VYN_FIXTURES) + "/explorer/availability/" + file,
                                       app_->root() + "data/" + file,
                                       std::filesystem::copy_options::overwrite_existing);
        applyUsualSettings(obsolete_);
        obsolete_.SetDataPath(rpDefaultPath);
        obsolete_.Load();
        applyUsualSettings(codes_);
        codes_.SetDataPath(rpDefaultPath);
        codes_.SetObsoleteParts(&obsolete_);
        codes_.SetLOMData(container_->LOMNodeData());
        codes_.Load();
        // The three codes are the three records the wizard steps through, shown in its notes as
        // "Group 1 of 3" up to "Group 3 of 3".
        ASSERT_EQ(codes_.Codes().Count(), 3);
        TQuoteDataset& qds = *container_->QuoteDataset();
        // The sample container starts with the check off. The fixture turns it on for each test,
        // and TearDown turns it off again.
        ASSERT_FALSE(qds.CheckAvailability());  // the program's own setting
        qds.SetAvailability(&codes_);
        qds.SetCheckAvailability(true);
    }
    // The container outlives each fixture, while codes_ is a member destroyed with it. The dataset
    // therefore drops its pointer to codes_ and turns the check off after each test.
    void TearDown() override {
        TQuoteDataset& qds = *container_->QuoteDataset();
        qds.SetCheckAvailability(false);
        qds.SetAvailability(nullptr);
    }

    /// Saves a quotation of these parts (quantity 2 each) and loads it into the
    /// container's quote dataset while `drive` works the wizard's window.
    void load(const Lines& parts, std::function<void(TfrmAvailabilityCodeWizard&)> drive) {
        // The quote is built in its own dataset and saved to a file. Loading that file into the
        // container's dataset, which has the check turned on, is what shows the wizard.
        TQuoteDataset source(nullptr);
        for (const std::string& part : parts) {
            TLOMQuoteEntry* e = source.QuoteList().AddNew();
            e->SetPartNo(part);
            e->SetQuantity(2);
        }
        const std::string file = app_->root() + "quotes/availability.mzt";
        source.SaveQuotationFile(file);
        TAvailabilityWizardWindows windows;
        // shown_ is reset on every load, so a test that loads several times checks each load on
        // its own.
        shown_ = 0;
        // The hook captures drive and shown_ by reference. This works because windows and drive
        // both live until LoadQuotationFile returns, and the wizard is shown inside that call.
        windows.OnShown = [&](TfrmAvailabilityCodeWizard& w) {
            ++shown_;
            drive(w);
        };
        container_->QuoteDataset()->LoadQuotationFile(file);
    }
    // The current quote, one "PART xN" line per entry in list order. It is compared with whole
    // expected lists, so order matters.
    Lines quote() const {
        Lines r;
        const TLOMQuoteList& list = container_->QuoteDataset()->QuoteList();
        for (int i = 0; i < list.Count(); ++i)
            r.push_back(list.Items(i)->GetPartNo() + " x" + std::to_string(list.Items(i)->Quantity()));
        return r;
    }

    // EXPECT_LT reports a bad group index with its values. at() then still throws, which gtest
    // records as a failure of the test.
    static TCustomGroupLabel* label(TGroupsListBox* box, int group) {
        EXPECT_LT(group, static_cast<int>(box->Labels().size()));
        return box->Labels().at(static_cast<std::size_t>(group));
    }
    /// Presses the header band of a group (choosing that option).
    static void choose(TfrmAvailabilityCodeWizard& w, TGroupsListBox* box, int group) {
        // The tab holding the box is made current and events are processed before the label's
        // rectangles are read. The click then lands where the label is laid out.
        w.Tabs()->setCurrentWidget(box);
        QApplication::processEvents();
        TCustomGroupLabel* l = label(box, group);
        QTest::mouseClick(l, Qt::LeftButton, {}, l->HeaderRect().center());
    }
    /// Presses the check box of an entry.
    static void tick(TfrmAvailabilityCodeWizard& w, TGroupsListBox* box, int group, int entry) {
        w.Tabs()->setCurrentWidget(box);
        QApplication::processEvents();
        TCustomGroupLabel* l = label(box, group);
        // An empty check rectangle means the entry has no check box to press. The ASSERT leaves
        // only this helper, so the test itself continues after the failure.
        ASSERT_FALSE(l->CheckRect(entry).isEmpty());
        QTest::mouseClick(l, Qt::LeftButton, {}, l->CheckRect(entry).center());
    }
    static void click(QPushButton* button) {
        // A press on a disabled button would do nothing silently. The check names the button in
        // the failure message instead.
        ASSERT_TRUE(button->isEnabled()) << button->text().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }
    static std::string notes(TfrmAvailabilityCodeWizard& w) { return w.ExternalNotes()->text().toStdString(); }

    // unchanged_ is parts_ with the quantity of 2 that load gives every line. It is the expected
    // quote when the wizard applies nothing.
    const Lines parts_{"XF-18-OLD", "FHT18-KU", "XF-KIT-OLD", "MNT-OLD", "PAD-OLD"};
    const Lines unchanged_{"XF-18-OLD x2", "FHT18-KU x2", "XF-KIT-OLD x2", "MNT-OLD x2", "PAD-OLD x2"};
    TObsoleteParts obsolete_{nullptr};
    TAvailabilityCodes codes_{nullptr};
    int shown_ = 0;
};

// Expected result: XF-18-OLD is replaced by option 1 without its unticked kit, giving FDS18-X-L2R.
// XF-KIT-OLD stays because its Original entry was ticked. MNT-OLD becomes MNT18-VP, and PAD-OLD
// stays after choice 0. The replacements come at the end with quantity 1.
TEST_F(AvailabilityWizardTest, ChoosingOptionsReplacesOnlyTheTickedParts) {
    load(parts_, [&](TfrmAvailabilityCodeWizard& w) {
        EXPECT_EQ(w.windowTitle(), "Availability Code Wizard");
        // The window opens at a fixed size of 609 by 363.
        EXPECT_EQ(w.size(), QSize(609, 363));
        EXPECT_EQ(w.NoteBook()->currentWidget()->objectName(), "Introduction");
        EXPECT_FALSE(w.OKButton()->isEnabled());
        EXPECT_TRUE(w.NextButton()->isDefault());
        click(w.NextButton());

        // The feed and its kit: Next waits for a choice, OK for the last record.
        EXPECT_EQ(w.NoteBook()->currentWidget()->objectName(), "Wizard");
        EXPECT_EQ(notes(w), "Group 1 of 3 : The X-Band feed and its mounting kit are replaced by the new feed series.");
        EXPECT_FALSE(w.NextButton()->isEnabled());
        EXPECT_FALSE(w.OKButton()->isEnabled());
        ASSERT_EQ(w.GroupsListBox1()->Labels().size(), 3u);
        ASSERT_EQ(w.Original()->Labels().size(), 1u);
        choose(w, w.GroupsListBox1(), 1);               // FDS18-X-L2R AND LRK-18
        EXPECT_TRUE(w.NextButton()->isEnabled());
        EXPECT_FALSE(w.OKButton()->isEnabled());
        tick(w, w.GroupsListBox1(), 1, 1);               // ... without the lightning rod kit
        choose(w, w.Original(), 0);
        tick(w, w.Original(), 0, 1);                     // the mounting kit stays in the quote
        click(w.NextButton());

        // The mount: a new record waits for its own choice.
        EXPECT_EQ(notes(w), "Group 2 of 3 : The painted mount is no longer made.");
        EXPECT_FALSE(w.NextButton()->isEnabled());
        click(w.PreviousButton());
        // Going back shows the first record's choices still in place: option 1 among the
        // replacements and the original group.
        EXPECT_EQ(w.GroupsListBox1()->ActiveIndex(), 0);
        EXPECT_EQ(w.Original()->ActiveIndex(), 0);
        EXPECT_TRUE(w.NextButton()->isEnabled());       // the first choice was kept
        click(w.NextButton());
        choose(w, w.GroupsListBox1(), 2);               // MNT18-VP
        EXPECT_FALSE(w.OKButton()->isEnabled());
        click(w.NextButton());

        // The pad set, deleted without replacement: the last record.
        EXPECT_EQ(notes(w), "Group 3 of 3 : ");
        EXPECT_FALSE(w.NextButton()->isEnabled());
        EXPECT_FALSE(w.OKButton()->isEnabled());
        ASSERT_EQ(w.GroupsListBox1()->Labels().size(), 1u);
        choose(w, w.GroupsListBox1(), 0);
        EXPECT_TRUE(w.OKButton()->isEnabled());
        click(w.OKButton());
    });
    // One window serves all three records, so the hook runs once for the whole load.
    EXPECT_EQ(shown_, 1);
    EXPECT_EQ(quote(), (Lines{"FHT18-KU x2", "XF-KIT-OLD x2", "PAD-OLD x2", "FDS18-X-L2R x1", "MNT18-VP x1"}));
    EXPECT_TRUE(container_->QuoteDataset()->Active());
}

// For every record, group 0 is the none group. Choosing it for all three, then OK, must leave each
// line at its original part and quantity.
TEST_F(AvailabilityWizardTest, DoNothingAndTheDeletedPartChoiceLeaveTheQuote) {
    load(parts_, [&](TfrmAvailabilityCodeWizard& w) {
        click(w.NextButton());
        for (int record = 0; record < 3; ++record) {
            TCustomGroupLabel* first = label(w.GroupsListBox1(), 0);
            EXPECT_TRUE(first->Group()->IsNoneGroup());
            choose(w, w.GroupsListBox1(), 0);
            if (record < 2) click(w.NextButton());
        }
        click(w.OKButton());
    });
    EXPECT_EQ(shown_, 1);
    EXPECT_EQ(quote(), unchanged_);
}

// Cancel, Escape on the window, and Escape inside a list box each close the wizard, even after
// every record has a choice and OK is enabled. The quote must then be unchanged.
TEST_F(AvailabilityWizardTest, CancelAndEscapeChangeNothing) {
    const std::function<void(TfrmAvailabilityCodeWizard&)> endings[] = {
        [](TfrmAvailabilityCodeWizard& w) { click(w.CancelButton()); },
        [](TfrmAvailabilityCodeWizard& w) { QTest::keyClick(&w, Qt::Key_Escape); },
        [](TfrmAvailabilityCodeWizard& w) { QTest::keyClick(w.GroupsListBox1(), Qt::Key_Escape); },
    };
    for (const auto& end : endings) {
        load(parts_, [&](TfrmAvailabilityCodeWizard& w) {
            click(w.NextButton());
            for (int record = 0; record < 3; ++record) {
                // Records 0 and 1 choose option 1 and record 2 chooses option 0. This makes OK
                // enabled, so each ending is tried on a fully answered wizard.
                choose(w, w.GroupsListBox1(), record < 2 ? 1 : 0);
                if (record < 2) click(w.NextButton());
            }
            EXPECT_TRUE(w.OKButton()->isEnabled());
            end(w);
            EXPECT_FALSE(w.isVisible());
        });
        EXPECT_EQ(shown_, 1);
        EXPECT_EQ(quote(), unchanged_);
    }
}

// Neither part in this quote starts the wizard, so the hook must not run. If a window did open,
// reject closes it, and the count still fails the test.
TEST_F(AvailabilityWizardTest, APartWithoutACodeShowsNoWindow) {
    load({"FHT18-KU", "XF-KIT-OLD"}, [](TfrmAvailabilityCodeWizard& w) { w.reject(); });
    EXPECT_EQ(shown_, 0);
    EXPECT_EQ(quote(), (Lines{"FHT18-KU x2", "XF-KIT-OLD x2"}));
}

// ---- the groups list box on its own ----

TEST_F(AvailabilityWizardTest, GroupLabelsStackWithoutClippingTheirRows) {
    // The box is checked at three widths and for every record. Labels must sit one under another
    // with no gap, each as wide as the viewport and as tall as MeasuredHeight. Their radio and
    // check rectangles must lie inside them, and the sum of their heights must equal the inner
    // widget's height.
    for (int width : {185, 260, 440}) {
        TGroupsListBox box;
        box.SetShowChecks(true);
        box.SetShowHeader(true);
        box.SetShowSavings(true);
        box.SetListType(ltReplacement);
        box.resize(width, 300);
        box.show();
        box.SetCodes(codes_.Codes());
        for (int record = 0; record < codes_.Codes().Count(); ++record) {
            box.SetActiveIndex(record);
            QApplication::processEvents();
            int y = 0;
            for (TCustomGroupLabel* l : box.Labels()) {
                EXPECT_EQ(l->y(), y) << width;
                EXPECT_EQ(l->width(), box.viewport()->width());
                EXPECT_EQ(l->height(), l->MeasuredHeight(l->width()));
                // y collects the heights so far, giving where the next label must start. At the
                // end it must equal the inner widget's height.
                y += l->height();
                const TGroup* group = l->Group();
                ASSERT_NE(group, nullptr);
                EXPECT_TRUE(l->rect().contains(l->RadioRect())) << width;
                for (int e = 0; e < group->Entries().Count(); ++e)
                    EXPECT_TRUE(l->rect().contains(l->CheckRect(e))) << width << " entry " << e;
            }
            EXPECT_EQ(box.widget()->height(), y);
        }
    }
}

// Three cases: the header with checks shown is hot. A point 3 pixels above the label's bottom is
// not hot. The header with checks hidden is not hot either. The cursor must be a hand exactly when
// the label reports Hot.
TEST_F(AvailabilityWizardTest, ThePointerIsAHandOnlyWhereAPressCounts) {
    TGroupsListBox box;
    box.SetListType(ltReplacement);
    box.SetShowHeader(true);
    box.resize(400, 400);
    box.show();
    box.SetCodes(codes_.Codes());
    box.SetActiveIndex(0);
    QApplication::processEvents();
    TCustomGroupLabel* option = box.Labels().at(1);
    struct Case {
        bool checks;
        QPoint at;
        bool hot;
    };
    const QPoint header = option->HeaderRect().center();
    const QPoint nothing(option->width() / 2, option->height() - 3);
    for (const Case& c : {Case{true, header, true}, Case{true, nothing, false}, Case{false, header, false}}) {
        box.SetShowChecks(c.checks);
        QApplication::processEvents();
        option = box.Labels().at(1);
        // A move with no button held only updates the hover state, without choosing anything.
        QMouseEvent move(QEvent::MouseMove, QPointF(c.at), option->mapToGlobal(QPointF(c.at)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(option, &move);
        EXPECT_EQ(option->Hot(), c.hot) << c.checks << " " << c.at.x() << "," << c.at.y();
        EXPECT_EQ(option->cursor().shape(), c.hot ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    // With checks: the box's entry check works only in the selected group.
    box.SetShowChecks(true);
    QApplication::processEvents();
    option = box.Labels().at(1);
    TLOMAvailEntry* kit = option->Group()->Entries().Items(1);
    // The first check press comes before option 1 is chosen, so the kit stays selected. After the
    // header press chooses the group, the same check press clears it.
    QTest::mouseClick(option, Qt::LeftButton, {}, option->CheckRect(1).center());
    EXPECT_TRUE(kit->Selected());
    QTest::mouseClick(option, Qt::LeftButton, {}, option->HeaderRect().center());
    EXPECT_TRUE(option->Group()->Selected());
    QTest::mouseClick(option, Qt::LeftButton, {}, option->CheckRect(1).center());
    EXPECT_FALSE(kit->Selected());
}

}  // namespace
}  // namespace vyn
