// options_data.cpp - reading the options file and searching its entries.
#include <catalog/options_data.h>

#include <framework/base/paths.h>
#include <framework/base/text.h>
#include <framework/persist/app_paths.h>
#include <framework/persist/file_data_list.h>

namespace vyn {

VYN_IMPLEMENT_CLASS(TOptionData, TPersistent) {}
VYN_IMPLEMENT_CLASS(TOptionsData, TComponent) {
    b.field("FileName", &TOptionsData::FFileName, ti::TFileName());
    b.field("Path", &TOptionsData::FPath);
}

TOptionsData::TOptionsData(TComponent* owner) : TComponent(owner) {}

TOptionsData::~TOptionsData() = default;

void TOptionsData::Loaded() {
    TComponent::Loaded();
    if (!hasState(csDesigning)) loadOptions();
}

void TOptionsData::loadOptions() {
    Clear();
    // FPath is prefixed to FFileName before normalizing, so FPath needs its own trailing
    // separator, for example "data/" with "VynOptions.dat".
    const std::string relative = normalizePath(FPath + FFileName);
    std::string fileName;
    // The current folder is tried first, so a copy there hides the one below the application
    // folder. When neither exists the entries stay cleared by the call above.
    if (FileExists(relative)) fileName = relative;
    else if (FileExists(appFolder() + relative)) fileName = appFolder() + relative;
    else return;
    try {
        parseOptions(readFileBytes(fileName));
    } catch (const Exception&) {
        Clear();  // an unreadable options file means no options, silently
    }
}

void TOptionsData::parseOptions(std::string_view text) {
    Clear();
    TOptionData* current = nullptr;
    for (const std::string& line : splitDataFileLines(text)) {
        // Each line starting with '[' opens a new entry. Lines before the first such line are
        // dropped, because current is still null.
        if (!line.empty() && line.front() == '[') {
            auto entry = std::make_unique<TOptionData>();
            // The first and last characters are cut whatever they are, so "[Small]" gives "Small",
            // while a lone "[" gives an empty name.
            entry->FName = line.size() >= 2 ? line.substr(1, line.size() - 2) : std::string();
            current = entry.get();
            FEntries.push_back(std::move(entry));
        } else if (current && !Trim(line).empty()) {
            current->FLines.Add(line);
        }
    }
}

int TOptionsData::indexOfEntry(std::string_view name) const {
    for (int i = 0; i < Count(); ++i)
        if (CompareText(FEntries[static_cast<std::size_t>(i)]->FName, name) >= 0) return i;
    return -1;
}

}  // namespace vyn
