/*
 * Checks the date and time helpers: values count days from 1899-12-30 with the time as the
 * fraction, impossible dates and times throw EConvertError, and negative or near-midnight values
 * decode as expected. It also covers the default month/day/year text with a 12-hour clock,
 * FormatDateTime patterns, parsing in the field order of the short date format, and Now against
 * the C library's local time. Tests that change FormatSettings() rely on the fixture's TearDown to
 * restore it.
 */
#include "framework/base/datetime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <ctime>

#include "framework/base/exceptions.h"
#include "framework/base/numbers.h"

namespace vyn {
namespace {

class DateTimeTest : public ::testing::Test {
protected:
    // resetFormatSettings undoes the separator and short-format changes made by FormatsPatterns
    // and ReadsDatesInTheOrderOfTheShortFormat, so later tests see the defaults again.
    void TearDown() override { resetFormatSettings(); }
};

// Date part 45356 (the table below) plus the fraction for 14:07:09.
const TDateTime kSample = EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 0);

// Day 0 is 1899-12-30, so 1900-01-01 is 2 and earlier days are negative; the range runs from year
// 1 (-693593) to 9999 (2958465). The decoded date is packed as yyyymmdd so one comparison checks
// all three parts.
TEST_F(DateTimeTest, EncodesDaysSince18991230) {
    const struct {
        int y, m, d;
        double value;
    } cases[] = {
        {1899, 12, 30, 0},     {1899, 12, 31, 1},      {1900, 1, 1, 2},   {1899, 12, 29, -1},
        {2000, 2, 29, 36585}, {2024, 3, 5, 45356}, {1, 1, 1, -693593}, {9999, 12, 31, 2958465},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EncodeDate(c.y, c.m, c.d), c.value) << c.y << "-" << c.m << "-" << c.d;
        int y, m, d;
        DecodeDate(c.value, y, m, d);
        EXPECT_EQ(y * 10000 + m * 100 + d, c.y * 10000 + c.m * 100 + c.d) << c.value;
    }
}

// Covers February 29 in 2023 and in 1900 (a century year not divisible by 400), months 0 and 13,
// April 31, day 0, and years 0 and 10000. For times, 24 hours, 60 minutes, 60 seconds, 1000 ms and
// a negative hour all throw.
TEST_F(DateTimeTest, RejectsImpossibleDatesAndTimes) {
    const int dates[][3] = {{2023, 2, 29}, {1900, 2, 29}, {2024, 13, 1}, {2024, 0, 1},
                            {2024, 4, 31}, {0, 1, 1},     {10000, 1, 1}, {2024, 1, 0}};
    for (const auto& d : dates) EXPECT_THROW(EncodeDate(d[0], d[1], d[2]), EConvertError) << d[0] << "-" << d[1] << "-" << d[2];
    const int times[][4] = {{24, 0, 0, 0}, {0, 60, 0, 0}, {0, 0, 60, 0}, {0, 0, 0, 1000}, {-1, 0, 0, 0}};
    for (const auto& t : times) EXPECT_THROW(EncodeTime(t[0], t[1], t[2], t[3]), EConvertError) << t[0];
}

// The time comes from the absolute fraction: -1.25 has date part -1 (1899-12-29) and time 0.25,
// that is 6:00, not 18:00. The last value rounds up to a whole millisecond count that reaches
// midnight, so the date moves on to March 6 as well.
TEST_F(DateTimeTest, TimeIsTheAbsoluteFraction) {
    const struct {
        TDateTime value;
        int y, m, d, h, n, s, ms;
    } cases[] = {
        {kSample, 2024, 3, 5, 14, 7, 9, 0},
        {0.5, 1899, 12, 30, 12, 0, 0, 0},
        {-1.25, 1899, 12, 29, 6, 0, 0, 0},
        {EncodeTime(23, 59, 59, 999), 1899, 12, 30, 23, 59, 59, 999},
        {45356.9999999999, 2024, 3, 6, 0, 0, 0, 0},  // rounds to the next midnight
    };
    for (const auto& c : cases) {
        int y, m, d, h, n, s, ms;
        DecodeDate(c.value, y, m, d);
        DecodeTime(c.value, h, n, s, ms);
        EXPECT_EQ(std::vector<int>({y, m, d, h, n, s, ms}), std::vector<int>({c.y, c.m, c.d, c.h, c.n, c.s, c.ms}))
            << c.value;
    }
}

// A value with no fraction prints only the date in DateTimeToStr, and a value with no whole days
// but a time prints only the time; zero counts as a date, so it prints 12/30/1899.
TEST_F(DateTimeTest, WritesLocalText) {
    const struct {
        TDateTime value;
        const char* dateTime;
        const char* date;
        const char* time;
    } cases[] = {
        {kSample, "3/5/2024 2:07:09 PM", "3/5/2024", "2:07:09 PM"},
        {EncodeDate(2024, 3, 5), "3/5/2024", "3/5/2024", "12:00:00 AM"},
        {EncodeTime(0, 5, 0, 0), "12:05:00 AM", "12/30/1899", "12:05:00 AM"},
        {EncodeDate(1999, 12, 31) + EncodeTime(12, 0, 0, 0), "12/31/1999 12:00:00 PM", "12/31/1999", "12:00:00 PM"},
        {0, "12/30/1899", "12/30/1899", "12:00:00 AM"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateTimeToStr(c.value), c.dateTime);
        EXPECT_EQ(DateToStr(c.value), c.date);
        EXPECT_EQ(TimeToStr(c.value), c.time);
    }
}

// The 42 ms shows that zzz pads to three digits. Text in single or double quotes is copied
// literally, am/pm keeps the case it is written in, a/p gives one letter, ddddd is the short date
// and c the full default text.
TEST_F(DateTimeTest, FormatsPatterns) {
    const TDateTime t = kSample + EncodeTime(0, 0, 0, 42);
    const struct {
        const char* pattern;
        const char* text;
    } cases[] = {
        {"yyyy-mm-dd hh:nn:ss.zzz", "2024-03-05 14:07:09.042"},
        {"dddd, mmmm d, yy", "Tuesday, March 5, 24"},
        {"ddd d mmm", "Tue 5 Mar"},
        {"h:mm am/pm", "2:07 pm"},
        {"hh:nn AM/PM", "02:07 PM"},
        {"'at' h a/p", "at 2 p"},
        {"\"d\"d", "d5"},
        {"h:nn", "14:07"},
        {"ddddd", "3/5/2024"},
        {"c", "3/5/2024 2:07:09 PM"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatDateTime(c.pattern, t), c.text) << c.pattern;

    // A '/' in a pattern writes DateSeparator and a ':' writes TimeSeparator, so "d/m/yyyy h:nn"
    // becomes "5.3.2024 14-07".
    FormatSettings().DateSeparator = '.';
    FormatSettings().TimeSeparator = '-';
    EXPECT_EQ(FormatDateTime("d/m/yyyy h:nn", t), "5.3.2024 14-07");
}

// Two-digit years go by these cases: 49 gives 2049, 50 gives 1950, 99 gives 1999. Four digits are
// taken as written, so "0024" is year 24. A date with no year takes the current year, read here
// through Date().
TEST_F(DateTimeTest, ReadsDates) {
    int thisYear, m, d;
    DecodeDate(Date(), thisYear, m, d);
    const struct {
        const char* text;
        int y, m, d;
    } valid[] = {
        {"3/5/2024", 2024, 3, 5}, {"12/31/99", 1999, 12, 31}, {"1/2/49", 2049, 1, 2},
        {"1/2/50", 1950, 1, 2},   {" 03/05/2024 ", 2024, 3, 5}, {"2/29/2024", 2024, 2, 29},
        {"1/2/0024", 24, 1, 2},  {"7/4", thisYear, 7, 4},
    };
    for (const auto& c : valid) EXPECT_EQ(StrToDate(c.text), EncodeDate(c.y, c.m, c.d)) << c.text;

    const char* invalid[] = {"", "2/30/2024", "3-5-2024", "3/5/2024x", "13/1/2024", "3/5/20245", "3/", "3/5/", "x"};
    for (const char* text : invalid) {
        try {
            StrToDate(text);
            ADD_FAILURE() << "'" << text << "' was accepted";
        } catch (const EConvertError& e) {
            // The error message quotes the input text exactly, surrounding spaces included.
            EXPECT_EQ(e.Message(), std::string("'") + text + "' is not a valid date");
        }
    }
}

// The field order comes from ShortDateFormat and the separator from DateSeparator; the quoted
// literal 'Day' and the capital M both leave the order day, month, year.
TEST_F(DateTimeTest, ReadsDatesInTheOrderOfTheShortFormat) {
    const struct {
        const char* format;
        char separator;
        const char* text;
    } cases[] = {
        {"dd.mm.yyyy", '.', "5.3.2024"},
        {"yyyy-MM-dd", '-', "2024-03-05"},
        {"'Day' d/M/yy", '/', "5/3/24"},
    };
    for (const auto& c : cases) {
        FormatSettings().ShortDateFormat = c.format;
        FormatSettings().DateSeparator = c.separator;
        EXPECT_EQ(StrToDate(c.text), EncodeDate(2024, 3, 5)) << c.format;
    }
}

// 12 AM reads as hour 0 and 12 PM as hour 12; an hour alone is accepted, milliseconds follow a
// '.', and outer spaces are trimmed. With AM or PM the hour must be 1 to 12, so "13:00 PM" and
// "0:00 AM" are refused.
TEST_F(DateTimeTest, ReadsTimes) {
    const struct {
        const char* text;
        int h, n, s, ms;
    } valid[] = {
        {"14:07:09", 14, 7, 9, 0}, {"2:07 PM", 14, 7, 0, 0},  {"12:00 AM", 0, 0, 0, 0},
        {"12:30 pm", 12, 30, 0, 0}, {"9", 9, 0, 0, 0},        {"9:05:07.250", 9, 5, 7, 250},
        {"11:59:59PM", 23, 59, 59, 0}, {" 0:00 ", 0, 0, 0, 0},
    };
    for (const auto& c : valid) EXPECT_EQ(StrToTime(c.text), EncodeTime(c.h, c.n, c.s, c.ms)) << c.text;

    const char* invalid[] = {"", "25:00", "13:00 PM", "0:00 AM", "1:60", "1:", "abc", "1:00 XM"};
    for (const char* text : invalid) {
        try {
            StrToTime(text);
            ADD_FAILURE() << "'" << text << "' was accepted";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), std::string("'") + text + "' is not a valid time");
        }
    }
}

// Text may be a date, a time, or a date followed by a time; "12/29/1899 6:00" gives -1.25, showing
// the time is added to the absolute fraction of a negative day.
TEST_F(DateTimeTest, ReadsDateAndTime) {
    const struct {
        const char* text;
        TDateTime value;
    } valid[] = {
        {"3/5/2024 2:07:09 PM", kSample},
        {"3/5/2024", EncodeDate(2024, 3, 5)},
        {"2:07 PM", EncodeTime(14, 7, 0, 0)},
        {"12/29/1899 6:00", -1.25},
    };
    for (const auto& c : valid) EXPECT_EQ(StrToDateTime(c.text), c.value) << c.text;

    for (const char* text : {"3/5/2024 xx", "", "3/5/2024 25:00", "soon"}) {
        try {
            StrToDateTime(text);
            ADD_FAILURE() << "'" << text << "' was accepted";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), std::string("'") + text + "' is not a valid date and time");
        }
    }

    // Exact equality holds because each of these values has whole seconds, which is all the
    // default text keeps.
    for (TDateTime t : {kSample, EncodeDate(1950, 1, 1), EncodeTime(23, 59, 59, 0), -1.25})
        EXPECT_EQ(StrToDateTime(DateTimeToStr(t)), t) << DateTimeToStr(t);
}

// The clock is read before and after Now(); if the second changed in between, the expected value
// could be a second off, so the test tries again, up to three times. Now() must lie within the
// second built from localtime_r, and Date() must equal its whole-day part.
TEST_F(DateTimeTest, NowIsTheLocalClock) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::time_t before = std::time(nullptr);
        const TDateTime now = Now();
        if (std::time(nullptr) != before) continue;  // a second passed in between; look again
        std::tm local{};
        localtime_r(&before, &local);
        const TDateTime expected = EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
                                   EncodeTime(local.tm_hour, local.tm_min, local.tm_sec, 0);
        EXPECT_GE(now, expected);
        EXPECT_LT(now, expected + EncodeTime(0, 0, 1, 0));
        EXPECT_EQ(Date(), std::trunc(now));
        return;
    }
    FAIL() << "the clock kept moving";
}

} // namespace
} // namespace vyn
