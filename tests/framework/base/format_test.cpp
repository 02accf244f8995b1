/*
 * Checks the printf-like Format function against expected text. Each table row pairs a description
 * with a lambda that builds the string, so a failing row reports its own name. One test changes
 * the process-wide FormatSettings and relies on the fixture's TearDown to put the defaults back
 * before the next test runs. The last test expects each rejected directive or argument to raise
 * EConvertError with a message that quotes the whole format string.
 */
#include "framework/base/format.h"

#include <gtest/gtest.h>

#include <functional>

#include "framework/base/exceptions.h"
#include "framework/base/numbers.h"

namespace vyn {
namespace {

class FormatTest : public ::testing::Test {
protected:
    // Settings are shared by the whole process, so separators or currency changed in one test
    // would carry into every later test without this reset.
    void TearDown() override { resetFormatSettings(); }
};

struct FormatCase {
    const char* what;
    // Held as a lambda so Format only runs inside the loop, after the table is built, and a throw
    // shows up at the row that caused it.
    std::function<std::string()> run;
    std::string expected;
};

TEST_F(FormatTest, FillsDirectives) {
    // Rows of note: after %1:s a plain %s continues with the next argument ("%1:s %s %0:s" on
    // a,b,c gives "b c a"); %u and %x read an int as 32 bits, so -1 gives 4294967295; %f defaults
    // to two decimals; %.4d pads digits after the sign, giving -0042.
    const FormatCase cases[] = {
        {"width 0 is no width", [] { return Format("%0s in %0s", {"Foo", "Bar"}); }, "Foo in Bar"},
        {"text and integer", [] { return Format("%0s at line %0d  in file %0s", {"Bad", 12, "a.dat"}); },
         "Bad at line 12  in file a.dat"},
        {"explicit index, then onwards", [] { return Format("%1:s %s %0:s", {"a", "b", "c"}); }, "b c a"},
        {"literal percent", [] { return Format("100%% of %d", {5}); }, "100% of 5"},
        {"no directives", [] { return Format("plain"); }, "plain"},
        {"either case", [] { return Format("%S %D", {"x", 3}); }, "x 3"},
        {"width pads left", [] { return Format("[%5d]", {42}); }, "[   42]"},
        {"minus pads right", [] { return Format("[%-5s]", {"ab"}); }, "[ab   ]"},
        {"width shorter than text", [] { return Format("[%2s]", {"abcd"}); }, "[abcd]"},
        {"integer precision is minimum digits", [] { return Format("%.4d", {-42}); }, "-0042"},
        {"large integer", [] { return Format("%d", {-9223372036854775807LL - 1}); }, "-9223372036854775808"},
        {"unsigned of a negative int", [] { return Format("%u", {-1}); }, "4294967295"},
        {"hex", [] { return Format("%x %.4x", {255, 255}); }, "FF 00FF"},
        {"hex of a negative int", [] { return Format("%x", {-2}); }, "FFFFFFFE"},
        {"string precision is maximum length", [] { return Format("%.3s", {"abcdef"}); }, "abc"},
        {"star width and precision", [] { return Format("[%*d|%.*f]", {4, 7, 3, 1.5}); }, "[   7|1.500]"},
        {"fixed, two decimals by default", [] { return Format("%0f", {12.5}); }, "12.50"},
        {"fixed rounds half away from zero", [] { return Format("%f %f", {0.125, -0.125}); }, "0.13 -0.13"},
        {"fixed with width", [] { return Format("[%8.1f]", {3.14159}); }, "[     3.1]"},
        {"exponent", [] { return Format("%e", {10.0}); }, "1.00000000000000E+001"},
        {"exponent with precision", [] { return Format("%.3e", {-0.00123}); }, "-1.23E-003"},
        {"general", [] { return Format("%g %g %g", {0.1, 1e20, 1.5}); }, "0.1 1E20 1.5"},
        {"general with precision", [] { return Format("%.3g", {3.14159}); }, "3.14"},
        {"number", [] { return Format("%n", {1234567.891}); }, "1,234,567.89"},
        {"number with no decimals", [] { return Format("%.0n", {-1234567.5}); }, "-1,234,568"},
        {"money", [] { return Format("savings of  %0m", {1234.5}); }, "savings of  $1,234.50"},
        {"negative money", [] { return Format("%m", {-5.0}); }, "($5.00)"},
        {"long double argument", [] { return Format("%g", {0.5L}); }, "0.5"},
    };
    // The << adds the row's description to the failure report, so the loop still points at the
    // failing case.
    for (const auto& c : cases) EXPECT_EQ(c.run(), c.expected) << c.what;
}

TEST_F(FormatTest, UsesTheProcessWideSeparators) {
    FormatSettings().DecimalSeparator = ',';
    FormatSettings().ThousandSeparator = '.';
    FormatSettings().CurrencyString = "DM";
    // CurrencyFormat 3 puts the symbol after the amount with a space, which gives "1.234,50 DM".
    FormatSettings().CurrencyFormat = 3;
    // %f and %g use only the decimal separator, while %n and %m also group thousands with the
    // separator set above.
    EXPECT_EQ(Format("%f|%n|%m|%g", {1234.5, 1234.5, 1234.5, 0.25}), "1234,50|1.234,50|1.234,50 DM|0,25");
}

// Each row pairs a directive with an argument of the wrong kind (an int is not taken by %f or %m),
// too few arguments, an index past the end, a string for a * width, an unknown letter, or a lone
// trailing percent.
TEST_F(FormatTest, RejectsMissingAndMismatchedArguments) {
    const struct {
        const char* format;
        std::function<std::string()> run;
    } cases[] = {
        {"%d", [] { return Format("%d", {1.5}); }},
        {"%x", [] { return Format("%x", {"ff"}); }},
        {"%f", [] { return Format("%f", {1}); }},
        {"%g", [] { return Format("%g", {"1"}); }},
        {"%m", [] { return Format("%m", {5}); }},
        {"%s", [] { return Format("%s", {3}); }},
        {"%0s %0s", [] { return Format("%0s %0s", {"only one"}); }},
        {"%2:s", [] { return Format("%2:s", {"a", "b"}); }},
        {"%*d", [] { return Format("%*d", {"wide", 3}); }},
        {"%k", [] { return Format("%k", {1}); }},
        {"50%", [] { return Format("50%", {1}); }},
    };
    // Reaching ADD_FAILURE means Format returned normally for a case it should refuse.
    for (const auto& c : cases) {
        try {
            c.run();
            ADD_FAILURE() << c.format << " was accepted";
        } catch (const EConvertError& e) {
            // The message quotes the entire format, not just the directive that failed, as the
            // "%0s %0s" row shows.
            EXPECT_EQ(e.Message(), std::string("Format '") + c.format + "' invalid or incompatible with argument");
        }
    }
}

} // namespace
} // namespace vyn
