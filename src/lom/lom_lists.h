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
    std::string_view KeyOf(const TBasePartEntry& entry) const { return KeyText(entry).view(); }
    /// The text holding the key of an entry.
    virtual const TEntryText& KeyText(const TBasePartEntry& entry) const;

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
    // A slot holds the key's position in the owning list and 16 bits of its
    // hash, to skip most other keys without reading their text. A key read
    // from the database file (which lives as long as the entries) is also
    // held as a pointer and length, so that a look-up reads the slot and the
    // text only, not the list and the entry, while no database key has been
    // edited since the build; other keys (own copies that an edit could
    // free) are read through their entry.
    struct Slot {
        const char* text;      // null: read the key through the entry
        std::uint32_t owner;   // kEmpty when unused
        std::uint16_t length;  // of `text`
        std::uint16_t tag;
    };
    static constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;
    std::size_t home(std::uint64_t hash) const {
        return static_cast<std::size_t>((static_cast<std::uint64_t>(static_cast<std::uint32_t>(hash)) * FSize) >> 32);
    }
    std::size_t nextSlot(std::size_t s) const { return s + 1 == FSize ? 0 : s + 1; }
    bool slotHolds(const Slot& slot, std::string_view key) const;

    const TBasePartList* FOwner = nullptr;
    TYARVIndexer FIndexer;
    std::vector<std::uint32_t> FOwnerPos;
    std::unique_ptr<Slot[]> FTable;
    std::uint64_t FKeyEditsAtBuild = 0;  // database key edits counted when built
    std::size_t FSize = 0;  // slots in FTable
};

/// Sorted by PartNo.
class TPartIndexedList : public TIndexedList {
    VYN_CLASS(TPartIndexedList)
public:
    const TEntryText& KeyText(const TBasePartEntry& entry) const override { return entry.PartNoText(); }
};

/// Sorted by RootPartNumber.
class TRootIndexedPartList : public TIndexedList {
    VYN_CLASS(TRootIndexedPartList)
public:
    const TEntryText& KeyText(const TBasePartEntry& entry) const override { return entry.RootPartNumberText(); }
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
    /// Adds an entry of another list without checking its class (a node's parts).
    void AddPart(TLOMEntry* entry) { TBasePartList::Add(entry); }
    /// Frees the entry blocks too once no entry made in them is left. When
    /// every item is an entry of the blocks, they are destroyed in one pass
    /// over the blocks.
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
    std::size_t FInBlocks = 0;  // items that are entries of FBlocks (counted once per time listed)
    bool FFreeing = false;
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
