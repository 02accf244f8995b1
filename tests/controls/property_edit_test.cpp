// property_edit_test.cpp - the property-edit control on screen (offscreen): deferred
// binding, the dropped list driven by mouse and keys, list refills, the spin halves.
#include <controls/property_edit.h>

#include <gtest/gtest.h>

#include <controls/qt_text.h>
#include <framework/base/exceptions.h>
#include <framework/base/platform.h>
#include <framework/properties/text_editors.h>

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include "framework/editing/choice_subject.h"

namespace vyn {

namespace {

using Values = std::vector<std::string>;

// Each test gets a window that holds the property edit above a plain QLineEdit, which serves as
// the place to move focus and clicks to. propChanges counts the OnPropChange calls.
class PropertyEditWidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerChoiceEditor();
        // The recording platform replaces the process-wide platform services for the test, so
        // shown messages can be read from platform.messages. The previous services are kept for
        // TearDown.
        previous = setPlatform(&platform);
        subject.SetName("Subject1");

        // The layout stacks the edit over the other line edit. Both are children of window, so
        // window's destruction deletes them.
        auto* column = new QVBoxLayout(&window);
        edit = new TYARVPropertyEdit(&window);
        other = new QLineEdit(&window);
        column->addWidget(edit);
        column->addWidget(other);
        edit->SetName("propedtChoice");
        edit->SetCaption("Choice");
        edit->SetNoMatchMsg("No Matching Value");
        edit->OnPropChange().set([this](TObject*) { ++propChanges; });
        window.resize(240, 120);
        window.move(50, 50);
    }
    void TearDown() override {
        delete edit;  // before the subject it listens to
        // Puts back the services that SetUp replaced before platform is destroyed with the
        // fixture.
        setPlatform(previous);
    }

    /// Binds as a window does, shows the window and lets the deferred binding run.
    void bindAndShow() {
        edit->BeginLoading();
        edit->AttachedProperty().SetComponent(&subject);
        edit->AttachedProperty().SetProp("Choice");
        // Loaded() only posts the binding. The processEvents call below is what attaches the
        // editor, as BindsFromTheEventLoopAfterLoaded shows.
        edit->Loaded();
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
        QCoreApplication::processEvents();
        ASSERT_NE(edit->Logic().Editor(), nullptr);
    }

    // What a click does depends on the button's kind: it drops the list, runs the dialog or steps
    // the spin value.
    void clickButton() { QTest::mouseClick(&edit->ListButton(), Qt::LeftButton); }
    TCustomPopUpListBox& list() { return edit->PopUpList(); }
    // Converts the shown text to std::string so it compares directly with the subject's values.
    std::string shown() const { return fromQString(edit->text()); }

    TRecordingPlatform platform;
    IPlatformServices* previous = nullptr;
    // Declared before window, so the subject outlives every widget that window destroys.
    TChoiceSubject subject{nullptr};
    QWidget window;
    TYARVPropertyEdit* edit = nullptr;
    QLineEdit* other = nullptr;
    // Binding raises OnPropChange once, so tests that count changes reset this after bindAndShow.
    int propChanges = 0;
};

TEST_F(PropertyEditWidgetTest, BindsFromTheEventLoopAfterLoaded) {
    subject.allowed = {"Alpha", "Beta"};
    subject.FChoice = "Beta";
    edit->BeginLoading();
    edit->AttachedProperty().SetComponent(&subject);
    edit->AttachedProperty().SetProp("Choice");
    edit->Loaded();
    EXPECT_EQ(edit->Logic().Editor(), nullptr);  // posted, not yet run
    EXPECT_EQ(shown(), "");
    QCoreApplication::processEvents();
    ASSERT_NE(edit->Logic().Editor(), nullptr);
    EXPECT_EQ(shown(), "Beta");
    // With a list of allowed values the edit is read-only and shows a drop-down button with a
    // pointing-hand cursor. The posted binding fires OnPropChange exactly once.
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_EQ(edit->ListButton().Kind(), lbkDropDown);
    EXPECT_FALSE(edit->ListButton().isHidden());
    EXPECT_EQ(edit->ListButton().cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(propChanges, 1);
}

TEST_F(PropertyEditWidgetTest, LayoutPutsCaptionTextAndButtonSideBySide) {
    subject.allowed = {"Alpha", "Beta"};
    bindAndShow();
    const QRect label = edit->LabelRect(), text = edit->TextRect(), button = edit->ListButton().geometry();
    const int captionWidth = QFontMetrics(edit->CaptionFont()).horizontalAdvance("Choice");
    EXPECT_GE(label.width(), captionWidth);
    EXPECT_EQ(text.left() - label.left(), captionWidth + edit->LabelSpace());
    EXPECT_LT(label.right(), text.left());
    EXPECT_EQ(text.right() + 1, button.left());
    EXPECT_EQ(button.width(), edit->ButtonWidth());
    EXPECT_LE(button.right(), edit->width() - 1);
}

TEST_F(PropertyEditWidgetTest, ChoosingFromTheDroppedListWritesAndFires) {
    subject.allowed = {"Alpha", "Beta", "Gamma"};
    subject.FChoice = "Beta";
    bindAndShow();
    propChanges = 0;

    clickButton();
    ASSERT_TRUE(list().isVisible());
    EXPECT_TRUE(list().isWindow());
    EXPECT_TRUE(list().windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(list().count(), 3);
    EXPECT_EQ(list().currentRow(), 1);  // the shown value is preselected
    // The list opens as its own top-level window just below the edit, at the edit's width.
    EXPECT_EQ(list().geometry().topLeft(), edit->mapToGlobal(QPoint(0, edit->height())));
    EXPECT_EQ(list().width(), edit->width());
    // With three values the height is three rows plus 2 pixels. With more values the height stops
    // at eight rows, as TheListShowsAtMostEightRows checks.
    EXPECT_EQ(list().height(), list().sizeHintForRow(0) * 3 + 2);
    EXPECT_TRUE(edit->hasFocus());  // the edit keeps the keys
    // Opening the list writes nothing; only the click below does.
    EXPECT_EQ(subject.writes, 0);

    QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, list().visualItemRect(list().item(2)).center());
    EXPECT_FALSE(list().isVisible());
    EXPECT_EQ(subject.Choice(), "Gamma");
    EXPECT_EQ(shown(), "Gamma");
    EXPECT_GE(propChanges, 1);
}

// With the list open, the arrows only move the selection. Each move raises OnPropChange, but
// nothing is written and the text stays Alpha until Return.
TEST_F(PropertyEditWidgetTest, ArrowKeysMoveWithoutWritingAndEnterCommits) {
    subject.allowed = {"Alpha", "Beta", "Gamma"};
    subject.FChoice = "Alpha";
    bindAndShow();
    clickButton();
    ASSERT_TRUE(list().isVisible());
    propChanges = 0;

    QTest::keyClick(edit, Qt::Key_Down);
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(list().currentRow(), 2);
    EXPECT_EQ(propChanges, 2);  // each move is announced
    EXPECT_EQ(subject.writes, 0);
    EXPECT_EQ(shown(), "Alpha");
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(list().currentRow(), 1);
    EXPECT_TRUE(list().isVisible());

    // Return commits the selected row 1, Beta, writes it and closes the list.
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_FALSE(list().isVisible());
    EXPECT_EQ(subject.Choice(), "Beta");
    EXPECT_EQ(shown(), "Beta");
}

// With the list closed, Down and Up step the value and write it at once: Alpha to Beta and back to
// Alpha.
TEST_F(PropertyEditWidgetTest, TheKeyboardDropsTheListAndStepsTheValue) {
    subject.allowed = {"Alpha", "Beta", "Gamma"};
    subject.FChoice = "Alpha";
    bindAndShow();
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(subject.Choice(), "Beta");
    EXPECT_EQ(shown(), "Beta");
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(subject.Choice(), "Alpha");
    EXPECT_FALSE(list().isVisible());

    struct Case {
        const char* how;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // Each way of opening the list keeps the focus in the edit, and Escape closes it again.
    for (const Case& c : {Case{"Alt+Down", Qt::Key_Down, Qt::AltModifier}, Case{"F4", Qt::Key_F4, Qt::NoModifier},
                          Case{"Space", Qt::Key_Space, Qt::NoModifier}}) {
        QTest::keyClick(edit, c.key, c.modifiers);
        ASSERT_TRUE(list().isVisible()) << c.how;
        EXPECT_TRUE(edit->hasFocus()) << c.how;
        QTest::keyClick(edit, Qt::Key_Escape);
        EXPECT_FALSE(list().isVisible()) << c.how;
    }
    // Alt+Down opens at the current value Alpha, which is row 0. Two Downs reach row 2, and Return
    // writes Gamma.
    QTest::keyClick(edit, Qt::Key_Down, Qt::AltModifier);
    QTest::keyClick(edit, Qt::Key_Down);
    QTest::keyClick(edit, Qt::Key_Down);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_FALSE(list().isVisible());
    EXPECT_EQ(subject.Choice(), "Gamma");
    EXPECT_EQ(shown(), "Gamma");
    // Alt+Down opens the list and Alt+Up closes it again.
    QTest::keyClick(edit, Qt::Key_Down, Qt::AltModifier);
    QTest::keyClick(edit, Qt::Key_Up, Qt::AltModifier);
    EXPECT_FALSE(list().isVisible());
}

TEST_F(PropertyEditWidgetTest, TheListClosesWithoutWriting) {
    struct Case {
        const char* how;
        std::function<void()> close;
    };
    // Three ways to leave the list. Each comes after a Down move, so any write would change the
    // value from Alpha, and none may happen.
    const Case cases[] = {
        {"Escape", [this] { QTest::keyClick(edit, Qt::Key_Escape); }},
        {"focus loss", [this] { other->setFocus(); }},
        {"click elsewhere", [this] { QTest::mouseClick(other, Qt::LeftButton); }},
    };
    subject.allowed = {"Alpha", "Beta", "Gamma"};
    subject.FChoice = "Alpha";
    bindAndShow();
    for (const Case& c : cases) {
        // Focus is put back first, because the earlier cases move it to the other line edit.
        edit->setFocus();
        clickButton();
        ASSERT_TRUE(list().isVisible()) << c.how;
        QTest::keyClick(edit, Qt::Key_Down);
        c.close();
        EXPECT_FALSE(list().isVisible()) << c.how;
        EXPECT_FALSE(edit->Logic().PopUpShown()) << c.how;
        EXPECT_EQ(subject.writes, 0) << c.how;
        EXPECT_EQ(shown(), "Alpha") << c.how;
    }
}

TEST_F(PropertyEditWidgetTest, TheListShowsAtMostEightRows) {
    // Twelve values with the last one current. All twelve go into the list, the height is capped
    // at eight rows plus 2, and row 11 stays selected.
    for (int i = 0; i < 12; ++i) subject.allowed.push_back("Value " + std::to_string(i));
    subject.FChoice = "Value 11";
    bindAndShow();
    clickButton();
    ASSERT_TRUE(list().isVisible());
    EXPECT_EQ(list().count(), 12);
    EXPECT_EQ(list().height(), list().sizeHintForRow(0) * 8 + 2);
    EXPECT_EQ(list().currentRow(), 11);
}

TEST_F(PropertyEditWidgetTest, ShrinkingListFallsBackToTheFirstValue) {
    subject.allowed = {"Alpha", "Beta", "Gamma"};
    subject.FChoice = "Gamma";
    bindAndShow();
    propChanges = 0;
    subject.allowed = {"Alpha", "Beta"};
    // PropertyChanged(-1) makes the edit read the allowed list again. Gamma is gone, so the edit
    // falls back to the first value, Alpha, and writes it.
    subject.PropertyChanged(-1);
    EXPECT_EQ(shown(), "Alpha");
    EXPECT_EQ(subject.Choice(), "Alpha");
    EXPECT_GE(propChanges, 1);
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_FALSE(edit->ListButton().isHidden());
}

TEST_F(PropertyEditWidgetTest, EmptyListDisablesAndShowsTheNoMatchText) {
    subject.allowed = {"Alpha", "Beta"};
    subject.FChoice = "Alpha";
    bindAndShow();
    const int writes = subject.writes;
    subject.allowed = {};
    // With no allowed values the edit disables itself, shows the no-match text set in SetUp and
    // hides its button.
    subject.PropertyChanged(-1);
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_EQ(edit->text(), "No Matching Value");
    EXPECT_TRUE(edit->ListButton().isHidden());
    EXPECT_EQ(subject.Choice(), "Alpha");  // nothing written
    EXPECT_EQ(subject.writes, writes);

    subject.allowed = {"Alpha", "Beta"};  // values again: enabled, button back
    subject.PropertyChanged(-1);
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_EQ(shown(), "Alpha");
    EXPECT_FALSE(edit->ListButton().isHidden());
    EXPECT_EQ(edit->ListButton().Kind(), lbkDropDown);
}

TEST_F(PropertyEditWidgetTest, TypedTextIsWrittenOnEnterOrSilentlyRestored) {
    // With attributes cleared the edit is writable and has no button, as the next two checks
    // confirm.
    subject.attributes = 0;
    subject.FChoice = "old";
    bindAndShow();
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_TRUE(edit->ListButton().isHidden());
    edit->selectAll();
    QTest::keyClicks(edit, "new");
    EXPECT_EQ(subject.Choice(), "old");  // typing alone writes nothing
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(subject.Choice(), "new");

    edit->selectAll();
    QTest::keyClicks(edit, "bad");
    // A refused value entered with Enter is silently replaced by the stored "new". This differs
    // from a focus loss, which shows a message (see
    // LeavingWritesWithUpdateOnExitAndShowsARefusal).
    QTest::keyClick(edit, Qt::Key_Enter);
    EXPECT_EQ(shown(), "new");
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(PropertyEditWidgetTest, DoubleClickStepsToTheNextValueAndSelectsIt) {
    subject.allowed = {"Alpha", "Beta", "Gamma"};
    subject.FChoice = "Gamma";
    bindAndShow();
    propChanges = 0;
    // A double-click in the text area steps to the next allowed value and writes it. Here it wraps
    // from Gamma to Alpha, and the new text is selected.
    QTest::mouseDClick(edit, Qt::LeftButton, {}, edit->TextRect().center());
    EXPECT_EQ(subject.Choice(), "Alpha");  // wraps from the last to the first
    EXPECT_EQ(shown(), "Alpha");
    EXPECT_EQ(edit->selectedText(), "Alpha");
    EXPECT_GE(propChanges, 1);
}

TEST_F(PropertyEditWidgetTest, EllipsisButtonRunsTheEditorsDialog) {
    // paDialog gives an ellipsis button. Clicking it runs the editor's dialog, and the value "from
    // dialog" comes back; it is written, shown and selected, and no list opens.
    subject.attributes = paDialog;
    subject.FChoice = "old";
    bindAndShow();
    ASSERT_EQ(edit->ListButton().Kind(), lbkEllipsis);
    clickButton();
    EXPECT_EQ(subject.Choice(), "from dialog");
    EXPECT_EQ(shown(), "from dialog");
    EXPECT_EQ(edit->selectedText(), "from dialog");
    EXPECT_FALSE(list().isVisible());
}

TEST_F(PropertyEditWidgetTest, CursorIsTheEditsOnlyOverTheTextOfTheFocusedControl) {
    subject.allowed = {"Alpha", "Beta"};
    bindAndShow();
    ASSERT_TRUE(edit->hasFocus());
    // The I-beam shows only over the text, the arrow shows over the caption, and the button keeps
    // its pointing hand.
    QTest::mouseMove(edit, edit->TextRect().center());
    EXPECT_EQ(edit->cursor().shape(), Qt::IBeamCursor);
    QTest::mouseMove(edit, edit->LabelRect().center());
    EXPECT_EQ(edit->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(edit->ListButton().cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(PropertyEditWidgetTest, LeavingWritesWithUpdateOnExitAndShowsARefusal) {
    subject.attributes = 0;
    subject.FChoice = "old";
    // With update-on-exit set, losing focus writes typed text the way Enter would.
    edit->SetUpdateOnExit(true);
    bindAndShow();
    edit->selectAll();
    QTest::keyClicks(edit, "typed");
    other->setFocus();
    EXPECT_EQ(subject.Choice(), "typed");
    EXPECT_TRUE(platform.messages.empty());

    // A refusal while the focus moves has no caller to go to: the user is told.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "bad");
    other->setFocus();
    // The refused "bad" leaves "typed" stored. Because no caller receives the refusal, one error
    // message with the subject's text "refused" reaches the recording platform.
    EXPECT_EQ(subject.Choice(), "typed");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "refused");
    EXPECT_EQ(platform.messages[0].type, TMsgDlgType::mtError);
}

TEST_F(PropertyEditWidgetTest, SpinHalvesStepOnReleaseAndRepeatWhileHeld) {
    subject.attributes = paSpin;
    subject.FChoice = "1";
    bindAndShow();
    TListButton& button = edit->ListButton();
    ASSERT_EQ(button.Kind(), lbkSpin);
    ASSERT_FALSE(button.isHidden());
    // Points just inside the top and bottom edges choose the upper and lower halves of the spin
    // button.
    const QPoint upper(button.width() / 2, 1), lower(button.width() / 2, button.height() - 2);

    QTest::mouseClick(&button, Qt::LeftButton, {}, lower);  // shorter than 100 ms: one step on release
    EXPECT_EQ(subject.spins, "d");
    // A down step on "1" gives "1-". The subject appends "-" per down step and "+" per up step,
    // and records "d" or "u" in spins.
    EXPECT_EQ(shown(), "1-");

    subject.spins.clear();
    QTest::mousePress(&button, Qt::LeftButton, {}, upper);
    EXPECT_TRUE(button.RepeatTimer().isActive());
    // Holding starts a 100 ms repeat timer. After 350 ms it has ticked three times.
    EXPECT_EQ(button.RepeatTimer().interval(), 100);
    QTest::qWait(350);
    EXPECT_FALSE(subject.spins.empty());  // stepping while still held
    QTest::mouseRelease(&button, Qt::LeftButton, {}, upper);
    EXPECT_EQ(subject.spins, "uuu");  // 100, 200 and 300 ms; the release adds none after ticks
    EXPECT_FALSE(button.RepeatTimer().isActive());
    EXPECT_EQ(subject.Choice(), "1-+++");
    EXPECT_EQ(shown(), "1-+++");
}

}  // namespace
}  // namespace vyn
