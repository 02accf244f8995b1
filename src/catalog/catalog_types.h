// catalog_types.h - the enumerations shared by catalog records, the planner and its editors.
//
// Enumerations whose values carry a lower-case prefix (msFixed, ctTransmit) are
// plain enums; the others (TBand::Ku, TPolarization::Circular) are scoped so
// that short value names such as C or RX do not leak into the namespace.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <framework/properties/set.h>
#include <framework/properties/typinfo.h>

namespace vyn {

enum class TBand : std::uint8_t { C, X, Ku, K, Ka, CKu, XC, Uku };
using TBands = TSet<TBand>;
enum class TPolarization : std::uint8_t { NoPolarization, Circular, Linear, Colinear };
enum class TReceiveTransmit : std::uint8_t { Unknown, TX, RX };
enum TMotorSpeed : std::uint8_t { msFixed, msMedium, msHigh, msStepTrack };
using TMotorSpeeds = TSet<TMotorSpeed>;
enum class TVynAntennaMotorization : std::uint8_t { Motorized, Fixed, SemiFixed };
enum TMotorVoltage : std::uint8_t { mv208Volts, mv380Volts };
enum class TTypeApproval : std::uint8_t { NotRequired, INTELSAT, EUTELSAT, APSTAR };
using TTypeApproved = TSet<TTypeApproval>;
enum TCableType : std::uint8_t { ctTransmit, ctLBand75Ohm, ctLBand50Ohm };
enum TCableRunType : std::uint8_t { cr75Ohm, cr50Ohm };
enum TPipeMount : std::uint8_t { pmVerticalPipeMountAndFoot, pmVerticalPipeMount, pmCustomerToSupplyPipeMount };
enum TVyn2ReflectorHeater : std::uint8_t { rhHalfElectic, rhFullElectric, rhWaltonGas, rhWaltonElectric };
enum TVyn2DeIceType : std::uint8_t { ditWaltonElectric, ditWaltonGas, ditFullElectric };

/// An antenna size: an integer type of one byte whose values 0..16 have
/// identifiers (the text form in streams and in "Antenna_Sizes.dat"). Other
/// byte values are valid sizes without an identifier.
enum TAntennaSize : std::uint8_t {
    as12MeterTamsel, as18MeterTamsel, as24MeterTamsel, as24MPrimeFocusTypeApproved, as30MeterTamsel,
    as36MeterTamsel, as37MeterPipeMountable, as37MeterTransportable, as37Meter, as45MeterTransportable,
    as45Meter, as46Meter, as56Meter, as65Meter, as73Meter, as76Meter, as93Meter
};

VYN_DECLARE_TYPE(TBand);
VYN_DECLARE_TYPE(TBands);
VYN_DECLARE_TYPE(TPolarization);
VYN_DECLARE_TYPE(TReceiveTransmit);
VYN_DECLARE_TYPE(TMotorSpeed);
VYN_DECLARE_TYPE(TMotorSpeeds);
VYN_DECLARE_TYPE(TVynAntennaMotorization);
VYN_DECLARE_TYPE(TMotorVoltage);
VYN_DECLARE_TYPE(TTypeApproval);
VYN_DECLARE_TYPE(TTypeApproved);
VYN_DECLARE_TYPE(TCableType);
VYN_DECLARE_TYPE(TCableRunType);
VYN_DECLARE_TYPE(TPipeMount);
VYN_DECLARE_TYPE(TVyn2ReflectorHeater);
VYN_DECLARE_TYPE(TVyn2DeIceType);
/// The integer type descriptor (kind integer, unsigned byte) with its identifiers registered.
VYN_DECLARE_TYPE(TAntennaSize);

/// Texts shown to the user. Enumerations with fixed display texts answer those
/// ("C-Band", "208", "L-Band 75 Ohm"); polarizations and applications their
/// identifiers; the others the readable text of the value name ("Step Track").
std::string displayText(TBand v);
std::string displayText(TPolarization v);
std::string displayText(TReceiveTransmit v);
std::string displayText(TMotorSpeed v);
std::string displayText(TVynAntennaMotorization v);
std::string displayText(TMotorVoltage v);
std::string displayText(TTypeApproval v);
std::string displayText(TCableType v);
std::string displayText(TCableRunType v);
std::string displayText(TPipeMount v);
std::string displayText(TVyn2ReflectorHeater v);
std::string displayText(TVyn2DeIceType v);
/// "2 Port", "4 Port".
std::string portDisplayText(int ports);

/// The identifier of a size ("as37Meter"); the decimal value when it has none.
std::string antennaSizeIdent(TAntennaSize size);
/// A size from its identifier (ignoring case) or decimal text; false when it is neither.
bool antennaSizeFromText(std::string_view text, TAntennaSize& size);

/// The readable text (ExpandEnumName) of ordinal `value` of enumeration `type`.
std::string readableEnumText(const TTypeInfo* type, std::int64_t value);

}  // namespace vyn
