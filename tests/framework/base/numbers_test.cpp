/*
 * Exercises the number helpers: integer parsing in its throwing, default and Try forms, FloatToStr
 * and FloatToStrF, CurrToStrF, FormatFloat and float parsing. Tables of input and expected text
 * drive most tests, with the input attached to each failure. Several tests change the process-wide
 * FormatSettings, and the fixture's TearDown resets them after each test. The last test ties
 * printing and parsing together by checking that 18-digit general text reads back to the same
 * double.
 */
#include "framework/base/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/base/exceptions.h"

namespace vyn {
namespace {

class NumbersTest : public ::testing::Test {
protected:
    // Reset after every test because the settings object is shared across the process and tests
    // below change separators, currency text and formats.
    void TearDown() override { resetFormatSettings(); }
};

// Accepted forms: an optional sign, decimal digits with leading zeros, or hex behind $, 0x or 0X
// after the sign; the range is exactly that of int32.
TEST_F(NumbersTest, ReadsIntegers) {
    const struct {
        const char* text;
        std::int32_t value;
    } valid[] = {
        {"0", 0},       {"-12", -12},        {"+7", 7},  {"$FF", 255},
        {"-$10", -16},  {"0x1A", 26},        {"0X1a", 26}, {"007", 7},
        {"2147483647", std::numeric_limits<std::int32_t>::max()},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
    };
    for (const auto& c : valid) {
        EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
        EXPECT_EQ(StrToIntDef(c.text, 99), c.value) << c.text;
    }

    // No surrounding space is allowed, and a bare prefix, a bare sign, a doubled sign and the
    // values one past either end of the int32 range all fail; StrToIntDef gives its default, 99,
    // for each while StrToInt throws.
    const char* invalid[] = {"", " 1", "1 ", "12a", "$", "-", "0x", "1.5", "--1", "$G", "2147483648", "-2147483649"};
    for (const char* text : invalid) {
        EXPECT_EQ(StrToIntDef(text, 99), 99) << text;
        try {
            StrToInt(text);
            ADD_FAILURE() << "'" << text << "' was accepted";
        } catch (const EConvertError& e) {
            // The message quotes the input text as given, so the empty string gives "'' is not a
            // valid integer value".
            EXPECT_EQ(e.Message(), std::string("'") + text + "' is not a valid integer value");
        }
    }
}

// Hex is read as a signed value, so $8000000000000000 is out of range instead of wrapping to the
// minimum.
TEST_F(NumbersTest, Reads64BitIntegersToTheirLimits) {
    const struct {
        const char* text;
        bool ok;
        std::int64_t value;
    } cases[] = {
        {"9223372036854775807", true, std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", true, std::numeric_limits<std::int64_t>::min()},
        {"$7FFFFFFFFFFFFFFF", true, std::numeric_limits<std::int64_t>::max()},
        {"4294967296", true, 4294967296LL},
        {"9223372036854775808", false, 0},
        {"-9223372036854775809", false, 0},
        {"$8000000000000000", false, 0},
    };
    for (const auto& c : cases) {
        // Seeded with -1, a value no case expects, so the check below can tell whether a failed
        // parse wrote to it.
        std::int64_t v = -1;
        EXPECT_EQ(TryStrToInt64(c.text, v), c.ok) << c.text;
        EXPECT_EQ(v, c.ok ? c.value : -1) << c.text;  // untouched on failure
    }
    EXPECT_EQ(StrToInt64("-4294967296"), -4294967296LL);
    EXPECT_THROW(StrToInt64("x"), EConvertError);
}

TEST_F(NumbersTest, WritesIntegers) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-9223372036854775807LL - 1), "-9223372036854775808");
    EXPECT_EQ(IntToHex(255, 4), "00FF");
    // The digit count is only a minimum: longer values are printed in full.
    EXPECT_EQ(IntToHex(0x1234ABCD, 2), "1234ABCD");
    // A negative value prints as its 64-bit two's complement, 16 digits, whatever minimum is asked
    // for.
    EXPECT_EQ(IntToHex(-1, 1), "FFFFFFFFFFFFFFFF");
}

// The cases fix where plain notation gives way to an exponent: at precision 15, 1e14 prints in
// full but 1e15 becomes 1E15, and 0.0001 stays plain while 0.00001 becomes 1E-5. Exponents carry
// no plus sign and no leading zeros, trailing zeros are dropped, and -0.0 prints as 0.
TEST_F(NumbersTest, FloatToStrUsesGeneralFormat) {
    const struct {
        long double value;
        int precision;
        const char* text;
    } cases[] = {
        {0.1, 15, "0.1"},
        {1e20, 15, "1E20"},
        {123456789012345678.0L, 15, "1.23456789012346E17"},
        {1.5, 15, "1.5"},
        {0.00001, 15, "1E-5"},
        {0.0001, 15, "0.0001"},
        {0.1f, 7, "0.1"},
        {16.7f, 7, "16.7"},
        {0.0, 15, "0"},
        {-0.0, 15, "0"},
        {-2.25e30, 15, "-2.25E30"},
        {1.5e-7, 15, "1.5E-7"},
        {100, 15, "100"},
        {1e14, 15, "100000000000000"},
        {1e15, 15, "1E15"},
        {2.0 / 3.0, 15, "0.666666666666667"},
        {-1234.5678, 6, "-1234.57"},
        {999999999999999.9L, 15, "1E15"},  // rounding carries into the exponent
        {0.99999999999999999L, 15, "1"},
        {1.0L / 3.0L, 18, "0.333333333333333333"},
        {0.30000000000000004, 15, "0.3"},
        {0.125, 2, "0.13"},  // half away from zero
    };
    for (const auto& c : cases) EXPECT_EQ(FloatToStr(c.value, c.precision), c.text) << c.text;

    // Non-finite values print as fixed words, with a minus only for negative infinity.
    EXPECT_EQ(FloatToStr(std::numeric_limits<double>::quiet_NaN()), "NAN");
    EXPECT_EQ(FloatToStr(std::numeric_limits<double>::infinity()), "INF");
    EXPECT_EQ(FloatToStr(-std::numeric_limits<double>::infinity()), "-INF");

    // Only the decimal separator changes here, and exponent text keeps its E and sign.
    FormatSettings().DecimalSeparator = ',';
    EXPECT_EQ(FloatToStr(1.5), "1,5");
    EXPECT_EQ(FloatToStr(-1.5e-7), "-1,5E-7");
}

// Precision counts significant digits and digits counts decimals: 2.5 at precision 1 rounds to 3
// and is then padded to 3.000. For ffExponent, digits is the minimum exponent width (E+001, E-04,
// E+0); ffGeneral pads its exponent to the same width but drops the plus, giving 1.23E05.
TEST_F(NumbersTest, FloatToStrFFormats) {
    using F = TFloatFormat;
    const struct {
        long double value;
        F format;
        int precision, digits;
        const char* text;
    } cases[] = {
        {1234.5, F::ffFixed, 15, 2, "1234.50"},
        {-0.5, F::ffFixed, 15, 0, "-1"},
        {0.004, F::ffFixed, 15, 2, "0.00"},
        {-0.004, F::ffFixed, 15, 2, "0.00"},  // no sign on a zero
        {2.5, F::ffFixed, 1, 3, "3.000"},  // precision limits the significant digits
        {1234567.125, F::ffNumber, 15, 2, "1,234,567.13"},
        {-999.999, F::ffNumber, 15, 2, "-1,000.00"},
        {123, F::ffNumber, 15, 0, "123"},
        {10, F::ffExponent, 15, 3, "1.00000000000000E+001"},
        {-0.000123456, F::ffExponent, 4, 2, "-1.235E-04"},
        {0, F::ffExponent, 3, 1, "0.00E+0"},
        {123456, F::ffGeneral, 3, 2, "1.23E05"},
        {1234.5, F::ffCurrency, 18, 2, "$1,234.50"},
        {-5, F::ffCurrency, 18, 2, "($5.00)"},
        {0.5, F::ffCurrency, 18, 0, "$1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToStrF(c.value, c.format, c.precision, c.digits), c.text) << c.text;
}

// CurrencyFormat chooses among four positive layouts and NegCurrFormat among sixteen negative
// ones; each loop walks every value in order and compares it with the table entry at that index.
TEST_F(NumbersTest, CurrencyPlacesAmountSymbolAndSign) {
    const char* positive[] = {"$1,234.50", "1,234.50$", "$ 1,234.50", "1,234.50 $"};
    for (std::uint8_t f = 0; f < 4; ++f) {
        FormatSettings().CurrencyFormat = f;
        EXPECT_EQ(CurrToStrF(1234.5), positive[f]) << int(f);
    }
    const char* negative[] = {"($1,234.50)", "-$1,234.50", "$-1,234.50", "$1,234.50-",
                              "(1,234.50$)", "-1,234.50$", "1,234.50-$", "1,234.50$-",
                              "-1,234.50 $", "-$ 1,234.50", "1,234.50 $-", "$ 1,234.50-",
                              "$ -1,234.50", "1,234.50- $", "($ 1,234.50)", "(1,234.50 $)"};
    for (std::uint8_t f = 0; f < 16; ++f) {
        FormatSettings().NegCurrFormat = f;
        EXPECT_EQ(CurrToStrF(-1234.5), negative[f]) << int(f);
    }
}

// The second argument, when given, overrides CurrencyDecimals; 2.5 at zero decimals rounds half
// away from zero to $3.
TEST_F(NumbersTest, CurrencyDecimalsComeFromTheSettingsUnlessGiven) {
    EXPECT_EQ(CurrToStrF(-5), "($5.00)");
    EXPECT_EQ(CurrToStrF(2.5, 0), "$3");
    EXPECT_EQ(CurrToStrF(1234567.891, 3), "$1,234,567.891");
    FormatSettings().CurrencyDecimals = 0;
    // The symbol is taken as bytes and placed by the default layout before the amount; with zero
    // decimals 1234.5 rounds up to 1,235.
    FormatSettings().CurrencyString = "\xA5";
    EXPECT_EQ(CurrToStrF(1234.5), "\xA5" "1,235");
}

// A 0 forces a digit and a # allows one, a comma in the integer part turns on grouping, quoted
// text is copied as is, and an empty pattern falls back to general output. -0.4 under "0" rounds
// to 0 and loses its sign.
TEST_F(NumbersTest, FormatFloatPatterns) {
    const struct {
        const char* pattern;
        long double value;
        const char* text;
    } cases[] = {
        {"0", 2.5, "3"},
        {"0", -0.4, "0"},
        {"0.00", 3.14159, "3.14"},
        {"0.00", 0.125, "0.13"},
        {"#,##0.00", 1234567.891, "1,234,567.89"},
        {"#,##0.00", 999.999, "1,000.00"},
        {"#,##0.00", 0, "0.00"},
        {"#,##0", -1234.5, "-1,235"},
        {"#,##0", 999, "999"},
        {"0.0#", 2.5, "2.5"},
        {"0.0#", 2, "2.0"},
        {"0.0#", 2.375, "2.38"},
        {"000", 7, "007"},
        {"0.00 'ft'", 3, "3.00 ft"},
        {"", 1.5, "1.5"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatFloat(c.pattern, c.value), c.text) << c.pattern;

    FormatSettings().DecimalSeparator = ',';
    FormatSettings().ThousandSeparator = '.';
    // The pattern keeps its own comma and point while the output uses the separators from the
    // settings.
    EXPECT_EQ(FormatFloat("#,##0.00", 1234.5), "1.234,50");
}

// Parsing allows surrounding whitespace including tab and newline, a missing integer or fraction
// part, and underflow to zero; it rejects overflow such as 1e99999, hex, grouping commas, an
// incomplete exponent and inner spaces.
TEST_F(NumbersTest, ReadsFloats) {
    const struct {
        const char* text;
        long double value;
    } valid[] = {
        {"1.5", 1.5L},  {" -2.5e3 ", -2500.0L}, {".5", 0.5L},     {"1.", 1.0L},         {"+3", 3.0L},
        {"1E-2", 1e-2L}, {"0", 0.0L},           {"007.25", 7.25L}, {"1e-99999", 0.0L}, {"\t42\n", 42.0L},
    };
    for (const auto& c : valid) {
        long double v = -1;
        EXPECT_TRUE(TryStrToFloat(c.text, v)) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
    const char* invalid[] = {"", " ", ".", "1,000.5", "1.2.3", "e5", "1e", "1e+", "abc", "--1", "1e99999", "0x10", "1 2"};
    for (const char* text : invalid) {
        long double v = 0;
        EXPECT_FALSE(TryStrToFloat(text, v)) << text;
    }
    // With the default point as decimal separator a comma is not accepted, and the message names
    // the input.
    try {
        StrToFloat("1,5");
        ADD_FAILURE() << "'1,5' was accepted";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'1,5' is not a valid floating point value");
    }
}

// Only the configured separator is read: once it is a comma, a point no longer parses.
TEST_F(NumbersTest, ReadsFloatsWithTheProcessDecimalSeparator) {
    FormatSettings().DecimalSeparator = ',';
    EXPECT_EQ(StrToFloat("1,5"), 1.5L);
    long double v = 0;
    EXPECT_FALSE(TryStrToFloat("1.5", v));
}

TEST_F(NumbersTest, GeneralTextReadsBackToTheSameValue) {
    const double values[] = {0.1, 1.0 / 3.0, 123456.789, 6.02214076e23, -1.602176634e-19, 2.5e-5};
    for (double d : values) {
        long double back = 0;
        // Eighteen significant digits are enough for each of these doubles to come back bit for
        // bit.
        ASSERT_TRUE(TryStrToFloat(FloatToStr(d, 18), back)) << d;
        EXPECT_EQ(static_cast<double>(back), d);
    }
}

} // namespace
} // namespace vyn
