// datetime.cpp - TDateTime: whole days since 1899-12-30 plus the time as a
// fraction. Before that day the days are negative and the time is still the
// absolute fractional part (-1.25 is 1899-12-29 06:00).
#include "framework/base/datetime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>

#include "framework/base/exceptions.h"
#include "framework/base/numbers.h"
#include "framework/base/text.h"

namespace vyn {

namespace {

// Milliseconds in a day; a Stamp's ms stays within 0..kMsPerDay-1.
constexpr std::int64_t kMsPerDay = 86400000;
// Day 25569 of TDateTime is day 0 of daysFromCivil and civilFromDays, so adding or subtracting it
// converts between the two counts.
constexpr std::int64_t kUnixEpochDay = 25569;  // 1899-12-30 .. 1970-01-01

constexpr const char* kShortMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* kLongMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kShortDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kLongDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// 1900 is not a leap year, 2000 is.
bool isLeapYear(int y) { return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0); }

int daysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // m must already be 1..12; tryEncodeDate checks this before it calls.
    return m == 2 && isLeapYear(y) ? 29 : kDays[m - 1];
}

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
    // Counting January and February as months of the previous year puts the leap day at the end of
    // the counted year. The era division rounds negative years down, so dates before year 0 work
    // as well.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void civilFromDays(std::int64_t z, int& year, int& month, int& day) {
    // Inverse of daysFromCivil: it shifts to a count that starts at 0000-03-01 and splits it into
    // 400-year eras of 146097 days, then into year of era, day of year and month. For example z =
    // 0 gives era 4, doy 306, mp 10, so 1970-01-01.
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

// A TDateTime split into whole days and a non-negative time of day, so negative dates decode with
// the same arithmetic as positive ones.
struct Stamp {
    std::int64_t day;  // days since 1899-12-30
    std::int64_t ms;   // milliseconds since midnight
};

Stamp toStamp(TDateTime t) {
    // Garbage in a file must not become undefined behaviour in a cast.
    if (!std::isfinite(t)) t = 0;
    // The clamp keeps the day count well inside the int64 range and the date arithmetic.
    t = std::clamp(t, -1e12, 1e12);
    const double whole = std::trunc(t);
    // The day is the truncated value and the time is the absolute fraction: -1.25 gives day -1 and
    // 0.25 * 86400000 = 21600000 ms, which is 06:00.
    Stamp s{static_cast<std::int64_t>(whole), std::llround(std::fabs(t - whole) * kMsPerDay)};
    if (s.ms >= kMsPerDay) {  // rounded up to the next midnight
        s.ms -= kMsPerDay;
        ++s.day;
    }
    return s;
}

// Only years 1..9999 encode, and d is checked against the month's real length, so February 29 of a
// non-leap year fails.
bool tryEncodeDate(int y, int m, int d, TDateTime& out) {
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > daysInMonth(y, m)) return false;
    out = static_cast<double>(daysFromCivil(y, m, d) + kUnixEpochDay);
    return true;
}

bool tryEncodeTime(int h, int n, int s, int ms, TDateTime& out) {
    if (h < 0 || h > 23 || n < 0 || n > 59 || s < 0 || s > 59 || ms < 0 || ms > 999) return false;
    // Example: 06:00:00.000 is 21600000 ms, which is 0.25 of a day.
    out = static_cast<double>(((h * 60 + n) * 60 + s) * 1000 + ms) / kMsPerDay;
    return true;
}

// Combines a date and a time the way negative dates keep their time positive.
TDateTime combine(TDateTime date, TDateTime time) { return date < 0 ? date - time : date + time; }

// Pads with zeros on the left up to width; a longer number is kept whole, so padded(2024, 2) is
// "2024".
std::string padded(int v, std::size_t width) {
    std::string s = IntToStr(v);
    if (s.size() < width) s.insert(0, width - s.size(), '0');
    return s;
}

bool matchesAt(std::string_view s, std::size_t i, std::string_view word) {
    // An empty word never matches, and neither does a word that would run past the end of s.
    return !word.empty() && i + word.size() <= s.size() && SameText(s.substr(i, word.size()), word);
}

// Whether an am/pm specifier follows position `i` (hours are then 12-hour).
bool ampmFollows(std::string_view pattern, std::size_t i) {
    // Quoted literals are skipped so that an "am/pm" inside quotes does not switch the hours; an
    // unclosed quote ends the search with false.
    for (; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '\'' || c == '"') {
            const std::size_t end = pattern.find(c, i + 1);
            if (end == std::string_view::npos) return false;
            i = end;
        } else if (matchesAt(pattern, i, "am/pm") || matchesAt(pattern, i, "a/p") || matchesAt(pattern, i, "ampm")) {
            return true;
        }
    }
    return false;
}

// Writes the letters of `word` in the case of the pattern's letters ("AM/PM" -> "PM").
std::string caseLike(std::string_view patternWord, std::string_view word) {
    // Only the first letter of the pattern word decides, so "Am/pm" produces "PM" as well.
    const bool upper = patternWord[0] >= 'A' && patternWord[0] <= 'Z';
    return upper ? UpperCase(word) : LowerCase(word);
}

void formatInto(std::string& out, std::string_view pattern, TDateTime t, int depth);

// Writes the date unless it is day 0 with a time, and writes the time unless it is midnight. So
// 0.5 prints only the time, 45000.0 only the date, and 45000.5 both with one space between.
void formatDefault(std::string& out, TDateTime t, int depth) {
    const Stamp s = toStamp(t);
    if (s.day != 0 || s.ms == 0) formatInto(out, FormatSettings().ShortDateFormat, t, depth + 1);
    if (s.ms != 0) {
        if (s.day != 0) out += ' ';
        formatInto(out, FormatSettings().LongTimeFormat, t, depth + 1);
    }
}

void formatInto(std::string& out, std::string_view pattern, TDateTime t, int depth) {
    // FormatDateTime starts at depth 0 and each nested format adds one. A ShortDateFormat that
    // contains "c" or "ddddd" therefore stops after a few levels and writes nothing further.
    if (depth > 2) return;  // a format naming itself
    const TFormatSettings& fs = FormatSettings();
    const Stamp stamp = toStamp(t);
    int year, month, day;
    // civilFromDays counts from 1970-01-01, so the Unix-epoch day is subtracted first.
    civilFromDays(stamp.day - kUnixEpochDay, year, month, day);
    const std::int64_t z = stamp.day - kUnixEpochDay;
    // z counts days from 1970-01-01, which is a Thursday (index 4). The split keeps the index
    // non-negative: z = -5 gives (0 % 7) + 6 = 6, a Saturday.
    const int weekday = static_cast<int>(z >= -4 ? (z + 4) % 7 : (z + 5) % 7 + 6);
    const int hour = static_cast<int>(stamp.ms / 3600000);
    const int minute = static_cast<int>(stamp.ms / 60000 % 60);
    const int second = static_cast<int>(stamp.ms / 1000 % 60);
    const int msec = static_cast<int>(stamp.ms % 1000);

    bool afterHour = false;  // "m" right after "h" means minutes
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        const char u = upperAscii(c);
        // run counts the following characters that equal c ignoring case, so "dddd" is one token
        // of length 4 and "Mm" one token of length 2.
        std::size_t run = 1;
        while (i + run < pattern.size() && upperAscii(pattern[i + run]) == u) ++run;
        if (c == '\'' || c == '"') {
            const std::size_t end = pattern.find(c, i + 1);
            const std::size_t stop = end == std::string_view::npos ? pattern.size() : end;
            // Text between matching quotes is copied without the quotes; an unclosed quote copies
            // the rest of the pattern.
            out.append(pattern.substr(i + 1, stop - i - 1));
            i = stop + 1;
            continue;
        }
        if (matchesAt(pattern, i, "am/pm") || matchesAt(pattern, i, "a/p")) {
            // The word takes the case of the pattern's first letter, so "A/P" at 15:00 gives "P".
            const std::size_t len = matchesAt(pattern, i, "am/pm") ? 5 : 3;
            const bool pm = hour >= 12;
            std::string word = len == 5 ? (pm ? "pm" : "am") : (pm ? "p" : "a");
            out += caseLike(pattern.substr(i, 1), word);
            i += len;
            continue;
        }
        if (matchesAt(pattern, i, "ampm")) {
            // "ampm" writes the AM and PM strings from the settings as they are, without the case
            // rule used for "am/pm".
            out += hour >= 12 ? fs.TimePMString : fs.TimeAMString;
            i += 4;
            continue;
        }
        bool token = true;
        switch (u) {
        case 'D':
            // d and dd are the day padded to 1 or 2 digits, and ddd and dddd are the weekday
            // names. ddddd is the short date format, and longer runs use a fixed long date
            // pattern.
            if (run <= 2) out += padded(day, run);
            else if (run == 3) out += kShortDays[weekday];
            else if (run == 4) out += kLongDays[weekday];
            else if (run == 5) formatInto(out, fs.ShortDateFormat, t, depth + 1);
            else formatInto(out, "dddd, mmmm d, yyyy", t, depth + 1);
            break;
        case 'M':
            // Right after an hour token, m and mm are minutes instead of the month, so "h:mm"
            // shows 9:05 for 09:05.
            if (afterHour) out += padded(minute, run >= 2 ? 2 : 1);
            else if (run <= 2) out += padded(month, run);
            else if (run == 3) out += kShortMonths[month - 1];
            else out += kLongMonths[month - 1];
            break;
        case 'Y':
            // A run of one or two gives the last two digits (2024 -> "24"); longer runs give the
            // year padded to four digits.
            out += run <= 2 ? padded(year % 100, 2) : padded(year, 4);
            break;
        case 'H': {
            int h = hour;
            // When am/pm appears anywhere later in the pattern, the hour is 12-hour: 0 becomes 12
            // and 13 becomes 1.
            if (ampmFollows(pattern, i + run)) {
                h %= 12;
                if (h == 0) h = 12;
            }
            out += padded(h, run >= 2 ? 2 : 1);
            break;
        }
        case 'N':
            out += padded(minute, run >= 2 ? 2 : 1);
            break;
        case 'S':
            out += padded(second, run >= 2 ? 2 : 1);
            break;
        case 'Z':
            // z is unpadded and zzz has three digits, so 7 ms prints as "7" or "007".
            out += padded(msec, run >= 3 ? 3 : 1);
            break;
        case 'C':
            // formatDefault gets the same depth because it adds one itself for the formats it
            // writes.
            formatDefault(out, t, depth);
            break;
        case 'T':
            // A single t uses a built-in short time pattern; tt uses the long time format from the
            // settings.
            formatInto(out, run >= 2 ? std::string_view(fs.LongTimeFormat) : std::string_view("h:nn AMPM"), t,
                       depth + 1);
            break;
        case '/':
            // Each slash or colon in a run writes the separator from the settings once.
            out.append(run, fs.DateSeparator);
            break;
        case ':':
            out.append(run, fs.TimeSeparator);
            break;
        default:
            // Any other character is copied as it stands; letters that reach this point are not
            // tokens.
            out.append(pattern.substr(i, run));
            token = false;
            break;
        }
        // Only letters change afterHour: an h token sets it and any other letter clears it.
        // Separators, spaces, quoted text and am/pm leave it as it was.
        if (u >= 'A' && u <= 'Z') afterHour = token && u == 'H';  // separators keep it
        i += run;
    }
}

// --- parsing ---------------------------------------------------------------

struct Scanner {
    std::string_view s;
    std::size_t pos = 0;

    // Every byte up to 32, control characters and space, counts as a blank, so blanks are allowed
    // around each number and separator.
    void skipBlanks() {
        while (pos < s.size() && static_cast<unsigned char>(s[pos]) <= 32) ++pos;
    }
    bool atEnd() {
        skipBlanks();
        return pos == s.size();
    }
    bool take(char c) {
        skipBlanks();
        if (pos < s.size() && s[pos] == c) {
            ++pos;
            return true;
        }
        return false;
    }
    bool takeWord(std::string_view w) {
        skipBlanks();
        if (!matchesAt(s, pos, w)) return false;
        pos += w.size();
        return true;
    }
    // Up to four digits; `length` receives how many were read.
    bool number(int& value, int& length) {
        skipBlanks();
        value = 0;
        length = 0;
        while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
            // A fifth digit fails the whole number, which keeps value within four digits and
            // rejects input such as "20240101".
            if (++length > 4) return false;
            value = value * 10 + (s[pos++] - '0');
        }
        return length > 0;
    }
};

enum class DateOrder { MDY, DMY, YMD };

// The first Y, D or M outside quotes decides: "d/m/yyyy" is DMY and "yyyy-mm-dd" is YMD. A format
// with none of them, or with an unclosed quote before one, falls back to MDY.
DateOrder dateOrder() {
    const std::string& f = FormatSettings().ShortDateFormat;
    for (std::size_t i = 0; i < f.size(); ++i) {
        const char u = upperAscii(f[i]);
        if (f[i] == '\'' || f[i] == '"') {
            const std::size_t end = f.find(f[i], i + 1);
            if (end == std::string::npos) break;
            i = end;
        } else if (u == 'Y') {
            return DateOrder::YMD;
        } else if (u == 'D') {
            return DateOrder::DMY;
        } else if (u == 'M') {
            return DateOrder::MDY;
        }
    }
    return DateOrder::MDY;
}

int currentYear() {
    int y, m, d;
    DecodeDate(Now(), y, m, d);
    return y;
}

bool scanDate(Scanner& sc, TDateTime& out) {
    const char sep = FormatSettings().DateSeparator;
    int n[3] = {0, 0, 0}, len[3] = {0, 0, 0};
    // Two numbers with a separator between them are required; a third number is read only if a
    // second separator follows.
    if (!sc.number(n[0], len[0]) || !sc.take(sep) || !sc.number(n[1], len[1])) return false;
    const bool hasYear = sc.take(sep);
    if (hasYear && !sc.number(n[2], len[2])) return false;

    int y, m, d, yearLength = 4;
    const DateOrder order = dateOrder();
    // Without a year, the current year is used, and yearLength stays 4 so the two-digit rule does
    // not shift it.
    if (!hasYear) {
        y = currentYear();
        m = order == DateOrder::DMY ? n[1] : n[0];
        d = order == DateOrder::DMY ? n[0] : n[1];
    } else if (order == DateOrder::YMD) {
        y = n[0], m = n[1], d = n[2], yearLength = len[0];
    } else {
        y = n[2], yearLength = len[2];
        m = order == DateOrder::MDY ? n[0] : n[1];
        d = order == DateOrder::MDY ? n[1] : n[0];
    }
    // Years of one or two digits pivot at 50: "49" is 2049, "50" is 1950 and "7" is 2007.
    if (yearLength <= 2) y += y < 50 ? 2000 : 1900;  // two-digit years: 1950..2049
    return tryEncodeDate(y, m, d, out);
}

bool scanTime(Scanner& sc, TDateTime& out) {
    const TFormatSettings& fs = FormatSettings();
    // Accepts the settings' AM and PM strings or the literal AM and PM. baseHour becomes 0 for AM
    // and 12 for PM, and stays -1 without a marker.
    auto scanAmPm = [&](int& baseHour) {
        if (sc.takeWord(fs.TimeAMString) || sc.takeWord("AM")) baseHour = 0;
        else if (sc.takeWord(fs.TimePMString) || sc.takeWord("PM")) baseHour = 12;
    };
    int baseHour = -1;
    // The marker may stand before the hour or after the time; the second check runs only when the
    // first found nothing.
    scanAmPm(baseHour);
    int h = 0, n = 0, s = 0, ms = 0, len = 0;
    if (!sc.number(h, len)) return false;
    if (sc.take(fs.TimeSeparator)) {
        if (!sc.number(n, len)) return false;
        if (sc.take(fs.TimeSeparator)) {
            if (!sc.number(s, len)) return false;
            // Digits after the decimal separator are read as a whole number of milliseconds, so
            // ".250" is 250.
            if (sc.take(fs.DecimalSeparator) && !sc.number(ms, len)) return false;
        }
    }
    if (baseHour < 0) scanAmPm(baseHour);
    if (baseHour >= 0) {
        // With a marker, only hours 1..12 are allowed; 12 AM becomes 0 and 12 PM stays 12. For
        // example "12:30 AM" is 00:30 and "1 PM" is 13:00.
        if (h == 0 || h > 12) return false;
        if (h == 12) h = 0;
        h += baseHour;
    }
    return tryEncodeTime(h, n, s, ms, out);
}

[[noreturn]] void invalid(std::string_view s, const char* what) {
    throw EConvertError("'" + std::string(s) + "' is not a valid " + what);
}

} // namespace

TDateTime EncodeDate(int year, int month, int day) {
    TDateTime t = 0;
    if (!tryEncodeDate(year, month, day, t)) throw EConvertError("Invalid argument to date encode");
    return t;
}

TDateTime EncodeTime(int hour, int minute, int second, int ms) {
    TDateTime t = 0;
    if (!tryEncodeTime(hour, minute, second, ms, t)) throw EConvertError("Invalid argument to time encode");
    return t;
}

void DecodeDate(TDateTime t, int& year, int& month, int& day) {
    civilFromDays(toStamp(t).day - kUnixEpochDay, year, month, day);
}

void DecodeTime(TDateTime t, int& hour, int& minute, int& second, int& ms) {
    const std::int64_t v = toStamp(t).ms;
    hour = static_cast<int>(v / 3600000);
    minute = static_cast<int>(v / 60000 % 60);
    second = static_cast<int>(v / 1000 % 60);
    ms = static_cast<int>(v % 1000);
}

TDateTime Now() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t secs = std::chrono::system_clock::to_time_t(now);
    // This remainder is negative for instants before 1970, which is why 1000 is added further
    // down.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    // localtime_r converts to local time. tm_sec can be 60 during a leap second, which EncodeTime
    // would reject, so it is capped at 59.
    localtime_r(&secs, &local);
    return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
           EncodeTime(local.tm_hour, local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec,
                      static_cast<int>(ms < 0 ? ms + 1000 : ms));
}

// Truncating keeps the whole days, which is midnight of the current day.
TDateTime Date() { return std::trunc(Now()); }

std::string FormatDateTime(std::string_view pattern, TDateTime t) {
    std::string out;
    // An empty pattern gives the same output as "c".
    if (pattern.empty()) formatDefault(out, t, 0);
    else formatInto(out, pattern, t, 0);
    return out;
}

std::string DateToStr(TDateTime t) { return FormatDateTime(FormatSettings().ShortDateFormat, t); }

std::string TimeToStr(TDateTime t) { return FormatDateTime(FormatSettings().LongTimeFormat, t); }

// "c" leaves out the time at midnight and the date on day 0.
std::string DateTimeToStr(TDateTime t) { return FormatDateTime("c", t); }

bool TryStrToDate(std::string_view s, TDateTime& out) {
    Scanner sc{s};
    TDateTime d = 0;
    // Any text other than blanks after a valid date makes the parse fail; out is written only on
    // success.
    if (!scanDate(sc, d) || !sc.atEnd()) return false;
    out = d;
    return true;
}

bool TryStrToTime(std::string_view s, TDateTime& out) {
    Scanner sc{s};
    TDateTime t = 0;
    if (!scanTime(sc, t) || !sc.atEnd()) return false;
    out = t;
    return true;
}

bool TryStrToDateTime(std::string_view s, TDateTime& out) {
    Scanner sc{s};
    TDateTime d = 0, t = 0;
    // A valid date followed by text that is not a complete time fails at once, without trying the
    // string as a time alone.
    if (scanDate(sc, d)) {
        if (sc.atEnd()) {
            out = d;
            return true;
        }
        if (scanTime(sc, t) && sc.atEnd()) {
            // combine keeps the time positive on negative dates: date -1 and time 0.25 give -1.25.
            out = combine(d, t);
            return true;
        }
        return false;
    }
    return TryStrToTime(s, out);  // a time alone is a time on day 0
}

TDateTime StrToDate(std::string_view s) {
    TDateTime t = 0;
    if (!TryStrToDate(s, t)) invalid(s, "date");
    return t;
}

TDateTime StrToTime(std::string_view s) {
    TDateTime t = 0;
    if (!TryStrToTime(s, t)) invalid(s, "time");
    return t;
}

TDateTime StrToDateTime(std::string_view s) {
    TDateTime t = 0;
    if (!TryStrToDateTime(s, t)) invalid(s, "date and time");
    return t;
}

} // namespace vyn
