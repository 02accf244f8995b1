// numbers.h - process-wide number formats and the text forms of numbers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vyn {

/// The process-wide format settings. The data container sets decimal ".",
/// thousands ",", currency "$" with two decimals; tests may change them.
struct TFormatSettings {
    char DecimalSeparator = '.';
    char ThousandSeparator = ',';
    std::string CurrencyString = "$";
    /// 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $"
    std::uint8_t CurrencyFormat = 0;
    /// 0 "($1)", 1 "-$1", 2 "$-1", 3 "$1-", 4 "(1$)", 5 "-1$", 6 "1-$", 7 "1$-",
    /// 8 "-1 $", 9 "-$ 1", 10 "1 $-", 11 "$ 1-", 12 "$ -1", 13 "1- $", 14 "($ 1)", 15 "(1 $)"
    std::uint8_t NegCurrFormat = 0;
    std::uint8_t CurrencyDecimals = 2;
    char DateSeparator = '/';
    char TimeSeparator = ':';
    std::string ShortDateFormat = "M/d/yyyy";
    std::string LongTimeFormat = "h:nn:ss AMPM";
    std::string TimeAMString = "AM";
    std::string TimePMString = "PM";
};

TFormatSettings& FormatSettings();
/// Restores the defaults above (used by the data container and by tests).
void resetFormatSettings();

/// Integer text. Accepts an optional sign and decimal digits, or hexadecimal
/// after "$" (also "0x"); blanks around the number are not allowed.
std::string IntToStr(std::int64_t v);
bool TryStrToInt64(std::string_view s, std::int64_t& out);
/// Raises EConvertError "'%s' is not a valid integer value" (also when the value
/// does not fit 32 bits for StrToInt).
std::int32_t StrToInt(std::string_view s);
std::int64_t StrToInt64(std::string_view s);
std::int32_t StrToIntDef(std::string_view s, std::int32_t def);
std::string IntToHex(std::int64_t v, int digits);

enum class TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };

/// General format with `precision` significant digits (7 single, 15 double,
/// 18 extended/comp/currency): the shorter of fixed and scientific notation,
/// e.g. 0.1 -> "0.1", 1e20 -> "1E20", 1.5e-7 -> "1.5E-7".
std::string FloatToStr(long double v, int precision = 15);
/// The formats of FloatToStrF: ffFixed/ffNumber with `digits` decimals
/// (ffNumber adds thousands separators), ffExponent, ffCurrency with the
/// currency string and the (negative) currency format.
std::string FloatToStrF(long double v, TFloatFormat format, int precision, int digits);
/// Currency text as the system's currency format does it: "$1,234.50", "($5.00)".
std::string CurrToStrF(long double v, int digits = -1);
std::string FormatFloat(std::string_view pattern, long double v);

/// Parses decimal text with the process-wide decimal separator (optional sign,
/// digits, fraction, exponent "E"). Surrounding blanks are allowed.
bool TryStrToFloat(std::string_view s, long double& out);
/// Raises EConvertError "'%s' is not a valid floating point value".
long double StrToFloat(std::string_view s);

} // namespace vyn
