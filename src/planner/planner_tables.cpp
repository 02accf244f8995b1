// planner_tables.cpp - the typed view of the data container's tables and the
// controller's links to them.
#include <planner/planner_tables.h>

#include <planner/planner_controller.h>

namespace vyn {

namespace {

// T is deduced from the field passed in, so each lookup names only the component; the field is
// overwritten whether or not the component is found.
template <class T> void find(const TComponent& owner, const char* name, T*& table) {
    table = as<T>(owner.FindComponent(name));
}

}  // namespace

// Each name is looked up once, at the time of this call, so the returned pointers are not
// refreshed when components are later added or removed.
TPlannerTables PlannerTablesOf(const TComponent& owner) {
    TPlannerTables t;
    find(owner, "LOMNodeData1", t.LOMData);
    find(owner, "AddChargesData1", t.AddCharges);
    find(owner, "AntennaSizesData1", t.AntennaSizes);
    find(owner, "MotorData1", t.MotorData);
    find(owner, "AntennaData1", t.AntennaData);
    find(owner, "AxisPolKitData1", t.AxisPolKitData);
    find(owner, "DescData1", t.DescData);
    find(owner, "FeedData1", t.FeedData);
    find(owner, "DescParts1", t.DescParts);
    find(owner, "OptionsData1", t.OptionsData);
    find(owner, "MotorAccess1", t.MotorAccess);
    find(owner, "ImageInfo1", t.ImageInfo);
    find(owner, "FeedHeatData1", t.FeedHeat);
    find(owner, "AntennaMounts1", t.AntennaMounts);
    find(owner, "STDOptions1", t.STDOptions);
    find(owner, "STDSpares1", t.STDSpares);
    find(owner, "IFLCableData1", t.IFLCable);
    find(owner, "DehydratorData1", t.DehydratorData);
    find(owner, "TypeApprovedData1", t.TypeApprovedData);
    find(owner, "HotAirDeIceData1", t.HotAirDeIceData);
    find(owner, "SnowShieldsData1", t.SnowShieldsData);
    find(owner, "AntiIceData1", t.AntiIceData);
    find(owner, "FeedImages1", t.FeedImages);
    find(owner, "AntennaIFLData1", t.AntennaIFLData);
    return t;
}

// Each table of the view is handed to its controller setter in turn; a table the view holds as
// null is passed on as null.
void LinkPlannerTables(TVynPlannerController2& p, const TPlannerTables& t, TPlannerLinks links) {
    p.SetLOMData(t.LOMData);
    p.SetAddCharges(t.AddCharges);
    p.SetDescData(t.DescData);
    p.SetDescParts(t.DescParts);
    p.SetAntennaData(t.AntennaData);
    p.SetAxisPolKitData(t.AxisPolKitData);
    p.SetFeedData(t.FeedData);
    p.SetMotorData(t.MotorData);
    p.SetMotorAccess(t.MotorAccess);
    p.SetAntennaSizes(t.AntennaSizes);
    p.SetFeedHeat(t.FeedHeat);
    p.SetOptionsData(t.OptionsData);
    p.SetAntennaMount(t.AntennaMounts);
    p.SetSTDOptions(t.STDOptions);
    p.SetSTDSpares(t.STDSpares);
    p.SetIFLCable(t.IFLCable);
    p.SetDehydratorData(t.DehydratorData);
    // For MainWindow the setters below are never called, so the controller's type-approved,
    // hot-air de-icing, anti-icing, snow-shield and antenna IFL links keep whatever they held
    // before.
    if (links == TPlannerLinks::MainWindow) return;
    p.SetTypeApprovedData(t.TypeApprovedData);
    p.SetHotAirDeIceData(t.HotAirDeIceData);
    p.SetAntiIcingData(t.AntiIceData);
    p.SetSnowShieldData(t.SnowShieldsData);
    p.SetAntIFL(t.AntennaIFLData);
}

}  // namespace vyn
