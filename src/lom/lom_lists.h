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

namespace detail {
class TEntryBlocks;
}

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
/// position that has it, and a hash table from each distinct key to its first
/// position in the owning list, which answers the look-ups.
///
/// The table hashes with a key chosen at random (KeyedHashUpper), so its cost
/// does not depend on how the keys' own 32-bit hashes fall. Look-ups need only
/// the table: RebuildTable builds it alone, Rebuild also the sorted list and
/// the prefix index.
class TIndexedList : public TBasePartList {
    VYN_CLASS(TIndexedList)
public:
    TIndexedList();
    ~TIndexedList() override;

    /// The key of an entry.
    virtual std::string_view KeyOf(const TBasePartEntry& entry) const;

    /// Clears, adds every entry of `owner` in list order, sorts, and rebuilds
    /// the prefix index and the hash table.
    void Rebuild(const TBasePartList& owner);
    /// Only the hash table (the sorted list and the prefix index are emptied).
    void RebuildTable(const TBasePartList& owner);
    /// The position in the owning list of an entry whose key equals `key`
    /// ignoring case; -1 when none. Among equal keys the one first in the
    /// owning list is answered. `owner` must be unchanged since the rebuild.
    int Find(std::string_view key) const;
    /// Where the prefix index starts the search for `key` (0 when not even its
    /// first character is known).
    int PrefixStart(std::string_view key) const { return FIndexer.Find(key); }
    const TYARVIndexer& Indexer() const { return FIndexer; }
    /// The position in the owning list of the entry at sorted position `index`.
    int OwnerIndex(int index) const { return static_cast<int>(FOwnerPos.at(static_cast<std::size_t>(index))); }

private:
    // A slot holds the upper half of the key's hash, to skip most other keys
    // without reading their text, and the key's position in the owning list.
    struct Slot {
        std::uint32_t tag;
        std::uint32_t owner;  // kEmpty when unused
    };
    static constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;

    const TBasePartList* FOwner = nullptr;
    TYARVIndexer FIndexer;
    std::vector<std::uint32_t> FOwnerPos;
    std::vector<Slot> FTable;
    std::size_t FMask = 0;
};

/// Sorted by PartNo.
class TPartIndexedList : public TIndexedList {
    VYN_CLASS(TPartIndexedList)
public:
    std::string_view KeyOf(const TBasePartEntry& entry) const override { return entry.PartNo(); }
};

/// Sorted by RootPartNumber.
class TRootIndexedPartList : public TIndexedList {
    VYN_CLASS(TRootIndexedPartList)
public:
    std::string_view KeyOf(const TBasePartEntry& entry) const override { return entry.RootPartNumber(); }
};

/// A list of TLOMEntry with the two index lists. A look-up on a list that
/// changed since the last one rebuilds the look-up table it needs first, so it
/// never answers from a stale index; the sorted lists are built when asked for
/// (PartIndex, RootIndex). The parser calls RebuildIndexes after loading.
class TLOMDataList : public TBasePartList {
    VYN_CLASS(TLOMDataList)
public:
    explicit TLOMDataList(bool ownsItems = true);
    ~TLOMDataList() override;

    const TClass* ItemClass() const override { return TLOMEntry::StaticClass(); }
    TLOMEntry* Items(int index) const { return static_cast<TLOMEntry*>(List().Items(index)); }
    /// Appends a new entry with its list index set to its position. An owning
    /// list makes it in its entry blocks: it lives as long as the list.
    virtual TLOMEntry* AddEntry();
    int Add(TObject* item) override;
    /// Frees the entry blocks too once no entry made in them is left.
    void FreeAll() override;

    /// For the database parser, which fills an entry before it knows whether
    /// its line gives a part: an entry made in the entry blocks and not yet in
    /// the list. AppendNew appends it (list index set); ResetNew makes it fresh
    /// again for the next line; DropNew destroys it.
    TLOMEntry* MakeNew();
    void AppendNew(TLOMEntry* entry);
    void ResetNew(TLOMEntry*& entry);
    void DropNew(TLOMEntry* entry);
    /// Keeps bytes that entries of this list refer to (ReferFileText) for as
    /// long as the entry blocks live.
    void KeepFileText(std::unique_ptr<char[]> bytes);
    int IndexOfPartNo(std::string_view partNo) override;
    int IndexOfRootPartNo(std::string_view rootPartNo);
    /// Builds the part-number table now (the root-number table waits for its first look-up).
    void RebuildIndexes();
    void Notify(TObject* item, TListNotification action) override;

    /// The index lists, complete with their sorted entries and prefix index.
    TPartIndexedList& PartIndex();
    TRootIndexedPartList& RootIndex();

private:
    enum class IndexState : std::uint8_t { Stale, Table, Sorted };
    detail::TEntryBlocks& blocks();
    std::unique_ptr<detail::TEntryBlocks> FBlocks;
    std::unique_ptr<TPartIndexedList> FPartIndex;
    std::unique_ptr<TRootIndexedPartList> FRootIndex;
    IndexState FPartState = IndexState::Stale;
    IndexState FRootState = IndexState::Stale;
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
