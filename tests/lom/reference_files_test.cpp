// reference_files_test.cpp - a quotation and a discount schedule that this
// program did not write (tests/fixtures/reference, built from the byte layouts
// by make_reference.py): each loads to the values chosen there and saves back
// byte for byte.
#include <gtest/gtest.h>

#include <framework/base/datetime.h>
#include <framework/base/platform.h>
#include <framework/persist/app_paths.h>
#include <lom/custom_discounts.h>
#include <lom/quote_list.h>

#include "framework/base/reference_files.h"
#include "lom_test_support.h"

namespace vyn {
namespace {

using testing::readBytes;
using testing::referenceFile;
using testing::sameBytes;
using testing::TempFolder;

class ReferenceFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = setPlatform(&platform_);
        initFrameworkPaths(folder_.path());
        // TearDown resets the global currency too, so later tests start from US dollars.
        SetGlobalCurrency(ctUSDollar);  // the quotation's own currency must win
    }
    void TearDown() override {
        setPlatform(previous_);
        SetGlobalCurrency(ctUSDollar);
    }

    TRecordingPlatform platform_;
    IPlatformServices* previous_ = nullptr;
    TempFolder folder_;
};

// The description is longer than the 255 characters of a short string, so it checks the long
// string form in the quotation file.
const std::string kLongDescription =
    "Earth station for the Geneva teleport: one 3.7 m motorized Ku-band antenna with a two-port "
    "transmit/receive feed, L-band IFL over 75 Ohm cable, dehydrator and the standard installation "
    "materials. Prices in euros, valid until the date below; freight and site survey are quoted "
    "separately on request.";

TEST_F(ReferenceFileTest, QuotationLoadsToItsValues) {
    TLOMQuoteList quote;
    quote.LoadFromFile(referenceFile("quotation.mzt"));
    EXPECT_EQ(quote.App(), "Vyn Planner");
    EXPECT_EQ(quote.AppFile(), "C:\\Quotes\\Gen\xE8ve station.uvk");
    EXPECT_EQ(quote.TermsGroup(), "Net 30 days");
    EXPECT_EQ(quote.Description(), kLongDescription);  // a long string
    EXPECT_EQ(quote.DiscountSchedule(), "Dealer");
    EXPECT_EQ(quote.CurrencyType(), ctEuroDollar);

    // Bytes above 127 in these values check that text is kept byte for byte, with no conversion.
    const TContactInformation& c = quote.ContactInfo();
    const struct {
        const char* field;
        const std::string& value;
        const char* expected;
    } contact[] = {
        {"Contact", c.Contact, "Ren\xE9" "e Dubois"},
        {"CompanyName", c.CompanyName, "L\xE9man T\xE9l\xE9port SA"},
        {"JobNumber", c.JobNumber, "J-2027-014"},
        {"ProposalNumber", c.ProposalNumber, "P 4711"},
        {"Address1", c.Address1, "12 Rue de la Gare"},
        {"Address2", c.Address2, ""},
        {"City", c.City, "Gen\xE8ve"},
        {"State", c.State, "GE"},
        {"Country", c.Country, "Switzerland"},
        {"IncoTerms", c.IncoTerms, "FCA Gen\xE8ve"},
        {"PaymentTerms", c.PaymentTerms, "30 days net"},
        {"ZipCode", c.ZipCode, "1201"},
        {"Phone", c.Phone, "+41 22 555 01 23"},
        {"Fax", c.Fax, ""},
        {"Title", c.Title, "Head of Procurement"},
    };
    for (const auto& f : contact) EXPECT_EQ(f.value, f.expected) << f.field;
    // The fraction of a day keeps the time, 0.75 being 18:00, along with the date.
    EXPECT_DOUBLE_EQ(c.ValidDate, EncodeDate(2027, 3, 31) + 0.75);
    EXPECT_EQ(c.PageCount, -1);  // never stored

    // Prices in euros; Price = list - list * discount (+ the discounted cable surcharge).
    const struct {
        const char* partNo;
        const char* reported;
        const char* group;
        const char* prodCat;
        int sortIndex, quantity;
        bool option, main, isCable, checked;
        int cableLength;
        double discount, usPrice, euroPrice, price, extended, subTotal;
    } lines[] = {
        {"ANT37-MT", "ANT37-MT", "Antennas", "Antennas", 0, 1, false, true, false, true, 0, 0.25, 12000, 11040, 8280,
         8280, 8280},
        {"FD37-2T", "FD37-2T", "Feeds", "Feeds", 1, 2, false, true, false, false, 0, 0.1, 500, 460, 414, 828, 9108},
        // 9 - 0.45 + (150 * 2.5 + 100) * 0.95
        {"RG6-%dFT", "RG6-150FT", "IFL", "Cables", 2, 2, false, false, true, false, 150, 0.05, 10, 9, 459.8, 919.6,
         10027.6},
        {"F-TIE", "F-TIE", "IFL", "", 3, 100000, false, false, false, false, 0, 0, 0, 0.125, 0.125, 12500, 22527.6},
        {"LRK-37", "LRK-37", "Options", "Options", -1, 1, true, false, false, false, 0, 0, 0, 1200, 1200, 0,
         22527.6},
    };
    ASSERT_EQ(quote.Count(), static_cast<int>(std::size(lines)));
    for (int i = 0; i < quote.Count(); ++i) {
        const auto& l = lines[i];
        const TLOMQuoteEntry& e = *quote.Items(i);
        // Names the part in any failure inside the loop.
        SCOPED_TRACE(l.partNo);
        EXPECT_EQ(e.PartNo(), l.partNo);
        // For the cable, the reported part number fills the cable length into the stored pattern,
        // giving RG6-150FT.
        EXPECT_EQ(e.GetPartNo(), l.reported);
        EXPECT_EQ(e.GroupText(), l.group);
        EXPECT_EQ(e.ProdCat(), l.prodCat);
        EXPECT_EQ(e.SortIndex(), l.sortIndex);
        EXPECT_EQ(e.Quantity(), l.quantity);
        EXPECT_EQ(e.Option(), l.option);
        EXPECT_EQ(e.Main(), l.main);
        EXPECT_EQ(e.IsCable(), l.isCable);
        EXPECT_EQ(e.AvailabilityChecked(), l.checked);
        EXPECT_EQ(e.CableLength(), l.cableLength);
        EXPECT_DOUBLE_EQ(e.Discount(), l.discount);
        EXPECT_DOUBLE_EQ(e.GetCurrencyPrice(ctUSDollar), l.usPrice);
        EXPECT_DOUBLE_EQ(e.GetCurrencyPrice(ctEuroDollar), l.euroPrice);
        EXPECT_DOUBLE_EQ(e.GetPrice(), l.price);
        EXPECT_DOUBLE_EQ(e.Extended(), l.extended);
        EXPECT_DOUBLE_EQ(e.SubTotal(), l.subTotal);
    }
    // The remaining stored fields, where the file gives them.
    const TLOMQuoteEntry& antenna = *quote.Items(0);
    EXPECT_EQ(antenna.DefaultPartNo(), "ANT37-MT");
    EXPECT_EQ(antenna.Desc(), "3.7 m motorized antenna, Ku-band");
    EXPECT_EQ(antenna.DiscGrps(), "ANT");
    EXPECT_EQ(antenna.DiscCats(), "A1");
    EXPECT_EQ(antenna.Avail_Code(), "A");
    EXPECT_EQ(antenna.SmartPartNo(), "S-ANT37");
    EXPECT_DOUBLE_EQ(antenna.AddtlCost(), 350.5);
    // The measure price and the pound price are stored per currency, apart from the list prices
    // checked above.
    EXPECT_DOUBLE_EQ(antenna.GetMeasPrice(ctEuroDollar), 10.5);
    EXPECT_DOUBLE_EQ(antenna.GetCurrencyPrice(ctGreatBritainPound), 9500);
    // 255 characters, the longest short string, padded with dots.
    std::string feedDesc = "Feed, 2-port Ku-band transmit/receive, with the 25 \x80 polarization tool";
    // Pads to exactly 255 characters, the length the file stores.
    feedDesc.resize(255, '.');
    EXPECT_EQ(quote.Items(1)->Desc(), feedDesc);
    EXPECT_EQ(quote.Items(1)->Avail_Code(), "B");
    const TLOMQuoteEntry& cable = *quote.Items(2);
    EXPECT_EQ(cable.RootPartNumber(), "RG6");
    EXPECT_DOUBLE_EQ(cable.PricePerFoot(), 2.5);
    EXPECT_DOUBLE_EQ(cable.BaseCablePrice(), 100);
    EXPECT_DOUBLE_EQ(quote.Items(4)->GetMeasPrice(ctChina), 3.75);
}

// Loading and saving again must reproduce the reference file exactly, byte for byte.
TEST_F(ReferenceFileTest, QuotationSavesBackByteForByte) {
    TLOMQuoteList quote;
    quote.LoadFromFile(referenceFile("quotation.mzt"));
    const std::string file = folder_.path() + "quotation.mzt";
    quote.SaveToFile(file);
    EXPECT_TRUE(sameBytes(readBytes(referenceFile("quotation.mzt")), readBytes(file)));
}

TEST_F(ReferenceFileTest, ScheduleLoadsToItsValuesAndSavesBackByteForByte) {
    auto schedule = TYarvPersistList::CreateFromFile<TCustomDiscount>(referenceFile("schedule.wkdf"), true);
    EXPECT_EQ(schedule->Name(), "H\xE4ndler 2027");
    EXPECT_EQ(schedule->DefaultSchedule(), "Retail");
    EXPECT_DOUBLE_EQ(schedule->ExpirationDate(), EncodeDate(2027, 12, 31) + 0.5);
    const struct {
        const char* className;
        const char* path;  // nullptr: a TDiscount, which has none
        double discount;
    } items[] = {
        {"TNodeDiscountItem", "3.7 Meter", 0.1},  {"TNodeDiscountItem", "3.7 Meter.Feeds", 0.2},
        {"TPartDiscountItem", "LSK37", 0.25},     {"TPartDiscountItem", "OCP-37", 0},
        {"TDiscount", nullptr, 0},
    };
    ASSERT_EQ(schedule->Count(), static_cast<int>(std::size(items)));
    for (int i = 0; i < schedule->Count(); ++i) {
        SCOPED_TRACE(i);
        // Goes through the base list, because the schedule's own Items() returns nullptr for a
        // plain TDiscount.
        EXPECT_EQ(schedule->TYarvPersistList::Items(i)->ClassName(), items[i].className);
        if (!items[i].path) {
            EXPECT_EQ(schedule->Items(i), nullptr);
            continue;
        }
        ASSERT_NE(schedule->Items(i), nullptr);
        EXPECT_EQ(schedule->Items(i)->Path(), items[i].path);
        EXPECT_DOUBLE_EQ(schedule->Items(i)->Discount(), items[i].discount);
    }

    // Saving the loaded schedule must reproduce the reference bytes exactly.
    const std::string file = folder_.path() + "schedule.wkdf";
    schedule->SaveToFile(file);
    EXPECT_TRUE(sameBytes(readBytes(referenceFile("schedule.wkdf")), readBytes(file)));
}

}  // namespace
}  // namespace vyn
