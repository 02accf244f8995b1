// lom_parser_test.cpp - reading M_lom.dat: node headers, data lines, column
// binding, errors and progress.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include <framework/base/numbers.h>
#include <framework/persist/part_strings.h>
#include <lom/lom_container.h>
#include <lom/quote_entry.h>

#include "lom_test_support.h"

namespace vyn {
namespace {

using testing::crlf;
using testing::ParsedDb;

// These eight columns are bound by name; the second line is never read as data, as other tests
// that put "x" there show.
const char* kHeader = "PartNo|Desc|ProdCat|USPrice|Can_price|SortIndex|Install_Inst|GraphicFile";
const char* kSecond = "pn|desc|cat|us|can|sort|inst|pic";

TEST(LomParser, HeaderAndSecondLineOnlyGiveAnEmptyTreeWithoutError) {
    ParsedDb p;
    p.parse(crlf({kHeader, kSecond}));
    EXPECT_EQ(p.db.Count(), 0);
    EXPECT_EQ(p.db.Parts().Count(), 0);
    EXPECT_TRUE(p.errors.empty());
}

// An empty file, a first line that names no known column, an empty first line, and a first line of
// non-text bytes holding a zero byte before any column name each raise ENoLOMData, and no parts
// are left.
TEST(LomParser, AFileWithoutUsableHeaderRaisesNoLOMDataNamingFileAndFault) {
    struct Case {
        std::string text;
        const char* message;
    } cases[] = {
        {"", "The product database \"M_lom.dat\" is empty"},
        {"Name|Cost|Weight\r\nx\r\n[N]\r\nA|1|2\r\n",
         "The product database \"M_lom.dat\" names no known column in its first line"},
        {"\r\n[N]\r\nA|Dish\r\n", "The product database \"M_lom.dat\" names no known column in its first line"},
        {std::string("\x7f\x45LF\x02\x01\0PartNo|Desc\r\n", 18),
         "The product database \"M_lom.dat\" names no known column in its first line"},
    };
    for (const Case& c : cases) {
        ParsedDb p;
        try {
            p.db.ParseText(c.text, "M_lom.dat");
            ADD_FAILURE() << "no exception for " << c.message;
        } catch (const ENoLOMData& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
        EXPECT_EQ(p.db.Parts().Count(), 0);
    }
    try {
        ParsedDb p;
        // A file that cannot be read raises the same exception, with the path as given in the
        // message.
        p.db.ParseFile("/nonexistent/folder/M_lom.dat");
        ADD_FAILURE() << "no exception";
    } catch (const ENoLOMData& e) {
        EXPECT_EQ(e.Message(), "The product database \"/nonexistent/folder/M_lom.dat\" cannot be read");
    }
}

struct NameCase {
    const char* line;
    const char* name;
};

class LomNodeNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(LomNodeNames, NameIsTheTextBetweenOpeningAndClosingCharacter) {
    ParsedDb p;
    p.parse(crlf({kHeader, kSecond, GetParam().line}));
    ASSERT_EQ(p.db.Count(), 1);
    EXPECT_EQ(p.db.Nodes(0)->Name(), GetParam().name);
}

// A name runs from after the opening character to the closing one, and text after the close is
// dropped. Without a close the name takes a leading space, so "[Antennas" gives " Antennas" and
// "[" gives " ".
INSTANTIATE_TEST_SUITE_P(
    Headers, LomNodeNames,
    ::testing::Values(NameCase{"[Antennas]", "Antennas"}, NameCase{"[Antennas", " Antennas"},
                      NameCase{"[Antennas] trailing text", "Antennas"}, NameCase{"{Feeds}x", "Feeds"},
                      NameCase{"~C-Band~rest", "C-Band"}, NameCase{"#Kits", " Kits"},
                      NameCase{"`Spares`", "Spares"}, NameCase{"^Misc^", "Misc"}, NameCase{"[]", ""},
                      NameCase{"[", " "}));

TEST(LomParser, LevelsAttachToTheMostRecentNodeOfTheLevelAbove) {
    ParsedDb p;
    // The opening characters give levels 1 to 6 in the order [ { ~ # ` ^; the test comments call ~
    // level 3 and # level 4.
    p.parse(crlf({kHeader, kSecond, "[A]", "{B}", "[C]", "~D~", "{E}", "#F#", "`G`", "^H^"}));
    ASSERT_EQ(p.db.Count(), 8);
    TLOMBaseNode& root = p.db.Root();
    ASSERT_EQ(root.Children().Count(), 2);
    EXPECT_EQ(root.Children().Items(0)->Name(), "A");
    EXPECT_EQ(root.Children().Items(1)->Name(), "C");
    // Top-level nodes sit in the root's Children but report no parent.
    EXPECT_EQ(root.Children().Items(0)->Parent(), nullptr);
    // D (level 3) hangs under B although C (level 1) came in between.
    TLOMBaseNode* d = p.node("A.B.D");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Parent()->Name(), "B");
    EXPECT_NE(p.node("C.E"), nullptr);
    EXPECT_NE(p.node("A.B.D.F.G.H"), nullptr);  // F (level 4) follows D, the latest level 3
    // Flat list in file order.
    const char* order[] = {"A", "B", "C", "D", "E", "F", "G", "H"};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(p.db.Nodes(i)->Name(), order[i]);
}

TEST(LomParser, LevelWithoutDeclaredParentLevelHangsUnderNearestDeclaredLevel) {
    ParsedDb p;
    // Orphan (level 3) appears before any node of a lower level, so it becomes a top-level node.
    // Skip has no level-2 node above it and hangs under A, the level-1 node, and Six (level 6)
    // hangs under Skip.
    p.parse(crlf({kHeader, kSecond, "~Orphan~", "[A]", "~Skip~", "^Six^"}));
    ASSERT_NE(p.node("Orphan"), nullptr);
    EXPECT_EQ(p.node("Orphan")->Parent(), nullptr);
    EXPECT_EQ(p.db.Root().Children().Count(), 2);
    EXPECT_NE(p.node("A.Skip"), nullptr);
    EXPECT_NE(p.node("A.Skip.Six"), nullptr);
    EXPECT_TRUE(p.errors.empty());
}

TEST(LomParser, DataLinesAddPartsOnlyUnderANodeAndWithADescription) {
    ParsedDb p;
    // P0 comes before any node, P2 has an empty description, ";P3" is a comment, " P4" starts with
    // a space, and the last two lines are blank; all of these are skipped, which leaves P1 and P5.
    p.parse(crlf({kHeader, kSecond, "P0|Before any header|Cat|1", "[N]", "P1|Dish|Cat|10", "P2||Cat|20",
                  ";P3|Comment|Cat|30", " P4|Blank start|Cat|40", "", "\t \t", "P5|Feed|Cat|50"}));
    ASSERT_EQ(p.db.Parts().Count(), 2);
    EXPECT_EQ(p.db.Parts().Items(0)->PartNo(), "P1");
    EXPECT_EQ(p.db.Parts().Items(1)->PartNo(), "P5");
    EXPECT_EQ(p.db.Parts().Items(1)->ListIndex(), 1);
    TLOMBaseNode* n = p.node("N");
    ASSERT_EQ(n->Parts().Count(), 2);
    // The node's list and the database's list hold the same entry objects.
    EXPECT_EQ(n->Parts().Items(1), p.db.Parts().Items(1));
    EXPECT_TRUE(p.errors.empty());
}

TEST(LomParser, ColumnsAreConvertedByTheirEditors) {
    ParsedDb p;
    // "1,234.5" is invalid for USPrice because of the comma, and " -3" is invalid for SortIndex
    // because of the leading space.
    p.parse(crlf({kHeader, kSecond, "[N]",
                  "vsa-1200|Antenna 1.2 m||1,234.5|200|7|guide,manual.pdf,\"two words\"|dish",
                  "X2|Other|Feeds|0.5|| -3"}));
    // Neither value converts: both lines are reported with their index and skipped.
    EXPECT_EQ(p.db.Parts().Count(), 0);
    ASSERT_EQ(p.errors.size(), 2u);
    EXPECT_EQ(p.errors[0], "Invalid Field Value \"USPrice\" = \"1,234.5\" in File M_lom.dat at line 3");
    EXPECT_EQ(p.errors[1], "Invalid Field Value \"SortIndex\" = \" -3\" in File M_lom.dat at line 4");
}

TEST(LomParser, NumbersThatDoNotFitADoubleAreInvalidValues) {
    struct Case {
        const char* column;
        const char* value;
        bool valid;
    } cases[] = {
        {"USPrice", "1e400", false},   {"USPrice", "-1e400", false}, {"USPrice", "1.8e308", false},
        {"USPrice", "1.7e308", true},  {"USPrice", "1e-400", true},  {"Can_price", "1e309", false},
        {"Discount", "1E999", false},  {"AddtlCost", "1e4000", false}, {"LucentListPrice", "9e310", false},
        {"Price", "1e400", false},     {"USPrice", "12.5", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " = " + c.value);
        ParsedDb p;
        p.parse(crlf({(std::string("PartNo|Desc|") + c.column).c_str(), "x", "[N]",
                      (std::string("A|Dish|") + c.value).c_str(), "B|Next|1"}));
        ASSERT_EQ(p.db.Parts().Count(), c.valid ? 2 : 1);
        if (c.valid) {
            EXPECT_TRUE(p.errors.empty());
            continue;
        }
        ASSERT_EQ(p.errors.size(), 1u);
        EXPECT_EQ(p.errors[0], "Invalid Field Value \"" + std::string(c.column) + "\" = \"" + c.value +
                                   "\" in File M_lom.dat at line 3");
        // Only the bad line is dropped; line B, which follows it, still loads.
        EXPECT_EQ(p.db.Parts().Items(0)->PartNo(), "B");
    }
}

TEST(LomParser, ValuesReachTheEntry) {
    ParsedDb p;
    p.parse(crlf({kHeader, kSecond, "[N]", "vsa-1200|Antenna 1.2 m||1234.5|200|7|guide,manual.pdf,\"two words\"|dish",
                  "X2|Other|Feeds|0.5"}));
    ASSERT_TRUE(p.errors.empty()) << p.errors[0];
    TLOMEntry* e = p.db.Parts().Items(0);
    EXPECT_EQ(e->PartNo(), "vsa-1200");
    EXPECT_EQ(e->DefaultPartNo(), "vsa-1200");
    EXPECT_EQ(e->Desc(), "Antenna 1.2 m");
    // A ProdCat column that is present but empty becomes "Miscellaneous"; the short line in the
    // next test, which lacks the column, keeps "".
    EXPECT_EQ(e->ProdCat(), "Miscellaneous");
    EXPECT_DOUBLE_EQ(e->GetCurrencyPrice(ctUSDollar), 1234.5);
    EXPECT_DOUBLE_EQ(e->BasePrice(ctCanada).Price, 200);
    EXPECT_EQ(e->SortIndex(), -1);  // never copied from the parse record
    // Install_Inst items without an extension gain ".html", so "guide" becomes "guide.html" and
    // "two words" becomes "two words.html", while manual.pdf stays as it is.
    EXPECT_EQ(e->Install_Inst().CommaText(), "guide.html,manual.pdf,\"two words.html\"");
    EXPECT_TRUE(e->HasGraphic());
    TLOMEntry* x = p.db.Parts().Items(1);
    EXPECT_EQ(x->ProdCat(), "Feeds");
    EXPECT_EQ(x->Install_Inst().Count(), 0);
    EXPECT_FALSE(x->HasGraphic());
    EXPECT_DOUBLE_EQ(x->GetCurrencyPrice(ctCanada), 0);
}

TEST(LomParser, AShortLineInheritsNothingFromThePreviousLine) {
    ParsedDb p;
    // A2 ends after Desc, so each later column must be reset rather than keep A1's values.
    p.parse(crlf({kHeader, kSecond, "[N]", "A1|First|Cat|10|20|1|doc|pic", "A2|Second"}));
    ASSERT_EQ(p.db.Parts().Count(), 2);
    TLOMEntry* second = p.db.Parts().Items(1);
    EXPECT_DOUBLE_EQ(second->GetCurrencyPrice(ctUSDollar), 0);
    EXPECT_DOUBLE_EQ(second->GetCurrencyPrice(ctCanada), 0);
    EXPECT_EQ(second->ProdCat(), "");
    EXPECT_EQ(second->Install_Inst().Count(), 0);
    EXPECT_FALSE(second->HasGraphic());
}

TEST(LomParser, FieldsSplitLikeEveryDataFile) {
    const char* lines[] = {"A|B", "A||B", "|A|B", "A|B|", "A\t|B", "A\tB", "A | B ", "A|\x01\x02" "B"};
    for (const char* line : lines) {
        ParsedDb p;
        p.db.Fields().Clear();
        p.db.Fields().Add("PartNo");
        p.db.Fields().Add("Desc");
        p.parse(crlf({"PartNo|Desc", "x|y", "[N]", line}));
        // The expected fields come from TPartStrings::SetLine, the splitter the test name credits
        // to every data file, and a line with fewer than two fields or an empty description is
        // expected to load nothing.
        TPartStrings expected;
        expected.SetLine(line);
        SCOPED_TRACE(line);
        if (expected.Count() < 2 || expected.Strings(1).empty()) {
            EXPECT_EQ(p.db.Parts().Count(), 0);
            continue;
        }
        ASSERT_EQ(p.db.Parts().Count(), 1);
        EXPECT_EQ(p.db.Parts().Items(0)->PartNo(), expected.Strings(0));
        EXPECT_EQ(p.db.Parts().Items(0)->Desc(), expected.Strings(1));
    }
}

TEST(LomParser, OnlyColumnsNamedInTheFieldListAreRead) {
    ParsedDb p;
    p.db.Fields().Clear();
    // Field names match columns regardless of case; ProdCat and USPrice are in the file but not in
    // the list.
    for (const char* f : {"partno", "DESC", "Price"}) p.db.Fields().Add(f);
    p.parse(crlf({"PartNo|Desc|ProdCat|USPrice|Price|Unknown", "x", "[N]", "A|Dish|Feeds|99|12.5|zzz"}));
    ASSERT_TRUE(p.errors.empty());
    TLOMEntry* e = p.db.Parts().Items(0);
    EXPECT_EQ(e->ProdCat(), "");  // not read at all
    EXPECT_DOUBLE_EQ(e->BasePrice(0).Price, 0);
    // Price sets the current price only, and leaves the base price at 0.
    EXPECT_DOUBLE_EQ(e->GetCurrencyPrice(0), 12.5);  // Price writes the current price only
}

TEST(LomParser, UnknownFieldInTheListReportsOnceAndReadsNoLine) {
    ParsedDb p;
    p.db.Fields().Add("NoSuchField");
    int starts = 0;
    p.db.Parts().OnListStart.set([&](const std::string&) { ++starts; });
    // The unknown field is reported once and no line is read; not even the node is created, and
    // OnListStart never fires.
    p.parse(crlf({"PartNo|Desc|NoSuchField", "x", "[N]", "A|Dish|1"}));
    ASSERT_EQ(p.errors.size(), 1u);
    EXPECT_EQ(p.errors[0], "Invalid Field Name - Field \"NoSuchField\" in File \"M_lom.dat\" does not exist");
    EXPECT_EQ(p.db.Count(), 0);
    EXPECT_EQ(p.db.Parts().Count(), 0);
    EXPECT_EQ(starts, 0);
}

TEST(LomParser, StatusEvery256LinesAndAtTheEnd) {
    std::string text = crlf({kHeader, kSecond, "[N]"});
    for (int i = 0; i < 600; ++i) text += "P" + std::to_string(i) + "|Part\r\n";
    // The 600 data lines plus the header, the second line and the node line make 603 lines.
    const int lineCount = 603;
    ParsedDb p;
    std::vector<std::pair<int, int>> calls;
    std::vector<std::string> starts;
    p.db.Parts().OnStatus.set([&](int n, int c) { calls.emplace_back(n, c); });
    p.db.Parts().OnListStart.set([&](const std::string& f) { starts.push_back(f); });
    p.parse(text, "some/M_lom.dat");
    EXPECT_EQ(starts, std::vector<std::string>{"some/M_lom.dat"});
    const std::vector<std::pair<int, int>> expected = {
        {255, lineCount}, {511, lineCount}, {lineCount, lineCount}};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(p.db.Parts().Count(), 600);
}

TEST(LomParser, LinesEndAtCrLfOrLfAndAZeroByteEndsTheText) {
    ParsedDb p;
    std::string text = std::string(kHeader) + "\n" + kSecond + "\r[N]\r\nA|One\nB|Two";
    // The zero byte ends the text, so "C|Three" is never read, while "B|Two", which has no line
    // end, still loads.
    text += std::string("\0C|Three\r\n", 10);
    p.parse(text);
    ASSERT_EQ(p.db.Parts().Count(), 2);
    EXPECT_EQ(p.db.Parts().Items(1)->Desc(), "Two");
}

TEST(LomParser, PlainDecimalsReadAsTheGeneralNumberReaderReadsThem) {
    // Prices of every plain shape, read by the parser and by StrToFloat, over
    // many seeded random values: the parser's shortcut must give the same doubles.
    std::mt19937_64 rng(24);
    // The fixed texts cover signs, a missing whole or fraction part, long digit runs, exponents
    // and a leading space.
    std::vector<std::string> texts = {"0", "-0", "+5", "5.", ".5", "0.1", "0.3", "1234567890123456789",
                                      "9999999999999999999", "0.0000000000000000001", "1.0000000000000000005",
                                      "00000000000000000001.5", "12345678901234567890", "1e3", " 7", "2.5E-3"};
    for (int i = 0; i < 2000; ++i) {
        const int whole = static_cast<int>(rng() % 12), fraction = static_cast<int>(rng() % 12);
        std::string text = (rng() % 5 == 0) ? "-" : "";
        for (int d = 0; d < whole; ++d) text += static_cast<char>('0' + rng() % 10);
        // When there are no whole digits at least one fraction digit is written, so a text is
        // never empty or a bare "-".
        if (fraction > 0 || whole == 0) {
            text += '.';
            for (int d = 0; d < std::max(fraction, 1); ++d) text += static_cast<char>('0' + rng() % 10);
        }
        texts.push_back(text);
    }
    std::string file = crlf({"PartNo|Desc|USPrice", "x", "[N]"});
    for (std::size_t i = 0; i < texts.size(); ++i) file += "P" + std::to_string(i) + "|Part|" + texts[i] + "\r\n";
    ParsedDb p;
    p.parse(file);
    ASSERT_TRUE(p.errors.empty()) << p.errors[0];
    ASSERT_EQ(p.db.Parts().Count(), static_cast<int>(texts.size()));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const double expected = static_cast<double>(StrToFloat(texts[i]));
        const double got = p.db.Parts().Items(static_cast<int>(i))->GetCurrencyPrice(ctUSDollar);
        // The doubles are compared byte for byte, so even -0 against 0 or a last-bit difference
        // fails.
        ASSERT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << texts[i] << ": " << got << " != " << expected;
    }
}

TEST(LomParser, EntriesKeepTheirTextsWhenTheInputGoesAndCopiesOutliveTheDatabase) {
    TLOMQuoteEntry copy;
    {
        ParsedDb p;
        {
            std::string text = crlf({kHeader, kSecond, "[N]", "VSA-1200|Dish 1.2 m, prime focus|Antennas|99.5"});
            p.parse(text);
            // The input text is overwritten before the entry is read, so the entry must hold its
            // own copies of the texts.
            text.assign(text.size(), 'x');
        }
        TLOMEntry* e = p.db.Parts().Items(0);
        EXPECT_EQ(e->PartNo(), "VSA-1200");
        EXPECT_EQ(e->DefaultPartNo(), "VSA-1200");
        EXPECT_EQ(e->Desc(), "Dish 1.2 m, prime focus");
        EXPECT_EQ(e->ProdCat(), "Antennas");
        // The copy is taken before the database goes out of scope and must keep all its values
        // afterwards.
        copy.Assign(e);
        // A text written later is the entry's own.
        e->SetDesc("Changed");
        EXPECT_EQ(e->Desc(), "Changed");
        // An entry deleted from the list on its own.
        TLOMEntry* added = p.db.Parts().AddEntry();
        added->SetPartNo("NEW");
        // Deleting only the added last entry leaves the parsed one in place.
        p.db.Parts().Delete(p.db.Parts().Count() - 1);
        EXPECT_EQ(p.db.Parts().Count(), 1);
    }
    EXPECT_EQ(copy.PartNo(), "VSA-1200");
    EXPECT_EQ(copy.Desc(), "Dish 1.2 m, prime focus");
    EXPECT_EQ(copy.ProdCat(), "Antennas");
    EXPECT_DOUBLE_EQ(copy.GetCurrencyPrice(ctUSDollar), 99.5);
}

TEST(LomParser, AClearedDatabaseReadsAgain) {
    ParsedDb p;
    const std::string text = crlf({kHeader, kSecond, "[N]", "A|One", "B|Two"});
    p.parse(text);
    p.db.Root().Children().Clear();  // the nodes, then the entries they list
    p.db.Clear();
    p.db.Parts().Clear();
    p.parse(text);
    ASSERT_EQ(p.db.Parts().Count(), 2);
    EXPECT_EQ(p.db.Parts().Items(1)->Desc(), "Two");
    // The index is rebuilt after the clear, so the second read finds "b" at 1.
    EXPECT_EQ(p.db.Parts().IndexOfPartNo("b"), 1);
}

TEST(LomParser, ParsingTwiceAppends) {
    ParsedDb p;
    const std::string text = crlf({kHeader, kSecond, "[N]", "A|One"});
    p.parse(text);
    p.parse(text);
    // The second read appends a second N node and a second A, continuing ListIndex at 1.
    EXPECT_EQ(p.db.Parts().Count(), 2);
    EXPECT_EQ(p.db.Count(), 2);
    EXPECT_EQ(p.db.Parts().Items(1)->ListIndex(), 1);
}

}  // namespace
}  // namespace vyn
