// entry_text.h - TEntryText: a text field of a product-database entry.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vyn {

/// A text of a part entry: either its own copy, or a view of bytes that the
/// product database keeps for as long as the entry lives (the file it was read
/// from). A million entries read from one file hold their texts without one
/// allocation each. Half the size of std::string.
class TEntryText {
public:
    TEntryText() = default;
    TEntryText(const TEntryText& other) { assign(other.view()); }
    TEntryText& operator=(const TEntryText& other) {
        if (this != &other) assign(other.view());
        return *this;
    }
    ~TEntryText() { release(); }

    std::string_view view() const { return {FData, FSize}; }
    operator std::string_view() const { return view(); }
    bool empty() const { return FSize == 0; }
    std::size_t size() const { return FSize; }

    /// Keeps a copy of `text`.
    void assign(std::string_view text);
    /// Refers to `text` without copying; its bytes must outlive this object.
    void refer(std::string_view text) {
        if (text.size() > UINT32_MAX) throw std::length_error("entry text too long");
        release();
        FData = text.data();
        FSize = static_cast<std::uint32_t>(text.size());
    }
    void clear() {
        release();
        FData = "";
        FSize = 0;
    }

private:
    void release() {
        if (FOwned) delete[] FData;
        FOwned = false;
    }
    const char* FData = "";
    std::uint32_t FSize = 0;
    bool FOwned = false;
};

}  // namespace vyn
