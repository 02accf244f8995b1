// lom_lists.cpp - part lists and their sorted index lists.
#include <lom/lom_lists.h>

#include <algorithm>
#include <bit>
#include <cstring>

#include <framework/base/format.h>
#include <framework/base/text.h>
#include <lom/entry_blocks_p.h>
#include <lom/lom_hash.h>

namespace vyn {

VYN_IMPLEMENT_CLASS(TBasePartList, TYARVFileDataList) {}
VYN_IMPLEMENT_CLASS(TIndexedList, TBasePartList) {}
VYN_IMPLEMENT_CLASS(TPartIndexedList, TIndexedList) {}
VYN_IMPLEMENT_CLASS(TRootIndexedPartList, TIndexedList) {}
VYN_IMPLEMENT_CLASS(TLOMDataList, TBasePartList) {}
VYN_IMPLEMENT_CLASS(TLOMPartList, TLOMDataList) {}
VYN_IMPLEMENT_CLASS(TLOMParts, TLOMPartList) {}

int TBasePartList::IndexOfPartNo(std::string_view partNo) {
    for (int i = 0; i < Count(); ++i)
        if (SameText(PartEntries(i)->PartNo(), partNo)) return i;
    return -1;
}

// ---- TIndexedList ----

namespace {

// Eight upper-cased bytes from `from`, big-endian, zero-padded: comparing these
// orders keys as CompareText does, as far as those bytes decide.
std::uint64_t sortPrefix(std::string_view key, std::size_t from = 0) {
    std::uint64_t k = 0;
    for (std::size_t i = from; i < from + 8; ++i)
        k = (k << 8) | (i < key.size() ? static_cast<unsigned char>(upperAscii(key[i])) : 0u);
    return k;
}

}  // namespace

TIndexedList::TIndexedList() : TBasePartList(false) { FIndexer.SetMaxDepth(4); }
TIndexedList::~TIndexedList() = default;

const TEntryText& TIndexedList::KeyText(const TBasePartEntry& entry) const { return entry.PartNoText(); }

void TIndexedList::Rebuild(const TBasePartList& owner) {
    RebuildTable(owner);

    // What the sort needs of a key without touching the entry again: its first
    // 16 upper-cased bytes and its length. Keys of at most 16 bytes compare fully here.
    struct Rec {
        std::uint64_t prefix;
        std::uint64_t prefix2;
        std::string_view key;
        TBasePartEntry* entry;
        std::uint32_t pos;
    };
    auto compareKeys = [](const Rec& a, const Rec& b) -> int {
        if (a.prefix != b.prefix) return a.prefix < b.prefix ? -1 : 1;
        if (a.prefix2 != b.prefix2) return a.prefix2 < b.prefix2 ? -1 : 1;
        if (a.key.size() <= 16 && b.key.size() <= 16)
            return a.key.size() == b.key.size() ? 0 : (a.key.size() < b.key.size() ? -1 : 1);
        return CompareText(a.key, b.key);
    };
    const int count = owner.Count();
    std::vector<Rec> recs;
    recs.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        TBasePartEntry* entry = owner.PartEntries(i);
        const std::string_view key = KeyOf(*entry);
        recs.push_back({sortPrefix(key), sortPrefix(key, 8), key, entry, static_cast<std::uint32_t>(i)});
    }
    // Equal keys keep list order.
    std::sort(recs.begin(), recs.end(), [&](const Rec& a, const Rec& b) {
        if (const int c = compareKeys(a, b); c != 0) return c < 0;
        return a.pos < b.pos;
    });

    FOwnerPos.reserve(recs.size());
    for (const Rec& r : recs) {
        List().Add(r.entry);
        FOwnerPos.push_back(r.pos);
    }

    // Later keys with an already indexed 4-character prefix would only walk
    // existing nodes, so only the first key of each prefix is added.
    auto prefix4 = [](const Rec& r) {
        return std::pair(r.prefix >> 32, std::min<std::size_t>(r.key.size(), 4));
    };
    for (std::size_t i = 0; i < recs.size(); ++i) {
        if (i > 0 && prefix4(recs[i]) == prefix4(recs[i - 1])) continue;
        FIndexer.Add(recs[i].key, static_cast<int>(i));
    }
}

void TIndexedList::RebuildTable(const TBasePartList& owner) {
    Clear();
    FIndexer.Clear();
    FOwnerPos.clear();
    FOwner = &owner;

    // Two slots for every three keys, at least.
    const auto count = static_cast<std::size_t>(owner.Count());
    FSize = std::max<std::size_t>(16, count + count / 2 + 1);
    FTable = std::make_unique_for_overwrite<Slot[]>(FSize);
    Slot* table = FTable.get();
    for (std::size_t s = 0; s < FSize; ++s) table[s] = Slot{nullptr, kEmpty, 0, 0};
    const THashKey& hashKey = TableHashKey();
    FKeyEditsAtBuild = detail::TEntryBlocks::keyEdits();

    // The keys are hashed a batch ahead of their insertion, with their home
    // slots fetched meanwhile: a table of millions of slots is mostly out of
    // the cache, and waiting for each slot in turn is most of the cost.
    constexpr std::size_t kBatch = 16;
    struct Pending {
        std::uint64_t hash;
        const TEntryText* key;
    };
    Pending batch[kBatch];
    for (std::size_t first = 0; first < count; first += kBatch) {
        const std::size_t n = std::min(kBatch, count - first);
        for (std::size_t j = 0; j < n; ++j) {
            const TEntryText& key = KeyText(*owner.PartEntries(static_cast<int>(first + j)));
            batch[j] = {KeyedHashUpper(key.view(), hashKey), &key};
            __builtin_prefetch(&table[home(batch[j].hash)], 1);
        }
        // In list order, so that of equal keys the first one holds the slot.
        for (std::size_t j = 0; j < n; ++j) {
            const std::string_view key = batch[j].key->view();
            const auto tag = static_cast<std::uint16_t>(batch[j].hash >> 48);
            std::size_t s = home(batch[j].hash);
            bool seen = false;
            for (; table[s].owner != kEmpty; s = nextSlot(s))
                if (table[s].tag == tag && slotHolds(table[s], key)) {
                    seen = true;
                    break;
                }
            if (seen) continue;
            const bool direct = !batch[j].key->owned() && key.size() <= 0xFFFF;
            table[s] = Slot{direct ? key.data() : nullptr, static_cast<std::uint32_t>(first + j),
                            static_cast<std::uint16_t>(direct ? key.size() : 0), tag};
        }
    }
}

bool TIndexedList::slotHolds(const Slot& slot, std::string_view key) const {
    if (slot.text) return SameText(std::string_view(slot.text, slot.length), key);
    return SameText(KeyOf(*FOwner->PartEntries(static_cast<int>(slot.owner))), key);
}

int TIndexedList::Find(std::string_view key) const {
    if (!FOwner || FSize == 0) return -1;
    const std::uint64_t hash = KeyedHashUpper(key, TableHashKey());
    const auto tag = static_cast<std::uint16_t>(hash >> 48);
    const Slot* table = FTable.get();
    // Unless a database entry's key was edited since the build, the texts the
    // slots hold are the keys; else the entry's key as it is now answers.
    const bool textsHold = detail::TEntryBlocks::keyEdits() == FKeyEditsAtBuild;
    for (std::size_t s = home(hash); table[s].owner != kEmpty; s = nextSlot(s)) {
        const Slot& slot = table[s];
        if (slot.tag != tag) continue;
        if (slot.text && textsHold) {
            if (SameText(std::string_view(slot.text, slot.length), key)) return static_cast<int>(slot.owner);
            continue;
        }
        const TBasePartEntry& entry = *FOwner->PartEntries(static_cast<int>(slot.owner));
        if (slot.text) {
            if (!SameText(std::string_view(slot.text, slot.length), key)) continue;
            const TEntryText& now = KeyText(entry);
            if (now.view().data() == slot.text && now.size() == slot.length) return static_cast<int>(slot.owner);
        }
        if (SameText(KeyOf(entry), key)) return static_cast<int>(slot.owner);
    }
    return -1;
}

// ---- TLOMDataList ----

TLOMDataList::TLOMDataList(bool ownsItems) : TBasePartList(ownsItems) {}
TLOMDataList::~TLOMDataList() {
    // The index lists refer to our entries: drop them before the entries go.
    FPartIndex.reset();
    FRootIndex.reset();
    // Entries in the blocks go before the blocks do.
    if (FBlocks) Clear();
}

detail::TEntryBlocks& TLOMDataList::blocks() {
    if (!FBlocks) FBlocks = std::make_unique<detail::TEntryBlocks>();
    return *FBlocks;
}

TLOMEntry* TLOMDataList::AddEntry() {
    if (OwnsItems()) {
        TLOMEntry* entry = MakeNew();
        AppendNew(entry);
        return entry;
    }
    auto entry = std::make_unique<TLOMEntry>();
    TLOMEntry* raw = entry.get();
    raw->SetListIndex(Count());
    TBasePartList::Add(entry.release());
    return raw;
}

void TLOMDataList::FreeAll() {
    const auto count = static_cast<std::size_t>(Count());
    if (FBlocks && OwnsItems() && FInBlocks == count && FBlocks->live() == count) {
        // Every item is an entry of the blocks, each listed once: the blocks
        // destroy them in one pass, in the order made.
        FFreeing = true;
        List().Clear();
        FFreeing = false;
        FInBlocks = 0;
        FBlocks->destroyAll();
    } else {
        TBasePartList::FreeAll();
    }
    if (FBlocks && FBlocks->live() == 0) FBlocks.reset();
}

TLOMEntry* TLOMDataList::MakeNew() { return blocks().create(); }

void TLOMDataList::AppendNew(TLOMEntry* entry) {
    entry->SetListIndex(Count());
    TBasePartList::Add(entry);
}

void TLOMDataList::ResetNew(TLOMEntry*& entry) {
    blocks().destroyLast(entry);
    entry = blocks().create();
}

void TLOMDataList::DropNew(TLOMEntry* entry) { blocks().destroyLast(entry); }

void TLOMDataList::KeepFileText(std::unique_ptr<char[]> bytes) { blocks().keep(std::move(bytes)); }

int TLOMDataList::Add(TObject* item) {
    if (item && !as<TLOMEntry>(item)) throw EYarvException(Format("%0s is not a TLOMEntry", {item->ClassName()}));
    return TBasePartList::Add(item);
}

void TLOMDataList::Notify(TObject* item, TListNotification action) {
    if (FBlocks && item && !FFreeing) {
        // Entries are placed in the blocks as TLOMEntry, whose address their TObject shares.
        if (action == TListNotification::lnAdded) {
            if (FBlocks->isLast(item) || detail::TEntryBlocks::owning(item) == FBlocks.get()) ++FInBlocks;
        } else if (detail::TEntryBlocks::owning(item) == FBlocks.get()) {
            --FInBlocks;
        }
    }
    FPartState = IndexState::Stale;
    FRootState = IndexState::Stale;
    TBasePartList::Notify(item, action);
}

TPartIndexedList& TLOMDataList::PartIndex() {
    if (!FPartIndex) FPartIndex = std::make_unique<TPartIndexedList>();
    if (FPartState != IndexState::Sorted) {
        FPartIndex->Rebuild(*this);
        FPartState = IndexState::Sorted;
    }
    return *FPartIndex;
}

TRootIndexedPartList& TLOMDataList::RootIndex() {
    if (!FRootIndex) FRootIndex = std::make_unique<TRootIndexedPartList>();
    if (FRootState != IndexState::Sorted) {
        FRootIndex->Rebuild(*this);
        FRootState = IndexState::Sorted;
    }
    return *FRootIndex;
}

void TLOMDataList::RebuildIndexes() {
    FRootState = IndexState::Stale;
    if (!FPartIndex) FPartIndex = std::make_unique<TPartIndexedList>();
    FPartIndex->RebuildTable(*this);
    FPartState = IndexState::Table;
}

int TLOMDataList::IndexOfPartNo(std::string_view partNo) {
    if (FPartState == IndexState::Stale) RebuildIndexes();
    return FPartIndex->Find(partNo);
}

int TLOMDataList::IndexOfRootPartNo(std::string_view rootPartNo) {
    if (!FRootIndex) FRootIndex = std::make_unique<TRootIndexedPartList>();
    if (FRootState == IndexState::Stale) {
        FRootIndex->RebuildTable(*this);
        FRootState = IndexState::Table;
    }
    return FRootIndex->Find(rootPartNo);
}

}  // namespace vyn
