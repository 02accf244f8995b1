// part_edit_test.cpp - the part-number edit on screen (offscreen), bound to a
// planner on a small product database: its description, its dropped list of
// parts, and "No Matching Part" when nothing may be chosen any more.
#include <controls/part_edit.h>

#include <gtest/gtest.h>

#include <planner/planner_editors.h>

#include <QApplication>
#include <QTest>

#include "planner/planner_test_support.h"

namespace vyn {
namespace {

using vyn::testing::PlannerWorld;

class PartEditWidgetTest : public ::testing::Test {
protected:

    /// A feed edit on a shown window, bound as a window binds it.
    void bindFeed() {
        window.resize(420, 320);
        feed = new TPartEdit(&window);
        feed->setGeometry(10, 10, 300, 90);
        feed->BeginLoading();
        feed->AttachedProperty().SetComponent(&planner);
        feed->AttachedProperty().SetProp("FeedSystem");
        feed->SetListOfMaterials(world.lom);
        feed->SetErrorMessage("No Matching Part");
        feed->SetDescriptionColor(kDescriptionColor);
        feed->SetLabelColor(kLabelColor);
        feed->Loaded();
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        feed->setFocus();
        QCoreApplication::processEvents();
        ASSERT_NE(feed->Logic().Editor(), nullptr);
    }

    const QColor kDescriptionColor{255, 255, 0};
    const QColor kLabelColor{0, 128, 255};
    PlannerWorld world;
    TVynPlannerController2& planner = *world.planner;
    QWidget window;
    TPartEdit* feed = nullptr;
};

TEST_F(PartEditWidgetTest, ShowsTheDescriptionOfItsPartAndNoMatchingPartWhenTheListEmpties) {
    planner.SetAntennaSize(as37Meter);
    planner.SetBand(TBand::Ku);
    planner.SetPolarization(TPolarization::Linear);
    bindFeed();

    // The dropped list: one item per part, each as tall as the edit, over the description area.
    QTest::mouseClick(&feed->ListButton(), Qt::LeftButton);
    TCustomPopUpListBox& list = feed->PopUpList();
    ASSERT_TRUE(list.Shown());
    ASSERT_NE(dynamic_cast<TPartPopUp*>(&list), nullptr);
    const int count = list.count();
    ASSERT_GE(count, 2);
    ASSERT_LE(count, 4);
    EXPECT_EQ(list.visualItemRect(list.item(0)).height(), feed->height());
    EXPECT_EQ(list.mapToGlobal(QPoint(0, 0)), feed->mapToGlobal(QPoint(0, feed->LineHeight() - 1)));
    EXPECT_EQ(list.height(), count * feed->height() + 2);  // few items: all of them, no more
    EXPECT_EQ(feed->ItemDescription("FD37-2T"), "Feed part FD37-2T");
    const QImage items = list.viewport()->grab().toImage();
    EXPECT_EQ(items.pixelColor(items.width() - 3, 2), kLabelColor);  // the "Part Number" strip

    QListWidgetItem* chosen = nullptr;
    for (int i = 0; i < count; ++i)
        if (list.item(i)->text() == "FD37-2R") chosen = list.item(i);
    ASSERT_NE(chosen, nullptr);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(chosen).center());
    EXPECT_FALSE(list.Shown());
    EXPECT_EQ(planner.GetPartNumber(kFeedSystem), "FD37-2R");
    EXPECT_EQ(feed->text(), "FD37-2R");
    EXPECT_EQ(feed->Description(), "Feed part FD37-2R");

    // The description area lies under the text line, filled with the description colour.
    const QRect area = feed->DescriptionRect();
    ASSERT_FALSE(area.isEmpty());
    EXPECT_GE(area.top(), feed->LineHeight() - 4);
    EXPECT_GT(area.height(), feed->height() / 2);
    EXPECT_LE(feed->ListButton().geometry().bottom(), area.top());
    const QImage shot = feed->grab().toImage();
    EXPECT_EQ(shot.pixelColor(area.right() - 1, area.bottom() - 1), kDescriptionColor);

    // The band loses every feed: the part is cleared and the control disabled.
    planner.SetBand(TBand::C);
    QCoreApplication::processEvents();
    EXPECT_EQ(planner.GetPartNumber(kFeedSystem), "");
    EXPECT_EQ(feed->text(), "No Matching Part");
    EXPECT_EQ(feed->Description(), "No Matching Part");
    EXPECT_FALSE(feed->isEnabled());
}

TEST(WrapElidedTest, WrapsAtWordsAndEndsWithAnEllipsisWhereTheTextDoesNotFit) {
    QFont font = QApplication::font();
    const QFontMetrics metrics(font);
    const int line = metrics.lineSpacing();
    const int width = metrics.horizontalAdvance("Feed part FD37") + 2;
    const QString ellipsis(QChar(0x2026));
    struct Case {
        const char* name;
        QString text;
        int height;
        int lines;
        bool elided;
    };
    const std::vector<Case> cases = {
        {"fits on one line", "Feed part", line, 1, false},
        {"wraps to a second line", "Feed part FD37 with feed", 2 * line, 2, false},
        {"cut on the last line that fits", "Feed part FD37 with feed horn and cover plate", 2 * line, 2, true},
        {"too low for a line", "Feed part", line - 1, 0, false},
        {"empty", "", 3 * line, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList lines = wrapElided(font, c.text, width, c.height);
        ASSERT_EQ(lines.size(), c.lines);
        for (const QString& l : lines) EXPECT_LE(metrics.horizontalAdvance(l), width);
        if (c.lines > 0) EXPECT_EQ(lines.last().endsWith(ellipsis), c.elided);
        if (c.lines > 0 && !c.elided) EXPECT_EQ(lines.join(' '), c.text);
    }
}

}  // namespace
}  // namespace vyn
