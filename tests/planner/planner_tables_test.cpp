// planner_tables_test.cpp - the typed view of the data container's tables and
// the links it gives a planner controller.
#include <planner/planner_tables.h>

#include <gtest/gtest.h>

#include "planner/planner_test_support.h"

namespace vyn {
namespace {

using testing::PlannerWorld;

/// Each table of the view beside the name it is found by.
std::vector<std::pair<const char*, TComponent*>> byName(const TPlannerTables& t) {
    // Each field is paired with the component name it is found by. Some names differ from the
    // field names, for example FeedHeat is paired with FeedHeatData1 and AntiIceData with
    // AntiIceData1.
    return {{"LOMNodeData1", t.LOMData},           {"AddChargesData1", t.AddCharges},
            {"AntennaSizesData1", t.AntennaSizes}, {"MotorData1", t.MotorData},
            {"AntennaData1", t.AntennaData},       {"AxisPolKitData1", t.AxisPolKitData},
            {"DescData1", t.DescData},             {"FeedData1", t.FeedData},
            {"DescParts1", t.DescParts},           {"OptionsData1", t.OptionsData},
            {"MotorAccess1", t.MotorAccess},       {"ImageInfo1", t.ImageInfo},
            {"FeedHeatData1", t.FeedHeat},         {"AntennaMounts1", t.AntennaMounts},
            {"STDOptions1", t.STDOptions},         {"STDSpares1", t.STDSpares},
            {"IFLCableData1", t.IFLCable},         {"DehydratorData1", t.DehydratorData},
            {"TypeApprovedData1", t.TypeApprovedData}, {"HotAirDeIceData1", t.HotAirDeIceData},
            {"SnowShieldsData1", t.SnowShieldsData},   {"AntiIceData1", t.AntiIceData},
            {"FeedImages1", t.FeedImages},         {"AntennaIFLData1", t.AntennaIFLData}};
}

TEST(PlannerTablesTest, EveryTableIsFoundByItsNameAndARemovedOneIsNull) {
    PlannerWorld world;
    // Every table of the view is found, and each is the very component FindComponent returns for
    // that name.
    for (const auto& [name, table] : byName(PlannerTablesOf(*world.owner))) {
        EXPECT_NE(table, nullptr) << name;
        EXPECT_EQ(table, world.owner->FindComponent(name)) << name;
    }
    delete world.owner->FindComponent("FeedData1");
    // A view built after the deletion has null for the removed table, while the others are still
    // found.
    const TPlannerTables after = PlannerTablesOf(*world.owner);
    EXPECT_EQ(after.FeedData, nullptr);
    EXPECT_NE(after.AntennaData, nullptr);
}

TEST(PlannerTablesTest, TheMainWindowsControllerLeavesItsFiveLinksUnassigned) {
    PlannerWorld world;
    const TPlannerTables t = PlannerTablesOf(*world.owner);
    struct Case {
        TPlannerLinks links;
        bool extrasLinked;
    };
    // The main window's links leave the five extra tables unset. All sets them as well.
    for (const Case c : {Case{TPlannerLinks::MainWindow, false}, Case{TPlannerLinks::All, true}}) {
        // Each case starts from a controller with no owner and no links, so every link it has
        // comes from LinkPlannerTables.
        TVynPlannerController2 p(nullptr);
        LinkPlannerTables(p, t, c.links);
        const std::vector<std::pair<TComponent*, TComponent*>> always = {
            {p.GetLOMData(), t.LOMData},         {p.AddCharges(), t.AddCharges},
            {p.GetDescData(), t.DescData},       {p.GetDescParts(), t.DescParts},
            {p.AntennaData(), t.AntennaData},    {p.AxisPolKitData(), t.AxisPolKitData},
            {p.FeedData(), t.FeedData},          {p.MotorData(), t.MotorData},
            {p.MotorAccess(), t.MotorAccess},    {p.AntennaSizes(), t.AntennaSizes},
            {p.FeedHeat(), t.FeedHeat},          {p.OptionsData(), t.OptionsData},
            {p.AntennaMount(), t.AntennaMounts}, {p.STDOptions(), t.STDOptions},
            {p.STDSpares(), t.STDSpares},        {p.IFLCable(), t.IFLCable},
            {p.DehydratorData(), t.DehydratorData}};
        // The index in the failure message tells which pair differs.
        for (std::size_t i = 0; i < always.size(); ++i) EXPECT_EQ(always[i].first, always[i].second) << i;
        const std::vector<std::pair<TComponent*, TComponent*>> extras = {
            {p.TypeApprovedData(), t.TypeApprovedData}, {p.HotAirDeIceData(), t.HotAirDeIceData},
            {p.AntiIcingData(), t.AntiIceData},         {p.SnowShieldData(), t.SnowShieldsData},
            {p.AntIFL(), t.AntennaIFLData}};
        // The extras are expected to equal the tables only when the case links them, and to be
        // null otherwise.
        for (std::size_t i = 0; i < extras.size(); ++i)
            EXPECT_EQ(extras[i].first, c.extrasLinked ? extras[i].second : nullptr) << i;
    }
}

}  // namespace
}  // namespace vyn
