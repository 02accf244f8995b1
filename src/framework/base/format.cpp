// format.cpp - fills message formats. Arguments are type-checked against their
// directive: a wrong kind is a programming error that must not print garbage.
#include "framework/base/format.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "framework/base/exceptions.h"
#include "framework/base/numbers.h"
#include "framework/base/text.h"

namespace vyn {

namespace {

[[noreturn]] void formatError(std::string_view format) {
    throw EConvertError("Format '" + std::string(format) + "' invalid or incompatible with argument");
}

// to_chars writes lowercase hex digits, and upper-casing them gives "FF" for 255. 24 characters
// hold the 20 decimal digits of any uint64.
std::string unsignedText(std::uint64_t v, int base) {
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, base);
    return UpperCase(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)));
}

// Negative values of %u and %x show as the two's complement of a 32-bit integer
// when they fit one, as most arguments are plain ints.
std::uint64_t asUnsigned(std::int64_t v) {
    // Example: -1 becomes 0xFFFFFFFF, which %u shows as 4294967295 and %x as FFFFFFFF. Values
    // below the 32-bit range keep their 64-bit pattern.
    if (v < 0 && v >= std::numeric_limits<std::int32_t>::min())
        return static_cast<std::uint32_t>(static_cast<std::int32_t>(v));
    return static_cast<std::uint64_t>(v);
}

// Pads with zeros on the left up to the precision. A negative precision, meaning none was given,
// leaves the digits unchanged.
void padToMinimum(std::string& digits, int minimum) {
    if (minimum > 0 && digits.size() < static_cast<std::size_t>(minimum))
        digits.insert(0, static_cast<std::size_t>(minimum) - digits.size(), '0');
}

class Formatter {
public:
    Formatter(std::string_view format, std::initializer_list<FormatArg> args) : format_(format), args_(args) {}

    std::string run() {
        std::string out;
        std::size_t i = 0;
        while (i < format_.size()) {
            const std::size_t percent = format_.find('%', i);
            if (percent == std::string_view::npos) {
                out.append(format_.substr(i));
                break;
            }
            out.append(format_.substr(i, percent - i));
            // pos_ points just past the '%', and directive moves it past the whole directive, so
            // the literal text continues from there.
            pos_ = percent + 1;
            directive(out);
            i = pos_;
        }
        return out;
    }

private:
    char peek() const { return pos_ < format_.size() ? format_[pos_] : '\0'; }

    const FormatArg& nextArg() {
        // Running out of arguments is a format error, so no read goes past the list.
        if (next_ >= args_.size()) formatError(format_);
        return args_.begin()[next_++];
    }

    std::int64_t integerArg() {
        const auto* v = std::get_if<std::int64_t>(&nextArg().value());
        if (!v) formatError(format_);
        return *v;
    }

    // Digits or "*" (taken from the next argument); answers whether one was there.
    bool number(int& value) {
        if (peek() == '*') {
            ++pos_;
            const std::int64_t v = integerArg();
            // A "*" width or precision comes from the next integer argument, clamped to 0..100000.
            value = v < 0 ? 0 : (v > 100000 ? 100000 : static_cast<int>(v));
            return true;
        }
        const std::size_t start = pos_;
        std::int64_t v = 0;
        while (peek() >= '0' && peek() <= '9') {
            v = v * 10 + (format_[pos_++] - '0');
            // Literal numbers over 100000 are rejected, so a width can never overflow int or ask
            // for huge padding.
            if (v > 100000) formatError(format_);
        }
        value = static_cast<int>(v);
        return pos_ > start;
    }

    void directive(std::string& out) {
        if (peek() == '%') {
            ++pos_;
            out += '%';
            return;
        }
        int value = 0;
        bool has = number(value);
        if (has && peek() == ':') {
            ++pos_;
            // "%1:s" sets the argument index, so this directive uses argument 1 and later ones
            // continue from 2; the digits were an index, not a width.
            next_ = static_cast<std::size_t>(value);
            has = number(value);
        }
        bool left = false;
        // In "%-8s" the digits after '-' are the width, and the text is padded on the right
        // instead of the left.
        if (peek() == '-') {
            ++pos_;
            left = true;
            int w = 0;
            if (number(w)) {
                value = w;
                has = true;
            }
        }
        const int width = has ? value : 0;
        int precision = -1;
        if (peek() == '.') {
            ++pos_;
            precision = 0;
            number(precision);
        }
        if (pos_ >= format_.size()) formatError(format_);
        // OR-ing with 0x20 lower-cases a letter, so %D and %d are the same directive.
        const char type = static_cast<char>(format_[pos_++] | 0x20);  // either case

        std::string text = convert(type, precision);
        // Width only pads; text longer than the width is never cut.
        if (static_cast<int>(text.size()) < width) {
            const std::size_t fill = static_cast<std::size_t>(width) - text.size();
            if (left) text.append(fill, ' ');
            else text.insert(0, fill, ' ');
        }
        out += text;
    }

    long double floatArg() {
        const auto* v = std::get_if<long double>(&nextArg().value());
        if (!v) formatError(format_);
        return *v;
    }

    std::string convert(char type, int precision) {
        switch (type) {
        case 'd': {
            const std::int64_t v = integerArg();
            // Taking the magnitude as unsigned also handles the most negative int64. "%.3d" with
            // -5 gives "-005".
            const std::uint64_t magnitude = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
            std::string digits = unsignedText(magnitude, 10);
            padToMinimum(digits, precision);
            return v < 0 ? "-" + digits : digits;
        }
        case 'u': {
            std::string digits = unsignedText(asUnsigned(integerArg()), 10);
            padToMinimum(digits, precision);
            return digits;
        }
        case 'x': {
            std::string digits = unsignedText(asUnsigned(integerArg()), 16);
            padToMinimum(digits, precision);
            return digits;
        }
        case 'p': {
            // %p always shows at least 16 hex digits.
            std::string digits = unsignedText(static_cast<std::uint64_t>(integerArg()), 16);
            padToMinimum(digits, 16);
            return digits;
        }
        case 's': {
            const auto* v = std::get_if<std::string>(&nextArg().value());
            if (!v) formatError(format_);
            // For %s the precision is a maximum length: "%.3s" with "abcdef" gives "abc".
            if (precision >= 0 && static_cast<std::size_t>(precision) < v->size()) return v->substr(0, static_cast<std::size_t>(precision));
            return *v;
        }
        case 'e':
            // Without a precision, %e and %g use 15 digits, %f and %n use 2 decimals, and %m uses
            // the currency decimals from the settings.
            return FloatToStrF(floatArg(), TFloatFormat::ffExponent, precision < 0 ? 15 : precision, 3);
        case 'f':
            return FloatToStrF(floatArg(), TFloatFormat::ffFixed, 18, precision < 0 ? 2 : precision);
        case 'g':
            return FloatToStr(floatArg(), precision < 0 ? 15 : precision);
        case 'n':
            return FloatToStrF(floatArg(), TFloatFormat::ffNumber, 18, precision < 0 ? 2 : precision);
        case 'm':
            return FloatToStrF(floatArg(), TFloatFormat::ffCurrency, 18,
                               precision < 0 ? FormatSettings().CurrencyDecimals : precision);
        default:
            // Any other letter is a format error.
            formatError(format_);
        }
    }

    std::string_view format_;
    std::initializer_list<FormatArg> args_;
    std::size_t pos_ = 0;
    std::size_t next_ = 0;
};

} // namespace

std::string Format(std::string_view format, std::initializer_list<FormatArg> args) {
    return Formatter(format, args).run();
}

} // namespace vyn
