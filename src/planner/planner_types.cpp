// planner_types.cpp - type descriptors of the planner enumerations.
#include <planner/planner_types.h>

namespace vyn {

// Each list repeats its enum's enumerator names in the order planner_types.h declares them;
// TVyn2IncludeMotorization, an enum class, carries its bare names "Yes", "No" and "Optional", and
// the data-list strings number 22, the same count as kDataListCount.
VYN_ENUM_TYPE(TVyn2IncludeMotorization, "Yes", "No", "Optional")
VYN_ENUM_TYPE(TVyn2MotorTracking, "mtNotAvailable", "mtTracking", "mtNonTracking")
VYN_ENUM_TYPE(TVyn2FeedHeater, "fhNotAvailableForSizeAndBand", "fhNo", "fhYes")
VYN_ENUM_TYPE(TVyn2MotorUpgrade, "muCannotBeUpgradedToMotorized", "muCanBeUpgradedToMotorized")
VYN_ENUM_TYPE(TVyn2OptionAdd, "oaAddAsOption", "oaAddToQuote", "oaDoNotAdd")
VYN_ENUM_TYPE(TDehydratorVoltage, "dv115Volts", "dv220Volts")
VYN_ENUM_TYPE(TDeIce, "diHotAirDeicing", "diAntiIcingPads")
VYN_ENUM_TYPE(TVyn2DataLists, "dlLOMNodeData", "dlAntennaData", "dlAxisPolKitData", "dlFeedData", "dlMotorData",
              "dlDescData", "dlDescParts", "dlMotorAccess", "dlAddCharges", "dlAntennaSizes", "dlFeedHeat",
              "dlAntennaMounts", "dlSTDOptions", "dlSTDSpares", "dlIFLCable", "dlDehydrator", "dlTypeApprovedData",
              "dlHotAirDeice", "dlIcingData", "dlSnowShields", "dlOptionsData", "dlAntIFL")

}  // namespace vyn
