// quote_dataset_test.cpp - the quote dataset's fields and operations, and the
// attached-object datasets of the sales contact and the quote's contact.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <datasets/attach_dataset.h>
#include <datasets/field_sets.h>
#include <datasets/quote_dataset.h>
#include <framework/properties/property_editor.h>
#include <lom/add_charges.h>

#include "datasets_test_support.h"

namespace vyn {

/// The salesperson record a sales contact component publishes.
class TTestSalesContact : public TYarvPersistent {
    VYN_CLASS(TTestSalesContact)
public:
    // Clear resets only City and CompanyName. Calling EmptyDataset on an attach dataset bound to
    // this contact leaves City empty.
    void Clear() override { City.clear(), CompanyName.clear(); }
    // Twelve string members, matching the twelve fields of the sales contact field set.
    std::string CompanyName, Address1, Address2, City, State, Country, ZipCode, Phone, Contact, Fax, Email, Title;
};

// Registers every member as a string property under its name, in the order of this pair list.
VYN_IMPLEMENT_CLASS(TTestSalesContact, TYarvPersistent) {
    using C = TTestSalesContact;
    for (auto [name, member] : {std::pair{"CompanyName", &C::CompanyName}, {"Address1", &C::Address1},
                                {"Address2", &C::Address2}, {"City", &C::City}, {"State", &C::State},
                                {"Country", &C::Country}, {"ZipCode", &C::ZipCode}, {"Phone", &C::Phone},
                                {"Contact", &C::Contact}, {"Fax", &C::Fax}, {"Email", &C::Email},
                                {"Title", &C::Title}})
        b.field(name, member);
}

class TTestSalesInfo : public TComponent {
    VYN_CLASS(TTestSalesInfo)
public:
    using TComponent::TComponent;
    TTestSalesContact Contact;
};

// The setter ignores its value, so SalesContact always yields the embedded Contact.
VYN_IMPLEMENT_CLASS(TTestSalesInfo, TComponent) {
    b.custom<TTestSalesContact*>(
        "SalesContact", [](const TTestSalesInfo& s) { return const_cast<TTestSalesContact*>(&s.Contact); },
        [](TTestSalesInfo&, TTestSalesContact* const&) {});
}

namespace {

using testing::addPart;

// SetUp links the node database to the quote dataset. quoted appends an entry with its price in
// currency slot 0 and the given quantity, and returns it for further setup.
class QuoteDatasetTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::startDatasetTests();
        qds.SetLOMNodeData(&db);
    }
    TLOMQuoteEntry* quoted(const std::string& partNo, double price, int quantity) {
        TLOMQuoteEntry* e = qds.QuoteList().AddNew();
        e->SetPartNo(partNo);
        e->SetCurrencyPrice(0, price);
        e->SetQuantity(quantity);
        return e;
    }
    // Collects the part numbers in list order, so tests can check both insertion position and the
    // absence of duplicates.
    std::vector<std::string> partNumbers() const {
        std::vector<std::string> r;
        for (int i = 0; i < qds.QuoteList().Count(); ++i) r.push_back(qds.QuoteList().Items(i)->GetPartNo());
        return r;
    }

    // db is declared first, so qds is destroyed before the database it points to.
    TLOMNodeData db{nullptr};
    TQuoteDataset qds{nullptr};
};

// 3 × 1000 with a 10% discount gives 2700. As an option the entry keeps Total at 2700, but
// Extended is 0 and SubTotal shows "$0.00". Each case closes the dataset, clears the list and
// resets the field set before opening again.
TEST_F(QuoteDatasetTest, OptionShowsAsTrueAndIsLeftOutOfExtended) {
    struct Case {
        bool option;
        const char* optionText;
        double extended;
        const char* subTotal;
    };
    for (const Case& c : {Case{true, "True", 0, "$0.00"}, Case{false, "False", 2700, "$2,700.00"}}) {
        qds.Close();
        qds.QuoteList().Clear();
        TLOMQuoteEntry* e = quoted("VSA-1", 1000, 3);
        e->SetDiscount(0.1);
        e->SetOption(c.option);
        qds.QuoteList().Recalc();
        qds.SetFieldSet(QuoteFieldSet());
        qds.Open();
        EXPECT_EQ(qds.FieldByName("Option")->AsString(), c.optionText);
        EXPECT_DOUBLE_EQ(static_cast<double>(qds.FieldByName("Extended")->AsFloat()), c.extended);
        EXPECT_DOUBLE_EQ(static_cast<double>(qds.FieldByName("Total")->AsFloat()), 2700);
        EXPECT_EQ(qds.FieldByName("SubTotal")->DisplayText(), c.subTotal);
        EXPECT_EQ(qds.FieldByName("IsCable")->AsString(), "False");
        EXPECT_TRUE(qds.FieldByName("PartNo")->ReadOnly());
    }
}

// Only the first entry's quantity changes, and the changing event gets "1" and "3". The second
// entry's running total then becomes 100 × 3 + 10 × 2 = 320 without another Recalc.
TEST_F(QuoteDatasetTest, QuantityWriteChangesTheEntryAtOnceWithOldAndNewTexts) {
    quoted("VSA-1", 100, 1);
    TLOMQuoteEntry* second = quoted("VSA-2", 10, 2);
    qds.QuoteList().Recalc();
    qds.SetFieldSet(QuoteFieldSet());
    std::vector<std::string> seen;
    qds.OnFieldChanging.set([&](TPersistent*, TField* f, const std::string& o, const std::string& n) {
        seen.push_back(f->FieldName() + ":" + o + ">" + n);
    });
    qds.Open();
    qds.FieldByName("Quantity")->SetAsInteger(3);
    EXPECT_EQ(seen, std::vector<std::string>{"Quantity:1>3"});
    EXPECT_EQ(qds.QuoteList().Items(0)->Quantity(), 3);
    // The running totals follow at once.
    EXPECT_DOUBLE_EQ(second->TotalCost(), 320);
}

// The charge's SourcePart "p1" matches part P1 despite the case. P1 is already quoted with
// quantity 4.
TEST_F(QuoteDatasetTest, AddPartsAddsTheChargeOfAPartAlreadyQuoted) {
    TLOMEntry* p1 = addPart(db, "P1", "Feed", 100);
    TLOMEntry* p2 = addPart(db, "P2", "Mount", 200);
    TAddChargesData charges(nullptr);
    auto* charge = new TAddCharges;
    charge->SourcePart = "p1";
    charge->AddPart = "CHG-1";
    charge->Description = "Crating";
    charge->Price = 50;
    charges.Charges()->Add(charge);
    qds.SetAddCharges(&charges);
    qds.QuoteList().AddFromLOM(*p1)->SetQuantity(4);

    std::vector<std::string> added;
    qds.OnNewEntry.set([&](TLOMEntry* e) { added.push_back(e->GetPartNo()); });
    // P1 is neither added again nor changed. Its charge CHG-1 is inserted right after it, and P2
    // is appended. OnNewEntry fires only for the two new entries.
    qds.AddParts({p1, p2}, "Feed Components", true);
    EXPECT_TRUE(qds.Active());
    EXPECT_EQ(partNumbers(), (std::vector<std::string>{"P1", "CHG-1", "P2"}));
    EXPECT_EQ(added, (std::vector<std::string>{"CHG-1", "P2"}));
    const TLOMQuoteEntry* chg = qds.QuoteList().Items(1);
    EXPECT_EQ(chg->Desc(), "Crating");
    EXPECT_DOUBLE_EQ(chg->GetPrice(), 50);
    EXPECT_EQ(chg->Quantity(), 1);
    // The charge gets the group name as Group and is never an option. P2 takes the option flag and
    // the name as ProdCat.
    EXPECT_EQ(chg->Group(), "Feed Components");
    EXPECT_FALSE(chg->Option());
    const TLOMQuoteEntry* e2 = qds.QuoteList().Items(2);
    EXPECT_TRUE(e2->Option());
    EXPECT_EQ(e2->Quantity(), 1);
    EXPECT_EQ(e2->ProdCat(), "Feed Components");
    EXPECT_EQ(qds.QuoteList().Items(0)->Quantity(), 4);
    // 100 × 4 + 50 × 1 = 450: the optional P2's 200 is not added to the running total.
    EXPECT_DOUBLE_EQ(qds.QuoteList().Items(2)->TotalCost(), 450);

    // Repeating the call with parts and charge already present adds nothing and fires no events.
    qds.AddParts({p1, p2}, "Other", false);
    EXPECT_EQ(qds.QuoteList().Count(), 3);
    EXPECT_EQ(added.size(), 2u);
}

// The expected 0.3 is CBL-150's discount, not the root CBL's 0.2. So the pattern expanded with the
// cable length is looked up before the root part number.
TEST_F(QuoteDatasetTest, RefreshDiscountsFallsBackToTheRootPartNumber) {
    addPart(db, "CBL-150", "cut cable", 1, 0.3);
    addPart(db, "CBL", "cable", 1, 0.2);
    addPart(db, "LDF", "other cable", 1, 0.15);
    struct Case {
        const char* pattern;
        const char* root;
        double expected;
    };
    const Case cases[] = {
        {"CBL-%0d", "CBL", 0.3},   // the part number itself is in the database
        {"LDF-%0d", "LDF", 0.15},  // only the root part number is
        {"XYZ-%0d", "NONE", 0.05}, // neither: unchanged
        {"XYZ-%0d", "", 0.05},
    };
    for (const Case& c : cases) {
        TLOMQuoteEntry* e = qds.QuoteList().AddNew();
        e->SetPartNo(c.pattern);
        e->SetIsCable(true);
        e->SetCableLength(150);
        e->SetRootPartNumber(c.root);
        e->SetDiscount(0.05);
    }
    qds.RefreshDiscounts();
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i)
        EXPECT_DOUBLE_EQ(qds.QuoteList().Items(i)->Discount(), cases[i].expected) << cases[i].pattern;
}

// AddLOMPart matches part numbers regardless of case. It returns null both for a part already
// quoted and for one not in the database.
TEST_F(QuoteDatasetTest, AddLOMPartAndAddQuoteEntriesSkipPartsAlreadyQuoted) {
    addPart(db, "P1", "one", 10);
    addPart(db, "P2", "two", 20);
    EXPECT_NE(qds.AddLOMPart("p1"), nullptr);
    EXPECT_EQ(qds.AddLOMPart("P1"), nullptr);
    EXPECT_EQ(qds.AddLOMPart("P9"), nullptr);
    TLOMQuoteList other;
    other.AddNew()->SetPartNo("P1");
    other.AddNew()->SetPartNo("P3");
    other.Items(1)->SetQuantity(5);
    // Entries are copied with their quantity, P1 is skipped as already quoted, and the dataset
    // ends up open.
    qds.AddQuoteEntries(other);
    EXPECT_EQ(partNumbers(), (std::vector<std::string>{"P1", "P3"}));
    EXPECT_EQ(qds.QuoteList().Items(1)->Quantity(), 5);
    EXPECT_TRUE(qds.Active());
    // With no database linked, even a part that was there is not found.
    qds.SetLOMNodeData(nullptr);
    EXPECT_EQ(qds.AddLOMPart("P2"), nullptr);
}

// The file holds the entries, the contact info and the discount schedule. Loading opens the
// dataset, and P2's total is 10 × 2 + 5 × 1 = 25.
TEST_F(QuoteDatasetTest, QuotationFileKeepsTheScheduleAndEmptyDatasetClears) {
    testing::TempFolder folder;
    quoted("P1", 10, 2);
    quoted("P2", 5, 1);
    qds.QuoteList().ContactInfo().CompanyName = "Acme Uplink";
    qds.SetDiscountSchedule("Dealer");
    const std::string file = folder.path() + "job.mzt";
    qds.SaveQuotationFile(file);

    TQuoteDataset loaded(nullptr);
    loaded.LoadQuotationFile(file);
    EXPECT_TRUE(loaded.Active());
    EXPECT_EQ(loaded.DiscountSchedule(), "Dealer");
    EXPECT_EQ(loaded.RecordCount(), 2);
    EXPECT_DOUBLE_EQ(loaded.QuoteList().Items(1)->TotalCost(), 25);
    EXPECT_EQ(loaded.QuoteList().ContactInfo().CompanyName, "Acme Uplink");

    int cleared = 0;
    loaded.OnDataClear.set([&](TObject*) { ++cleared; });
    // EmptyDataset fires OnDataClear once, removes every record and keeps the dataset open. A
    // failed load later still leaves it open.
    loaded.EmptyDataset();
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(loaded.RecordCount(), 0);
    EXPECT_TRUE(loaded.Active());
    EXPECT_THROW(loaded.LoadQuotationFile(folder.path() + "missing.mzt"), EFileDoesNotExist);
    EXPECT_TRUE(loaded.Active());
}

// The editor lists the schedules of the linked database: an empty one offers only "Default", and
// with no database linked the list is empty. SetValue writes DiscountSchedule directly.
TEST_F(QuoteDatasetTest, ScheduleEditorListsTheSchedulesOfTheLinkedDatabase) {
    const PPropInfo prop = TQuoteDataset::StaticClass()->findProperty("DiscountSchedule");
    auto editor = CreatePropertyEditor(&qds, prop);
    EXPECT_EQ(editor->ClassName(), "TQuoteSchedulePropertyEditor");
    EXPECT_TRUE(editor->GetAttributes() & paValueList);
    auto values = [&] {
        std::vector<std::string> r;
        editor->GetValues([&](const std::string& v) { r.push_back(v); });
        return r;
    };
    EXPECT_EQ(values(), std::vector<std::string>{"Default"});
    editor->SetValue("Dealer");
    EXPECT_EQ(qds.DiscountSchedule(), "Dealer");
    qds.SetLOMNodeData(nullptr);
    EXPECT_TRUE(values().empty());
}

// Deleting the middle entry recalculates the quote, so P3's running total becomes 10 + 30 = 40.
TEST_F(QuoteDatasetTest, DeletingARecordRecalculatesTheQuote) {
    quoted("P1", 10, 1);
    quoted("P2", 20, 1);
    TLOMQuoteEntry* last = quoted("P3", 30, 1);
    qds.QuoteList().Recalc();
    qds.Open();
    qds.Next();
    qds.Delete();
    EXPECT_EQ(partNumbers(), (std::vector<std::string>{"P1", "P3"}));
    EXPECT_DOUBLE_EQ(last->TotalCost(), 40);
}

// Destroying the linked components clears both references on the quote dataset.
TEST_F(QuoteDatasetTest, ReferencesAreClearedWhenTheComponentsGo) {
    {
        TLOMNodeData other(nullptr);
        TAddChargesData charges(nullptr);
        qds.SetLOMNodeData(&other);
        qds.SetAddCharges(&charges);
    }
    EXPECT_EQ(qds.LOMNodeData(), nullptr);
    EXPECT_EQ(qds.AddCharges(), nullptr);
}

// Spaces around the property path are trimmed. An attached object gives exactly one record, and
// Next from it reaches Eof while RecNo stays 1.
TEST(AttachDataset, SalesContactIsOneRecord) {
    testing::startDatasetTests();
    TTestSalesInfo info(nullptr);
    info.SetName("SalesContactInformation1");
    info.Contact.City = "Richardson";
    info.Contact.Email = "sales@example.com";
    TAttachPropDataSet ds(nullptr);
    ds.SetName("SalesContactInfo");
    ds.SetFieldSet(SalesContactFieldSet());
    ds.AttachClass().SetComponent(&info);
    ds.AttachClass().SetProp(" SalesContact ");
    ds.Loaded();
    ds.Open();
    EXPECT_EQ(ds.AttachedObject(), &info.Contact);
    EXPECT_EQ(ds.RecordCount(), 1);
    EXPECT_EQ(ds.FieldCount(), 12);
    EXPECT_EQ(ds.FieldByName("City")->AsString(), "Richardson");
    EXPECT_EQ(ds.FieldByName("Email")->AsString(), "sales@example.com");
    EXPECT_TRUE(ds.FieldByName("Title")->Required());
    ds.Next();
    EXPECT_TRUE(ds.Eof());
    EXPECT_EQ(ds.RecNo(), 1);

    std::string change;
    // The changing event gets the attached contact as its record.
    ds.OnFieldChanging.set([&](TPersistent* rec, TField*, const std::string& o, const std::string& n) {
        EXPECT_EQ(rec, &info.Contact);
        change = o + ">" + n;
    });
    ds.FieldByName("City")->SetAsString("Dallas");
    EXPECT_EQ(info.Contact.City, "Dallas");
    EXPECT_EQ(change, "Richardson>Dallas");

    ds.EmptyDataset();
    EXPECT_EQ(info.Contact.City, "");
}

// Destroying the component clears the attached object and the component reference and closes the
// dataset. Reopening then yields no fields.
TEST(AttachDataset, ForgetsTheObjectWhenItsComponentGoes) {
    testing::startDatasetTests();
    auto info = std::make_unique<TTestSalesInfo>(nullptr);
    info->Contact.City = "Plano";
    TAttachPropDataSet ds(nullptr);
    ds.AttachClass().SetComponent(info.get());
    ds.AttachClass().SetProp("SalesContact");
    ds.Loaded();
    ds.Open();
    EXPECT_EQ(ds.FieldByName("City")->AsString(), "Plano");
    info.reset();
    EXPECT_EQ(ds.AttachedObject(), nullptr);
    EXPECT_EQ(ds.AttachClass().Component(), nullptr);
    EXPECT_FALSE(ds.Active());
    ds.Open();
    EXPECT_EQ(ds.FieldCount(), 0);
}

// A blank path attaches the component itself, so its published properties become the fields: a
// bool reads as "False".
TEST(AttachDataset, EmptyPathAttachesTheComponentItself) {
    testing::startDatasetTests();
    TQuoteDataset quote(nullptr);
    quote.SetDiscountSchedule("Dealer");
    TAttachPropDataSet ds(nullptr);
    ds.AttachClass().SetComponent(&quote);
    ds.AttachClass().SetProp("  ");
    ds.Loaded();
    ds.Open();
    EXPECT_EQ(ds.AttachedObject(), &quote);
    EXPECT_EQ(ds.FieldByName("DiscountSchedule")->AsString(), "Dealer");
    EXPECT_EQ(ds.FieldByName("CheckAvailability")->AsString(), "False");
}

// An unknown property name raises nothing. It leaves no attached object and no fields, even with a
// declared field set.
TEST(AttachDataset, UnknownPathLeavesNoObjectAndNoFields) {
    testing::startDatasetTests();
    TTestSalesInfo info(nullptr);
    TAttachPropDataSet ds(nullptr);
    ds.SetFieldSet(SalesContactFieldSet());
    ds.AttachClass().SetComponent(&info);
    ds.AttachClass().SetProp("SalesPerson");
    EXPECT_NO_THROW(ds.Loaded());
    ds.Open();
    EXPECT_EQ(ds.AttachedObject(), nullptr);
    EXPECT_EQ(ds.FieldCount(), 0);
}

// A dotted path goes through QuoteList to ContactInfo. The string width applies to the generated
// string fields, and PageCount reads -1.
TEST(AttachDataset, ContactInfoOfTheReportQuoteList) {
    testing::startDatasetTests();
    TQuoteDataset report(nullptr);
    report.SetName("ReportDataset");
    report.QuoteList().ContactInfo().City = "Kilgore";
    report.QuoteList().ContactInfo().CompanyName = "Acme Uplink";
    TAttachPropDataSet contact(nullptr);
    contact.SetStringWidth(300);
    contact.AttachClass().SetComponent(&report);
    contact.AttachClass().SetProp("QuoteList.ContactInfo");
    contact.Loaded();
    contact.Open();
    ASSERT_EQ(contact.AttachedObject(), &report.QuoteList().ContactInfo());
    EXPECT_EQ(contact.FieldByName("City")->AsString(), "Kilgore");
    EXPECT_EQ(contact.FieldByName("CompanyName")->Size(), 300);
    EXPECT_EQ(contact.FieldByName("ValidDate")->DataType(), TFieldType::ftDateTime);
    EXPECT_EQ(contact.FieldByName("PageCount")->AsInteger(), -1);
}

// In the report set, GroupTotal is at index 22, with Price and Extended after it and Total last.
// The loop then checks that every field of both sets binds to a quote entry property: Open
// succeeds and FieldCount equals the set size.
TEST(FieldSets, ReportSetMovesPriceExtendedAndTotalBehindGroupTotal) {
    testing::startDatasetTests();
    const auto report = ReportFieldSet();
    auto position = [&](const char* name) {
        for (std::size_t i = 0; i < report.size(); ++i)
            if (report[i].Name == name) return static_cast<int>(i);
        return -1;
    };
    const int groupTotal = position("GroupTotal");
    EXPECT_EQ(groupTotal, 22);
    EXPECT_GT(position("Price"), groupTotal);
    EXPECT_GT(position("Extended"), groupTotal);
    EXPECT_EQ(report.back().Name, "Total");
    EXPECT_TRUE(report[static_cast<std::size_t>(position("TotalCost"))].Currency);
    EXPECT_FALSE(report[static_cast<std::size_t>(groupTotal)].Required);
    EXPECT_TRUE(report[static_cast<std::size_t>(position("Yen_price_meas"))].Required);

    // Every declared field binds to a property of the quote entry.
    TQuoteDataset qds(nullptr);
    qds.QuoteList().AddNew()->SetPartNo("P1");
    for (const auto& set : {QuoteFieldSet(), report}) {
        qds.Close();
        qds.SetFieldSet(set);
        EXPECT_NO_THROW(qds.Open());
        EXPECT_EQ(qds.FieldCount(), static_cast<int>(set.size()));
    }
    EXPECT_EQ(qds.FieldByName("CurrencyType")->AsString(), "ctUSDollar");
}

}  // namespace
}  // namespace vyn
