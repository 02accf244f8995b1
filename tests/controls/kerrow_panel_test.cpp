// kerrow_panel_test.cpp - the panel's insets, fill and transparency, and the
// aligned edit's flat frame inside it.
#include <controls/kerrow_panel.h>
#include <controls/quarn_align_edit.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

namespace vyn {
namespace {

TEST(KerrowPanelTest, AlignedChildrenFillTheAreaInsideBevelBorderAndInnerBorder) {
    struct Case {
        TBevelCut outer, inner;
        int bevelWidth, borderWidth, innerBorder, inset;
    };
    // Inset = outer bevel width (if not bvNone) + inner bevel width (if not bvNone) + BorderWidth
    // + InnerBorder. For example, raised with width 1, border 3 and inner 10 gives 1+3+10 = 14;
    // raised and lowered with width 2 give 2+2 = 4.
    const Case cases[] = {
        {bvNone, bvNone, 1, 0, 0, 0},   {bvRaised, bvNone, 1, 0, 0, 1},  {bvRaised, bvLowered, 2, 0, 0, 4},
        {bvRaised, bvNone, 1, 3, 0, 4}, {bvRaised, bvNone, 1, 3, 10, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.outer << c.inner << " " << c.bevelWidth << " " << c.borderWidth << " "
                                        << c.innerBorder);
        TKerrowPanel panel;
        panel.resize(200, 100);
        auto* client = new QWidget(&panel);
        panel.SetChildAlign(client, alClient);
        panel.SetBevelOuter(c.outer);
        panel.SetBevelInner(c.inner);
        panel.SetBevelWidth(c.bevelWidth);
        panel.SetBorderWidth(c.borderWidth);
        panel.SetInnerBorder(c.innerBorder);  // realigns
        EXPECT_EQ(client->geometry(), QRect(0, 0, 200, 100).adjusted(c.inset, c.inset, -c.inset, -c.inset));
    }
}

TEST(KerrowPanelTest, ATopAndARightChildShareTheInsetArea) {
    TKerrowPanel panel;
    panel.SetBevelOuter(bvNone);
    panel.SetInnerBorder(5);
    panel.resize(200, 100);
    auto* top = new QWidget(&panel);
    top->resize(50, 20);
    auto* right = new QWidget(&panel);
    right->resize(30, 10);
    panel.SetChildAlign(top, alTop);
    panel.SetChildAlign(right, alRight);
    // The top child spans the inset width, 200-5-5 = 190. The right child keeps its width 30 at x
    // 195-30 = 165 and fills what is left below the top child: y 25 and height 100-5-5-20 = 70.
    EXPECT_EQ(top->geometry(), QRect(5, 5, 190, 20));
    EXPECT_EQ(right->geometry(), QRect(165, 25, 30, 70));
}

TEST(KerrowPanelTest, FillsWithItsColourUnlessTransparent) {
    QWidget parent;
    parent.resize(100, 100);
    QPalette p = parent.palette();
    p.setColor(QPalette::Window, Qt::blue);
    parent.setPalette(p);
    parent.setAutoFillBackground(true);
    auto* panel = new TKerrowPanel(&parent);
    panel->setGeometry(10, 10, 80, 80);
    panel->SetColor(Qt::red);
    // The panel fills with its own colour; once it is transparent, the parent's blue shows
    // through.
    EXPECT_EQ(parent.grab().toImage().pixel(50, 50), QColor(Qt::red).rgb());
    panel->SetTransparent(true);
    EXPECT_EQ(parent.grab().toImage().pixel(50, 50), QColor(Qt::blue).rgb());
}

TEST(KerrowPanelTest, TheBorderIsPaintedInThePanelsColour) {
    TKerrowPanel panel;
    panel.resize(60, 40);
    panel.SetBevelOuter(bvNone);
    panel.SetBorderWidth(3);
    panel.SetColor(Qt::green);
    panel.SetTransparent(true);  // only the border is drawn
    const QImage image = panel.grab().toImage();
    // With a 3-pixel border in a 60-wide panel, columns 0 to 2 and 57 to 59 are border, even
    // though the inside is left unfilled.
    EXPECT_EQ(image.pixel(2, 20), QColor(Qt::green).rgb());
    EXPECT_EQ(image.pixel(57, 20), QColor(Qt::green).rgb());
}

TEST(QuarnAlignEditTest, FlatDrawsAButtonFaceLineAroundASunkenOne) {
    QWidget window;
    window.resize(200, 60);
    auto* edit = new TQuarnAlignEdit(&window);
    edit->setGeometry(10, 10, 120, 24);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QPalette& pal = edit->palette();
    QImage image = edit->grab().toImage();
    // By default the edit is flat: an outer button-face line, then a sunken line that is Dark on
    // the top-left and Light at column 118, the second-to-last column of its 120-pixel width.
    EXPECT_EQ(image.pixel(0, 0), pal.color(QPalette::Button).rgb());
    EXPECT_EQ(image.pixel(1, 5), pal.color(QPalette::Dark).rgb());
    EXPECT_EQ(image.pixel(118, 5), pal.color(QPalette::Light).rgb());
    edit->SetFlat(false);
    image = edit->grab().toImage();
    EXPECT_NE(image.pixel(1, 5), pal.color(QPalette::Dark).rgb());
}

TEST(QuarnAlignEditTest, AlignsInAPanel) {
    TKerrowPanel panel;
    panel.SetBevelOuter(bvNone);
    panel.resize(200, 100);
    auto* edit = new TQuarnAlignEdit(&panel);
    edit->resize(80, 22);
    edit->SetAlign(alBottom);
    EXPECT_EQ(edit->Align(), alBottom);
    // Bottom alignment in a panel with no bevel gives the full width 200 at y 100-22 = 78.
    EXPECT_EQ(edit->geometry(), QRect(0, 78, 200, 22));
}

}  // namespace
}  // namespace vyn
