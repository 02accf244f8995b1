// datetime.h - date-time values: days since 1899-12-30 as a double.
#pragma once

#include <string>
#include <string_view>

namespace vyn {

using TDateTime = double;

TDateTime EncodeDate(int year, int month, int day);          // raises EConvertError on a bad date
TDateTime EncodeTime(int hour, int minute, int second, int ms);
void DecodeDate(TDateTime t, int& year, int& month, int& day);
void DecodeTime(TDateTime t, int& hour, int& minute, int& second, int& ms);
TDateTime Now();
TDateTime Date();

/// Local text in the process-wide formats (ShortDateFormat, LongTimeFormat).
/// DateTimeToStr leaves out the time when it is midnight.
std::string DateToStr(TDateTime t);
std::string TimeToStr(TDateTime t);
std::string DateTimeToStr(TDateTime t);
/// Formats with the pattern letters d dd ddd dddd m mm mmm mmmm yy yyyy h hh n nn s ss
/// am/pm ampm and quoted literals.
std::string FormatDateTime(std::string_view pattern, TDateTime t);

bool TryStrToDate(std::string_view s, TDateTime& out);
bool TryStrToTime(std::string_view s, TDateTime& out);
bool TryStrToDateTime(std::string_view s, TDateTime& out);
/// Raise EConvertError "'%s' is not a valid date", "'%s' is not a valid time",
/// "'%s' is not a valid date and time".
TDateTime StrToDate(std::string_view s);
TDateTime StrToTime(std::string_view s);
TDateTime StrToDateTime(std::string_view s);

} // namespace vyn
