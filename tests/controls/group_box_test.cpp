// group_box_test.cpp - the column group box: the column arithmetic as a table, and
// the box stacking, closing and reopening gaps as its children hide and show.
#include <controls/group_box.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

namespace vyn {
namespace {

using Tops = std::vector<std::optional<int>>;
// In an expected Tops row, nullopt means layoutColumn leaves that control's top where it is;
// hidden and aligned entries always get it, and so does a visible unaligned control that is last
// in the order and the only visible one.
constexpr std::nullopt_t kStays = std::nullopt;

TEST(LayoutColumnTest, PlacesTheVisibleUnalignedControlsInOrder) {
    // The expectations read each slot as {aligned, visible, height}; tall differs from shown only
    // in height, so its row shows how the height of one control moves the tops after it.
    const TColumnSlot shown{false, true, 21}, hidden{false, false, 21}, aligned{true, true, 100}, tall{false, true, 40};
    struct Case {
        const char* name;
        std::vector<TColumnSlot> entries;
        Tops tops;
    };
    // With top 30 and gap 1, each visible control starts one pixel below the one before it: 30,
    // then 30+21+1 = 52, then 74; after the 40-high tall one comes 30+40+1 = 71. Hidden entries
    // take no space. A lone visible control moves only if some entry, hidden or aligned, follows
    // it in the order.
    const std::vector<Case> cases = {
        {"three stacked", {shown, shown, shown}, {30, 52, 74}},
        {"the middle one hidden", {shown, hidden, shown}, {30, kStays, 52}},
        {"the first one hidden", {hidden, shown, shown}, {kStays, 30, 52}},
        {"heights differ", {tall, shown, shown}, {30, 71, 93}},
        {"a lone control stays put", {shown}, {kStays}},
        {"a lone control before an aligned one moves", {shown, aligned}, {30, kStays}},
        {"aligned controls are left alone", {shown, aligned, shown}, {30, kStays, 52}},
        {"the last visible one is the last of the order", {hidden, hidden, shown}, {kStays, kStays, kStays}},
        {"followed by hidden ones only", {shown, hidden}, {30, kStays}},
        {"nothing visible", {hidden, aligned}, {kStays, kStays}},
        {"empty", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The column's top is 30 and its row gap is 1.
        EXPECT_EQ(layoutColumn(c.entries, 30, 1), c.tops);
    }
}

class ColumnGroupBoxTest : public ::testing::Test {
protected:
    // Children start at x 12, not at the column's left edge of 8, so a moved control can be told
    // from one left in place.
    QWidget* child(const char* name, int y, int height = 21) {
        auto* w = new QWidget(&box);
        w->setObjectName(name);
        w->setGeometry(12, y, 150, height);
        return w;
    }
    // Enables the column, whose left edge is 8; every test that wants a stacked column calls this
    // before Loaded.
    void column(int top, int rowGap) {
        box.ColumnInfo().SetTop(top);
        box.ColumnInfo().SetLeftEdge(8);
        box.ColumnInfo().SetRowGap(rowGap);
        box.ColumnInfo().SetEnabled(true);
    }

    TKerrowGroupBox box;
};

TEST_F(ColumnGroupBoxTest, StacksThreeControlsAndClosesTheGapOfAHiddenOne) {
    box.resize(300, 200);
    // Children are created between BeginLoading and Loaded; the positions are checked only after
    // Loaded.
    box.BeginLoading();
    // Created out of order: the layout order follows their tops on the form.
    QWidget* third = child("Third", 100);
    QWidget* first = child("First", 40);
    QWidget* second = child("Second", 70);
    // Its top of 10 is the smallest, yet the expected order puts the right-aligned picture after
    // the three column controls.
    QWidget* picture = child("Picture", 10, 50);
    box.SetChildAlign(picture, alRight);
    column(30, 1);
    box.Loaded();
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));

    EXPECT_EQ(box.LayoutOrder(), (std::vector<QWidget*>{first, second, third, picture}));
    // Each control goes to the left edge 8; the tops follow the table's arithmetic, 30, 52 and 74.
    EXPECT_EQ(first->pos(), QPoint(8, 30));
    EXPECT_EQ(second->pos(), QPoint(8, 52));
    EXPECT_EQ(third->pos(), QPoint(8, 74));
    const QRect pictureAt = picture->geometry();
    EXPECT_EQ(pictureAt.right(), box.AlignRect().right());

    // Hiding the control lays the column out again at once, so the third one moves up into the
    // freed slot at 52.
    second->hide();
    EXPECT_EQ(third->pos(), QPoint(8, 52));
    EXPECT_EQ(second->pos(), QPoint(8, 52));  // a hidden control keeps its slot and place
    // Showing it again restores the full stack: 52 for second, 74 for third.
    second->show();
    EXPECT_EQ(second->pos(), QPoint(8, 52));
    EXPECT_EQ(third->pos(), QPoint(8, 74));
    EXPECT_EQ(picture->geometry(), pictureAt);

    // A control added later goes to the end of the column.
    QWidget* late = new QWidget(&box);
    // Its top of 5 would sort it first, but a control added after loading is appended, so it lands
    // below third at 74+21+1 = 96.
    late->setGeometry(8, 5, 150, 21);
    late->show();
    EXPECT_EQ(box.LayoutOrder().back(), late);
    EXPECT_EQ(late->pos(), QPoint(8, 96));
    // Deleting a child drops it from the order, and late moves up to 74.
    delete second;
    EXPECT_EQ(box.LayoutOrder(), (std::vector<QWidget*>{first, third, picture, late}));
    EXPECT_EQ(late->pos(), QPoint(8, 74));
}

TEST_F(ColumnGroupBoxTest, ALoneColumnControlStaysWhereTheFormPutIt) {
    box.resize(300, 200);
    box.BeginLoading();
    QWidget* band = child("Band", 40);
    column(30, 1);
    box.Loaded();
    // The only visible column control, with nothing after it, keeps the form's x 12 and y 40.
    EXPECT_EQ(band->pos(), QPoint(12, 40));

    // Followed by an aligned control in the layout order, it goes to the column's top.
    QWidget* picture = child("Picture", 0, 50);
    box.SetChildAlign(picture, alRight);
    EXPECT_EQ(band->pos(), QPoint(8, 30));
}

TEST_F(ColumnGroupBoxTest, BordersInsetTheAlignedControls) {
    box.resize(300, 200);
    box.BeginLoading();
    QWidget* picture = child("Picture", 0, 50);
    box.SetChildAlign(picture, alRight);
    box.Loaded();
    const int right = box.contentsRect().right();
    EXPECT_EQ(picture->geometry().right(), right);

    // Border width 3 plus inner border 4 gives an inset of 7, but only SetInnerBorder realigns, so
    // the right edge moves only at the next call.
    box.SetBorderWidth(3);  // repaints only: the inset applies at the next alignment
    EXPECT_EQ(picture->geometry().right(), right);
    box.SetInnerBorder(4);
    EXPECT_EQ(picture->geometry().right(), right - 7);
    EXPECT_EQ(picture->geometry().top(), box.contentsRect().top() + 7);
    // BorderWidth is clamped to 1000, and a negative InnerBorder becomes 0.
    box.SetBorderWidth(5000);
    EXPECT_EQ(box.BorderWidth(), 1000);
    box.SetInnerBorder(-3);
    EXPECT_EQ(box.InnerBorder(), 0);
}

}  // namespace
}  // namespace vyn
