// graphic_files.h - TGraphicFiles: the process-wide table of picture names of the product database.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vyn {

/// Each distinct picture name is kept once (names compared ignoring case), with
/// the hash of its upper-cased text; entries keep the index of their name.
class TGraphicFiles {
public:
    /// The index of `name`, appending it when absent.
    int Add(std::string_view name);
    /// The index of `name`; -1 when absent.
    int IndexOf(std::string_view name) const;
    int Count() const { return static_cast<int>(names_.size()); }
    /// The stored name; empty for an index out of range.
    const std::string& Names(int index) const;
    std::uint32_t Hashes(int index) const;
    void Clear();

private:
    std::vector<std::string> names_;
    std::vector<std::uint32_t> hashes_;
    std::unordered_multimap<std::uint32_t, int> byHash_;
};

/// The table shared by every entry of every list (GUI thread only).
TGraphicFiles& GraphicFiles();

}  // namespace vyn
