// quote_rules_test.cpp - building the quote from the planner's selections: the
// rules of each section, adding parts, the description line and the entry order.
#include <planner/planner_controller.h>

#include <gtest/gtest.h>

#include <framework/base/text.h>

#include "planner_test_support.h"

namespace vyn {
namespace {

using testing::Line;
using testing::PlannerWorld;
using testing::entryOf;
using testing::linesOf;
using M = TVyn2IncludeMotorization;

// The description and zero price that the quote gives an entry whose part number the product
// database does not know, as the unknown feed kit and the unmatched cable parts below show.
constexpr const char* kNotFound = "Part Not Found : Call for Price and Availability";

/// A 3.7 m Ku-band station with the given feed.
void configure37(TVynPlannerController2& p, const char* feed) {
    // The feed argument decides the application: FD37-2T yields a transmit station (TX, feed port
    // 2) and FD37-2R a receive-only one, as the tests below check.
    p.SetBand(TBand::Ku);
    p.SetPolarization(TPolarization::Linear);
    p.SetAntennaSize(as37Meter);
    p.SetPartNumber(kAntennaSelection, "ANT37-MT");
    p.SetPartNumber(kFeedSystem, feed);
}

class QuoteRulesTest : public ::testing::Test {
protected:
    PlannerWorld world;
    // Declared after world, so the reference binds to an already constructed PlannerWorld; members
    // initialize in declaration order, and every test gets a fresh world.
    TVynPlannerController2& planner = *world.planner;
    TLOMQuoteList& quote = world.quote();
};

TEST_F(QuoteRulesTest, AFullStationInGroupOrder) {
    configure37(planner, "FD37-2T");
    planner.SetMotorTracking(mtTracking);
    planner.SetMotorSpeed(msMedium);
    planner.SetMotorCableLength(150);
    planner.SetFeedHeater(fhYes);
    planner.SetPartNumber(kDeIceOptions, "HAD37-WE");
    TPartList& options = planner.StandardOptions();
    // Set to add-to-quote, OCP-37 is quoted in its own Standard Options section, while standard
    // parts left at their own setting (LRK-37, LSK37) end up in Options.
    options.Items(options.indexOfPartNumber("OCP-37"))->FOptionAdd = oaAddToQuote;
    // With oaDoNotAdd, LSK37-2 appears nowhere in the expected list.
    options.Items(options.indexOfPartNumber("LSK37-2"))->FOptionAdd = oaDoNotAdd;
    TPartList& spares = planner.StandardSpares();
    spares.Items(spares.indexOfPartNumber("SPF-37-1"))->FOptionAdd = oaAddToQuote;
    // Set before building to show that BuildQuote keeps the contact information it did not
    // produce.
    quote.ContactInfo().CompanyName = "Customer Inc";

    planner.BuildQuote();
    // Sections follow the fixed group order, and entries keep the order they were added within a
    // section: the antenna's charge follows the antenna, and the motor control cable of length 150
    // becomes CCK-150 after the controller ACU37.
    const std::vector<Line> expected = {
        {"ANT37-MT", "Antenna", 1},
        {"CHG-CRT-37", "Antenna", 1},  // the antenna's additional charge
        {"ABK-37", "Antenna", 1},
        {"TPL-37", "Antenna", 1},
        {"MTR37-M", "Motorization", 1},
        {"LMC37", "Motorization", 1},
        {"PDK37", "Motorization", 1},
        {"ACU37", "Motorization", 1},
        {"CCK-150", "Motorization", 1},
        {"RSK37", "Motorization", 1},
        {"FHT37-KU", "Antenna Heating", 1},
        {"HAD37-WE", "Antenna Heating", 1},
        {"OCP-37", "Standard Options", 1},
        {"SPF-37-1", "Standard Spares", 1},
        {"EWG-KU", "IFL Cable and RF Waveguide", 100},
        {"WGC-KU", "IFL Cable and RF Waveguide", 2},
        {"WGT-KU", "IFL Cable and RF Waveguide", 1},
        {"WGG-KU", "IFL Cable and RF Waveguide", 2},
        {"WGS-KU", "IFL Cable and RF Waveguide", 1},
        {"WGA-KU", "IFL Cable and RF Waveguide", 1},
        {"WGH-KU", "IFL Cable and RF Waveguide", 1},
        {"WFT-KU", "IFL Cable and RF Waveguide", 1},
        {"RG6", "IFL Cable and RF Waveguide", 100},
        {"F-CON", "IFL Cable and RF Waveguide", 2},
        {"F-TOOL", "IFL Cable and RF Waveguide", 1},
        {"F-GND", "IFL Cable and RF Waveguide", 2},
        {"F-TIE", "IFL Cable and RF Waveguide", 1},
        {"F-AAK", "IFL Cable and RF Waveguide", 1},
        {"F-HGR", "IFL Cable and RF Waveguide", 1},
        {"F-WFT", "IFL Cable and RF Waveguide", 1},
        {"DHS-115", "Dehydrators", 1},
        {"DHS-TUBE", "Dehydrators", 100},
        {"DHS-REG", "Dehydrators", 1},
        {"DHS-MAN4", "Dehydrators", 1},
        {"DHS-PIN", "Dehydrators", 1},
        {"DHS-DES", "Dehydrators", 1},
        {"CHG-HAZ", "Dehydrators", 1},
        // Outside the group order: alphabetically, "Options" last.
        {"FD37-2T", "Feeds", 1},
        {"XP37", "Feeds", 1},        // named by two kit rows, kept once
        {"XA37-NODB", "Feeds", 1},   // unknown, named twice: two not-found entries
        {"XA37-NODB", "Feeds", 1},
        {"LRK-37", "Options", 1},
        {"LSK37", "Options", 1},
        {"SPF-37-2", "Options", 1},
        {"SPM-37-1", "Options", 1},
    };
    EXPECT_EQ(linesOf(quote), expected);

    // The application and feed port are derived from the feed selection during the build; neither
    // was set directly.
    EXPECT_EQ(planner.Application(), TReceiveTransmit::TX);
    EXPECT_EQ(planner.FeedPort(), 2);
    // A completed build clears the stale flag, so an immediate second BuildQuote would do nothing.
    EXPECT_FALSE(planner.QuoteStale());
    // The description joins size and product, band and application; the application follows a
    // comma with no space.
    EXPECT_EQ(quote.Description(), "3.7 Meter Vyn, Ku-Band,Transmit/Receive");
    EXPECT_EQ(quote.ContactInfo().CompanyName, "Customer Inc");
    EXPECT_TRUE(world.quotes->Active());

    // Only the leading part of each section is marked main; the parts after it in the same section
    // are not.
    for (const char* main : {"ANT37-MT", "MTR37-M", "FHT37-KU", "DHS-115"}) EXPECT_TRUE(entryOf(quote, main)->Main()) << main;
    for (const char* other : {"ABK-37", "LMC37", "HAD37-WE", "DHS-TUBE"}) EXPECT_FALSE(entryOf(quote, other)->Main()) << other;
    // LRK-37 was quoted as an option, while OCP-37, forced to add-to-quote, is a regular entry.
    EXPECT_TRUE(entryOf(quote, "LRK-37")->Option());
    EXPECT_FALSE(entryOf(quote, "OCP-37")->Option());
    // The unknown kit part still gets a line, with the not-found text and no price.
    EXPECT_EQ(entryOf(quote, "XA37-NODB")->Desc(), kNotFound);
    EXPECT_EQ(entryOf(quote, "XA37-NODB")->GetPrice(), 0);
    // The additional charge is an ordinary database entry, with its own description and price.
    EXPECT_EQ(entryOf(quote, "CHG-CRT-37")->Desc(), "Export crating, 3.7 m antenna");
    EXPECT_DOUBLE_EQ(entryOf(quote, "CHG-CRT-37")->GetPrice(), 950.0);
}

// Each discount setting reaches only certain sections: the antennas discount covers antenna, feed
// and dehydrator entries, and the cable discount covers the interfacility cable.
TEST_F(QuoteRulesTest, DiscountsGoToTheirSections) {
    configure37(planner, "FD37-2T");
    planner.SetAntennasDiscount(0.25);
    planner.SetCableDiscount(0.1);
    planner.StandardOptions().Items(0)->FOptionAdd = oaAddToQuote;
    planner.BuildQuote();
    EXPECT_DOUBLE_EQ(entryOf(quote, "ANT37-MT")->Discount(), 0.25);
    EXPECT_DOUBLE_EQ(entryOf(quote, "FD37-2T")->Discount(), 0.25);
    EXPECT_DOUBLE_EQ(entryOf(quote, "DHS-115")->Discount(), 0.25);
    EXPECT_DOUBLE_EQ(entryOf(quote, "RG6")->Discount(), 0.1);
    // The standard-option entry takes neither discount.
    EXPECT_DOUBLE_EQ(entryOf(quote, "LRK-37")->Discount(), 0.0);
}

TEST_F(QuoteRulesTest, AQuoteIsRebuiltOnlyAfterAChange) {
    configure37(planner, "FD37-2T");
    planner.BuildQuote();
    // The count of a fresh build, used as the baseline once a hand-added entry has been appended.
    const int count = quote.Count();
    quote.AddNew()->SetPartNo("HAND-ADDED");
    // BuildQuote is skipped while the quote is not stale, so the hand-added entry survives this
    // call.
    planner.BuildQuote();  // nothing changed: nothing happens
    EXPECT_EQ(quote.Count(), count + 1);
    // Any setter change marks the quote stale; the next build replaces every entry, so the
    // hand-added one is gone and the count drops back to the baseline.
    planner.SetCableDiscount(0.05);
    planner.BuildQuote();
    EXPECT_EQ(quote.Count(), count);
    EXPECT_EQ(entryOf(quote, "HAND-ADDED"), nullptr);
}

TEST_F(QuoteRulesTest, OptionalDehydratorGoesToOptionsWithOneTubing) {
    configure37(planner, "FD37-2T");
    // Optional moves the whole dehydrator kit out of its own section into Options.
    planner.SetIncludeDehydrator(M::Optional);
    planner.BuildQuote();
    const std::vector<Line> options = linesOf(quote, "Options");
    // after the four standard options and three spares
    const std::vector<Line> dehydrator(options.begin() + 7, options.end());
    // As options the parts are listed with quantity 0, except the tubing, which counts 1 instead
    // of its length (100 in the full station), and the hazard charge, which keeps 1.
    EXPECT_EQ(dehydrator, (std::vector<Line>{{"DHS-115", "Options", 0},
                                             {"DHS-TUBE", "Options", 1},
                                             {"DHS-REG", "Options", 0},
                                             {"DHS-MAN4", "Options", 0},
                                             {"DHS-PIN", "Options", 0},
                                             {"DHS-DES", "Options", 0},
                                             {"CHG-HAZ", "Options", 1}}));
    EXPECT_TRUE(linesOf(quote, "Dehydrators").empty());
    EXPECT_FALSE(entryOf(quote, "DHS-115")->Main());
    // Main belongs to a section's leading part, so the dehydrator is no longer main once it sits
    // among the options.
    EXPECT_TRUE(entryOf(quote, "DHS-115")->Option());
}

TEST_F(QuoteRulesTest, DehydratorChoices) {
    struct Case {
        const char* feed;
        M include;
        TDehydratorVoltage voltage;
        int tubeLength;
        std::vector<std::string> parts;  // the dehydrator's part numbers in the quote
    };
    const Case cases[] = {
        {"FD37-2T", M::Yes, dv220Volts, 40, {"DHS-220", "DHS-TUBE", "DHS-REG", "DHS-MAN4", "DHS-PIN", "DHS-DES"}},
        {"FD37-2T", M::Yes, dv115Volts, 0, {"DHS-115", "DHS-REG", "DHS-MAN4", "DHS-PIN", "DHS-DES"}},
        {"FD37-2T", M::No, dv115Volts, 40, {}},
        {"FD37-2R", M::Yes, dv115Volts, 40, {}},  // receive only
    };
    for (const Case& c : cases) {
        // The same planner serves every case; each case differs from the one before in at least
        // one setting, so every BuildQuote really rebuilds.
        configure37(planner, c.feed);
        planner.SetIncludeDehydrator(c.include);
        planner.SetDehydratorVoltage(c.voltage);
        planner.SetDehydratorTubeLength(c.tubeLength);
        planner.BuildQuote();
        std::vector<std::string> parts;
        // Only the DHS- prefix is collected, so the CHG-HAZ charge is not part of these lists.
        for (const Line& l : linesOf(quote))
            if (StartsText("DHS-", l.PartNo)) parts.push_back(l.PartNo);
        // From the cases: 220 V selects DHS-220 instead of DHS-115, a tube length of 0 drops
        // DHS-TUBE, and a receive-only feed drops the dehydrator even when it is included.
        EXPECT_EQ(parts, c.parts) << c.feed << " " << int(c.include);
        // When tubing is quoted, its quantity is the tube length in feet, 40 here.
        if (c.tubeLength && !c.parts.empty()) EXPECT_EQ(entryOf(quote, "DHS-TUBE")->Quantity(), c.tubeLength);
    }
}

TEST_F(QuoteRulesTest, ReceiveOnlyTwoPortLinkCountsTwoRuns) {
    configure37(planner, "FD37-2R");
    // With 150 ft per run over the two runs this feed needs, the cable line counts 2 × 150 = 300.
    planner.SetCableLength(kLBand75Ohm, 150);
    planner.BuildQuote();
    // Per run: two connectors and two ground kits (4 in all), and one each of tie, kit, hanger and
    // feed-through (2 in all), but a single tool for the whole link.
    EXPECT_EQ(linesOf(quote, "IFL Cable and RF Waveguide"),
              (std::vector<Line>{{"RG6", "IFL Cable and RF Waveguide", 300},
                                 {"F-CON", "IFL Cable and RF Waveguide", 4},
                                 {"F-TOOL", "IFL Cable and RF Waveguide", 1},
                                 {"F-GND", "IFL Cable and RF Waveguide", 4},
                                 {"F-TIE", "IFL Cable and RF Waveguide", 2},
                                 {"F-AAK", "IFL Cable and RF Waveguide", 2},
                                 {"F-HGR", "IFL Cable and RF Waveguide", 2},
                                 {"F-WFT", "IFL Cable and RF Waveguide", 2}}));
    EXPECT_EQ(entryOf(quote, "EWG-KU"), nullptr);  // no transmit waveguide
    EXPECT_EQ(planner.Application(), TReceiveTransmit::RX);
    // With a receive-only application the description ends in Receive.
    EXPECT_EQ(quote.Description(), "3.7 Meter Vyn, Ku-Band,Receive");
}

TEST_F(QuoteRulesTest, LinkChoices) {
    struct Case {
        const char* what;
        std::function<void()> setUp;
        std::vector<Line> lines;  // the link's lines, whatever their group
    };
    // In the 50 ohm case the N-type parts replace the F-type ones; the cable counts 200 for the
    // two runs at the default length, and the per-run items scale as in the 75 ohm link.
    const Case cases[] = {
        {"50 ohm run type",
         [&] { planner.SetCableRunType(cr50Ohm); },
         {{"RG8", "IFL Cable and RF Waveguide", 200}, {"N-CON", "IFL Cable and RF Waveguide", 4},
          {"N-TOOL", "IFL Cable and RF Waveguide", 1}, {"N-GND", "IFL Cable and RF Waveguide", 4},
          {"N-TIE", "IFL Cable and RF Waveguide", 2}, {"N-AAK", "IFL Cable and RF Waveguide", 2},
          {"N-HGR", "IFL Cable and RF Waveguide", 2}, {"N-WFT", "IFL Cable and RF Waveguide", 2}}},
        {"optional link",
         [&] { planner.SetInterfacilityLink(M::Optional); },
         {{"RG6", "Options", 0}, {"F-CON", "Options", 0}, {"F-TOOL", "Options", 1}, {"F-GND", "Options", 0},
          {"F-TIE", "Options", 0}, {"F-AAK", "Options", 0}, {"F-HGR", "Options", 0}, {"F-WFT", "Options", 0}}},
        {"no link", [&] { planner.SetInterfacilityLink(M::No); }, {}},
        {"no runs", [&] { planner.SetLBandCableRuns(0); }, {}},
        {"no feed", [&] { planner.SetPartNumber(kFeedSystem, ""); }, {}},
    };
    for (const Case& c : cases) {
        // Every case starts from the same included 75 ohm link, so only the case's own setUp
        // decides the result.
        configure37(planner, "FD37-2R");
        planner.SetInterfacilityLink(M::Yes);
        planner.SetCableRunType(cr75Ohm);
        // An empty feed selection, zero runs or an excluded link each remove every link line.
        c.setUp();
        planner.BuildQuote();
        std::vector<Line> link;
        for (const Line& l : linesOf(quote))
            for (const char* prefix : {"RG", "F-", "N-", "EWG", "WG"})
                if (StartsText(prefix, l.PartNo)) link.push_back(l);
        EXPECT_EQ(link, c.lines) << c.what;
    }
}

TEST_F(QuoteRulesTest, ATypeApprovedSystemTakesApplicationAndPortFromItsTable) {
    planner.SetBand(TBand::Ku);
    planner.SetAntennaSize(as24MPrimeFocusTypeApproved);
    planner.SetTypeApproval(TTypeApproval::INTELSAT);
    planner.SetPartNumber(kAntennaSelection, "TAS24P-KU4");
    planner.SetRunCount(kTransmitWaveGuide, 2);
    planner.SetLBandCableRuns(2);
    // Set last and on purpose to the wrong value: the type-approval table overrides it during the
    // build.
    planner.SetApplication(TReceiveTransmit::RX);
    planner.BuildQuote();

    // The table forces transmit and port 4, even though the application was set to receive.
    EXPECT_EQ(planner.Application(), TReceiveTransmit::TX);
    EXPECT_EQ(planner.FeedPort(), 4);
    // A type-approved antenna brings no separate feed, and only one kit part comes with it in the
    // Antenna section.
    EXPECT_TRUE(linesOf(quote, "Feeds").empty());
    EXPECT_EQ(linesOf(quote, "Antenna"), (std::vector<Line>{{"TAS24P-KU4", "Antenna", 1}, {"ABK-24P", "Antenna", 1}}));
    const std::vector<Line> link = linesOf(quote, "IFL Cable and RF Waveguide");
    // Eight waveguide parts (indices 0 to 7) are followed by eight cable parts (8 to 15).
    ASSERT_EQ(link.size(), 16u);
    // The waveguide quantities are four times their amounts in the one-run full station (100 and 2
    // there), and the tool stays at 1.
    EXPECT_EQ(link[0], (Line{"EWG-KU", "IFL Cable and RF Waveguide", 400}));
    EXPECT_EQ(link[1], (Line{"WGC-KU", "IFL Cable and RF Waveguide", 8}));
    EXPECT_EQ(link[2], (Line{"WGT-KU", "IFL Cable and RF Waveguide", 1}));
    EXPECT_EQ(link[3], (Line{"WGG-KU", "IFL Cable and RF Waveguide", 8}));
    EXPECT_EQ(link[4], (Line{"WGS-KU", "IFL Cable and RF Waveguide", 4}));
    EXPECT_EQ(link[8], (Line{"RG6", "IFL Cable and RF Waveguide", 400}));
    EXPECT_EQ(link[15], (Line{"F-WFT", "IFL Cable and RF Waveguide", 4}));
    // Because the table made the system transmit, the dehydrator is included with quantity 1.
    EXPECT_EQ(entryOf(quote, "DHS-115")->Quantity(), 1);  // transmit: dehydrator included
}

TEST_F(QuoteRulesTest, MotorChoice) {
    struct Case {
        TVyn2MotorTracking tracking;
        TMotorSpeed speed;
        TMotorVoltage voltage;
        const char* motor;  // null: none
    };
    // From the cases: a tracking motor needs speed high or medium, and voltage picks among the
    // medium rows; with fixed or step-track speed no motor is found, and a non-available tracking
    // mode with high speed at 380 V matches no row.
    const Case cases[] = {
        {mtTracking, msHigh, mv208Volts, "MTR37-ST"},
        {mtTracking, msMedium, mv208Volts, "MTR37-M"},  // the first of two medium rows
        {mtTracking, msMedium, mv380Volts, "MTR37-M380"},
        {mtTracking, msFixed, mv208Volts, nullptr},
        {mtTracking, msStepTrack, mv208Volts, nullptr},
        {mtNonTracking, msHigh, mv208Volts, "MTR37-H"},
        {mtNotAvailable, msFixed, mv208Volts, "MTR37-F"},
        {mtNotAvailable, msHigh, mv380Volts, nullptr},
    };
    for (const Case& c : cases) {
        configure37(planner, "FD37-2T");
        planner.SetMotorTracking(c.tracking);
        planner.SetMotorSpeed(c.speed);
        planner.SetMotorVoltage(c.voltage);
        planner.BuildQuote();
        const std::vector<Line> motorization = linesOf(quote, "Motorization");
        std::vector<std::string> motors;
        for (const Line& l : motorization)
            if (StartsText("MTR", l.PartNo)) motors.push_back(l.PartNo);
        EXPECT_EQ(motors, c.motor ? std::vector<std::string>{c.motor} : std::vector<std::string>{})
            << int(c.tracking) << "/" << int(c.speed) << "/" << int(c.voltage);
    }
}

TEST_F(QuoteRulesTest, MotorizationInclusion) {
    struct Case {
        const char* what;
        TAntennaSize size;
        const char* antenna;
        M include;
        TVyn2MotorUpgrade upgrade;
        const char* group;  // of the motor; null: no motorization at all
    };
    // From the cases: included motorization puts the motor in Motorization; Optional, or No on an
    // upgradeable system, puts it in Options; a non-upgradeable system or the fixed 1.8 m size
    // gets none.
    const Case cases[] = {
        {"included", as37Meter, "ANT37-MT", M::Yes, muCannotBeUpgradedToMotorized, "Motorization"},
        {"optional", as37Meter, "ANT37-MT", M::Optional, muCannotBeUpgradedToMotorized, "Options"},
        {"upgradeable", as37Meter, "ANT37-SF", M::No, muCanBeUpgradedToMotorized, "Options"},
        {"not upgradeable", as37Meter, "ANT37-SF", M::No, muCannotBeUpgradedToMotorized, nullptr},
        {"fixed size", as18MeterTamsel, "ANT18-FX", M::Yes, muCannotBeUpgradedToMotorized, nullptr},
    };
    for (const Case& c : cases) {
        planner.SetBand(TBand::Ku);
        planner.SetAntennaSize(c.size);
        planner.SetPartNumber(kAntennaSelection, c.antenna);
        planner.SetIncludeMotorization(c.include);
        planner.SetMotorUpgrade(c.upgrade);
        planner.SetMotorTracking(mtNotAvailable);
        planner.SetMotorSpeed(msFixed);
        planner.SetMotorVoltage(mv208Volts);
        // BuildQuote does nothing on an unchanged quote, and this bump keeps a case that repeats
        // the previous settings from reading a stale quote.
        planner.SetAntennasDiscount(planner.AntennasDiscount() + 0.01);  // always a change
        planner.BuildQuote();
        TLOMQuoteEntry* motor = entryOf(quote, "MTR37-F");
        if (!c.group) {
            EXPECT_EQ(motor, nullptr) << c.what;
            continue;
        }
        ASSERT_NE(motor, nullptr) << c.what;
        EXPECT_EQ(motor->Group(), c.group) << c.what;
        // Unlike optional dehydrator and heating parts, the motor keeps quantity 1 even as an
        // option.
        EXPECT_EQ(motor->Quantity(), 1) << c.what;
        // Main holds only where the motor leads the Motorization section.
        EXPECT_EQ(motor->Main(), std::string(c.group) == "Motorization") << c.what;
    }
}

TEST_F(QuoteRulesTest, UpgradeableSystemsSayHowTheyAreMotorized) {
    configure37(planner, "FD37-2R");
    planner.SetIncludeMotorization(M::No);
    planner.SetMotorUpgrade(muCanBeUpgradedToMotorized);
    planner.BuildQuote();
    // With motorization excluded, the upgrade setting adds Upgradeable or Fixed to the end of the
    // description.
    EXPECT_EQ(quote.Description(), "3.7 Meter Vyn, Ku-Band,Receive,Upgradeable");
    planner.SetMotorUpgrade(muCannotBeUpgradedToMotorized);
    planner.BuildQuote();
    EXPECT_EQ(quote.Description(), "3.7 Meter Vyn, Ku-Band,Receive,Fixed");
}

TEST_F(QuoteRulesTest, ControlCableWithThePatternPart) {
    configure37(planner, "FD37-2T");
    planner.SetMotorTracking(mtTracking);
    planner.SetMotorSpeed(msMedium);
    planner.SetMotorCableLength(150);
    planner.BuildQuote();
    // Looked up by its expanded number; the entry itself keeps the pattern and carries the length
    // separately.
    TLOMQuoteEntry* cable = entryOf(quote, "CCK-150");
    ASSERT_NE(cable, nullptr);
    EXPECT_EQ(cable->PartNo(), "CCK-%0d");
    EXPECT_TRUE(cable->IsCable());
    EXPECT_EQ(cable->CableLength(), 150);
    // The length lives in the cable entry, so the quantity stays 1 instead of counting feet.
    EXPECT_EQ(cable->Quantity(), 1);
    EXPECT_EQ(cable->Group(), "Motorization");
    EXPECT_DOUBLE_EQ(cable->BaseCablePrice(), 150.0);
    EXPECT_DOUBLE_EQ(cable->PricePerFoot(), 3.75);
    // Price is the base plus the per-foot rate times the length: 150 + 3.75 × 150 = 712.5.
    EXPECT_DOUBLE_EQ(cable->GetPrice(), 150.0 + 3.75 * 150);
    EXPECT_NE(entryOf(quote, "ACU37"), nullptr);  // the controller itself comes first
}

TEST_F(QuoteRulesTest, ControlCableWithoutThePatternPart) {
    std::string lomText = PlannerWorld::readFile(testing::plannerFixtures() + "app/data/M_lom.dat");
    // The database row of the pattern part; without it, a control cable cannot be priced by
    // length.
    const std::size_t at = lomText.find("CCK-(*)|");
    ASSERT_NE(at, std::string::npos);
    // Removes the whole row, up to and including its newline, so the rest of the database text
    // stays intact.
    lomText.erase(at, lomText.find('\n', at) - at + 1);
    // A second world built on the altered database text, independent of the fixture's own world.
    PlannerWorld other("DataContainer", lomText);
    TVynPlannerController2& p = *other.planner;
    configure37(p, "FD37-2T");
    p.SetMotorTracking(mtTracking);
    p.SetMotorSpeed(msMedium);
    p.SetMotorCableLength(150);
    p.BuildQuote();
    // Without the pattern row, the literal part number stays as the entry's number and is not
    // found.
    TLOMQuoteEntry* cable = entryOf(other.quote(), "CCK-(*)");
    ASSERT_NE(cable, nullptr);
    EXPECT_FALSE(cable->IsCable());
    // Not being a cable entry, it carries the length of 80... rather, of 150 ft as its quantity
    // instead, with the not-found text and no price.
    EXPECT_EQ(cable->Quantity(), 150);
    EXPECT_EQ(cable->Desc(), kNotFound);
    EXPECT_EQ(cable->GetPrice(), 0);
}

TEST_F(QuoteRulesTest, OtherRemoteCablesAreNamedAfterTheController) {
    configure37(planner, "FD37-2T");
    planner.SetMotorTracking(mtNonTracking);
    planner.SetMotorSpeed(msHigh);
    planner.SetMotorCableLength(80);
    planner.SetPolarization(TPolarization::Circular);  // no polarization drive
    planner.BuildQuote();
    // A non-tracking high-speed motor brings the N variant of local control, and its remote cable
    // takes the controller's name with the length of 80 as quantity; circular polarization removes
    // PDK37, and no separate CCK cable appears.
    EXPECT_EQ(linesOf(quote, "Motorization"), (std::vector<Line>{{"MTR37-H", "Motorization", 1},
                                                                 {"LMC37N", "Motorization", 1},
                                                                 {"ACU37N-(*)", "Motorization", 80},
                                                                 {"RSK37", "Motorization", 1}}));
    EXPECT_EQ(entryOf(quote, "ACU37N-(*)")->Desc(), kNotFound);
}

TEST_F(QuoteRulesTest, HeatingAndDeIcing) {
    struct Case {
        const char* what;
        TAntennaSize size;
        TDeIce deIce;
        const char* options;
        TVyn2FeedHeater feedHeater;
        M heating;
        std::vector<Line> lines;  // every heating line, whatever its group
    };
    // From the cases: a feed heater is quoted with hot-air de-icing unless the de-ice part already
    // includes one (HAD37-WE-FH); anti-icing pads bring their controller, and a snow shield brings
    // its controller cable.
    const Case cases[] = {
        {"hot air with feed heater", as37Meter, diHotAirDeicing, "HAD37-WE", fhYes, M::Yes,
         {{"FHT37-KU", "Antenna Heating", 1}, {"HAD37-WE", "Antenna Heating", 1}}},
        {"heater included in the system", as37Meter, diHotAirDeicing, "HAD37-WE-FH", fhYes, M::Yes,
         {{"HAD37-WE-FH", "Antenna Heating", 1}}},
        {"no feed heater wanted", as37Meter, diHotAirDeicing, "HAD37-WE", fhNo, M::Yes,
         {{"HAD37-WE", "Antenna Heating", 1}}},
        {"optional heating", as37Meter, diHotAirDeicing, "HAD37-WE", fhYes, M::Optional,
         {{"FHT37-KU", "Options", 0}, {"HAD37-WE", "Options", 0}}},
        {"no heating", as37Meter, diHotAirDeicing, "HAD37-WE", fhYes, M::No, {}},
        {"anti-icing pads", as24MPrimeFocusTypeApproved, diAntiIcingPads, "AIP-24P", fhNo, M::Yes,
         {{"AIP-24P", "Antenna Heating", 1}, {"AIC-120", "Antenna Heating", 1}}},
        {"snow shield", as24MPrimeFocusTypeApproved, diAntiIcingPads, "SNS-24PF", fhNo, M::Yes,
         {{"SNS-24PF", "Antenna Heating", 1}, {"SSC-24PF-60", "Antenna Heating", 1}}},
        {"optional snow shield", as24MPrimeFocusTypeApproved, diAntiIcingPads, "SNS-24PF", fhNo, M::Optional,
         {{"SNS-24PF", "Options", 0}, {"SSC-24PF-60", "Options", 1}}},
    };
    for (const Case& c : cases) {
        planner.SetBand(TBand::Ku);
        planner.SetAntennaSize(c.size);
        planner.SetDeIce(c.deIce);
        planner.SetPartNumber(kDeIceOptions, c.options);
        // The controller selection is set in every case but only appears with the anti-icing pads.
        planner.SetPartNumber(kAntiIceController, "AIC-120");
        planner.SetFeedHeater(c.feedHeater);
        planner.SetAntennaHeating(c.heating);
        planner.SetDeIceControllerCable(60);
        // BuildQuote does nothing on an unchanged quote, so this bump forces each case to rebuild.
        planner.SetAntennasDiscount(planner.AntennasDiscount() + 0.01);  // always a change
        planner.BuildQuote();
        std::vector<Line> heating;
        for (const Line& l : linesOf(quote))
            for (const char* prefix : {"FHT", "HAD", "AIP", "AIC", "SNS", "SSC"})
                if (StartsText(prefix, l.PartNo)) heating.push_back(l);
        EXPECT_EQ(heating, c.lines) << c.what;
    }
    // The last case left the optional snow shield in the quote, so its cable entry is the one
    // inspected here.
    TLOMQuoteEntry* controller = entryOf(quote, "SSC-24PF-60");
    ASSERT_NE(controller, nullptr);
    // Like the motor control cable, the controller cable keeps the pattern number and carries the
    // length of 60 separately.
    EXPECT_EQ(controller->PartNo(), "SSC-24PF-%0d");
    EXPECT_TRUE(controller->IsCable());
    EXPECT_EQ(controller->CableLength(), 60);
    EXPECT_DOUBLE_EQ(controller->BaseCablePrice(), 285.0);
    EXPECT_DOUBLE_EQ(controller->PricePerFoot(), 0.4);
}

TEST_F(QuoteRulesTest, MountOnlyForSmallSizesAndSuppliedMounts) {
    struct Case {
        TAntennaSize size;
        TPipeMount mount;
        std::vector<Line> lines;
    };
    // From the cases: only the small 1.8 m size takes a mount, and only when the mount is
    // supplied.
    const Case cases[] = {
        {as18MeterTamsel, pmVerticalPipeMountAndFoot, {{"MNT18-VPF", "Antenna Mount", 1}}},
        {as18MeterTamsel, pmVerticalPipeMount, {{"MNT18-VP", "Antenna Mount", 1}}},
        {as18MeterTamsel, pmCustomerToSupplyPipeMount, {}},
        {as37Meter, pmVerticalPipeMountAndFoot, {}},  // the table has a row, the size takes no mount
    };
    for (const Case& c : cases) {
        planner.SetAntennaSize(c.size);
        planner.SetPipeMount(c.mount);
        // The size and mount alone may repeat the previous state, so the discount is bumped to
        // force a rebuild.
        planner.SetAntennasDiscount(planner.AntennasDiscount() + 0.01);
        planner.BuildQuote();
        EXPECT_EQ(linesOf(quote, "Antenna Mount"), c.lines) << int(c.size) << "/" << int(c.mount);
    }
}

TEST_F(QuoteRulesTest, StandardPartsUnknownToTheDatabaseAreSkippedAndReportedOnce) {
    configure37(planner, "FD37-2T");
    // Builds a standard part with a number absent from the database and marks it for the quote.
    auto add = [](TPartList& list, const char* number) {
        auto* part = new TPart();
        part->SetPartNumber(number);
        part->FOptionAdd = oaAddToQuote;
        list.Add(part);
    };
    add(planner.StandardOptions(), "GONE-1");
    add(planner.StandardSpares(), "GONE-2");
    planner.BuildQuote();
    // Unknown standard parts are left out of the quote without stopping the build.
    EXPECT_EQ(entryOf(quote, "GONE-1"), nullptr);
    EXPECT_EQ(entryOf(quote, "GONE-2"), nullptr);
    EXPECT_NE(entryOf(quote, "LRK-37"), nullptr);  // the known ones are still quoted
    EXPECT_NE(entryOf(quote, "SPM-37-1"), nullptr);
    const auto& messages = world.platform.platform.messages;
    // Both unknown parts are named in a single message rather than one message each.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].text.find("GONE-1"), std::string::npos);
    EXPECT_NE(messages[0].text.find("GONE-2"), std::string::npos);
    // The planner keeps them.
    EXPECT_GE(planner.StandardOptions().indexOfPartNumber("GONE-1"), 0);
}

TEST_F(QuoteRulesTest, AddingParts) {
    configure37(planner, "FD37-2T");
    planner.BuildQuote();
    quote.Clear();
    // An empty part number adds nothing.
    EXPECT_EQ(planner.AddQuotePart("", "Antenna", 1, 0), nullptr);

    // The lookup ignores case; an Options group makes the entry optional and keeps the given
    // quantity and discount.
    TLOMQuoteEntry* e = planner.AddQuotePart("abk-37", "Options", 3, 0.2);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->PartNo(), "ABK-37");  // the database entry's own spelling
    EXPECT_EQ(e->Quantity(), 3);
    EXPECT_TRUE(e->Option());
    EXPECT_DOUBLE_EQ(e->Discount(), 0.2);
    // Already quoted: nothing new, the first entry keeps its settings; the charge still comes.
    TLOMQuoteEntry* antenna = planner.AddQuotePart("ANT37-MT", "Antenna", 1, 0);
    // The quote was cleared, so this adds the antenna with its charge and returns the new entry.
    EXPECT_EQ(antenna, entryOf(quote, "ANT37-MT"));
    // A part already in the quote is not added again and returns null; the existing entry keeps
    // its Options group.
    EXPECT_EQ(planner.AddQuotePart("ABK-37", "Antenna", 1, 0), nullptr);
    EXPECT_EQ(entryOf(quote, "ABK-37")->Group(), "Options");
    // A repeat antenna adds no entry and keeps quantity 1, but appends a second charge.
    EXPECT_EQ(planner.AddQuotePart("ANT37-MT", "Antenna", 5, 0), nullptr);
    // AddQuotePart does not sort: entries stay in call order, Options first.
    EXPECT_EQ(linesOf(quote), (std::vector<Line>{{"ABK-37", "Options", 3},
                                                 {"ANT37-MT", "Antenna", 1},
                                                 {"CHG-CRT-37", "Antenna", 1},
                                                 {"CHG-CRT-37", "Antenna", 1}}));
    // Without a product database nothing is looked up, and nothing is added.
    planner.SetLOMData(nullptr);
    // Without a product database the part cannot be looked up, so nothing is added and the count
    // stays 4.
    EXPECT_EQ(planner.AddQuotePart("NEW-1", "Antenna", 1, 0), nullptr);
    EXPECT_EQ(quote.Count(), 4);
    // Without a quote dataset nothing at all.
    planner.SetQuoteDataSet(nullptr);
    // Without a quote dataset, even a known part returns null.
    EXPECT_EQ(planner.AddQuotePart("ANT37-MT", "Antenna", 1, 0), nullptr);
}

TEST_F(QuoteRulesTest, SortOrder) {
    TLOMQuoteList list;
    // Added in this order; the SortIndex records it.
    const char* groups[] = {"Options",          "Feeds",        "Dehydrators", "Antenna Components",
                            "Antenna",          "Motorization", "options",     "antenna",
                            "Standard Spares",  "Feeds",        "Antenna Mount", "IFL Cable and RF Waveguide",
                            "Standard Options and Spares", "Antenna Heating", "Standard Options", "Options"};
    int n = 0;
    for (const char* g : groups) {
        TLOMQuoteEntry* e = list.AddNew();
        e->SetGroup(g);
        // Part numbers P0 to P15 record each entry's position of addition.
        e->SetPartNo("P" + std::to_string(n++));
    }
    sortQuote(list);
    std::vector<std::string> order;
    for (int i = 0; i < list.Count(); ++i) order.push_back(list.Items(i)->Group() + ":" + std::string(list.Items(i)->PartNo()));
    // Known sections come first in their fixed order; Antenna and antenna share a rank and keep
    // the order they were added; the other groups follow by name, lowercase options among them,
    // and only the exact Options goes last, in addition order.
    EXPECT_EQ(order, (std::vector<std::string>{
                         "Antenna:P4", "antenna:P7", "Motorization:P5", "Antenna Mount:P10", "Antenna Heating:P13",
                         "Standard Options:P14", "Standard Spares:P8", "Standard Options and Spares:P12",
                         "IFL Cable and RF Waveguide:P11", "Dehydrators:P2", "Antenna Components:P3", "Feeds:P1",
                         "Feeds:P9", "options:P6", "Options:P0", "Options:P15"}));

    TLOMQuoteEntry* a = list.Items(0);
    // An entry compares equal to itself; an earlier sorted entry compares below a later one, and a
    // later one above an earlier one.
    EXPECT_EQ(CompareQuoteEntries(a, a), 0);
    EXPECT_LT(CompareQuoteEntries(list.Items(0), list.Items(1)), 0);
    EXPECT_GT(CompareQuoteEntries(list.Items(15), list.Items(14)), 0);
}

}  // namespace
}  // namespace vyn
