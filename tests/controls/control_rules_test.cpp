// control_rules_test.cpp - the container controls' small decisions as tables: the
// label's line, the data-aware edit's border, the speed button's width, the page
// control's recorded tab, picture placement and the price column.
#include <controls/control_rules.h>

#include <gtest/gtest.h>

namespace vyn {
namespace {

TEST(ControlRulesTest, KerrowLabelLine) {
    struct Case {
        int lines, active, expected;
    };
    const Case cases[] = {
        {3, 0, 0}, {3, 2, 2}, {3, 7, 2},  // beyond the last line: the last line
        {3, -1, -1},                      // negative: the plain caption
        {0, 0, -1},                       // no lines: the plain caption
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lines << " lines, active " << c.active);
        // Example: with 3 lines and active 7, the result is clamped to 2, the last line.
        EXPECT_EQ(kerrowLabelLine(c.lines, c.active), c.expected);
    }
}

// borderStyleInUse gets the focused style (bsRaised) and the unfocused one (bsBevel). It returns
// the unfocused style only when the control is flat and is not being designed, focused or hovered.
TEST(ControlRulesTest, BorderStyleInUseFollowsFocusMouseAndFlat) {
    struct Case {
        bool flat, designing, focus, hot;
        TBorderStyle expected;
    };
    const Case cases[] = {
        {true, false, false, false, bsBevel},  // flat, idle: UnFocused
        {true, false, true, false, bsRaised},  // focused
        {true, false, false, true, bsRaised},  // mouse over
        {true, true, false, false, bsRaised},  // designing
        {false, false, false, false, bsRaised} // not flat: always Focused
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flat << c.designing << c.focus << c.hot);
        EXPECT_EQ(borderStyleInUse(bsRaised, bsBevel, c.flat, c.designing, c.focus, c.hot), c.expected);
    }
}

// Each style maps to an outer line, then an inner one. bsFlat and bsCtl3D draw no frame lines at
// all.
TEST(ControlRulesTest, BorderFrameLinesOutermostFirst) {
    using Lines = std::vector<TFrameLine>;
    EXPECT_EQ(borderFrameLines(bsBevel), (Lines{flBtnFace, flSunken}));
    EXPECT_EQ(borderFrameLines(bsRaised), (Lines{flRaised, flBtnFace}));
    EXPECT_EQ(borderFrameLines(bsWin31), (Lines{flBtnFace, flColor}));
    EXPECT_EQ(borderFrameLines(bsMSOffice), (Lines{flSunken, flBtnFace}));
    EXPECT_EQ(borderFrameLines(bsNone), (Lines{flBtnFace, flBtnFace}));
    EXPECT_EQ(borderFrameLines(bsFlat), Lines{});
    EXPECT_EQ(borderFrameLines(bsCtl3D), Lines{});
}

// Width is caption + one glyph image + spacing + margin + two edges. In the first case that is 40
// + 0 + 4 + 0 + 2×3 = 50. In the second, a 32-pixel strip of two images contributes 16.
TEST(ControlRulesTest, AutoButtonWidth) {
    struct Case {
        int caption, glyph, glyphs, spacing, margin, edges, expected;
    };
    const Case cases[] = {
        {40, 0, 0, 4, -1, 3, 40 + 4 + 0 + 6},   // no glyph, negative margin counts 0
        {40, 32, 2, 4, 2, 0, 40 + 16 + 4 + 2},  // a two-image glyph counts one image
        {0, 16, 1, 0, 0, 0, 16},
    };
    for (const Case& c : cases)
        EXPECT_EQ(autoButtonWidth(c.caption, c.glyph, c.glyphs, c.spacing, c.margin, c.edges), c.expected);
}

// From 4 tabs, left at 0 wraps to 3 and right at 3 wraps to 0. Any other key, or zero tabs, gives
// -1, meaning no recorded tab.
TEST(ControlRulesTest, RecordedTabWrapsAtBothEnds) {
    struct Case {
        TTabKey key;
        int active, count, expected;
    };
    const Case cases[] = {
        {tkLeft, 0, 4, 3},  {tkLeft, 2, 4, 1}, {tkRight, 3, 4, 0}, {tkRight, 1, 4, 2},
        {tkOther, 1, 4, -1}, {tkLeft, 0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " from " << c.active << " of " << c.count);
        EXPECT_EQ(recordedTabForKey(c.key, c.active, c.count), c.expected);
    }
}

// When the first argument is false, every change is refused. When it is true, only index 2, whose
// page is disabled, is refused, and -1 passes.
TEST(ControlRulesTest, PageChangeRefusedForADisabledRecordedPageExceptTheFirst) {
    const std::vector<bool> enabled = {false, true, false};
    EXPECT_TRUE(pageChangeAllowed(true, 0, enabled));  // the first tab is not checked
    EXPECT_TRUE(pageChangeAllowed(true, 1, enabled));
    EXPECT_FALSE(pageChangeAllowed(true, 2, enabled));
    EXPECT_TRUE(pageChangeAllowed(true, -1, enabled));
    EXPECT_FALSE(pageChangeAllowed(false, 1, enabled));
}

// Centring offsets by half the spare space: (100-40)/2 = 30 and (100-20)/2 = 40. Proportional
// scaling keeps the aspect ratio, so 200×100 in a 100×100 box becomes 100×50. The tall 50×200
// becomes 25×100, centred at (100-25)/2 = 37.5 and truncated to 37. A zero-sized picture gives an
// empty rectangle whatever the flags.
TEST(ControlRulesTest, PictureRect) {
    struct Case {
        const char* name;
        int w, h, pw, ph;
        bool stretch, proportional, center;
        TPictureRect expected;
    };
    const Case cases[] = {
        {"natural size", 100, 100, 40, 20, false, false, false, {0, 0, 40, 20}},
        {"centred", 100, 100, 40, 20, false, false, true, {30, 40, 40, 20}},
        {"stretched", 100, 80, 40, 20, true, false, false, {0, 0, 100, 80}},
        {"proportional shrinks a large one", 100, 100, 200, 100, false, true, false, {0, 0, 100, 50}},
        {"proportional leaves a small one", 100, 100, 40, 20, false, true, false, {0, 0, 40, 20}},
        {"proportional and stretch enlarge", 100, 100, 40, 20, true, true, true, {0, 25, 100, 50}},
        {"tall picture", 100, 100, 50, 200, false, true, true, {37, 0, 25, 100}},
        {"no picture", 100, 100, 0, 0, true, true, true, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pictureRect(c.w, c.h, c.pw, c.ph, c.stretch, c.proportional, c.center), c.expected);
    }
}

// The caption is the given prefix, one more space, then the currency's short name, hence the two
// spaces after "Price".
TEST(ControlRulesTest, PriceColumnNamesTheCurrency) {
    const std::pair<TCurrencyType, const char*> names[] = {
        {ctUSDollar, "Price  US$"}, {ctCanada, "Price  CAN$"}, {ctDeutschemark, "Price  DM"},
        {ctEuroDollar, "Price  Euros"}, {ctYen, "Price  Yen"}, {ctGreatBritainPound, "Price  \xA3"},
        {ctBrazil, "Price  R$"}, {ctChina, "Price  RMB"},
    };
    for (const auto& [currency, caption] : names) EXPECT_EQ(priceColumnCaption("Price ", currency), caption);
    // A currency value outside the known ones makes currencyShortName throw std::out_of_range.
    EXPECT_THROW(currencyShortName(static_cast<TCurrencyType>(8)), std::out_of_range);
}

TEST(ControlRulesTest, DiscountImageIndex) {
    // Each positive case equals the discount in percent, rounded, plus 3. For example, 0.25 gives
    // 25 + 3 = 28, and 0.0299 gives 3 + 3 = 6. Zero and negative discounts get no image (-1).
    const std::pair<double, int> cases[] = {{0.0, -1}, {0.25, 28}, {0.5, 53}, {0.1, 13}, {0.0299, 6}, {-0.1, -1}};
    for (const auto& [discount, image] : cases) {
        SCOPED_TRACE(discount);
        EXPECT_EQ(discountImageIndex(discount), image);
    }
}

}  // namespace
}  // namespace vyn
