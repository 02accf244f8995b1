// kerrow_label_test.cpp - the label with alternative captions.
#include <controls/kerrow_label.h>

#include <gtest/gtest.h>

namespace vyn {
namespace {

TEST(KerrowLabelTest, AStoredActiveCaptionOfZeroKeepsThePlainCaption) {
    // The error window's heading: one alternative line, ActiveCaption 0 stored.
    TKerrowLabel label;
    // ActiveCaption 0 is stored while loading, and Loaded does not apply it, so the plain caption
    // stays.
    label.BeginLoading();
    label.SetCaption("The following error(s) occured during initialization.");
    label.SetCaptions({"alternative"});
    label.SetActiveCaption(0);
    label.Loaded();
    EXPECT_EQ(label.text(), "The following error(s) occured during initialization.");
}

TEST(KerrowLabelTest, ShowsTheActiveLineClampedToTheLastOrThePlainCaption) {
    TKerrowLabel label;
    label.SetCaption("plain");
    label.SetCaptions({"first", "second\r\nline", ""});
    struct Step {
        int active;
        const char* shown;
    };
    // A CR LF pair shows as a single newline. Index 9 is past the end, so the last line, which is
    // empty, is shown. Index -1 falls back to the plain caption. ActiveCaption returns the stored
    // index unclamped, so 9 reads back as 9.
    const Step steps[] = {{1, "second\nline"}, {0, "first"}, {9, ""}, {-1, "plain"}, {0, "first"}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.active);
        label.SetActiveCaption(s.active);
        EXPECT_EQ(label.text(), s.shown);
        EXPECT_EQ(label.ActiveCaption(), s.active);
    }
}

TEST(KerrowLabelTest, LinesAndCaptionChangesShowWhenTheyAreActive) {
    TKerrowLabel label;
    label.SetCaption("plain");
    label.SetCaptions({"a", "b"});
    label.SetActiveCaption(1);
    label.SetCaption("other plain");  // not shown while a line is active
    EXPECT_EQ(label.text(), "b");
    // Replacing the lines shows the new line at the stored index 1, here "y"; an empty list falls
    // back to the latest plain caption.
    label.SetCaptions({"x", "y"});
    EXPECT_EQ(label.text(), "y");
    label.SetCaptions({});  // no line left: the plain caption
    EXPECT_EQ(label.text(), "other plain");
}

TEST(KerrowLabelTest, WhileLoadingNothingIsShown) {
    TKerrowLabel label;
    label.SetCaption("plain");
    label.SetCaptions({"a", "b"});
    label.BeginLoading();
    label.SetActiveCaption(1);
    EXPECT_EQ(label.text(), "plain");
    label.Loaded();
    EXPECT_EQ(label.text(), "plain");
    label.SetActiveCaption(0);
    EXPECT_EQ(label.text(), "a");
}

}  // namespace
}  // namespace vyn
