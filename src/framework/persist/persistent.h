// persistent.h - TYarvPersistent and TYarvPersistList: data objects and lists
// that save themselves to object streams, signed files and INI sections.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include <framework/base/exceptions.h>
#include <framework/properties/object.h>

namespace vyn {

class TStream;
class TFiler;
class TYARVSectionINIFile;
class TINISection;
class TYarvPersistList;

/// The 8 bytes that open a signed file; all zero means "no signature".
using TSignature = std::array<char, 8>;

/// Makes a signature from up to 8 characters (the rest are zero).
TSignature makeSignature(std::string_view text);
inline bool hasSignature(const TSignature& s) { return s[0] != 0; }

/// The byte content of a database blob field; the blob operations read and write it.
struct TBlobField {
    std::string Value;
};

/// Reports a property that could not be read; set `handled` to keep reading.
using TReaderErrorHandler = std::function<void(const std::string& message, bool& handled)>;

/// A data object that is not a component: saves itself as an object block, a
/// signed stream, a file, or INI sections. Virtual operations are declared in
/// the order the file formats' owners rely on.
class TYarvPersistent : public TPersistent {
    VYN_CLASS(TYarvPersistent)
public:
    TYarvPersistent() = default;

    /// Copies nothing: every data class copies its own fields.
    void Assign(const TPersistent* source) override;
    /// Properties written besides the published ones (a list's "PL").
    virtual void DefineProperties(TFiler& filer);

    /// One object block at the stream's position.
    virtual void SaveToStream(TStream& stream) const;
    /// Reads one object block into this object.
    virtual void LoadFromStream(TStream& stream);
    /// The object block inside an encrypted envelope.
    virtual void SaveToStreamEncrypted(TStream& stream, const std::string& key) const;
    virtual void LoadFromStreamEncrypted(TStream& stream, const std::string& key);
    /// Lets a list being read supply its items; `object` stays null to use the class's constructor.
    virtual void CreateItem(const std::string& ident, TObject*& object, const TClass* cls);
    /// A property that cannot be read; the base answers handled (the entry is skipped).
    virtual void ReaderError(const std::string& message, bool& handled);
    /// INI forms; the INI library provides them (see persist_ini_forms.h).
    virtual void WriteToINI(TYARVSectionINIFile& ini, TINISection* section);
    virtual void ReadFromINI(TYARVSectionINIFile& ini, TINISection& section);
    virtual void SetVersion(const std::string& version);
    virtual void GetSignature(TSignature& signature) const;
    virtual void GetVersion(std::string& version) const;
    virtual void GetININame(std::string& name) const;
    /// The class name without a leading "T" or "t".
    virtual void GetINISection(std::string& section) const;
    /// Reads one object block, creating an object of the class named in it.
    virtual std::unique_ptr<TPersistent> ReadNewObject(TStream& stream);
    virtual void Clear();
    /// Runs after every read.
    virtual void Loaded();
    /// Optional signature, then the envelope (non-empty key) or the object block.
    virtual void SaveToStreamSigned(TStream& stream, const std::string& key) const;
    /// Checks the signature (EInvalidFileSignature), then reads as above.
    virtual void LoadFromStreamSigned(TStream& stream, const std::string& key);
    virtual void LoadFromBlobField(const TBlobField& field);
    virtual void SaveToBlobField(TBlobField& field) const;
    /// EFileDoesNotExist "%0s : File Does Not Exist" when missing.
    virtual void LoadFromFile(const std::string& fileName, const std::string& key = {});
    /// Writes the signed stream; the file is replaced atomically.
    virtual void SaveToFile(const std::string& fileName, const std::string& key = {}) const;
    virtual void SaveToINIFile(const std::string& fileName, const std::string& prefix = {});
    virtual void LoadFromINIFile(const std::string& fileName, const std::string& prefix = {});
    virtual void AfterINIHook();
    virtual void ReadINIProperties(TYARVSectionINIFile& ini, int sectionNumber);
    /// The envelope of the signed form (signature inside the encryption).
    virtual void SaveToStreamEncryptedPlain(TStream& stream, const std::string& key) const;
    virtual void LoadFromStreamEncryptedSigned(TStream& stream, const std::string& key);
    virtual void SaveToBlobFieldEncrypted(TBlobField& field, const std::string& key) const;
    virtual void LoadFromBlobFieldEncrypted(const TBlobField& field, const std::string& key);

protected:
    /// Raises EInvalidFileSignature when the stream's next 8 bytes differ from the
    /// class's signature; reads nothing for a class without one.
    void checkSignature(TStream& stream) const;
};

enum class TListNotification { lnAdded, lnExtracted, lnDeleted };

/// A plain list of object references that reports every insertion and removal
/// to the list that owns it. It never frees anything itself.
class TYarvList {
public:
    explicit TYarvList(TYarvPersistList* owner) : owner_(owner) {}
    TYarvList(const TYarvList&) = delete;
    TYarvList& operator=(const TYarvList&) = delete;

    int Count() const { return static_cast<int>(items_.size()); }
    /// Raises EListError "List index out of bounds (%d)".
    TObject* Items(int index) const;
    int Add(TObject* item);
    void Insert(int index, TObject* item);
    /// Removes the entry (not the object).
    void Delete(int index);
    /// Removes the first entry of `item`; returns it, or null when absent.
    TObject* Extract(TObject* item);
    int IndexOf(const TObject* item) const;
    /// Removes every entry, then reports once with no item.
    void Clear();
    /// Orders the entries by `compare` (<0, 0, >0); equal entries keep their order.
    void Sort(const std::function<int(TObject*, TObject*)>& compare);
    void Exchange(int a, int b);
    const std::vector<TObject*>& items() const { return items_; }

private:
    void checkIndex(int index) const;
    TYarvPersistList* owner_;
    std::vector<TObject*> items_;
};

/// A persistent list of persistent objects. With the owns-items flag it frees
/// its items when they are deleted or cleared, and when it is destroyed.
/// Its object block carries the items in the binary property "PL".
class TYarvPersistList : public TYarvPersistent {
    VYN_CLASS(TYarvPersistList)
public:
    explicit TYarvPersistList(bool ownsItems = true);
    ~TYarvPersistList() override;

    /// Copies another list through a stream; other sources copy nothing.
    void Assign(const TPersistent* source) override;
    void DefineProperties(TFiler& filer) override;
    void LoadFromStreamSigned(TStream& stream, const std::string& key) override;

    /// The two halves of the "PL" property: reading frees every current item
    /// (whatever the flag), takes the stored flag (see KeepOwningAfterRead) and
    /// fires OnChange.
    virtual void ReadItems(TStream& stream);
    virtual void WriteItems(TStream& stream) const;
    virtual void Init(bool ownsItems);
    /// Called by the item list for every insertion and removal, and once with
    /// no item after a clear.
    virtual void Notify(TObject* item, TListNotification action);
    /// Frees every item whatever the flag, then empties the list.
    virtual void FreeAll();

    /// Creates a list and reads it with LoadFromStreamSigned / LoadFromFile (empty key).
    template <class L = TYarvPersistList> static std::unique_ptr<L> CreateFromStream(TStream& stream, bool ownsItems) {
        auto list = std::make_unique<L>(ownsItems);
        list->LoadFromStreamSigned(stream, {});
        return list;
    }
    template <class L = TYarvPersistList>
    static std::unique_ptr<L> CreateFromFile(const std::string& fileName, bool ownsItems) {
        auto list = std::make_unique<L>(ownsItems);
        list->LoadFromFile(fileName, {});
        return list;
    }

    /// EItemIsNil "Item is Nil"; ECantAddSelf for the list itself.
    virtual int Add(TObject* item);
    virtual int IndexOf(const TObject* item) const;
    /// First item whose class name equals `name` exactly; -1 when none.
    virtual int IndexOfClassName(const std::string& name) const;
    /// First item of exactly that class; -1 when none.
    virtual int IndexOfClass(const TClass* cls) const;

    int Count() const { return items_->Count(); }
    /// The item as a persistent object; a stored object that is not one raises
    /// Exception with its class name.
    TPersistent* Items(int index) const;
    template <class T> T* ItemAs(int index) const { return dynamic_cast<T*>(items_->Items(index)); }
    /// Removes the item; frees it when the list owns its items or reading
    /// created it (and it is not listed again).
    void Delete(int index);
    void Sort(const std::function<int(TObject*, TObject*)>& compare) { items_->Sort(compare); }
    /// FreeAll when owning, otherwise empties the list and frees only the
    /// items that reading created.
    void Clear() override;

    bool OwnsItems() const { return ownsItems_; }
    void SetOwnsItems(bool owns) { ownsItems_ = owns; }
    TYarvList& List() { return *items_; }
    const TYarvList& List() const { return *items_; }

    TNotifyEvent OnChange;
    /// Receives the errors of nested item reads (they are skipped either way).
    TReaderErrorHandler OnReaderError;

protected:
    /// For lists whose own code creates their items (nothing else holds them):
    /// a list that owns its items keeps owning them after reading, whatever
    /// flag the file stores, so items read and items added later go alike.
    void KeepOwningAfterRead() { keepOwning_ = true; }

private:
    friend class TYarvList;
    void forgetReadItem(TObject* item) { readItems_.erase(item); }

    bool ownsItems_ = true;
    bool keepOwning_ = false;
    std::unique_ptr<TYarvList> items_;
    // Items that reading "PL" created while the stored flag said the list does
    // not own them: nothing else owns them, so the list frees each when it
    // leaves by Delete or Clear, and those it still holds when it is destroyed.
    // Extract hands one over to the caller.
    std::unordered_set<TObject*> readItems_;
};

}  // namespace vyn
