// currency.cpp - the current currency, the currency prefixes and price text.
#include <lom/currency.h>

#include <array>

#include <framework/base/numbers.h>
#include <framework/base/text.h>

namespace vyn {

VYN_ENUM_TYPE(TCurrencyType, "ctUSDollar", "ctCanada", "ctDeutschemark", "ctEuroDollar", "ctYen",
              "ctGreatBritainPound", "ctBrazil", "ctChina")

namespace {

TCurrencyType gCurrency = ctUSDollar;

}  // namespace

TCurrencyType GlobalCurrency() { return gCurrency; }

void SetGlobalCurrency(TCurrencyType currency) { gCurrency = currency; }

const std::string& CurrencyPrefix(TCurrencyType currency) {
    // Yen and pound are single Windows-1252 bytes, as in the files.
    static const std::array<std::string, kCurrencyCount> prefixes = {
        "$", "CAN$", "DM", "EUR", std::string(1, '\xA5'), std::string(1, '\xA3'), "R$", "RMB"};
    const int index = static_cast<int>(currency);
    return prefixes[static_cast<std::size_t>(index >= 0 && index < kCurrencyCount ? index : 0)];
}

std::string PriceToText(double value) {
    const TFormatSettings& fs = FormatSettings();
    std::string text = FloatToStrF(value, TFloatFormat::ffCurrency, 15, fs.CurrencyDecimals);
    if (fs.CurrencyString.empty()) return text;
    return StringReplace(text, fs.CurrencyString, "", true);
}

}  // namespace vyn
