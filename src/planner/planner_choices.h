// planner_choices.h - what a user may choose for each planner selection in the
// planner's current state, as plain functions over the planner and its tables.
// The planner's value editors show these (in their own words); tests and tools
// ask them directly. A missing table offers nothing.
#pragma once

#include <string>
#include <vector>

#include <catalog/catalog_types.h>
#include <planner/planner_types.h>

namespace vyn {

class TVynPlannerController2;

/// Bands of the antennas of the planner's size that carry its type approval.
TBands bandChoices(const TVynPlannerController2& planner);
/// Polarizations of the feeds of the planner's size and band; NoPolarization
/// alone when there is none.
TSet<TPolarization> polarizationChoices(const TVynPlannerController2& planner);
/// Feed part numbers of the planner's size, band and polarization, in table
/// order; none when the size has no model without type approval.
std::vector<std::string> feedChoices(const TVynPlannerController2& planner);
/// Antenna part numbers of the planner's size, type approval and band, in table
/// order. An upgradeable size, or a size with a model of the chosen
/// motorization, offers only models of that motorization; a motorized model
/// only when it runs at the chosen speed.
std::vector<std::string> antennaChoices(const TVynPlannerController2& planner);
/// Snow shields of the planner's size, in table order (the "not required"
/// choice is the editor's own).
std::vector<std::string> snowShieldChoices(const TVynPlannerController2& planner);
/// Motor speeds of the planner's size; a tracking station takes medium, or
/// high when a step-track motor exists; step-track itself is never offered.
TMotorSpeeds motorSpeedChoices(const TVynPlannerController2& planner);
/// Tracking and non-tracking as the size's motor access rows allow;
/// mtNotAvailable alone when there is none.
TSet<TVyn2MotorTracking> motorTrackingChoices(const TVynPlannerController2& planner);
/// Voltages of the motors of the planner's size and speed (high speed means
/// the step-track motor when tracking; tracking at another speed has none).
TSet<TMotorVoltage> motorVoltageChoices(const TVynPlannerController2& planner);
/// No and Yes when a feed heater exists for the size and band, otherwise only
/// "not available"; none without the feed-heat table.
std::vector<TVyn2FeedHeater> feedHeaterChoices(const TVynPlannerController2& planner);
/// Hot-air de-icing, then anti-icing pads, as the size has them.
std::vector<TDeIce> deIceChoices(const TVynPlannerController2& planner);
/// Hot-air system types of the planner's size.
TSet<TVyn2DeIceType> deIceTypeChoices(const TVynPlannerController2& planner);
/// The de-icing systems or pads of the size (and hot-air type), in the words
/// shown: a hot-air system that includes a feed heater says so.
std::vector<std::string> deIceOptionChoices(const TVynPlannerController2& planner);
/// The two controllers of the chosen anti-icing pads; none when the pads are
/// not in the table.
std::vector<std::string> antiIceControllerChoices(const TVynPlannerController2& planner);

}  // namespace vyn
