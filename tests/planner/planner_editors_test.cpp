// planner_editors_test.cpp - the planner's value editors: what each offers in the
// controller's state, the words it shows and stores, spin steps and refusals.
#include <planner/planner_editors.h>

#include <gtest/gtest.h>

#include <framework/base/exceptions.h>
#include <framework/base/text.h>

#include "planner_test_support.h"

namespace vyn {
namespace {

using testing::PlannerWorld;
using Values = std::vector<std::string>;

// Every test gets its own fixture, and so a fresh PlannerWorld; settings made on the controller in
// one test never reach the next. Keep world declared before planner: members are built in
// declaration order, and planner binds to the controller that world owns.
class PlannerEditorsTest : public ::testing::Test {
protected:

    // Builds a new editor on each call, bound to the fixture's controller and the named property.
    // Tests that store a value and then read it back keep the returned pointer instead of calling
    // this again.
    std::unique_ptr<TRTTIPropertyEditor> editor(const char* prop) {
        return CreatePropertyEditor(&planner, GetPropInfo(&planner, prop));
    }
    // Gathers the choices in the order the editor reports them, so the expected vectors check
    // order as well as content. The editor is built at call time, so the list reflects whatever
    // the controller holds at that moment.
    Values values(const char* prop) {
        Values out;
        editor(prop)->GetValues([&](const std::string& v) { out.push_back(v); });
        return out;
    }

    PlannerWorld world;
    TVynPlannerController2& planner = *world.planner;
};

TEST_F(PlannerEditorsTest, EveryControllerPropertyFindsItsRegisteredEditor) {
    // Pairs each property with the class name the factory must pick; the last three rows show the
    // fallbacks for unregistered enumeration and string properties.
    const std::pair<const char*, const char*> cases[] = {
        {"AntennaSize", "TAntennaSizePropertyEditor"},   {"TypeApproval", "TTypeApproval2PropertyEditor"},
        {"Band", "TVyn2BandPropertyEditor"},             {"Polarization", "TVyn2Polarization"},
        {"FeedSystem", "TVyn2Feed"},                     {"SnowShield", "TSnowShieldPE"},
        {"MotorCableLength", "TCableLengthPropertyEditor"}, {"DehydratorTubeLength", "TCableLengthPropertyEditor"},
        {"LBand50Ohm", "TCableLengthPropertyEditor"},    {"DeIceControllerCable", "TCableLengthPropertyEditor"},
        {"WizardFileName", "TSaveFileNamePE"},           {"QuoteFileName", "TSaveFileNamePE"},
        {"AntennasDiscount", "TDiscountPropertyEditor"}, {"CableDiscount", "TDiscountPropertyEditor"},
        {"DeIce", "TDeIcePE"},                           {"DeIceOptions", "TDeIceOptions"},
        {"AntiIceController", "TAntiIceControllerPE"},  {"LightningRod", "TOptionAdd"},
        {"MKHXSpareMotor", "TOptionAdd"},                {"PipeMount", "TPipeMountPE"},
        {"DeIceType", "TDeIceTypePE"},                   {"Motorization", "TMotorSpeedPE"},
        {"DehydratorVoltage", "TDehydratorVoltagePE"},   {"MotorTracking", "TMotorTracking2"},
        {"MotorVoltage", "TMotorVoltagePE2"},            {"ReflectorHeater", "TReflectorHeaterPE2"},
        {"MotorUpgrade", "TMotorUpdradePE"},             {"FeedHeater", "TFeedHeaterPE"},
        {"PrintToQuote", "TYesNoPE"},                    {"AntennaSelection", "TAntennaSelectionPE"},
        {"TransmitWaveGuideRuns", "TNumberOfRunsPE"},    {"LBandCableRuns", "TNumberOfRunsPE"},
        {"MotorSpeed", "TMotorSpeedPropertyEditor"},     {"CableRunType", "TCableRunTypePE"},
        // Unregistered: the plain enumeration editor offers the identifiers.
        {"IncludeMotorization", "TEnumProperty"},        {"InterfacilityLink", "TEnumProperty"},
        // Part numbers without a registration stay plain strings.
        {"AnchorBolt", "TStringProperty"},
    };
    // The property name is streamed into the failure message, so a mismatch names the row that
    // failed.
    for (const auto& [prop, cls] : cases) EXPECT_EQ(editor(prop)->ClassName(), std::string(cls)) << prop;
    EXPECT_EQ(values("IncludeMotorization"), (Values{"Yes", "No", "Optional"}));
}

TEST_F(PlannerEditorsTest, AntennaSizesByTheirNames) {
    EXPECT_EQ(values("AntennaSize"), (Values{"1.8 Meter Tamsel", "2.4 Meter Prime Focus", "3.7 Meter"}));
    auto ed = editor("AntennaSize");
    // The lowercase "3.7 meter" still selects as37Meter, so names match without regard to case;
    // GetValue then shows the table's own spelling.
    ed->SetValue("3.7 meter");
    EXPECT_EQ(planner.AntennaSize(), as37Meter);
    EXPECT_EQ(ed->GetValue(), "3.7 Meter");
    // An unknown name is ignored without an exception, unlike the motor voltage and option editors
    // further down, which throw.
    ed->SetValue("9 Meter");  // unknown: nothing changes
    EXPECT_EQ(planner.AntennaSize(), as37Meter);
    planner.SetAntennaSize(as93Meter);  // a size the table does not name shows nothing
    EXPECT_EQ(ed->GetValue(), "");
}

TEST_F(PlannerEditorsTest, TypeApprovalsOfTheSize) {
    // The approvals offered depend on the size; with the type-approved prime-focus size they are
    // Not Required and INTELSAT.
    planner.SetAntennaSize(as24MPrimeFocusTypeApproved);
    EXPECT_EQ(values("TypeApproval"), (Values{"Not Required", "INTELSAT"}));
    auto ed = editor("TypeApproval");
    EXPECT_EQ(ed->GetValue(), "Not Required");
    // The lowercase name matches here too, and a name that does not match leaves the stored
    // approval as it was.
    ed->SetValue("intelsat");
    EXPECT_EQ(planner.TypeApproval(), TTypeApproval::INTELSAT);
    EXPECT_EQ(ed->GetValue(), "INTELSAT");
    ed->SetValue("Nope");
    EXPECT_EQ(planner.TypeApproval(), TTypeApproval::INTELSAT);
}

TEST_F(PlannerEditorsTest, BandsOfTheAntennasOfSizeAndApproval) {
    struct Case {
        TAntennaSize size;
        TTypeApproval approval;
        Values bands;
    };
    // Each row sets size and approval, then lists the band names the Band editor must offer for
    // that pair.
    const Case cases[] = {
        {as37Meter, TTypeApproval::NotRequired, {"C-Band", "Ku-Band"}},
        {as18MeterTamsel, TTypeApproval::NotRequired, {"C-Band"}},
        {as24MPrimeFocusTypeApproved, TTypeApproval::INTELSAT, {"Ku-Band"}},
        // The size allows EUTELSAT but no antenna of it is approved so: nothing to offer.
        {as37Meter, TTypeApproval::EUTELSAT, {}},
    };
    // The size is set before the approval on each row. The EUTELSAT row expects an empty list, not
    // an error.
    for (const Case& c : cases) {
        planner.SetAntennaSize(c.size);
        planner.SetTypeApproval(c.approval);
        // Size and approval are streamed as integers so a failure names its row.
        EXPECT_EQ(values("Band"), c.bands) << int(c.size) << "/" << int(c.approval);
    }
    auto ed = editor("Band");
    ed->SetValue("ku-band");
    EXPECT_EQ(planner.Band(), TBand::Ku);
    EXPECT_EQ(ed->GetValue(), "Ku-Band");
    // Only band names are accepted; the identifier "Ku" is ignored, and the band stays Ku from the
    // line before.
    ed->SetValue("Ku");  // an identifier is not a band name
    EXPECT_EQ(planner.Band(), TBand::Ku);
}

TEST_F(PlannerEditorsTest, PolarizationsOfTheFeedsOrTheNoFeedText) {
    planner.SetAntennaSize(as37Meter);
    planner.SetBand(TBand::Ku);
    // With 3.7 meter and Ku the only polarization offered is Linear. Switching to C offers the
    // no-polarization text alone, not an empty list.
    EXPECT_EQ(values("Polarization"), (Values{"Linear"}));
    planner.SetBand(TBand::C);
    EXPECT_EQ(values("Polarization"), (Values{kNoPolarizationText}));
    auto ed = editor("Polarization");
    ed->SetValue("Linear");
    EXPECT_EQ(planner.Polarization(), TPolarization::Linear);
    EXPECT_EQ(ed->GetValue(), "Linear");
    // Storing the no-polarization text selects NoPolarization, and GetValue gives the same text
    // back, so the round trip holds.
    ed->SetValue(kNoPolarizationText);
    EXPECT_EQ(planner.Polarization(), TPolarization::NoPolarization);
    EXPECT_EQ(ed->GetValue(), kNoPolarizationText);
}

TEST_F(PlannerEditorsTest, FeedsOnlyForSizesThatCanGoWithoutApproval) {
    planner.SetAntennaSize(as37Meter);
    planner.SetBand(TBand::Ku);
    planner.SetPolarization(TPolarization::Linear);
    // With Linear the four FD37 feeds are offered; Circular leaves nothing.
    EXPECT_EQ(values("FeedSystem"), (Values{"FD37-2T", "FD37-4T", "FD37-2R", "FD37-4R"}));
    planner.SetPolarization(TPolarization::Circular);
    EXPECT_EQ(values("FeedSystem"), Values{});
}

TEST_F(PlannerEditorsTest, AntennaSelectionFollowsEverySelection) {
    planner.SetAntennaSize(as37Meter);  // an upgradeable size: the motorization must match
    planner.SetTypeApproval(TTypeApproval::NotRequired);
    planner.SetBand(TBand::Ku);
    planner.SetMotorization(TVynAntennaMotorization::Motorized);
    planner.SetMotorSpeed(msStepTrack);
    // With Motorized and step-track speed the only match is ANT37-MT. Changing the speed to medium
    // empties the list.
    EXPECT_EQ(values("AntennaSelection"), (Values{"ANT37-MT"}));
    planner.SetMotorSpeed(msMedium);  // the motorized antenna lacks the speed
    EXPECT_EQ(values("AntennaSelection"), Values{});
    planner.SetMotorization(TVynAntennaMotorization::SemiFixed);
    EXPECT_EQ(values("AntennaSelection"), (Values{"ANT37-SF"}));
    // After the switch to the 1.8 meter size and C band, ANT18-FX is offered while SemiFixed and
    // medium speed are still set.
    planner.SetAntennaSize(as18MeterTamsel);  // not upgradeable: the motorization is not compared
    planner.SetBand(TBand::C);
    EXPECT_EQ(values("AntennaSelection"), (Values{"ANT18-FX"}));
}

TEST_F(PlannerEditorsTest, SnowShieldNotRequiredIsTheEmptyPart) {
    planner.SetAntennaSize(as24MPrimeFocusTypeApproved);
    EXPECT_EQ(values("SnowShield"), (Values{"Not Required", "SNS-24PF"}));
    auto ed = editor("SnowShield");
    // With no snow-shield part stored, the editor shows Not Required.
    EXPECT_EQ(ed->GetValue(), "Not Required");
    ed->SetValue("SNS-24PF");
    EXPECT_EQ(planner.GetPartNumber(kSnowShield), "SNS-24PF");
    // Choosing Not Required clears the stored part number to an empty string rather than storing
    // the text.
    ed->SetValue("Not Required");
    EXPECT_EQ(planner.GetPartNumber(kSnowShield), "");
}

TEST_F(PlannerEditorsTest, MotorChoicesOfTheSize) {
    planner.SetAntennaSize(as37Meter);
    EXPECT_EQ(values("MotorSpeed"), (Values{"Fixed", "Medium", "High"}));
    EXPECT_EQ(values("MotorTracking"), (Values{"Tracking", "Non Tracking"}));
    // Tracking takes the medium motors, or the step-track ones for high speed.
    planner.SetMotorTracking(mtTracking);
    // Tracking leaves only Medium and High; Non Tracking brings Fixed back.
    EXPECT_EQ(values("MotorSpeed"), (Values{"Medium", "High"}));
    planner.SetMotorTracking(mtNonTracking);
    EXPECT_EQ(values("MotorSpeed"), (Values{"Fixed", "Medium", "High"}));
    // Tracking is reset before the size changes. The prime-focus size then offers no speeds and
    // only the Not Available tracking choice.
    planner.SetMotorTracking(mtNotAvailable);
    planner.SetAntennaSize(as24MPrimeFocusTypeApproved);
    EXPECT_EQ(values("MotorSpeed"), Values{});
    EXPECT_EQ(values("MotorTracking"), (Values{"Not Available"}));

    struct Case {
        TVyn2MotorTracking tracking;
        TMotorSpeed speed;
        Values voltages;
    };
    // Each row sets tracking, then speed, on the 3.7 meter size and lists the motor voltages
    // offered. Tracking at fixed speed offers none.
    const Case cases[] = {
        {mtTracking, msMedium, {"208 Volts", "380 Volts"}},
        {mtTracking, msHigh, {"208 Volts"}},  // the step-track motors
        {mtTracking, msFixed, {}},
        {mtNonTracking, msFixed, {"208 Volts"}},
        {mtNonTracking, msStepTrack, {"208 Volts"}},
    };
    planner.SetAntennaSize(as37Meter);
    for (const Case& c : cases) {
        planner.SetMotorTracking(c.tracking);
        planner.SetMotorSpeed(c.speed);
        EXPECT_EQ(values("MotorVoltage"), c.voltages) << int(c.tracking) << "/" << int(c.speed);
    }
    auto ed = editor("MotorVoltage");
    // "380 volts" is accepted without regard to case, but the bare "380" throws Exception, so
    // voltage texts must match in full.
    ed->SetValue("380 volts");
    EXPECT_EQ(planner.MotorVoltage(), mv380Volts);
    EXPECT_THROW(ed->SetValue("380"), Exception);
}

TEST_F(PlannerEditorsTest, FixedListsAndTheirReadableTexts) {
    EXPECT_EQ(values("LightningRod"), (Values{"Add As Option", "Add To Quote", "Do Not Add"}));
    EXPECT_EQ(values("MotorUpgrade"),
              (Values{"Cannot Be Upgraded To Motorized", "Can Be Upgraded To Motorized"}));
    EXPECT_EQ(values("DehydratorVoltage"), (Values{"115 Volts", "220 Volts"}));
    // Only the number of pipe mount choices is checked, not their texts.
    EXPECT_EQ(values("PipeMount").size(), 3u);
    // In the fixture's default state the reflector heater and motorization editors offer nothing.
    EXPECT_EQ(values("ReflectorHeater"), Values{});
    EXPECT_EQ(values("Motorization"), Values{});
    EXPECT_EQ(values("PrintToQuote"), (Values{"No", "Yes"}));
    EXPECT_EQ(values("CableRunType"),
              (Values{"75 Ohm with \"F\" Type Connectors", "50 Ohm with \"N\" Type Connectors"}));
    auto run = editor("CableRunType");
    run->SetValue("75 ohm with \"F\" Type Connectors");  // exact match only
    EXPECT_EQ(planner.CableRunType(), cr75Ohm);
    // The exact text selects cr50Ohm, and GetValue gives back the same quoted text.
    run->SetValue("50 Ohm with \"N\" Type Connectors");
    EXPECT_EQ(planner.CableRunType(), cr50Ohm);
    EXPECT_EQ(run->GetValue(), "50 Ohm with \"N\" Type Connectors");
    // FeedWindow is not in the registration table above; here "do not add", typed in lowercase,
    // stores oaDoNotAdd in the slot read by GetOptionAdd(4).
    auto option = editor("FeedWindow");
    option->SetValue("do not add");
    EXPECT_EQ(planner.GetOptionAdd(4), oaDoNotAdd);
    // An unknown option text throws Exception instead of being ignored.
    EXPECT_THROW(option->SetValue("Maybe"), Exception);
}

TEST_F(PlannerEditorsTest, FeedHeaterAvailability) {
    planner.SetAntennaSize(as37Meter);
    planner.SetBand(TBand::Ku);
    // 3.7 meter with Ku offers No and Yes. The 1.8 meter size offers a single explanatory text,
    // not an empty list.
    EXPECT_EQ(values("FeedHeater"), (Values{"No", "Yes"}));
    planner.SetAntennaSize(as18MeterTamsel);
    EXPECT_EQ(values("FeedHeater"), (Values{"Not Available For Size And Band"}));
}

TEST_F(PlannerEditorsTest, DeIcingKindsTypesAndOptions) {
    planner.SetAntennaSize(as37Meter);
    EXPECT_EQ(values("DeIce"), (Values{"Hot Air De-Icing"}));
    EXPECT_EQ(values("DeIceType"), (Values{"Walton Electric", "Full Electric"}));
    planner.SetDeIce(diHotAirDeicing);
    planner.SetDeIceType(ditWaltonElectric);
    // The second option's shown text carries a suffix after two spaces.
    EXPECT_EQ(values("DeIceOptions"), (Values{"HAD37-WE", "HAD37-WE-FH  (Includes Feed Heater)"}));

    auto ed = editor("DeIceOptions");
    // Storing the suffixed text keeps only the part number, HAD37-WE-FH. GetValue rebuilds the
    // suffixed text, while the plain part reads back plain.
    ed->SetValue("HAD37-WE-FH  (Includes Feed Heater)");
    EXPECT_EQ(planner.GetPartNumber(kDeIceOptions), "HAD37-WE-FH");
    EXPECT_EQ(ed->GetValue(), "HAD37-WE-FH  (Includes Feed Heater)");
    ed->SetValue("HAD37-WE");
    EXPECT_EQ(ed->GetValue(), "HAD37-WE");

    planner.SetAntennaSize(as24MPrimeFocusTypeApproved);
    EXPECT_EQ(values("DeIce"), (Values{"Anti-Icing Pads"}));
    auto deIce = editor("DeIce");
    // Lowercase is accepted, but the spelling without the hyphen throws Exception.
    deIce->SetValue("anti-icing pads");
    EXPECT_EQ(planner.DeIce(), diAntiIcingPads);
    EXPECT_EQ(deIce->GetValue(), "Anti-Icing Pads");
    EXPECT_THROW(deIce->SetValue("Anti Icing Pads"), Exception);
    EXPECT_EQ(values("DeIceOptions"), (Values{"AIP-24P"}));
    // The DeIceOptions editor made before the size change is reused. Once AIP-24P is stored, the
    // anti-ice controller offers AIC-120 and AIC-240.
    ed->SetValue("AIP-24P");
    EXPECT_EQ(values("AntiIceController"), (Values{"AIC-120", "AIC-240"}));
    // After AIP-99, a part the editor did not offer, the controller list is empty.
    ed->SetValue("AIP-99");
    EXPECT_EQ(values("AntiIceController"), Values{});
}

TEST_F(PlannerEditorsTest, CableLengthSteps) {
    struct Case {
        int start;
        bool up;
        int expected;
    };
    // Steps are 25 feet with a floor of 25: 30 down gives 25, 25 down stays 25, 0 down rises to 25
    // and 100 down gives 75. Up adds 25, so 100 gives 125 and -5 gives 20.
    const Case cases[] = {
        {30, false, 25}, {25, false, 25}, {0, false, 25}, {100, false, 75},
        {-5, false, -5},  // negative lengths are not stepped down
        {100, true, 125}, {-5, true, 20},
    };
    auto ed = editor("MotorCableLength");
    // The editor reports exactly the spin attribute, with no other flags.
    EXPECT_EQ(ed->GetAttributes(), paSpin);
    for (const Case& c : cases) {
        planner.SetMotorCableLength(c.start);
        // Each spin returns the new length as plain digits, so 125 shows "125".
        const std::string shown = c.up ? ed->SpinUp() : ed->SpinDown();
        EXPECT_EQ(planner.MotorCableLength(), c.expected) << c.start << (c.up ? " up" : " down");
        EXPECT_EQ(shown, std::to_string(c.expected));
    }
}

// A typed length is taken in the steps the spin button makes, or refused with the reason.
TEST_F(PlannerEditorsTest, TypedCableLengths) {
    struct Case {
        const char* typed;
        bool taken;
    };
    // Accepted: multiples of 25 from 25 up, with surrounding spaces allowed. Refused: zero,
    // negatives, 130 (not a step), text, empty input, exponent notation and a number too large to
    // fit.
    const Case cases[] = {{"250", true},  {" 75 ", true}, {"25", true},  {"0", false},    {"-25", false},
                          {"130", false}, {"abc", false}, {"", false},   {"2.5e2", false}, {"99999999999999999999", false}};
    auto ed = editor("MotorCableLength");
    for (const Case& c : cases) {
        // The length and the message list are reset on every row, so each refusal is checked
        // against 100 and counted alone.
        planner.SetMotorCableLength(100);
        world.platform.platform.messages.clear();
        if (c.taken) {
            ed->SetValue(c.typed);
            // The shown value is the trimmed input, so " 75 " reads back as "75".
            EXPECT_EQ(ed->GetValue(), Trim(c.typed)) << c.typed;
            EXPECT_TRUE(world.platform.platform.messages.empty()) << c.typed;
        } else {
            // A refusal throws EAbort, keeps 100 and posts exactly one message that quotes the
            // typed text verbatim, even when it is empty.
            EXPECT_THROW(ed->SetValue(c.typed), EAbort) << c.typed;
            EXPECT_EQ(planner.MotorCableLength(), 100) << c.typed;
            ASSERT_EQ(world.platform.platform.messages.size(), 1u) << c.typed;
            EXPECT_EQ(world.platform.platform.messages[0].text,
                      std::string(c.typed) +
                          " is not a valid length: type a whole number of feet in steps of 25, such as 250");
        }
    }
}

TEST_F(PlannerEditorsTest, RunCountSteps) {
    struct Case {
        int start;
        bool up;
        int expected;
    };
    // Run counts step by one. Zero does not go below zero, and -1 stays -1 in both directions.
    const Case cases[] = {{2, true, 3}, {0, true, 1}, {-1, true, -1}, {2, false, 1}, {0, false, 0}, {-1, false, -1}};
    auto ed = editor("TransmitWaveGuideRuns");
    for (const Case& c : cases) {
        planner.SetRunCount(kTransmitWaveGuide, c.start);
        // The spin result is checked before the stored count, so the text and the value must
        // agree.
        EXPECT_EQ(c.up ? ed->SpinUp() : ed->SpinDown(), std::to_string(c.expected));
        EXPECT_EQ(planner.GetRunCount(kTransmitWaveGuide), c.expected) << c.start << (c.up ? " up" : " down");
    }
}

TEST_F(PlannerEditorsTest, DiscountsAsPercentages) {
    struct Case {
        const char* typed;
        double stored;
        const char* shown;
    };
    // Percentages are stored as fractions: "12.5" becomes 0.125 and shows as "12.50". 150 is
    // clamped to 1.0 and -3 to 0.0.
    const Case cases[] = {
        {"12.5", 0.125, "12.50"}, {"150", 1.0, "100.00"}, {"-3", 0.0, "0.00"}, {"0", 0.0, "0.00"}, {"33", 0.33, "33.00"},
    };
    auto ed = editor("AntennasDiscount");
    for (const Case& c : cases) {
        ed->SetValue(c.typed);
        EXPECT_DOUBLE_EQ(planner.AntennasDiscount(), c.stored) << c.typed;
        EXPECT_EQ(ed->GetValue(), c.shown) << c.typed;
    }
    // 12.5 is stored first so the refusal below can be seen to leave 0.125 in place.
    ed->SetValue("12.5");
    world.platform.platform.messages.clear();
    // Text that is not a number throws EAbort and posts one message naming the entry.
    EXPECT_THROW(ed->SetValue("abc"), EAbort);
    EXPECT_DOUBLE_EQ(planner.AntennasDiscount(), 0.125);
    ASSERT_EQ(world.platform.platform.messages.size(), 1u);
    EXPECT_EQ(world.platform.platform.messages[0].text, "abc is not a valid entry");
}

TEST_F(PlannerEditorsTest, DiscountSpinStopsAtTheLimits) {
    auto ed = editor("CableDiscount");
    planner.SetCableDiscount(0.125);
    // A spin moves by a tenth of a percent, 0.125 to 0.126. The stored value is compared with a
    // tolerance, since it comes from floating-point arithmetic.
    EXPECT_EQ(ed->SpinUp(), "12.60");
    EXPECT_NEAR(planner.CableDiscount(), 0.126, 1e-12);
    EXPECT_EQ(ed->SpinDown(), "12.50");
    planner.SetCableDiscount(0);
    // At 0 a spin down stays at 0.00, and at 1 a spin up stays at 100.00, so neither limit is
    // crossed.
    EXPECT_EQ(ed->SpinDown(), "0.00");
    EXPECT_EQ(planner.CableDiscount(), 0);
    planner.SetCableDiscount(1);
    EXPECT_EQ(ed->SpinUp(), "100.00");
    EXPECT_EQ(planner.CableDiscount(), 1);
}

TEST_F(PlannerEditorsTest, SaveFileNameThroughThePlatformDialog) {
    auto ed = editor("WizardFileName");
    // The file name editor reports exactly the dialog attribute.
    EXPECT_EQ(ed->GetAttributes(), paDialog);
    // The platform double holds one queued answer; the first Edit uses it up and stores that path.
    world.platform.platform.fileAnswers = {world.folder.path() + "job.uvk"};
    ed->Edit();
    EXPECT_EQ(planner.WizardFileName(), world.folder.path() + "job.uvk");
    ed->Edit();  // cancelled: the name stays
    EXPECT_EQ(planner.WizardFileName(), world.folder.path() + "job.uvk");
}

}  // namespace
}  // namespace vyn
