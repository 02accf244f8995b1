// file_data_list.cpp - reading a data file into records.
#include <framework/persist/file_data_list.h>

#include <framework/base/format.h>
#include <framework/base/paths.h>
#include <framework/persist/part_props.h>

namespace vyn {

VYN_IMPLEMENT_CLASS(TYARVFileDataList, TYARVObjectList) {}

std::vector<std::string> splitDataFileLines(std::string_view bytes) {
    // Everything from the first zero byte on is dropped, so zero padding after the text yields no
    // lines.
    if (const std::size_t zero = bytes.find('\0'); zero != std::string_view::npos) bytes = bytes.substr(0, zero);
    std::vector<std::string> lines;
    std::size_t i = 0;
    while (i < bytes.size()) {
        std::size_t j = i;
        while (j < bytes.size() && bytes[j] != '\r' && bytes[j] != '\n') ++j;
        lines.emplace_back(bytes.substr(i, j - i));
        // CR LF counts as one ending, but LF CR does not: "a\r\n\nb" gives "a", "", "b". A
        // trailing ending adds no empty last line, because the loop stops once i reaches the end.
        if (j < bytes.size() && bytes[j] == '\r') ++j;
        if (j < bytes.size() && bytes[j] == '\n') ++j;
        i = j;
    }
    return lines;
}

bool TYARVFileDataList::AcceptLine(const std::string& line) { return !line.empty() && line.front() != ';'; }

void TYARVFileDataList::LoadFromFile(const std::string& fileName) {
    // Cleared before anything can fail, so a rejected file leaves no header values from an earlier
    // file.
    FHeaderValues.Clear();
    OnListStart(fileName);
    const std::vector<std::string> lines = splitDataFileLines(readFileBytes(fileName));
    const int count = static_cast<int>(lines.size());
    // Column names, a second line, records: a shorter file is empty or no data file at all.
    if (count < 3)
        throw Exception(Format("%0s has %0d %0s; a data file has the names of its columns, a second line and "
                               "its records",
                               {fileName, count, count == 1 ? "line" : "lines"}));

    if (!ItemClass()) throw Exception(Format("%0s has no item class", {ClassName()}));
    TPartProps header(ItemClass(), true);
    header.readHeader(lines[0]);

    TPartStrings values;
    values.SetLine(lines[1]);
    for (int i = 0; i < header.Count(); ++i)
        FHeaderValues.Add(Format("%0s=%0s", {header.Strings(i), values.Strings(i)}));

    // Progress is reported at 0, then at every line index ending in 7 modulo 8 (7, 15, 23, ...),
    // then once more at count.
    OnStatus(0, count);
    for (int i = 2; i < count; ++i) {
        if (i % 8 == 7) OnStatus(i, count);
        const std::string& line = lines[static_cast<std::size_t>(i)];
        // Skipped lines still count, so the line numbers in error messages stay those of the file.
        if (!AcceptLine(line)) continue;
        // The record joins the list before its values are applied, so a failing
        // line still leaves its record behind.
        TPersistent* record = AddNew();
        try {
            // When applyLine answers false, the record keeps whatever state AddNew gave it.
            if (header.applyLine(line)) record->Assign(header.Prototype());
        } catch (const EInvalidFieldValue& e) {
            throw EInvalidFieldValue(Format("%0s at line %0d  in file %0s with Object %0s",
                                            {e.Message(), i, fileName, record->ClassName()}));
        }
    }
    OnStatus(count, count);
}

}  // namespace vyn
