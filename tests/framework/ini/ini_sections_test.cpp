// ini_sections_test.cpp - numbered sections: typed values, extraction and flushing.
#include <framework/ini/ini_sections.h>

#include <framework/base/datetime.h>
#include <framework/base/numbers.h>

#include <gtest/gtest.h>

namespace vyn {
namespace {

std::string dump(const TYARVINIFile& f) {
    // Same layout as the dump in ini_file_test: "[name]" then "|line" for each stored line.
    std::string out;
    for (const auto& s : f.Sections()) {
        out += "[" + s.name + "]";
        for (const auto& l : s.lines) out += "|" + l;
    }
    return out;
}

TEST(INISection, HeaderCarriesPrefixNumberAndOptionalDescription) {
    EXPECT_EQ(TINISection("SalesContact", 0).Header(), "[SalesContact0]");
    EXPECT_EQ(TINISection("SalesContact", 12, "TContact").Header(), "[SalesContact12 - TContact]");
    // The number is written as is, so -1 gives "P-1".
    EXPECT_EQ(TINISection("P", -1).Header(), "[P-1]");
}

struct IntCase {
    const char* text;  // nullptr: no entry
    int expected;
};

class SectionReadInteger : public ::testing::TestWithParam<IntCase> {};

TEST_P(SectionReadInteger, ReadsDecimalOrHexOrGivesTheDefault) {
    TINISection s("P", 1);
    if (GetParam().text) s.WriteString("v", GetParam().text);
    // Decimal with a sign and hex with 0x or 0X are read. "0x" alone, bad hex digits, an empty
    // value, a leading space or no entry all give the default -7.
    EXPECT_EQ(s.ReadInteger("v", -7), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, SectionReadInteger,
                         ::testing::Values(IntCase{"12", 12}, IntCase{"-5", -5}, IntCase{"0x1F", 31},
                                           IntCase{"0X1f", 31}, IntCase{"0x", -7}, IntCase{"0xZZ", -7},
                                           IntCase{"abc", -7}, IntCase{"", -7}, IntCase{nullptr, -7},
                                           IntCase{" 3", -7}));

TEST(INISection, BooleansAreZeroOrOneAndReadAsIntegerNotZero) {
    TINISection s("P", 1);
    s.WriteBool("t", true);
    s.WriteBool("f", false);
    s.WriteString("seven", "7");
    s.WriteString("junk", "yes");
    // Booleans are stored as 1 and 0, and Text() joins the entries with CRLF.
    EXPECT_EQ(s.Text(), "t=1\r\nf=0\r\nseven=7\r\njunk=yes\r\n");
    EXPECT_TRUE(s.ReadBool("t", false));
    EXPECT_FALSE(s.ReadBool("f", true));
    // ReadBool goes through the integer value, so "7" is true. "yes" is no integer and gives back
    // the passed default, as the two junk reads show.
    EXPECT_TRUE(s.ReadBool("seven", false));
    EXPECT_TRUE(s.ReadBool("junk", true));
    EXPECT_FALSE(s.ReadBool("junk", false));
}

TEST(INISection, FloatsAndDatesRoundTripInTheProcessFormatsAndFallBackOnBadText) {
    resetFormatSettings();
    TINISection s("P", 1);
    const TDateTime day = EncodeDate(2024, 2, 29);
    const TDateTime moment = day + EncodeTime(13, 5, 9, 0);
    s.WriteFloat("f", 0.1L);
    s.WriteDate("d", day);
    s.WriteDateTime("dt", moment);
    s.WriteTime("t", EncodeTime(13, 5, 9, 0));
    EXPECT_EQ(s.ReadString("f", ""), "0.1");
    // With the reset format settings the date reads month/day/year, so 29 February 2024 becomes
    // "2/29/2024".
    EXPECT_EQ(s.ReadString("d", ""), "2/29/2024");
    EXPECT_DOUBLE_EQ(static_cast<double>(s.ReadFloat("f", 9)), 0.1);
    EXPECT_DOUBLE_EQ(s.ReadDate("d", 0), day);
    // TDateTime counts days, so the 1e-8 tolerance is about 0.86 ms, enough to absorb rounding in
    // the written time text.
    EXPECT_NEAR(s.ReadDateTime("dt", 0), moment, 1e-8);
    EXPECT_NEAR(s.ReadTime("t", 0), EncodeTime(13, 5, 9, 0), 1e-8);
    s.WriteString("bad", "n/a");
    EXPECT_EQ(s.ReadFloat("bad", 2.5L), 2.5L);
    EXPECT_EQ(s.ReadDate("bad", 3), 3);
    EXPECT_EQ(s.ReadDateTime("bad", 4), 4);
    EXPECT_EQ(s.ReadTime("bad", 5), 5);
    EXPECT_EQ(s.ReadFloat("missing", 6), 6);
}

TEST(INISection, WriteStringKeepsEmptyValuesAndReplacesTheFirstEntry) {
    TINISection s("P", 1);
    s.WriteString("A", "1");
    s.WriteString("B", "");
    // "a" replaces the first entry A=1 in place, regardless of case, and the line then carries the
    // new spelling "a". DeleteKey("A") finds it the same way.
    s.WriteString("a", "2");
    EXPECT_EQ(s.Text(), "a=2\r\nB=\r\n");
    EXPECT_EQ(s.ReadString("b", "def"), "");
    s.DeleteKey("A");
    EXPECT_EQ(s.Text(), "B=\r\n");
}

TEST(SectionINIFile, ExtractTakesThePrefixSectionsOutAndDropsThoseWithoutANumber) {
    TYARVINIFile f("");
    f.SetText(
        "[Other]\no=1\n[SalesContact1 - TContact]\nType=TContact\n[SalesContactX]\nx=1\n"
        "[salescontact2]\nlower=1\n[SalesContact0]\nItem Count=2\n[SalesEntity0]\ne=1\n");
    TYARVSectionINIFile sf("SalesContact", &f);
    // Extract takes only sections whose name starts with the prefix in its exact case and goes on
    // with a number. SalesContactX is removed and discarded, while salescontact2 and SalesEntity0
    // stay in the file. Extracted sections keep file order, so 1 comes before 0.
    sf.Extract();
    ASSERT_EQ(sf.Sections().Count(), 2);
    EXPECT_EQ(sf.Sections().Items(0)->Number(), 1);
    EXPECT_EQ(sf.Sections().Items(0)->Description(), "TContact");
    EXPECT_EQ(sf.Sections().Items(0)->Text(), "Type=TContact\r\n");
    EXPECT_EQ(sf.Sections().Items(1)->Number(), 0);
    // 'SalesContactX' is gone from the file; another case of the prefix is not ours.
    EXPECT_EQ(dump(f), "[Other]|o=1[salescontact2]|lower=1[SalesEntity0]|e=1");
    EXPECT_EQ(sf.FindByNumber(0)->ReadInteger("Item Count", 0), 2);
    // FindByName ignores case and matches with or without the " - description" part.
    EXPECT_EQ(sf.FindByName("salescontact1"), sf.FindByNumber(1));
    EXPECT_EQ(sf.FindByName("SalesContact1 - TContact"), sf.FindByNumber(1));
    EXPECT_EQ(sf.FindByNumber(5), nullptr);
    EXPECT_EQ(sf.ReadString("SalesContact1", "type", ""), "TContact");
}

TEST(SectionINIFile, FlushAppendsNumberedSectionsSortedAfterTheRemainingOnes) {
    TYARVINIFile f("");
    f.SetText("[P0]\nold=1\n[Keep]\nk=1\n[P7]\n");
    TYARVSectionINIFile sf("P", &f);
    // ClearPrefix removes every prefix section (P0 and P7) from the file before new ones are
    // built.
    sf.ClearPrefix();
    EXPECT_EQ(dump(f), "[Keep]|k=1");
    sf.AddSection(2)->WriteString("b", "2");
    sf.AddSection(0)->WriteString("a", "0");
    TINISection* one = sf.AddSection(1);
    one->SetDescription("TThing");
    // Flush appends the sections sorted by number after the remaining ones, whatever order they
    // were added in. An empty section is still written, with its description.
    sf.Flush();
    EXPECT_EQ(dump(f), "[Keep]|k=1[P0]|a=0[P1 - TThing][P2]|b=2");
}

TEST(SectionINIFile, CounterNumbersNewSections) {
    TYARVINIFile f("");
    TYARVSectionINIFile sf("P", &f);
    sf.SetCounter(3);
    // NextSection takes the current counter (3) for the new section and then moves it to 4.
    TINISection* s = sf.NextSection("TFoo");
    EXPECT_EQ(s->Header(), "[P3 - TFoo]");
    EXPECT_EQ(sf.Counter(), 4);
}

TEST(SectionINIFile, OwnWriteStringRefusesAndUpdateFileLeavesTheFileAlone) {
    TYARVINIFile f("");
    TYARVSectionINIFile sf("P", &f);
    try {
        // WriteString on the section file throws a plain Exception instead of writing through to
        // the INI file.
        sf.WriteString("P0", "a", "b");
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.ClassName(), "Exception");
        EXPECT_EQ(e.Message(), "dont do it");
    }
    sf.AddSection(0);
    // UpdateFile leaves f unchanged: section 0 added above never reaches it.
    sf.UpdateFile();
    EXPECT_TRUE(f.Sections().empty());
}

}  // namespace
}  // namespace vyn
