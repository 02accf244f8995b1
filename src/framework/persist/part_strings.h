// part_strings.h - TPartStrings: one line of a data file split into its fields.
#pragma once

#include <string>

#include <framework/properties/string_list.h>

namespace vyn {

/// The fields of one "|"-separated line. Control characters (codes 1..31)
/// between fields are skipped; a control character also ends a field, so a
/// tab separates fields just as the separator does. Spaces belong to the field.
class TPartStrings : public TStringList {
    VYN_CLASS(TPartStrings)
public:
    TPartStrings() = default;

    char Separator() const { return separator_; }
    /// A space would split every description, so it stands for the default "|".
    void SetSeparator(char separator);

    /// Replaces the fields with those of `line`: 'a||b' gives a, "", b;
    /// '|a' gives "", a; a trailing separator adds no empty field.
    /// A zero byte ends the line.
    virtual void SetLine(const std::string& line);

private:
    char separator_ = '|';
};

}  // namespace vyn
