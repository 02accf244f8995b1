// part_strings.cpp - splitting a data-file line into fields.
#include <framework/persist/part_strings.h>

namespace vyn {

VYN_IMPLEMENT_CLASS(TPartStrings, TStringList) {}

namespace {

bool isSkipped(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 1 && u <= 31;
}

bool endsField(char c, char separator) { return static_cast<unsigned char>(c) <= 31 || c == separator; }

}  // namespace

void TPartStrings::SetSeparator(char separator) { separator_ = separator == ' ' ? '|' : separator; }

void TPartStrings::SetLine(const std::string& line) {
    Clear();
    // Text after a zero byte is not part of the line.
    const std::size_t end = line.find('\0') == std::string::npos ? line.size() : line.find('\0');
    std::size_t p = 0;
    while (p < end && isSkipped(line[p])) ++p;
    while (p < end) {
        const std::size_t start = p;
        while (p < end && !endsField(line[p], separator_)) ++p;
        Add(line.substr(start, p - start));
        while (p < end && isSkipped(line[p])) ++p;
        if (p < end && line[p] == separator_) {
            ++p;
            while (p < end && isSkipped(line[p])) ++p;
        }
    }
}

}  // namespace vyn
