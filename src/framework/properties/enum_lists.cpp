// enum_lists.cpp - enumeration name lists and readable texts.
#include <framework/properties/enum_lists.h>

#include <cstdint>
#include <vector>

#include <framework/base/text.h>

namespace vyn {

VYN_IMPLEMENT_CLASS(TEnumList, TStringList) {}
VYN_IMPLEMENT_CLASS(TExpandedEnumList, TEnumList) {}

namespace {

enum class CharClass { lower, upper, digit, other };

// Only ASCII letters and digits are classified; every other byte, including non-ASCII letters,
// counts as other.
CharClass classify(char c) {
    if (c >= 'a' && c <= 'z') return CharClass::lower;
    if (c >= 'A' && c <= 'Z') return CharClass::upper;
    if (c >= '0' && c <= '9') return CharClass::digit;
    return CharClass::other;
}

bool isLetter(CharClass c) { return c == CharClass::lower || c == CharClass::upper; }

}  // namespace

std::string ExpandEnumName(std::string_view name) {
    std::vector<std::string> words;
    std::string word;
    // Starting from a space (other) means the first character never splits off an empty word.
    char previous = ' ';
    for (char c : name) {
        const CharClass now = classify(c), before = classify(previous);
        // Example "as12MeterTamsel": '1' after 's' starts "12", 'M' after '2' starts "Meter", 'T'
        // after 'r' starts "Tamsel". The words are as, 12, Meter and Tamsel. A capital after a
        // capital also splits, so "fsXML" gives fs, X, M, L.
        const bool startsWord = (now == CharClass::upper && isLetter(before)) ||
                                (now == CharClass::digit && isLetter(before)) ||
                                (now != CharClass::digit && before == CharClass::digit);
        if (startsWord && !word.empty()) {
            words.push_back(word);
            word.clear();
        }
        word += c;
        previous = c;
    }
    if (!word.empty()) words.push_back(word);
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Only the first word can be dropped, and only when it starts in lower case; a name that
        // is one lowercase word, such as "none", yields an empty text.
        if (i == 0 && classify(words[0][0]) == CharClass::lower) continue;
        if (!text.empty()) text += ' ';
        text += words[i];
    }
    return text;
}

TEnumList::TEnumList(const TTypeInfo* enumType) : enumType_(enumType) {
    // One line per ordinal from MinValue to MaxValue inclusive, so line index i holds ordinal
    // MinValue + i.
    for (std::int64_t i = enumType->MinValue; i <= enumType->MaxValue; ++i) addOrdinal(GetEnumName(enumType, i), i);
}

void TEnumList::addOrdinal(const std::string& text, std::int64_t ordinal) {
    // The ordinal is stored as the bit pattern of the object pointer and is only turned back into
    // a number by Ordinal.
    AddObject(text, reinterpret_cast<TObject*>(static_cast<std::intptr_t>(ordinal)));
}

std::int64_t TEnumList::Ordinal(int index) const {
    return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(Objects(index)));
}

TExpandedEnumList::TExpandedEnumList(const TTypeInfo* enumType) {
    // The default base constructor leaves the type null, so it is set here. Each line is
    // "name=readable", so the name part still reads as the value name and ValueFromIndex gives the
    // readable text.
    enumType_ = enumType;
    for (std::int64_t i = enumType->MinValue; i <= enumType->MaxValue; ++i) {
        const std::string name = GetEnumName(enumType, i);
        addOrdinal(name + "=" + ExpandEnumName(name), i);
    }
}

// Linear and case-insensitive; with duplicate readable texts the lowest index wins.
int TExpandedEnumList::IndexOfReadable(std::string_view text) const {
    for (int i = 0; i < Count(); ++i)
        if (SameText(ReadableText(i), text)) return i;
    return -1;
}

}  // namespace vyn
