// field_sets.cpp - the declared field sets of the quote, report and contact datasets.
#include <datasets/field_sets.h>

#include <algorithm>
#include <string>

namespace vyn {

// This order becomes the field order of the opened dataset. PartNo, Group, DiscCats and DiscGrps
// reject writes, SubTotal is shown as currency, and Total is the only required field.
std::vector<TFieldDef> QuoteFieldSet() {
    return {
        stringField("AvailabilityChecked", 255),
        stringField("Avail_Code", 128),
        stringField("BegFreq", 128),
        stringField("Desc", 128),
        stringField("EndingFreq", 128),
        stringField("GraphicFile", 128),
        floatField("LucentListPrice"),
        stringField("PartNo", 128).readOnly(),
        floatField("Price"),
        stringField("ProdCat", 128),
        integerField("Quantity"),
        stringField("SecondXRef", 128),
        stringField("Specmaster", 128),
        floatField("SubTotal").currency(),
        floatField("TotalCost"),
        stringField("XRef", 128),
        stringField("Group", 128).readOnly(),
        stringField("DiscCats", 200).readOnly(),
        stringField("DiscGrps", 200).readOnly(),
        floatField("Discount"),
        floatField("Extended"),
        stringField("Option", 255),
        integerField("CableLength"),
        stringField("IsCable", 255),
        floatField("Total").required(),
    };
}

// Starts from a fresh copy of the quote set, so the edits below leave other callers of
// QuoteFieldSet unaffected.
std::vector<TFieldDef> ReportFieldSet() {
    std::vector<TFieldDef> fields;
    for (TFieldDef& f : QuoteFieldSet()) {
        // These three are dropped here and added again in the list below, which puts them after
        // the other fields and marks them required.
        if (f.Name == "Price" || f.Name == "Extended" || f.Name == "Total") continue;
        if (f.Name == "TotalCost") f.currency();
        fields.push_back(std::move(f));
    }
    // GroupTotal sits between the 22 kept quote fields and the 27 added ones, giving 50 fields in
    // all.
    fields.push_back(floatField("GroupTotal").readOnly());
    const std::vector<TFieldDef> added = {
        floatField("Price"),           floatField("AddtlCost"),       floatField("Brzl_price"),
        floatField("Brzl_price_meas"), floatField("Can_price"),       floatField("Can_price_meas"),
        floatField("Chna_price"),      floatField("Chna_price_meas"), stringField("CurrencyType", 255),
        stringField("DefaultPartNo", 300), stringField("Description", 300), floatField("Dm_price"),
        floatField("Dm_price_meas"),   floatField("Euro_price"),      floatField("Euro_price_meas"),
        floatField("Extended"),        stringField("ExtendedPrice", 300), floatField("GBP_price"),
        floatField("GBP_price_meas"),  stringField("ListPrice", 300), stringField("Main", 255),
        stringField("SmartPartNo", 300), integerField("SortIndex"),   floatField("USPrice"),
        floatField("Yen_price"),       floatField("Yen_price_meas"),  floatField("Total"),
    };
    // Each element is a copy because `added` is const, so required() marks the copy that gets
    // stored.
    for (TFieldDef f : added) fields.push_back(f.required());
    return fields;
}

// Every field gets the same kind, length and required flag; only the names differ.
std::vector<TFieldDef> SalesContactFieldSet() {
    std::vector<TFieldDef> fields;
    for (const char* name : {"Address1", "Address2", "City", "CompanyName", "Contact", "Country", "Fax", "Phone",
                             "State", "ZipCode", "Email", "Title"})
        fields.push_back(stringField(name, 128).required());
    return fields;
}

// An empty set makes the dataset build one field per field definition on the next Open.
std::vector<TFieldDef> ContactFieldSet() { return {}; }

std::vector<TFieldDef> WizardContactFieldSet() {
    std::vector<TFieldDef> fields;
    for (const char* name : {"Address1", "Address2", "City", "CompanyName", "Contact", "Country", "IncoTerms",
                             "JobNumber", "PageCount", "PaymentTerms", "ProposalNumber", "State", "ValidDate",
                             "ZipCode", "Fax", "Phone"}) {
        const std::string n = name;
        // PageCount is the one integer and ValidDate the one date-time; the other 14 names become
        // texts of 300.
        TFieldDef f = n == "PageCount" ? integerField(n) : n == "ValidDate" ? dateTimeField(n) : stringField(n, 300);
        fields.push_back(f.required());
    }
    return fields;
}

}  // namespace vyn
