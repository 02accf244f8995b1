// enum_lists.h - the value names of an enumeration as a string list, and the
// same with readable texts ("as12MeterTamsel" reads "12 Meter Tamsel").
#pragma once

#include <string>
#include <string_view>

#include <framework/properties/string_list.h>

namespace vyn {

/// Value names from the type's minimum to its maximum; each line carries its
/// ordinal in the object slot (read it with Ordinal, never dereference it).
class TEnumList : public TStringList {
    VYN_CLASS(TEnumList)
public:
    TEnumList() = default;
    explicit TEnumList(const TTypeInfo* enumType);
    const TTypeInfo* EnumType() const { return enumType_; }
    std::int64_t Ordinal(int index) const;

protected:
    void addOrdinal(const std::string& text, std::int64_t ordinal);
    const TTypeInfo* enumType_ = nullptr;
};

/// Lines "name=readable text".
class TExpandedEnumList : public TEnumList {
    VYN_CLASS(TExpandedEnumList)
public:
    TExpandedEnumList() = default;
    explicit TExpandedEnumList(const TTypeInfo* enumType);
    /// Readable text of the line at `index`.
    std::string ReadableText(int index) const { return ValueFromIndex(index); }
    /// First line whose readable text equals `text` ignoring case; -1 when none.
    int IndexOfReadable(std::string_view text) const;
};

/// The readable text of a value name: words split before a capital or a digit
/// that follows a letter and before a non-digit that follows a digit; a first
/// word starting in lower case (the type's prefix) is dropped.
std::string ExpandEnumName(std::string_view name);

}  // namespace vyn
