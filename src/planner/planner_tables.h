// planner_tables.h - the catalog tables a planner controller works from, as one
// typed view of the components that own them, and the one place that links a
// controller to them.
//
//   TPlannerTables tables = PlannerTablesOf(container);
//   LinkPlannerTables(planner, tables, TPlannerLinks::All);
#pragma once

#include <catalog/accessory_tables.h>
#include <catalog/antenna_sizes.h>
#include <catalog/antenna_tables.h>
#include <catalog/description_tables.h>
#include <catalog/image_tables.h>
#include <catalog/options_data.h>
#include <lom/add_charges.h>
#include <lom/lom_node_data.h>

namespace vyn {

class TComponent;
class TVynPlannerController2;

/// The product database, the additional charges and every catalog table, by the
/// names the data container gives them. A component that is missing (or of
/// another class) is null.
struct TPlannerTables {
    TLOMNodeData* LOMData = nullptr;
    TAddChargesData* AddCharges = nullptr;
    TAntennaSizesData* AntennaSizes = nullptr;
    TMotorData* MotorData = nullptr;
    TAntennaData* AntennaData = nullptr;
    TAxisPolKitData* AxisPolKitData = nullptr;
    TDescData* DescData = nullptr;
    TFeedData* FeedData = nullptr;
    TDescParts* DescParts = nullptr;
    TOptionsData* OptionsData = nullptr;
    TMotorAccess* MotorAccess = nullptr;
    TImageInfo* ImageInfo = nullptr;
    TFeedHeatData* FeedHeat = nullptr;
    TAntennaMounts* AntennaMounts = nullptr;
    TSTDOptions* STDOptions = nullptr;
    TSTDSpares* STDSpares = nullptr;
    TIFLCableData* IFLCable = nullptr;
    TDehydratorData* DehydratorData = nullptr;
    TTypeApprovedData* TypeApprovedData = nullptr;
    THotAirDeIceData* HotAirDeIceData = nullptr;
    TSnowShieldsData* SnowShieldsData = nullptr;
    TAntiIceData* AntiIceData = nullptr;
    TFeedImages* FeedImages = nullptr;
    TAntennaIFLData* AntennaIFLData = nullptr;
};

/// The tables among `owner`'s components, looked up now (a table removed since
/// is not answered).
TPlannerTables PlannerTablesOf(const TComponent& owner);

/// Which of the controller's table links LinkPlannerTables sets.
enum class TPlannerLinks {
    All,
    /// The main window's controller: without the type-approved antennas, the
    /// de-icing tables and the antennas' IFL rows, which its stored form leaves
    /// unassigned.
    MainWindow,
};

/// Links `planner` to the tables (the quote datasets are the caller's).
void LinkPlannerTables(TVynPlannerController2& planner, const TPlannerTables& tables,
                       TPlannerLinks links = TPlannerLinks::All);

}  // namespace vyn
