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
/// allocation each. Half the size of std::string. (Packing it into twelve
/// bytes would leave its pointer unaligned, where leak checkers do not look
/// for pointers.)
class TEntryText {
public:
    TEntryText() = default;
    TEntryText(const TEntryText& other) { assign(other.view()); }
    TEntryText& operator=(const TEntryText& other) {
        if (this != &other) assign(other.view());
        return *this;
    }
    ~TEntryText() { release(); }

    /// The longest text held.
    static constexpr std::size_t kMaxSize = 0x7FFFFFFF;

    std::string_view view() const { return {FData, FSize}; }
    operator std::string_view() const { return view(); }
    bool empty() const { return FSize == 0; }
    /// Whether this holds its own copy (false: a view of bytes kept elsewhere).
    bool owned() const { return FOwned; }
    std::size_t size() const { return FSize; }

    /// Keeps a copy of `text`.
    void assign(std::string_view text);
    /// Refers to `text` without copying; its bytes must outlive this object.
    void refer(std::string_view text) {
        if (text.size() > kMaxSize) throw std::length_error("entry text too long");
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
