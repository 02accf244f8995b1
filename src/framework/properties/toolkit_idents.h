// toolkit_idents.h - the toolkit's names of colours, cursors and character
// sets, and the text of keyboard shortcuts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vyn {

using TIdentMap = std::vector<std::pair<std::int64_t, std::string>>;

/// clBlack ... clWhite, clScrollBar ... clInfoBk, clNone, clDefault.
const TIdentMap& colorIdents();
/// crDefault, crNone, crArrow, ...
const TIdentMap& cursorIdents();
/// DEFAULT_CHARSET, ANSI_CHARSET, ...
const TIdentMap& charsetIdents();

/// Name of a value in a table; false when it has none.
bool identOf(const TIdentMap& map, std::int64_t value, std::string& ident);
/// Value of a name (ignoring ASCII case); false when unknown.
bool valueOfIdent(const TIdentMap& map, std::string_view ident, std::int64_t& value);

/// A shortcut is a key code plus modifier bits.
constexpr std::int64_t scShift = 0x2000;
constexpr std::int64_t scCtrl = 0x4000;
constexpr std::int64_t scAlt = 0x8000;

/// "Shift+Ctrl+F1"; empty text when the key has no name.
std::string ShortCutToText(std::int64_t shortCut);
/// Reads modifiers ("Shift+", "Ctrl+", "Alt+", any order and case) and a key name;
/// false when the text is no shortcut.
bool TextToShortCut(std::string_view text, std::int64_t& shortCut);
/// The 82 shortcuts offered by the shortcut editor, in order.
const std::vector<std::int64_t>& standardShortCuts();

/// Registers the colour, cursor and character-set names as the identifiers of
/// the TColor, TCursor and TFontCharset types (streams write them as identifiers).
void registerToolkitIdents();

}  // namespace vyn
