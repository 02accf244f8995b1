// quote_json.h - a quote list as the JSON that `vyn quote show`, `vyn quote build`
// and `vyn plan` print.
#pragma once

#include <nlohmann/json.hpp>

namespace vyn {
class TLOMQuoteEntry;
class TLOMQuoteList;
}  // namespace vyn

namespace vyn::cli {

/// One entry: PartNo as GetPartNo reports it, then the texts, flags, prices and totals.
nlohmann::ordered_json quoteEntryJson(const TLOMQuoteEntry& entry);
/// {"properties":{...}, "ContactInfo":{...}, "entries":[...]}; properties as their editors' texts.
nlohmann::ordered_json quoteJson(TLOMQuoteList& quote);

}  // namespace vyn::cli
