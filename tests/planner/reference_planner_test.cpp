// reference_planner_test.cpp - planner files that this program did not write
// (tests/fixtures/reference, built from the byte layouts by make_reference.py):
// the data container's and the wizard's controllers read them to the
// selections chosen there and write them back byte for byte.
#include <gtest/gtest.h>

#include <charconv>

#include <framework/base/datetime.h>
#include <framework/properties/typinfo.h>
#include <framework/streams/stream.h>
#include <planner/planner_controller.h>

#include "framework/base/reference_files.h"
#include "planner_test_support.h"

namespace vyn {
namespace {

using testing::PlannerWorld;
using testing::readBytes;
using testing::referenceFile;
using testing::sameBytes;

/// A published property's value as a planner file holds it: enumerations and
/// named sizes by identifier, numbers in shortest decimal form, texts as they are.
std::string storedForm(const TObject& o, const std::string& name) {
    // A name the object does not publish gives a marker text, so the comparison fails and shows
    // the name instead of crashing.
    const PPropInfo p = GetPropInfo(&o, name);
    if (!p) return "<no property " + name + ">";
    const TTypeInfo* type = p->PropType;
    // Forty bytes hold any 64-bit decimal and any shortest round-trip double.
    char buf[40];
    switch (type->Kind) {
    case TTypeKind::tkEnumeration: return GetEnumName(type, GetOrdProp(&o, p));
    case TTypeKind::tkInteger: {
        const std::int64_t value = GetOrdProp(&o, p);
        std::string ident;
        // Integers with named values, such as the antenna sizes, come back as their identifier;
        // other integers are written as plain decimals.
        if (IntToIdent(type, value, ident)) return ident;
        return std::string(buf, std::to_chars(buf, buf + sizeof buf, value).ptr);
    }
    case TTypeKind::tkFloat:
        // to_chars without a precision gives the shortest text that reads back to the same double,
        // so 0.125 is written as 0.125.
        return std::string(buf, std::to_chars(buf, buf + sizeof buf, static_cast<double>(GetFloatProp(&o, p))).ptr);
    default: return type->isString() ? GetStrProp(&o, p) : "<not a value>";
    }
}

/// Owner name and component name of a link, as a file names it from another owner.
std::string linked(const TObject& o, const std::string& name) {
    const auto* c = dynamic_cast<const TComponent*>(GetObjectProp(&o, GetPropInfo(&o, name)));
    if (!c) return "<none>";
    // A component with an owner is named Owner.Name, the form that links a planner to the
    // container's tables.
    return (c->Owner() ? c->Owner()->Name() + "." : std::string()) + c->Name();
}

// The selections make_reference.py writes, in the file's order.
const std::pair<const char*, const char*> kSelections[] = {
    {"Tag", "0"},
    {"AntennaSize", "as37Meter"},
    {"Application", "TX"},
    {"TypeApproval", "NotRequired"},
    {"Band", "Ku"},
    {"Polarization", "Linear"},
    {"IncludeMotorization", "No"},
    {"MotorTracking", "mtNonTracking"},
    {"Motorization", "SemiFixed"},
    {"MotorVoltage", "mv380Volts"},
    {"MotorSpeed", "msStepTrack"},
    {"MotorCableLength", "250"},
    {"MotorUpgrade", "muCanBeUpgradedToMotorized"},
    {"AntennaHeating", "Optional"},
    {"FeedHeater", "fhYes"},
    {"ReflectorHeater", "rhWaltonGas"},
    {"LightningRod", "oaAddToQuote"},
    {"OceanPackaging", "oaDoNotAdd"},
    {"EmergencyLight", "oaAddAsOption"},
    {"LNASupportKit", "oaAddToQuote"},
    {"FeedWindow", "oaDoNotAdd"},
    {"LMKDSSpareKit", "oaAddAsOption"},
    {"MKHXSpareMotor", "oaAddToQuote"},
    {"InterfacilityLink", "Yes"},
    {"TransmitWaveGuide", "75"},
    {"CableRunType", "cr50Ohm"},
    {"LBandCableLength", "300"},
    {"LBandCableRuns", "1"},
    {"LBand50Ohm", "300"},
    {"LBand75Ohm", "120"},
    {"TransmitWaveGuideRuns", "1"},
    {"LBand50OhmRuns", "1"},
    {"LBand75OhmRuns", "1"},
    {"IncludeDehydrator", "Optional"},
    {"DehydratorVoltage", "dv220Volts"},
    {"DehydratorTubeLength", "40000"},
    {"PipeMount", "pmCustomerToSupplyPipeMount"},
    {"AntennaSelection", "ANT37-SF"},
    {"AnchorBolt", ""},
    {"TemplateKit", ""},
    {"FeedSystem", "FD37-2T"},
    {"CrossAxisWaveKit", ""},
    {"CrossPotWaveguide", ""},
    {"LNASupportKitPart", ""},
    {"MotorType", "MTR37-ST"},
    {"MotorController", ""},
    {"MotorResolver", ""},
    {"LocalMotorControl", ""},
    {"PolarizationDrive", ""},
    {"SnowShield", ""},
    {"AntiIceController", ""},
    {"DeIceOptions", "HAD37-WE"},
    {"DeIce", "diHotAirDeicing"},
    {"DeIceType", "ditWaltonElectric"},
    {"DeIceControllerCable", "60"},
    {"PrintToQuote", "True"},
    {"WizardFileName", "C:\\Stations\\Nordsee Gro\xDF.uvk"},
    {"QuoteFileName", "C:\\Stations\\Nordsee Gro\xDF.mzt"},
    {"ExcelFileName", ""},
    {"WordFileName", "C:\\Stations\\Nordsee Gro\xDF.doc"},
    {"AntennasDiscount", "0.125"},
    {"CableDiscount", "0.05"},
};

// One standard part as stored: number, group and add setting, compared field by field.
struct Part {
    std::string number, group;
    TVyn2OptionAdd optionAdd;
    bool operator==(const Part&) const = default;
};

// Lets gtest print a Part when a comparison fails.
std::ostream& operator<<(std::ostream& os, const Part& p) {
    return os << "{" << p.number << ", " << p.group << ", " << static_cast<int>(p.optionAdd) << "}";
}

std::vector<Part> partsOf(const TPartList& list) {
    std::vector<Part> parts;
    for (int i = 0; i < list.Count(); ++i) {
        const TPart& p = *list.Items(i);
        // A non-fatal check, so every part that is not linked is reported, and the list is still
        // collected for comparison.
        EXPECT_NE(p.Entry(), nullptr) << p.storedPartNumber() << " is not linked to the database";
        parts.push_back({p.storedPartNumber(), p.FGroup, p.FOptionAdd});
    }
    return parts;
}

// The standard options that every reference file must produce, in list order.
const std::vector<Part> kStandardOptions = {{"LRK-37", "Standard Options", oaAddToQuote},
                                            {"OCP-37", "Standard Options", oaAddAsOption},
                                            {"LSK37", "Standard Options", oaDoNotAdd},
                                            {"LSK37-2", "Standard Options", oaAddAsOption}};
// The standard spares, in list order.
const std::vector<Part> kStandardSpares = {{"SPF-37-1", "Standard Spares", oaAddAsOption},
                                           {"SPF-37-2", "Standard Spares", oaDoNotAdd},
                                           {"SPM-37-1", "Standard Spares", oaAddToQuote}};

/// The data container's world with the wizard beside it: its own quote dataset
/// and controller, linked to the container's tables and named by its window's
/// event handlers.
class ReferencePlannerTest : public ::testing::Test {
protected:
    ReferencePlannerTest() {
        // Registers the container's owner globally, so names such as DataContainer.AntennaData1 in
        // a file resolve to the world's tables.
        RegisterGlobalComponent(world.owner.get());
        wizard.SetName("frmVynWizard");
        // The wizard's dataset and controller are created with the wizard as owner and are not
        // deleted here.
        wizardQuotes = new TQuoteDataset(&wizard);
        wizardQuotes->SetName("QuoteDataset1");
        wizardQuotes->SetLOMNodeData(world.lom);
        wizardPlanner = new TVynPlannerController2(&wizard);
        wizardPlanner->SetName("VynPlannerController21");
        // The wizard's controller uses the container's tables, has its own quote dataset, and
        // sends its quotes to the container's dataset.
        world.linkAll(*wizardPlanner);
        wizardPlanner->SetQuoteDataSet(wizardQuotes);
        wizardPlanner->SetDestinationQDS(world.quotes);
        // The handlers do nothing; they are bound under the wizard window's method names so the
        // controller has named handlers.
        auto none = [](TObject*) {};
        wizardPlanner->OnChange.set(none, &wizard, "VynPlannerController21Change");
        wizardPlanner->OnAntennaChange.set(none, &wizard, "VynPlannerController21AntennaChange");
        wizardPlanner->OnMotorizationChange.set(none, &wizard, "VynPlannerController21MotorizationChange");
        wizardPlanner->OnWizardLoaded.set(none, &wizard, "VynPlannerController21WizardLoaded");
    }
    // Unregisters the owner registered in the constructor.
    ~ReferencePlannerTest() override { UnregisterGlobalComponent(world.owner.get()); }

    PlannerWorld world;
    TComponent wizard{nullptr};
    TQuoteDataset* wizardQuotes = nullptr;
    TVynPlannerController2* wizardPlanner = nullptr;
};

TEST_F(ReferencePlannerTest, BothControllersReadTheSelectionsAndWriteTheFilesBack) {
    const struct {
        const char* read;
        bool byWizard;
        const char* written;  // the same selections, in the reading controller's terms
    } cases[] = {
        {"planner.uvk", false, "planner.uvk"},
        {"wizard.uvk", true, "wizard.uvk"},
        // Bare table names are not the wizard's: it keeps its own links and handlers.
        {"planner.uvk", true, "wizard.uvk"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.read) + (c.byWizard ? " read by the wizard" : " read by the data container"));
        // Both controllers persist across the cases, so each load must fully replace what an
        // earlier case read.
        TVynPlannerController2& planner = c.byWizard ? *wizardPlanner : *world.planner;
        TQuoteDataset& quotes = c.byWizard ? *wizardQuotes : *world.quotes;
        TMemoryStream stream(readBytes(referenceFile(c.read)));
        planner.LoadPlanner(stream);

        for (const auto& [name, text] : kSelections) EXPECT_EQ(storedForm(planner, name), text) << name;
        EXPECT_EQ(partsOf(planner.StandardOptions()), kStandardOptions);
        EXPECT_EQ(partsOf(planner.StandardSpares()), kStandardSpares);
        EXPECT_EQ(linked(planner, "AntennaData"), "DataContainer.AntennaData1");
        EXPECT_EQ(linked(planner, "LOMData"), "DataContainer.LOMNodeData1");
        EXPECT_EQ(planner.QuoteDataSet(), &quotes);
        // Only the wizard's controller has a destination dataset; the data container's has none.
        EXPECT_EQ(planner.DestinationQDS(), c.byWizard ? world.quotes : nullptr);

        const TContactInformation& contact = quotes.QuoteList().ContactInfo();
        const struct {
            const char* field;
            const std::string& value;
            const char* expected;
        } fields[] = {
            {"Contact", contact.Contact, "J\xFCrgen Gro\xDF"},
            {"CompanyName", contact.CompanyName, "Nordsee Teleport GmbH"},
            {"JobNumber", contact.JobNumber, "NT-88"},
            {"ProposalNumber", contact.ProposalNumber, ""},
            {"Address1", contact.Address1, "Am Deich 7"},
            {"City", contact.City, "Bremerhaven"},
            {"Country", contact.Country, "Germany"},
            {"ZipCode", contact.ZipCode, "27568"},
            {"Phone", contact.Phone, ""},
            {"Fax", contact.Fax, "+49 471 555 99"},
            {"Title", contact.Title, ""},
        };
        for (const auto& f : fields) EXPECT_EQ(f.value, f.expected) << f.field;
        // The valid date is compared as its encoded day number.
        EXPECT_DOUBLE_EQ(contact.ValidDate, EncodeDate(2027, 6, 30));

        // Written into the world's folder and compared byte for byte with the reference, so any
        // change in field order, encoding or handler names fails.
        const std::string file = world.folder.path() + "written.uvk";
        planner.SaveToFile(file);
        EXPECT_TRUE(sameBytes(readBytes(referenceFile(c.written)), readBytes(file)));
    }
}

}  // namespace
}  // namespace vyn
