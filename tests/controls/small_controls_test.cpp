// small_controls_test.cpp - the self-sizing speed button, the notebook link and
// the image list's end-of-loading event.
#include <controls/align_speed_button.h>
#include <controls/kerrow_image_list.h>
#include <controls/kerrow_panel.h>
#include <controls/notebook_control.h>

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace vyn {
namespace {

// The test expects the width to be the caption's advance plus spacing 4, a margin of -1 counted as
// 0 and twice the auto edges of 3; for "Preview" that is caption + 4 + 0 + 6 = caption + 10.
TEST(AlignSpeedButtonTest, AutoWidthFollowsCaptionFontAndSettings) {
    TAlignSpeedButton button;
    button.SetSpacing(4);
    button.SetMargin(-1);
    button.SetAutoEdges(3);
    button.SetCaption("Preview");
    button.SetAutoWidth(true);
    // Measures again on each call with the button's current font and text, so every later check
    // follows the caption and font changes.
    auto captionWidth = [&] { return button.fontMetrics().horizontalAdvance(button.text()); };
    EXPECT_EQ(button.width(), captionWidth() + 4 + 0 + 6);

    // A new caption resizes the button without SetAutoWidth being called again.
    button.SetCaption("Print Preview");
    EXPECT_EQ(button.width(), captionWidth() + 10);
    QFont big = button.font();
    big.setPixelSize(30);
    // A font change also resizes the button, so the extra 10 stays constant while the caption
    // advance grows.
    button.setFont(big);
    EXPECT_EQ(button.width(), captionWidth() + 10);
    button.SetGlyph(QPixmap(32, 16), 2);  // two images side by side count one
    // The 32-wide pixmap holds two 16-wide images, so the glyph adds 16 pixels, not 32.
    EXPECT_EQ(button.width(), captionWidth() + 16 + 10);
    button.SetAutoEdges(0);
    // Clearing the auto edges removes their 2 * 3 = 6 pixels, which leaves spacing 4 plus the
    // glyph's 16.
    EXPECT_EQ(button.width(), captionWidth() + 16 + 4);
}

// Setting ClickDown to true presses the button and emits clicked once; setting it back to false
// releases it without emitting another click.
TEST(AlignSpeedButtonTest, ClickDownPressesAndClicks) {
    TAlignSpeedButton button;
    QSignalSpy clicks(&button, &QAbstractButton::clicked);
    button.SetClickDown(true);
    EXPECT_TRUE(button.ClickDown());
    EXPECT_EQ(clicks.count(), 1);
    button.SetClickDown(false);
    EXPECT_FALSE(button.ClickDown());
    EXPECT_EQ(clicks.count(), 1);
}

// With the outer bevel off the panel has no inset, so alLeft puts the button at the origin, keeps
// its 40-pixel width and stretches it to the panel's full 50-pixel height instead of its own 22.
TEST(AlignSpeedButtonTest, AlignsInAPanel) {
    TKerrowPanel panel;
    panel.SetBevelOuter(bvNone);
    panel.resize(200, 50);
    auto* button = new TAlignSpeedButton(&panel);
    button->resize(40, 22);
    button->SetAlign(alLeft);
    EXPECT_EQ(button->geometry(), QRect(0, 0, 40, 50));
}

// Without a notebook the reads give "" and 0, and both setters are ignored.
TEST(NoteBookControlTest, PassesThroughToTheNotebookAndIgnoresWithoutOne) {
    TNoteBookControl link;
    EXPECT_EQ(link.ActivePage(), "");
    EXPECT_EQ(link.PageIndex(), 0);
    link.SetActivePage("Codes");  // ignored
    link.SetPageIndex(1);
    {
        QStackedWidget notebook;
        for (const char* name : {"Start", "Codes", "Groups"}) {
            auto* page = new QWidget;
            page->setObjectName(name);
            notebook.addWidget(page);
        }
        // The stack's current page is its first page, "Start", so the earlier SetActivePage and
        // SetPageIndex calls left nothing pending.
        link.SetNoteBook(&notebook);
        EXPECT_EQ(link.ActivePage(), "Start");
        link.SetActivePage("Groups");
        EXPECT_EQ(link.PageIndex(), 2);
        link.SetPageIndex(1);
        EXPECT_EQ(link.ActivePage(), "Codes");
        // An unknown page name and an index past the last page are both ignored, so the page stays
        // at index 1.
        link.SetActivePage("Missing");
        link.SetPageIndex(7);
        EXPECT_EQ(link.PageIndex(), 1);
    }
    // Leaving the block destroys the stacked widget; the link drops its pointer, so the later
    // reads fall back to "" instead of using the dead widget.
    EXPECT_EQ(link.NoteBook(), nullptr);  // the notebook went
    EXPECT_EQ(link.ActivePage(), "");
}

// OnCreated does not fire while images are added during loading; it fires once Loaded is called,
// with the list itself as sender.
TEST(KerrowImageListTest, OnCreatedFiresOnceLoadingEnds) {
    TKerrowImageList images;
    std::vector<TKerrowImageList*> senders;
    images.OnCreated = [&](TKerrowImageList* sender) { senders.push_back(sender); };
    images.BeginLoading();
    // Add returns the new image's index, so the first image is 0.
    EXPECT_EQ(images.Add(QPixmap(32, 32)), 0);
    EXPECT_TRUE(senders.empty());
    images.Loaded();
    // A second Loaded does not fire OnCreated again, so senders holds exactly one entry.
    images.Loaded();
    EXPECT_EQ(senders, std::vector<TKerrowImageList*>{&images});
    // The 32 x 32 pixmap comes back as 16 x 16, the list's own image size.
    EXPECT_EQ(images.Image(0).size(), QSize(16, 16));
    // An index past the last image gives a null image rather than an error.
    EXPECT_TRUE(images.Image(1).isNull());
}

}  // namespace
}  // namespace vyn
