// entry_blocks_p.h - the blocks a product database's part list builds its entries in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <memory>

namespace vyn {

class TLOMEntry;

namespace detail {

/// Entries in large blocks instead of one heap object each, and the file
/// texts they refer to. Entries are made here and destroyed by `delete` as
/// usual (TBasePartEntry's operator delete knows the blocks and frees nothing),
/// or all at once by destroyAll; the blocks and texts go when this goes, so
/// every entry made here must be gone by then.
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
    /// Whether `p` is the place of the entry made last.
    bool isLast(const void* p) const;
    /// Destroys every entry made here that is still alive, in the order made:
    /// one pass over the blocks instead of a million separate deletes.
    void destroyAll();
    /// Entries made here and not destroyed yet.
    std::size_t live() const { return live_; }
    /// Keeps bytes that entries refer to.
    void keep(std::unique_ptr<char[]> bytes) { texts_.push_back(std::move(bytes)); }

    /// The blocks holding `p`, or null: called for every entry deleted.
    static TEntryBlocks* owning(const void* p);
    /// Counts an edit of the part or root number of the entry at `p` when it
    /// lives in blocks (a database's entry); quote lines and other entries on
    /// the heap are not counted.
    static void noteKeyEdit(const void* p);
    /// Edits counted so far, in every database of the process. A look-up
    /// table built when this had the value it has now can trust the key texts
    /// it copied.
    static std::uint64_t keyEdits();
    /// An entry of these blocks was destroyed by delete.
    void released(const void* p);

private:
    std::size_t placeOf(const void* p) const;
    void setLive(std::size_t place, bool on) {
        const std::uint64_t bit = std::uint64_t{1} << (place % 64);
        if (on) live_bits_[place / 64] |= bit;
        else live_bits_[place / 64] &= ~bit;
    }

    struct FreeBlock {
        void operator()(void* p) const { ::operator delete(p); }
    };
    std::vector<std::unique_ptr<void, FreeBlock>> blocks_;
    std::size_t used_ = 0;  // places taken in the last block
    std::size_t live_ = 0;
    std::vector<std::uint64_t> live_bits_;  // one bit per place, in the order made
    std::vector<std::unique_ptr<char[]>> texts_;
};

}  // namespace detail
}  // namespace vyn
