// lom_discount_test.cpp - discounts over the node tree: recursive setting,
// collapsing, uniformity checks, revert and reset.
#include <gtest/gtest.h>

#include <lom/lom_container.h>

#include "lom_test_support.h"

namespace vyn {
namespace {

using testing::crlf;
using testing::ParsedDb;

// The "x" line is not loaded. [Antennas] and [Spares] are top-level nodes, {C-Band} sits under
// Antennas, and ~Kits~ sits under C-Band, which gives the full name Antennas.C-Band.Kits. A1 and
// A2 carry group texts that differ only in letter case.
const std::string kTree = crlf({"PartNo|Desc|USPrice|DiscGrps", "x", "[Antennas]", "A1|Dish|100|G1",
                                "A2|Dish 2|200|g1", "{C-Band}", "C1|Feed|50|G2", "~Kits~", "K1|Kit|10|G3",
                                "[Spares]", "S1|Spare|5|G4"});

class LomDiscounts : public ::testing::Test {
protected:
    void SetUp() override {
        SetGlobalCurrency(ctUSDollar);
        // The DiscGrps field is added before parse runs, alongside the DiscGrps column that
        // kTree's first line names.
        p.db.Fields().Add("DiscGrps");
        p.parse(kTree);
    }
    ParsedDb p;
};

TEST_F(LomDiscounts, SetDiscountReachesEveryPartAndDescendant) {
    TLOMBaseNode* antennas = p.node("Antennas");
    // The node's discount reaches parts two levels down: A2 costs 200 × 0.9 = 180 and K1 costs 10
    // × 0.9 = 9. C1 is set afterwards, and the later value wins: 50 × 0.75 = 37.5. Spares is not
    // touched.
    antennas->SetDiscount(0.10);
    p.part("C1")->SetDiscount(0.25);  // a part item after the node item
    EXPECT_DOUBLE_EQ(antennas->Discount(), 0.10);
    EXPECT_DOUBLE_EQ(p.node("Antennas.C-Band.Kits")->Discount(), 0.10);
    EXPECT_DOUBLE_EQ(p.part("A2")->GetPrice(), 180);
    EXPECT_DOUBLE_EQ(p.part("K1")->GetPrice(), 9);
    EXPECT_DOUBLE_EQ(p.part("C1")->GetPrice(), 37.5);
    EXPECT_DOUBLE_EQ(p.part("S1")->Discount(), 0);
    EXPECT_TRUE(p.part("A1")->HasDiscount());
    EXPECT_FALSE(p.part("S1")->HasDiscount());
}

TEST_F(LomDiscounts, UniformityAndMatching) {
    TLOMBaseNode* antennas = p.node("Antennas");
    antennas->SetDiscount(0.10);
    EXPECT_TRUE(antennas->CheckUniform());
    EXPECT_TRUE(antennas->ChildrenMatch());
    EXPECT_TRUE(antennas->IsDiscount(0.10));
    // K1 belongs to Kits, so Antennas' own parts stay uniform while its children stop matching.
    p.part("K1")->SetDiscount(0.3);
    EXPECT_FALSE(antennas->CheckUniform());
    EXPECT_FALSE(antennas->ChildrenUniform());
    EXPECT_TRUE(antennas->PartsUniform());
    EXPECT_FALSE(antennas->ChildrenMatch());
    EXPECT_FALSE(antennas->IsDiscount(0.10));
    EXPECT_TRUE(p.node("Spares")->IsDiscount(0));
}

TEST_F(LomDiscounts, CollapseTakesTheSharedGroupAndDiscountOfTheParts) {
    TLOMBaseNode* antennas = p.node("Antennas");
    p.part("A1")->SetDiscount(0.2);
    p.part("A2")->SetDiscount(0.2);
    p.part("A1")->SetDiscountSet(true);
    antennas->SetDiscGrps("old");
    // Both parts hold 0.2 and group texts that are equal ignoring case. The node takes the first
    // part's text "G1" and its discount, and the set flag moves from A1 to the node.
    antennas->CollapseDiscount();
    EXPECT_EQ(antennas->GetDiscGrps(), "G1");  // "g1" matches ignoring case
    EXPECT_DOUBLE_EQ(antennas->Discount(), 0.2);
    EXPECT_TRUE(antennas->DiscountSet());
    EXPECT_FALSE(p.part("A1")->DiscountSet());

    TLOMBaseNode* cband = p.node("Antennas.C-Band");
    cband->SetDiscGrps("old");
    p.part("C1")->SetDiscount(0.5);
    TLOMEntry* extra = p.db.Parts().AddEntry();
    extra->SetDiscount(0.4);
    extra->SetDiscGrpsText("G2");
    cband->Parts().Add(extra);
    // Both parts hold G2, yet the differing discounts of 0.5 and 0.4 still empty the group text.
    cband->CollapseDiscount();  // different discounts: only the group text is emptied
    EXPECT_EQ(cband->GetDiscGrps(), "");
    EXPECT_DOUBLE_EQ(cband->Discount(), 0);
    EXPECT_FALSE(cband->DiscountSet());
}

TEST_F(LomDiscounts, RevertAndReset) {
    TLOMBaseNode* antennas = p.node("Antennas");
    antennas->SetSavedDiscount(0.05);
    p.part("A1")->SetSavedDiscount(0.07);
    antennas->SetDiscount(0.3);
    antennas->SetDiscountSet(true);
    // Reverting restores the saved values of the node and its parts and clears the set flag. K1
    // never had a saved value, so it drops to 0.
    antennas->RevertDiscount();
    EXPECT_DOUBLE_EQ(antennas->Discount(), 0.05);
    EXPECT_FALSE(antennas->DiscountSet());
    EXPECT_DOUBLE_EQ(p.part("A1")->Discount(), 0.07);
    EXPECT_DOUBLE_EQ(p.part("K1")->Discount(), 0);  // saved value of a descendant part

    antennas->SetDiscount(0.3);
    p.part("S1")->SetPrice(99);
    // Resetting zeroes both the discount and the saved discount of every node and every part.
    p.db.ResetDiscounts();
    for (int i = 0; i < p.db.Count(); ++i) EXPECT_DOUBLE_EQ(p.db.Nodes(i)->Discount(), 0);
    for (int i = 0; i < p.db.Parts().Count(); ++i) {
        EXPECT_DOUBLE_EQ(p.db.Parts().Items(i)->Discount(), 0);
        EXPECT_DOUBLE_EQ(p.db.Parts().Items(i)->SavedDiscount(), 0);
    }
    EXPECT_DOUBLE_EQ(p.part("S1")->GetPrice(), 5);
}

TEST_F(LomDiscounts, AssignTreeNodeMarksThePartsOfOneNode) {
    int item = 0;
    // Any address serves as the marker. Only the node's own parts receive it, so C1, under C-Band,
    // stays null.
    p.node("Antennas")->AssignTreeNode(&item);
    EXPECT_EQ(p.part("A1")->TreeItem(), &item);
    EXPECT_EQ(p.part("A2")->TreeItem(), &item);
    EXPECT_EQ(p.part("C1")->TreeItem(), nullptr);
}

}  // namespace
}  // namespace vyn
