// availability_test.cpp - group expressions, table preparation, the group list
// box and wizard rules, and the availability check of a loaded quotation.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <datasets/availability.h>
#include <datasets/availability_wizard.h>
#include <datasets/quote_dataset.h>
#include <framework/base/paths.h>
#include <lom/obsolete_parts.h>

#include "datasets_test_support.h"

namespace vyn {
namespace {

using Groups = std::vector<std::vector<std::string>>;

// Flattens a group list into its part numbers per group, in order, so parse results can be
// compared as plain vectors.
Groups groupsOf(const TGroupList& list) {
    Groups r;
    for (int g = 0; g < list.Count(); ++g) {
        r.emplace_back();
        for (int e = 0; e < list.Items(g)->Entries().Count(); ++e)
            r.back().push_back(std::string(list.Items(g)->Entries().Items(e)->PartNo()));
    }
    return r;
}

struct ExpressionCase {
    const char* text;
    Groups groups;
};

class Expressions : public ::testing::TestWithParam<ExpressionCase> {};

// Parses each case into a fresh list and checks the groups and their numbers, 1 for the first
// group and counting up in order.
TEST_P(Expressions, ParenthesesSeparateAlternatives) {
    TGroupList list;
    TExpressionParser parser;
    parser.SetTarget(&list);
    parser.Parse(GetParam().text);
    EXPECT_EQ(groupsOf(list), GetParam().groups);
    for (int g = 0; g < list.Count(); ++g) EXPECT_EQ(list.Items(g)->Number(), g + 1);
}

// Worked cases: only an opening parenthesis starts a new group, so "A (B)" gives two groups
// without OR and "A(B)C" puts C with B; AND and OR are dropped in any case; blank text gives no
// groups.
INSTANTIATE_TEST_SUITE_P(
    Availability, Expressions,
    ::testing::Values(ExpressionCase{"A", {{"A"}}}, ExpressionCase{"(A AND B) OR (C)", {{"A", "B"}, {"C"}}},
                      ExpressionCase{"A OR B", {{"A", "B"}}}, ExpressionCase{"A (B)", {{"A"}, {"B"}}},
                      ExpressionCase{"", {}}, ExpressionCase{"(a and b) Or (c)", {{"a", "b"}, {"c"}}},
                      ExpressionCase{"  A\t  ", {{"A"}}}, ExpressionCase{"A(B)C", {{"A"}, {"B", "C"}}}));

// Parentheses come out as delimiter tokens, and words are split on runs of blanks; the double
// space and the "OR(" boundary yield no empty token.
TEST(AvailabilityParser, TokensAreTrimmedAndBlanksNeverReachTheHandler) {
    TStringParser parser;
    std::vector<std::string> tokens;
    parser.OnToken = [&](const std::string& t, TTokenKind k) {
        tokens.push_back((k == tkDelimiterToken ? "d:" : "w:") + t);
    };
    // The handler tags each token "d:" or "w:" by its kind, so one vector checks both kind and
    // text.
    parser.Parse("(A  AND B) OR(C)");
    EXPECT_EQ(tokens, (std::vector<std::string>{"d:(", "w:A", "w:AND", "w:B", "d:)", "w:OR", "d:(", "w:C", "d:)"}));
}

TEST(AvailabilityParser, EveryParseStartsANewCurrentGroup) {
    TGroupList list;
    TExpressionParser parser;
    parser.SetTarget(&list);
    parser.Parse("A");
    // Each Parse on the same target opens a new group, so "A" and "B" end up in separate groups.
    parser.Parse("B");
    EXPECT_EQ(groupsOf(list), (Groups{{"A"}, {"B"}}));
    TGroupList other;
    other.AddGroup();
    // Setting a new target clears it: the group added to other is gone.
    parser.SetTarget(&other);
    EXPECT_EQ(other.Count(), 0);
}

/// A product database, an obsolete-parts table and a prepared availability table.
class AvailabilityTable : public ::testing::Test {
protected:
    void SetUp() override {
        testing::startDatasetTests();
        // Obsolete prices are 500, 100, 80 and 70 in currency 0; the database parts NEW-1 to NEW-4
        // cost 300, 150, 700 and 600.
        for (auto [partNo, price] : {std::pair{"OLD-A", 500.0}, {"OLD-B", 100.0}, {"OLD-D", 80.0}, {"OLD-X", 70.0}}) {
            auto* p = new TObsoletePart;
            p->SetPartNo(partNo);
            p->SetDesc(std::string("obsolete ") + partNo);
            p->SetCurrencyPrice(0, price);
            obsolete.Parts()->Add(p);
        }
        testing::addPart(db, "NEW-1", "new one", 300);
        testing::addPart(db, "NEW-2", "new two", 150);
        testing::addPart(db, "NEW-3", "new three", 700);
        testing::addPart(db, "NEW-4", "new four", 600);
        // Both tables are linked before any record is prepared, since Prepare looks parts up in
        // them.
        codes.SetObsoleteParts(&obsolete);
        codes.SetLOMData(&db);
    }
    // Appends one raw record as it would come from the file; Prepare has not yet run on it.
    TAvailabilityCode* add(const char* partNum, const char* code, const char* subs, const char* notes = "") {
        TAvailabilityCode c;
        c.PartNum = partNum;
        c.Avail_Code = code;
        c.Sub_Numbers = subs;
        c.Ext_Notes = notes;
        return codes.Codes().Add(c);
    }
    // Finds a prepared record by its key part number and reports the part number if it is missing.
    const TAvailabilityCode& record(const char* partNum) {
        const int i = codes.Codes().IndexOfPartNum(partNum);
        EXPECT_GE(i, 0) << partNum;
        return *codes.Codes().Items(i);
    }

    TLOMNodeData db{nullptr};
    TObsoleteParts obsolete{nullptr};
    TAvailabilityCodes codes{nullptr};
};

TEST_F(AvailabilityTable, LoadsFromItsFileAndPreparesTheRecords) {
    testing::TempFolder folder;
    writeFileAtomically(folder.path() + "Avl_Code.dat",
                        "PartNum|Avail_Code|Sub_Numbers|Ext_Notes|Int_Notes\r\n"
                        "x|x|x|x|x\r\n"
                        "OLD-X|R|NEW-4|Use the new mount|kept\r\n"
                        "(OLD-A AND OLD-B) OR (OLD-D)|R|(NEW-1 AND NEW-2) OR (NEW-3)||\r\n"
                        "OLD-D|d|||\r\n");
    // Four lines follow the header, yet only three records result, so the x|x|x|x|x line does not
    // become a record.
    codes.Codes().LoadFromFile(folder.path() + "Avl_Code.dat");
    codes.Prepare();
    ASSERT_EQ(codes.Codes().Count(), 3);
    // Sorted by the raw text, then each PartNum became its first part number.
    EXPECT_EQ(codes.Codes().Items(0)->PartNum, "OLD-A");
    EXPECT_EQ(codes.Codes().Items(1)->PartNum, "OLD-D");
    EXPECT_EQ(codes.Codes().Items(2)->PartNum, "OLD-X");

    const TAvailabilityCode& a = *codes.Codes().Items(0);
    // The own groups come from the PartNum expression and the replacement groups from Sub_Numbers.
    EXPECT_EQ(groupsOf(a.OwnGroups()), (Groups{{"OLD-A", "OLD-B"}, {"OLD-D"}}));
    EXPECT_EQ(groupsOf(a.ReplacementGroups()), (Groups{{"NEW-1", "NEW-2"}, {"NEW-3"}}));
    EXPECT_TRUE(a.ObsoleteLinked());
    EXPECT_TRUE(a.ReplacementsLinked());
    EXPECT_EQ(a.OwnGroups().Items(0)->Entries().Items(0)->Desc(), "obsolete OLD-A");
    // Group totals add the entry prices: NEW-1 300 + NEW-2 150 = 450, and OLD-A 500 + OLD-B 100 =
    // 600.
    EXPECT_DOUBLE_EQ(a.ReplacementGroups().Items(0)->Total(), 450);
    EXPECT_DOUBLE_EQ(a.OwnGroups().Items(0)->Total(), 600);
    // OLD-B is only the second part of the expression: a quote entry OLD-B finds nothing.
    EXPECT_EQ(codes.Codes().IndexOfPartNum("old-b"), -1);
    // The lookup ignores case, so "old-a" finds the record at index 0.
    EXPECT_EQ(codes.Codes().IndexOfPartNum("old-a"), 0);

    const TAvailabilityCode& x = *codes.Codes().Items(2);
    // A non-empty Ext_Notes becomes the own entry's description in place of the obsolete table's
    // text.
    EXPECT_EQ(x.OwnGroups().Items(0)->Entries().Items(0)->Desc(), "Use the new mount");
    EXPECT_EQ(x.Int_Notes, "kept");
    const TAvailabilityCode& d = *codes.Codes().Items(1);
    // OLD-D has an empty Sub_Numbers, so it has no replacement groups and is not marked linked.
    EXPECT_FALSE(d.ReplacementsLinked());
    EXPECT_EQ(d.ReplacementGroups().Count(), 0);
}

TEST_F(AvailabilityTable, LinkFlagsAndTheDescriptionOfTheOriginal) {
    struct Case {
        const char* partNum;
        const char* key;  // PartNum after the preparation
        const char* subs;
        const char* notes;
        bool obsoleteLinked;
        bool replacementsLinked;
        const char* ownDesc;
    };
    const Case cases[] = {
        {"GONE-1", "GONE-1", "NEW-3", "", false, true, "new three"},  // unknown original, one replacement
        {"GONE-2", "GONE-2", "NEW-3 (NEW-9)", "", false, false, ""},  // a replacement missing from the database
        {"GONE-3", "GONE-3", "", "", false, false, ""},               // no replacement group
        {"OLD-B", "OLD-B", "NEW-1", "", true, true, "obsolete OLD-B"},  // a known obsolete part keeps its text
        {"GONE-4 GONE-5", "GONE-4", "NEW-1", "", false, true, ""},    // two own parts: not a single entry
        {"(GONE-6)", "GONE-6", "NEW-1", "See notes", false, true, "See notes"},
    };
    // Every case is added as an "R" record and all are prepared in one pass; each is then found by
    // its first part number.
    for (const Case& c : cases) add(c.partNum, "R", c.subs, c.notes);
    codes.Prepare();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.partNum);
        const TAvailabilityCode& r = record(c.key);
        EXPECT_EQ(r.ObsoleteLinked(), c.obsoleteLinked);
        EXPECT_EQ(r.ReplacementsLinked(), c.replacementsLinked);
        EXPECT_EQ(r.OwnGroups().Items(0)->Entries().Items(0)->Desc(), c.ownDesc);
    }
}

TEST_F(AvailabilityTable, ARecordNamingNoPartGetsNoGroups) {
    // "( )" names no part, so it keeps its raw text as PartNum and gets no replacement groups,
    // while the OLD-A record beside it is still linked.
    add("( )", "R", "NEW-1");
    add("OLD-A", "R", "NEW-1");
    codes.Prepare();
    const TAvailabilityCode& empty = *codes.Codes().Items(0);
    EXPECT_EQ(empty.PartNum, "( )");
    EXPECT_EQ(empty.ReplacementGroups().Count(), 0);
    EXPECT_FALSE(empty.ReplacementsLinked());
    EXPECT_TRUE(record("OLD-A").ReplacementsLinked());
}

TEST_F(AvailabilityTable, WithoutBothTablesTheRecordsAreOnlySorted) {
    add("(B) OR (C)", "R", "NEW-1");
    add("A", "R", "NEW-2");
    // Without the LOM data Prepare only sorts: "(B) OR (C)" comes before "A" because '(' sorts
    // before letters, and no PartNum is rewritten and no group is built.
    codes.SetLOMData(nullptr);
    codes.Prepare();
    EXPECT_EQ(codes.Codes().Items(0)->PartNum, "(B) OR (C)");
    EXPECT_EQ(codes.Codes().Items(1)->PartNum, "A");
    EXPECT_EQ(codes.Codes().Items(1)->ReplacementGroups().Count(), 0);
}

TEST(AvailabilityCodeRecord, AssignCopiesTextsAndGroupsButNotTheFlags) {
    TAvailabilityCode source;
    source.PartNum = "A";
    source.Ext_Notes = "note";
    source.SetObsoleteLinked(true);
    TExpressionParser parser;
    parser.SetTarget(&source.ReplacementGroups());
    // "(X) (Y Z)" gives two groups; PrepareReplacementGroups then puts a TNoneGroup in front, so
    // (Y Z) becomes Items(2).
    parser.Parse("(X) (Y Z)");
    PrepareReplacementGroups(source);
    // Selects the (Y Z) group and unticks Z, so the copy can be checked for both selection states.
    source.ReplacementGroups().Items(2)->SetSelected(true);
    source.ReplacementGroups().Items(2)->Entries().Items(1)->SetSelected(false);

    TAvailabilityCode copy;
    copy.Assign(&source);
    EXPECT_EQ(copy.PartNum, "A");
    EXPECT_EQ(copy.Ext_Notes, "note");
    // The ObsoleteLinked flag set on the source is not copied.
    EXPECT_FALSE(copy.ObsoleteLinked());
    ASSERT_EQ(copy.ReplacementGroups().Count(), 3);
    EXPECT_TRUE(copy.ReplacementGroups().Items(0)->IsNoneGroup());
    EXPECT_EQ(copy.ReplacementGroups().Items(0)->ClassName(), "TNoneGroup");
    EXPECT_TRUE(copy.ReplacementGroups().SelectionMade());
    EXPECT_TRUE(copy.ReplacementGroups().Items(2)->Selected());
    EXPECT_FALSE(copy.ReplacementGroups().Items(2)->Entries().Items(1)->Selected());
    // The copied groups belong to the copy's own list, not to the source's.
    EXPECT_EQ(copy.ReplacementGroups().Items(2)->Owner(), &copy.ReplacementGroups());
    // Clear empties both the groups and the texts.
    copy.Clear();
    EXPECT_EQ(copy.ReplacementGroups().Count(), 0);
    EXPECT_EQ(copy.PartNum, "");
}

// ---- the wizard rules ----

TEST_F(AvailabilityTable, ReplacementOptionsStartWithDoNothingAndShowSavings) {
    // OLD-A's text gives three replacement groups, which with "Do Nothing" in front makes four
    // options.
    add("OLD-A", "R", "(NEW-3) OR (NEW-1 AND NEW-2) OR (NEW-1)");
    add("OLD-B", "R", "(NEW-2) (NEW-1)");
    codes.Prepare();
    TAvailabilityWizardModel wizard;
    wizard.SetCodes(codes.Codes());
    // The wizard starts on the introduction page; Next enters the per-record page, whose notes
    // begin "Group 1 of 2 : ".
    EXPECT_EQ(wizard.Page(), TWizardPage::wpIntroduction);
    wizard.Next();
    EXPECT_EQ(wizard.Page(), TWizardPage::wpWizard);
    EXPECT_EQ(wizard.ExternalNotes(), "Group 1 of 2 : ");
    TGroupsListBoxModel& box = wizard.Replacements();
    const TGroupList& groups = *box.Groups();
    ASSERT_EQ(groups.Count(), 4);
    EXPECT_EQ(groups.Items(0)->Caption(), "Do Nothing");
    // The original (OLD-A) costs 500.
    const char* headers[] = {"Option 1", "Option 2", "Option 3 - Represents savings of  $50.00",
                             "Option 4 - Represents savings of  $200.00"};
    for (int g = 0; g < 4; ++g) EXPECT_EQ(box.HeaderText(g), headers[g]);
    EXPECT_EQ(wizard.Original().Groups()->Count(), 1);
    EXPECT_EQ(wizard.Original().HeaderText(0), "Option 1");
    // Next stays disabled until an option of the current record is chosen.
    EXPECT_FALSE(wizard.NextEnabled());

    // The second record (OLD-B, 100): dearer options show no savings.
    box.Press(0, true, -1);
    EXPECT_TRUE(wizard.NextEnabled());
    // OK stays disabled until the last record is reached.
    EXPECT_FALSE(wizard.OKEnabled());
    wizard.Next();
    // The second record is the last, so LastReached is true and Next is disabled.
    EXPECT_TRUE(wizard.LastReached());
    EXPECT_FALSE(wizard.NextEnabled());
    EXPECT_EQ(box.HeaderText(1), "Option 2");
    // Both of OLD-B's options, 150 and 300, cost more than its 100, so neither header shows a
    // saving.
    EXPECT_EQ(box.HeaderText(2), "Option 3");
    box.Press(2, true, -1);
    EXPECT_TRUE(wizard.OKEnabled());
    // Going back shows the first record again in both boxes, and its earlier choice keeps Next
    // enabled.
    wizard.Previous();
    EXPECT_EQ(box.ActiveIndex(), 0);
    EXPECT_EQ(wizard.Original().ActiveIndex(), 0);
    EXPECT_TRUE(wizard.NextEnabled());
}

TEST_F(AvailabilityTable, DeletedCodeOffersOneChoiceAndOtherCodesNone) {
    // A "d" record with no replacements and an "R" record with none.
    add("OLD-D", "d", "", "Discontinued");
    add("OLD-X", "R", "");
    codes.Prepare();
    TAvailabilityWizardModel wizard;
    wizard.SetCodes(codes.Codes());
    wizard.Next();
    // The record's notes follow the "Group 1 of 2 : " prefix.
    EXPECT_EQ(wizard.ExternalNotes(), "Group 1 of 2 : Discontinued");
    const TGroupList* groups = wizard.Replacements().Groups();
    // The deleted record offers exactly one choice, a TDeletedGroup with a fixed caption.
    ASSERT_EQ(groups->Count(), 1);
    EXPECT_EQ(groups->Items(0)->ClassName(), "TDeletedGroup");
    EXPECT_EQ(groups->Items(0)->Caption(), "Part has deleted with no replacement specified");
    wizard.Replacements().Press(0, true, -1);
    EXPECT_TRUE(wizard.NextEnabled());
    wizard.Next();
    // The "R" record without replacements offers no group at all, so neither Next nor OK can be
    // enabled.
    EXPECT_EQ(wizard.Replacements().Groups()->Count(), 0);
    EXPECT_FALSE(wizard.NextEnabled());
    EXPECT_FALSE(wizard.OKEnabled());
}

TEST_F(AvailabilityTable, PressingSelectsOneGroupAndTicksOnlyInsideIt) {
    add("OLD-A", "R", "(NEW-1 AND NEW-2) OR (NEW-3)");
    codes.Prepare();
    TGroupsListBoxModel box;
    box.ShowChecks = true;
    box.ListType = ltReplacement;
    int selected = 0;
    box.OnGroupSelected.set([&](TObject*) { ++selected; });
    // The box shows the codes' replacement groups with check boxes; SetActiveIndex(0) picks the
    // first record.
    box.SetCodes(codes.Codes());
    box.SetActiveIndex(0);
    TGroupList& groups = *box.Groups();
    box.Press(1, false, 1);  // a check box of an unselected group does nothing
    EXPECT_TRUE(groups.Items(1)->Entries().Items(1)->Selected());
    EXPECT_FALSE(groups.SelectionMade());
    box.Press(1, true, -1);
    // Once group 1 is selected, its entry 1 check box unticks that entry.
    box.Press(1, false, 1);
    EXPECT_FALSE(groups.Items(1)->Entries().Items(1)->Selected());
    box.Press(1, true, -1);  // the selected group stays selected
    EXPECT_TRUE(groups.Items(1)->Selected());
    // Pressing another header moves the selection, so exactly one group stays selected.
    box.Press(2, true, -1);
    EXPECT_FALSE(groups.Items(1)->Selected());
    EXPECT_TRUE(groups.Items(2)->Selected());
    // Each of the three header presses fired OnGroupSelected, including the repeat on the group
    // that was already selected.
    EXPECT_EQ(selected, 3);
    box.ShowChecks = false;  // nothing is hot without check boxes
    box.Press(1, true, -1);
    EXPECT_TRUE(groups.Items(2)->Selected());
    // Without check boxes the press neither changed the selection nor fired the event.
    EXPECT_EQ(selected, 3);
}

/// A fixed-pitch font: 6 pixels a character, 10 a line; a 52 x 39 check-box bitmap.
struct FixedMetrics : IGroupLabelMetrics {
    int textWidth(const std::string& t) const override { return 6 * static_cast<int>(t.size()); }
    int textHeight(const std::string&) const override { return 10; }
    int wrappedTextHeight(const std::string& t, int width) const override {
        // Rounds up the number of lines and counts at least one; e.g. 300 pixels of text in a
        // 201-pixel column gives (300 + 200) / 201 = 2 lines, 20 pixels.
        const int lines = (textWidth(t) + width - 1) / width;
        return 10 * std::max(lines, 1);
    }
    int checkBitmapWidth() const override { return 52; }
    int checkBitmapHeight() const override { return 39; }
};

TEST_F(AvailabilityTable, GroupLabelsAreMeasuredFromTheirEntries) {
    add("OLD-A", "R", "(NEW-1 AND NEW-2) (NEW-3)");
    codes.Prepare();
    TAvailabilityCode code;
    // The copy is prepared so "Do Nothing" is Items(0), NEW-1 AND NEW-2 is Items(1) and NEW-3 is
    // Items(2).
    code.Assign(codes.Codes().Items(0));
    PrepareReplacementGroups(code);
    const TGroupList& groups = code.ReplacementGroups();
    code.ReplacementGroups().Items(2)->Entries().Items(0)->SetDesc(std::string(50, 'x'));  // 300 pixels
    const FixedMetrics metrics;
    // The group total, 300 + 150, formatted with a dollar sign and two decimals.
    EXPECT_EQ(GroupTotalText(*groups.Items(1)), "$450.00");

    const TGroupLabelLayout two = MeasureGroupLabel(*groups.Items(1), true, 300, metrics);
    EXPECT_EQ(two.RowHeight, 15);
    EXPECT_EQ(two.CheckWidth, 13);
    // "NEW-1" is 5 characters at 6 pixels, plus the 13-pixel check box and 3 pixels more, giving
    // 46.
    EXPECT_EQ(two.PartColumn, 5 * 6 + 13 + 2 + 1);
    // "$450.00" is 7 characters at 6 pixels, plus 1, giving 43.
    EXPECT_EQ(two.PriceColumn, 7 * 6 + 1);
    // The description gets what the 300-pixel width leaves after the part and price columns and 10
    // pixels: 201.
    EXPECT_EQ(two.DescColumn, 300 - 46 - 43 - 10);
    // header + two one-line entries + 4 + one "AND" row + the total row
    EXPECT_EQ(two.Height, 15 + 2 * 12 + 4 + 15 + 10);
    // Without the header row the height drops by exactly its 15 pixels.
    EXPECT_EQ(MeasureGroupLabel(*groups.Items(1), false, 300, metrics).Height, 2 * 12 + 4 + 15 + 10);

    // One entry whose description wraps to two lines; no "AND" and no total row.
    EXPECT_EQ(MeasureGroupLabel(*groups.Items(2), true, 300, metrics).Height, 15 + 22 + 4);
    // "Do Nothing"
    EXPECT_EQ(MeasureGroupLabel(*groups.Items(0), true, 300, metrics).Height, 15 + 20);
}

// ---- the check inside LoadQuotationFile ----

class ScriptedWizard : public IAvailabilityWizardService {
public:
    // Installs itself as the wizard service and keeps the one it replaced, which the destructor
    // puts back, so each test's script ends with the test.
    explicit ScriptedWizard(std::function<int(TAvailabilityWizardModel&)> script) : script_(std::move(script)) {
        previous_ = setAvailabilityWizardService(this);
    }
    ~ScriptedWizard() override { setAvailabilityWizardService(previous_); }
    // Counts the showing, records how many records the wizard was given and lets the script drive
    // the wizard to a modal result.
    int ShowModal(TAvailabilityWizardModel& wizard) override {
        ++shown;
        records = wizard.Replacements().Codes().Count();
        return script_(wizard);
    }
    int shown = 0;
    int records = 0;

private:
    std::function<int(TAvailabilityWizardModel&)> script_;
    IAvailabilityWizardService* previous_;
};

class AvailabilityCheck : public AvailabilityTable {
protected:
    void SetUp() override {
        AvailabilityTable::SetUp();
        // The dataset checks availability against the fixture's codes on each load.
        qds.SetAvailability(&codes);
        qds.SetCheckAvailability(true);
    }
    /// Saves a quote of these parts (quantity 2 each) and loads it into the dataset.
    void load(const std::vector<std::string>& parts) {
        // Each load saves a fresh quote to the same q.mzt, overwriting the previous file, and then
        // loads it into the dataset.
        TQuoteDataset source(nullptr);
        for (const auto& p : parts) {
            TLOMQuoteEntry* e = source.QuoteList().AddNew();
            e->SetPartNo(p);
            e->SetQuantity(2);
        }
        source.SaveQuotationFile(folder.path() + "q.mzt");
        qds.LoadQuotationFile(folder.path() + "q.mzt");
    }
    // Each entry is written as part number, "x" and quantity, e.g. "KEEPx2".
    std::vector<std::string> quote() const {
        std::vector<std::string> r;
        for (int i = 0; i < qds.QuoteList().Count(); ++i) {
            const TLOMQuoteEntry* e = qds.QuoteList().Items(i);
            r.push_back(e->GetPartNo() + "x" + std::to_string(e->Quantity()));
        }
        return r;
    }

    testing::TempFolder folder;
    TQuoteDataset qds{nullptr};
};

TEST_F(AvailabilityCheck, ChosenOptionReplacesTheTickedParts) {
    // One record whose own group holds both OLD-A and OLD-B, with two replacement options.
    add("OLD-A AND OLD-B", "R", "(NEW-1 AND NEW-2) OR (NEW-3)");
    codes.Prepare();
    ScriptedWizard wizard([](TAvailabilityWizardModel& w) {
        w.Next();
        w.Replacements().Press(1, true, -1);    // NEW-1 AND NEW-2
        w.Replacements().Press(1, false, 1);    // ... without NEW-2
        w.Original().Press(0, true, -1);
        w.Original().Press(0, false, 1);        // keep OLD-B
        return w.OKEnabled() ? mrOk : mrCancel;
    });
    load({"OLD-A", "KEEP", "OLD-B"});
    EXPECT_EQ(wizard.shown, 1);
    // OLD-A is removed, OLD-B stays because it was unticked, and NEW-1 is appended with quantity
    // 1, not the original 2.
    EXPECT_EQ(quote(), (std::vector<std::string>{"KEEPx2", "OLD-Bx2", "NEW-1x1"}));
    EXPECT_TRUE(qds.Active());
    // The added entry takes its 300 price from the database.
    EXPECT_DOUBLE_EQ(qds.QuoteList().Items(2)->GetPrice(), 300);
}

TEST_F(AvailabilityCheck, DoNothingDeletedChoiceAndCancelLeaveTheQuote) {
    add("OLD-A", "R", "NEW-1");
    add("OLD-D", "D", "");
    codes.Prepare();
    // OK and Cancel both leave the quote as saved, because "Do Nothing" and the deleted-part
    // choice change no entry.
    for (int result : {mrOk, mrCancel}) {
        ScriptedWizard wizard([result](TAvailabilityWizardModel& w) {
            w.Next();
            w.Replacements().Press(0, true, -1);  // "Do Nothing"
            w.Next();
            w.Replacements().Press(0, true, -1);  // the deleted-part choice
            EXPECT_TRUE(w.OKEnabled());
            return result;
        });
        load({"OLD-A", "OLD-D"});
        EXPECT_EQ(wizard.shown, 1);
        EXPECT_EQ(quote(), (std::vector<std::string>{"OLD-Ax2", "OLD-Dx2"})) << result;
    }
}

TEST_F(AvailabilityCheck, TheSamePartTwiceGivesTheRecordTwice) {
    add("OLD-A", "R", "NEW-1");
    codes.Prepare();
    ScriptedWizard wizard([](TAvailabilityWizardModel& w) {
        for (int i = 0; i < 2; ++i) {
            w.Next();
            w.Replacements().Press(1, true, -1);
        }
        return w.OKEnabled() ? mrOk : mrCancel;
    });
    // The two entries differ only in case, and each matches the same record, so the wizard gets
    // that record twice.
    load({"OLD-A", "X", "old-a"});
    EXPECT_EQ(wizard.records, 2);
    // Each record removes one OLD-A and adds one NEW-1.
    EXPECT_EQ(quote(), (std::vector<std::string>{"Xx2", "NEW-1x1", "NEW-1x1"}));
}

TEST_F(AvailabilityCheck, RunsOnlyWhenEnabledAndWhenSomethingMatches) {
    add("OLD-A", "R", "NEW-1");
    codes.Prepare();
    ScriptedWizard wizard([](TAvailabilityWizardModel&) { return mrOk; });
    // No quote entry matches a record, so the wizard is not shown.
    load({"KEEP"});
    EXPECT_EQ(wizard.shown, 0);
    qds.SetCheckAvailability(false);
    load({"OLD-A"});
    EXPECT_EQ(wizard.shown, 0);
    qds.SetCheckAvailability(true);
    qds.SetAvailability(nullptr);
    // With the check enabled but no availability table, the wizard is still not shown and the
    // quote keeps OLD-A.
    load({"OLD-A"});
    EXPECT_EQ(wizard.shown, 0);
    EXPECT_EQ(quote(), std::vector<std::string>{"OLD-Ax2"});
}

TEST_F(AvailabilityCheck, HeadlessWizardKeepsTheQuote) {
    add("OLD-A", "R", "NEW-1");
    add("OLD-B", "R", "");
    add("OLD-D", "D", "");
    codes.Prepare();
    // With no ScriptedWizard installed, both loads keep every entry in its saved order.
    load({"OLD-A", "OLD-D"});
    EXPECT_EQ(quote(), (std::vector<std::string>{"OLD-Ax2", "OLD-Dx2"}));
    load({"OLD-D", "OLD-B", "OLD-A"});
    EXPECT_EQ(quote(), (std::vector<std::string>{"OLD-Dx2", "OLD-Bx2", "OLD-Ax2"}));
}

TEST_F(AvailabilityCheck, ARecordLeftWithoutAChoiceKeepsItsPart) {
    // The wizard lets OK through once the last record was reached, even when
    // an earlier record had no option to choose.
    add("OLD-B", "R", "");
    add("OLD-A", "R", "NEW-1");
    codes.Prepare();
    TAvailabilityCodeList found;
    // After Prepare the records are sorted, so Items(0) is OLD-A and Items(1) is OLD-B.
    found.Add(*codes.Codes().Items(0));  // OLD-A
    found.Add(*codes.Codes().Items(1));  // OLD-B, the last
    ScriptedWizard wizard([](TAvailabilityWizardModel& w) {
        w.Next();
        w.Replacements().Press(1, true, -1);
        w.Next();  // OLD-B: nothing to choose, but the last record is reached
        EXPECT_FALSE(w.NextEnabled());
        w.Previous();
        w.Replacements().Press(1, true, -1);  // the header of the chosen option again
        return w.OKEnabled() ? mrOk : mrCancel;
    });
    TAvailabilityCodeList originals, replacements;
    // Fills originals and replacements from the choices and returns the modal result.
    ASSERT_EQ(ShowAvailabilityWizard(found, originals, replacements), mrOk);
    TLOMQuoteList quote;
    quote.AddNew()->SetPartNo("OLD-A");
    quote.AddNew()->SetPartNo("OLD-B");
    // OLD-A is replaced by NEW-1, appended at the end; OLD-B, which had no choice, stays.
    ApplyAvailabilityChoices(quote, originals, replacements);
    ASSERT_EQ(quote.Count(), 2);
    EXPECT_EQ(quote.Items(0)->GetPartNo(), "OLD-B");
    EXPECT_EQ(quote.Items(1)->GetPartNo(), "NEW-1");
    TAvailabilityCodeList empty;
    // An empty list returns 0 without going through the wizard service.
    EXPECT_EQ(ShowAvailabilityWizard(empty, originals, replacements), 0);
}

}  // namespace
}  // namespace vyn
