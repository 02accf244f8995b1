// planner_types.h - the enumerations of the planner controller's selections.
#pragma once

#include <cstdint>

#include <framework/properties/typinfo.h>

namespace vyn {

/// Also the type of AntennaHeating, InterfacilityLink and IncludeDehydrator.
enum class TVyn2IncludeMotorization : std::uint8_t { Yes, No, Optional };
enum TVyn2MotorTracking : std::uint8_t { mtNotAvailable, mtTracking, mtNonTracking };
enum TVyn2FeedHeater : std::uint8_t { fhNotAvailableForSizeAndBand, fhNo, fhYes };
enum TVyn2MotorUpgrade : std::uint8_t { muCannotBeUpgradedToMotorized, muCanBeUpgradedToMotorized };
enum TVyn2OptionAdd : std::uint8_t { oaAddAsOption, oaAddToQuote, oaDoNotAdd };
enum TDehydratorVoltage : std::uint8_t { dv115Volts, dv220Volts };
enum TDeIce : std::uint8_t { diHotAirDeicing, diAntiIcingPads };
/// The controller's table links in the order it holds them.
enum TVyn2DataLists : std::uint8_t {
    dlLOMNodeData, dlAntennaData, dlAxisPolKitData, dlFeedData, dlMotorData, dlDescData, dlDescParts,
    dlMotorAccess, dlAddCharges, dlAntennaSizes, dlFeedHeat, dlAntennaMounts, dlSTDOptions, dlSTDSpares,
    dlIFLCable, dlDehydrator, dlTypeApprovedData, dlHotAirDeice, dlIcingData, dlSnowShields, dlOptionsData,
    dlAntIFL
};
constexpr int kDataListCount = 22;

VYN_DECLARE_TYPE(TVyn2IncludeMotorization);
VYN_DECLARE_TYPE(TVyn2MotorTracking);
VYN_DECLARE_TYPE(TVyn2FeedHeater);
VYN_DECLARE_TYPE(TVyn2MotorUpgrade);
VYN_DECLARE_TYPE(TVyn2OptionAdd);
VYN_DECLARE_TYPE(TDehydratorVoltage);
VYN_DECLARE_TYPE(TDeIce);
VYN_DECLARE_TYPE(TVyn2DataLists);

}  // namespace vyn
