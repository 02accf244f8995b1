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

constexpr std::size_t kPerBlock = 4096;
constexpr std::size_t kBlockBytes = kPerBlock * sizeof(TLOMEntry);

struct Range {
    std::uintptr_t begin;
    TEntryBlocks* owner;
};

// Every live block, by address (GUI thread only, like the lists).
std::vector<Range>& ranges() {
    static std::vector<Range> all;
    return all;
}

}  // namespace

TEntryBlocks::~TEntryBlocks() {
    std::vector<Range>& all = ranges();
    std::erase_if(all, [this](const Range& r) { return r.owner == this; });
    for (void* block : blocks_) ::operator delete(block);
}

TLOMEntry* TEntryBlocks::create() {
    if (blocks_.empty() || used_ == kPerBlock) {
        void* block = ::operator new(kBlockBytes);
        blocks_.push_back(block);
        used_ = 0;
        std::vector<Range>& all = ranges();
        const Range range{reinterpret_cast<std::uintptr_t>(block), this};
        all.insert(std::upper_bound(all.begin(), all.end(), range,
                                    [](const Range& a, const Range& b) { return a.begin < b.begin; }),
                   range);
    }
    auto* place = static_cast<TLOMEntry*>(blocks_.back()) + used_;
    TLOMEntry* entry = ::new (place) TLOMEntry();
    ++used_;
    ++live_;
    return entry;
}

void TEntryBlocks::destroyLast(TLOMEntry* entry) {
    entry->~TLOMEntry();
    --live_;
    if (!blocks_.empty() && used_ > 0 && entry == static_cast<TLOMEntry*>(blocks_.back()) + (used_ - 1)) --used_;
}

TEntryBlocks* TEntryBlocks::owning(const void* p) {
    const std::vector<Range>& all = ranges();
    if (all.empty()) return nullptr;
    const auto address = reinterpret_cast<std::uintptr_t>(p);
    auto it = std::upper_bound(all.begin(), all.end(), address,
                               [](std::uintptr_t a, const Range& r) { return a < r.begin; });
    if (it == all.begin()) return nullptr;
    --it;
    return address - it->begin < kBlockBytes ? it->owner : nullptr;
}

}  // namespace detail

void TBasePartEntry::operator delete(void* p, std::size_t size) noexcept {
    if (detail::TEntryBlocks* blocks = detail::TEntryBlocks::owning(p)) {
        blocks->released();
        return;
    }
    ::operator delete(p, size);
}

}  // namespace vyn
