// toolkit_idents.cpp - colour, cursor, character-set and key names.
#include <framework/properties/toolkit_idents.h>

#include <framework/base/numbers.h>
#include <framework/base/text.h>
#include <framework/properties/typinfo.h>

namespace vyn {

namespace {
// System colours are the colour index with the top bit set (as a signed 32-bit value).
constexpr std::int64_t sysColor(int index) { return static_cast<std::int64_t>(index) - 2147483648LL; }
}  // namespace

const TIdentMap& colorIdents() {
    // This table is built on the first call and the same reference is returned after that.
    // sysColor(n) is n - 2^31: sysColor(5) = -2147483643, whose 32-bit pattern TColorProperty
    // shows as "$80000005".
    static const TIdentMap map = {
        {0x000000, "clBlack"},     {0x000080, "clMaroon"},        {0x008000, "clGreen"},
        {0x008080, "clOlive"},     {0x800000, "clNavy"},          {0x800080, "clPurple"},
        {0x808000, "clTeal"},      {0x808080, "clGray"},          {0xC0C0C0, "clSilver"},
        {0x0000FF, "clRed"},       {0x00FF00, "clLime"},          {0x00FFFF, "clYellow"},
        {0xFF0000, "clBlue"},      {0xFF00FF, "clFuchsia"},       {0xFFFF00, "clAqua"},
        {0xFFFFFF, "clWhite"},     {sysColor(0), "clScrollBar"},  {sysColor(1), "clBackground"},
        {sysColor(2), "clActiveCaption"},     {sysColor(3), "clInactiveCaption"},
        {sysColor(4), "clMenu"},              {sysColor(5), "clWindow"},
        {sysColor(6), "clWindowFrame"},       {sysColor(7), "clMenuText"},
        {sysColor(8), "clWindowText"},        {sysColor(9), "clCaptionText"},
        {sysColor(10), "clActiveBorder"},     {sysColor(11), "clInactiveBorder"},
        {sysColor(12), "clAppWorkSpace"},     {sysColor(13), "clHighlight"},
        {sysColor(14), "clHighlightText"},    {sysColor(15), "clBtnFace"},
        {sysColor(16), "clBtnShadow"},        {sysColor(17), "clGrayText"},
        {sysColor(18), "clBtnText"},          {sysColor(19), "clInactiveCaptionText"},
        {sysColor(20), "clBtnHighlight"},     {sysColor(21), "cl3DDkShadow"},
        {sysColor(22), "cl3DLight"},          {sysColor(23), "clInfoText"},
        {sysColor(24), "clInfoBk"},           {0x1FFFFFFF, "clNone"},
        {0x20000000, "clDefault"},
    };
    return map;
}

const TIdentMap& cursorIdents() {
    // This table is built once, like the colour table, and it is searched in the order listed.
    static const TIdentMap map = {
        {0, "crDefault"},     {-1, "crNone"},      {-2, "crArrow"},     {-3, "crCross"},
        {-4, "crIBeam"},      {-6, "crSizeNESW"},  {-7, "crSizeNS"},    {-8, "crSizeNWSE"},
        {-9, "crSizeWE"},     {-10, "crUpArrow"},  {-11, "crHourGlass"}, {-12, "crDrag"},
        {-13, "crNoDrop"},    {-14, "crHSplit"},   {-15, "crVSplit"},   {-16, "crMultiDrag"},
        {-17, "crSQLWait"},   {-18, "crNo"},       {-19, "crAppStart"}, {-20, "crHelp"},
        {-21, "crHandPoint"}, {-22, "crSizeAll"},
    };
    return map;
}

const TIdentMap& charsetIdents() {
    static const TIdentMap map = {
        {0, "ANSI_CHARSET"},         {1, "DEFAULT_CHARSET"},     {2, "SYMBOL_CHARSET"},
        {77, "MAC_CHARSET"},         {128, "SHIFTJIS_CHARSET"},  {129, "HANGEUL_CHARSET"},
        {130, "JOHAB_CHARSET"},      {134, "GB2312_CHARSET"},    {136, "CHINESEBIG5_CHARSET"},
        {161, "GREEK_CHARSET"},      {162, "TURKISH_CHARSET"},   {163, "VIETNAMESE_CHARSET"},
        {177, "HEBREW_CHARSET"},     {178, "ARABIC_CHARSET"},    {186, "BALTIC_CHARSET"},
        {204, "RUSSIAN_CHARSET"},    {222, "THAI_CHARSET"},      {238, "EASTEUROPE_CHARSET"},
        {255, "OEM_CHARSET"},
    };
    return map;
}

bool identOf(const TIdentMap& map, std::int64_t value, std::string& ident) {
    // The search is linear, and the first entry in map order with an equal value wins. ident is
    // left untouched when nothing matches.
    for (const auto& [v, name] : map)
        if (v == value) {
            ident = name;
            return true;
        }
    return false;
}

bool valueOfIdent(const TIdentMap& map, std::string_view ident, std::int64_t& value) {
    for (const auto& [v, name] : map)
        if (SameText(name, ident)) {
            value = v;
            return true;
        }
    return false;
}

// ---- shortcuts ----

namespace {

constexpr std::int64_t vkBack = 8, vkInsert = 0x2D, vkDelete = 0x2E, vkF1 = 0x70;

const TIdentMap& keyNames() {
    // The lambda runs once, on the first call.
    static const TIdentMap map = [] {
        TIdentMap m = {{vkBack, "BkSp"}, {9, "Tab"},     {13, "Enter"},   {27, "Esc"},
                       {32, "Space"},    {33, "PgUp"},   {34, "PgDn"},    {35, "End"},
                       {36, "Home"},     {37, "Left"},   {38, "Up"},      {39, "Right"},
                       {40, "Down"},     {vkInsert, "Ins"}, {vkDelete, "Del"}};
        // Digit and letter keys use their character codes, so '7' is 55 and 'K' is 75.
        for (char c = '0'; c <= '9'; ++c) m.emplace_back(c, std::string(1, c));
        for (char c = 'A'; c <= 'Z'; ++c) m.emplace_back(c, std::string(1, c));
        // F1..F24 are consecutive from vkF1, so F10 is 0x79.
        for (int f = 1; f <= 24; ++f) m.emplace_back(vkF1 + f - 1, "F" + IntToStr(f));
        return m;
    }();
    return map;
}

}  // namespace

std::string ShortCutToText(std::int64_t shortCut) {
    std::string key;
    // Only the low byte picks the key name. An unknown key gives empty text without any modifiers.
    if (!identOf(keyNames(), shortCut & 0xFF, key)) return {};
    std::string text;
    // Modifiers are always written in the order Shift, Ctrl, Alt: scCtrl | 'S' gives "Ctrl+S".
    if (shortCut & scShift) text += "Shift+";
    if (shortCut & scCtrl) text += "Ctrl+";
    if (shortCut & scAlt) text += "Alt+";
    return text + key;
}

bool TextToShortCut(std::string_view text, std::int64_t& shortCut) {
    static const std::pair<std::int64_t, std::string_view> modifiers[] = {
        {scShift, "Shift+"}, {scCtrl, "Ctrl+"}, {scAlt, "Alt+"}};
    std::int64_t shift = 0;
    // Passes repeat until one strips nothing, so each modifier is taken at most once, in any
    // order. With "Alt+Ctrl+X", the first pass strips Alt, the second strips Ctrl, and "X"
    // remains.
    for (bool found = true; found;) {
        found = false;
        for (const auto& [bit, prefix] : modifiers)
            if (!(shift & bit) && StartsText(prefix, text)) {
                shift |= bit;
                // A repeated prefix stays in the text: "Ctrl+Ctrl+A" leaves "Ctrl+A", which is not
                // a key name, so it fails.
                text.remove_prefix(prefix.size());
                found = true;
            }
    }
    std::int64_t key = 0;
    // "Ctrl+" alone leaves empty text and fails. shortCut is unchanged on failure.
    if (text.empty() || !valueOfIdent(keyNames(), text, key)) return false;
    shortCut = key | shift;
    return true;
}

const std::vector<std::int64_t>& standardShortCuts() {
    static const std::vector<std::int64_t> list = [] {
        std::vector<std::int64_t> v;
        // The list holds 26 Ctrl+letter shortcuts, 48 function-key shortcuts and 8 editing-key
        // shortcuts, 82 in all.
        for (char c = 'A'; c <= 'Z'; ++c) v.push_back(scCtrl | c);
        // The F1..F12 runs come plain, then with Ctrl, Shift and Shift+Ctrl.
        for (std::int64_t shift : {std::int64_t(0), scCtrl, scShift, scShift | scCtrl})
            for (int f = 0; f < 12; ++f) v.push_back(shift | (vkF1 + f));
        v.insert(v.end(), {vkInsert, scShift | vkInsert, scCtrl | vkInsert, vkDelete, scShift | vkDelete,
                           scCtrl | vkDelete, scAlt | vkBack, scShift | scAlt | vkBack});
        return v;
    }();
    return list;
}

void registerToolkitIdents() {
    // Each type-info entry is registered with its name table.
    registerIntegerIdents(ti::TColor(), colorIdents());
    registerIntegerIdents(ti::TCursor(), cursorIdents());
    registerIntegerIdents(ti::TFontCharset(), charsetIdents());
}

}  // namespace vyn
