// control_rules.h - the small decisions of the container controls, without widgets:
// which caption a multi-caption label shows, which frames a data-aware edit's
// border draws, how wide a self-sizing speed button is, which tab a page control
// recorded, and the currency names of a price column.
#pragma once

#include <string>
#include <vector>

#include <lom/currency.h>

namespace vyn {

// ---- multi-caption label ----

/// The line of its captions a TKerrowLabel shows: `active` clamped to the last
/// line when `active` is 0 or more and there is a line; -1 (the plain caption) otherwise.
int kerrowLabelLine(int lineCount, int active);

// ---- the border of a data-aware edit ----

enum TBorderStyle { bsFlat, bsBevel, bsRaised, bsCtl3D, bsWin31, bsMSOffice, bsNone };

/// One line of a frame, drawn from the outside in.
enum TFrameLine {
    flBtnFace,  // a one-pixel frame in the button face colour
    flSunken,   // shadow top-left, highlight bottom-right
    flRaised,   // highlight top-left, shadow bottom-right
    flColor     // a one-pixel frame in the border's Color
};

/// The style a border paints with: `focused` while designing, when the border is
/// not flat, or when the control has the focus or the mouse; `unFocused` otherwise.
TBorderStyle borderStyleInUse(TBorderStyle focused, TBorderStyle unFocused, bool flat, bool designing,
                              bool hasFocus, bool hot);
/// The frame lines of a style, outermost first; none for the styles that keep the
/// control's standard frame (bsFlat, bsCtl3D).
std::vector<TFrameLine> borderFrameLines(TBorderStyle style);

// ---- self-sizing speed button ----

/// Caption width + glyph width / number of glyph images + Spacing + max(0, Margin)
/// + 2 * AutoEdges.
int autoButtonWidth(int captionWidth, int glyphWidth, int numGlyphs, int spacing, int margin, int autoEdges);

// ---- the recorded tab of a page control ----

enum TTabKey { tkLeft, tkRight, tkOther };

/// The tab a key press records: for Left the tab before the active one (the last
/// from the first), for Right the tab after it (the first from the last), -1 for
/// any other key or without tabs.
int recordedTabForKey(TTabKey key, int activeTab, int tabCount);
/// Whether the active page may change to the recorded tab: the standard answer,
/// and for a recorded tab above 0 that its page is enabled. Tab 0 is not checked.
bool pageChangeAllowed(bool standardAllows, int recordedTab, const std::vector<bool>& pageEnabled);

// ---- picture placement ----

struct TPictureRect {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const TPictureRect&) const = default;
};

/// Where an image control draws a picture of `pictureWidth` x `pictureHeight` in a
/// client area of `width` x `height`: at its own size in the top-left corner;
/// `stretch` fills the area; `proportional` keeps the aspect ratio, shrinking a
/// picture larger than the area (and, with `stretch`, also enlarging a smaller
/// one); `center` centres the result.
TPictureRect pictureRect(int width, int height, int pictureWidth, int pictureHeight, bool stretch,
                         bool proportional, bool center);

// ---- price column ----

/// "US$", "CAN$", "DM", "Euros", "Yen", the pound sign (byte 163), "R$", "RMB".
const std::string& currencyShortName(TCurrencyType currency);
/// The caption remembered at load, a blank and the short name of `currency`.
std::string priceColumnCaption(const std::string& remembered, TCurrencyType currency);
/// The image of a discounted price: whole percent, truncated after adding 0.1
/// percent, plus 3; -1 (no image) without a discount.
int discountImageIndex(double discount);

}  // namespace vyn
