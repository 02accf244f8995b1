// ordinal_editors.cpp - integer, character, enumeration and boolean text forms.
#include <framework/properties/ordinal_editors.h>

#include <framework/base/format.h>
#include <framework/base/numbers.h>
#include <framework/base/text.h>

namespace vyn {

VYN_IMPLEMENT_CLASS(TOrdinalProperty, TRTTIPropertyEditor) {}
VYN_IMPLEMENT_CLASS(TIntegerProperty, TOrdinalProperty) {}
VYN_IMPLEMENT_CLASS(TCharProperty, TOrdinalProperty) {}
VYN_IMPLEMENT_CLASS(TEnumProperty, TOrdinalProperty) {}
VYN_IMPLEMENT_CLASS(TBoolProperty, TEnumProperty) {}

// Both bounds are inclusive: with MinValue 0 and MaxValue 255, a value of 255 passes and 256
// raises.
void checkOrdinalRange(const TTypeInfo* type, std::int64_t value) {
    if (value < type->MinValue || value > type->MaxValue)
        throw EPropertyError(Format("Value must be between %d and %d", {type->MinValue, type->MaxValue}));
}

// With no instances the answer is false, and with one it is true. Otherwise each further
// instance's ordinal, fetched through GetInstProp, is compared with the first and any difference
// ends the scan.
bool TOrdinalProperty::AllEqual() const {
    const int count = PropCount();
    if (count <= 1) return count == 1;
    const std::int64_t first = GetOrdValue();
    for (int i = 1; i < count; ++i) {
        TObject* instance = nullptr;
        PPropInfo prop = nullptr;
        GetInstProp(i, instance, prop);
        if (GetOrdProp(instance, prop) != first) return false;
    }
    return true;
}

// ---- integer ----

std::string TIntegerProperty::GetValue() const { return IntToStr(GetOrdValue()); }

void TIntegerProperty::SetValue(const std::string& value) { setCheckedOrdValue(StrToInt64(value)); }

// The range check comes before the write, so an out-of-range value leaves every instance
// unchanged.
void TIntegerProperty::setCheckedOrdValue(std::int64_t value) {
    checkOrdinalRange(GetPropInfo()->PropType, value);
    SetOrdValue(value);
}

// ---- character ----

std::string TCharProperty::GetValue() const {
    const std::int64_t code = GetOrdValue();
    // Printable codes 33..127 show as the character itself. Space (32) and control codes take the
    // "#" form, so 32 shows as "#32".
    if (code > 32 && code < 128) return std::string(1, static_cast<char>(code));
    return "#" + IntToStr(code);
}

void TCharProperty::SetValue(const std::string& value) {
    // Empty text gives code 0. A single character gives its byte value, so "#" alone is 35. Longer
    // text must start with "#" and a decimal number, so "#65" gives 65 and "AB" raises.
    std::int64_t code = 0;
    if (value.empty()) code = 0;
    else if (value.size() == 1) code = static_cast<unsigned char>(value[0]);
    else if (value[0] == '#') code = StrToInt(std::string_view(value).substr(1));
    else throw EPropertyError("Invalid property value");
    checkOrdinalRange(GetPropInfo()->PropType, code);
    SetOrdValue(code);
}

// ---- enumeration ----

std::string TEnumProperty::GetValue() const {
    const TTypeInfo* type = GetPropInfo()->PropType;
    std::int64_t value = GetOrdValue();
    // An ordinal outside the type's range is shown as the last name rather than passed to
    // GetEnumName.
    if (value < type->MinValue || value > type->MaxValue) value = type->MaxValue;
    return GetEnumName(type, value);
}

void TEnumProperty::SetValue(const std::string& value) {
    const TTypeInfo* type = GetPropInfo()->PropType;
    const std::int64_t ordinal = GetEnumValue(type, value);
    // A subrange knows its base's names; a name outside the subrange is as unknown.
    if (ordinal < type->MinValue || ordinal > type->MaxValue)
        throw EPropertyError(Format("%0s %0s in %0s", {"Invalid property value", value, ClassName()}));
    SetOrdValue(ordinal);
}

// Only names from MinValue to MaxValue inclusive are listed, so a subrange offers just its own
// values.
void TEnumProperty::GetValues(const TGetStrProc& proc) const {
    const TTypeInfo* type = GetPropInfo()->PropType;
    for (std::int64_t i = type->MinValue; i <= type->MaxValue; ++i) proc(GetEnumName(type, i));
}

TPropertyAttributes TEnumProperty::GetAttributes() const {
    return paValueList | paMultiSelect | paSortList | paReadOnly | paRevertable;
}

// ---- boolean ----

void TBoolProperty::GetBoolNames(std::string& falseName, std::string& trueName) const {
    falseName = "False";
    trueName = "True";
}

std::string TBoolProperty::GetValue() const {
    std::string falseName, trueName;
    GetBoolNames(falseName, trueName);
    return GetOrdValue() != 0 ? trueName : falseName;
}

void TBoolProperty::SetValue(const std::string& value) {
    std::string falseName, trueName;
    GetBoolNames(falseName, trueName);
    // Names are matched ignoring case before falling back to integer text, so "true" gives 1 and
    // "2" gives 2.
    std::int64_t ordinal = 0;
    if (SameText(value, falseName)) ordinal = 0;
    else if (SameText(value, trueName)) ordinal = 1;
    else ordinal = StrToInt(value);
    SetOrdValue(ordinal);
}

void TBoolProperty::GetValues(const TGetStrProc& proc) const {
    std::string falseName, trueName;
    GetBoolNames(falseName, trueName);
    proc(falseName);
    proc(trueName);
}

}  // namespace vyn
