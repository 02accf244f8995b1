// lom_lists.cpp - part lists and their sorted index lists.
#include <lom/lom_lists.h>

#include <algorithm>
#include <bit>
#include <cstring>

#include <framework/base/format.h>
#include <framework/base/text.h>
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

std::uint32_t mixHash(std::uint32_t h) {
    // The ELF hash keeps little entropy in its low bits for short keys.
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(h) * 0x9E3779B97F4A7C15ull) >> 32);
}

}  // namespace

TIndexedList::TIndexedList() : TBasePartList(false) { FIndexer.SetMaxDepth(4); }
TIndexedList::~TIndexedList() = default;

const std::string& TIndexedList::KeyOf(const TBasePartEntry& entry) const { return entry.PartNo(); }
std::uint32_t TIndexedList::HashOf(const TBasePartEntry& entry) const { return entry.PartNoHash(); }

std::size_t TIndexedList::slotOf(std::uint32_t hash) const { return mixHash(hash) & FMask; }

void TIndexedList::Rebuild(const TBasePartList& owner) {
    Clear();
    FIndexer.Clear();
    FOwnerPos.clear();

    // What the sort needs of a key without touching the entry again: its first
    // 16 upper-cased bytes and its length. Keys of at most 16 bytes compare fully here.
    struct Rec {
        std::uint64_t prefix;
        std::uint64_t prefix2;
        const std::string* key;
        TBasePartEntry* entry;
        std::uint32_t size;
        std::uint32_t pos;
        std::uint32_t hash;
    };
    auto compareKeys = [](const Rec& a, const Rec& b) -> int {
        if (a.prefix != b.prefix) return a.prefix < b.prefix ? -1 : 1;
        if (a.prefix2 != b.prefix2) return a.prefix2 < b.prefix2 ? -1 : 1;
        if (a.size <= 16 && b.size <= 16) return a.size == b.size ? 0 : (a.size < b.size ? -1 : 1);
        return CompareText(*a.key, *b.key);
    };
    const int count = owner.Count();
    std::vector<Rec> recs;
    recs.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        TBasePartEntry* entry = owner.PartEntries(i);
        const std::string& key = KeyOf(*entry);
        recs.push_back({sortPrefix(key), sortPrefix(key, 8), &key, entry, static_cast<std::uint32_t>(key.size()),
                        static_cast<std::uint32_t>(i), HashOf(*entry)});
    }
    // Equal keys keep list order, so a look-up answers the first of duplicates.
    std::sort(recs.begin(), recs.end(), [&](const Rec& a, const Rec& b) {
        if (const int c = compareKeys(a, b); c != 0) return c < 0;
        return a.pos < b.pos;
    });

    FOwnerPos.reserve(recs.size());
    for (const Rec& r : recs) {
        List().Add(r.entry);
        FOwnerPos.push_back(r.pos);
    }

    // One slot per distinct key (its first sorted position); twice as many slots.
    std::size_t size = 16;
    while (size < recs.size() * 2) size <<= 1;
    FTable.assign(size, Slot{0, kEmpty, nullptr});
    FMask = static_cast<std::uint32_t>(size - 1);
    for (std::size_t i = 0; i < recs.size(); ++i) {
        if (i > 0 && compareKeys(recs[i], recs[i - 1]) == 0) continue;
        std::size_t s = slotOf(recs[i].hash);
        while (FTable[s].owner != kEmpty) s = (s + 1) & FMask;
        FTable[s] = Slot{recs[i].hash, recs[i].pos, recs[i].key};
    }

    // Later keys with an already indexed 4-character prefix would only walk
    // existing nodes, so only the first key of each prefix is added.
    auto prefix4 = [](const Rec& r) { return std::pair(r.prefix >> 32, std::min<std::uint32_t>(r.size, 4)); };
    for (std::size_t i = 0; i < recs.size(); ++i) {
        if (i > 0 && prefix4(recs[i]) == prefix4(recs[i - 1])) continue;
        FIndexer.Add(*recs[i].key, static_cast<int>(i));
    }
}

int TIndexedList::Find(std::string_view key) const {
    if (FTable.empty()) return -1;
    const std::uint32_t hash = ElfHashUpper(key);
    for (std::size_t s = slotOf(hash); FTable[s].owner != kEmpty; s = (s + 1) & FMask) {
        const Slot& slot = FTable[s];
        if (slot.hash == hash && SameText(*slot.key, key)) return static_cast<int>(slot.owner);
    }
    return -1;
}

// ---- TLOMDataList ----

TLOMDataList::TLOMDataList(bool ownsItems) : TBasePartList(ownsItems) {}
TLOMDataList::~TLOMDataList() {
    // The index lists refer to our entries: drop them before the entries go.
    FPartIndex.reset();
    FRootIndex.reset();
}

TLOMEntry* TLOMDataList::AddEntry() {
    auto entry = std::make_unique<TLOMEntry>();
    TLOMEntry* raw = entry.get();
    raw->SetListIndex(Count());
    TBasePartList::Add(entry.release());
    return raw;
}

int TLOMDataList::Add(TObject* item) {
    if (item && !as<TLOMEntry>(item)) throw EYarvException(Format("%0s is not a TLOMEntry", {item->ClassName()}));
    return TBasePartList::Add(item);
}

void TLOMDataList::Notify(TObject* item, TListNotification action) {
    FIndexStale = true;
    TBasePartList::Notify(item, action);
}

TPartIndexedList& TLOMDataList::PartIndex() {
    if (!FPartIndex) FPartIndex = std::make_unique<TPartIndexedList>();
    return *FPartIndex;
}

TRootIndexedPartList& TLOMDataList::RootIndex() {
    if (!FRootIndex) FRootIndex = std::make_unique<TRootIndexedPartList>();
    return *FRootIndex;
}

void TLOMDataList::RebuildIndexes() {
    PartIndex().Rebuild(*this);
    RootIndex().Rebuild(*this);
    FIndexStale = false;
}

void TLOMDataList::ensureIndexes() {
    if (FIndexStale || !FPartIndex || !FRootIndex) RebuildIndexes();
}

int TLOMDataList::IndexOfPartNo(std::string_view partNo) {
    ensureIndexes();
    return FPartIndex->Find(partNo);
}

int TLOMDataList::IndexOfRootPartNo(std::string_view rootPartNo) {
    ensureIndexes();
    return FRootIndex->Find(rootPartNo);
}

}  // namespace vyn
