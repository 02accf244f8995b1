// graphic_files.cpp - the picture-name table.
#include <lom/graphic_files.h>

#include <framework/base/text.h>
#include <lom/lom_hash.h>

namespace vyn {

// Candidates share the keyed hash of the upper-cased name and are then compared ignoring case. The
// lowest matching index wins.
int TGraphicFiles::IndexOf(std::string_view name) const {
    auto [first, last] = byKey_.equal_range(KeyedHashUpper(name, TableHashKey()));
    int found = -1;
    for (auto it = first; it != last; ++it)
        if (SameText(names_[static_cast<std::size_t>(it->second)], name) && (found < 0 || it->second < found))
            found = it->second;
    return found;
}

int TGraphicFiles::Add(std::string_view name) {
    // An existing name returns its old index. Otherwise the name, its 32-bit hash and the keyed
    // lookup are appended together, so names_ and hashes_ share indexes.
    if (const int index = IndexOf(name); index >= 0) return index;
    const int index = Count();
    names_.emplace_back(name);
    hashes_.push_back(ElfHashUpper(name));
    byKey_.emplace(KeyedHashUpper(name, TableHashKey()), index);
    return index;
}

const std::string& TGraphicFiles::Names(int index) const {
    // A static empty string lets an out-of-range index still return a valid reference.
    static const std::string empty;
    return index >= 0 && index < Count() ? names_[static_cast<std::size_t>(index)] : empty;
}

std::uint32_t TGraphicFiles::Hashes(int index) const {
    // An out-of-range index gives 0.
    return index >= 0 && index < Count() ? hashes_[static_cast<std::size_t>(index)] : 0;
}

void TGraphicFiles::Clear() {
    names_.clear();
    hashes_.clear();
    byKey_.clear();
}

TGraphicFiles& GraphicFiles() {
    static TGraphicFiles table;
    return table;
}

}  // namespace vyn
