// entry_blocks.cpp - entry blocks and the registry that tells a deleted entry
// whether it lives in one.
#include <lom/entry_blocks_p.h>

#include <algorithm>
#include <cstdint>
#include <new>

#include <lom/lom_entry.h>

namespace vyn {

namespace detail {

namespace {

// Entries are made 4096 to a block. kBlockBytes is the raw memory of one block, which create fills
// one place at a time.
constexpr std::size_t kPerBlock = 4096;
constexpr std::size_t kBlockBytes = kPerBlock * sizeof(TLOMEntry);

// One record per block, kept sorted by start address so that rangeOf can binary-search it.
struct Range {
    std::uintptr_t begin;
    TEntryBlocks* owner;
    std::size_t index;  // of the block among its owner's
};

// Every live block, by address (GUI thread only, like the lists).
std::vector<Range>& ranges() {
    static std::vector<Range> all;
    return all;
}

// Finds the block whose byte range holds p, or returns null.
const Range* rangeOf(const void* p) {
    const std::vector<Range>& all = ranges();
    if (all.empty()) return nullptr;
    const auto address = reinterpret_cast<std::uintptr_t>(p);
    auto it = std::upper_bound(all.begin(), all.end(), address,
                               [](std::uintptr_t a, const Range& r) { return a < r.begin; });
    // upper_bound gives the first block starting after p, so only the block before it can hold p.
    // If there is none, p lies below every block. Because that block starts at or before p, the
    // subtraction cannot wrap.
    if (it == all.begin()) return nullptr;
    --it;
    return address - it->begin < kBlockBytes ? &*it : nullptr;
}

}  // namespace

// Removes this owner's ranges so that owning() stops sending deletes to a destroyed object. The
// blocks themselves are freed afterwards by blocks_.
TEntryBlocks::~TEntryBlocks() {
    std::vector<Range>& all = ranges();
    std::erase_if(all, [this](const Range& r) { return r.owner == this; });
}

TLOMEntry* TEntryBlocks::create() {
    // A block is added when there is none or the last one is full. Its range is inserted at its
    // sorted position.
    if (blocks_.empty() || used_ == kPerBlock) {
        blocks_.emplace_back(::operator new(kBlockBytes));
        used_ = 0;
        std::vector<Range>& all = ranges();
        const Range range{reinterpret_cast<std::uintptr_t>(blocks_.back().get()), this, blocks_.size() - 1};
        all.insert(std::upper_bound(all.begin(), all.end(), range,
                                    [](const Range& a, const Range& b) { return a.begin < b.begin; }),
                   range);
    }
    // The place numbers every slot across all blocks. For example, the second block with used_ 10
    // gives 4096 + 10 = 4106, which is bit 10 of word 64.
    const std::size_t place = (blocks_.size() - 1) * kPerBlock + used_;
    // Places grow by at most one per call, so one new word is needed only when a place reaches a
    // multiple of 64.
    if (place / 64 >= live_bits_.size()) live_bits_.push_back(0);
    auto* at = static_cast<TLOMEntry*>(blocks_.back().get()) + used_;
    // Block memory is raw, so each entry is constructed in its slot with placement new.
    TLOMEntry* entry = ::new (at) TLOMEntry();
    setLive(place, true);
    ++used_;
    ++live_;
    return entry;
}

bool TEntryBlocks::isLast(const void* p) const {
    return !blocks_.empty() && used_ > 0 && p == static_cast<const TLOMEntry*>(blocks_.back().get()) + (used_ - 1);
}

void TEntryBlocks::destroyLast(TLOMEntry* entry) {
    const bool last = !blocks_.empty() && used_ > 0 &&
                      entry == static_cast<TLOMEntry*>(blocks_.back().get()) + (used_ - 1);
    // The place must be found before the destructor runs. used_ shrinks only for the entry made
    // last, so the next create reuses that slot.
    const std::size_t place = placeOf(entry);
    entry->~TLOMEntry();
    setLive(place, false);
    --live_;
    if (last) --used_;
}

// Only the first used_ slots of the last block hold entries. Slots whose bit is clear were already
// deleted and are skipped. The blocks stay allocated and used_ is unchanged.
void TEntryBlocks::destroyAll() {
    for (std::size_t b = 0; b < blocks_.size(); ++b) {
        const std::size_t count = b + 1 == blocks_.size() ? used_ : kPerBlock;
        auto* first = static_cast<TLOMEntry*>(blocks_[b].get());
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t place = b * kPerBlock + i;
            if ((live_bits_[place / 64] >> (place % 64) & 1) == 0) continue;
            first[i].~TLOMEntry();
            setLive(place, false);
            --live_;
        }
    }
}

std::size_t TEntryBlocks::placeOf(const void* p) const {
    const Range* range = rangeOf(p);
    const auto offset = reinterpret_cast<std::uintptr_t>(p) - range->begin;
    // The block's index times 4096, plus the slot within the block.
    return range->index * kPerBlock + offset / sizeof(TLOMEntry);
}

TEntryBlocks* TEntryBlocks::owning(const void* p) {
    const Range* range = rangeOf(p);
    return range ? range->owner : nullptr;
}

namespace {
std::uint64_t gKeyEdits = 0;
}

// One counter is shared by every TEntryBlocks. An address outside all blocks is not counted.
void TEntryBlocks::noteKeyEdit(const void* p) {
    if (owning(p)) ++gKeyEdits;
}

std::uint64_t TEntryBlocks::keyEdits() { return gKeyEdits; }

// Runs after the entry's destructor. It only clears the live bit and the count. used_ is
// untouched, so the slot is not handed out again.
void TEntryBlocks::released(const void* p) {
    setLive(placeOf(p), false);
    --live_;
}

}  // namespace detail

// An address inside a block frees nothing, because the block owns that memory. Any other address
// goes to the global operator delete.
void TBasePartEntry::operator delete(void* p, std::size_t size) noexcept {
    if (detail::TEntryBlocks* blocks = detail::TEntryBlocks::owning(p)) {
        blocks->released(p);
        return;
    }
    ::operator delete(p);
}

}  // namespace vyn
