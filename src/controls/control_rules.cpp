// control_rules.cpp - the container controls' decisions without widgets.
#include <controls/control_rules.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace vyn {

// Plain functions that make the container controls' layout and state decisions from numbers and
// flags alone, so they can be used and tested without widgets. They pick the active label line and
// choose the border style and its frame lines. They also give a speed button's automatic width, a
// tab move by arrow key and whether a page change may go ahead. The rest place a picture in a
// frame and build the currency captions and a discount image index.
int kerrowLabelLine(int lineCount, int active) {
    if (active < 0 || lineCount <= 0) return -1;
    return std::min(active, lineCount - 1);
}

TBorderStyle borderStyleInUse(TBorderStyle focused, TBorderStyle unFocused, bool flat, bool designing,
                              bool hasFocus, bool hot) {
    // The unfocused style is used only for a flat control outside design time that has neither
    // focus nor the hot state.
    return designing || !flat || hasFocus || hot ? focused : unFocused;
}

std::vector<TFrameLine> borderFrameLines(TBorderStyle style) {
    switch (style) {
        case bsBevel: return {flBtnFace, flSunken};
        case bsRaised: return {flRaised, flBtnFace};
        case bsWin31: return {flBtnFace, flColor};
        case bsMSOffice: return {flSunken, flBtnFace};
        case bsNone: return {flBtnFace, flBtnFace};
        // bsFlat and bsCtl3D give an empty list, meaning no frame lines.
        case bsFlat:
        case bsCtl3D: break;
    }
    return {};
}

int autoButtonWidth(int captionWidth, int glyphWidth, int numGlyphs, int spacing, int margin, int autoEdges) {
    const int glyph = numGlyphs > 0 ? glyphWidth / numGlyphs : 0;
    // Only one image of the glyph strip counts, and a negative margin counts as 0. For example,
    // caption 40, a 48-wide strip of 3, spacing 4, margin -1 and autoEdges 3 give 40 + 16 + 4 + 0
    // + 6 = 66.
    return captionWidth + glyph + spacing + std::max(0, margin) + 2 * autoEdges;
}

int recordedTabForKey(TTabKey key, int activeTab, int tabCount) {
    if (tabCount <= 0 || key == tkOther) return -1;
    // Arrow keys wrap: left from tab 0 goes to the last tab, and right from the last tab goes to
    // 0. Any key other than tkLeft that reaches here counts as right.
    if (key == tkLeft) return activeTab <= 0 ? tabCount - 1 : activeTab - 1;
    return activeTab >= tabCount - 1 ? 0 : activeTab + 1;
}

bool pageChangeAllowed(bool standardAllows, int recordedTab, const std::vector<bool>& pageEnabled) {
    if (!standardAllows) return false;
    // Tab 0, a negative index and an index past the list all allow the change; only a listed
    // disabled page refuses it.
    if (recordedTab <= 0) return true;
    const auto index = static_cast<std::size_t>(recordedTab);
    return index >= pageEnabled.size() || pageEnabled[index];
}

TPictureRect pictureRect(int width, int height, int pictureWidth, int pictureHeight, bool stretch,
                         bool proportional, bool center) {
    TPictureRect r{0, 0, pictureWidth, pictureHeight};
    // A picture with no area gives an all-zero rectangle.
    if (pictureWidth <= 0 || pictureHeight <= 0) return {};
    const bool larger = pictureWidth > width || pictureHeight > height;
    if (proportional && (stretch || larger)) {
        // The scale that fits the whole picture, in integer arithmetic.
        if (static_cast<long long>(width) * pictureHeight <= static_cast<long long>(height) * pictureWidth) {
            r.Width = width;
            r.Height = static_cast<int>(static_cast<long long>(pictureHeight) * width / pictureWidth);
        } else {
            r.Height = height;
            r.Width = static_cast<int>(static_cast<long long>(pictureWidth) * height / pictureHeight);
        }
    } else if (stretch) {
        r.Width = width;
        r.Height = height;
    }
    if (center) {
        // A picture larger than the frame and not scaled gets negative offsets here.
        r.Left = (width - r.Width) / 2;
        r.Top = (height - r.Height) / 2;
    }
    return r;
}

const std::string& currencyShortName(TCurrencyType currency) {
    static const std::array<std::string, kCurrencyCount> names = {"US$", "CAN$", "DM", "Euros",
                                                                  "Yen", "\xA3", "R$", "RMB"};
    const int index = static_cast<int>(currency);
    // An out-of-range value throws instead of reading past the table.
    if (index < 0 || index >= kCurrencyCount) throw std::out_of_range("currency");
    return names[static_cast<std::size_t>(index)];
}

std::string priceColumnCaption(const std::string& remembered, TCurrencyType currency) {
    return remembered + " " + currencyShortName(currency);
}

int discountImageIndex(double discount) {
    if (!(discount > 0)) return -1;
    // Zero, negatives and NaN give -1. For 0.05, the product is 5 and adding 0.1 keeps rounding
    // error from truncating it to 4, so the result is 5 + 3 = 8.
    return static_cast<int>(discount * 100 + 0.1) + 3;
}

}  // namespace vyn
