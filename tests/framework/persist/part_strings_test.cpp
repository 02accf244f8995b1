// part_strings_test.cpp - splitting lines into fields, and binding header lines to record properties.
#include <framework/persist/part_props.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_records.h"

namespace vyn {
namespace {

using datatest::TFoo;

// Copies the fields out of a TStrings into a vector, so a whole split result compares with one
// EXPECT_EQ and gtest prints both sides on failure.
std::vector<std::string> fieldsOf(const TStrings& s) {
    std::vector<std::string> r;
    for (int i = 0; i < s.Count(); ++i) r.push_back(s[i]);
    return r;
}

// One splitting case. The instantiation's name generator turns name into the test's suffix, so
// each name must be a unique identifier.
struct SplitCase {
    const char* name;
    std::string line;
    char separator;
    std::vector<std::string> fields;
};

class SetLineTest : public ::testing::TestWithParam<SplitCase> {};

// "left over" is added before SetLine, so the test also shows that SetLine replaces earlier
// contents. If it appended, "left over" would appear as an extra first field.
TEST_P(SetLineTest, SplitsIntoFields) {
    const SplitCase& c = GetParam();
    TPartStrings parts;
    parts.SetSeparator(c.separator);
    parts.Add("left over");
    parts.SetLine(c.line);
    EXPECT_EQ(fieldsOf(parts), c.fields);
}

// Empty and edge rows, as the cases show: a trailing separator adds no field, but a leading one
// adds an empty field, and "|" gives one empty field while "" gives none. The string with a zero
// byte is built with an explicit length of 6, because a literal would stop at the zero. The split
// ends at that byte, so "|c" is never read.
INSTANTIATE_TEST_SUITE_P(
    Rows, SetLineTest,
    ::testing::Values(
        SplitCase{"Plain", "a|b|c", '|', {"a", "b", "c"}},
        SplitCase{"EmptyMiddle", "a||b", '|', {"a", "", "b"}},
        SplitCase{"LeadingSeparator", "|a", '|', {"", "a"}},
        SplitCase{"TrailingSeparatorAddsNothing", "a|b|", '|', {"a", "b"}},
        SplitCase{"OnlySeparator", "|", '|', {""}},
        SplitCase{"EmptyLine", "", '|', {}},
        SplitCase{"SpacesKept", " a | b ", '|', {" a ", " b "}},
        SplitCase{"TabEndsField", "a\tb|c", '|', {"a", "b", "c"}},
        SplitCase{"TabBeforeSeparator", "a\t|b", '|', {"a", "b"}},
        SplitCase{"TabAfterSeparator", "a|\tb", '|', {"a", "b"}},
        SplitCase{"LeadingControlsSkipped", "\t\x01" "a|b", '|', {"a", "b"}},
        SplitCase{"OnlyControls", "\t\r\n", '|', {}},
        SplitCase{"ZeroByteEndsLine", std::string("a|b\0|c", 6), '|', {"a", "b"}},
        SplitCase{"HighCharactersAreText", "\xe9t\xe9|\xff", '|', {"\xe9t\xe9", "\xff"}},
        SplitCase{"OtherSeparator", "a;b|c", ';', {"a", "b|c"}},
        SplitCase{"SpaceSeparatorMeansBar", "a b|c", ' ', {"a b", "c"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Setting ' ' does not keep the previous ';'. It falls back to the default '|'.
TEST(PartStringsTest, SeparatorDefaultsToBarAndRefusesSpace) {
    TPartStrings parts;
    EXPECT_EQ(parts.Separator(), '|');
    parts.SetSeparator(';');
    EXPECT_EQ(parts.Separator(), ';');
    parts.SetSeparator(' ');
    EXPECT_EQ(parts.Separator(), '|');
}

// Registering the data test classes before each test lets header names bind to the properties of
// TFoo::StaticClass().
class PartPropsTest : public ::testing::Test {
protected:
    void SetUp() override { datatest::registerDataTestClasses(); }
};

// Each header field is matched to a property name ignoring case ("partno" binds PartNo). EditorAt
// gives nullptr, not an error, for column 3 and for -1.
TEST_F(PartPropsTest, BindsFieldNamesIgnoringCase) {
    TPartProps header(TFoo::StaticClass(), true);
    header.readHeader("partno|DESC|Price");
    ASSERT_EQ(header.Count(), 3);
    ASSERT_NE(header.EditorAt(0), nullptr);
    EXPECT_EQ(header.EditorAt(0)->GetName(), "PartNo");
    EXPECT_EQ(header.EditorAt(1)->GetName(), "Desc");
    EXPECT_EQ(header.EditorAt(2)->GetName(), "Price");
    EXPECT_EQ(header.EditorAt(3), nullptr);
    EXPECT_EQ(header.EditorAt(-1), nullptr);
}

// The second constructor argument true makes the header strict. There an unknown name and a
// read-only property both throw EInvalidFieldName, naming the field. ADD_FAILURE rather than FAIL
// lets the loop go on, so both names are checked.
TEST_F(PartPropsTest, StrictHeaderRejectsUnknownAndReadOnlyNames) {
    for (const char* name : {"PartNumber", "ReadOnlyText"}) {
        TPartProps header(TFoo::StaticClass(), true);
        try {
            header.readHeader(std::string("PartNo|") + name);
            ADD_FAILURE() << name << " was accepted";
        } catch (const EInvalidFieldName& e) {
            EXPECT_EQ(e.Message(), std::string("Invalid Field Name - Field \"") + name + "\"");
        }
    }
}

// The header is lenient here. "Bogus" stays unbound and its value is skipped. "notanumber" leaves
// Qty at 0 without stopping the line, so Price after it still gets 2.5.
TEST_F(PartPropsTest, LenientHeaderLeavesUnknownNamesUnboundAndIgnoresBadValues) {
    TPartProps header(TFoo::StaticClass(), false);
    header.readHeader("PartNo|Bogus|Qty|Price");
    EXPECT_EQ(header.EditorAt(1), nullptr);
    ASSERT_TRUE(header.applyLine("X1|ignored|notanumber|2.5"));
    auto* foo = static_cast<TFoo*>(header.Prototype());
    EXPECT_EQ(foo->PartNo, "X1");
    EXPECT_EQ(foo->Qty, 0);
    EXPECT_DOUBLE_EQ(foo->Price, 2.5);
}

// The message names the property as declared, "Qty", not the header's lower-case "qty".
TEST_F(PartPropsTest, StrictHeaderReportsRejectedValueWithPropertyName) {
    TPartProps header(TFoo::StaticClass(), true);
    header.readHeader("partno|qty");
    try {
        header.applyLine("X1|abc");
        ADD_FAILURE() << "no error";
    } catch (const EInvalidFieldValue& e) {
        EXPECT_EQ(e.Message(), "Invalid Field Value \"Qty\" = \"abc\"");
    }
}

// Each value goes through its editor's text form: "dbKu" selects an enumeration value and "True" a
// boolean. The sixth field has no header column and is ignored, even in a strict header.
TEST_F(PartPropsTest, AppliesValuesThroughEditorTextForms) {
    TPartProps header(TFoo::StaticClass(), true);
    header.readHeader("PartNo|Band|Active|Price|Qty");
    ASSERT_TRUE(header.applyLine("X9|dbKu|True|1234.25|7|beyond the names"));
    auto* foo = static_cast<TFoo*>(header.Prototype());
    EXPECT_EQ(foo->PartNo, "X9");
    EXPECT_EQ(foo->Band, datatest::dbKu);
    EXPECT_TRUE(foo->Active);
    EXPECT_DOUBLE_EQ(foo->Price, 1234.25);
    EXPECT_EQ(foo->Qty, 7);
}

// applyLine returns false and sets nothing when the line starts with one of # ; [ ^ ` { ~, or when
// it is empty or holds only spaces and control characters.
TEST_F(PartPropsTest, StructureAndBlankLinesCarryNoRecord) {
    TPartProps header(TFoo::StaticClass(), true);
    header.readHeader("PartNo");
    for (const char* line : {"#A", ";A", "[A", "^A", "`A", "{A", "~A", "", "  ", "\t \x01"})
        EXPECT_FALSE(header.applyLine(line)) << "'" << line << "'";
    // Only the first character counts, and it counts untrimmed.
    EXPECT_TRUE(header.applyLine(" #A"));
    // The leading space is kept in the value, so fields are not trimmed of spaces.
    EXPECT_EQ(static_cast<TFoo*>(header.Prototype())->PartNo, " #A");
}

// A permitted list unbinds every column whose name the list does not hold. By default the list
// ignores case, so "PARTNO" permits PartNo. "NotAProperty" is permitted but is not a TFoo
// property.
TEST_F(PartPropsTest, PermittedListDropsOtherColumnsComparedAsTheListCompares) {
    TStringList permitted;
    permitted.Add("PARTNO");
    permitted.Add("Price");
    permitted.Add("NotAProperty");
    TNoExceptPartProps header(TFoo::StaticClass(), true, permitted);
    header.readHeader("PartNo|Desc|Price");
    EXPECT_NE(header.EditorAt(0), nullptr);
    EXPECT_EQ(header.EditorAt(1), nullptr);
    EXPECT_NE(header.EditorAt(2), nullptr);
    ASSERT_TRUE(header.applyLine("X1|dropped|3"));
    auto* foo = static_cast<TFoo*>(header.Prototype());
    // The Desc column was dropped, so Desc keeps its empty value and "dropped" goes nowhere.
    EXPECT_EQ(foo->Desc, "");
    EXPECT_DOUBLE_EQ(foo->Price, 3.0);

    // A permitted name that is not a property still fails a strict header.
    TNoExceptPartProps strict(TFoo::StaticClass(), true, permitted);
    // A permitted name does not excuse an unknown property. TNoExceptPartProps still throws
    // EInvalidFieldName here.
    EXPECT_THROW(strict.readHeader("NotAProperty"), EInvalidFieldName);

    // A case-sensitive permitted list compares exactly.
    TStringList exact;
    // Case sensitivity is switched on before the Add. "PARTNO" then no longer matches "PartNo",
    // and column 0 stays unbound.
    exact.SetCaseSensitive(true);
    exact.Add("PARTNO");
    TNoExceptPartProps caseSensitive(TFoo::StaticClass(), true, exact);
    caseSensitive.readHeader("PartNo");
    EXPECT_EQ(caseSensitive.EditorAt(0), nullptr);
}

}  // namespace
}  // namespace vyn
