// quote_json.cpp - a quote list as JSON.
#include <cli/quote_json.h>

#include <catalog/record_text.h>
#include <framework/base/cp1252.h>
#include <lom/quote_list.h>

namespace vyn::cli {

using nlohmann::ordered_json;

// Keys keep this order because ordered_json preserves insertion order. Texts are converted from
// cp1252, while numbers and flags go in as the entry reports them.
ordered_json quoteEntryJson(const TLOMQuoteEntry& e) {
    ordered_json out;
    out["PartNo"] = cp1252ToUtf8(e.GetPartNo());
    out["Desc"] = cp1252ToUtf8(e.Desc());
    out["Group"] = cp1252ToUtf8(e.Group());
    out["Quantity"] = e.Quantity();
    out["Option"] = e.Option();
    out["Main"] = e.Main();
    out["IsCable"] = e.IsCable();
    out["CableLength"] = e.CableLength();
    out["Discount"] = e.Discount();
    out["Price"] = e.GetPrice();
    out["Total"] = e.GetTotal();
    out["Extended"] = e.Extended();
    out["SubTotal"] = e.SubTotal();
    out["TotalCost"] = e.TotalCost();
    out["GroupTotal"] = e.GroupTotal();
    out["SortIndex"] = e.SortIndex();
    return out;
}

ordered_json quoteJson(TLOMQuoteList& quote) {
    ordered_json properties = ordered_json::object();
    // ContactInfo is left out here because it gets its own object, built from its fields below.
    for (const auto& [name, text] : publishedTexts(&quote))
        if (name != "ContactInfo") properties[name] = cp1252ToUtf8(text);
    ordered_json contact = ordered_json::object();
    for (const auto& [name, text] : publishedTexts(&quote.ContactInfo())) contact[name] = cp1252ToUtf8(text);
    ordered_json entries = ordered_json::array();
    // Null items are skipped, so the array can be shorter than Count().
    for (int i = 0; i < quote.Count(); ++i)
        if (const TLOMQuoteEntry* entry = quote.Items(i)) entries.push_back(quoteEntryJson(*entry));
    ordered_json out;
    out["properties"] = std::move(properties);
    out["ContactInfo"] = std::move(contact);
    out["entries"] = std::move(entries);
    return out;
}

}  // namespace vyn::cli
