// indexer_test.cpp - the prefix index.
#include <framework/persist/indexer.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vyn {
namespace {

// Counts DepthChanged calls so a test can tell which SetMaxDepth calls changed the depth.
class CountingIndexer : public TYARVIndexer {
public:
    void DepthChanged() override { ++changes; }
    int changes = 0;
};

// With the initial depth of -1, Add returns nullptr and stores nothing, and Find answers 0 for no
// match.
TEST(IndexerTest, NothingIsIndexedBeforeADepthIsSet) {
    TYARVIndexer index;
    EXPECT_EQ(index.MaxDepth(), -1);
    EXPECT_EQ(index.Add("ABC", 5), nullptr);
    EXPECT_EQ(index.Count(), 0);
    EXPECT_EQ(index.Find("ABC"), 0);
    EXPECT_TRUE(index.OwnsItems());
}

// Trace at depth 4: "ABCDEF" builds A-B-C-D holding 1; "ABXY" reuses A and B, adds X-Y holding 2;
// "abcz" reuses A-B-C ignoring case and adds Z holding 3; "Q" adds one node holding 4.
TEST(IndexerTest, FindAnswersTheDeepestPrefixKeepingFirstValues) {
    TYARVIndexer index;
    index.SetMaxDepth(4);
    index.Add("ABCDEF", 1);
    index.Add("ABXY", 2);
    index.Add("abcz", 3);  // same first three nodes, case ignored: they keep 1
    index.Add("Q", 4);
    struct Case {
        const char* text;
        int expected;
    };
    for (const Case& c : std::vector<Case>{{"ABCD", 1},
                                           {"abcdzzz", 1},
                                           {"ABCZ", 3},
                                           {"ABX", 2},
                                           {"ABQ", 1},  // last node reached is "B", created by the first text
                                           {"AZ", 1},
                                           {"QRS", 4},
                                           {"Z", 0},
                                           {"", 0}})
        EXPECT_EQ(index.Find(c.text), c.expected) << c.text;
    // Count covers only the top-level nodes, here "A" and "Q".
    EXPECT_EQ(index.Count(), 2);
}

// At depth 2 "XYZ" stops at 'Y', and Add returns that node; a second Add reaching it ("xy", case
// ignored) gets the same node and keeps the first value.
TEST(IndexerTest, AddAnswersTheLastNodeWithinTheDepth) {
    TYARVIndexer index;
    index.SetMaxDepth(2);
    TYARVIndex* node = index.Add("XYZ", 9);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->Ch(), 'Y');
    EXPECT_EQ(node->Index(), 9);
    EXPECT_EQ(node->Children().Count(), 0);
    EXPECT_EQ(index.Add("xy", 10), node);
    EXPECT_EQ(node->Index(), 9);
    // Find walks "XYZ" only to 'Y', which has no children, and answers its value 9.
    EXPECT_EQ(index.Find("XYZ"), 9);
}

// -1 is already the depth, so the first call counts nothing; 4, 4 again, then 3 gives two changes.
TEST(IndexerTest, DepthChangedOnlyOnChange) {
    CountingIndexer index;
    index.SetMaxDepth(-1);
    EXPECT_EQ(index.changes, 0);
    index.SetMaxDepth(4);
    index.SetMaxDepth(4);
    index.SetMaxDepth(3);
    EXPECT_EQ(index.changes, 2);
}

TEST(IndexerTest, ClearingANodeClearsItsChildren) {
    TYARVIndexer index;
    index.SetMaxDepth(4);
    index.Add("ABCD", 1);
    // findNode is case-insensitive: lowercase 'a' finds the node created from "A".
    TYARVIndex* a = index.findNode('a');
    ASSERT_NE(a, nullptr);
    a->Clear();
    EXPECT_EQ(a->Children().Count(), 0);
    // With B, C and D gone, Find stops at "A", which holds 1.
    EXPECT_EQ(index.Find("ABCD"), 1);  // only "A" is left
    index.Clear();
    EXPECT_EQ(index.Count(), 0);
    EXPECT_EQ(index.Find("ABCD"), 0);
}

TEST(IndexerTest, NodePublishesIndexAndCh) {
    std::vector<std::string> names;
    // Published order is Index, then Ch.
    for (PPropInfo p : GetPropList(TYARVIndex::StaticClass())) names.push_back(p->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Index", "Ch"}));
    TYARVIndex node('k', 3);
    // Ch reads back as the character's ordinal value.
    EXPECT_EQ(GetOrdProp(&node, GetPropInfo(&node, "Ch")), 'k');
    EXPECT_EQ(GetOrdProp(&node, GetPropInfo(&node, "Index")), 3);
}

}  // namespace
}  // namespace vyn
