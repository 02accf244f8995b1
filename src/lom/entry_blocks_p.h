// entry_blocks_p.h - the blocks a product database's part list builds its entries in.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace vyn {

class TLOMEntry;

namespace detail {

/// Entries in large blocks instead of one heap object each, and the file
/// texts they refer to. Entries are made here and destroyed by `delete` as
/// usual (TBasePartEntry's operator delete knows the blocks and frees nothing);
/// the blocks and texts go when this goes, so every entry made here must be
/// gone by then.
class TEntryBlocks {
public:
    TEntryBlocks() = default;
    TEntryBlocks(const TEntryBlocks&) = delete;
    TEntryBlocks& operator=(const TEntryBlocks&) = delete;
    ~TEntryBlocks();

    /// A new entry in the next free place.
    TLOMEntry* create();
    /// Destroys the entry made last and gives its place back.
    void destroyLast(TLOMEntry* entry);
    /// Entries made here and not destroyed yet.
    std::size_t live() const { return live_; }
    /// Keeps bytes that entries refer to.
    void keep(std::unique_ptr<char[]> bytes) { texts_.push_back(std::move(bytes)); }

    /// The blocks holding `p`, or null: called for every entry deleted.
    static TEntryBlocks* owning(const void* p);
    void released() { --live_; }

private:
    std::vector<void*> blocks_;
    std::size_t used_ = 0;  // places taken in the last block
    std::size_t live_ = 0;
    std::vector<std::unique_ptr<char[]>> texts_;
};

}  // namespace detail
}  // namespace vyn
