// file_data_list.h - TYARVFileDataList: records read from a "|"-separated text file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <framework/persist/object_list.h>
#include <framework/properties/string_list.h>

namespace vyn {

/// A file holds: line 1 the field names (published properties of ItemClass),
/// line 2 one value per name (kept as the header values, otherwise unused),
/// then one record per line. The list owns its records.
class TYARVFileDataList : public TYARVObjectList {
    VYN_CLASS(TYARVFileDataList)
public:
    TYARVFileDataList() : TYARVObjectList(true) {}

    /// Appends the records of `fileName` (records already held stay).
    /// Raises Exception with an empty message for a file of fewer than 3 lines,
    /// EInvalidFieldName for an unknown field name, EStringListError when line 2
    /// has fewer values than line 1 has names, and EInvalidFieldValue
    /// "... at line %0d  in file %0s with Object %0s" for a rejected value.
    void LoadFromFile(const std::string& fileName) override;
    /// Whether a line is a record line: not empty and not a ";" comment.
    virtual bool AcceptLine(const std::string& line);

    /// "Name=value" per field name, values from line 2 of the last file read.
    TStringList& HeaderValues() { return FHeaderValues; }
    const TStringList& HeaderValues() const { return FHeaderValues; }

private:
    TStringList FHeaderValues;
};

/// The lines of a data file's bytes: a zero byte ends the text; lines end at CR, LF or CR LF.
std::vector<std::string> splitDataFileLines(std::string_view bytes);

}  // namespace vyn
