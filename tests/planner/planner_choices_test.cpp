// planner_choices_test.cpp - the planner's choices asked directly, without an
// editor: a planner without tables, and the motor rules on the fixture tables.
#include <planner/planner_choices.h>

#include <gtest/gtest.h>

#include "planner_test_support.h"

namespace vyn {
namespace {

TEST(PlannerChoices, APlannerWithoutTablesOffersNothing) {
    // A controller with no owner and no linked tables gives every choice function an empty result
    // rather than failing.
    const TVynPlannerController2 planner(nullptr);
    EXPECT_TRUE(bandChoices(planner).empty());
    EXPECT_TRUE(polarizationChoices(planner).empty());
    EXPECT_TRUE(feedChoices(planner).empty());
    EXPECT_TRUE(antennaChoices(planner).empty());
    EXPECT_TRUE(snowShieldChoices(planner).empty());
    EXPECT_TRUE(motorSpeedChoices(planner).empty());
    EXPECT_TRUE(motorTrackingChoices(planner).empty());
    EXPECT_TRUE(motorVoltageChoices(planner).empty());
    EXPECT_TRUE(feedHeaterChoices(planner).empty());
    EXPECT_TRUE(deIceChoices(planner).empty());
    EXPECT_TRUE(deIceTypeChoices(planner).empty());
    EXPECT_TRUE(deIceOptionChoices(planner).empty());
    EXPECT_TRUE(antiIceControllerChoices(planner).empty());
}

// On the fixture tables for 3.7 m, tracking limits the speeds to medium and high. The voltages
// depend on tracking and speed together, and tracking at a fixed speed offers none.
TEST(PlannerChoices, TrackingNarrowsTheMotorsOfTheSize) {
    testing::PlannerWorld world;
    TVynPlannerController2& planner = *world.planner;
    planner.SetAntennaSize(as37Meter);
    struct Case {
        TVyn2MotorTracking tracking;
        TMotorSpeed speed;
        TMotorSpeeds speeds;
        TSet<TMotorVoltage> voltages;
    };
    const Case cases[] = {
        {mtNonTracking, msFixed, {msFixed, msMedium, msHigh}, {mv208Volts}},
        {mtNonTracking, msMedium, {msFixed, msMedium, msHigh}, {mv208Volts, mv380Volts}},
        {mtTracking, msMedium, {msMedium, msHigh}, {mv208Volts, mv380Volts}},
        {mtTracking, msHigh, {msMedium, msHigh}, {mv208Volts}},  // the step-track motor
        {mtTracking, msFixed, {msMedium, msHigh}, {}},
    };
    for (const Case& c : cases) {
        // Each case sets tracking and speed first, because the choice functions read the
        // controller's current selections.
        planner.SetMotorTracking(c.tracking);
        planner.SetMotorSpeed(c.speed);
        SCOPED_TRACE(::testing::Message() << int(c.tracking) << " " << int(c.speed));
        EXPECT_EQ(motorSpeedChoices(planner), c.speeds);
        EXPECT_EQ(motorVoltageChoices(planner), c.voltages);
    }
    EXPECT_EQ(motorTrackingChoices(planner), (TSet<TVyn2MotorTracking>{mtTracking, mtNonTracking}));
    planner.SetAntennaSize(as24MPrimeFocusTypeApproved);  // no motor access rows
    // A size without motor access rows offers mtNotAvailable rather than an empty set.
    EXPECT_EQ(motorTrackingChoices(planner), TSet<TVyn2MotorTracking>{mtNotAvailable});
}

}  // namespace
}  // namespace vyn
