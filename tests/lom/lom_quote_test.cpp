// lom_quote_test.cpp - quote entries and quote lists: prices with cable
// surcharge, cable part numbers, totals, change tracking, copying, the
// quotation file, and the clipboard text with its delimiter editor.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include <framework/base/datetime.h>
#include <framework/base/exceptions.h>
#include <framework/base/platform.h>
#include <framework/persist/app_paths.h>
#include <framework/persist/object_stream.h>
#include <cli/stream_dump.h>
#include <framework/properties/property_editor.h>
#include <lom/custom_discounts.h>
#include <lom/entry_copy.h>
#include <lom/lom_property_editors.h>
#include <lom/quote_list.h>

#include "lom_test_support.h"

namespace vyn {
namespace {

using testing::TempFolder;

// Reads the whole file as raw bytes so signatures and offsets can be compared with what was
// written; a missing file gives an empty string.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each test runs against a recording platform, whose clipboard text the clipboard tests read.
// Framework paths point inside a fresh temporary folder, so saved quotations and settings files
// stay there, and the platform in place before is put back afterwards.
class QuoteTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = setPlatform(&platform_);
        initFrameworkPaths(folder_.path());
        SetGlobalCurrency(ctUSDollar);
    }
    void TearDown() override {
        setPlatform(previous_);
        SetGlobalCurrency(ctUSDollar);
    }
    /// A list whose currency is `currency`, created while that was the process-wide one.
    static std::unique_ptr<TLOMQuoteList> listIn(TCurrencyType currency) {
        // A list takes the process-wide currency when constructed, so that currency is switched
        // only around the construction and then restored, leaving loose entries priced in US
        // dollars.
        const TCurrencyType saved = GlobalCurrency();
        SetGlobalCurrency(currency);
        auto list = std::make_unique<TLOMQuoteList>();
        SetGlobalCurrency(saved);
        return list;
    }

    TRecordingPlatform platform_;
    // The platform that was active before SetUp, put back in TearDown.
    IPlatformServices* previous_ = nullptr;
    // Temporary folder whose path ends in a separator, since file names are appended to it
    // directly.
    TempFolder folder_;
};

TEST_F(QuoteTest, EntryPricesTotalsAndExtended) {
    struct Case {
        double list, discount;
        int quantity;
        bool option, cable;
        int length;
        double perFoot, base;
        double price, total, extended;
    } cases[] = {
        {1000, 0.1, 3, false, false, 0, 0, 0, 900, 2700, 2700},
        {1000, 0.1, 3, true, false, 0, 0, 0, 900, 2700, 0},  // an option adds nothing
        {0, 0.2, 1, false, true, 150, 2.5, 100, 380, 380, 380},
        {100, 0.2, 2, false, true, 10, 1, 0, 88, 176, 176},  // 80 + 8
        {100, 0.2, 2, false, false, 10, 1, 50, 80, 160, 160},  // cable data without IsCable
        {100, 0, 0, false, false, 0, 0, 0, 100, 0, 0},
    };
    // The price is list price plus, only when IsCable is set, base cable price plus length times
    // price per foot, all less the discount: 0 + 100 + 150 × 2.5 = 475, less 20 percent, is 380.
    // Total is price times quantity, and Extended is the total, or 0 for an option.
    for (const Case& c : cases) {
        TLOMQuoteEntry e;
        e.SetCurrencyPrice(ctUSDollar, c.list);
        e.SetDiscount(c.discount);
        e.SetQuantity(c.quantity);
        e.SetOption(c.option);
        e.SetIsCable(c.cable);
        e.SetCableLength(c.length);
        e.SetPricePerFoot(c.perFoot);
        e.SetBaseCablePrice(c.base);
        EXPECT_DOUBLE_EQ(e.GetPrice(), c.price) << c.list << "/" << c.discount;
        EXPECT_DOUBLE_EQ(e.GetTotal(), c.total) << c.list << "/" << c.discount;
        EXPECT_DOUBLE_EQ(e.Extended(), c.extended) << c.list << "/" << c.discount;
        // The published Total property reads the same value as GetTotal.
        EXPECT_DOUBLE_EQ(GetFloatProp(&e, GetPropInfo(&e, "Total")), c.total);
    }
    TLOMQuoteEntry e;
    e.SetCurrencyPrice(ctUSDollar, 1000);
    e.SetQuantity(3);
    // GetExtendedPrice formats 1000 × 3 with a thousands separator and two decimals.
    EXPECT_EQ(e.GetExtendedPrice(), "3,000.00");
    SetFloatProp(&e, GetPropInfo(&e, "Total"), 5);  // stored, never read
    EXPECT_DOUBLE_EQ(e.GetTotal(), 3000);
}

TEST_F(QuoteTest, GroupAndGroupTotalFallBack) {
    struct Case {
        const char* group;
        const char* prodCat;  // nullptr: never set
        double groupTotal;
        const char* expectedGroup;
        double expectedTotal;
    } cases[] = {
        {"", "Antennas", 0, "Antennas", 50}, {"IFL", "Antennas", 0, "IFL", 50},
        {"", nullptr, 7, "", 7},             {"IFL", nullptr, 7, "IFL", 7},
    };
    // Group falls back to ProdCat when the group text is empty, giving an empty group when ProdCat
    // was never set. GroupTotal falls back to the entry's total, 25 × 2 = 50, when 0 was stored;
    // GroupText returns the stored group text.
    for (const Case& c : cases) {
        TLOMQuoteEntry e;
        e.SetCurrencyPrice(ctUSDollar, 25);
        e.SetQuantity(2);
        e.SetGroup(c.group);
        if (c.prodCat) e.SetProdCat(c.prodCat);
        e.SetGroupTotal(c.groupTotal);
        EXPECT_EQ(e.Group(), c.expectedGroup);
        EXPECT_EQ(e.GroupText(), c.group);
        EXPECT_DOUBLE_EQ(e.GroupTotal(), c.expectedTotal);
    }
}

TEST_F(QuoteTest, CablePartNumbersFillInTheLength) {
    struct Case {
        const char* pattern;
        bool cable;
        int length;
        const char* partNo;
    } cases[] = {
        {"CBL-%dFT", true, 150, "CBL-150FT"},
        {"CBL-%0d", true, 75, "CBL-75"},
        {"CBL-%dFT", false, 150, "CBL-%dFT"},
        {"CBL-%s", true, 150, "CBL-%s"},  // a pattern that takes no integer keeps its text
        {"PLAIN", true, 150, "PLAIN"},
    };
    TLOMQuoteList list;
    // For a cable, GetPartNo fills the length into the stored pattern. PartNo keeps the pattern,
    // and a pattern with no integer placeholder, or an entry that is not a cable, shows the
    // pattern unchanged.
    for (const Case& c : cases) {
        TLOMQuoteEntry* e = list.AddNew();
        e->SetPartNo(c.pattern);
        e->SetIsCable(c.cable);
        e->SetCableLength(c.length);
        EXPECT_EQ(e->GetPartNo(), c.partNo) << c.pattern;
        EXPECT_EQ(e->PartNo(), c.pattern);
    }
    // IndexOfPartNo compares the shown part number without regard to case, so cbl-150ft finds the
    // first entry.
    EXPECT_EQ(list.IndexOfPartNo("cbl-150ft"), 0);
    EXPECT_EQ(list.IndexOfPartNo("CBL-%dFT"), 2);  // only the entry that is not a cable
    EXPECT_EQ(list.IndexOfPartNo("CBL-75"), 1);
    EXPECT_TRUE(list.Contains("plain"));
    // Contains needs the whole shown number to match: CBL-150 is not CBL-150FT.
    EXPECT_FALSE(list.Contains("CBL-150"));
}

TEST_F(QuoteTest, RunningTotals) {
    TLOMQuoteList list;
    struct Row {
        double price;
        bool option;
        double subTotal;
    } rows[] = {{10, false, 10}, {7, true, 10}, {5, false, 15}};
    for (const Row& r : rows) {
        TLOMQuoteEntry* e = list.AddNew();
        e->SetCurrencyPrice(ctUSDollar, r.price);
        e->SetQuantity(1);
        e->SetOption(r.option);
    }
    // Recalc gives each entry the running sum of the totals of the non-option entries up to it;
    // the option row keeps the 10 from before it.
    list.Recalc();
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(list.Items(i)->SubTotal(), rows[i].subTotal) << i;
        EXPECT_DOUBLE_EQ(list.Items(i)->TotalCost(), rows[i].subTotal) << i;
    }
    // A quantity change waits for Recalc; removing an entry recomputes at once.
    list.Items(0)->SetQuantity(3);
    // Still 10 + 5 = 15, not 30 + 5, because no Recalc has run.
    EXPECT_DOUBLE_EQ(list.Items(2)->SubTotal(), 15);
    list.DeletePartNo("");  // the first entry (all part numbers are empty)
    // The former third entry is now at index 1: the first row is gone and the option adds nothing,
    // leaving 5.
    EXPECT_DOUBLE_EQ(list.Items(1)->SubTotal(), 5);
}

TEST_F(QuoteTest, ChangeTracking) {
    TLOMQuoteList list;
    // A new list starts unmodified, with these default file name, schedule and terms texts.
    EXPECT_EQ(list.FileName(), "NewQuote");
    EXPECT_FALSE(list.Modified());
    EXPECT_EQ(list.DiscountSchedule(), "Default");
    EXPECT_EQ(list.TermsGroup(), "No Terms");
    int changes = 0;
    list.OnQuoteChange.set([&](TObject* sender) {
        EXPECT_EQ(sender, &list);
        ++changes;
    });

    TLOMQuoteEntry* loose = list.AddNew();  // no owning list
    EXPECT_TRUE(list.Modified());
    EXPECT_EQ(changes, 1);
    // SortIndex is the entry's position even though QuoteList stays null.
    EXPECT_EQ(loose->SortIndex(), 0);
    EXPECT_EQ(loose->QuoteList(), nullptr);

    list.ClearModified();
    // Between BeginUpdate and EndUpdate the modified flag is still set, but OnQuoteChange does not
    // fire, not even at EndUpdate.
    list.BeginUpdate();
    TLOMQuoteEntry* owned = list.AddCopy(*loose);
    list.EndUpdate();
    EXPECT_TRUE(list.Modified());
    EXPECT_EQ(changes, 1);  // no event while updating
    // AddCopy, unlike AddNew, makes the list the entry's owner.
    EXPECT_EQ(owned->QuoteList(), &list);
    EXPECT_EQ(owned->SortIndex(), 1);

    struct Step {
        TLOMQuoteEntry* entry;
        int quantity;
        bool modified;
        int changes;
    } steps[] = {{owned, 4, true, 2}, {owned, 4, false, 2}, {loose, 9, false, 2}};
    // Each step clears the flag first. A new quantity on the owned entry marks the list and fires
    // once, the same quantity again does nothing, and a change to the loose entry does not reach
    // the list.
    for (const Step& s : steps) {
        list.ClearModified();
        s.entry->SetQuantity(s.quantity);
        EXPECT_EQ(list.Modified(), s.modified) << s.quantity;
        EXPECT_EQ(changes, s.changes) << s.quantity;
    }

    list.ClearModified();
    list.DeletePartNo("NOT-THERE");
    // Deleting a part number that is not present changes nothing and fires no event.
    EXPECT_FALSE(list.Modified());
    EXPECT_EQ(list.Count(), 2);

    list.SetDescription("Job");
    list.ContactInfo().CompanyName = "Acme";
    list.ContactInfo().PageCount = 2;
    // Clear also resets the description and the contact information, with PageCount back to -1.
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(list.Modified());
    EXPECT_EQ(changes, 2 + 3);  // one notice per entry removed and one for the clear
    EXPECT_EQ(list.Description(), "");
    EXPECT_EQ(list.ContactInfo().CompanyName, "");
    EXPECT_EQ(list.ContactInfo().PageCount, -1);
}

TEST_F(QuoteTest, EntriesArePricedInTheirListsCurrency) {
    auto canadian = listIn(ctCanada);
    // The list keeps the currency it was created in, although the process-wide one is US dollars
    // again.
    EXPECT_EQ(canadian->CurrencyType(), ctCanada);
    TLOMQuoteEntry* loose = canadian->AddNew();
    loose->SetCurrencyPrice(ctUSDollar, 10);
    loose->SetCurrencyPrice(ctCanada, 20);
    EXPECT_DOUBLE_EQ(loose->GetPrice(), 10);  // no owning list yet: the process-wide currency
    EXPECT_EQ(loose->GetCurrencyType(), ctUSDollar);

    TLOMQuoteEntry* copy = canadian->AddCopy(*loose);
    // AddCopy makes the list the owner, so the copy is priced in Canadian dollars: 20.
    EXPECT_DOUBLE_EQ(copy->GetPrice(), 20);
    EXPECT_EQ(GetOrdProp(copy, GetPropInfo(copy, "CurrencyType")), ctCanada);

    TLOMQuoteEntry assigned;
    assigned.Assign(copy);  // takes the owning list
    EXPECT_DOUBLE_EQ(assigned.GetPrice(), 20);
    assigned.SetQuoteList(nullptr);

    const std::string file = folder_.path() + "can.mzt";
    // The loose entry is saved with the rest and, once reloaded, is owned by the list, so its
    // price goes from 10 to 20.
    canadian->SaveToFile(file);
    TLOMQuoteList back;
    back.LoadFromFile(file);
    EXPECT_EQ(back.CurrencyType(), ctCanada);
    ASSERT_EQ(back.Count(), 2);
    EXPECT_DOUBLE_EQ(back.Items(0)->GetPrice(), 20);  // reloaded entries belong to the list
}

TEST_F(QuoteTest, AssigningEntries) {
    TLOMQuoteList list;
    TLOMQuoteEntry* source = list.AddNew();
    // AddNew leaves the entry without an owner, so it is attached here to let Assign carry
    // QuoteList over.
    source->SetQuoteList(&list);
    source->SetPartNo("VSA-1200");
    source->SetCurrencyPrice(ctUSDollar, 10);
    source->SetDiscount(0.5);
    source->SetBegFreq("3.7");
    source->SetQuantity(2);
    source->SetGroup("Antennas");
    source->SetOption(true);
    source->SetMain(true);
    source->SetIsCable(true);
    source->SetCableLength(20);
    source->SetPricePerFoot(1.5);
    source->SetBaseCablePrice(4);
    source->SetGroupTotal(99);
    source->SetSubTotal(11);
    source->SetTotalCost(12);
    source->SetAvailabilityChecked(true);
    source->SetSortIndex(0);

    TLOMQuoteEntry copy;
    copy.Assign(source);
    EXPECT_EQ(copy.PartNo(), "VSA-1200");
    EXPECT_EQ(copy.BegFreq(), "3.7");
    EXPECT_DOUBLE_EQ(copy.Discount(), 0.5);
    EXPECT_EQ(copy.Quantity(), 2);
    EXPECT_EQ(copy.GroupText(), "Antennas");
    EXPECT_TRUE(copy.Option());
    EXPECT_TRUE(copy.Main());
    EXPECT_TRUE(copy.IsCable());
    EXPECT_EQ(copy.CableLength(), 20);
    EXPECT_DOUBLE_EQ(copy.PricePerFoot(), 1.5);
    EXPECT_DOUBLE_EQ(copy.BaseCablePrice(), 4);
    EXPECT_DOUBLE_EQ(copy.GroupTotal(), 99);
    EXPECT_DOUBLE_EQ(copy.SubTotal(), 11);
    EXPECT_DOUBLE_EQ(copy.TotalCost(), 12);
    EXPECT_EQ(copy.QuoteList(), &list);
    EXPECT_FALSE(copy.AvailabilityChecked());  // not copied
    EXPECT_EQ(copy.SortIndex(), -1);
    copy.SetQuoteList(nullptr);

    // From a product-database entry only its own fields come over.
    TLOMEntry lom;
    lom.SetPartNo("FD-100");
    lom.SetDiscount(0.1);
    TLOMQuoteEntry target;
    target.SetQuantity(7);
    target.SetGroup("Feeds");
    // Assigning a TLOMEntry leaves the quote fields, quantity 7 and group Feeds, as they were.
    target.Assign(&lom);
    EXPECT_EQ(target.PartNo(), "FD-100");
    EXPECT_DOUBLE_EQ(target.Discount(), 0.1);
    EXPECT_EQ(target.Quantity(), 7);
    EXPECT_EQ(target.GroupText(), "Feeds");

    // Assigning into an entry of a list recomputes the list's running totals.
    TLOMQuoteList totals;
    TLOMQuoteEntry* member = totals.AddNew();
    TLOMQuoteEntry priced;
    priced.SetCurrencyPrice(ctUSDollar, 10);
    priced.SetQuantity(2);
    // Assigning into an owned entry triggers the list's running totals: 10 × 2 = 20 is the first
    // running total.
    member->Assign(&priced);
    EXPECT_DOUBLE_EQ(member->SubTotal(), 20);

    // AddFromLOM copies the TLOMEntry into a new entry at position 1 with quantity 0.
    TLOMQuoteEntry* fromLom = totals.AddFromLOM(lom);
    EXPECT_EQ(fromLom->PartNo(), "FD-100");
    EXPECT_EQ(fromLom->SortIndex(), 1);
    EXPECT_EQ(fromLom->Quantity(), 0);
}

// Fills every field a quotation file keeps or drops.
void fillEntry(TLOMQuoteEntry& e) {
    e.SetPartNo("VSA-1200");
    e.SetDefaultPartNo("VSA-1200-D");
    e.SetDesc("1.2 m antenna \xA5");
    e.SetDiscGrpsText("G1");
    e.SetDiscCats("C1");
    e.SetProdCat("Antennas");
    e.SetAvail_Code("A");
    e.SetCurrencyPrice(ctUSDollar, 1000);
    e.SetSmartPartNo("SMART");
    e.SetAddtlCost(12.5);
    // Only the Canadian measured price is set, and it is the only measured price the file writes;
    // the currencies never set are absent from the entry's properties below.
    e.SetMeasPrice(ctCanada, 1.5);
    e.SetCurrencyPrice(ctCanada, 1300);
    e.SetCurrencyPrice(ctChina, 7000);
    e.SetRootPartNumber("VSA");
    e.SetPricePerFoot(2.5);
    e.SetBaseCablePrice(100);
    e.SetIsCable(true);  // a part number without a placeholder stays as it is
    e.SetCableLength(150);
    e.SetOption(true);
    e.SetQuantity(3);
    e.SetAvailabilityChecked(true);
    e.SetGroup("Dishes");
    e.SetMain(true);
    e.SetDiscount(0.1);
    // Dropped by the file:
    e.SetBegFreq("3.7");
    e.SetEndingFreq("4.2");
    e.SetXRef("X1");
    e.SetSecondXRef("X2");
    e.SetSpecmaster("SM");
    e.SetLucentListPrice(5);
    e.Install_Inst().Add("install.pdf");
    e.Ref_Info().Add("ref.pdf");
    e.SetGraphicFile("dish");
}

TEST_F(QuoteTest, QuotationFileKeepsAndLoses) {
    auto quote = listIn(ctCanada);
    quote->SetApp("Planner");
    quote->SetAppFile("job.uvk");
    quote->SetTermsGroup("Net 30");
    quote->SetDescription("Earth station");
    quote->SetDiscountSchedule("Dealer");
    TContactInformation& contact = quote->ContactInfo();
    contact.Contact = "Ann";
    contact.CompanyName = "Acme";
    contact.City = "Paris";
    contact.ValidDate = EncodeDate(2027, 3, 1);
    // PageCount is set but not written, and reads -1 after loading.
    contact.PageCount = 4;
    contact.Title = "Buyer";
    TLOMQuoteEntry* e = quote->AddNew();
    // The entry is attached so its prices follow the list's Canadian currency.
    e->SetQuoteList(quote.get());
    fillEntry(*e);
    TLOMQuoteEntry* plain = quote->AddNew();
    // A second, plain entry, 10 × 2, checks the running totals made while loading.
    plain->SetCurrencyPrice(ctCanada, 10);
    plain->SetQuantity(2);
    const std::string file = folder_.path() + "job.mzt";
    quote->SaveToFile(file);
    // Saving adopts the path as the file name and clears the modified flag.
    EXPECT_EQ(quote->FileName(), file);
    EXPECT_FALSE(quote->Modified());
    EXPECT_EQ(quote->ShortName(), "job.mzt");

    const std::string bytes = readFile(file);
    // The file begins with an eight-byte signature before the object stream.
    EXPECT_EQ(bytes.substr(0, 8), "LOMU\xAA" "MOL");
    // dumpObjectStream turns the stream into JSON records; the first record is the list, with its
    // written properties in order.
    const auto root = dumpObjectStream(bytes)["records"][0];
    EXPECT_EQ(root["class"], "TLOMQuoteList");
    std::vector<std::string> listProps;
    for (const auto& p : root["properties"]) listProps.push_back(p["name"]);
    EXPECT_EQ(listProps, (std::vector<std::string>{"App", "AppFile", "TermsGroup", "Description",
                                                   "DiscountSchedule", "ContactInfo.Contact",
                                                   "ContactInfo.CompanyName", "ContactInfo.City",
                                                   "ContactInfo.ValidDate", "ContactInfo.Title", "CurrencyType",
                                                   "PL"}));
    // CurrencyType is written by its enum name, and PL, the last property, holds the entries.
    EXPECT_EQ(root["properties"][10]["value"], "ctCanada");
    const auto& entry = root["properties"][11]["value"]["items"][0];
    EXPECT_EQ(entry["class"], "TLOMQuoteEntry");
    std::vector<std::string> entryProps;
    for (const auto& p : entry["properties"]) entryProps.push_back(p["name"]);
    // The priced currencies appear while those never set do not, and none of the fields checked as
    // lost below is written.
    EXPECT_EQ(entryProps,
              (std::vector<std::string>{"Discount", "SortIndex", "DefaultPartNo", "PartNo", "Desc", "DiscGrps",
                                        "DiscCats", "ProdCat", "Avail_Code", "USPrice", "SmartPartNo", "AddtlCost",
                                        "Can_price_meas", "Can_price", "Chna_price", "RootPartNumber",
                                        "PricePerFoot", "BaseCablePrice", "IsCable", "CableLength", "Option",
                                        "Quantity", "AvailabilityChecked", "Group", "Main"}));

    TLOMQuoteList back;
    back.LoadFromFile(file);
    EXPECT_EQ(back.FileName(), file);
    EXPECT_FALSE(back.Modified());
    EXPECT_NEAR(back.FileDate(), Now(), 1.0 / 24);
    EXPECT_EQ(back.App(), "Planner");
    EXPECT_EQ(back.AppFile(), "job.uvk");
    EXPECT_EQ(back.TermsGroup(), "Net 30");
    EXPECT_EQ(back.Description(), "Earth station");
    EXPECT_EQ(back.DiscountSchedule(), "Dealer");
    EXPECT_EQ(back.CurrencyType(), ctCanada);
    EXPECT_EQ(back.ContactInfo().Contact, "Ann");
    EXPECT_EQ(back.ContactInfo().City, "Paris");
    EXPECT_EQ(back.ContactInfo().Title, "Buyer");
    EXPECT_DOUBLE_EQ(back.ContactInfo().ValidDate, EncodeDate(2027, 3, 1));
    // PageCount was not saved, so the loaded list has -1.
    EXPECT_EQ(back.ContactInfo().PageCount, -1);
    ASSERT_EQ(back.Count(), 2);
    EXPECT_DOUBLE_EQ(back.Items(1)->SubTotal(), 20);  // loading runs Recalc; the option adds nothing
    const TLOMQuoteEntry& r = *back.Items(0);
    // Kept:
    EXPECT_EQ(r.PartNo(), "VSA-1200");
    EXPECT_EQ(r.DefaultPartNo(), "VSA-1200-D");
    EXPECT_EQ(r.Desc(), "1.2 m antenna \xA5");
    EXPECT_EQ(r.DiscGrps(), "G1");
    EXPECT_EQ(r.DiscCats(), "C1");
    EXPECT_EQ(r.ProdCat(), "Antennas");
    EXPECT_EQ(r.Avail_Code(), "A");
    EXPECT_EQ(r.SmartPartNo(), "SMART");
    EXPECT_DOUBLE_EQ(r.AddtlCost(), 12.5);
    EXPECT_DOUBLE_EQ(r.GetCurrencyPrice(ctUSDollar), 1000);
    EXPECT_DOUBLE_EQ(r.GetCurrencyPrice(ctCanada), 1300);
    EXPECT_DOUBLE_EQ(r.GetCurrencyPrice(ctChina), 7000);
    EXPECT_DOUBLE_EQ(r.GetMeasPrice(ctCanada), 1.5);
    EXPECT_EQ(r.RootPartNumber(), "VSA");
    EXPECT_DOUBLE_EQ(r.Discount(), 0.1);
    EXPECT_EQ(r.Quantity(), 3);
    EXPECT_EQ(r.CableLength(), 150);
    EXPECT_DOUBLE_EQ(r.PricePerFoot(), 2.5);
    EXPECT_DOUBLE_EQ(r.BaseCablePrice(), 100);
    EXPECT_TRUE(r.IsCable());
    EXPECT_TRUE(r.Option());
    EXPECT_TRUE(r.AvailabilityChecked());
    EXPECT_EQ(r.GroupText(), "Dishes");
    EXPECT_TRUE(r.Main());
    EXPECT_EQ(r.SortIndex(), 0);
    // 1300 less 10 percent is 1170, and the cable part, 100 + 150 × 2.5 = 475 less 10 percent, is
    // 427.5.
    EXPECT_DOUBLE_EQ(r.GetPrice(), 1170 + 427.5);  // in the list's currency, with the cable
    EXPECT_DOUBLE_EQ(r.GetTotal(), 3 * 1597.5);
    // Lost:
    EXPECT_EQ(r.BegFreq(), "");
    EXPECT_EQ(r.EndingFreq(), "");
    EXPECT_EQ(r.XRef(), "");
    EXPECT_EQ(r.SecondXRef(), "");
    EXPECT_EQ(r.Specmaster(), "");
    EXPECT_DOUBLE_EQ(r.LucentListPrice(), 0);
    // The document lists and the graphic file were not saved either.
    EXPECT_FALSE(r.hasDocuments());
    EXPECT_FALSE(r.HasGraphic());
}

TEST_F(QuoteTest, LoadingSomethingElse) {
    TLOMQuoteList list;
    list.AddNew()->SetPartNo("KEEP");
    const std::string missing = folder_.path() + "missing.mzt";
    // A missing file fails before anything is cleared, so the entry and the file name stay.
    EXPECT_THROW(list.LoadFromFile(missing), std::exception);
    EXPECT_EQ(list.Count(), 1);  // unchanged
    EXPECT_EQ(list.FileName(), "NewQuote");

    TCustomDiscount schedule;
    const std::string other = folder_.path() + "schedule.mzt";
    // The schedule is saved under the same extension but is not a quotation.
    schedule.SaveToFile(other);
    try {
        list.LoadFromFile(other);
        ADD_FAILURE() << "read a schedule as a quotation";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Invalid File Type in TLOMQuoteList");
    }
    EXPECT_EQ(list.Count(), 0);  // cleared before the signature check
}

// A quotation stream written value by value, so that it can hold what the
// program never writes: an entry of another class, a number no property holds.
std::string quotationWith(const std::function<void(TYarvWriter&)>& writeEntry) {
    // Entries go first into a separate stream, which becomes the binary value of PL in the file.
    TMemoryStream items;
    TYarvWriter w(items);
    w.WriteListBegin();
    w.WriteBoolean(true);
    // The first entry is opened by hand and then filled by writeEntry, so a case can give it any
    // class and any property value.
    w.WriteListBegin();
    w.WriteInteger(0);  // the block size is not read
    w.WriteIdent("");
    writeEntry(w);
    w.WriteListEnd();
    // A well-formed second entry.
    TLOMQuoteEntry second;
    second.SetPartNo("SECOND");
    w.WriteObjectBlock(second);
    w.WriteListEnd();
    TMemoryStream file;
    // The same signature that SaveToFile writes, followed by a TLOMQuoteList record whose only
    // property is PL.
    file.writeBytes("LOMU\xAA" "MOL");
    TYarvWriter f(file);
    f.WriteListBegin();
    f.WriteInteger(0);
    f.WriteIdent("");
    f.WriteIdent("TLOMQuoteList");
    f.WritePropName("PL");
    f.WriteBinary(items.bytes());
    f.WriteListEnd();
    return file.bytes();
}

TEST_F(QuoteTest, DamagedQuotationFilesAreRefusedNamingTheFileAndTheOffset) {
    const long double inf = std::numeric_limits<long double>::infinity();
    struct Case {
        const char* name;
        std::function<void(TYarvWriter&)> entry;
        std::string marker;  // the bytes where the failure is told
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"an entry of another class",
         [](TYarvWriter& w) {
             w.WriteIdent("TLOMEntry");
             w.WritePropName("PartNo");
             w.WriteString("FIRST");
         },
         std::string("\x07\x09TLOMEntry"), "a quotation entry (TLOMQuoteEntry) expected, found the class TLOMEntry"},
        {"a quantity wider than its property",
         [](TYarvWriter& w) {
             w.WriteIdent("TLOMQuoteEntry");
             w.WritePropName("Quantity");
             // 5000000000 does not fit the 32-bit range for Quantity given in the expected
             // message.
             w.WriteInteger(5000000000LL);
         },
         std::string("\x13\x00\xF2\x05\x2A\x01\x00\x00\x00", 9),
         "an integer from -2147483648 to 2147483647 for Quantity expected, found 5000000000"},
        {"a price that is no number",
         [&](TYarvWriter& w) {
             w.WriteIdent("TLOMQuoteEntry");
             w.WritePropName("USPrice");
             // Infinity is rejected as a Double value for USPrice.
             w.WriteFloat(inf);
         },
         std::string("\x05\0\0\0\0\0\0\0\x80\xFF\x7F", 11), "a number of the type Double for USPrice expected, found INF"},
    };
    const std::string file = folder_.path() + "damaged.mzt";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes = quotationWith(c.entry);
        // The expected offset is the first place the marker occurs in the whole file, so each
        // marker must first appear at the faulty value.
        const std::size_t offset = bytes.find(c.marker);
        ASSERT_NE(offset, std::string::npos);
        // Every case writes over one file path, which the error message must name.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        TLOMQuoteList list;
        try {
            list.LoadFromFile(file);
            ADD_FAILURE() << "loaded " << list.Count() << " entries";
        } catch (const EReadError& e) {
            EXPECT_EQ(std::string(e.what()),
                      file + ": Invalid object stream at offset " + std::to_string(offset) + ": " + c.reason);
        }
    }

    // Cut short anywhere, the file is refused with its name and an offset.
    TLOMQuoteList full;
    full.AddNew()->SetPartNo("A");
    full.AddNew()->SetPartNo("B");
    full.SaveToFile(file);
    const std::string bytes = readFile(file);
    // 0 is an empty file, 5 ends inside the eight-byte signature, 8 right after it, and the others
    // inside the object stream; each must fail as a read past the end.
    for (std::size_t n : {std::size_t(0), std::size_t(5), std::size_t(8), bytes.size() / 2, bytes.size() - 1}) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes.substr(0, n);
        TLOMQuoteList list;
        try {
            list.LoadFromFile(file);
            ADD_FAILURE() << n;
        } catch (const EReadError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(file + ": Invalid object stream at offset ", 0), 0u) << e.what();
            EXPECT_NE(std::string(e.what()).find("the end of the stream"), std::string::npos) << e.what();
        }
    }
}

TEST_F(QuoteTest, EntriesStoredAsNotOwnedStillBelongToTheList) {
    // The stored flag of the entry list says "not owned": the entries read
    // have no other owner, so the list frees them when they leave it or when
    // it goes (the leak checker of the test run sees any it drops).
    TLOMQuoteList source;
    for (const char* partNo : {"A", "B", "C"}) source.AddNew()->SetPartNo(partNo);
    const std::string file = folder_.path() + "not_owned.mzt";
    source.SaveToFile(file);
    std::string bytes = readFile(file);
    // The flag byte is found at a fixed distance after the PL name and checked against its
    // expected neighbour before being overwritten, so a change of layout fails the assertion
    // rather than altering another byte.
    const std::size_t flag = bytes.find(std::string("\x02PL\x0A", 4)) + 4 + 4 + 1;
    ASSERT_EQ(bytes.substr(flag - 1, 2), std::string("\x01\x09"));
    bytes[flag] = '\x08';
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

    TLOMQuoteList list;
    list.LoadFromFile(file);
    ASSERT_EQ(list.Count(), 3);
    // The loaded list still owns its entries despite the flag.
    EXPECT_TRUE(list.OwnsItems());
    // Delete, Clear and a second load each free entries read under the changed flag.
    list.Delete(0);
    list.Clear();
    list.LoadFromFile(file);  // and left to the list's end

    TQuoteList view(false);  // a list made not to own, reading the same file
    view.LoadFromFile(file);
    EXPECT_EQ(view.Count(), 3);
    // A list constructed as not owning keeps that setting after loading.
    EXPECT_FALSE(view.OwnsItems());
}

TEST_F(QuoteTest, LoadingComputesTheRunningTotalsOfEveryEntry) {
    TLOMQuoteList source;
    for (int i = 1; i <= 50; ++i) {
        TLOMQuoteEntry* e = source.AddNew();
        e->SetCurrencyPrice(ctUSDollar, i);
        e->SetQuantity(2);
        // Every tenth entry is an option and adds nothing to the running totals.
        e->SetOption(i % 10 == 0);
    }
    const std::string file = folder_.path() + "fifty.mzt";
    source.SaveToFile(file);
    TLOMQuoteList back;
    back.AddNew()->SetCurrencyPrice(ctUSDollar, 1000);  // replaced by the load
    back.LoadFromFile(file);
    ASSERT_EQ(back.Count(), 50);
    // sum follows Recalc: at i = 9 it is 2 × 45 = 90, it stays 90 at the option i = 10, and after
    // all 50 it is 2550 less the options' 300, so 2250.
    double sum = 0;
    for (int i = 1; i <= 50; ++i) {
        if (i % 10 != 0) sum += 2.0 * i;
        EXPECT_DOUBLE_EQ(back.Items(i - 1)->SubTotal(), sum) << i;
        EXPECT_DOUBLE_EQ(back.Items(i - 1)->TotalCost(), sum) << i;
    }
    // Loading runs Recalc but still leaves the list unmodified.
    EXPECT_FALSE(back.Modified());
    // Clearing leaves nothing behind and totals stay those of the entries left.
    back.Delete(0);
    // Removing the first entry, 1 × 2, lowers the last total to 2248.
    EXPECT_DOUBLE_EQ(back.Items(48)->TotalCost(), sum - 2);
    back.Clear();
    EXPECT_EQ(back.Count(), 0);
}

TEST_F(QuoteTest, AssigningLists) {
    auto source = listIn(ctCanada);
    source->SetDescription("Job");
    source->SetTermsGroup("Net 30");
    source->SetDiscountSchedule("Dealer");
    source->ContactInfo().CompanyName = "Acme";
    for (double price : {10.0, 20.0}) {
        TLOMQuoteEntry* e = source->AddNew();
        e->SetCurrencyPrice(ctCanada, price);
        e->SetQuantity(1);
    }
    source->SetFileName("job.mzt");
    TLOMQuoteList target;
    int changes = 0;
    target.OnQuoteChange.set([&](TObject*) { ++changes; });
    // Assign fires no change notices, copies the file name and the modified flag, and creates new
    // entries owned by the target.
    target.Assign(source.get());
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(target.Description(), "Job");
    EXPECT_EQ(target.TermsGroup(), "Net 30");
    EXPECT_EQ(target.DiscountSchedule(), "Dealer");
    EXPECT_EQ(target.CurrencyType(), ctCanada);
    EXPECT_EQ(target.ContactInfo().CompanyName, "Acme");
    EXPECT_EQ(target.FileName(), "job.mzt");
    EXPECT_EQ(target.Modified(), source->Modified());
    ASSERT_EQ(target.Count(), 2);
    EXPECT_NE(target.Items(0), source->Items(0));
    EXPECT_EQ(target.Items(1)->QuoteList(), &target);
    // The copies are priced in the currency taken from the source, Canadian dollars.
    EXPECT_DOUBLE_EQ(target.Items(1)->GetPrice(), 20);
}

TEST_F(QuoteTest, ClipboardText) {
    auto list = listIn(ctCanada);
    struct Row {
        const char* partNo;
        double price;
        int quantity;
    } rows[] = {{"A1", 150, 2}, {"B2", 7.5, 1}};
    for (const Row& r : rows) {
        TLOMQuoteEntry* e = list->AddNew();
        e->SetQuoteList(list.get());
        e->SetPartNo(r.partNo);
        e->SetDesc("Dish, large");
        e->SetCurrencyPrice(ctCanada, r.price);
        e->SetQuantity(r.quantity);
    }
    list->CopyToClipboard();
    EXPECT_EQ(platform_.clipboard, "");  // without a controller there is no text

    TEntryCopyController copier(nullptr);
    // The first controller constructed becomes the registered one.
    EXPECT_EQ(TEntryCopyController::Controller(), &copier);
    {
        TEntryCopyController second(nullptr);
        // A second controller neither replaces it nor, when destroyed, removes it.
        EXPECT_EQ(TEntryCopyController::Controller(), &copier);
    }
    EXPECT_EQ(TEntryCopyController::Controller(), &copier);
    EXPECT_EQ(copier.Delimeter(), ',');
    // NoSuchProperty is selected and captioned but never shows up in the text, since no property
    // has that name.
    for (const char* name : {"PartNo", "Desc", "Price", "NoSuchProperty", "Quantity"}) copier.Selected().Add(name);
    // A caption's %0s is filled with the list's currency prefix, giving Price (CAN$).
    for (const char* pair : {"PartNo=Part", "Price=Price (%0s)", "Quantity=Qty", "NoSuchProperty=Never"})
        copier.Captions().Add(pair);

    struct Case {
        char delimiter;
        const char* text;
    } cases[] = {
        // Desc has no caption: it is left out of the header but not of the lines.
        {',', "Part,Price (CAN$),Qty,\r\nA1,Dish, large,150,2\r\nB2,Dish, large,7.5,1"},
        {'\t', "Part\tPrice (CAN$)\tQty\t\r\nA1\tDish, large\t150\t2\r\nB2\tDish, large\t7.5\t1"},
    };
    // The header has each caption followed by the delimiter and ends with a line break. Each entry
    // line has the selected values with no trailing delimiter, in the list's currency and
    // unformatted: 150 and 7.5.
    for (const Case& c : cases) {
        copier.SetDelimeter(c.delimiter);
        list->CopyToClipboard();
        EXPECT_EQ(platform_.clipboard, c.text);
    }

    copier.SetDelimeter(',');
    TLOMQuoteList empty;
    // An empty list puts an empty text on the clipboard.
    empty.CopyToClipboard();
    EXPECT_EQ(platform_.clipboard, "");

    // Entries of a class that is not registered for copying give no text.
    TEntryCopyController& c = copier;
    TLOMClipBoardEntry other;
    EXPECT_EQ(c.EntryLine(other), "");
    TLOMEntry lom;
    lom.SetPartNo("L1");
    // A TLOMEntry gets a line, starting with its part number and the delimiter.
    EXPECT_EQ(c.EntryLine(lom).substr(0, 3), "L1,");
}

TEST_F(QuoteTest, DelimiterEditorNamesCharacters) {
    TEntryCopyController copier(nullptr);
    // The Delimeter property gets its own editor class.
    auto editor = CreatePropertyEditor(&copier, GetPropInfo(&copier, "Delimeter"));
    EXPECT_EQ(editor->ClassName(), "TDelimeterPE");
    struct Case {
        const char* entered;
        char stored;
        const char* shown;
    } cases[] = {
        {"<TAB>", 9, "<TAB>"}, {"<cr>", 13, "<CR>"},  {"<Lf>", 10, "<LF>"}, {"<SPACE>", 32, "<SPACE>"},
        {";", ';', ";"},       {"!", '!', "!"},       {"\x7F", 127, "\x7F"}, {"A", 'A', "A"},
        {"<TABS>", 0, ""},     {"", 0, ""},           {"ab", 0, ""},
    };
    // Names in angle brackets are read without regard to case and shown in upper case. Any other
    // single character is stored as itself, and unknown names, empty text or longer text store 0
    // and show nothing.
    for (const Case& c : cases) {
        editor->SetValue(c.entered);
        EXPECT_EQ(copier.Delimeter(), c.stored) << c.entered;
        EXPECT_EQ(editor->GetValue(), c.shown) << c.entered;
    }
    std::vector<std::string> values;
    editor->GetValues([&](const std::string& s) { values.push_back(s); });
    // Four names come first, then the 95 characters from ! to code 127, so index 4 is the first
    // character.
    ASSERT_EQ(values.size(), 4u + 95u);
    EXPECT_EQ(values[0], "<TAB>");
    EXPECT_EQ(values[4], "!");
}

TEST_F(QuoteTest, CopySettingsFileRoundTrip) {
    {
        TEntryCopyController copier(nullptr);
        copier.SetPath("bin\\");
        copier.SetFileName("Copy.cfg");
        copier.Selected().Add("PartNo");
        copier.Available().Add("Desc");
        copier.Captions().Add("PartNo=Part");
        copier.SetDelimeter(';');
    }  // written when destroyed
    // The backslash path resolves inside the temporary folder set up by the fixture.
    ASSERT_TRUE(std::filesystem::exists(folder_.path() + "bin/Copy.cfg"));
    TEntryCopyController reader(nullptr);
    reader.BeginLoading();
    reader.SetPath("bin\\");
    reader.SetFileName("Copy.cfg");
    // Loaded reads the file once the path and the name are both set.
    reader.Loaded();
    // Lists come back as text with a CRLF after each line.
    EXPECT_EQ(reader.Selected().Text(), "PartNo\r\n");
    EXPECT_EQ(reader.Available().Text(), "Desc\r\n");
    EXPECT_EQ(reader.Captions().Text(), "PartNo=Part\r\n");
    EXPECT_EQ(reader.Delimeter(), ';');
    reader.SetFileName("");  // nothing written at the end of this test
}

}  // namespace
}  // namespace vyn
