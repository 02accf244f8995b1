// numbers.cpp - number text in the process-wide format settings.
//
// Floating values are first turned into 18 significant decimal digits (what an
// extended value holds) and then rounded half away from zero on those digits,
// so 0.125 shows as "0.13" with two decimals and 0.1 (double) as "0.1".
#include "framework/base/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "framework/base/exceptions.h"

namespace vyn {

namespace {

// The cap on significant digits: rawDigits asks to_chars for one digit plus 17 decimals, which
// gives 18 significant digits, and every precision here is clamped to it.
constexpr int kMaxDigits = 18;

// value = 0.d1d2d3... * 10^point; `digits` has no trailing zeros, empty for zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    // Decimal exponent of the first digit. For example, 123.45 is digits "12345" with point 3, and
    // 0.005 is digits "5" with point -2.
    int point = 0;
};

// Normalizes after rounding. When no digit is left, the point is reset and the sign is dropped, so
// a negative value that rounds to zero prints without "-".
void stripTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) {
        d.point = 0;
        d.negative = false;
    }
}

// The finite value `v` as 18 significant digits.
Decimal rawDigits(long double v) {
    Decimal d;
    d.negative = std::signbit(v);
    char buf[64];
    // The text is like "1.23450000000000000e+02". Digits before 'e' without the '.' give the 18
    // digits, and exponent 2 gives point 3. Zero gives all zeros, which are stripped to an empty
    // Decimal.
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific,
                                   kMaxDigits - 1);
    const std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
    const std::size_t e = text.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.') d.digits += text[i];
    int exp = 0;
    const char* expBegin = text.data() + e + 1;
    // from_chars does not accept a leading '+', so it is skipped here.
    if (*expBegin == '+') ++expBegin;
    std::from_chars(expBegin, text.data() + text.size(), exp);
    d.point = exp + 1;
    stripTrailingZeros(d);
    return d;
}

// Keeps `count` leading digits, rounding half away from zero.
void roundTo(Decimal& d, int count) {
    // A negative count means the value is below the last kept position. This happens when
    // fixedDigits asks for fewer decimals than the leading zeros, so the value becomes zero.
    if (count < 0) {
        d.digits.clear();
    } else if (static_cast<std::size_t>(count) < d.digits.size()) {
        // Half away from zero works on magnitudes: only the first dropped digit decides. With
        // count 0 the first digit itself is examined. For example, 0.6 with 0 decimals becomes "1"
        // with point 1.
        const bool up = d.digits[static_cast<std::size_t>(count)] >= '5';
        d.digits.resize(static_cast<std::size_t>(count));
        if (up) {
            int i = count - 1;
            while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') d.digits[static_cast<std::size_t>(i--)] = '0';
            if (i >= 0) {
                ++d.digits[static_cast<std::size_t>(i)];
            } else {
                d.digits.insert(d.digits.begin(), '1');
                ++d.point;
            }
        }
    }
    stripTrailingZeros(d);
}

int clampInt(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Digit `i` of the number counted from the first significant one ('0' outside).
char digitAt(const Decimal& d, int i) {
    // Positions before the first significant digit (leading zeros after the point) and past the
    // last stored digit both read as '0'.
    return (i >= 0 && static_cast<std::size_t>(i) < d.digits.size()) ? d.digits[static_cast<std::size_t>(i)] : '0';
}

std::string groupThousands(const std::string& integer) {
    const char sep = FormatSettings().ThousandSeparator;
    std::string r;
    const std::size_t n = integer.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A separator goes before each digit whose remaining count is a multiple of three:
        // "1234567" becomes "1,234,567".
        if (i > 0 && (n - i) % 3 == 0) r += sep;
        r += integer[i];
    }
    return r;
}

// The unsigned fixed-point text of `d` with exactly `decimals` decimals.
std::string fixedText(const Decimal& d, int decimals, bool thousands) {
    std::string integer;
    // Integer part is digits 0..point-1, padded by digitAt. When point <= 0 it is empty and shown
    // as "0". The sign is left to callers.
    for (int i = 0; i < d.point; ++i) integer += digitAt(d, i);
    if (integer.empty()) integer = "0";
    std::string r = thousands ? groupThousands(integer) : integer;
    if (decimals > 0) {
        r += FormatSettings().DecimalSeparator;
        for (int i = 0; i < decimals; ++i) r += digitAt(d, d.point + i);
    }
    return r;
}

// Writes the magnitude only, zero-padded to minDigits. Callers add the exponent sign.
std::string exponentDigits(int exp, int minDigits) {
    std::string s = IntToStr(exp < 0 ? -exp : exp);
    if (static_cast<int>(s.size()) < minDigits) s.insert(0, static_cast<std::size_t>(minDigits) - s.size(), '0');
    return s;
}

bool specialText(long double v, std::string& out) {
    if (std::isnan(v)) out = "NAN";
    else if (std::isinf(v)) out = v < 0 ? "-INF" : "INF";
    else return false;
    return true;
}

// General format. With precision 15, 1e20 is digits "1" with point 21 > 15, so it becomes "1E20"
// (no '+', no padding when expDigits is 0). 0.0001 has point -3 and stays fixed; 0.00001 has point
// -4 and gives "1E-5".
std::string generalText(long double v, int precision, int expDigits) {
    std::string special;
    if (specialText(v, special)) return special;
    precision = clampInt(precision, 1, kMaxDigits);
    Decimal d = rawDigits(v);
    roundTo(d, precision);
    if (d.digits.empty()) return "0";
    const char sep = FormatSettings().DecimalSeparator;
    std::string r = d.negative ? "-" : "";
    const int n = static_cast<int>(d.digits.size());
    if (d.point > precision || d.point < -3) {
        r += d.digits[0];
        if (n > 1) {
            r += sep;
            r.append(d.digits, 1);
        }
        r += 'E';
        const int exp = d.point - 1;
        if (exp < 0) r += '-';
        r += exponentDigits(exp, clampInt(expDigits, 0, 4));
    } else if (d.point <= 0) {
        r += '0';
        r += sep;
        r.append(static_cast<std::size_t>(-d.point), '0');
        r += d.digits;
    } else {
        // digitAt pads the integer part: 1200 is digits "12" with point 4, which gives "1200".
        for (int i = 0; i < d.point; ++i) r += digitAt(d, i);
        if (n > d.point) {
            r += sep;
            r.append(d.digits, static_cast<std::size_t>(d.point));
        }
    }
    return r;
}

// Unlike general format, the mantissa always shows `precision` digits, padded with zeros, and the
// exponent always carries a sign. For example, 1234.5 with precision 3 and 2 exponent digits gives
// "1.23E+03". Zero gives exponent 0.
std::string exponentText(long double v, int precision, int expDigits) {
    std::string special;
    if (specialText(v, special)) return special;
    precision = clampInt(precision, 1, kMaxDigits);
    Decimal d = rawDigits(v);
    roundTo(d, precision);
    std::string r = d.negative ? "-" : "";
    r += digitAt(d, 0);
    if (precision > 1) {
        r += FormatSettings().DecimalSeparator;
        for (int i = 1; i < precision; ++i) r += digitAt(d, i);
    }
    const int exp = d.digits.empty() ? 0 : d.point - 1;
    r += 'E';
    r += exp < 0 ? '-' : '+';
    r += exponentDigits(exp, clampInt(expDigits, 0, 4));
    return r;
}

// Rounds `v` to `decimals` decimals (and at most `precision` significant digits).
Decimal fixedDigits(long double v, int precision, int decimals) {
    Decimal d = rawDigits(v);
    // Keeps digits up to the requested decimal, capped by precision. For example, 0.125 with 2
    // decimals has point 0, so count 2, and '5' rounds up to "13", which is 0.13.
    if (!d.digits.empty()) roundTo(d, std::min(precision, d.point + decimals));
    return d;
}

// The sign is read after rounding, so a value that rounds to zero uses the positive layout.
std::string currencyText(long double v, int precision, int decimals) {
    const Decimal d = fixedDigits(v, precision, decimals);
    const std::string number = fixedText(d, decimals, true);
    const TFormatSettings& fs = FormatSettings();
    static constexpr const char* kPositive[] = {"$1", "1$", "$ 1", "1 $"};
    static constexpr const char* kNegative[] = {"($1)", "-$1", "$-1", "$1-", "(1$)", "-1$", "1-$", "1$-",
                                                "-1 $", "-$ 1", "1 $-", "$ 1-", "$ -1", "1- $", "($ 1)", "(1 $)"};
    // The modulo keeps any setting inside the tables. '$' becomes CurrencyString, '1' becomes the
    // grouped number, and other characters are copied. For example, -5 with layout 0 and 2
    // decimals gives "($5.00)".
    const char* layout = d.negative ? kNegative[fs.NegCurrFormat % 16] : kPositive[fs.CurrencyFormat % 4];
    std::string r;
    for (const char* p = layout; *p; ++p) {
        if (*p == '$') r += fs.CurrencyString;
        else if (*p == '1') r += number;
        else r += *p;
    }
    return r;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

[[noreturn]] void invalidInteger(std::string_view s) {
    throw EConvertError("'" + std::string(s) + "' is not a valid integer value");
}

} // namespace

// A single function-local instance, built on first use. Every formatter reads it at call time, so
// changes through the returned reference affect later calls.
TFormatSettings& FormatSettings() {
    static TFormatSettings settings;
    return settings;
}

void resetFormatSettings() { FormatSettings() = TFormatSettings{}; }

std::string IntToStr(std::int64_t v) {
    // 24 bytes hold the longest int64 text, "-9223372036854775808".
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

bool TryStrToInt64(std::string_view s, std::int64_t& out) {
    std::size_t i = 0;
    bool negative = false;
    // One optional sign, then either "$" or "0x"/"0X" selects base 16. No blanks are skipped
    // anywhere.
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    unsigned base = 10;
    if (i < s.size() && s[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // A sign or prefix with no digits after it ("-", "$", "0x") fails.
    if (i == s.size()) return false;
    // The negative side allows a magnitude of 2^63 so that INT64_MIN parses. Hex text is
    // range-checked the same way, so "$FFFFFFFFFFFFFFFF" fails instead of meaning -1.
    const std::uint64_t limit = negative ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1;
    std::uint64_t value = 0;
    for (; i < s.size(); ++i) {
        const int digit = base == 16 ? hexValue(s[i]) : (isDigit(s[i]) ? s[i] - '0' : -1);
        if (digit < 0) return false;
        // value*base+digit <= limit exactly when value <= (limit-digit)/base with floor division,
        // so the check never overflows.
        if (value > (limit - static_cast<unsigned>(digit)) / base) return false;
        value = value * base + static_cast<unsigned>(digit);
    }
    // The unsigned negation wraps modulo 2^64. The magnitude 2^63 therefore converts to INT64_MIN.
    out = negative ? static_cast<std::int64_t>(0 - value) : static_cast<std::int64_t>(value);
    return true;
}

std::int64_t StrToInt64(std::string_view s) {
    std::int64_t v = 0;
    if (!TryStrToInt64(s, v)) invalidInteger(s);
    return v;
}

std::int32_t StrToInt(std::string_view s) {
    std::int64_t v = 0;
    // The value is parsed in 64 bits and checked against the 32-bit range before narrowing. Text
    // like "3000000000" raises instead of wrapping.
    if (!TryStrToInt64(s, v) || v < std::numeric_limits<std::int32_t>::min() ||
        v > std::numeric_limits<std::int32_t>::max())
        invalidInteger(s);
    return static_cast<std::int32_t>(v);
}

std::int32_t StrToIntDef(std::string_view s, std::int32_t def) {
    std::int64_t v = 0;
    if (!TryStrToInt64(s, v) || v < std::numeric_limits<std::int32_t>::min() ||
        v > std::numeric_limits<std::int32_t>::max())
        return def;
    return static_cast<std::int32_t>(v);
}

std::string IntToHex(std::int64_t v, int digits) {
    char buf[24];
    // Negative values print as 16-digit two's complement: -1 gives "FFFFFFFFFFFFFFFF".
    const auto res = std::to_chars(buf, buf + sizeof buf, static_cast<std::uint64_t>(v), 16);
    std::string s(buf, res.ptr);
    for (char& c : s)
        if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    // `digits` is a minimum width only and never truncates: IntToHex(255, 4) gives "00FF".
    if (static_cast<int>(s.size()) < digits) s.insert(0, static_cast<std::size_t>(digits) - s.size(), '0');
    return s;
}

std::string FloatToStr(long double v, int precision) { return generalText(v, precision, 0); }

std::string FloatToStrF(long double v, TFloatFormat format, int precision, int digits) {
    std::string special;
    if (specialText(v, special)) return special;
    precision = clampInt(precision, 1, kMaxDigits);
    switch (format) {
    case TFloatFormat::ffGeneral:
        return generalText(v, precision, digits);
    case TFloatFormat::ffExponent:
        return exponentText(v, precision, digits);
    case TFloatFormat::ffFixed:
    case TFloatFormat::ffNumber:
    case TFloatFormat::ffCurrency: {
        digits = clampInt(digits, 0, kMaxDigits);
        // More integer digits than the precision holds: only scientific notation is honest.
        if (v != 0 && rawDigits(v).point > precision) return generalText(v, precision, 0);
        if (format == TFloatFormat::ffCurrency) return currencyText(v, precision, digits);
        const Decimal d = fixedDigits(v, precision, digits);
        return (d.negative ? "-" : "") + fixedText(d, digits, format == TFloatFormat::ffNumber);
    }
    }
    // Reached only for a format value outside the listed enumerators.
    return generalText(v, precision, 0);
}

std::string CurrToStrF(long double v, int digits) {
    // A negative digit count takes CurrencyDecimals from the settings. Precision 18 lets the
    // digits keep every significant digit.
    if (digits < 0) digits = FormatSettings().CurrencyDecimals;
    return FloatToStrF(v, TFloatFormat::ffCurrency, kMaxDigits, digits);
}

std::string FormatFloat(std::string_view pattern, long double v) {
    std::string special;
    if (specialText(v, special)) return special;

    // Sections "positive;negative;zero": the negative one shows the value without sign.
    std::string_view sections[3];
    int sectionCount = 0;
    {
        std::size_t start = 0;
        char quote = 0;
        // The position just past the end acts as ';' so the last section is closed. Quoted text
        // may contain ';'. At most three sections are read.
        for (std::size_t i = 0; i <= pattern.size() && sectionCount < 3; ++i) {
            const char c = i < pattern.size() ? pattern[i] : ';';
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '\'' || c == '"') {
                quote = c;
            } else if (c == ';') {
                sections[sectionCount++] = pattern.substr(start, i - start);
                start = i + 1;
            }
        }
    }
    std::string_view section = sections[0];
    // An empty first section, as with an empty pattern, falls back to FloatToStr.
    if (section.empty()) return FloatToStr(v);
    bool writeSign = true;
    if (v < 0 && sectionCount > 1 && !sections[1].empty()) {
        section = sections[1];
        writeSign = false;
    }

    // Read the placeholders; text before the first and after the last one is kept.
    int minInteger = 0, minDecimals = 0, maxDecimals = 0;
    bool thousands = false, seenPoint = false, seenPlaceholder = false;
    std::string prefix, suffix;
    for (std::size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        if (c == '\'' || c == '"') {
            const std::size_t end = section.find(c, i + 1);
            const std::string_view literal =
                section.substr(i + 1, (end == std::string_view::npos ? section.size() : end) - i - 1);
            (seenPlaceholder ? suffix : prefix) += literal;
            i = end == std::string_view::npos ? section.size() : end;
        } else if (c == '0' || c == '#') {
            if (!suffix.empty()) {
                // For example, "0x0" puts the 'x' in front: this formatter keeps no literal text
                // inside the number.
                prefix += suffix;  // literal text between placeholders: keep it in front
                suffix.clear();
            }
            seenPlaceholder = true;
            if (seenPoint) {
                // After the point, '#' adds an optional decimal and '0' raises the minimum to its
                // position. "0.0#" gives min 1 and max 2.
                ++maxDecimals;
                if (c == '0') minDecimals = maxDecimals;
            } else if (c == '0') {
                ++minInteger;
            }
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else if (c == ',' && !seenPoint) {
            thousands = true;
        } else {
            (seenPlaceholder ? suffix : prefix) += c;
        }
    }

    // The value is rounded to the section's maximum decimals.
    Decimal d = fixedDigits(v, kMaxDigits, maxDecimals);
    // The zero section applies only when rounding left no digits, and never to itself; the pointer
    // comparison stops the recursion. It is formatted with 0.
    if (d.digits.empty() && sectionCount > 2 && !sections[2].empty() && section.data() != sections[2].data()) {
        return FormatFloat(sections[2], 0);
    }
    std::string integer;
    for (int i = 0; i < d.point; ++i) integer += digitAt(d, i);
    // The integer part is padded with zeros up to the '0' placeholders. With no '0' before the
    // point, 0.5 under "#.##" gives ".5".
    if (static_cast<int>(integer.size()) < minInteger)
        integer.insert(0, static_cast<std::size_t>(minInteger) - integer.size(), '0');
    std::string r = thousands ? groupThousands(integer) : integer;
    int decimals = maxDecimals;
    while (decimals > minDecimals && digitAt(d, d.point + decimals - 1) == '0') --decimals;
    if (decimals > 0) {
        r += FormatSettings().DecimalSeparator;
        for (int i = 0; i < decimals; ++i) r += digitAt(d, d.point + i);
    }
    // d.negative is false for values that rounded to zero, so they get no "-".
    return (writeSign && d.negative ? "-" : "") + prefix + r + suffix;
}

bool TryStrToFloat(std::string_view s, long double& out) {
    std::size_t b = 0, e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= 32) ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= 32) --e;
    s = s.substr(b, e - b);

    // Rebuild the number with "." so that from_chars can read it.
    std::string text;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') text += '-';
        ++i;
    }
    int digits = 0, leadingIntegerDigits = 0;
    bool nonZeroSeen = false;
    for (; i < s.size() && isDigit(s[i]); ++i, ++digits) {
        text += s[i];
        if (s[i] != '0') nonZeroSeen = true;
        // This counts integer digits from the first non-zero one. It is used below to tell
        // underflow from overflow.
        if (nonZeroSeen) ++leadingIntegerDigits;
    }
    if (i < s.size() && s[i] == FormatSettings().DecimalSeparator) {
        text += '.';
        for (++i; i < s.size() && isDigit(s[i]); ++i, ++digits) text += s[i];
    }
    // At least one mantissa digit is needed on either side of the separator: "." and "E5" fail,
    // ".5" parses.
    if (digits == 0) return false;
    int exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        text += 'e';
        ++i;
        const std::size_t expStart = text.size();
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) text += s[i++];
        const std::size_t expDigits = i;
        for (; i < s.size() && isDigit(s[i]); ++i) text += s[i];
        if (i == expDigits) return false;
        const char* ep = text.data() + expStart + (text[expStart] == '+' ? 1 : 0);
        // An exponent too long for int saturates, so the range test below still sees its sign.
        if (std::from_chars(ep, text.data() + text.size(), exponent).ec != std::errc{})
            exponent = text[expStart] == '-' ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    // Anything after the number, such as a second separator or letters, fails.
    if (i != s.size()) return false;

    long double v = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    if (res.ec == std::errc::result_out_of_range) {
        // Too small to hold is zero; too large is not a number we can keep.
        // A value below 1 can only be out of range by being too small.
        const bool tiny = static_cast<long long>(exponent) + leadingIntegerDigits <= 0;
        if (!tiny) return false;
        // A negative input that underflows keeps its sign as -0.
        v = text[0] == '-' ? -0.0L : 0.0L;
    } else if (res.ec != std::errc{} || res.ptr != text.data() + text.size()) {
        return false;
    }
    out = v;
    return true;
}

long double StrToFloat(std::string_view s) {
    long double v = 0;
    // The message quotes the text as given, blanks included.
    if (!TryStrToFloat(s, v)) throw EConvertError("'" + std::string(s) + "' is not a valid floating point value");
    return v;
}

} // namespace vyn
