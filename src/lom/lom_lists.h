// lom_lists.h - lists of part entries: the plain part list, the sorted index
// lists with their prefix index, and the product database's part lists.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <framework/persist/file_data_list.h>
#include <framework/persist/indexer.h>
#include <lom/lom_entry.h>

namespace vyn {

/// A list of part entries. IndexOfPartNo here is a linear search comparing
/// PartNo ignoring case.
class TBasePartList : public TYARVFileDataList {
    VYN_CLASS(TBasePartList)
public:
    explicit TBasePartList(bool ownsItems = true) { SetOwnsItems(ownsItems); }

    const TClass* ItemClass() const override { return TBasePartEntry::StaticClass(); }
    virtual int IndexOfPartNo(std::string_view partNo);
    TBasePartEntry* PartEntries(int index) const { return static_cast<TBasePartEntry*>(List().Items(index)); }
};

/// The entries of an owning list (not owned here), sorted by key ignoring case,
/// with a prefix index (depth 4) from each key prefix to the first sorted
/// position that has it. A look-up compares the 32-bit key hash before the text.
class TIndexedList : public TBasePartList {
    VYN_CLASS(TIndexedList)
public:
    TIndexedList();
    ~TIndexedList() override;

    /// The key of an entry and its stored hash (of the upper-cased key).
    virtual const std::string& KeyOf(const TBasePartEntry& entry) const;
    virtual std::uint32_t HashOf(const TBasePartEntry& entry) const;

    /// Clears, adds every entry of `owner` in list order, sorts, and rebuilds
    /// the prefix index and the hash table.
    void Rebuild(const TBasePartList& owner);
    /// The position in the owning list of an entry whose key equals `key`
    /// ignoring case; -1 when none. Among equal keys the one first in the
    /// owning list is answered.
    int Find(std::string_view key) const;
    /// Where the prefix index starts the search for `key` (0 when not even its
    /// first character is known).
    int PrefixStart(std::string_view key) const { return FIndexer.Find(key); }
    const TYARVIndexer& Indexer() const { return FIndexer; }
    /// The position in the owning list of the entry at sorted position `index`.
    int OwnerIndex(int index) const { return static_cast<int>(FOwnerPos.at(static_cast<std::size_t>(index))); }

private:
    // A hit is decided from the slot and the key text alone, without going
    // through the sorted list and the entry.
    struct Slot {
        std::uint32_t hash;
        std::uint32_t owner;  // position in the owning list; kEmpty when unused
        const std::string* key;
    };
    static constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;
    std::size_t slotOf(std::uint32_t hash) const;

    TYARVIndexer FIndexer;
    std::vector<std::uint32_t> FOwnerPos;
    std::vector<Slot> FTable;
    std::uint32_t FMask = 0;
};

/// Sorted by PartNo.
class TPartIndexedList : public TIndexedList {
    VYN_CLASS(TPartIndexedList)
public:
    const std::string& KeyOf(const TBasePartEntry& entry) const override { return entry.PartNo(); }
    std::uint32_t HashOf(const TBasePartEntry& entry) const override { return entry.PartNoHash(); }
};

/// Sorted by RootPartNumber.
class TRootIndexedPartList : public TIndexedList {
    VYN_CLASS(TRootIndexedPartList)
public:
    const std::string& KeyOf(const TBasePartEntry& entry) const override { return entry.RootPartNumber(); }
    std::uint32_t HashOf(const TBasePartEntry& entry) const override { return entry.RootPartNoHash(); }
};

/// A list of TLOMEntry with the two index lists. The indexes are rebuilt by
/// RebuildIndexes (the parser does so after loading); a look-up on a list that
/// changed since rebuilds them first, so a look-up never answers from a stale index.
class TLOMDataList : public TBasePartList {
    VYN_CLASS(TLOMDataList)
public:
    explicit TLOMDataList(bool ownsItems = true);
    ~TLOMDataList() override;

    const TClass* ItemClass() const override { return TLOMEntry::StaticClass(); }
    TLOMEntry* Items(int index) const { return static_cast<TLOMEntry*>(List().Items(index)); }
    /// Appends a new entry with its list index set to its position.
    virtual TLOMEntry* AddEntry();
    int Add(TObject* item) override;
    int IndexOfPartNo(std::string_view partNo) override;
    int IndexOfRootPartNo(std::string_view rootPartNo);
    void RebuildIndexes();
    void Notify(TObject* item, TListNotification action) override;

    TPartIndexedList& PartIndex();
    TRootIndexedPartList& RootIndex();

private:
    void ensureIndexes();
    std::unique_ptr<TPartIndexedList> FPartIndex;
    std::unique_ptr<TRootIndexedPartList> FRootIndex;
    bool FIndexStale = true;
};

/// The global part list: owns every entry of the database, in file order.
class TLOMPartList : public TLOMDataList {
    VYN_CLASS(TLOMPartList)
public:
    explicit TLOMPartList(bool ownsItems = true) : TLOMDataList(ownsItems) {}
};

/// A node's parts: refers to entries of the global part list.
class TLOMParts : public TLOMPartList {
    VYN_CLASS(TLOMParts)
public:
    TLOMParts() : TLOMPartList(false) {}
};

}  // namespace vyn
