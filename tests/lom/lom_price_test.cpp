// lom_price_test.cpp - prices in the current currency, price texts and prefixes,
// the published property rules of TLOMEntry.
#include <gtest/gtest.h>

#include <framework/base/numbers.h>
#include <lom/lom_container.h>
#include <lom/lom_hash.h>

#include "lom_test_support.h"

namespace vyn {
namespace {

// Each test starts and ends with reset format settings and the US dollar as the process-wide
// currency. Prices and price texts below depend on both, so a test that changes them must not leak
// into the next.
class LomPrices : public ::testing::Test {
protected:
    void SetUp() override {
        resetFormatSettings();
        SetGlobalCurrency(ctUSDollar);
    }
    void TearDown() override {
        resetFormatSettings();
        SetGlobalCurrency(ctUSDollar);
    }
};

TEST_F(LomPrices, CanadianPriceWithDiscount) {
    TLOMEntry e;
    // The discount is set after the price, and GetPrice still gives the reduced amount, so the
    // reduction is taken when the price is read.
    SetFloatProp(&e, GetPropInfo(&e, "Can_price"), 200);
    SetFloatProp(&e, GetPropInfo(&e, "Discount"), 0.25);
    // The currency switch comes after the prices are set, so GetPrice picks the Canadian price at
    // call time: 200 less 25 percent gives 150.
    SetGlobalCurrency(ctCanada);
    EXPECT_DOUBLE_EQ(e.GetPrice(), 150);
    EXPECT_DOUBLE_EQ(static_cast<double>(GetFloatProp(&e, GetPropInfo(&e, "Price"))), 150);
    // PriceText puts the currency prefix before the formatted amount, while the ListPrice property
    // gives the same amount without it.
    EXPECT_EQ(e.PriceText(), "CAN$150.00");
    EXPECT_EQ(GetStrProp(&e, GetPropInfo(&e, "ListPrice")), "150.00");
}

TEST_F(LomPrices, PrefixPerCurrency) {
    const char* prefixes[] = {"$", "CAN$", "DM", "EUR", "\xA5", "\xA3", "R$", "RMB"};
    TLOMEntry e;
    // Currency c gets the price 1000 + c, so its text is its prefix followed by 1,00c.00, for
    // example DM1,002.00 for c = 2.
    for (int c = 0; c < kCurrencyCount; ++c) e.SetCurrencyPrice(c, 1000 + c);
    for (int c = 0; c < kCurrencyCount; ++c) {
        SetGlobalCurrency(static_cast<TCurrencyType>(c));
        EXPECT_EQ(CurrencyPrefix(static_cast<TCurrencyType>(c)), prefixes[c]);
        EXPECT_EQ(e.PriceText(), std::string(prefixes[c]) + "1,00" + std::to_string(c) + ".00");
    }
    // The highest enum value is 7, so the eight prefixes indexed from 0 line up with the enum
    // values the loop casts to.
    EXPECT_EQ(GetEnumName(TypeInfo<TCurrencyType>(), 5), "ctGreatBritainPound");
    EXPECT_EQ(TypeInfo<TCurrencyType>()->MaxValue, 7);
}

TEST_F(LomPrices, PriceTextUsesTheSystemCurrencyFormat) {
    TLOMEntry e;
    // A negative amount follows the reset currency format, which wraps it in parentheses, and the
    // currency prefix stays in front: -5 gives $(5.00).
    e.SetCurrencyPrice(0, -5);
    EXPECT_EQ(e.PriceText(), "$(5.00)");
    FormatSettings().CurrencyString = "usd";
    FormatSettings().CurrencyFormat = 3;  // "1 $"
    // With format 3, 12.4 formats as 12.40, a space and then usd; removing usd leaves the trailing
    // space in ListPrice.
    e.SetCurrencyPrice(0, 12.4);
    EXPECT_EQ(e.ListPrice(), "12.40 ");  // the symbol is removed, ignoring case
    // With no decimals 12.4 becomes 12, and PriceText adds the currency's own prefix, not the
    // system string.
    FormatSettings().CurrencyDecimals = 0;
    EXPECT_EQ(e.PriceText(), "$12 ");
}

TEST_F(LomPrices, PriceAndMeasuredPricePropertyRules) {
    TLOMEntry e;
    auto set = [&](const char* name, double v) { SetFloatProp(&e, GetPropInfo(&e, name), v); };
    auto get = [&](const char* name) { return static_cast<double>(GetFloatProp(&e, GetPropInfo(&e, name))); };
    set("Euro_price", 80);
    // A currency price property writes both the current and the base price of that currency.
    EXPECT_DOUBLE_EQ(e.CurrentPrice(ctEuroDollar).Price, 80);
    EXPECT_DOUBLE_EQ(e.BasePrice(ctEuroDollar).Price, 80);
    set("Euro_price_meas", 7);
    EXPECT_DOUBLE_EQ(e.CurrentPrice(ctEuroDollar).Meas, 7);
    // The measured price property writes only the current value, so the base measured price stays
    // 0.
    EXPECT_DOUBLE_EQ(e.BasePrice(ctEuroDollar).Meas, 0);
    EXPECT_DOUBLE_EQ(get("Euro_price_meas"), 7);
    SetGlobalCurrency(ctEuroDollar);
    set("Price", 90);  // the current price of the current currency only
    EXPECT_DOUBLE_EQ(get("Euro_price"), 90);
    // The base price keeps 80, which ResetDiscount restores below.
    EXPECT_DOUBLE_EQ(e.BasePrice(ctEuroDollar).Price, 80);
    EXPECT_DOUBLE_EQ(get("USPrice"), 0);
    e.ResetDiscount();  // restores the current prices from the base prices
    // Price reads 80 again from the base, and the measured price falls back to its base of 0.
    EXPECT_DOUBLE_EQ(get("Price"), 80);
    EXPECT_DOUBLE_EQ(get("Euro_price_meas"), 0);
}

TEST_F(LomPrices, PublishedPropertiesInOrderWithStoredFlags) {
    const char* names[] = {"Discount",        "SortIndex",       "ListPrice",       "Description",
                           "BegFreq",         "EndingFreq",      "DefaultPartNo",   "PartNo",
                           "GraphicFile",     "Price",           "Desc",            "DiscGrps",
                           "DiscCats",        "ProdCat",         "Avail_Code",      "XRef",
                           "LucentListPrice", "SecondXRef",      "Specmaster",      "Install_Inst",
                           "App_Briefs",      "Instr_Bulletins", "Ref_Info",        "USPrice",
                           "SmartPartNo",     "AddtlCost",       "Can_price_meas",  "Dm_price_meas",
                           "Euro_price_meas", "Yen_price_meas",  "GBP_price_meas",  "Brzl_price_meas",
                           "Chna_price_meas", "Can_price",       "Dm_price",        "Euro_price",
                           "Yen_price",       "GBP_price",       "Brzl_price",      "Chna_price"};
    // ListPrice, Description, Price and the four document lists are among the properties not
    // stored, while USPrice and every currency and measured price property is stored.
    const bool stored[] = {true,  true,  false, false, false, false, true,  true,  false, false,
                           true,  true,  true,  true,  true,  false, false, false, false, false,
                           false, false, false, true,  true,  true,  true,  true,  true,  true,
                           true,  true,  true,  true,  true,  true,  true,  true,  true,  true};
    // Names and flags are compared by position, so adding or reordering a published property of
    // TLOMEntry breaks this test until both arrays follow.
    const auto props = GetPropList(TLOMEntry::StaticClass(), tkAll);
    ASSERT_EQ(props.size(), 40u);
    TLOMEntry e;
    for (std::size_t i = 0; i < props.size(); ++i) {
        EXPECT_EQ(props[i]->Name, names[i]);
        EXPECT_EQ(IsStoredProp(&e, props[i]), stored[i]) << names[i];
        EXPECT_TRUE(props[i]->readable() && props[i]->writable()) << names[i];
    }
}

TEST_F(LomPrices, WriteRulesOfTextProperties) {
    TLOMEntry e;
    // PartNo hashes its upper-case form, so writing ab-1 gives the hash of AB-1.
    SetStrProp(&e, GetPropInfo(&e, "PartNo"), "ab-1");
    EXPECT_EQ(e.PartNoHash(), ElfHash("AB-1"));
    // An empty product category is stored as Miscellaneous.
    SetStrProp(&e, GetPropInfo(&e, "ProdCat"), "");
    EXPECT_EQ(e.ProdCat(), "Miscellaneous");
    SetStrProp(&e, GetPropInfo(&e, "Desc"), "Dish");
    // Writes to Description and ListPrice are dropped: Description still reads Desc and the price
    // stays 0.
    SetStrProp(&e, GetPropInfo(&e, "Description"), "ignored");
    SetStrProp(&e, GetPropInfo(&e, "ListPrice"), "99");
    EXPECT_EQ(GetStrProp(&e, GetPropInfo(&e, "Description")), "Dish");
    EXPECT_DOUBLE_EQ(e.GetPrice(), 0);
}

TEST_F(LomPrices, AssignCopiesPartAndCatalogueFieldsButNotPositions) {
    TLOMEntry a;
    a.SetPartNo("P1");
    a.SetDesc("Dish");
    a.SetCurrencyPrice(3, 12);
    a.SetDiscount(0.1);
    a.SetSortIndex(4);
    a.SetListIndex(9);
    a.SetXRef("x");
    a.SetAddtlCost(2);
    a.SetGraphicIndex(3);
    a.Ref_Info().Add("r.html");
    // Only the address of tree is stored; Assign must leave TreeItem of the target null.
    int tree = 0;
    a.SetTreeItem(&tree);
    TLOMEntry b;
    // b starts with a document that a does not have; after Assign, b's list is as empty as a's.
    b.App_Briefs().Add("stale");
    b.Assign(&a);
    EXPECT_EQ(b.PartNo(), "P1");
    EXPECT_EQ(b.PartNoHash(), a.PartNoHash());
    EXPECT_EQ(b.Desc(), "Dish");
    EXPECT_DOUBLE_EQ(b.GetCurrencyPrice(3), 12);
    EXPECT_DOUBLE_EQ(b.Discount(), 0.1);
    EXPECT_EQ(b.XRef(), "x");
    EXPECT_DOUBLE_EQ(b.AddtlCost(), 2);
    EXPECT_EQ(b.GraphicIndex(), 3);
    EXPECT_EQ(b.Ref_Info().CommaText(), "r.html");
    EXPECT_EQ(b.App_Briefs().Count(), 0);
    // Position fields are not copied: SortIndex returns to -1 and ListIndex to 0, whatever a held.
    EXPECT_EQ(b.SortIndex(), -1);
    EXPECT_EQ(b.ListIndex(), 0);
    EXPECT_EQ(b.TreeItem(), nullptr);
    TBasePartEntry c;
    // AssignPart copies the base price that SetCurrencyPrice set on a, 12 for currency 3.
    c.AssignPart(a);
    EXPECT_EQ(c.DefaultPartNo(), "");
    EXPECT_DOUBLE_EQ(c.BasePrice(3).Price, 12);
}

}  // namespace
}  // namespace vyn
