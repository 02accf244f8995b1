// options_data.h - the options file ("VynOptions.dat"): per antenna size, the
// planner sections shown for it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <framework/properties/object.h>
#include <framework/properties/string_list.h>

namespace vyn {

/// One "[name]" entry of the options file and its lines.
class TOptionData : public TPersistent {
    VYN_CLASS(TOptionData)
public:
    std::string FName;
    TStringList FLines;
};

/// A plain component (not a data list): reads its file when it has finished
/// loading its stored properties, first as Path + FileName from the current
/// folder, then below the application folder; a missing or unreadable file
/// leaves it empty without a report.
class TOptionsData : public TComponent {
    VYN_CLASS(TOptionsData)
public:
    explicit TOptionsData(TComponent* owner);
    ~TOptionsData() override;

    void Loaded() override;

    /// Replaces the entries with those of the file found by the search above.
    void loadOptions();
    /// Replaces the entries with those of `text` (the file's bytes).
    void parseOptions(std::string_view text);

    int Count() const { return static_cast<int>(FEntries.size()); }
    TOptionData* Items(int index) const { return FEntries.at(static_cast<std::size_t>(index)).get(); }
    /// Index of the first entry whose name is not smaller than `name` (ignoring
    /// case); -1 when every name is smaller.
    int indexOfEntry(std::string_view name) const;
    void Clear() { FEntries.clear(); }

    std::string FFileName;
    std::string FPath;

private:
    std::vector<std::unique_ptr<TOptionData>> FEntries;
};

}  // namespace vyn
