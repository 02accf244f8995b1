// text_editors.cpp - float, string and date-time text forms.
#include <framework/properties/text_editors.h>

#include <framework/base/datetime.h>
#include <framework/base/format.h>
#include <framework/properties/float_types.h>
#include <framework/base/numbers.h>
#include <framework/base/platform.h>

namespace vyn {

VYN_IMPLEMENT_CLASS(TFloatProperty, TRTTIPropertyEditor) {}
VYN_IMPLEMENT_CLASS(TStringProperty, TRTTIPropertyEditor) {}
VYN_IMPLEMENT_CLASS(TDateTimeProperty, TRTTIPropertyEditor) {}
VYN_IMPLEMENT_CLASS(TComponentNameProperty, TStringProperty) {}
VYN_IMPLEMENT_CLASS(TCaptionProperty, TStringProperty) {}
VYN_IMPLEMENT_CLASS(TFontNameProperty, TStringProperty) {}
VYN_IMPLEMENT_CLASS(TImeNameProperty, TStringProperty) {}

namespace {

bool allFloatsEqual(const TRTTIPropertyEditor& editor) {
    const int count = editor.PropCount();
    // No editors gives false, and exactly one gives true.
    if (count <= 1) return count == 1;
    // The first value comes from the editor itself and the others are read from each instance. The
    // comparison is exact.
    const long double first = editor.GetFloatValue();
    for (int i = 1; i < count; ++i) {
        TObject* instance = nullptr;
        PPropInfo prop = nullptr;
        editor.GetInstProp(i, instance, prop);
        if (GetFloatProp(instance, prop) != first) return false;
    }
    return true;
}

}  // namespace

int floatPrecision(const TTypeInfo* type) {
    // A null type counts as double, so it gets 15 digits. Any kind other than single or double
    // gets 18.
    switch (type ? type->FloatType : TFloatType::ftDouble) {
    case TFloatType::ftSingle: return 7;
    case TFloatType::ftDouble: return 15;
    default: return 18;
    }
}

// ---- float ----

std::string TFloatProperty::GetValue() const {
    return FloatToStr(GetFloatValue(), floatPrecision(GetPropInfo()->PropType));
}

void TFloatProperty::SetValue(const std::string& value) {
    // Empty text is zero (whatever the decimal separator is).
    const long double v = value.empty() ? 0.0L : StrToFloat(value);
    const TTypeInfo* type = GetPropInfo()->PropType;
    const TFloatType floatType = type ? type->FloatType : TFloatType::ftDouble;
    // The value is checked against the property's float width, and the error names both the text
    // and the type.
    if (!floatFits(v, floatType))
        throw EConvertError(Format("'%s' does not fit a %s", {value, floatTypeName(floatType)}));
    SetFloatValue(v);
}

bool TFloatProperty::AllEqual() const { return allFloatsEqual(*this); }

// ---- string ----

std::string TStringProperty::GetValue() const { return GetStrValue(); }

void TStringProperty::SetValue(const std::string& value) { SetStrValue(value); }

bool TStringProperty::AllEqual() const {
    const int count = PropCount();
    // This uses the same count rule as floats. Strings must match byte for byte.
    if (count <= 1) return count == 1;
    const std::string first = GetStrValue();
    for (int i = 1; i < count; ++i) {
        TObject* instance = nullptr;
        PPropInfo prop = nullptr;
        GetInstProp(i, instance, prop);
        if (GetStrProp(instance, prop) != first) return false;
    }
    return true;
}

int TStringProperty::GetEditLimit() const {
    const TTypeInfo* type = GetPropInfo()->PropType;
    // tkString types use their declared MaxLength. Every other string kind is limited to 255.
    return type->Kind == TTypeKind::tkString ? type->MaxLength : 255;
}

// ---- date and time ----

std::string TDateTimeProperty::GetValue() const {
    const long double value = GetFloatValue();
    // Zero shows as empty text, and SetValue maps empty text back to zero, so the round trip
    // holds.
    return value == 0 ? std::string() : DateTimeToStr(static_cast<TDateTime>(value));
}

void TDateTimeProperty::SetValue(const std::string& value) {
    SetFloatValue(value.empty() ? 0.0L : static_cast<long double>(StrToDateTime(value)));
}

bool TDateTimeProperty::AllEqual() const { return allFloatsEqual(*this); }

// ---- names from the platform ----

void TFontNameProperty::GetValues(const TGetStrProc& proc) const {
    // Each name is passed in the order the platform returns it.
    for (const auto& name : Platform().fontNames()) proc(name);
}

void TImeNameProperty::GetValues(const TGetStrProc& proc) const {
    for (const auto& name : Platform().imeNames()) proc(name);
}

}  // namespace vyn
