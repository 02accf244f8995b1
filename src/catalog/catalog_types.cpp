// catalog_types.cpp - type descriptors, display texts and readable texts of the catalog enumerations.
#include <catalog/catalog_types.h>

#include <array>
#include <vector>

#include <framework/base/numbers.h>
#include <framework/properties/enum_lists.h>

namespace vyn {

// Names are listed in the enumerators' order, because an ordinal indexes its name.
VYN_ENUM_TYPE(TBand, "C", "X", "Ku", "K", "Ka", "CKu", "XC", "Uku")
VYN_SET_TYPE(TBands, TBand)
VYN_ENUM_TYPE(TPolarization, "NoPolarization", "Circular", "Linear", "Colinear")
VYN_ENUM_TYPE(TReceiveTransmit, "Unknown", "TX", "RX")
VYN_ENUM_TYPE(TMotorSpeed, "msFixed", "msMedium", "msHigh", "msStepTrack")
VYN_SET_TYPE(TMotorSpeeds, TMotorSpeed)
VYN_ENUM_TYPE(TVynAntennaMotorization, "Motorized", "Fixed", "SemiFixed")
VYN_ENUM_TYPE(TMotorVoltage, "mv208Volts", "mv380Volts")
VYN_ENUM_TYPE(TTypeApproval, "NotRequired", "INTELSAT", "EUTELSAT", "APSTAR")
VYN_SET_TYPE(TTypeApproved, TTypeApproval)
VYN_ENUM_TYPE(TCableType, "ctTransmit", "ctLBand75Ohm", "ctLBand50Ohm")
VYN_ENUM_TYPE(TCableRunType, "cr75Ohm", "cr50Ohm")
VYN_ENUM_TYPE(TPipeMount, "pmVerticalPipeMountAndFoot", "pmVerticalPipeMount", "pmCustomerToSupplyPipeMount")
VYN_ENUM_TYPE(TVyn2ReflectorHeater, "rhHalfElectic", "rhFullElectric", "rhWaltonGas", "rhWaltonElectric")
VYN_ENUM_TYPE(TVyn2DeIceType, "ditWaltonElectric", "ditWaltonGas", "ditFullElectric")

namespace {

// Entry i is the identifier of size ordinal i. The 17 entries follow the enumerators of
// TAntennaSize, so the two must change together.
constexpr std::array<const char*, 17> kSizeIdents = {
    "as12MeterTamsel", "as18MeterTamsel", "as24MeterTamsel", "as24MPrimeFocusTypeApproved", "as30MeterTamsel",
    "as36MeterTamsel", "as37MeterPipeMountable", "as37MeterTransportable", "as37Meter", "as45MeterTransportable",
    "as45Meter", "as46Meter", "as56Meter", "as65Meter", "as73Meter", "as76Meter", "as93Meter"};

// The type spans the whole unsigned byte, 0..255, but only ordinals 0..16 receive identifiers. A
// value such as 40 is still a valid size, just one without a name.
const TTypeInfo* makeAntennaSizeType() {
    const TTypeInfo* type = makeIntegerType("TAntennaSize", 0, 255, TOrdType::otUByte);
    std::vector<std::pair<std::int64_t, std::string>> idents;
    for (std::size_t i = 0; i < kSizeIdents.size(); ++i) idents.emplace_back(std::int64_t(i), kSizeIdents[i]);
    registerIntegerIdents(type, std::move(idents));
    return type;
}

// An ordinal outside the table yields an empty string instead of reading past the array. Example:
// ordinal 8 with the eight band texts gives "".
template <std::size_t N> std::string pick(const std::array<const char*, N>& texts, int ordinal) {
    return ordinal >= 0 && static_cast<std::size_t>(ordinal) < N ? texts[static_cast<std::size_t>(ordinal)] : "";
}

// Turns the enumerator's identifier into readable text via readableEnumText.
template <class E> std::string readableOf(E v) {
    return readableEnumText(TypeInfo<E>(), static_cast<std::int64_t>(v));
}

}  // namespace

// The descriptor and its identifiers are built once, on the first request.
template <> const TTypeInfo* TypeInfo<TAntennaSize>() {
    static const TTypeInfo* info = makeAntennaSizeType();
    return info;
}

// Texts are indexed by ordinal in enumerator order, so TBand::Ku (2) shows "Ku-Band".
std::string displayText(TBand v) {
    static constexpr std::array<const char*, 8> texts = {"C-Band",         "X-Band",          "Ku-Band",
                                                         "K-Band",         "Ka-Band",         "C/Ku- Band",
                                                         "Extended C Band", "Universal Ku Band"};
    return pick(texts, static_cast<int>(v));
}

// Polarizations and applications are shown by their identifiers.
std::string displayText(TPolarization v) { return GetEnumName(TypeInfo<TPolarization>(), static_cast<int>(v)); }
std::string displayText(TReceiveTransmit v) {
    return GetEnumName(TypeInfo<TReceiveTransmit>(), static_cast<int>(v));
}
// Motor speeds use the expanded identifier, for example msStepTrack shows "Step Track".
std::string displayText(TMotorSpeed v) { return readableOf(v); }

// The display text of SemiFixed is "Upgradeable", not its identifier.
std::string displayText(TVynAntennaMotorization v) {
    static constexpr std::array<const char*, 3> texts = {"Motorized", "Fixed", "Upgradeable"};
    return pick(texts, static_cast<int>(v));
}

// Only the voltage number is shown: mv380Volts gives "380".
std::string displayText(TMotorVoltage v) {
    static constexpr std::array<const char*, 2> texts = {"208", "380"};
    return pick(texts, static_cast<int>(v));
}

std::string displayText(TTypeApproval v) {
    static constexpr std::array<const char*, 4> texts = {"Not Required", "INTELSAT", "EUTELSAT", "APSTAR"};
    return pick(texts, static_cast<int>(v));
}

std::string displayText(TCableType v) {
    static constexpr std::array<const char*, 3> texts = {"Transmit", "L-Band 75 Ohm", "L-Band 50 Ohm"};
    return pick(texts, static_cast<int>(v));
}

std::string displayText(TCableRunType v) {
    static constexpr std::array<const char*, 2> texts = {"75 Ohm with \"F\" Type Connectors",
                                                         "50 Ohm with \"N\" Type Connectors"};
    return pick(texts, static_cast<int>(v));
}

std::string displayText(TPipeMount v) { return readableOf(v); }
std::string displayText(TVyn2ReflectorHeater v) { return readableOf(v); }
std::string displayText(TVyn2DeIceType v) { return readableOf(v); }

// Example: 4 gives "4 Port".
std::string portDisplayText(int ports) { return IntToStr(ports) + " Port"; }

// Example: 8 gives "as37Meter", while 200 has no identifier and gives "200".
std::string antennaSizeIdent(TAntennaSize size) {
    std::string ident;
    if (IntToIdent(TypeInfo<TAntennaSize>(), size, ident)) return ident;
    return IntToStr(size);
}

// The identifier is tried first, then a decimal number, and the result must fit a byte. Example:
// "as45Meter" gives 10, "300" parses but fails the range check, and "-1" fails too. `size` is
// written only when the call succeeds.
bool antennaSizeFromText(std::string_view text, TAntennaSize& size) {
    std::int64_t value = 0;
    if (!IdentToInt(TypeInfo<TAntennaSize>(), text, value) && !TryStrToInt64(text, value)) return false;
    if (value < 0 || value > 255) return false;
    size = static_cast<TAntennaSize>(value);
    return true;
}

// The enumerator name goes through ExpandEnumName to become readable text.
std::string readableEnumText(const TTypeInfo* type, std::int64_t value) {
    return ExpandEnumName(GetEnumName(type, value));
}

}  // namespace vyn
