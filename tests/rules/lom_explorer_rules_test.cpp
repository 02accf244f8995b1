// lom_explorer_rules_test.cpp - the explorer component's list, selection and
// search on a small product database read from text.
#include <rules/lom_explorer_rules.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <framework/base/numbers.h>
#include <framework/base/platform.h>
#include <lom/currency.h>
#include <lom/lom_container.h>
#include <lom/lom_entry.h>
#include <lom/lom_node.h>
#include <lom/lom_node_data.h>

namespace vyn {
namespace {

// Database order puts the lower-case "abk-2" before "ABK-1" and "ABX".
const char* const kDatabase =
    "PartNo|Desc|ProdCat|USPrice\r\n"
    "Part number|Description|Product category|US list price\r\n"
    "[Feeds]\r\n"
    "{Ku-Band}\r\n"
    "FD-1|Ku feed|Feeds|100.00\r\n"
    "FD-2|Ku feed, transmit|Feeds|250.00\r\n"
    "[Installation]\r\n"
    "XA-9|Crate|Installation|10.00\r\n"
    "abk-2|Anchor bolts, small|Installation|20.00\r\n"
    "ABK-1|Anchor bolts|Installation|30.00\r\n"
    "[Spares]\r\n"
    "ABX|Spare bolt|Spares|5.00\r\n"
    "AB|Bolt|Spares|4.00\r\n";

// Each test starts from the parsed database with explorer rules attached to it and both rule
// callbacks recording into vectors, so a test can compare the full sequence of reports. The
// constructor swaps in a recording platform and the destructor puts the previous one back.
class LOMExplorerRulesTest : public ::testing::Test {
protected:
    // The recording platform goes in first, and format settings and currency are reset before
    // parsing, so every test reads the same price texts whatever ran before it.
    LOMExplorerRulesTest() : previous_(setPlatform(&platform_)) {
        resetFormatSettings();
        SetGlobalCurrency(ctUSDollar);
        db_.Nodes().ParseText(kDatabase, "M_lom.dat");
        // Full names are built after parsing because node() looks categories up by dotted paths
        // such as "Feeds.Ku-Band", and search results are compared with those names.
        db_.Nodes().BuildFullNames();
        rules_.SetLOMData(&db_);
        rules_.OnPartSelectionChange = [this](bool selected, int count) {
            changes_.push_back({selected, count});
        };
        // Only the part number of each reported entry is kept; the selection test expects one
        // report per newly selected row.
        rules_.OnListChange = [this](TLOMEntry* e) { listChanges_.push_back(e->GetPartNo()); };
    }
    ~LOMExplorerRulesTest() override { setPlatform(previous_); }

    // Returns nullptr for an unknown path rather than indexing the node list with -1.
    TLOMBaseNode* node(const std::string& path) {
        const int i = db_.Nodes().IndexOfPath(path);
        return i < 0 ? nullptr : db_.Nodes().Nodes(i);
    }
    std::vector<std::string> listed() const {
        std::vector<std::string> parts;
        for (const TExplorerListItem& item : rules_.Items()) parts.push_back(item.PartNo);
        return parts;
    }
    std::vector<std::string> selected() const {
        std::vector<std::string> parts;
        for (TLOMEntry* e : rules_.SelectedParts()) parts.push_back(e->GetPartNo());
        return parts;
    }

    // platform_ is declared before previous_, so it exists when the constructor's initializer
    // hands its address to setPlatform.
    TRecordingPlatform platform_;
    IPlatformServices* previous_;
    TLOMNodeData db_{nullptr};
    TLOMExplorerRules rules_;
    std::vector<std::pair<bool, int>> changes_;
    std::vector<std::string> listChanges_;
};

TEST_F(LOMExplorerRulesTest, ACategoryListsItsPartsInOrderWithTheirPriceTexts) {
    std::vector<std::pair<bool, bool>> nodes;
    rules_.OnNodeSelected = [&](bool children, bool expanded) { nodes.push_back({children, expanded}); };
    // A 0.25 discount on FD-2 must show as 25 in row 1, while FD-1, undiscounted, shows 0.
    db_.Parts().Items(db_.Parts().IndexOfPartNo("FD-2"))->SetDiscount(0.25);
    rules_.ShowCategory(node("Feeds.Ku-Band"));
    EXPECT_EQ(listed(), (std::vector<std::string>{"FD-1", "FD-2"}));
    EXPECT_EQ(rules_.Items()[0].Desc, "Ku feed");
    EXPECT_EQ(rules_.Items()[0].PriceText, db_.Parts().Items(0)->PriceText());
    EXPECT_EQ(rules_.Items()[0].DiscountPercent, 0);
    EXPECT_EQ(rules_.Items()[1].DiscountPercent, 25);
    EXPECT_EQ(rules_.CurrentNode(), node("Feeds.Ku-Band"));
    // A category with a child, then the root: the root reports neither.
    rules_.ShowCategory(node("Feeds"), false, true);
    EXPECT_TRUE(listed().empty());
    // The recorded (children, expanded) pairs are Ku-Band {false,false}, Feeds {true,true} and
    // root {false,false}; the root also leaves the last selection report at (false, 0).
    rules_.ShowCategory(&db_.Root(), true, true);
    EXPECT_EQ(nodes, (std::vector<std::pair<bool, bool>>{{false, false}, {true, true}, {false, false}}));
    EXPECT_EQ(changes_.back(), std::make_pair(false, 0));
}

TEST_F(LOMExplorerRulesTest, DiscountPercentsAreTruncatedAfterATenthOfAPercent) {
    // Read from the cases: 0.0999 gives 10 but 0.0989 gives 9, 0.999 gives 100, and a negative
    // discount gives 0.
    const std::pair<double, int> cases[] = {{0, 0}, {0.25, 25}, {0.0999, 10}, {0.0989, 9}, {0.999, 100}, {-0.1, 0}};
    for (const auto& [discount, percent] : cases) EXPECT_EQ(discountPercent(discount), percent) << discount;
}

TEST_F(LOMExplorerRulesTest, SelectionBuildsTheSelectedPartsAndTellsNewRows) {
    rules_.ShowCategory(node("Installation"));
    changes_.clear();
    // Installation lists XA-9, abk-2, ABK-1 in database order, so rows 0 and 2 are XA-9 and ABK-1;
    // the second call reports only ABK-1, since row 0 was already selected. changes_ was cleared
    // so ShowCategory's own report is left out.
    rules_.SelectRows({0});
    rules_.SelectRows({0, 2});
    EXPECT_EQ(selected(), (std::vector<std::string>{"XA-9", "ABK-1"}));
    EXPECT_EQ(listChanges_, (std::vector<std::string>{"XA-9", "ABK-1"}));
    // Nothing selected keeps the parts; a refill forgets them with its rows.
    rules_.SelectRows({});
    EXPECT_EQ(selected().size(), 2u);
    EXPECT_EQ(changes_, (std::vector<std::pair<bool, int>>{{true, 1}, {true, 2}, {false, 0}}));
    rules_.ShowCategory(node("Spares"));
    EXPECT_TRUE(selected().empty());
    // Rows outside the list are ignored.
    rules_.SelectRows({5, -1});
    EXPECT_TRUE(selected().empty());
}

TEST_F(LOMExplorerRulesTest, SearchTakesAnExactMatchElseTheFirstPrefixInDatabaseOrder) {
    struct Case {
        const char* text;
        const char* part;
        const char* category;
    };
    const Case cases[] = {
        {"ab", "abk-2", "Installation"},
        {"ABX", "ABX", "Spares"},
        {"fd-2", "FD-2", "Feeds.Ku-Band"},
        {"Ab", "abk-2", "Installation"},
    };
    // "AB" exists, so the exact look-up wins over the prefix scan.
    TSearchResult exact = rules_.Search("AB");
    ASSERT_EQ(exact.Kind, TSearchResult::srFound);
    EXPECT_EQ(exact.Part->GetPartNo(), "AB");
    // Clearing resets the list and current node. Renaming AB to BA then removes the exact match,
    // so "ab" and "Ab" fall to the prefix scan, which ignores case and finds the lower-case abk-2
    // first.
    rules_.Search("");
    db_.Parts().Items(db_.Parts().IndexOfPartNo("AB"))->SetPartNo("BA");
    for (const Case& c : cases) {
        const TSearchResult r = rules_.Search(c.text);
        ASSERT_EQ(r.Kind, TSearchResult::srFound) << c.text;
        EXPECT_EQ(r.Part->GetPartNo(), c.part) << c.text;
        EXPECT_EQ(r.Category->FullName(), c.category) << c.text;
        EXPECT_EQ(rules_.CurrentNode(), r.Category);
        EXPECT_EQ(selected(), std::vector<std::string>{c.part});
        // Row is an index into Items and must point at the found part.
        EXPECT_EQ(rules_.Items()[static_cast<std::size_t>(r.Row)].PartNo, c.part);
    }
    // Pending events ran while the scan passed parts that did not match.
    EXPECT_GT(platform_.processMessagesCalls, 0);
}

TEST_F(LOMExplorerRulesTest, SearchKeepsTheViewsWhenNothingOrTheSameIsFound) {
    // With AB renamed, "ab" reaches abk-2 by prefix from an empty view, so both the category and
    // the row change.
    db_.Parts().Items(db_.Parts().IndexOfPartNo("AB"))->SetPartNo("BA");
    TSearchResult first = rules_.Search("ab");
    EXPECT_TRUE(first.CategoryChanged);
    EXPECT_TRUE(first.SelectRow);
    // The same text again does nothing.
    EXPECT_EQ(rules_.Search("ab").Kind, TSearchResult::srNothing);
    // A longer text inside the same category moves the selection only.
    TSearchResult next = rules_.Search("abk-1");
    EXPECT_EQ(next.Kind, TSearchResult::srFound);
    EXPECT_FALSE(next.CategoryChanged);
    EXPECT_TRUE(next.SelectRow);
    EXPECT_EQ(selected(), std::vector<std::string>{"ABK-1"});
    // Nothing found: list, category and selection stay.
    EXPECT_EQ(rules_.Search("zz").Kind, TSearchResult::srNothing);
    EXPECT_EQ(rules_.CurrentNode(), node("Installation"));
    EXPECT_EQ(selected(), std::vector<std::string>{"ABK-1"});
}

TEST_F(LOMExplorerRulesTest, ClearingTheSearchEmptiesTheList) {
    rules_.Search("FD-1");
    ASSERT_FALSE(rules_.Items().empty());
    // Whitespace-only text clears like empty text; each pass first searches FD-1 so there is a
    // list to clear.
    for (const char* blank : {"", "   "}) {
        rules_.Search("FD-1");
        const TSearchResult r = rules_.Search(blank);
        EXPECT_EQ(r.Kind, TSearchResult::srCleared) << '"' << blank << '"';
        EXPECT_EQ(rules_.CurrentNode(), nullptr);
        EXPECT_TRUE(rules_.Items().empty());
        EXPECT_TRUE(rules_.SelectedParts().empty());
    }
}

TEST_F(LOMExplorerRulesTest, ASearchOvertakenWhileEventsRunLeavesTheNewerResult) {
    db_.Parts().Items(db_.Parts().IndexOfPartNo("AB"))->SetPartNo("BA");
    // The user types on while the scan lets events through: the newer search wins.
    struct Typing : TRecordingPlatform {
        TLOMExplorerRules* rules = nullptr;
        bool typed = false;
        // The typed flag lets the nested search run only once, so its own scan cannot re-enter it.
        void processMessages() override {
            if (typed || !rules) return;
            typed = true;
            rules->Search("FD-2");
        }
    } typing;
    typing.rules = &rules_;
    IPlatformServices* before = setPlatform(&typing);
    // The platform is swapped only for this one search and restored before the checks.
    const TSearchResult overtaken = rules_.Search("ab");
    setPlatform(before);
    // The outer search reports nothing and leaves the nested search's text and selection in place.
    EXPECT_EQ(overtaken.Kind, TSearchResult::srNothing);
    EXPECT_EQ(rules_.SearchText(), "FD-2");
    EXPECT_EQ(selected(), std::vector<std::string>{"FD-2"});
}

}  // namespace
}  // namespace vyn
