// toolkit_editors.cpp - character-set, colour, cursor, shortcut and font editors.
#include <framework/properties/toolkit_editors.h>

#include <framework/base/numbers.h>
#include <framework/base/platform.h>
#include <framework/base/text.h>
#include <framework/properties/toolkit_idents.h>
#include <framework/properties/toolkit_types.h>

namespace vyn {

VYN_IMPLEMENT_CLASS(TFontCharsetProperty, TIntegerProperty) {}
VYN_IMPLEMENT_CLASS(TColorProperty, TIntegerProperty) {}
VYN_IMPLEMENT_CLASS(TCursorProperty, TIntegerProperty) {}
VYN_IMPLEMENT_CLASS(TShortCutProperty, TOrdinalProperty) {}
VYN_IMPLEMENT_CLASS(TFontProperty, TClassProperty) {}

const char* const kCustomColorsKey = "\\Software\\YARVSYS\\ZEVIVODOD\\1.0";
const char* const kCustomColorsSection = "Custom Colors";

namespace {

void listNames(const TIdentMap& map, const TGetStrProc& proc) {
    // proc is called once per entry, with the name only, in the map's order.
    for (const auto& entry : map) proc(entry.second);
}

constexpr int kColorDialogHelp = 25010;
constexpr int kFontDialogHelp = 25000;
// The colour dialog keeps sixteen custom colours, named ColorA to ColorP.
constexpr int kCustomColorCount = 16;

// This joins the key and the section with a backslash.
std::string customColorsKey() { return std::string(kCustomColorsKey) + "\\" + kCustomColorsSection; }

}  // namespace

// ---- character set ----

std::string TFontCharsetProperty::GetValue() const {
    std::string ident;
    const std::int64_t value = GetOrdValue();
    // The known name is shown, else the decimal value: 204 gives RUSSIAN_CHARSET and 300 gives
    // "300".
    return identOf(charsetIdents(), value, ident) ? ident : IntToStr(value);
}

void TFontCharsetProperty::SetValue(const std::string& value) {
    std::int64_t v = 0;
    // Names are matched by valueOfIdent. Any other text is parsed as a plain integer by
    // TIntegerProperty.
    if (valueOfIdent(charsetIdents(), value, v)) setCheckedOrdValue(v);
    else TIntegerProperty::SetValue(value);
}

void TFontCharsetProperty::GetValues(const TGetStrProc& proc) const { listNames(charsetIdents(), proc); }

// ---- colour ----

std::string TColorProperty::GetValue() const {
    std::string ident;
    const std::int64_t value = GetOrdValue();
    if (identOf(colorIdents(), value, ident)) return ident;
    // The low 32 bits are shown as eight hex digits, so the unnamed sysColor(30) = -2147483618
    // reads "$8000001E".
    return "$" + IntToHex(static_cast<std::uint32_t>(value), 8);
}

void TColorProperty::SetValue(const std::string& value) {
    std::int64_t v = 0;
    if (!valueOfIdent(colorIdents(), value, v)) {
        v = StrToInt64(value);
        // "$80000005" is how a system colour reads back: a 32-bit pattern.
        if (v > 0x7FFFFFFF && v <= 0xFFFFFFFFLL) v = static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
    }
    setCheckedOrdValue(v);
}

void TColorProperty::GetValues(const TGetStrProc& proc) const { listNames(colorIdents(), proc); }

void TColorProperty::Edit() {
    IRegistryStore& registry = Platform().registry();
    const std::string key = customColorsKey();
    std::vector<std::string> custom;
    // ColorA..ColorP are read as name=value lines. A name with no stored value is left out of the
    // list.
    for (int i = 0; i < kCustomColorCount; ++i) {
        const std::string name = std::string("Color") + static_cast<char>('A' + i);
        if (auto v = registry.readString(key, name)) custom.push_back(name + "=" + *v);
    }
    int color = static_cast<int>(GetOrdValue());
    const bool confirmed = Platform().chooseColor(color, custom, kColorDialogHelp);
    // The lines are written back whatever the dialog returned, so custom colours are saved even
    // when the dialog is cancelled. Lines without '=' are skipped.
    for (const std::string& line : custom) {
        const std::size_t eq = line.find('=');
        if (eq != std::string::npos) registry.writeString(key, line.substr(0, eq), line.substr(eq + 1));
    }
    // The property changes only when the dialog was confirmed.
    if (confirmed) SetOrdValue(color);
}

// ---- cursor ----

std::string TCursorProperty::GetValue() const {
    std::string ident;
    const std::int64_t value = GetOrdValue();
    return identOf(cursorIdents(), value, ident) ? ident : IntToStr(value);
}

void TCursorProperty::SetValue(const std::string& value) {
    std::int64_t v = 0;
    if (valueOfIdent(cursorIdents(), value, v)) setCheckedOrdValue(v);
    else TIntegerProperty::SetValue(value);
}

void TCursorProperty::GetValues(const TGetStrProc& proc) const { listNames(cursorIdents(), proc); }

// ---- shortcut ----

std::string TShortCutProperty::GetValue() const {
    const std::int64_t value = GetOrdValue();
    // Zero shows as "(None)". A key code that has no name gives empty text.
    return value == 0 ? std::string("(None)") : ShortCutToText(value);
}

void TShortCutProperty::SetValue(const std::string& value) {
    std::int64_t shortCut = 0;
    // Empty text or "(None)" in any case stores 0. Any other text must parse, or the call throws.
    if (!value.empty() && !SameText(value, "(None)") && !TextToShortCut(value, shortCut))
        throw EPropertyError("Invalid property value");
    SetOrdValue(shortCut);
}

void TShortCutProperty::GetValues(const TGetStrProc& proc) const {
    // "(None)" is always offered first, followed by the standard shortcuts.
    proc("(None)");
    for (std::int64_t shortCut : standardShortCuts()) proc(ShortCutToText(shortCut));
}

// ---- font ----

void TFontProperty::Edit() {
    // A null value or one that is not a TFont leaves the dialog with a default TFontSpec.
    const TFont* current = as<TFont>(GetObjectValue());
    TFontSpec font;
    if (current) {
        font.name = current->FName;
        font.size = current->FSize;
        font.color = current->FColor;
        font.charset = current->FCharset;
        font.bold = current->FStyle.contains(fsBold);
        font.italic = current->FStyle.contains(fsItalic);
        font.underline = current->FStyle.contains(fsUnderline);
        font.strikeOut = current->FStyle.contains(fsStrikeOut);
    }
    // Cancelling returns before anything is changed.
    if (!Platform().chooseFont(font, kFontDialogHelp)) return;
    TFont chosen;
    chosen.FName = font.name;
    chosen.FSize = font.size;
    chosen.FColor = font.color;
    chosen.FCharset = font.charset;
    if (font.bold) chosen.FStyle.include(fsBold);
    if (font.italic) chosen.FStyle.include(fsItalic);
    if (font.underline) chosen.FStyle.include(fsUnderline);
    if (font.strikeOut) chosen.FStyle.include(fsStrikeOut);
    for (int i = 0; i < PropCount(); ++i) {
        TObject* instance = nullptr;
        PPropInfo prop = nullptr;
        GetInstProp(i, instance, prop);
        // The chosen font is assigned to each selected instance's font. Instances whose value is
        // not a TFont are skipped.
        if (auto* target = as<TFont>(GetObjectProp(instance, prop))) target->Assign(&chosen);
    }
}

}  // namespace vyn
