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
    // Looked up by the keyed hash of the look-up tables, not by the 32-bit hash
    // above: names that share that hash (whole families do) would make every
    // look-up walk all of them.
    std::unordered_multimap<std::uint64_t, int> byKey_;
};

/// The table shared by every entry of every list (GUI thread only).
TGraphicFiles& GraphicFiles();

}  // namespace vyn
