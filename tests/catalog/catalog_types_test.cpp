// catalog_types_test.cpp - enumeration names, display texts and the antenna-size type.
#include <catalog/catalog_types.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace vyn {
namespace {

// One enumeration's expected type info: its identifiers in ordinal order, a function that turns an
// ordinal into display text, and the display texts expected for each ordinal.
struct EnumCase {
    const TTypeInfo* type;
    std::vector<std::string> names;
    std::function<std::string(int)> display;
    std::vector<std::string> displays;
};

class CatalogEnumTest : public ::testing::TestWithParam<EnumCase> {};

// The display loop prints the identifier for the failing ordinal. The final check requires one
// display text per identifier.
TEST_P(CatalogEnumTest, NamesAndDisplayTextsInOrdinalOrder) {
    const EnumCase& c = GetParam();
    EXPECT_EQ(c.type->Kind, TTypeKind::tkEnumeration);
    EXPECT_EQ(c.type->NameList, c.names);
    for (std::size_t i = 0; i < c.displays.size(); ++i) EXPECT_EQ(c.display(int(i)), c.displays[i]) << c.names[i];
    EXPECT_EQ(c.displays.size(), c.names.size());
}

// Casts the ordinal to E and calls the displayText overload for E, so each enum case gets its own
// function of int.
template <class E> std::function<std::string(int)> shown() {
    return [](int i) { return displayText(static_cast<E>(i)); };
}

// Display texts may differ from identifiers, for example SemiFixed shows as "Upgradeable" and
// msStepTrack as "Step Track". All texts are compared exactly as written here.
INSTANTIATE_TEST_SUITE_P(
    Catalog, CatalogEnumTest,
    ::testing::Values(
        EnumCase{TypeInfo<TBand>(), {"C", "X", "Ku", "K", "Ka", "CKu", "XC", "Uku"}, shown<TBand>(),
                 {"C-Band", "X-Band", "Ku-Band", "K-Band", "Ka-Band", "C/Ku- Band", "Extended C Band",
                  "Universal Ku Band"}},
        EnumCase{TypeInfo<TPolarization>(), {"NoPolarization", "Circular", "Linear", "Colinear"},
                 shown<TPolarization>(), {"NoPolarization", "Circular", "Linear", "Colinear"}},
        EnumCase{TypeInfo<TReceiveTransmit>(), {"Unknown", "TX", "RX"}, shown<TReceiveTransmit>(),
                 {"Unknown", "TX", "RX"}},
        EnumCase{TypeInfo<TMotorSpeed>(), {"msFixed", "msMedium", "msHigh", "msStepTrack"}, shown<TMotorSpeed>(),
                 {"Fixed", "Medium", "High", "Step Track"}},
        EnumCase{TypeInfo<TVynAntennaMotorization>(), {"Motorized", "Fixed", "SemiFixed"},
                 shown<TVynAntennaMotorization>(), {"Motorized", "Fixed", "Upgradeable"}},
        EnumCase{TypeInfo<TMotorVoltage>(), {"mv208Volts", "mv380Volts"}, shown<TMotorVoltage>(), {"208", "380"}},
        EnumCase{TypeInfo<TTypeApproval>(), {"NotRequired", "INTELSAT", "EUTELSAT", "APSTAR"},
                 shown<TTypeApproval>(), {"Not Required", "INTELSAT", "EUTELSAT", "APSTAR"}},
        EnumCase{TypeInfo<TCableType>(), {"ctTransmit", "ctLBand75Ohm", "ctLBand50Ohm"}, shown<TCableType>(),
                 {"Transmit", "L-Band 75 Ohm", "L-Band 50 Ohm"}},
        EnumCase{TypeInfo<TCableRunType>(), {"cr75Ohm", "cr50Ohm"}, shown<TCableRunType>(),
                 {"75 Ohm with \"F\" Type Connectors", "50 Ohm with \"N\" Type Connectors"}},
        EnumCase{TypeInfo<TPipeMount>(),
                 {"pmVerticalPipeMountAndFoot", "pmVerticalPipeMount", "pmCustomerToSupplyPipeMount"},
                 shown<TPipeMount>(),
                 {"Vertical Pipe Mount And Foot", "Vertical Pipe Mount", "Customer To Supply Pipe Mount"}},
        EnumCase{TypeInfo<TVyn2ReflectorHeater>(),
                 {"rhHalfElectic", "rhFullElectric", "rhWaltonGas", "rhWaltonElectric"},
                 shown<TVyn2ReflectorHeater>(), {"Half Electic", "Full Electric", "Walton Gas", "Walton Electric"}},
        EnumCase{TypeInfo<TVyn2DeIceType>(), {"ditWaltonElectric", "ditWaltonGas", "ditFullElectric"},
                 shown<TVyn2DeIceType>(), {"Walton Electric", "Walton Gas", "Full Electric"}}));

// CompType is compared by pointer, so each set type must refer to the very type info object of its
// element enumeration.
TEST(CatalogSetTypes, SetsAreOverTheirEnumerations) {
    EXPECT_EQ(TypeInfo<TBands>()->Kind, TTypeKind::tkSet);
    EXPECT_EQ(TypeInfo<TBands>()->CompType, TypeInfo<TBand>());
    EXPECT_EQ(TypeInfo<TMotorSpeeds>()->CompType, TypeInfo<TMotorSpeed>());
    EXPECT_EQ(TypeInfo<TTypeApproved>()->CompType, TypeInfo<TTypeApproval>());
}

// The size is a one-byte unsigned integer type, not an enumeration. Ordinals 0 to 16 have
// identifiers. At 17, IntToIdent fails while antennaSizeIdent falls back to the decimal text "17",
// the same form the "Test Size" row shows as "20".
TEST(AntennaSizeType, IsAnUnsignedByteIntegerWithSeventeenIdentifiers) {
    const TTypeInfo* type = TypeInfo<TAntennaSize>();
    EXPECT_EQ(type->Kind, TTypeKind::tkInteger);
    EXPECT_EQ(type->OrdType, TOrdType::otUByte);
    EXPECT_EQ(sizeof(TAntennaSize), 1u);
    const std::vector<std::string> idents = {
        "as12MeterTamsel", "as18MeterTamsel", "as24MeterTamsel", "as24MPrimeFocusTypeApproved", "as30MeterTamsel",
        "as36MeterTamsel", "as37MeterPipeMountable", "as37MeterTransportable", "as37Meter",
        "as45MeterTransportable", "as45Meter", "as46Meter", "as56Meter", "as65Meter", "as73Meter", "as76Meter",
        "as93Meter"};
    for (std::size_t i = 0; i < idents.size(); ++i) {
        std::string ident;
        ASSERT_TRUE(IntToIdent(type, std::int64_t(i), ident));
        EXPECT_EQ(ident, idents[i]);
        EXPECT_EQ(antennaSizeIdent(static_cast<TAntennaSize>(i)), idents[i]);
    }
    std::string ident;
    EXPECT_FALSE(IntToIdent(type, 17, ident));
    EXPECT_EQ(antennaSizeIdent(static_cast<TAntennaSize>(17)), "17");
}

// Text is first matched against the identifiers, ignoring case ("as93meter" gives 16). Otherwise
// it must be a decimal from 0 to 255, so "256", "-1", "3.7 Meter" and "" all fail. The size is
// checked only on success.
TEST(AntennaSizeType, TextIsAnIdentifierIgnoringCaseOrADecimalByte) {
    struct Case {
        const char* text;
        bool ok;
        int size;
    };
    for (const Case& c : {Case{"as24MPrimeFocusTypeApproved", true, 3}, Case{"AS24MPRIMEFOCUSTYPEAPPROVED", true, 3},
                          Case{"as93meter", true, 16}, Case{"17", true, 17}, Case{"255", true, 255},
                          Case{"256", false, 0}, Case{"-1", false, 0}, Case{"3.7 Meter", false, 0},
                          Case{"", false, 0}}) {
        TAntennaSize size = as12MeterTamsel;
        EXPECT_EQ(antennaSizeFromText(c.text, size), c.ok) << c.text;
        if (c.ok) EXPECT_EQ(int(size), c.size) << c.text;
    }
}

// The text is the count followed by " Port".
TEST(PortDisplayText, NamesThePortCount) {
    EXPECT_EQ(portDisplayText(2), "2 Port");
    EXPECT_EQ(portDisplayText(4), "4 Port");
}

}  // namespace
}  // namespace vyn
