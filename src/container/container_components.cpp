// container_components.cpp - the locale saver, the string container and the
// file-dialog settings.
#include <container/container_components.h>

#include <framework/base/numbers.h>

namespace vyn {

// Registers the streamed properties of the three small container components and gives the locale
// saver its load behaviour. The locale saver streams its fields directly, with three of them as
// single bytes. After loading, it either takes in the current process-wide formats (while
// designing) or pushes its own values out to them through apply when AutoSet is on. The string
// container streams its list through a custom getter and setter, so loading copies lines into the
// list it already owns. The file-dialog settings stream four fields; FSave is not registered, so
// only code sets it.
VYN_IMPLEMENT_CLASS(TLocaleSaver, TComponent) {
    b.field("CurrencyString", &TLocaleSaver::FCurrencyString);
    b.field("CurrencyFormat", &TLocaleSaver::FCurrencyFormat, ti::Byte());
    b.field("NegCurrFormat", &TLocaleSaver::FNegCurrFormat, ti::Byte());
    b.field("ThousandSeparator", &TLocaleSaver::FThousandSeparator);
    b.field("DecimalSeparator", &TLocaleSaver::FDecimalSeparator);
    b.field("CurrencyDecimals", &TLocaleSaver::FCurrencyDecimals, ti::Byte());
    b.field("AutoSet", &TLocaleSaver::FAutoSet);
}

void TLocaleSaver::Loaded() {
    TComponent::Loaded();
    // While designing, the stored values are replaced by the live formats, so the component shows
    // what the process uses now. The early return keeps AutoSet from applying anything at design
    // time.
    if (hasState(csDesigning)) {
        const TFormatSettings& f = FormatSettings();
        FCurrencyString = f.CurrencyString;
        FCurrencyFormat = f.CurrencyFormat;
        FNegCurrFormat = f.NegCurrFormat;
        FThousandSeparator = f.ThousandSeparator;
        FDecimalSeparator = f.DecimalSeparator;
        FCurrencyDecimals = f.CurrencyDecimals;
        return;
    }
    if (FAutoSet) apply();
}

void TLocaleSaver::apply() const {
    TFormatSettings& f = FormatSettings();
    f.CurrencyString = FCurrencyString;
    f.CurrencyFormat = FCurrencyFormat;
    f.NegCurrFormat = FNegCurrFormat;
    f.ThousandSeparator = FThousandSeparator;
    f.DecimalSeparator = FDecimalSeparator;
    f.CurrencyDecimals = FCurrencyDecimals;
}

VYN_IMPLEMENT_CLASS(TStringContainer, TComponent) {
    b.custom<TStrings*>(
        "Strings", [](const TStringContainer& c) -> TStrings* { return &c.Strings(); },
        [](TStringContainer& c, TStrings* const& v) { c.SetStrings(v); });
    b.prop("Sorted", &TStringContainer::Sorted, &TStringContainer::SetSorted);
}

TStringContainer::TStringContainer(TComponent* owner) : TComponent(owner), FStrings(std::make_unique<TStringList>()) {
    // With duplicates ignored and the list sorted, Add of a line already present leaves the list
    // as it was.
    FStrings->SetDuplicates(TDuplicates::dupIgnore);
    FStrings->SetSorted(true);
}

void TStringContainer::SetStrings(TStrings* value) {
    // A null value empties the list rather than failing; otherwise the lines go into the owned
    // list, and the caller keeps value.
    if (value) FStrings->Assign(value);
    else FStrings->Clear();
}

VYN_IMPLEMENT_CLASS(TFileDialogSettings, TComponent) {
    b.field("DefaultExt", &TFileDialogSettings::FDefaultExt);
    b.field("Filter", &TFileDialogSettings::FFilter);
    b.field("FilterIndex", &TFileDialogSettings::FFilterIndex);
    b.field("Options", &TFileDialogSettings::FOptions);
}

}  // namespace vyn
