// menu_bar_test.cpp - the bar of menu buttons: one per top-level item, hidden
// items hide their buttons, OnMenuPop before a button acts.
#include <controls/menu_bar.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

namespace vyn {
namespace {

// Collects the captions of the bar's buttons in button order. With visibleOnly set, it skips
// buttons whose isHidden() is true, so tests can compare the visible captions with a plain string
// list.
QStringList captions(const TMenuBar& bar, bool visibleOnly) {
    QStringList texts;
    for (TMenuButton* b : bar.Buttons())
        if (!visibleOnly || !b->isHidden()) texts << b->text();
    return texts;
}

// Each test starts with a fresh QMenu holding three top-level items, two submenus and one plain
// action. The menu is already handed to the bar, so Buttons() starts with three entries.
class MenuBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        file = menu.addMenu("&File");
        file->addAction("&Open");
        edit = menu.addMenu("&Edit");
        help = menu.addAction("&Help");  // an item without a submenu
        // The bar gets its size before the menu is assigned, so the buttons are built on a bar
        // that already has a width.
        bar.resize(300, 24);
        bar.SetMenu(&menu);
    }
    QMenu menu;
    QMenu* file = nullptr;
    QMenu* edit = nullptr;
    QAction* help = nullptr;
    TMenuBar bar;
};

TEST_F(MenuBarTest, OneButtonPerTopLevelItemInItemOrder) {
    EXPECT_EQ(captions(bar, false), (QStringList{"&File", "&Edit", "&Help"}));
    // The first button carries the File submenu, and the plain Help action gets a button with no
    // menu at all.
    EXPECT_EQ(bar.Buttons()[0]->menu(), file);
    EXPECT_EQ(bar.Buttons()[2]->menu(), nullptr);
    EXPECT_EQ(bar.Buttons()[0]->popupMode(), QToolButton::InstantPopup);
}

TEST_F(MenuBarTest, HidingAnItemHidesItsButtonAndCaptionsFollow) {
    edit->menuAction()->setVisible(false);
    EXPECT_EQ(captions(bar, true), (QStringList{"&File", "&Help"}));
    edit->menuAction()->setVisible(true);
    help->setText("&About");
    EXPECT_EQ(captions(bar, true), (QStringList{"&File", "&Edit", "&About"}));
}

TEST_F(MenuBarTest, OnMenuPopFiresWhenAButtonIsPressed) {
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    std::vector<TMenuBar*> senders;
    bar.OnMenuPop = [&](TMenuBar* sender) { senders.push_back(sender); };
    // The third button belongs to the plain "&Help" action, which has no submenu, so this shows
    // that OnMenuPop fires even when there is no popup to open.
    QTest::mousePress(bar.Buttons()[2], Qt::LeftButton);
    QTest::mouseRelease(bar.Buttons()[2], Qt::LeftButton);
    EXPECT_EQ(senders, std::vector<TMenuBar*>{&bar});
}

TEST_F(MenuBarTest, AssigningAnotherMenuOrNoneRebuilds) {
    QMenu other;
    other.addMenu("&Tools");
    bar.SetMenu(&other);
    EXPECT_EQ(captions(bar, false), QStringList{"&Tools"});
    bar.SetMenu(nullptr);
    EXPECT_TRUE(bar.Buttons().empty());
    // After SetMenu(nullptr), changing an item of the old menu must leave the bar with no buttons.
    help->setVisible(false);  // the old menu no longer reaches the bar
    EXPECT_TRUE(bar.Buttons().empty());
}

TEST_F(MenuBarTest, TheBarsFontGoesToEveryButton) {
    QFont big = bar.font();
    big.setPointSize(big.pointSize() + 6);
    bar.setFont(big);
    // Each button must take the bar's new point size right after setFont, with no extra call.
    for (TMenuButton* b : bar.Buttons()) EXPECT_EQ(b->font().pointSize(), big.pointSize());
}

}  // namespace
}  // namespace vyn
