// format.h - message formatting with the system's "%0s"/"%0d" directives.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace vyn {

/// One argument of `Format`. Integers, floating values and text are kept
/// apart so that a directive of the wrong kind is detected.
class FormatArg {
public:
    FormatArg(int v) : value_(static_cast<std::int64_t>(v)) {}
    FormatArg(long v) : value_(static_cast<std::int64_t>(v)) {}
    FormatArg(long long v) : value_(static_cast<std::int64_t>(v)) {}
    FormatArg(unsigned v) : value_(static_cast<std::int64_t>(v)) {}
    FormatArg(unsigned long v) : value_(static_cast<std::int64_t>(v)) {}
    FormatArg(unsigned long long v) : value_(static_cast<std::int64_t>(v)) {}
    FormatArg(double v) : value_(static_cast<long double>(v)) {}
    FormatArg(long double v) : value_(v) {}
    FormatArg(const char* v) : value_(std::string(v ? v : "")) {}
    FormatArg(std::string_view v) : value_(std::string(v)) {}
    FormatArg(const std::string& v) : value_(v) {}

    const std::variant<std::int64_t, long double, std::string>& value() const { return value_; }

private:
    std::variant<std::int64_t, long double, std::string> value_;
};

/// Fills a format: directives are "%" [index ":"] ["-"] [width] ["." precision] type,
/// type one of d u e f g n m p s x (either case), "%%" is a literal "%".
/// "*" takes width or precision from the next integer argument.
/// A missing argument or an argument of the wrong kind raises EConvertError
/// ("Format '%s' invalid or incompatible with argument").
std::string Format(std::string_view format, std::initializer_list<FormatArg> args = {});

} // namespace vyn
