// part_edit_logic_test.cpp - property-edit controls bound to the planner: how
// they follow the controller's selections, and the part edit's descriptions.
#include <planner/part_edit_logic.h>

#include <gtest/gtest.h>

#include <planner/planner_editors.h>

#include "planner_test_support.h"

namespace vyn {
namespace {

using testing::PlannerWorld;
using Values = std::vector<std::string>;

// Binds property-edit controls to the planner world's controller and checks how they follow its
// selections.
class BoundControlsTest : public ::testing::Test {
protected:

    // Creates the control and sets its bound component and property between BeginLoading and
    // Loaded, so the control first reads the property at Loaded. The unique_ptr owns the control,
    // and the returned reference is a convenience.
    template <class C> C& bind(std::unique_ptr<C>& control, const char* prop) {
        control = std::make_unique<C>(nullptr);
        control->BeginLoading();
        control->AttachedProperty().SetComponent(&planner);
        control->AttachedProperty().SetProp(prop);
        control->Loaded();
        return *control;
    }

    PlannerWorld world;
    TVynPlannerController2& planner = *world.planner;
};

// The band list follows the antenna size. Moving to the 1.8 m Tamsel leaves only C-Band, so the
// planner falls back from Ku to C and the control refreshes its text and fires OnPropChange. With
// a single value the drop button is hidden, but the control stays enabled.
TEST_F(BoundControlsTest, BandFallsBackWhenTheSizeNoLongerHasIt) {
    planner.SetAntennaSize(as37Meter);
    std::unique_ptr<TPropertyEditLogic> size, band;
    bind(size, "AntennaSize");
    bind(band, "Band");
    ASSERT_TRUE(band->ChooseValue("Ku-Band"));
    EXPECT_EQ(planner.Band(), TBand::Ku);
    EXPECT_EQ(band->Values(), (Values{"C-Band", "Ku-Band"}));

    int bandChanges = 0;
    band->OnPropChange.set([&](TObject*) { ++bandChanges; });
    ASSERT_TRUE(size->ChooseValue("1.8 Meter Tamsel"));
    EXPECT_EQ(planner.AntennaSize(), as18MeterTamsel);
    EXPECT_EQ(planner.Band(), TBand::C);
    EXPECT_EQ(band->Text(), "C-Band");
    EXPECT_EQ(band->Values(), (Values{"C-Band"}));
    EXPECT_FALSE(band->ButtonVisible());
    EXPECT_TRUE(band->Enabled());
    EXPECT_GE(bandChanges, 1);
    // ChooseValue refuses any text not in the current values and returns false.
    EXPECT_FALSE(band->ChooseValue("Ku-Band"));  // not offered any more
}

// With no band for this size and approval the list is empty, so the control is disabled and shows
// NoMatchMsg.
TEST_F(BoundControlsTest, NoAntennaForSizeAndApprovalDisablesTheBand) {
    planner.SetAntennaSize(as37Meter);
    std::unique_ptr<TPropertyEditLogic> approval, band;
    bind(approval, "TypeApproval");
    bind(band, "Band");
    band->NoMatchMsg = "No band for this antenna";
    ASSERT_TRUE(approval->ChooseValue("EUTELSAT"));
    EXPECT_EQ(band->Values(), Values{});
    EXPECT_FALSE(band->Enabled());
    EXPECT_EQ(band->Text(), "No band for this antenna");
    EXPECT_EQ(planner.Band(), TBand::C);  // the property keeps its value
}

TEST_F(BoundControlsTest, PolarizationOffersOnlyTheNoFeedText) {
    planner.SetAntennaSize(as37Meter);
    planner.SetBand(TBand::C);
    std::unique_ptr<TPropertyEditLogic> polarization;
    bind(polarization, "Polarization");
    polarization->NoMatchMsg = kNoPolarizationText;
    // The general change code -1 makes the bound control refresh now that NoMatchMsg is set. With
    // no polarization choices, that message is offered as the only value.
    planner.PropertyChanged(-1);
    EXPECT_EQ(polarization->Values(), (Values{kNoPolarizationText}));
    EXPECT_EQ(polarization->Text(), kNoPolarizationText);
    EXPECT_FALSE(polarization->ButtonVisible());
}

// Choosing a feed writes its number into the planner's feed slot. Description comes from the list
// of materials, and ItemDescription returns the part number itself when the number is unknown.
TEST_F(BoundControlsTest, PartEditDescribesTheChosenPart) {
    planner.SetAntennaSize(as37Meter);
    planner.SetBand(TBand::Ku);
    planner.SetPolarization(TPolarization::Linear);
    std::unique_ptr<TPartEditLogic> feed;
    bind(feed, "FeedSystem");
    feed->SetListOfMaterials(world.lom);
    feed->ErrorMessage = "No Matching Part";
    ASSERT_TRUE(feed->ChooseValue("FD37-2R"));
    EXPECT_EQ(planner.GetPartNumber(kFeedSystem), "FD37-2R");
    EXPECT_EQ(feed->Description, "Feed part FD37-2R");
    EXPECT_EQ(feed->ItemDescription("FD37-2T"), "Feed part FD37-2T");
    EXPECT_EQ(feed->ItemDescription("NOPE-1"), "NOPE-1");

    // The band loses every feed: the part is cleared and the control disabled.
    planner.SetBand(TBand::C);
    // Losing every feed clears the planner's part. The control then shows kNoMatchingPart, with
    // ErrorMessage as its description.
    EXPECT_EQ(planner.GetPartNumber(kFeedSystem), "");
    EXPECT_EQ(feed->Text(), kNoMatchingPart);
    EXPECT_EQ(feed->Description, "No Matching Part");
    EXPECT_FALSE(feed->Enabled());
}

TEST_F(BoundControlsTest, PartEditFiltersTheFeedHeaterSuffix) {
    planner.SetAntennaSize(as37Meter);
    planner.SetDeIce(diHotAirDeicing);
    planner.SetDeIceType(ditWaltonElectric);
    std::unique_ptr<TPartEditLogic> options;
    bind(options, "DeIceOptions");
    options->SetListOfMaterials(world.lom);
    options->ErrorMessage = "No Matching Part";
    // The planner already stores the bare number, but the description lookup uses the shown text,
    // which names no part until a filter trims it.
    ASSERT_TRUE(options->ChooseValue("HAD37-WE-FH  (Includes Feed Heater)"));
    EXPECT_EQ(planner.GetPartNumber(kDeIceOptions), "HAD37-WE-FH");
    EXPECT_EQ(options->Text(), "HAD37-WE-FH  (Includes Feed Heater)");
    EXPECT_EQ(options->Description, "No Matching Part");  // unfiltered, the text is no part number
    // OnFilterPart cuts the text at its first space, so "HAD37-WE-FH  (Includes Feed Heater)" is
    // looked up as "HAD37-WE-FH". Choosing again recomputes Description.
    options->OnFilterPart = [](std::string& part) { part = part.substr(0, part.find(' ')); };
    options->UpdateText();
    options->ChooseValue("HAD37-WE-FH  (Includes Feed Heater)");
    EXPECT_EQ(options->Description, "Heating part HAD37-WE-FH");
}

TEST_F(BoundControlsTest, PartEditWithoutAllowedPartsShowsNoMatchingPart) {
    planner.SetAntennaSize(as18MeterTamsel);  // no anti-icing pads for this size
    planner.SetDeIce(diAntiIcingPads);
    std::unique_ptr<TPartEditLogic> controller;
    // Built by hand so that ErrorMessage is already set when Loaded first evaluates the part list.
    controller = std::make_unique<TPartEditLogic>(nullptr);
    controller->BeginLoading();
    controller->ErrorMessage = "No Matching Part";
    controller->AttachedProperty().SetComponent(&planner);
    controller->AttachedProperty().SetProp("AntiIceController");
    controller->Loaded();
    EXPECT_EQ(controller->Text(), kNoMatchingPart);
    EXPECT_EQ(controller->Description, "No Matching Part");
    EXPECT_FALSE(controller->Enabled());
}

TEST_F(BoundControlsTest, CableLengthSpinsThroughTheControl) {
    std::unique_ptr<TPropertyEditLogic> cable;
    bind(cable, "MotorCableLength");
    EXPECT_EQ(cable->ButtonKind(), lbkSpin);
    planner.SetMotorCableLength(30);
    cable->UpdateText();
    // SpinClick(false) steps the length down, here from 30 to 25, and updates both the planner and
    // the text.
    cable->SpinClick(false);
    EXPECT_EQ(planner.MotorCableLength(), 25);
    EXPECT_EQ(cable->Text(), "25");
}

}  // namespace
}  // namespace vyn
