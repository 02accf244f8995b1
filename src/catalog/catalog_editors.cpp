// catalog_editors.cpp - text forms of catalog fields.
#include <catalog/catalog_editors.h>

#include <catalog/antenna_sizes.h>
#include <catalog/catalog_types.h>
#include <framework/base/format.h>
#include <framework/base/numbers.h>
#include <framework/base/text.h>

namespace vyn {

VYN_IMPLEMENT_CLASS(TAntennaSizeProperty, TIntegerProperty) {}
VYN_IMPLEMENT_CLASS(TAntennaSizeDataFilePropertyEditor, TAntennaSizeProperty) {}
VYN_IMPLEMENT_CLASS(TExpandedEnumPropertyEditor, TEnumProperty) {}
VYN_IMPLEMENT_CLASS(TDeIceTypeDataPE, TExpandedEnumPropertyEditor) {}
VYN_IMPLEMENT_CLASS(TReflectorHeaterPE2, TExpandedEnumPropertyEditor) {}
VYN_IMPLEMENT_CLASS(TPipeMountPE, TExpandedEnumPropertyEditor) {}
VYN_IMPLEMENT_CLASS(TMotorSpeedDataPropertyEditor, TExpandedEnumPropertyEditor) {}
VYN_IMPLEMENT_CLASS(TMotorSpeedsDataPropertyEditor, TSetProperty) {}
VYN_IMPLEMENT_CLASS(TBandPropertyEditor, TSetProperty) {}
VYN_IMPLEMENT_CLASS(TAntennaDatTypeApprovedPropertyEditor, TSetProperty) {}
VYN_IMPLEMENT_CLASS(TMotorVoltagePropertyEditor, TEnumProperty) {}
VYN_IMPLEMENT_CLASS(TCableTypeDFPE, TEnumProperty) {}
VYN_IMPLEMENT_CLASS(TRequiredPE, TBoolProperty) {}
VYN_IMPLEMENT_CLASS(TYesNoPE, TBoolProperty) {}

namespace {

// ASCII letters, digits and underscore only; any other byte ends an element name.
bool isWordChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// Drops only the space character; tabs and other blanks stay.
std::string withoutSpaces(std::string_view text) {
    std::string result;
    for (char c : text)
        if (c != ' ') result += c;
    return result;
}

}  // namespace

// Trace for "[C, Ku]": "[" is skipped, "C" is read, ", " skipped, "Ku" read, "]" skipped, then an
// empty name ends the loop, giving the bits of C and Ku ORed together. A character outside the
// word and separator sets also yields an empty name, so "C;Ku" silently stops after C.
std::uint32_t StringToSet(const TTypeInfo* setType, const std::string& text) {
    const TTypeInfo* element = setType->CompType;
    std::uint32_t bits = 0;
    std::size_t i = 0;
    auto skip = [&](std::string_view chars) {
        while (i < text.size() && chars.find(text[i]) != std::string_view::npos) ++i;
    };
    skip("[ ");
    for (;;) {
        const std::size_t start = i;
        while (i < text.size() && isWordChar(text[i])) ++i;
        const std::string name = text.substr(start, i - start);
        skip(", ]");
        if (name.empty()) break;
        const std::int64_t ordinal = GetEnumValue(element, name);
        // The ordinal is checked against the element type's range and against 31, so the shift
        // below always stays inside the 32-bit result.
        if (ordinal < element->MinValue || ordinal > element->MaxValue || ordinal > 31)
            throw EPropertyConvertError(Format("Invalid property element: %s", {name}));
        bits |= std::uint32_t(1) << ordinal;
    }
    return bits;
}

// ---- antenna sizes ----

std::string TAntennaSizeProperty::GetValue() const {
    return antennaSizeIdent(static_cast<TAntennaSize>(GetOrdValue()));
}

// An identifier of the property's type is tried first; only when IdentToInt fails is the text
// handed to the integer editor.
void TAntennaSizeProperty::SetValue(const std::string& value) {
    std::int64_t size = 0;
    if (IdentToInt(GetPropInfo()->PropType, value, size)) SetOrdValue(size);
    else TIntegerProperty::SetValue(value);
}

// Falls back to the identifier form both when no table is registered and when the registered table
// has no row for the size.
std::string TAntennaSizeDataFilePropertyEditor::GetValue() const {
    if (const TAntennaSizesList* sizes = antennaSizes()) {
        const int index = sizes->indexOfSize(static_cast<TAntennaSize>(GetOrdValue()));
        if (index >= 0) return sizes->Items(index)->FAntenna;
    }
    return TAntennaSizeProperty::GetValue();
}

// The name is matched ignoring case through indexOfName, so the first row with that Antenna text
// decides the stored size.
void TAntennaSizeDataFilePropertyEditor::SetValue(const std::string& value) {
    const TAntennaSizesList* sizes = antennaSizes();
    if (!sizes) return;
    const int index = sizes->indexOfName(value);
    SetOrdValue(index >= 0 ? sizes->Items(index)->FSize : 0);
}

// ---- readable enumerations ----

TExpandedEnumPropertyEditor::TExpandedEnumPropertyEditor() = default;
TExpandedEnumPropertyEditor::~TExpandedEnumPropertyEditor() = default;

const TTypeInfo* TExpandedEnumPropertyEditor::EnumType() const { return GetPropInfo()->PropType; }

// Built lazily, and mutable so const readers can build it: EnumType is virtual, and waiting until
// first use lets a descendant's override choose the enumeration, which a call from the constructor
// would not.
const TExpandedEnumList& TExpandedEnumPropertyEditor::EnumList() const {
    if (!FEnumList) FEnumList = std::make_unique<TExpandedEnumList>(EnumType());
    return *FEnumList;
}

// Searches the entries by their ordinals rather than indexing by ordinal, so the list position and
// the ordinal need not agree.
std::string TExpandedEnumPropertyEditor::ReadableText(std::int64_t ordinal) const {
    const TExpandedEnumList& list = EnumList();
    for (int i = 0; i < list.Count(); ++i)
        if (list.Ordinal(i) == ordinal) return list.ReadableText(i);
    return {};
}

// -1 can serve as the not-found mark because SetValue treats any negative ordinal as invalid.
std::int64_t TExpandedEnumPropertyEditor::ordinalOfReadable(const std::string& text) const {
    const int index = EnumList().IndexOfReadable(text);
    return index < 0 ? -1 : EnumList().Ordinal(index);
}

std::string TExpandedEnumPropertyEditor::GetValue() const { return ReadableText(GetOrdValue()); }

void TExpandedEnumPropertyEditor::SetValue(const std::string& value) {
    const std::int64_t ordinal = ordinalOfReadable(value);
    if (ordinal < 0) throw Exception(Format("Invalid Value in %0s, %0s", {ClassName(), value}));
    SetOrdValue(ordinal);
}

// Every entry is offered in list order; TReflectorHeaterPE2 overrides this to offer none.
void TExpandedEnumPropertyEditor::GetValues(const TGetStrProc& proc) const {
    const TExpandedEnumList& list = EnumList();
    for (int i = 0; i < list.Count(); ++i) proc(list.ReadableText(i));
}

const TTypeInfo* TDeIceTypeDataPE::EnumType() const { return TypeInfo<TVyn2DeIceType>(); }
const TTypeInfo* TReflectorHeaterPE2::EnumType() const { return TypeInfo<TVyn2ReflectorHeater>(); }
void TReflectorHeaterPE2::GetValues(const TGetStrProc&) const {}
const TTypeInfo* TPipeMountPE::EnumType() const { return TypeInfo<TPipeMount>(); }

// ---- motor speeds ----

const TTypeInfo* TMotorSpeedDataPropertyEditor::EnumType() const { return TypeInfo<TMotorSpeed>(); }

// Empty text is tested first because msFixed is left out of the loop below; any other text equal,
// ignoring case, to a speed's readable text with its spaces taken out stores that speed.
void TMotorSpeedDataPropertyEditor::SetValue(const std::string& value) {
    if (value.empty()) {
        SetOrdValue(msFixed);
        return;
    }
    // Motor files spell the speeds without blanks; msFixed is only ever the empty text.
    for (TMotorSpeed speed : {msMedium, msHigh, msStepTrack})
        if (SameText(withoutSpaces(ReadableText(speed)), value)) {
            SetOrdValue(speed);
            return;
        }
    throw Exception("here" + value);
}

// "ALL" is checked before the single speeds; each accepted text stores the bits of a set with at
// most one speed or all of them, so a text naming two speeds is not understood and raises.
void TMotorSpeedsDataPropertyEditor::SetValue(const std::string& value) {
    if (value.empty()) {
        SetOrdValue(0);
        return;
    }
    if (SameText(value, "ALL")) {
        SetOrdValue(TMotorSpeeds{msFixed, msMedium, msHigh, msStepTrack}.bits());
        return;
    }
    for (TMotorSpeed speed : {msFixed, msMedium, msHigh, msStepTrack})
        if (SameText(readableEnumText(TypeInfo<TMotorSpeed>(), speed), value)) {
            SetOrdValue(TMotorSpeeds{speed}.bits());
            return;
        }
    throw Exception("here" + value);
}

// ---- sets ----

void TBandPropertyEditor::SetValue(const std::string& value) {
    // The property's own set type supplies the element enumeration that StringToSet checks names
    // against.
    SetOrdValue(StringToSet(GetPropInfo()->PropType, value));
}

void TAntennaDatTypeApprovedPropertyEditor::SetValue(const std::string& value) {
    SetOrdValue(StringToSet(GetPropInfo()->PropType, value));
}

// ---- voltage and cable type ----

std::string TMotorVoltagePropertyEditor::GetValue() const {
    // Any ordinal other than mv380Volts is displayed as the 208-volt text.
    return displayText(GetOrdValue() == mv380Volts ? mv380Volts : mv208Volts);
}

void TMotorVoltagePropertyEditor::SetValue(const std::string& value) {
    // The comparison is exact: "380 " or "380V" stores mv208Volts.
    SetOrdValue(value == "380" ? mv380Volts : mv208Volts);
}

void TMotorVoltagePropertyEditor::GetValues(const TGetStrProc& proc) const {
    proc(displayText(mv208Volts));
    proc(displayText(mv380Volts));
}

std::string TCableTypeDFPE::GetValue() const { return displayText(static_cast<TCableType>(GetOrdValue())); }

// Only these three cable types are recognised; GetValues offers the same three in the same order.
void TCableTypeDFPE::SetValue(const std::string& value) {
    for (TCableType type : {ctTransmit, ctLBand75Ohm, ctLBand50Ohm})
        if (SameText(displayText(type), value)) {
            SetOrdValue(type);
            return;
        }
}

void TCableTypeDFPE::GetValues(const TGetStrProc& proc) const {
    for (TCableType type : {ctTransmit, ctLBand75Ohm, ctLBand50Ohm}) proc(displayText(type));
}

// ---- Booleans ----

void TRequiredPE::GetBoolNames(std::string& falseName, std::string& trueName) const {
    falseName = "NOTREQUIRED";
    trueName = "REQUIRED";
}

void TYesNoPE::GetBoolNames(std::string& falseName, std::string& trueName) const {
    falseName = "No";
    trueName = "Yes";
}

}  // namespace vyn
