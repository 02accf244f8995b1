// ei_db_edit_test.cpp - the bordered data-aware edit: the style it paints in
// follows focus, mouse and Flat, the frame lines are drawn, and every trigger
// repaints it.
#include <controls/ei_db_edit.h>

#include <gtest/gtest.h>

#include <datasets/data_source.h>
#include <datasets/field_sets.h>
#include <datasets/quote_dataset.h>

#include <QApplication>
#include <QEnterEvent>
#include <QTest>
#include <QToolTip>

#include <controls/qt_text.h>

#include "datasets/datasets_test_support.h"

namespace vyn {
namespace {

class EIDbEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(300, 100);
        edit = new TEIDbEdit(&window);
        edit->setGeometry(10, 10, 150, 24);
        other = new QLineEdit(&window);
        other->setGeometry(10, 50, 150, 24);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        other->setFocus();
        QApplication::processEvents();
    }
    void enter() {
        QEnterEvent e(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(edit, &e);
    }
    void leave() {
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(edit, &e);
    }
    /// Runs `trigger` and tells whether the frame was painted again.
    template <class F> bool repaints(F trigger) {
        QApplication::processEvents();
        const int before = edit->FramePaints();
        trigger();
        QApplication::processEvents();
        return edit->FramePaints() > before;
    }
    QRgb pixel(int x, int y) const { return edit->grab().toImage().pixel(x, y); }
    QRgb color(QPalette::ColorRole role) const { return edit->palette().color(role).rgb(); }

    QWidget window;
    TEIDbEdit* edit = nullptr;
    QLineEdit* other = nullptr;
};

TEST_F(EIDbEditTest, PaintsUnFocusedWhenFlatAndIdleAndFocusedOtherwise) {
    edit->Border().SetFlat(true);
    edit->Border().SetFocused(bsWin31);
    edit->Border().SetUnFocused(bsNone);
    edit->Border().SetColor(Qt::red);
    EXPECT_EQ(edit->StyleInUse(), bsNone);
    EXPECT_EQ(pixel(1, 1), color(QPalette::Button));  // two button-face lines

    enter();
    EXPECT_EQ(edit->StyleInUse(), bsWin31);
    EXPECT_EQ(pixel(0, 0), color(QPalette::Button));
    EXPECT_EQ(pixel(1, 1), QColor(Qt::red).rgb());  // then one in Color
    leave();
    EXPECT_EQ(edit->StyleInUse(), bsNone);

    edit->setFocus();
    QApplication::processEvents();
    if (edit->hasFocus()) {
        EXPECT_EQ(edit->StyleInUse(), bsWin31);
    }

    edit->Border().SetFlat(false);  // not flat: always the focused style
    other->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(edit->StyleInUse(), bsWin31);
}

TEST_F(EIDbEditTest, TheContactEditsBevelLikeThis) {
    edit->Border().SetColor(color(QPalette::Base));
    edit->Border().SetFlat(false);
    edit->Border().SetFocused(bsBevel);
    edit->Border().SetUnFocused(bsBevel);
    const int paints = edit->FramePaints();
    EXPECT_EQ(pixel(0, 0), color(QPalette::Button));
    EXPECT_GT(edit->FramePaints(), paints);
    EXPECT_EQ(pixel(1, 1), color(QPalette::Dark));  // sunken: shadow top-left
    EXPECT_EQ(pixel(edit->width() - 2, edit->height() - 2), color(QPalette::Light));
}

TEST_F(EIDbEditTest, TheFrameIsRedrawnOnEveryTrigger) {
    edit->Border().SetFlat(true);
    EXPECT_TRUE(repaints([&] { edit->resize(160, 24); }));
    EXPECT_TRUE(repaints([&] { enter(); }));
    EXPECT_TRUE(repaints([&] { leave(); }));
    EXPECT_TRUE(repaints([&] { edit->Border().SetUnFocused(bsRaised); }));
    EXPECT_TRUE(repaints([&] { edit->Border().SetColor(Qt::green); }));
    EXPECT_TRUE(repaints([&] {
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(edit, &in);
    }));
    EXPECT_TRUE(repaints([&] {
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(edit, &out);
    }));
}

TEST_F(EIDbEditTest, AnEditWithoutTheSingleBorderGetsNoFrame) {
    edit->setFrame(false);
    EXPECT_FALSE(repaints([&] { edit->Border().SetColor(Qt::green); }));
}

TEST(EIDbEditSourceTest, ShowsNothingOnceItsSourceHasNoDataSet) {
    testing::startDatasetTests();
    TQuoteDataset qds(nullptr);
    TLOMQuoteEntry* e = qds.QuoteList().AddNew();
    e->SetPartNo("VSA-1");
    e->SetDesc("Feed horn");
    qds.SetFieldSet(QuoteFieldSet());
    qds.Open();
    TDataSource source(nullptr);
    source.SetDataSet(&qds);
    TEIDbEdit edit;
    edit.setDataSource(&source);
    edit.setDataField("Desc");
    EXPECT_EQ(edit.text(), "Feed horn");
    EXPECT_FALSE(edit.isReadOnly());
    source.SetDataSet(nullptr);
    EXPECT_EQ(edit.text(), "");
    EXPECT_TRUE(edit.isReadOnly());
    source.SetDataSet(&qds);
    EXPECT_EQ(edit.text(), "Feed horn");
    edit.setDataSource(nullptr);
}

TEST(EIDbEditSourceTest, RefusesCharactersTheFilesCannotHoldAndNamesThem) {
    testing::startDatasetTests();
    TQuoteDataset qds(nullptr);
    TLOMQuoteEntry* e = qds.QuoteList().AddNew();
    e->SetPartNo("VSA-1");
    qds.SetFieldSet(QuoteFieldSet());
    qds.Open();
    TDataSource source(nullptr);
    source.SetDataSet(&qds);
    TEIDbEdit edit;
    edit.setDataSource(&source);
    edit.setDataField("Desc");
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    edit.setFocus();

    // Typed: the Western European letters go in, the others do not.
    // (QTest::keyClicks knows ASCII only: each character goes as the key event's text.)
    for (QChar c : QString::fromUtf8("M\xC3\xBCller & S\xC3\xB8n \xE2\x80\x93 \xE6\x9D\xB1"))
        QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    EXPECT_EQ(edit.text(), QString::fromUtf8("M\xC3\xBCller & S\xC3\xB8n \xE2\x80\x93 "));
    EXPECT_EQ(QToolTip::text(), refusedCharactersHint(QString::fromUtf8("\xE6\x9D\xB1")));
    // Pasted: refused as a whole, the hint names every refused character once.
    edit.insert(QString::fromUtf8("\xE4\xBA\xAC\xE9\x83\xBD\xE4\xBA\xAC ok"));
    EXPECT_EQ(edit.text(), QString::fromUtf8("M\xC3\xBCller & S\xC3\xB8n \xE2\x80\x93 "));
    EXPECT_EQ(QToolTip::text(), refusedCharactersHint(QString::fromUtf8("\xE4\xBA\xAC\xE9\x83\xBD")));
    // What reaches the record is exactly what was shown.
    ASSERT_TRUE(edit.updateRecord());
    EXPECT_EQ(e->Desc(), "M\xFCller & S\xF8n \x96 ");
    edit.setDataSource(nullptr);
}

TEST(EIDbEditSourceTest, AValueReadWhileFocusedStartsAtItsBeginning) {
    testing::startDatasetTests();
    const std::string longName = "Kerrow Antenna Systems International Holdings Limited";
    TQuoteDataset qds(nullptr);
    qds.QuoteList().AddNew()->SetDesc("Feed horn");
    qds.QuoteList().AddNew()->SetDesc(longName);
    qds.SetFieldSet(QuoteFieldSet());
    qds.Open();
    TDataSource source(nullptr);
    source.SetDataSet(&qds);
    TEIDbEdit edit;
    edit.resize(80, 24);  // narrower than the long value
    edit.setDataSource(&source);
    edit.setDataField("Desc");
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    edit.setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(edit.hasFocus());

    // Moving to the record with the long value shows its start, not its end.
    qds.Next();
    EXPECT_EQ(edit.text(), toQString(longName));
    EXPECT_EQ(edit.cursorPosition(), 0);

    // Entered by the keyboard: the whole value selected, its start shown.
    edit.clearFocus();
    edit.setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(edit.selectedText(), toQString(longName));
    EXPECT_EQ(edit.cursorPosition(), 0);

    // A value typed and written back keeps the cursor where the typing left it.
    edit.deselect();
    edit.setCursorPosition(6);
    QTest::keyClicks(&edit, "XY");
    ASSERT_TRUE(edit.updateRecord());
    EXPECT_EQ(edit.text(), toQString("KerrowXY Antenna Systems International Holdings Limited"));
    EXPECT_EQ(edit.cursorPosition(), 8);
    edit.setDataSource(nullptr);
}

}  // namespace
}  // namespace vyn
