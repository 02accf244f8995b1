// persistent.cpp - TYarvPersistent and TYarvPersistList: object blocks, signed
// streams, files, blob fields and the list's item handling.
#include <framework/persist/persistent.h>

#include <framework/persist/object_stream.h>
#include <framework/persist/persist_ini_forms.h>
#include <framework/persist/stream_tokenizer.h>
#include <framework/streams/envelope.h>
#include <framework/streams/stream.h>

#include <framework/base/format.h>
#include <framework/base/paths.h>

#include <algorithm>
#include <unordered_set>

namespace vyn {

namespace {

// This is a single process-wide pointer that does not own the forms object; nullptr makes every
// INI operation raise.
IPersistIniForms* installedIniForms = nullptr;

}  // namespace

// The previous forms object is replaced without being freed.
void SetPersistIniForms(IPersistIniForms* forms) { installedIniForms = forms; }

IPersistIniForms& PersistIniForms() {
    if (!installedIniForms) throw EYarvException("INI support is not available");
    return *installedIniForms;
}

TSignature makeSignature(std::string_view text) {
    TSignature s{};
    // At most the signature's size in characters is copied, and the rest stays zero: "ABC" gives
    // A, B, C and then zeros, while a longer text is cut to the signature's size.
    for (std::size_t i = 0; i < s.size() && i < text.size(); ++i) s[i] = text[i];
    return s;
}

// ---- TYarvPersistent ----

VYN_IMPLEMENT_CLASS(TYarvPersistent, TPersistent) {}

// The base copies nothing; TYarvPersistList overrides it.
void TYarvPersistent::Assign(const TPersistent*) {}

void TYarvPersistent::DefineProperties(TFiler&) {}

void TYarvPersistent::SaveToStream(TStream& stream) const {
    // The block is built in memory so that its size can be filled in and a
    // failure leaves the target stream untouched.
    TMemoryStream buffer;
    TYarvWriter writer(buffer);
    writer.WriteObjectBlock(*this);
    stream.CopyFrom(buffer, 0);
}

void TYarvPersistent::LoadFromStream(TStream& stream) {
    TYarvReader reader(stream);
    // Reader errors go to ReaderError, whose base version marks each error handled.
    reader.OnError = [this](const std::string& message, bool& handled) { ReaderError(message, handled); };
    reader.ReadObjectBlock(this);
    // References are fixed only after the whole block has been read.
    reader.FixupReferences();
}

// The unsigned block is built in memory and rewound to 0 so that EncryptFrom reads it from the
// start; only then is the envelope copied out.
void TYarvPersistent::SaveToStreamEncrypted(TStream& stream, const std::string& key) const {
    TMemoryStream plain;
    SaveToStream(plain);
    plain.SetPosition(0);
    TBlowfishSubStream envelope;
    envelope.SetKey(key);
    envelope.EncryptFrom(plain);
    stream.CopyFrom(envelope, 0);
}

void TYarvPersistent::LoadFromStreamEncrypted(TStream& stream, const std::string& key) {
    TBlowfishSubStream plain;
    plain.SetKey(key);
    // The stream is decrypted into the envelope first, and the block is then read from the
    // envelope, not from the original stream.
    plain.DecryptFrom(stream);
    LoadFromStream(plain);
}

// The base creates no item and leaves the out pointer as it was passed.
void TYarvPersistent::CreateItem(const std::string&, TObject*&, const TClass*) {}

void TYarvPersistent::ReaderError(const std::string&, bool& handled) { handled = true; }

void TYarvPersistent::WriteToINI(TYARVSectionINIFile& ini, TINISection* section) {
    PersistIniForms().WriteToINI(*this, ini, section);
}

void TYarvPersistent::ReadFromINI(TYARVSectionINIFile& ini, TINISection& section) {
    PersistIniForms().ReadFromINI(*this, ini, section);
}

void TYarvPersistent::SetVersion(const std::string&) {}

void TYarvPersistent::GetSignature(TSignature& signature) const { signature.fill(0); }

void TYarvPersistent::GetVersion(std::string& version) const { version.clear(); }

void TYarvPersistent::GetININame(std::string& name) const { name.clear(); }

void TYarvPersistent::GetINISection(std::string& section) const {
    section = ClassName();
    // The leading T or t is dropped: TFoo gives Foo, and a name without one is kept whole.
    if (!section.empty() && (section[0] == 'T' || section[0] == 't')) section.erase(0, 1);
}

std::unique_ptr<TPersistent> TYarvPersistent::ReadNewObject(TStream& stream) {
    TYarvReader reader(stream);
    reader.OnError = [this](const std::string& message, bool& handled) { ReaderError(message, handled); };
    // Passing nullptr makes the reader create the object from the block; the caller owns the
    // result.
    std::unique_ptr<TPersistent> object(reader.ReadObjectBlock(nullptr));
    reader.FixupReferences();
    return object;
}

void TYarvPersistent::Clear() {}

void TYarvPersistent::Loaded() {}

void TYarvPersistent::checkSignature(TStream& stream) const {
    TSignature expected;
    GetSignature(expected);
    // Bytes are read only when the class defines a signature, which leaves the stream right after
    // it for the block reader.
    if (!hasSignature(expected)) return;
    TSignature found;
    const std::string head = TStreamTokenizer(stream).ReadBytes(static_cast<std::int64_t>(found.size()),
                                                                "the 8-byte file signature");
    std::copy(head.begin(), head.end(), found.begin());
    if (found != expected)
        throw EInvalidFileSignature(Format("%0s in %0s", {"Invalid File Type", ClassName()}));
}

void TYarvPersistent::SaveToStreamSigned(TStream& stream, const std::string& key) const {
    TSignature signature;
    GetSignature(signature);
    // The signature is written in plain bytes ahead of the block, and encryption starts after it,
    // which is the order LoadFromStreamSigned reads back.
    if (hasSignature(signature)) stream.WriteBuffer(signature.data(), static_cast<std::int64_t>(signature.size()));
    if (!key.empty()) SaveToStreamEncrypted(stream, key);
    else SaveToStream(stream);
}

void TYarvPersistent::LoadFromStreamSigned(TStream& stream, const std::string& key) {
    checkSignature(stream);
    // A non-empty key selects the encrypted form; the signature has already been consumed above.
    if (!key.empty()) LoadFromStreamEncrypted(stream, key);
    else LoadFromStream(stream);
}

void TYarvPersistent::LoadFromBlobField(const TBlobField& field) {
    TMemoryStream stream(field.Value);
    // Blob fields hold the signed, unencrypted form.
    LoadFromStreamSigned(stream, {});
}

void TYarvPersistent::SaveToBlobField(TBlobField& field) const {
    TMemoryStream stream;
    SaveToStreamSigned(stream, {});
    field.Value = stream.bytes();
}

void TYarvPersistent::LoadFromFile(const std::string& fileName, const std::string& key) {
    if (!FileExists(fileName)) throw EFileDoesNotExist(Format("%0s : File Does Not Exist", {fileName}));
    TFileStream stream(fileName, fmOpenRead | fmShareDenyWrite);
    try {
        LoadFromStreamSigned(stream, key);
    } catch (EStreamError& e) {
        nameStreamFile(e, fileName);
        throw;
    }
}

void TYarvPersistent::SaveToFile(const std::string& fileName, const std::string& key) const {
    TMemoryStream stream;
    // The stream is built in memory first, so a failure does not truncate an existing file.
    SaveToStreamSigned(stream, key);
    stream.SaveToFile(fileName);
}

void TYarvPersistent::SaveToINIFile(const std::string& fileName, const std::string& prefix) {
    PersistIniForms().SaveToINIFile(*this, fileName, prefix);
}

void TYarvPersistent::LoadFromINIFile(const std::string& fileName, const std::string& prefix) {
    PersistIniForms().LoadFromINIFile(*this, fileName, prefix);
}

void TYarvPersistent::AfterINIHook() {}

void TYarvPersistent::ReadINIProperties(TYARVSectionINIFile& ini, int sectionNumber) {
    PersistIniForms().ReadINIProperties(*this, ini, sectionNumber);
}

void TYarvPersistent::SaveToStreamEncryptedPlain(TStream& stream, const std::string& key) const {
    TMemoryStream plain;
    // Unlike SaveToStreamEncrypted, the signature goes inside the encrypted envelope here, so the
    // output starts with no readable signature.
    SaveToStreamSigned(plain, {});
    plain.SetPosition(0);
    TBlowfishSubStream envelope;
    envelope.SetKey(key);
    envelope.EncryptFrom(plain);
    stream.CopyFrom(envelope, 0);
}

void TYarvPersistent::LoadFromStreamEncryptedSigned(TStream& stream, const std::string& key) {
    TBlowfishSubStream plain;
    plain.SetKey(key);
    plain.DecryptFrom(stream);
    // The signature is checked inside the decrypted data, which reverses
    // SaveToStreamEncryptedPlain.
    LoadFromStreamSigned(plain, {});
}

void TYarvPersistent::SaveToBlobFieldEncrypted(TBlobField& field, const std::string& key) const {
    TMemoryStream stream;
    // The encrypted blob form carries its signature inside the envelope, so only
    // LoadFromBlobFieldEncrypted reads it back.
    SaveToStreamEncryptedPlain(stream, key);
    field.Value = stream.bytes();
}

void TYarvPersistent::LoadFromBlobFieldEncrypted(const TBlobField& field, const std::string& key) {
    TMemoryStream stream(field.Value);
    LoadFromStreamEncryptedSigned(stream, key);
}

// ---- TYarvList ----

void TYarvList::checkIndex(int index) const {
    // Valid indexes run from 0 to Count()-1, and the message carries the bad index.
    if (index < 0 || index >= Count()) throw EListError(Format("List index out of bounds (%d)", {index}));
}

TObject* TYarvList::Items(int index) const {
    checkIndex(index);
    return items_[static_cast<std::size_t>(index)];
}

int TYarvList::Add(TObject* item) {
    items_.push_back(item);
    // An owning persistent list is told of every addition; a list without an owner only stores the
    // item.
    if (owner_) owner_->Notify(item, TListNotification::lnAdded);
    return Count() - 1;
}

void TYarvList::Insert(int index, TObject* item) {
    // Count() itself is accepted here, which appends at the end.
    if (index < 0 || index > Count()) throw EListError(Format("List index out of bounds (%d)", {index}));
    items_.insert(items_.begin() + index, item);
    if (owner_) owner_->Notify(item, TListNotification::lnAdded);
}

void TYarvList::Delete(int index) {
    checkIndex(index);
    TObject* item = items_[static_cast<std::size_t>(index)];
    items_.erase(items_.begin() + index);
    // A read item listed twice stays the owner's until its last place goes.
    if (owner_ && owner_->readItems_.contains(item) && IndexOf(item) < 0) owner_->forgetReadItem(item);
    if (owner_) owner_->Notify(item, TListNotification::lnDeleted);
}

TObject* TYarvList::Extract(TObject* item) {
    const int index = IndexOf(item);
    if (index < 0) return nullptr;
    items_.erase(items_.begin() + index);
    if (owner_ && owner_->readItems_.contains(item) && IndexOf(item) < 0) owner_->forgetReadItem(item);
    if (owner_) owner_->Notify(item, TListNotification::lnExtracted);
    // The item is handed back, not freed; an item that is not listed gives nullptr with no
    // notification.
    return item;
}

int TYarvList::IndexOf(const TObject* item) const {
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void TYarvList::Clear() {
    while (!items_.empty()) Delete(Count() - 1);
    if (owner_) owner_->Notify(nullptr, TListNotification::lnDeleted);
}

void TYarvList::Sort(const std::function<int(TObject*, TObject*)>& compare) {
    // A negative compare result puts a first; stable_sort keeps equal items in their existing
    // order.
    std::stable_sort(items_.begin(), items_.end(), [&](TObject* a, TObject* b) { return compare(a, b) < 0; });
}

void TYarvList::Exchange(int a, int b) {
    checkIndex(a);
    checkIndex(b);
    // The owner is not notified of the swap, and ownership does not change.
    std::swap(items_[static_cast<std::size_t>(a)], items_[static_cast<std::size_t>(b)]);
}

// ---- TYarvPersistList ----

VYN_IMPLEMENT_CLASS(TYarvPersistList, TYarvPersistent) {}

// The qualified call runs this class's Init, not a descendant's.
TYarvPersistList::TYarvPersistList(bool ownsItems) { TYarvPersistList::Init(ownsItems); }

// Destruction frees the owned items, or only the read items when the list does not own its items.
TYarvPersistList::~TYarvPersistList() { TYarvPersistList::Clear(); }

void TYarvPersistList::Init(bool ownsItems) {
    ownsItems_ = ownsItems;
    // The item list keeps a back pointer to this list for notifications and read-item bookkeeping.
    items_ = std::make_unique<TYarvList>(this);
}

void TYarvPersistList::Assign(const TPersistent* source) {
    auto* list = dynamic_cast<const TYarvPersistList*>(source);
    if (!list) {
        // Other sources go to the base Assign, which copies nothing.
        TYarvPersistent::Assign(source);
        return;
    }
    // This copies by a stream round trip, so the items become new objects made by reading, and the
    // owns-items flag is read from the source's stream too.
    TMemoryStream stream;
    list->SaveToStream(stream);
    Clear();
    stream.SetPosition(0);
    LoadFromStream(stream);
}

void TYarvPersistList::DefineProperties(TFiler& filer) {
    // The items are stored as the binary property PL, read by ReadItems and written by WriteItems.
    filer.DefineBinaryProperty(
        "PL", [this](TStream& s) { ReadItems(s); }, [this](TStream& s) { WriteItems(s); }, true);
}

void TYarvPersistList::LoadFromStreamSigned(TStream& stream, const std::string& key) {
    Clear();
    TYarvPersistent::LoadFromStreamSigned(stream, key);
}

void TYarvPersistList::ReadItems(TStream& stream) {
    // The owning state is saved before FreeAll so that keepOwning_ can keep it after reading.
    const bool owned = ownsItems_;
    // FreeAll deletes every current item, owned or not.
    FreeAll();
    TYarvReader reader(stream);
    reader.List = this;
    if (OnReaderError) reader.OnError = OnReaderError;
    else reader.OnError = [this](const std::string& message, bool& handled) { ReaderError(message, handled); };
    TStreamTokenizer& tokens = reader.tokens();
    // The stream form is a list marker, a False or True owns flag, the object blocks, and then a
    // null byte that ends the list.
    tokens.ExpectType(vaList, "the item list");
    const TStreamToken owns = tokens.ReadValue("the owns-items flag");
    if (owns.Type != vaFalse && owns.Type != vaTrue)
        tokens.Expected(owns.Offset, "the owns-items flag (False or True)", TStreamTokenizer::describe(owns.Type));
    // A stored False with keepOwning_ set and an owning list before the read gives an owning list;
    // a stored False otherwise gives a non-owning one.
    ownsItems_ = owns.Type == vaTrue || (keepOwning_ && owned);
    while (tokens.PeekByte("an object block or the end of the list") != vaNull) {
        std::unique_ptr<TPersistent> item(reader.ReadObjectBlock(nullptr));
        Add(item.get());
        // In a non-owning list, read items are remembered so that Delete, Clear and the destructor
        // still free them.
        if (!ownsItems_) readItems_.insert(item.get());
        item.release();  // the list holds it now (and frees it when owning)
    }
    tokens.ReadByte("the end of the list");
    reader.FixupReferences();
    // OnChange fires once per read, after the references are fixed.
    if (OnChange) OnChange(this);
}

void TYarvPersistList::WriteItems(TStream& stream) const {
    TYarvWriter writer(stream);
    writer.WriteListBegin();
    writer.WriteBoolean(ownsItems_);
    for (int i = 0; i < Count(); ++i) {
        try {
            TPersistent* item = Items(i);
            if (!item) throw EItemIsNil("Item is Nil");
            writer.WriteObjectBlock(*item);
        } catch (const std::exception&) {
            // The index replaces the failure's message, so the caller learns which item could not
            // be written.
            throw Exception(Format("%0d", {i}));
        }
    }
    writer.WriteListEnd();
}

// The base ignores notifications.
void TYarvPersistList::Notify(TObject*, TListNotification) {}

void TYarvPersistList::FreeAll() {
    // Empty the list first so that Notify never sees a freed item; free each
    // object once even when it was added twice.
    std::vector<TObject*> items = items_->items();
    readItems_.clear();  // all of them go below
    items_->Clear();
    // Sorting the addresses finds a repeated object far faster than a set of a
    // million nodes; the usual list has none and is freed in list order.
    std::vector<TObject*> sorted = items;
    std::sort(sorted.begin(), sorted.end());
    // For A, B, A the sorted copy is A, A, B, so adjacent_find hits and the set path below deletes
    // A once and then B.
    if (std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end()) {
        for (TObject* item : items) delete item;
        return;
    }
    std::unordered_set<TObject*> freed;
    freed.reserve(items.size());
    for (TObject* item : items)
        if (item && freed.insert(item).second) delete item;
}

int TYarvPersistList::Add(TObject* item) {
    if (!item) throw EItemIsNil("Item is Nil");
    // Null and the list itself are refused; the same object may still be added more than once.
    if (item == this) throw ECantAddSelf("Attempt to add instance of Self (TYarvPersistList) to List");
    return items_->Add(item);
}

int TYarvPersistList::IndexOf(const TObject* item) const { return items_->IndexOf(item); }

int TYarvPersistList::IndexOfClassName(const std::string& name) const {
    for (int i = 0; i < Count(); ++i) {
        TObject* item = items_->Items(i);
        // Names are compared exactly; the first match wins and null items are skipped.
        if (item && item->ClassName() == name) return i;
    }
    return -1;
}

int TYarvPersistList::IndexOfClass(const TClass* cls) const {
    for (int i = 0; i < Count(); ++i) {
        TObject* item = items_->Items(i);
        // Only the exact class matches, not its descendants.
        if (item && item->ClassType() == cls) return i;
    }
    return -1;
}

TPersistent* TYarvPersistList::Items(int index) const {
    TObject* item = items_->Items(index);
    if (!item) return nullptr;
    auto* persistent = dynamic_cast<TPersistent*>(item);
    // A non-persistent item raises with its class name, and a null item gives nullptr.
    if (!persistent) throw Exception(item->ClassName());
    return persistent;
}

void TYarvPersistList::Delete(int index) {
    TObject* item = items_->Items(index);
    // Ownership is decided before the removal, because items_->Delete forgets a read item once its
    // last place is gone.
    const bool orphan = !ownsItems_ && readItems_.contains(item);
    items_->Delete(index);
    // The item is freed only when no other place in the list still holds it.
    if ((ownsItems_ || orphan) && IndexOf(item) < 0) delete item;
}

void TYarvPersistList::Clear() {
    if (ownsItems_) {
        FreeAll();
        return;
    }
    // Items that reading created have no other owner: they go with the list.
    std::unordered_set<TObject*> orphans;
    // The set is swapped out before items_->Clear so that its Delete calls find nothing to forget;
    // items not created by reading stay alive.
    orphans.swap(readItems_);
    items_->Clear();
    for (TObject* item : orphans) delete item;
}

}  // namespace vyn
