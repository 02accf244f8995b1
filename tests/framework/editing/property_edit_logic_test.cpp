// property_edit_logic_test.cpp - the property-edit control's rules without a
// widget: binding, list refills on change notices, Enter, double click, spin, exit.
#include <framework/editing/property_edit_logic.h>

#include <gtest/gtest.h>

#include <framework/base/exceptions.h>
#include <framework/base/platform.h>
#include <framework/properties/text_editors.h>

#include "framework/editing/choice_subject.h"

namespace vyn {

namespace {

using Values = std::vector<std::string>;

// Each test installs a recording platform so messages the control shows are collected in
// platform.messages; TearDown puts the previous platform back.
class PropertyEditLogicTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerChoiceEditor();
        previous = setPlatform(&platform);
        subject.SetName("Subject1");
        control.SetName("propedtChoice");
        // Counts OnPropChange firings for the tests that expect the control to announce changes.
        control.OnPropChange.set([this](TObject*) { ++propChanges; });
    }
    void TearDown() override { setPlatform(previous); }

    /// Binds the way a form does: properties set while loading, then Loaded.
    void bind() {
        control.BeginLoading();
        control.AttachedProperty().SetComponent(&subject);
        control.AttachedProperty().SetProp("Choice");
        control.Loaded();
    }

    TRecordingPlatform platform;
    IPlatformServices* previous = nullptr;
    // Both objects are built without an owner.
    TChoiceSubject subject{nullptr};
    TPropertyEditLogic control{nullptr};
    int propChanges = 0;
};

// The default attributes paValueList | paReadOnly give a drop-down button and a read-only text;
// binding fires OnPropChange once.
TEST_F(PropertyEditLogicTest, BindingLoadsTextListAndButton) {
    subject.allowed = {"Alpha", "Beta"};
    subject.FChoice = "Beta";
    bind();
    ASSERT_NE(control.Editor(), nullptr);
    EXPECT_EQ(control.Text(), "Beta");
    EXPECT_EQ(control.Values(), (Values{"Alpha", "Beta"}));
    EXPECT_EQ(control.ButtonKind(), lbkDropDown);
    EXPECT_TRUE(control.ButtonVisible());
    EXPECT_TRUE(control.ReadOnly());
    EXPECT_EQ(propChanges, 1);
    EXPECT_EQ(subject.writes, 0);  // binding writes nothing without DefaultValue
}

// FChoice starts empty, so binding with DefaultValue writes the first allowed value "Alpha".
TEST_F(PropertyEditLogicTest, DefaultValueWritesTheFirstValueOnBinding) {
    subject.allowed = {"Alpha", "Beta"};
    control.DefaultValue = true;
    bind();
    EXPECT_EQ(subject.Choice(), "Alpha");
    EXPECT_EQ(control.Text(), "Alpha");
}

// Activate rereads the attributes; the table shows the precedence value list, then dialog, then
// spin, and no button when none is set.
TEST_F(PropertyEditLogicTest, ButtonKindFollowsTheAttributes) {
    struct Case {
        TPropertyAttributes attributes;
        TListButtonKind kind;
        bool visible;
    };
    const Case cases[] = {
        {paValueList | paDialog | paSpin, lbkDropDown, true},
        {paDialog | paSpin, lbkEllipsis, true},
        {paSpin, lbkSpin, true},
        {paAutoUpdate, lbkNone, false},
    };
    bind();
    for (const Case& c : cases) {
        subject.attributes = c.attributes;
        control.Activate();
        EXPECT_EQ(control.ButtonKind(), c.kind) << c.attributes;
        EXPECT_EQ(control.ButtonVisible(), c.visible) << c.attributes;
    }
}

// Duplicates are dropped ignoring case, keeping the first spelling in order: five entries reduce
// to "Alpha" and "beta".
TEST_F(PropertyEditLogicTest, ValuesDifferingOnlyInCaseAreListedOnce) {
    subject.allowed = {"Alpha", "ALPHA", "beta", "alpha", "Beta"};
    bind();
    EXPECT_EQ(control.Values(), (Values{"Alpha", "beta"}));
}

// PropertyChanged(-1) on the subject makes the control refill its list; "Gamma" is no longer
// offered, so the control falls back to "Alpha", writes it and fires OnPropChange.
TEST_F(PropertyEditLogicTest, ShrinkingListFallsBackToTheFirstValueAndWritesIt) {
    subject.allowed = {"Alpha", "Beta", "Gamma"};
    subject.FChoice = "Gamma";
    bind();
    propChanges = 0;
    subject.allowed = {"Alpha", "Beta"};
    subject.PropertyChanged(-1);
    EXPECT_EQ(control.Text(), "Alpha");
    EXPECT_EQ(subject.Choice(), "Alpha");
    EXPECT_GE(propChanges, 1);
    EXPECT_TRUE(control.Enabled());
    EXPECT_TRUE(control.ButtonVisible());
}

// Three list sizes in turn: none disables the control and shows NoMatchMsg without writing, one
// keeps it enabled with no button, two bring the drop-down back.
TEST_F(PropertyEditLogicTest, ListSizesSetButtonAndEnabledState) {
    subject.allowed = {"Alpha", "Beta"};
    subject.FChoice = "Alpha";
    control.NoMatchMsg = "Nothing fits";
    bind();

    subject.allowed = {};  // empty: disabled, no-match text, property untouched
    const int writes = subject.writes;
    subject.PropertyChanged(-1);
    EXPECT_FALSE(control.Enabled());
    EXPECT_FALSE(control.ButtonVisible());
    EXPECT_EQ(control.Text(), "Nothing fits");
    EXPECT_EQ(subject.Choice(), "Alpha");
    EXPECT_EQ(subject.writes, writes);

    subject.allowed = {"Alpha"};  // one value: enabled, nothing to choose
    subject.PropertyChanged(-1);
    EXPECT_TRUE(control.Enabled());
    EXPECT_EQ(control.ButtonKind(), lbkNone);
    EXPECT_FALSE(control.ButtonVisible());
    EXPECT_EQ(control.Text(), "Alpha");

    subject.allowed = {"Alpha", "Beta"};
    subject.PropertyChanged(-1);
    EXPECT_EQ(control.ButtonKind(), lbkDropDown);
    EXPECT_TRUE(control.ButtonVisible());
}

// The notice comes from another component, so the emptied list is not reloaded and the control
// stays enabled.
TEST_F(PropertyEditLogicTest, NoticesOfOtherComponentsAreIgnored) {
    subject.allowed = {"Alpha"};
    bind();
    TChoiceSubject other(nullptr);
    subject.allowed = {};
    control.propertyChanged(&other, -1);
    EXPECT_TRUE(control.Enabled());
}

// Enter that wrote the text is not swallowed (the window's default button gets
// it); Enter whose text was refused is, so the user stays on the field.
TEST_F(PropertyEditLogicTest, EnterWritesOrSilentlyRestores) {
    // Attributes 0 give a plain text field with no list or button.
    subject.attributes = 0;
    subject.FChoice = "old";
    bind();
    control.TextEdited("new");
    EXPECT_EQ(subject.Choice(), "old");  // typing alone writes nothing
    EXPECT_FALSE(control.KeyDown(kKeyEnter));
    EXPECT_EQ(subject.Choice(), "new");

    // The editor raises on "bad"; the control puts back the last written text, shows no message
    // and swallows the Enter.
    control.TextEdited("bad");
    EXPECT_TRUE(control.KeyDown(kKeyEnter));
    EXPECT_EQ(control.Text(), "new");
    EXPECT_EQ(subject.Choice(), "new");
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_FALSE(control.KeyDown('A'));
}

// With paAutoUpdate each edit is written at once, so Enter has nothing pending and the write count
// stays.
TEST_F(PropertyEditLogicTest, AutoUpdateWritesEveryChangeAndEnterDoesNothing) {
    subject.attributes = paAutoUpdate;
    bind();
    control.TextEdited("abc");
    EXPECT_EQ(subject.Choice(), "abc");
    const int writes = subject.writes;
    EXPECT_FALSE(control.KeyDown(kKeyEnter));
    EXPECT_EQ(subject.writes, writes);
}

// The dropped list starts on the current value at index 0; two Down keys move the highlight to
// "Gamma", firing OnPropChange each time without writing, and Enter writes it and closes the list.
TEST_F(PropertyEditLogicTest, ArrowsInTheListFireWithoutWritingAndEnterCommits) {
    subject.allowed = {"Alpha", "Beta", "Gamma"};
    subject.FChoice = "Alpha";
    bind();
    control.ButtonClick();
    ASSERT_TRUE(control.PopUpShown());
    EXPECT_EQ(control.PopUpIndex(), 0);
    propChanges = 0;
    control.KeyDown(kKeyDown);
    control.KeyDown(kKeyDown);
    EXPECT_EQ(propChanges, 2);
    EXPECT_EQ(subject.Choice(), "Alpha");
    control.KeyDown(kKeyEnter);
    EXPECT_FALSE(control.PopUpShown());
    EXPECT_EQ(subject.Choice(), "Gamma");
    EXPECT_EQ(control.Text(), "Gamma");
}

// The keyboard reaches everything the mouse does: F4 (Alt+Down) drops the list,
// Up and Down step the value without it, Enter and Escape close it.
TEST_F(PropertyEditLogicTest, KeysDropTheListAndStepTheValue) {
    subject.allowed = {"Alpha", "Beta", "Gamma"};
    subject.FChoice = "Beta";
    bind();
    struct Step {
        int key;
        bool swallowed;
        const char* choice;  // the property afterwards
        bool dropped;
    };
    // Starting from "Beta": Down reaches "Gamma", Up goes back to "Alpha" and stops, F4 drops the
    // list, Down moves the highlight to "Beta" and Enter writes it; later Down highlights "Gamma"
    // but Escape leaves "Beta".
    const Step steps[] = {
        {kKeyDown, true, "Gamma", false},  {kKeyDown, true, "Gamma", false},  // no wrap at the end
        {kKeyUp, true, "Beta", false},     {kKeyUp, true, "Alpha", false},  {kKeyUp, true, "Alpha", false},
        {kKeyF4, true, "Alpha", true},     {kKeyDown, true, "Alpha", true},  // moves in the list only
        {kKeyEnter, true, "Beta", false},  {kKeySpace, true, "Beta", true},  // read-only: Space drops it
        {kKeyDown, true, "Beta", true},    {kKeyEscape, true, "Beta", false},  // Escape writes nothing
        {kKeyF4, true, "Beta", true},      {kKeyF4, true, "Beta", false},    // F4 again closes it
        {'A', false, "Beta", false},
    };
    int i = 0;
    for (const Step& s : steps) {
        EXPECT_EQ(control.KeyDown(s.key), s.swallowed) << "step " << i;
        EXPECT_EQ(subject.Choice(), s.choice) << "step " << i;
        // The shown text must mirror the property after every key.
        EXPECT_EQ(control.Text(), subject.Choice()) << "step " << i;
        EXPECT_EQ(control.PopUpShown(), s.dropped) << "step " << i;
        ++i;
    }
    // A control that can be typed in keeps Space for the text; a spin control spins.
    subject.attributes = paSpin;
    // Activate picks up paSpin, after which Space and F4 pass through while Up and Down call the
    // editor's SpinUp and SpinDown, recorded as "ud".
    control.Activate();
    EXPECT_FALSE(control.KeyDown(kKeySpace));
    EXPECT_FALSE(control.KeyDown(kKeyF4));
    EXPECT_TRUE(control.KeyDown(kKeyUp));
    EXPECT_TRUE(control.KeyDown(kKeyDown));
    EXPECT_EQ(subject.spins, "ud");
    EXPECT_FALSE(control.PopUpShown());
}

// Double click moves to the entry after the typed text, matched ignoring case, and wraps from the
// last to the first; a text not in the list goes to the first entry, and the new text is left
// selected.
TEST_F(PropertyEditLogicTest, DoubleClickStepsThroughTheListAndWraps) {
    subject.allowed = {"Alpha", "Beta", "Gamma"};
    struct Case {
        const char* from;
        const char* to;
    };
    const Case cases[] = {{"Alpha", "Beta"}, {"Gamma", "Alpha"}, {"gamma", "Alpha"}, {"Other", "Alpha"}};
    subject.FChoice = "Alpha";
    bind();
    for (const Case& c : cases) {
        control.TextEdited(c.from);
        control.DoubleClick();
        EXPECT_EQ(subject.Choice(), c.to) << c.from;
        EXPECT_EQ(control.Text(), c.to) << c.from;
        EXPECT_TRUE(control.TextSelected());
    }
}

// With paDialog both the button and a double click call the editor's Edit, which writes "from
// dialog".
TEST_F(PropertyEditLogicTest, DialogFromButtonAndDoubleClick) {
    subject.attributes = paDialog;
    bind();
    control.ButtonClick();
    EXPECT_EQ(subject.edits, 1);
    EXPECT_EQ(control.Text(), "from dialog");
    control.DoubleClick();
    EXPECT_EQ(subject.edits, 2);
}

// Exit writes typed text only once UpdateOnExit is set; a refused text lets the exception leave
// Exit and reverts the shown text to "typed".
TEST_F(PropertyEditLogicTest, UpdateOnExitWritesAChangedText) {
    subject.attributes = 0;
    subject.FChoice = "old";
    bind();
    control.TextEdited("typed");
    control.Exit();
    EXPECT_EQ(subject.Choice(), "old");  // not asked to
    control.UpdateOnExit = true;
    control.Exit();
    EXPECT_EQ(subject.Choice(), "typed");
    control.TextEdited("bad");
    EXPECT_THROW(control.Exit(), Exception);  // the focus change's caller hears of it
    EXPECT_EQ(control.Text(), "typed") << "the refused text is not left standing";
}

// SpinClick(true) calls SpinUp, whose editor appends "+" to "1"; the control shows the editor's
// returned "1+".
TEST_F(PropertyEditLogicTest, SpinShowsTheEditorsNewText) {
    subject.attributes = paSpin;
    subject.FChoice = "1";
    bind();
    control.SpinClick(true);
    EXPECT_EQ(subject.Choice(), "1+");
    EXPECT_EQ(control.Text(), "1+");
}

// PropertyInit on the subject passes the shown text and list to OnPropInit for changes; the result
// is displayed without writing the property.
TEST_F(PropertyEditLogicTest, PropertyInitLetsTheHandlerChangeTextAndList) {
    subject.allowed = {"Alpha", "Beta"};
    subject.FChoice = "Beta";
    bind();
    control.OnPropInit = [](std::string& part, std::vector<std::string>& parts) {
        part = "Shown " + part;
        parts.push_back("Extra");
    };
    const int writes = subject.writes;
    subject.PropertyInit();
    EXPECT_EQ(control.Text(), "Shown Beta");
    EXPECT_EQ(control.Values(), (Values{"Alpha", "Beta", "Extra"}));
    EXPECT_EQ(subject.writes, writes);
}

// The editor's list now raises; each path reports it differently: the refill shows "ReloadPopUp",
// the init shows "TCustomPropertyEdit.InitPropertyData;", and Activate shows the exception text
// followed by " in " and the control's name.
TEST_F(PropertyEditLogicTest, FailingStepsAreReportedByName) {
    subject.allowed = {"Alpha"};
    bind();
    subject.allowed = {"throw"};
    subject.PropertyChanged(-1);  // the refill fails inside ReloadPopUp
    subject.PropertyInit();       // and inside InitPropertyData
    control.Activate();           // LoadProperty names the message and the control
    std::vector<std::string> shown;
    for (const auto& m : platform.messages) shown.push_back(m.text);
    EXPECT_EQ(shown, (Values{"ReloadPopUp", "TCustomPropertyEdit.InitPropertyData;", "broken list in propedtChoice"}));
}

// Widths 8 to 100 are kept; 7 gives 15 and 101 is cut to 100.
TEST_F(PropertyEditLogicTest, ButtonWidthAcceptsEightToHundred) {
    struct Case {
        int width;
        int kept;
    };
    const Case cases[] = {{7, 15}, {8, 8}, {100, 100}, {101, 100}};
    for (const Case& c : cases) {
        control.SetButtonWidth(c.width);
        EXPECT_EQ(control.ButtonWidth(), c.kept) << c.width;
    }
}

// Bound without BeginLoading; deleting the component clears the binding, the editor and the shown
// text.
TEST_F(PropertyEditLogicTest, RemovedComponentUnbinds) {
    subject.allowed = {"Alpha"};
    auto* owned = new TChoiceSubject(nullptr);
    owned->allowed = {"Alpha"};
    control.AttachedProperty().SetComponent(owned);
    control.AttachedProperty().SetProp("Choice");
    ASSERT_NE(control.Editor(), nullptr);
    delete owned;
    EXPECT_EQ(control.AttachedProperty().Component(), nullptr);
    EXPECT_EQ(control.Editor(), nullptr);
    EXPECT_EQ(control.Text(), "");
}

// Only the time between press and release matters, as 1000 to 1250 gives the same 2 steps as a 250
// span would; 60, 99 and 150 give one step, 350 gives 3 and 1000 gives 9.
TEST(SpinTiming, StepsFromPressAndReleaseTimes) {
    struct Case {
        int press, release, steps;
    };
    const Case cases[] = {{0, 350, 3}, {0, 60, 1}, {0, 99, 1}, {0, 150, 1}, {1000, 1250, 2}, {0, 1000, 9}};
    for (const Case& c : cases) EXPECT_EQ(spinStepsFor(c.press, c.release), c.steps) << c.press << "-" << c.release;
}

// Press(2) picks the down half and Press(1) the up half; the first press with no tick yields one
// "d", the second with two ticks yields "uu", and a tick after release adds nothing.
TEST(SpinTiming, TheHalfDecidesTheDirection) {
    TSpinButtonLogic button;
    std::string steps;
    button.OnUp = [&] { steps += "u"; };
    button.OnDown = [&] { steps += "d"; };
    button.Press(2);
    button.Release();
    button.Press(1);
    button.Tick();
    button.Tick();
    button.Release();
    button.Tick();  // not pressed: nothing
    EXPECT_EQ(steps, "duu");
}

// The text starts after the caption plus label space (60 + 5 = 65) and ends where the 15-pixel
// button starts (200 - 15 = 185); the border insets it to rows 1 to 17. Without caption, button or
// border the text fills the whole 200 x 21 client, the label collapses and the button has zero
// width at 200.
TEST(Layout, CaptionTextAndButton) {
    // 200 x 21 client, line height 21, a 60-pixel caption, label space 5, 15-pixel button.
    const TPropertyEditLayout single = layoutPropertyEdit(200, 21, 21, 60, 5, 15, lbkDropDown, true);
    EXPECT_EQ(single.Text, (TEditRect{65, 1, 185, 17}));
    EXPECT_EQ(single.Label, (TEditRect{0, 0, 63, 18}));
    EXPECT_EQ(single.Button, (TEditRect{185, 0, 200, 17}));
    // No caption, no button kind, no border.
    const TPropertyEditLayout bare = layoutPropertyEdit(200, 21, 21, 0, 5, 15, lbkNone, false);
    EXPECT_EQ(bare.Text, (TEditRect{0, 0, 200, 21}));
    EXPECT_EQ(bare.Label, (TEditRect{0, 0, -2, 22}));
    EXPECT_EQ(bare.Button, (TEditRect{200, 0, 200, 21}));
    EXPECT_EQ(partDescriptionTop(21, true), 18);
}

// Counts 5 and 9 both give 602 while 4 gives 402, and starting at 600 leaves room for one item
// only.
TEST(PartPopUpHeight, ItemsThatFitAndAtMostFourBelow) {
    struct Case {
        int top, height, screen, count, expected;
    };
    // From top 100 with 100-pixel items on a 768-pixel screen six items fit (100 + 7 x 100 >= 768).
    const Case cases[] = {
        {100, 100, 768, 1, 102}, {100, 100, 768, 4, 402}, {100, 100, 768, 5, 602}, {100, 100, 768, 9, 602},
        {600, 100, 768, 3, 102},  // near the bottom only one fits
    };
    for (const Case& c : cases)
        EXPECT_EQ(partPopUpHeight(c.top, c.height, c.screen, c.count), c.expected) << c.top << "/" << c.count;
}

// Entries are 16 pixels each plus 2: three give 3 x 16 + 2 = 50, eight give 130, and twenty are
// capped at eight.
TEST(PopUpHeight, AtMostEightEntries) {
    EXPECT_EQ(TPropertyEditLogic::PopUpHeight(16, 3), 50);
    EXPECT_EQ(TPropertyEditLogic::PopUpHeight(16, 8), 130);
    EXPECT_EQ(TPropertyEditLogic::PopUpHeight(16, 20), 130);
}

}  // namespace
}  // namespace vyn
