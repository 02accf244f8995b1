// x_page_control_test.cpp - the page control's recorded tab, the refusal of
// disabled pages and the flat frame.
#include <controls/x_page_control.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QTabBar>
#include <QTest>

namespace vyn {
namespace {

class XPageControlTest : public ::testing::Test {
protected:
    // The four tabs are shown and the test waits until the window is exposed, because clicks and
    // grabs need a mapped window; ASSERT_TRUE stops the test if it never appears.
    void SetUp() override {
        pages.resize(400, 200);
        for (const char* name : {"Explorer", "Preview", "Grid", "Notes"}) pages.addTab(new QWidget, name);
        pages.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pages));
    }
    // Clicks the centre of the tab's rectangle on the tab bar, as a user would.
    void clickTab(int index) {
        QTest::mouseClick(pages.tabBar(), Qt::LeftButton, {}, pages.tabBar()->tabRect(index).center());
    }
    // Keys go to the tab bar, where the arrow keys are handled.
    void key(Qt::Key k) { QTest::keyClick(pages.tabBar(), k); }

    TXPageControl pages;
};

// RecordedTab is the neighbour the arrow key points at: Left from 0 wraps to 3, Right from 3 wraps
// to 0, and Right from 1 gives 2.
TEST_F(XPageControlTest, ArrowKeysRecordTheNeighbourTabWrappingAtBothEnds) {
    pages.setCurrentIndex(0);
    key(Qt::Key_Left);
    EXPECT_EQ(pages.RecordedTab(), 3);
    pages.setCurrentIndex(3);
    key(Qt::Key_Right);
    EXPECT_EQ(pages.RecordedTab(), 0);
    pages.setCurrentIndex(1);
    key(Qt::Key_Right);
    EXPECT_EQ(pages.RecordedTab(), 2);
    EXPECT_EQ(pages.currentIndex(), 2);  // the standard handling moved
    key(Qt::Key_A);
    // A non-arrow key records -1.
    EXPECT_EQ(pages.RecordedTab(), -1);
}

TEST_F(XPageControlTest, ADisabledPageIsNotChosenExceptTheFirst) {
    // Pages 2 and 0 are disabled while page 1 is current.
    pages.widget(2)->setEnabled(false);
    pages.widget(0)->setEnabled(false);
    pages.setCurrentIndex(1);
    clickTab(2);
    // Neither a click on tab 2 nor Right from tab 1 moves onto the disabled page 2.
    EXPECT_EQ(pages.currentIndex(), 1);
    key(Qt::Key_Right);
    EXPECT_EQ(pages.currentIndex(), 1);
    clickTab(3);
    // The enabled page 3 is taken at once.
    EXPECT_EQ(pages.currentIndex(), 3);
    clickTab(0);  // the first tab is not checked
    EXPECT_EQ(pages.currentIndex(), 0);
}

// OnChanging returning false vetoes the switch, so the click leaves page 0; the same click goes
// through once it returns true.
TEST_F(XPageControlTest, TheWindowsOwnAnswerCanRefuse) {
    bool allow = false;
    pages.OnChanging = [&] { return allow; };
    clickTab(1);
    EXPECT_EQ(pages.currentIndex(), 0);
    allow = true;
    clickTab(1);
    EXPECT_EQ(pages.currentIndex(), 1);
}

TEST_F(XPageControlTest, FlatPaintsThePageFramesSidesInTheButtonFace) {
    const QRect page(pages.currentWidget()->mapTo(&pages, QPoint(0, 0)), pages.currentWidget()->size());
    const QRgb face = pages.palette().color(QPalette::Button).rgb();
    // Samples one pixel just outside the current page's left, right and bottom edges, level with
    // the page centre, from a fresh grab of the control.
    auto sides = [&] {
        const QImage image = pages.grab().toImage();
        return std::vector<QRgb>{image.pixel(page.left() - 1, page.center().y()),
                                 image.pixel(page.right() + 1, page.center().y()),
                                 image.pixel(page.center().x(), page.bottom() + 1)};
    };
    EXPECT_NE(sides(), (std::vector<QRgb>{face, face, face}));  // the standard frame
    pages.SetFlat(true);
    // After SetFlat all three sides are painted in the button face colour.
    EXPECT_EQ(sides(), (std::vector<QRgb>{face, face, face}));
}

}  // namespace
}  // namespace vyn
