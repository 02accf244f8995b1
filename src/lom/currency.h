// currency.h - the eight price currencies and the process-wide current one.
#pragma once

#include <string>

#include <framework/properties/typinfo.h>

namespace vyn {

enum TCurrencyType {
    ctUSDollar,
    ctCanada,
    ctDeutschemark,
    ctEuroDollar,
    ctYen,
    ctGreatBritainPound,
    ctBrazil,
    ctChina
};
VYN_DECLARE_TYPE(TCurrencyType);

constexpr int kCurrencyCount = ctChina + 1;

/// The currency every price of the product database is read in; one value for
/// the whole process, ctUSDollar at start. Plain shared state: GUI thread only.
TCurrencyType GlobalCurrency();
void SetGlobalCurrency(TCurrencyType currency);

/// The prefix written before a price of `currency`: "$", "CAN$", "DM", "EUR",
/// the Windows-1252 yen and pound bytes, "R$", "RMB".
const std::string& CurrencyPrefix(TCurrencyType currency);

/// A price as currency text without any currency symbol: the system currency
/// format at precision 15 with the system's currency decimals, every occurrence
/// of the system currency string removed (ignoring case).
std::string PriceToText(double value);

}  // namespace vyn
