// catalog_editors_test.cpp - which editor reads each catalog field, and the texts each accepts.
#include <catalog/catalog_editors.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include <catalog/accessory_tables.h>
#include <catalog/antenna_sizes.h>
#include <catalog/antenna_tables.h>
#include <catalog/image_tables.h>
#include <catalog/record_text.h>
#include <framework/properties/property_editor.h>

#include "catalog_test_support.h"

namespace vyn {
namespace {


// One registration check: a record class, one of its published property names, and the class name
// of the editor expected for it.
struct RegistrationCase {
    const TClass* cls;
    const char* property;
    const char* editor;
};

// The same property name can get different editors on different classes. For example, Size uses
// TAntennaSizeProperty in the sizes file but TAntennaSizeDataFilePropertyEditor everywhere else,
// and Bands on TFeedImage falls back to the generic TSetProperty while other Bands fields use
// TBandPropertyEditor.
TEST(CatalogEditorRegistrations, EachFieldFindsItsEditor) {
    const RegistrationCase cases[] = {
        {TVynMotorData::StaticClass(), "Size", "TAntennaSizeDataFilePropertyEditor"},
        {TVynAntennaData::StaticClass(), "Size", "TAntennaSizeDataFilePropertyEditor"},
        {TAxisPolKit::StaticClass(), "Size", "TAntennaSizeDataFilePropertyEditor"},
        {TVynFeedData::StaticClass(), "Size", "TAntennaSizeDataFilePropertyEditor"},
        {TMotorAccessData::StaticClass(), "Size", "TAntennaSizeDataFilePropertyEditor"},
        {TSTDOptionsData::StaticClass(), "Size", "TAntennaSizeDataFilePropertyEditor"},
        {TAntiIce::StaticClass(), "Size", "TAntennaSizeDataFilePropertyEditor"},
        {TSnowShields::StaticClass(), "Size", "TAntennaSizeDataFilePropertyEditor"},
        {THotAirDeIce::StaticClass(), "Size", "TAntennaSizeDataFilePropertyEditor"},
        {TAntennaIFL::StaticClass(), "Size", "TAntennaSizeDataFilePropertyEditor"},
        {TSTDSparesData::StaticClass(), "Size", "TAntennaSizeDataFilePropertyEditor"},
        {TAntennaMountData::StaticClass(), "Size", "TAntennaSizeDataFilePropertyEditor"},
        {TVynTypeApproved::StaticClass(), "Size", "TAntennaSizeDataFilePropertyEditor"},
        {TImageData::StaticClass(), "AntennaSize", "TAntennaSizeDataFilePropertyEditor"},
        {TFeedHeat::StaticClass(), "AntennaSize", "TAntennaSizeDataFilePropertyEditor"},
        {TAntHeatData::StaticClass(), "AntennaSize", "TAntennaSizeDataFilePropertyEditor"},
        {TDataAntennaSizes::StaticClass(), "Size", "TAntennaSizeProperty"},
        {TAntennaIFL::StaticClass(), "IFLCable", "TRequiredPE"},
        {THotAirDeIce::StaticClass(), "DeIce_Type", "TDeIceTypeDataPE"},
        {TAxisPolKit::StaticClass(), "Bands", "TBandPropertyEditor"},
        {TSTDOptionsData::StaticClass(), "Bands", "TBandPropertyEditor"},
        {TVynAntennaData::StaticClass(), "Bands", "TBandPropertyEditor"},
        {TFeedHeat::StaticClass(), "Bands", "TBandPropertyEditor"},
        {TIFLCable::StaticClass(), "Band", "TBandPropertyEditor"},
        {TFeedImage::StaticClass(), "Bands", "TSetProperty"},
        {TVynTypeApproved::StaticClass(), "Band", "TEnumProperty"},  // the registration never chosen
        {THotAirDeIce::StaticClass(), "Feedheater_Incl", "TYesNoPE"},
        {TAntHeatData::StaticClass(), "FeedHeatIncl", "TYesNoPE"},
        {TMotorAccessData::StaticClass(), "SatelliteTracking", "TYesNoPE"},
        {TAntHeatData::StaticClass(), "ReflectorHeater", "TReflectorHeaterPE2"},
        {TAntennaMountData::StaticClass(), "MountOption", "TPipeMountPE"},
        {TVynAntennaData::StaticClass(), "TypeApproved", "TAntennaDatTypeApprovedPropertyEditor"},
        {TDataAntennaSizes::StaticClass(), "TypeApproved", "TAntennaDatTypeApprovedPropertyEditor"},
        {TVynAntennaData::StaticClass(), "Speed", "TMotorSpeedsDataPropertyEditor"},
        {TVynMotorData::StaticClass(), "MotorSpeed", "TMotorSpeedDataPropertyEditor"},
        {TVynMotorData::StaticClass(), "Voltage", "TMotorVoltagePropertyEditor"},
        {TIFLCable::StaticClass(), "CableType", "TCableTypeDFPE"},
        {TDataAntennaSizes::StaticClass(), "Supported", "TBoolProperty"},
        {TVynFeedData::StaticClass(), "Polarization", "TEnumProperty"},
    };
    for (const RegistrationCase& c : cases) {
        // create() hands back an owned record; the unique_ptr frees it after each case.
        std::unique_ptr<TObject> record(c.cls->create());
        PPropInfo prop = GetPropInfo(record.get(), c.property);
        // This stops the test before the editor lookup if the class has no published property of
        // that name.
        ASSERT_NE(prop, nullptr) << c.cls->name() << "." << c.property;
        EXPECT_EQ(FindEditorClass(record.get(), prop)->name(), c.editor) << c.cls->name() << "." << c.property;
    }
}

// One text given to a property's editor. The case records what is stored afterwards, or which
// exception message the editor raises.
struct ValueCase {
    const TClass* cls;
    const char* property;
    std::optional<const char*> before;  // set first, to show what a text leaves unchanged
    const char* text;
    const char* stored;  // the value read back in its default editor form, or the error message
    // When true, SetValue must throw an Exception, and stored holds its exact message.
    bool raises = false;
};

class CatalogFieldTextTest : public ::testing::TestWithParam<ValueCase> {};

// For each case the standard sizes are registered for the case's lifetime, because the size
// editors need a registered list. A fresh record is made, its editor optionally gets the before
// text, and then the editor gets the test text. The result is read back through defaultEditorText
// rather than through the editor under test. That is why sizes and enumerations come back as
// identifiers such as as37Meter.
TEST_P(CatalogFieldTextTest, StoresTheValueOrRaises) {
    const ValueCase& c = GetParam();
    testing::RegisteredSizes sizes(testing::standardSizes());
    std::unique_ptr<TObject> record(c.cls->create());
    PPropInfo prop = GetPropInfo(record.get(), c.property);
    ASSERT_NE(prop, nullptr);
    auto editor = CreatePropertyEditor(record.get(), prop);
    // The before value shows whether an empty or unknown text resets the value or keeps it. For
    // example, Speed "High" followed by "" gives "[]", and CableType "L-Band 75 Ohm" followed by
    // an unknown name keeps ctLBand75Ohm.
    if (c.before) editor->SetValue(*c.before);
    if (c.raises) {
        // If SetValue returns normally the case is failed explicitly. An exception of any other
        // type escapes to the test framework and also fails the case.
        try {
            editor->SetValue(c.text);
            ADD_FAILURE() << "no exception for '" << c.text << "'";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.stored);
        }
    } else {
        editor->SetValue(c.text);
        EXPECT_EQ(defaultEditorText(record.get(), prop), c.stored);
    }
}

// Short names for the record classes that appear most often in the cases below.
const TClass* feed() { return TVynFeedData::StaticClass(); }
const TClass* sizesRow() { return TDataAntennaSizes::StaticClass(); }
const TClass* antenna() { return TVynAntennaData::StaticClass(); }
const TClass* motor() { return TVynMotorData::StaticClass(); }

// Worked results that are easy to miss: on a feed, the identifier text
// "as24MPrimeFocusTypeApproved" after "3.7 Meter" gives as12MeterTamsel, the reset size, not the
// previous value. A motor voltage of "220" after "380" falls to mv208Volts. On IFLCable, "2" is
// read as a nonzero integer and gives True. Set texts may be separated by spaces ("ka ku") and
// always print in declaration order ([Ku,Ka]). "[C/Ku]" yields only [C].
INSTANTIATE_TEST_SUITE_P(
    Catalog, CatalogFieldTextTest,
    ::testing::Values(
        // sizes by name in every file but the antenna-sizes file
        ValueCase{feed(), "Size", {}, "3.7 meter", "as37Meter"},
        ValueCase{feed(), "Size", "3.7 Meter", "as24MPrimeFocusTypeApproved", "as12MeterTamsel"},
        ValueCase{TImageData::StaticClass(), "AntennaSize", {}, "2.4M PRIME FOCUS", "as24MPrimeFocusTypeApproved"},
        // in the antenna-sizes file by identifier (any case) or number
        ValueCase{sizesRow(), "Size", {}, "as24mprimefocustypeapproved", "as24MPrimeFocusTypeApproved"},
        ValueCase{sizesRow(), "Size", {}, "20", "20"},
        ValueCase{sizesRow(), "Size", {}, "3.7 Meter", "'3.7 Meter' is not a valid integer value", true},
        ValueCase{sizesRow(), "Size", {}, "300", "Value must be between 0 and 255", true},
        // an antenna's speed set
        ValueCase{antenna(), "Speed", {}, "Step Track", "[msStepTrack]"},
        ValueCase{antenna(), "Speed", {}, "medium", "[msMedium]"},
        ValueCase{antenna(), "Speed", {}, "All", "[msFixed,msMedium,msHigh,msStepTrack]"},
        ValueCase{antenna(), "Speed", "High", "", "[]"},
        ValueCase{antenna(), "Speed", {}, "StepTrack", "hereStepTrack", true},
        ValueCase{antenna(), "Speed", {}, "[msHigh]", "here[msHigh]", true},
        // a motor's speed
        ValueCase{motor(), "MotorSpeed", "High", "", "msFixed"},
        ValueCase{motor(), "MotorSpeed", {}, "steptrack", "msStepTrack"},
        ValueCase{motor(), "MotorSpeed", {}, "Medium", "msMedium"},
        ValueCase{motor(), "MotorSpeed", {}, "Step Track", "hereStep Track", true},
        ValueCase{motor(), "MotorSpeed", {}, "Fixed", "hereFixed", true},
        ValueCase{motor(), "Voltage", {}, "380", "mv380Volts"},
        ValueCase{motor(), "Voltage", "380", "220", "mv208Volts"},
        // cable types by name; an unknown name changes nothing
        ValueCase{TIFLCable::StaticClass(), "CableType", {}, "l-band 50 ohm", "ctLBand50Ohm"},
        ValueCase{TIFLCable::StaticClass(), "CableType", "L-Band 75 Ohm", "ctTransmit", "ctLBand75Ohm"},
        // Booleans with their own words; other text must be a number
        ValueCase{TAntennaIFL::StaticClass(), "IFLCable", {}, "required", "True"},
        ValueCase{TAntennaIFL::StaticClass(), "IFLCable", "REQUIRED", "NotRequired", "False"},
        ValueCase{TAntennaIFL::StaticClass(), "IFLCable", {}, "2", "True"},
        ValueCase{TAntennaIFL::StaticClass(), "IFLCable", {}, "maybe", "'maybe' is not a valid integer value", true},
        ValueCase{THotAirDeIce::StaticClass(), "Feedheater_Incl", {}, "yes", "True"},
        ValueCase{THotAirDeIce::StaticClass(), "Feedheater_Incl", "Yes", "NO", "False"},
        ValueCase{THotAirDeIce::StaticClass(), "Feedheater_Incl", {}, "True", "'True' is not a valid integer value",
                  true},
        // readable enumeration texts
        ValueCase{THotAirDeIce::StaticClass(), "DeIce_Type", {}, "walton gas", "ditWaltonGas"},
        ValueCase{THotAirDeIce::StaticClass(), "DeIce_Type", {}, "WaltonGas",
                  "Invalid Value in TDeIceTypeDataPE, WaltonGas", true},
        ValueCase{TAntennaMountData::StaticClass(), "MountOption", {}, "vertical pipe mount", "pmVerticalPipeMount"},
        ValueCase{TAntennaMountData::StaticClass(), "MountOption", {}, "pmVerticalPipeMount",
                  "Invalid Value in TPipeMountPE, pmVerticalPipeMount", true},
        ValueCase{TAntHeatData::StaticClass(), "ReflectorHeater", {}, "Walton Electric", "rhWaltonElectric"},
        // sets through the platform's set-from-text conversion
        ValueCase{TAxisPolKit::StaticClass(), "Bands", {}, "[C, Ku]", "[C,Ku]"},
        ValueCase{TAxisPolKit::StaticClass(), "Bands", {}, "ka ku", "[Ku,Ka]"},
        ValueCase{TAxisPolKit::StaticClass(), "Bands", {}, "[C/Ku]", "[C]"},
        ValueCase{TAxisPolKit::StaticClass(), "Bands", {}, "[C,Q]", "Invalid property element: Q", true},
        ValueCase{antenna(), "TypeApproved", {}, "[notrequired,INTELSAT]", "[NotRequired,INTELSAT]"},
        // a single band keeps the plain enumeration editor
        ValueCase{TVynTypeApproved::StaticClass(), "Band", {}, "ku", "Ku"},
        ValueCase{TVynTypeApproved::StaticClass(), "Band", {}, "[Ku]",
                  "Invalid property value [Ku] in TEnumProperty", true}));

// The ASSERT checks that no earlier test left a sizes component registered. With none registered,
// the size editor's SetValue leaves the stored size unchanged, and no error is expected.
TEST(CatalogSizeEditor, DoesNothingWhileNoSizesAreRegistered) {
    ASSERT_EQ(antennaSizes(), nullptr);
    TVynFeedData record;
    record.FSize = as37Meter;
    auto editor = CreatePropertyEditor(&record, GetPropInfo(&record, "Size"));
    editor->SetValue("1.2 Meter Tamsel");
    EXPECT_EQ(record.FSize, as37Meter);
}

// The first RegisteredSizes created takes the global registration. A second one created while the
// first lives does not replace it, and destroying the second does not clear it. Only destroying
// the first resets antennaSizes() to null, so the order of creation decides which list the size
// editors use.
TEST(CatalogSizeEditor, RegistrationFollowsTheFirstLoadedComponentUntilItGoes) {
    auto first = std::make_unique<testing::RegisteredSizes>(testing::standardSizes());
    {
        // A one-entry list mapping the name "Other" to as93Meter, made only to show that it is
        // ignored.
        testing::RegisteredSizes second({{"Other", as93Meter}});
        EXPECT_EQ(antennaSizesComponent(), first->component());  // the first keeps it
    }
    // antennaSizes() is the first component's own list.
    EXPECT_EQ(antennaSizes(), first->component()->List());
    first.reset();
    EXPECT_EQ(antennaSizes(), nullptr);
}

// An editor's offered choices, in order, plus the text it shows for a freshly created record.
struct ListedCase {
    const TClass* cls;
    const char* property;
    std::vector<std::string> values;
    std::string current;
};

// GetValues reports the choices one by one through the callback, and GetValue shows the initial
// value of a new record. ReflectorHeater offers no choices but still shows a readable current
// text.
TEST(CatalogEditorTexts, ValuesAndCurrentText) {
    const ListedCase cases[] = {
        {TAntennaIFL::StaticClass(), "IFLCable", {"NOTREQUIRED", "REQUIRED"}, "NOTREQUIRED"},
        {THotAirDeIce::StaticClass(), "Feedheater_Incl", {"No", "Yes"}, "No"},
        {motor(), "Voltage", {"208", "380"}, "208"},
        {motor(), "MotorSpeed", {"Fixed", "Medium", "High", "Step Track"}, "Fixed"},
        {TAntHeatData::StaticClass(), "ReflectorHeater", {}, "Half Electic"},
        {TAntennaMountData::StaticClass(),
         "MountOption",
         {"Vertical Pipe Mount And Foot", "Vertical Pipe Mount", "Customer To Supply Pipe Mount"},
         "Vertical Pipe Mount And Foot"},
        {THotAirDeIce::StaticClass(), "DeIce_Type", {"Walton Electric", "Walton Gas", "Full Electric"},
         "Walton Electric"},
        {TIFLCable::StaticClass(), "CableType", {"Transmit", "L-Band 75 Ohm", "L-Band 50 Ohm"}, "Transmit"},
    };
    for (const ListedCase& c : cases) {
        std::unique_ptr<TObject> record(c.cls->create());
        auto editor = CreatePropertyEditor(record.get(), GetPropInfo(record.get(), c.property));
        std::vector<std::string> values;
        editor->GetValues([&](const std::string& v) { values.push_back(v); });
        EXPECT_EQ(values, c.values) << c.property;
        EXPECT_EQ(editor->GetValue(), c.current) << c.property;
    }
}

// paValueList together with paReadOnly means the value is picked from the list rather than typed.
// This matches MountOption accepting only the readable names, not the pm identifiers.
TEST(CatalogEditorTexts, ReadableEnumerationEditorsAreChosenFromAList) {
    TAntennaMountData record;
    auto editor = CreatePropertyEditor(&record, GetPropInfo(&record, "MountOption"));
    EXPECT_EQ(editor->GetAttributes(), paValueList | paReadOnly);
}

}  // namespace
}  // namespace vyn
