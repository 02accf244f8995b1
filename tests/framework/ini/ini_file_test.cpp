// ini_file_test.cpp - parsing, look-ups and writing of the in-memory INI file.
#include <framework/ini/ini_file.h>

#include <framework/base/paths.h>
#include <framework/base/temp_folder.h>

#include <gtest/gtest.h>

namespace vyn {
namespace {

// "[name]" followed by "|line" for every line, so a table row shows the whole file.
std::string dump(const TYARVINIFile& f) {
    std::string out;
    // Each section becomes "[name]" followed by "|line" per stored line, so a kept empty line
    // would show as a bare "|".
    for (const auto& s : f.Sections()) {
        out += "[" + s.name + "]";
        for (const auto& l : s.lines) out += "|" + l;
    }
    return out;
}

struct ParseCase {
    const char* name;
    const char* text;
    const char* sections;
};

class IniParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(IniParse, KeepsSectionsAndLinesAsRead) {
    // An empty file name gives an empty INI; SetText then parses the given text as if it had been
    // read.
    TYARVINIFile f("");
    f.SetText(GetParam().text);
    EXPECT_EQ(dump(f), GetParam().sections);
}

// Rows cover both CRLF and LF. Lines before any header are lost, ';' lines and empty lines are
// skipped, and kept lines are not trimmed. Repeated headers stay separate sections in file order.
// A name is whatever sits between the brackets, spaces included. "[B] x" is not a header because
// it does not end with ']'.
INSTANTIATE_TEST_SUITE_P(
    Rows, IniParse,
    ::testing::Values(
        ParseCase{"entry_before_first_section_dropped", "lost=1\r\n[A]\r\nx=1\r\n", "[A]|x=1"},
        ParseCase{"comments_and_empty_lines_skipped", "[A]\n;note\n\nx=1\n\n", "[A]|x=1"},
        ParseCase{"lines_not_trimmed", "[A]\n  x = 1 \nplain\n", "[A]|  x = 1 |plain"},
        ParseCase{"duplicate_sections_kept", "[A]\nx=1\n[B]\n[A]\nx=2\n", "[A]|x=1[B][A]|x=2"},
        ParseCase{"section_name_between_brackets", "[ Setup 1 ]\n[]\n", "[ Setup 1 ][]"},
        ParseCase{"bracket_line_must_end_with_bracket", "[A]\n[B] x\n", "[A]|[B] x"},
        ParseCase{"last_line_without_newline", "[A]\r\nx=1", "[A]|x=1"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ReadCase {
    const char* section;
    const char* name;
    const char* expected;
};

class IniRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(IniRead, FindsFirstSectionAndEntryIgnoringCase) {
    TYARVINIFile f("");
    // The search stops at the first matching section and entry: Name beats name, [a] is never
    // reached, Url splits at its first '=' into "a=b", Spaced keeps its spaces, and noequals is no
    // entry.
    f.SetText("[A]\nName=first\nname=second\nUrl=a=b\nSpaced= v \nnoequals\n[a]\nOther=x\n");
    EXPECT_EQ(f.ReadString(GetParam().section, GetParam().name, "<def>"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, IniRead,
                         ::testing::Values(ReadCase{"A", "Name", "first"}, ReadCase{"a", "NAME", "first"},
                                           ReadCase{"A", "Url", "a=b"}, ReadCase{"A", "Spaced", " v "},
                                           ReadCase{"A", "Other", "<def>"}, ReadCase{"A", "noequals", "<def>"},
                                           ReadCase{"B", "Name", "<def>"}));

TEST(IniFile, WriteStringReplacesFirstEntryOrAppendsAndCreatesSectionsAtTheEnd) {
    TYARVINIFile f("");
    f.SetText("[A]\nx=1\nX=2\n[B]\n");
    // "a" and "x" find [A] and its first x regardless of case, so only x=1 changes and X=2 stays.
    // The empty value is written as "y=", and C is new, so it is added at the end.
    f.WriteString("a", "x", "new");
    f.WriteString("B", "y", "");
    f.WriteString("C", "z", "3");
    EXPECT_EQ(dump(f), "[A]|x=new|X=2[B]|y=[C]|z=3");
}

TEST(IniFile, EraseSectionAndDeleteKeyRemoveTheFirstMatchOnly) {
    TYARVINIFile f("");
    f.SetText("[A]\nx=1\ny=2\nx=3\n[A]\nx=4\n");
    // Only the first x of the first [A] goes; x=3 and the second [A] are kept. EraseSection
    // likewise drops only the first [A].
    f.DeleteKey("A", "X");
    EXPECT_EQ(dump(f), "[A]|y=2|x=3[A]|x=4");
    f.EraseSection("a");
    EXPECT_EQ(dump(f), "[A]|x=4");
}

TEST(IniFile, ListsSectionsEntryNamesAndLines) {
    TYARVINIFile f("");
    f.SetText("[A]\nx=1\nplain\ny=\n[B]\n[A]\nz=1\n");
    TStringList sections, names, lines;
    f.ReadSections(sections);
    f.ReadSection("a", names);
    f.ReadSectionValues("A", lines);
    // Sections are listed with duplicates. ReadSection names only lines with '=', so "plain" is
    // left out while y with an empty value is in. ReadSectionValues returns every line.
    EXPECT_EQ(sections.CommaText(), "A,B,A");
    EXPECT_EQ(names.CommaText(), "x,y");
    EXPECT_EQ(lines.Text(), "x=1\r\nplain\r\ny=\r\n");
    EXPECT_TRUE(f.SectionExists("b"));
    EXPECT_FALSE(f.SectionExists("C"));
}

TEST(IniFile, MissingFileIsEmptyAndUpdateFileCreatesIt) {
    testing::TempFolder dir;
    TYARVINIFile f(dir / "new.ini");
    EXPECT_TRUE(f.Sections().empty());
    f.WriteString("S", "k", "v");
    f.UpdateFile();
    // Each line is written with CRLF, and each section is closed by an empty line.
    EXPECT_EQ(readFileBytes(dir / "new.ini"), "[S]\r\nk=v\r\n\r\n");
}

TEST(IniFile, RewritingKeepsDuplicatesAndLosesLinesBeforeTheFirstSection) {
    testing::TempFolder dir;
    writeFileAtomically(dir / "a.ini", "orphan=1\n[A]\nx=1\n\n[A]\nx=2\n");
    {
        TYARVINIFile f(dir / "a.ini");
        EXPECT_EQ(f.ReadString("A", "x", ""), "1");
        f.UpdateFile();
    }
    // The empty line between the two [A] sections is not stored as a line but comes back as a
    // section separator; orphan=1 was never loaded, so it is not written back.
    EXPECT_EQ(readFileBytes(dir / "a.ini"), "[A]\r\nx=1\r\n\r\n[A]\r\nx=2\r\n\r\n");
    TYARVINIFile again(dir / "a.ini");
    EXPECT_EQ(dump(again), "[A]|x=1[A]|x=2");
}

}  // namespace
}  // namespace vyn
