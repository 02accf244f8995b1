// planner_controller_test.cpp - the planner's selections, their setters' side
// effects, the state derived from the catalog, and the table links.
#include <planner/planner_controller.h>

#include <gtest/gtest.h>

#include <framework/base/exceptions.h>
#include <framework/persist/notification.h>
#include <framework/properties/string_list.h>

#include "planner_test_support.h"

namespace vyn {
namespace {

using testing::PlannerWorld;
using testing::partNumbersOf;
using M = TVyn2IncludeMotorization;

/// Counts the change notices a controller broadcasts.
class CountingListener : public TObject, public IPropertyListener {
public:
    // Counts every broadcast change and keeps the last code; tests reset changes before the step
    // they measure.
    void propertyChanged(TComponent*, int code) override {
        ++changes;
        lastCode = code;
    }
    // Counts initialisation notices, which InitializePlanner sends once.
    void propertyInit(TComponent*) override { ++inits; }
    int changes = 0;
    int inits = 0;
    int lastCode = 0;
};

class PlannerControllerTest : public ::testing::Test {
protected:
    PlannerWorld world;
    TVynPlannerController2& planner = *world.planner;
};

TEST_F(PlannerControllerTest, PublishedPropertiesFollowTheFileOrder) {
    std::string names;
    // Names are joined with a trailing space each, so the expected string ends in a space.
    for (PPropInfo p : TVynPlannerController2::StaticClass()->properties()) names += p->Name + " ";
    EXPECT_EQ(names,
              "Name Tag OnChange OnStartChange OnEndChange AntennaSize DescData DescParts LOMData Application "
              "QuoteDataSet DestinationQDS AntennaData AxisPolKitData FeedData MotorData MotorAccess AddCharges "
              "AntennaSizes FeedHeat AntennaMount STDOptions STDSpares IFLCable DehydratorData TypeApprovedData "
              "HotAirDeIceData AntiIcingData SnowShieldData OptionsData AntIFL TypeApproval Band Polarization "
              "IncludeMotorization MotorTracking Motorization MotorVoltage MotorSpeed MotorCableLength MotorUpgrade "
              "AntennaHeating FeedHeater ReflectorHeater LightningRod OceanPackaging EmergencyLight LNASupportKit "
              "FeedWindow LMKDSSpareKit MKHXSpareMotor InterfacilityLink TransmitWaveGuide CableRunType "
              "LBandCableLength LBandCableRuns LBand50Ohm LBand75Ohm TransmitWaveGuideRuns LBand50OhmRuns "
              "LBand75OhmRuns IncludeDehydrator DehydratorVoltage DehydratorTubeLength PipeMount StandardOptions "
              "StandardSpares AntennaSelection AnchorBolt TemplateKit FeedSystem CrossAxisWaveKit CrossPotWaveguide "
              "LNASupportKitPart MotorType MotorController MotorResolver LocalMotorControl PolarizationDrive "
              "SnowShield AntiIceController DeIceOptions DeIce DeIceType DeIceControllerCable AntennaSizeString "
              "PrintToQuote WizardFileName QuoteFileName ExcelFileName WordFileName AntennasDiscount CableDiscount "
              "OnAntennaChange OnMotorizationChange OnWizardLoaded ");
}

// Several published properties are views onto indexed storage. FeedWindow and MKHXSpareMotor are
// option slots 4 and 6; the cable properties are the per-kind length and run-count slots. Setting
// through RTTI must reach the slot the indexed getter reads.
TEST_F(PlannerControllerTest, IndexedPropertiesReachTheirSlots) {
    struct Case {
        const char* name;
        std::int64_t value;
        std::function<std::int64_t()> read;
    };
    const Case cases[] = {
        {"FeedWindow", oaDoNotAdd, [&] { return planner.GetOptionAdd(4); }},
        {"MKHXSpareMotor", oaAddToQuote, [&] { return planner.GetOptionAdd(6); }},
        {"TransmitWaveGuide", 70, [&] { return planner.GetCableLength(kTransmitWaveGuide); }},
        {"LBand50Ohm", 71, [&] { return planner.GetCableLength(kLBand50Ohm); }},
        {"LBand75Ohm", 72, [&] { return planner.GetCableLength(kLBand75Ohm); }},
        {"TransmitWaveGuideRuns", 3, [&] { return planner.GetRunCount(kTransmitWaveGuide); }},
        {"LBand50OhmRuns", 5, [&] { return planner.GetRunCount(kLBand50Ohm); }},
        {"LBand75OhmRuns", 6, [&] { return planner.GetRunCount(kLBand75Ohm); }},
    };
    for (const Case& c : cases) {
        SetOrdProp(&planner, GetPropInfo(&planner, c.name), c.value);
        EXPECT_EQ(c.read(), c.value) << c.name;
    }
    // AntiIceController is a string property stored as the kAntiIceController part number.
    SetStrProp(&planner, GetPropInfo(&planner, "AntiIceController"), "AIC-120");
    EXPECT_EQ(planner.GetPartNumber(kAntiIceController), "AIC-120");
}

// OnMotorizationChange fires only when Motorization actually changes. It fires at No (SemiFixed to
// Fixed), at the upgrade (back to SemiFixed) and at Yes (Motorized), giving 3. Optional and a
// repeated Yes fire nothing.
TEST_F(PlannerControllerTest, MotorizationNoFixesTheAntennaAndUpgradeMakesItUpgradeable) {
    int motorizationChanges = 0;
    planner.OnMotorizationChange.set([&](TObject*) { ++motorizationChanges; });
    planner.SetMotorUpgrade(muCanBeUpgradedToMotorized);
    ASSERT_EQ(planner.Motorization(), TVynAntennaMotorization::SemiFixed);

    planner.SetIncludeMotorization(M::No);
    EXPECT_EQ(planner.Motorization(), TVynAntennaMotorization::Fixed);
    EXPECT_EQ(planner.MotorUpgrade(), muCannotBeUpgradedToMotorized);
    EXPECT_EQ(motorizationChanges, 1);

    planner.SetMotorUpgrade(muCanBeUpgradedToMotorized);
    EXPECT_EQ(planner.Motorization(), TVynAntennaMotorization::SemiFixed);

    planner.SetIncludeMotorization(M::Optional);  // changes nothing else
    EXPECT_EQ(planner.Motorization(), TVynAntennaMotorization::SemiFixed);
    planner.SetIncludeMotorization(M::Yes);
    EXPECT_EQ(planner.Motorization(), TVynAntennaMotorization::Motorized);
    planner.SetIncludeMotorization(M::Yes);  // unchanged: no event
    EXPECT_EQ(motorizationChanges, 3);
}

// Any approval other than NotRequired sets Application to TX, even when the approval is unchanged.
// NotRequired leaves the application as it is.
TEST_F(PlannerControllerTest, TypeApprovalMakesTheApplicationTransmitAndKeepsItAfterwards) {
    ASSERT_EQ(planner.Application(), TReceiveTransmit::Unknown);
    planner.SetTypeApproval(TTypeApproval::EUTELSAT);
    EXPECT_EQ(planner.Application(), TReceiveTransmit::TX);
    planner.SetTypeApproval(TTypeApproval::NotRequired);
    EXPECT_EQ(planner.Application(), TReceiveTransmit::TX);
    // Also when the value is unchanged.
    planner.SetTypeApproval(TTypeApproval::APSTAR);
    planner.SetApplication(TReceiveTransmit::RX);
    planner.SetTypeApproval(TTypeApproval::APSTAR);
    EXPECT_EQ(planner.Application(), TReceiveTransmit::TX);
}

// A T feed makes the application TX and sets 1 or 2 transmit runs; an R feed makes it RX with no
// transmit runs. The L-band runs are 1, 2, 2 or 4, and an unknown feed resets every run count to
// 0.
TEST_F(PlannerControllerTest, TheFeedSetsApplicationAndRunCounts) {
    struct Case {
        const char* feed;
        TTypeApproval approval;
        TReceiveTransmit application;
        int transmitRuns, lband75Runs, lband50Runs, lbandRuns;
    };
    const Case cases[] = {
        {"FD37-2T", TTypeApproval::NotRequired, TReceiveTransmit::TX, 1, 1, 1, 1},
        {"FD37-4T", TTypeApproval::NotRequired, TReceiveTransmit::TX, 2, 2, 2, 2},
        {"FD37-2R", TTypeApproval::NotRequired, TReceiveTransmit::RX, 0, 2, 2, 2},
        {"FD37-4R", TTypeApproval::NotRequired, TReceiveTransmit::RX, 0, 4, 4, 4},
        {"NO-SUCH-FEED", TTypeApproval::NotRequired, TReceiveTransmit::RX, 0, 0, 0, 0},
        {"NO-SUCH-FEED", TTypeApproval::INTELSAT, TReceiveTransmit::TX, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        planner.SetTypeApproval(c.approval);
        // Each case starts from RX, run counts of 9 and an empty feed, so setting the feed is
        // always a change and its effects are visible.
        planner.SetApplication(TReceiveTransmit::RX);
        planner.SetLBandCableRuns(9);
        planner.SetRunCount(kTransmitWaveGuide, 9);
        planner.SetPartNumber(kFeedSystem, "");
        planner.SetPartNumber(kFeedSystem, c.feed);
        EXPECT_EQ(planner.Application(), c.application) << c.feed;
        EXPECT_EQ(planner.GetRunCount(kTransmitWaveGuide), c.transmitRuns) << c.feed;
        EXPECT_EQ(planner.GetRunCount(kLBand75Ohm), c.lband75Runs) << c.feed;
        EXPECT_EQ(planner.GetRunCount(kLBand50Ohm), c.lband50Runs) << c.feed;
        EXPECT_EQ(planner.LBandCableRuns(), c.lbandRuns) << c.feed;
    }
}

// While loading, the feed number is stored but not applied. Application and runs stay, and the
// feed's LNA kits are not added to the standard options.
TEST_F(PlannerControllerTest, TheFeedIsNotAppliedWhileLoading) {
    planner.SetBand(TBand::Ku);
    planner.SetAntennaSize(as37Meter);
    planner.SetLoadingFlag(true);
    planner.SetPartNumber(kFeedSystem, "FD37-4R");
    planner.SetLoadingFlag(false);
    EXPECT_EQ(planner.Application(), TReceiveTransmit::Unknown);
    EXPECT_EQ(planner.LBandCableRuns(), 0);
    EXPECT_EQ(partNumbersOf(planner.StandardOptions()), (std::vector<std::string>{"LRK-37", "OCP-37"}));
}

// The L-band length and run count go to both the 50 and 75 ohm slots and never touch the transmit
// waveguide.
TEST_F(PlannerControllerTest, LBandLengthAndRunsCopyToBothLBandSlots) {
    planner.SetCableLength(kTransmitWaveGuide, 80);
    planner.SetLBandCableLength(150);
    EXPECT_EQ(planner.GetCableLength(kLBand50Ohm), 150);
    EXPECT_EQ(planner.GetCableLength(kLBand75Ohm), 150);
    EXPECT_EQ(planner.GetCableLength(kTransmitWaveGuide), 80);
    planner.SetLBandCableRuns(3);
    EXPECT_EQ(planner.GetRunCount(kLBand50Ohm), 3);
    EXPECT_EQ(planner.GetRunCount(kLBand75Ohm), 3);
    EXPECT_EQ(planner.GetRunCount(kTransmitWaveGuide), 0);
}

// Each file-name property replaces or adds its own extension: .uvk, .mzt, or .doc for both the
// Excel and Word names.
TEST_F(PlannerControllerTest, FileNamesTakeTheirExtensions) {
    struct Case {
        const char* property;
        const char* value;
        const char* stored;
    };
    const Case cases[] = {
        {"WizardFileName", "/jobs/station", "/jobs/station.uvk"},
        {"WizardFileName", "/jobs/station.txt", "/jobs/station.uvk"},
        {"QuoteFileName", "/jobs/station.txt", "/jobs/station.mzt"},
        {"QuoteFileName", "station", "station.mzt"},
        {"ExcelFileName", "station.xls", "station.doc"},
        {"WordFileName", "station.rtf", "station.doc"},
        // An extension alone names no file: an empty name stays empty.
        {"WizardFileName", "", ""},
    };
    for (const Case& c : cases) {
        PPropInfo prop = GetPropInfo(&planner, c.property);
        SetStrProp(&planner, prop, c.value);
        EXPECT_EQ(GetStrProp(&planner, prop), c.stored) << c.property << " " << c.value;
    }
}

// The setters fall into kinds. "A" setters broadcast code -1 and mark the quote stale, "S" setters
// only mark it stale, and "P" setters do neither. QuoteFileName does neither, while WizardFileName
// marks the quote stale. Among part numbers, AntennaSelection and DeIceOptions announce, but
// AntiIceController only marks the quote stale.
TEST_F(PlannerControllerTest, SetterKindsAnnounceAndMarkTheQuoteStale) {
    CountingListener listener;
    Subscribe(&planner, &listener);
    struct Case {
        const char* what;
        std::function<void()> change;
        bool announces;
        bool stale;
    };
    const Case cases[] = {
        {"Band (A)", [&] { planner.SetBand(TBand::Ku); }, true, true},
        {"PipeMount (A)", [&] { planner.SetPipeMount(pmVerticalPipeMount); }, true, true},
        {"MotorVoltage (S)", [&] { planner.SetMotorVoltage(mv380Volts); }, false, true},
        {"option (S)", [&] { planner.SetOptionAdd(0, oaDoNotAdd); }, false, true},
        {"AntennasDiscount (S)", [&] { planner.SetAntennasDiscount(0.1); }, false, true},
        {"QuoteFileName", [&] { planner.SetQuoteFileName("q"); }, false, false},
        {"WizardFileName", [&] { planner.SetWizardFileName("w"); }, false, true},
        {"MotorCableLength (P)", [&] { planner.SetMotorCableLength(250); }, false, false},
        {"CableRunType (P)", [&] { planner.SetCableRunType(cr50Ohm); }, false, false},
        {"run count (P)", [&] { planner.SetRunCount(kLBand50Ohm, 7); }, false, false},
        {"AntennaSelection", [&] { planner.SetPartNumber(kAntennaSelection, "ANT37-MT"); }, true, true},
        {"AntiIceController", [&] { planner.SetPartNumber(kAntiIceController, "AIC-120"); }, false, true},
        {"DeIceOptions", [&] { planner.SetPartNumber(kDeIceOptions, "HAD37-WE"); }, true, true},
    };
    for (const Case& c : cases) {
        planner.BuildQuote();  // clears the stale mark
        ASSERT_FALSE(planner.QuoteStale()) << c.what;
        listener.changes = 0;
        c.change();
        EXPECT_EQ(listener.changes > 0, c.announces) << c.what;
        if (c.announces) EXPECT_EQ(listener.lastCode, -1) << c.what;
        EXPECT_EQ(planner.QuoteStale(), c.stale) << c.what;
    }
    Unsubscribe(&planner, &listener);
}

// BuildQuote on a controller that was never changed leaves the quote table as it was.
TEST_F(PlannerControllerTest, ANeverChangedControllerBuildsNoQuote) {
    world.quote().AddNew()->SetPartNo("KEEP-ME");
    planner.BuildQuote();
    ASSERT_EQ(world.quote().Count(), 1);
    EXPECT_EQ(world.quote().Items(0)->PartNo(), "KEEP-ME");
}

// A size change fires OnAntennaChange once and clears the snow shield. It sets the de-icing
// controller cable to 100 and recomputes approvals, motorizations, availability and the size
// string. It also rebuilds the standard options and spares.
TEST_F(PlannerControllerTest, AntennaSizeChangeRecomputesTheSizeState) {
    planner.SetBand(TBand::Ku);
    planner.SetPartNumber(kFeedSystem, "FD37-2T");
    planner.SetPartNumber(kSnowShield, "SNS-24PF");
    planner.SetDeIceControllerCable(40);
    int antennaChanges = 0;
    planner.OnAntennaChange.set([&](TObject*) { ++antennaChanges; });

    planner.SetAntennaSize(as37Meter);
    EXPECT_EQ(antennaChanges, 1);
    EXPECT_EQ(planner.GetPartNumber(kSnowShield), "");
    EXPECT_EQ(planner.DeIceControllerCable(), 100);
    EXPECT_EQ(planner.SizeTypeApprovals(), (TTypeApproved{TTypeApproval::NotRequired, TTypeApproval::EUTELSAT}));
    EXPECT_EQ(planner.SizeMotorizations(),
              (TSet<TVynAntennaMotorization>{TVynAntennaMotorization::Motorized, TVynAntennaMotorization::SemiFixed}));
    EXPECT_TRUE(planner.CanBeMotorized());
    EXPECT_TRUE(planner.DeIceAvailable());
    EXPECT_TRUE(planner.IFLAvailable());
    EXPECT_EQ(planner.AntennaSizeString(), "3.7 Meter");
    // Options of the size and band (one is unknown to the database), then the feed's LNA kits.
    EXPECT_EQ(partNumbersOf(planner.StandardOptions()),
              (std::vector<std::string>{"LRK-37", "OCP-37", "LSK37", "LSK37-2"}));
    // Spares of the categories in their order; an unknown category is skipped.
    EXPECT_EQ(partNumbersOf(planner.StandardSpares()),
              (std::vector<std::string>{"SPF-37-1", "SPF-37-2", "SPM-37-1"}));
    // Every rebuilt part starts as add-as-option and points at its database entry.
    for (TPartList* list : {&planner.StandardOptions(), &planner.StandardSpares()})
        for (int i = 0; i < list->Count(); ++i) {
            EXPECT_EQ(list->Items(i)->FOptionAdd, oaAddAsOption);
            EXPECT_NE(list->Items(i)->Entry(), nullptr);
        }
    EXPECT_EQ(planner.StandardOptions().Items(0)->FGroup, "Standard Options");
    EXPECT_EQ(planner.StandardSpares().Items(0)->FGroup, "Standard Spares");

    // A new size replaces every part, so earlier choices are lost.
    planner.StandardOptions().Items(0)->FOptionAdd = oaAddToQuote;
    planner.SetAntennaSize(as18MeterTamsel);
    // The feed's LNA kits stay whatever the size.
    EXPECT_EQ(partNumbersOf(planner.StandardOptions()), (std::vector<std::string>{"LSK37", "LSK37-2"}));
    EXPECT_EQ(planner.StandardSpares().Count(), 0);
    EXPECT_FALSE(planner.IFLAvailable());  // "NOTREQUIRED" for this size
    EXPECT_FALSE(planner.DeIceAvailable());
    EXPECT_FALSE(planner.CanBeMotorized());
    planner.SetAntennaSize(as37Meter);
    // Back at 3.7 m the first option is rebuilt with its default rather than the oaAddToQuote set
    // before.
    EXPECT_EQ(planner.StandardOptions().Items(0)->FOptionAdd, oaAddAsOption);
}

// A size with no row keeps the previous approvals but empties the motorizations and the size
// string.
TEST_F(PlannerControllerTest, SizeApprovalsStayWhenTheSizeHasNoRow) {
    planner.SetAntennaSize(as24MPrimeFocusTypeApproved);
    const TTypeApproved approvals = planner.SizeTypeApprovals();
    planner.SetAntennaSize(as93Meter);
    EXPECT_EQ(planner.SizeTypeApprovals(), approvals);
    EXPECT_TRUE(planner.SizeMotorizations().empty());
    EXPECT_EQ(planner.AntennaSizeString(), "");
    EXPECT_TRUE(planner.IFLAvailable());  // no row: the section applies
}

TEST_F(PlannerControllerTest, DeIcingAvailabilityFallsBackToAntiIcingPads) {
    planner.SetAntennaSize(as24MPrimeFocusTypeApproved);  // only anti-icing pads for this size
    EXPECT_TRUE(planner.DeIceAvailable());
    // With the anti-icing table unlinked, the state is recomputed only on a size change, hence the
    // round trip through 3.7 m.
    planner.SetAntiIcingData(nullptr);
    planner.SetAntennaSize(as37Meter);
    planner.SetAntennaSize(as24MPrimeFocusTypeApproved);
    EXPECT_FALSE(planner.DeIceAvailable());
}

// The feed heater is turned off only when the first de-icing row for the size and type includes
// one. A size round trip makes the new type take effect.
TEST_F(PlannerControllerTest, ADeIcingSystemWithFeedHeaterTurnsTheFeedHeaterOff) {
    planner.SetFeedHeater(fhYes);
    planner.SetDeIceType(ditWaltonElectric);  // first 3.7 m row of this type has no feed heater
    planner.SetAntennaSize(as37Meter);
    EXPECT_EQ(planner.FeedHeater(), fhYes);
    planner.SetDeIceType(ditFullElectric);    // this one includes it
    planner.SetAntennaSize(as18MeterTamsel);
    planner.SetAntennaSize(as37Meter);
    EXPECT_EQ(planner.FeedHeater(), fhNo);
}

// UpgradeableSize holds for the sizes marked true, and MountAvailable for the Tamsel sizes.
// MotorUpgradeApplies needs both an upgradeable size and IncludeMotorization set to No.
TEST_F(PlannerControllerTest, Predicates) {
    struct Case {
        TAntennaSize size;
        bool upgradeable, mount;
    };
    const Case sizes[] = {{as12MeterTamsel, false, true},  {as24MPrimeFocusTypeApproved, false, false},
                          {as30MeterTamsel, false, true},  {as36MeterTamsel, false, true},
                          {as37Meter, true, false},        {as45Meter, true, false},
                          {as46Meter, true, false},        {static_cast<TAntennaSize>(17), true, false},
                          {as56Meter, false, false}};
    for (const Case& c : sizes) {
        planner.SetAntennaSize(c.size);
        EXPECT_EQ(planner.UpgradeableSize(), c.upgradeable) << int(c.size);
        EXPECT_EQ(planner.MountAvailable(), c.mount) << int(c.size);
        planner.SetIncludeMotorization(M::No);
        EXPECT_EQ(planner.MotorUpgradeApplies(), c.upgradeable) << int(c.size);
        planner.SetIncludeMotorization(M::Optional);
        EXPECT_FALSE(planner.MotorUpgradeApplies()) << int(c.size);
    }
    const std::pair<TTypeApproval, bool> approvals[] = {{TTypeApproval::NotRequired, false},
                                                        {TTypeApproval::INTELSAT, true},
                                                        {TTypeApproval::EUTELSAT, true},
                                                        {TTypeApproval::APSTAR, true}};
    // Any approval but NotRequired counts as type approved, and the feed can then no longer be
    // selected.
    for (auto [approval, approved] : approvals) {
        planner.SetTypeApproval(approval);
        EXPECT_EQ(planner.IsTypeApproved(), approved);
        EXPECT_EQ(planner.FeedSelectable(), !approved);
    }
    // The snow-shield check on the de-icing option ignores case, so "sns-24pf" matches.
    planner.SetPartNumber(kDeIceOptions, "sns-24pf");
    EXPECT_TRUE(planner.DeIceOptionIsSnowShield());
    planner.SetPartNumber(kDeIceOptions, "AIP-24P");
    EXPECT_FALSE(planner.DeIceOptionIsSnowShield());
}

// CheckDataConnections appends one line per unset link, in a fixed order, and returns false when
// any link is missing. A bare controller reports all 22.
TEST_F(PlannerControllerTest, CheckDataConnectionsNamesEveryMissingLink) {
    TStringList lines;
    EXPECT_TRUE(planner.CheckDataConnections(lines));
    EXPECT_EQ(lines.Count(), 0);

    // The data container's controller leaves five links unset.
    planner.SetTypeApprovedData(nullptr);
    planner.SetSnowShieldData(nullptr);
    planner.SetAntiIcingData(nullptr);
    planner.SetHotAirDeIceData(nullptr);
    planner.SetAntIFL(nullptr);
    EXPECT_FALSE(planner.CheckDataConnections(lines));
    ASSERT_EQ(lines.Count(), 5);
    EXPECT_EQ(lines.Strings(0), "No Data Connection for Type Approved Data");
    EXPECT_EQ(lines.Strings(1), "No Data Connection for Hot Air Deice");
    EXPECT_EQ(lines.Strings(2), "No Data Connection for Icing Data");
    EXPECT_EQ(lines.Strings(3), "No Data Connection for Snow Shields");
    EXPECT_EQ(lines.Strings(4), "No Data Connection for Ant I F L");

    TVynPlannerController2 bare(nullptr);
    TStringList all;
    EXPECT_FALSE(bare.CheckDataConnections(all));
    ASSERT_EQ(all.Count(), 22);
    EXPECT_EQ(all.Strings(0), "No Data Connection for L O M Node Data");
}

TEST_F(PlannerControllerTest, ALinkedComponentThatGoesIsForgotten) {
    planner.SetDestinationQDS(world.quotes);
    // Deleting a linked component clears the link through the controller's notification, both in
    // the property and in DataLink.
    delete world.table<TFeedData>("FeedData1");
    EXPECT_EQ(planner.FeedData(), nullptr);
    EXPECT_EQ(planner.DataLink(dlFeedData), nullptr);

    // Setting Ku and then taking a size round trip rebuilds the standard options with the band
    // set, so the list is not empty before the database goes.
    planner.SetAntennaSize(as37Meter);
    planner.SetBand(TBand::Ku);
    planner.SetAntennaSize(as18MeterTamsel);
    planner.SetAntennaSize(as37Meter);
    ASSERT_GT(planner.StandardOptions().Count(), 0);
    delete world.lom;
    world.lom = nullptr;
    EXPECT_EQ(planner.GetLOMData(), nullptr);
    // The parts keep their numbers but no longer point into the database.
    EXPECT_EQ(partNumbersOf(planner.StandardOptions()), (std::vector<std::string>{"LRK-37", "OCP-37"}));
    EXPECT_EQ(planner.StandardOptions().Items(0)->Entry(), nullptr);

    delete world.quotes;
    world.quotes = nullptr;
    // Both links that referred to the deleted quote data set are cleared.
    EXPECT_EQ(planner.QuoteDataSet(), nullptr);
    EXPECT_EQ(planner.DestinationQDS(), nullptr);
}

// A part not linked to the database keeps the number it was given in storedPartNumber, but
// GetPartNumber throws with the message "TPart.GetPartNumber".
TEST_F(PlannerControllerTest, APartWithoutEntryRefusesItsNumber) {
    TPart part;
    part.SetPartNumber("LRK-37");
    EXPECT_EQ(part.storedPartNumber(), "LRK-37");
    try {
        (void)part.GetPartNumber();
        FAIL() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "TPart.GetPartNumber");
    }
}

// Relinking matches present parts by number regardless of case, so "ocp-37" becomes "OCP-37".
// Matched parts keep their choice and gain an entry, and unknown ones stay without an entry. Parts
// of the size that are missing are appended in order.
TEST_F(PlannerControllerTest, RelinkingMergesTheSizesPartsAndLinksByNumber) {
    planner.SetAntennaSize(as37Meter);
    planner.SetBand(TBand::Ku);
    planner.StandardOptions().Clear();
    planner.StandardSpares().Clear();
    auto add = [](TPartList& list, const char* number, TVyn2OptionAdd choice) {
        auto* part = new TPart();
        part->SetPartNumber(number);
        part->FOptionAdd = choice;
        list.Add(part);
    };
    add(planner.StandardOptions(), "ocp-37", oaAddToQuote);
    add(planner.StandardOptions(), "GONE-1", oaAddToQuote);
    add(planner.StandardSpares(), "SPM-37-1", oaDoNotAdd);

    planner.RelinkStandardParts();
    // Present parts keep their choice; missing ones of the size are appended.
    EXPECT_EQ(partNumbersOf(planner.StandardOptions()),
              (std::vector<std::string>{"OCP-37", "GONE-1", "LRK-37"}));
    EXPECT_EQ(planner.StandardOptions().Items(0)->FOptionAdd, oaAddToQuote);
    EXPECT_NE(planner.StandardOptions().Items(0)->Entry(), nullptr);
    EXPECT_EQ(planner.StandardOptions().Items(1)->Entry(), nullptr);  // unknown: kept without entry
    EXPECT_EQ(partNumbersOf(planner.StandardSpares()),
              (std::vector<std::string>{"SPM-37-1", "SPF-37-1", "SPF-37-2"}));
    EXPECT_EQ(planner.StandardSpares().Items(0)->FOptionAdd, oaDoNotAdd);
}

// InitializePlanner broadcasts changes, sends one init notice and marks the quote stale. It also
// rebuilds the 3.7 m spares, giving 3.
TEST_F(PlannerControllerTest, InitializePlannerAnnouncesAndInitialisesBoundControls) {
    CountingListener listener;
    Subscribe(&planner, &listener);
    planner.SetAntennaSize(as37Meter);
    planner.BuildQuote();
    listener.changes = 0;
    planner.InitializePlanner();
    EXPECT_GT(listener.changes, 0);
    EXPECT_EQ(listener.inits, 1);
    EXPECT_TRUE(planner.QuoteStale());
    EXPECT_EQ(planner.StandardSpares().Count(), 3);
    Unsubscribe(&planner, &listener);
}

// Assign copies only the antenna size, so Band stays at its default C.
TEST_F(PlannerControllerTest, AssigningAControllerCopiesOnlyTheSize) {
    TVynPlannerController2 other(nullptr);
    other.SetAntennaSize(as45Meter);
    other.SetBand(TBand::Ka);
    planner.Assign(&other);
    EXPECT_EQ(planner.AntennaSize(), as45Meter);
    EXPECT_EQ(planner.Band(), TBand::C);
}

}  // namespace
}  // namespace vyn
