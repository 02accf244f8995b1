// lom_charges_test.cpp - the additional-charges and obsolete-parts tables.
#include <gtest/gtest.h>

#include <fstream>

#include <framework/base/platform.h>
#include <framework/persist/app_paths.h>
#include <lom/add_charges.h>
#include <lom/lom_node_data.h>
#include <lom/obsolete_parts.h>
#include <lom/quote_list.h>

#include "lom_test_support.h"

namespace vyn {
namespace {

using testing::crlf;
using testing::TempFolder;

// The file is written in binary mode so the CRLF line ends built by crlf reach the disk unchanged.
// The parent folders are created first because the temporary application folder starts with no
// data folder.
void writeFile(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Keeps the published properties of cls, in the order GetPropList gives them, whose owning class
// inheritsFrom `from`. That filter drops properties declared higher up. With storedOnly set, it
// also drops any property that IsStoredProp reports as not stored for instance.
std::vector<std::string> publishedNames(const TClass* cls, const TClass* from, bool storedOnly, TObject* instance) {
    std::vector<std::string> names;
    for (PPropInfo p : GetPropList(cls, tkAll))
        if (p->Owner->inheritsFrom(from) && (!storedOnly || IsStoredProp(instance, p))) names.push_back(p->Name);
    return names;
}

class ChargesTest : public ::testing::Test {
protected:
    // The previous platform is saved so TearDown can put it back. The framework paths point at the
    // temporary folder, so the data files written by each test are the ones that get loaded.
    void SetUp() override {
        previous_ = setPlatform(&platform_);
        initFrameworkPaths(app_.path());
        SetGlobalCurrency(ctUSDollar);
    }
    // Tests switch the global currency to Canada, so it is set back to US dollars here to keep
    // that state from reaching later tests.
    void TearDown() override {
        setPlatform(previous_);
        SetGlobalCurrency(ctUSDollar);
    }
    TRecordingPlatform platform_;
    IPlatformServices* previous_ = nullptr;
    TempFolder app_;
};

TEST_F(ChargesTest, AdditionalChargesTable) {
    // The column line and the descriptive second line are not loaded, and neither is the comment
    // line. That leaves three entries: index 0 is VSA-1200, 1 is vsa-1200 and 2 is FD-100. The
    // count and the look-up cases below rely on this.
    writeFile(app_.path() + "data/Add_Charges.dat",
              crlf({"SourcePart|AddPart|Description|Price", "Source part|Charge part|Description|Price", "VSA-1200|CHG-CRATE|Crating|150",
                    "vsa-1200|CHG-OTHER|Second charge|99", "# a comment line", "FD-100|CHG-FEED|Feed test|25.5"}));
    TComponent owner(nullptr);
    auto* db = new TLOMNodeData(&owner);
    auto* charges = new TAddChargesData(&owner);
    applyDataContainerSettings(*charges, db);
    EXPECT_FALSE(charges->AutoLoad());
    EXPECT_FALSE(charges->Required());
    EXPECT_EQ(charges->FileName(), "Add_Charges.dat");
    EXPECT_EQ(charges->LOMNodeData(), db);
    std::vector<std::string> errors;
    // Every load error is collected, so the empty-vector check shows that the header lines and the
    // comment line raised none.
    charges->OnLoadError.set([&](TObject*, const std::string& m) { errors.push_back(m); });
    charges->Load();
    EXPECT_EQ(errors, std::vector<std::string>{});
    TAddChargesList& list = *charges->Charges();
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Items(2)->AddPart, "CHG-FEED");
    EXPECT_EQ(list.Items(2)->Description, "Feed test");
    EXPECT_DOUBLE_EQ(list.Items(2)->Price, 25.5);

    struct Case {
        const char* partNo;
        int index;
    } cases[] = {{"VSA-1200", 0}, {"vsa-1200", 0}, {"fd-100", 2}, {"FD-10", -1}, {"", -1}};
    for (const Case& c : cases) EXPECT_EQ(list.IndexOfSourcePart(c.partNo), c.index) << c.partNo;

    TAddCharges copy;
    // Item 1 is the lower-case row, so the copy shows that SourcePart keeps the case it was read
    // with.
    copy.Assign(list.Items(1));
    EXPECT_EQ(copy.SourcePart, "vsa-1200");
    EXPECT_EQ(copy.AddPart, "CHG-OTHER");
    EXPECT_DOUBLE_EQ(copy.Price, 99);

    // With `from` equal to the class itself, only its own four columns remain, in the order of the
    // file's columns.
    EXPECT_EQ(publishedNames(TAddCharges::StaticClass(), TAddCharges::StaticClass(), true, &copy),
              (std::vector<std::string>{"SourcePart", "AddPart", "Description", "Price"}));
    EXPECT_EQ(publishedNames(TAddChargesData::StaticClass(), TYARVBaseListComponent::StaticClass(), false, charges),
              (std::vector<std::string>{"OnLoadError", "AutoLoad", "FileName", "Path", "Required", "LOMNodeData"}));

    delete db;  // the link goes with it
    EXPECT_EQ(charges->LOMNodeData(), nullptr);
}

TEST_F(ChargesTest, AChargeIsPricedInOneCurrencyOnly) {
    // The quote is built while the global currency is Canada, and the checks show it keeps that
    // currency after the global setting returns to US dollars.
    SetGlobalCurrency(ctCanada);
    TLOMQuoteList quote;
    SetGlobalCurrency(ctUSDollar);
    TAddCharges charge;
    charge.AddPart = "CHG-CRATE";
    charge.Description = "Crating";
    charge.Price = 150;
    // What a caller does for a part that brings a charge.
    TLOMQuoteEntry* e = quote.AddNew();
    e->SetQuoteList(&quote);
    e->SetPartNo(charge.AddPart);
    e->SetDesc(charge.Description);
    // The entry is linked to the quote before its price is set, and the checks show the 150 went
    // into the Canadian column only, leaving the US column at 0.
    e->SetPrice(charge.Price);
    e->SetQuantity(1);
    EXPECT_DOUBLE_EQ(e->GetPrice(), 150);
    EXPECT_DOUBLE_EQ(e->GetCurrencyPrice(ctCanada), 150);
    EXPECT_DOUBLE_EQ(e->GetCurrencyPrice(ctUSDollar), 0);
    // Switching the quote to US dollars makes GetPrice read the empty US column.
    quote.SetCurrencyType(ctUSDollar);
    EXPECT_DOUBLE_EQ(e->GetPrice(), 0);
}

TEST_F(ChargesTest, ObsoletePartsTable) {
    writeFile(app_.path() + "data/Obsolete.dat",
              crlf({"PartNo|Desc|Price", "Part number|Description|Price", "OLD-1|Old dish|500", "old-2|Old feed|75.25", "OLD-1|Twice|1"}));
    TObsoleteParts table(nullptr);
    applyUsualSettings(table);
    EXPECT_EQ(table.FileName(), "Obsolete.dat");
    EXPECT_EQ(table.DataPath(), rpCommonFiles);
    table.SetDataPath(rpDefaultPath);  // below the test's application folder
    table.Load();
    TObsoletePartList& parts = *table.Parts();
    ASSERT_EQ(parts.Count(), 3);

    struct Case {
        const char* partNo;
        int index;
    } cases[] = {{"old-1", 0}, {"OLD-2", 1}, {"OLD-3", -1}};
    for (const Case& c : cases) EXPECT_EQ(parts.IndexOfPartNo(c.partNo), c.index) << c.partNo;

    TObsoletePart* old = parts.Items(1);
    EXPECT_EQ(old->Desc(), "Old feed");
    PPropInfo price = GetPropInfo(old, "Price");
    EXPECT_DOUBLE_EQ(GetFloatProp(old, price), 75.25);
    // Discount 0.2 on 75.25 gives 75.25 × 0.8 = 60.2.
    old->SetDiscount(0.2);
    EXPECT_DOUBLE_EQ(GetFloatProp(old, price), 60.2);
    SetGlobalCurrency(ctCanada);
    EXPECT_DOUBLE_EQ(GetFloatProp(old, price), 0);  // read in the US column only
    // Writing Price while the currency is Canada fills only the Canadian column. GetCurrencyPrice
    // for US dollars returns 75.25, the undiscounted value, not 60.2.
    SetFloatProp(old, price, 100);
    EXPECT_DOUBLE_EQ(old->GetCurrencyPrice(ctCanada), 100);
    EXPECT_DOUBLE_EQ(old->GetCurrencyPrice(ctUSDollar), 75.25);

    EXPECT_EQ(publishedNames(TObsoletePart::StaticClass(), TObsoletePart::StaticClass(), false, old),
              (std::vector<std::string>{"PartNo", "Desc", "Price"}));
    // Price is published but not stored, so storedOnly removes it.
    EXPECT_EQ(publishedNames(TObsoletePart::StaticClass(), TObsoletePart::StaticClass(), true, old),
              (std::vector<std::string>{"PartNo", "Desc"}));
}

}  // namespace
}  // namespace vyn
