// quote_list.cpp - quote lists: adding and finding entries, running totals,
// change tracking, copying through a stream, and the quotation file.
#include <lom/quote_list.h>

#include <chrono>
#include <ctime>
#include <filesystem>

#include <framework/base/datetime.h>
#include <framework/base/format.h>
#include <framework/base/paths.h>
#include <framework/base/platform.h>
#include <framework/base/text.h>
#include <framework/persist/object_stream.h>
#include <framework/streams/stream.h>
#include <lom/entry_copy.h>
#include <lom/lom_editors.h>
#include <lom/lom_property_editors.h>

namespace vyn {

namespace {

// The modification time of a file as a local date-time; 0 when unknown.
TDateTime fileDate(const std::string& fileName) {
    std::error_code ec;
    // The error_code overload makes a missing or unreadable file give 0 instead of throwing.
    const auto written = std::filesystem::last_write_time(fileName, ec);
    if (ec) return 0;
    // The file_clock time is converted to system time before to_time_t; the cast truncates it to
    // system_clock precision.
    const auto system = std::chrono::file_clock::to_sys(written);
    const std::time_t secs = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(system));
    std::tm local{};
    localtime_r(&secs, &local);
    return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
           EncodeTime(local.tm_hour, local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec, 0);
}

}  // namespace

// ---- TQuoteList ----

VYN_IMPLEMENT_CLASS(TQuoteList, TYarvPersistList) {}

TQuoteList::TQuoteList(bool ownsItems)
    : TYarvPersistList(ownsItems), FContactInfo(std::make_unique<TContactInformation>()) {
    // A quotation's entries have no other owner: a list that owns them keeps
    // owning them whatever flag the file stores, or Clear and Delete would
    // drop entries nobody frees.
    KeepOwningAfterRead();
}

TQuoteList::~TQuoteList() {
    // FDestroying makes Notify stop after the base handling while the entries are freed below.
    FDestroying = true;
    // Each entry that still points here has its pointers cleared first, so its later destructor or
    // setters never call into this freed list.
    for (TLOMQuoteEntry* entry : FReferrers) entry->forgetList(this);
    FReferrers.clear();
    // The entries go while this is still a quote list, so that no change is reported.
    // A list that does not own its entries leaves them to the base list, which
    // frees those that reading created (nothing else owns them).
    if (OwnsItems()) FreeAll();
}

int TQuoteList::Add(TObject* item) {
    const int index = TYarvPersistList::Add(item);
    // Any TLOMQuoteEntry added, by whatever route, gets this list as its notify list. Other
    // objects are added unchanged.
    if (auto* entry = dynamic_cast<TLOMQuoteEntry*>(item)) entry->SetNotifyList(this);
    return index;
}

TLOMQuoteEntry* TQuoteList::AddNew() {
    auto entry = std::make_unique<TLOMQuoteEntry>();
    // The unique_ptr frees the entry if Add throws. After that, release hands back the raw pointer
    // the list now holds.
    const int index = Add(entry.get());
    entry->SetSortIndex(index);
    return entry.release();
}

TLOMQuoteEntry* TQuoteList::AddFromLOM(const TLOMEntry& entry) {
    TLOMQuoteEntry* added = AddNew();
    // AssignLOM copies no quote fields and does not call Changed, so quantity, group and cable
    // data keep their defaults.
    added->AssignLOM(&entry);
    return added;
}

TLOMQuoteEntry* TQuoteList::AddCopy(const TLOMQuoteEntry& source) {
    TLOMQuoteEntry* added = AddNew();
    // Assign ends with Changed, which recalculates this list through the notify link that Add set.
    added->Assign(&source);
    return added;
}

int TQuoteList::IndexOfPartNo(std::string_view partNo) const {
    for (int i = 0; i < Count(); ++i)
        if (TLOMQuoteEntry* entry = Items(i); entry && SameText(entry->GetPartNo(), partNo)) return i;
    return -1;
}

void TQuoteList::DeletePartNo(std::string_view partNo) {
    const int index = IndexOfPartNo(partNo);
    if (index >= 0) Delete(index);
}

void TQuoteList::Recalc() {
    double sum = 0;
    // Example: Extended values 100, 0 (an option) and 50 give SubTotal and TotalCost of 100, 100
    // and 150. Null items are skipped, and the sum carries on past them.
    for (int i = 0; i < Count(); ++i) {
        TLOMQuoteEntry* entry = Items(i);
        if (!entry) continue;
        sum += entry->Extended();
        entry->SetSubTotal(sum);
        entry->SetTotalCost(sum);
    }
}

void TQuoteList::DoQuoteChange() {
    if (OnQuoteChange) OnQuoteChange(this);
}

std::string TQuoteList::ShortName() const { return ExtractFileName(FFileName); }

void TQuoteList::GetSignature(TSignature& signature) const { signature = makeSignature("LOMU\xAA" "MOL"); }

void TQuoteList::LoadFromFile(const std::string& fileName, const std::string& key) {
    // The base load runs first; if it throws, the file name, date and modified flag keep their old
    // values.
    TYarvPersistList::LoadFromFile(fileName, key);
    FFileName = fileName;
    FFileDate = fileDate(fileName);
    FModified = false;
    Recalc();
}

void TQuoteList::SaveToFile(const std::string& fileName, const std::string& key) const {
    // The method is const, which is why the file name, date and modified flag are mutable.
    TYarvPersistList::SaveToFile(fileName, key);
    FFileName = fileName;
    FFileDate = fileDate(fileName);
    FModified = false;
}

void TQuoteList::CopyToClipboard() const {
    TEntryCopyController* controller = TEntryCopyController::Controller();
    // Without a controller, the clipboard is set to an empty string.
    Platform().setClipboardText(controller ? controller->CopyText(*this) : std::string());
}

void TQuoteList::Clear() {
    // Inside bulkChange, Notify skips Recalc for each removed entry, and one Recalc follows at the
    // end.
    bulkChange([&] { TYarvPersistList::Clear(); });
    FContactInfo->Clear();
}

void TQuoteList::Assign(const TPersistent* source) {
    auto* other = as<TQuoteList>(source);
    if (!other) {
        // A source that is not a quote list goes to the base Assign unchanged.
        TYarvPersistList::Assign(source);
        return;
    }
    if (other == this) return;
    // Updating is a flag, not a count: the catch clears it before rethrowing so a failed copy does
    // not leave OnQuoteChange silenced. The EndUpdate calls also end any update the caller had
    // begun.
    BeginUpdate();
    try {
        TYarvPersistList::Assign(source);
    } catch (...) {
        EndUpdate();
        throw;
    }
    FFileName = other->FFileName;
    FContactInfo->Assign(other->FContactInfo.get());
    // The modified flag comes from the source after the copy, replacing whatever the per-entry
    // notifications set.
    FModified = other->FModified;
    EndUpdate();
}

void TQuoteList::Notify(TObject* item, TListNotification action) {
    TYarvPersistList::Notify(item, action);
    // Once destruction has begun, nothing beyond the base handling happens.
    if (FDestroying) return;
    if (action != TListNotification::lnAdded) {
        // Only a removed entry that is no longer anywhere in the list loses its notify link, and
        // only when that link points here; an entry still listed keeps it.
        if (auto* entry = dynamic_cast<TLOMQuoteEntry*>(item); entry && List().IndexOf(entry) < 0) {
            // Gone from the list: it must not call back into it any more.
            if (entry->NotifyList() == this) entry->SetNotifyList(nullptr);
        }
    }
    // Every add or removal marks the list as modified, even while updating.
    SetModified();
    // OnQuoteChange waits for EndUpdate callers to fire it themselves; nothing here replays it.
    if (!FUpdating) DoQuoteChange();
    // While many entries come or go at once, the totals wait for the last.
    if (!FBulkChange) Recalc();
}

void TQuoteList::CreateItem(const std::string& ident, TObject*& object, const TClass* cls) {
    // A null class passes to the base unchecked. For example, a TObsoletePart read from a
    // quotation file raises EReadError.
    if (cls && !cls->inheritsFrom(TLOMQuoteEntry::StaticClass()))
        throw EReadError(Format("a quotation entry (%s) expected, found the class %s",
                                {TLOMQuoteEntry::StaticClass()->name(), cls->name()}));
    TYarvPersistList::CreateItem(ident, object, cls);
}

template <class F> void TQuoteList::bulkChange(F&& change) {
    // A nested call just runs the change, so only the outermost call resets the flag and
    // recalculates.
    if (FBulkChange) {
        change();
        return;
    }
    FBulkChange = true;
    try {
        change();
    } catch (...) {
        FBulkChange = false;
        Recalc();
        throw;
    }
    FBulkChange = false;
    Recalc();
}

void TQuoteList::ReadItems(TStream& stream) {
    bulkChange([&] { TYarvPersistList::ReadItems(stream); });
}

void TQuoteList::FreeAll() {
    bulkChange([&] { TYarvPersistList::FreeAll(); });
}

void TQuoteList::Loaded() {
    TYarvPersistList::Loaded();
    // Every entry is reconnected after loading; SetNotifyList returns early for one that is
    // already linked here.
    for (int i = 0; i < Count(); ++i)
        if (TLOMQuoteEntry* entry = Items(i)) entry->SetNotifyList(this);
}

void TQuoteList::SetContactInfo(TContactInformation* value) {
    // Null leaves the contact unchanged. The list keeps its own object and copies fields into it.
    if (value) FContactInfo->Assign(value);
}

// ---- TLOMQuoteList ----

VYN_IMPLEMENT_CLASS(TLOMQuoteList, TQuoteList) {
    using L = TLOMQuoteList;
    b.prop("App", &L::App, &L::SetApp);
    b.prop("AppFile", &L::AppFile, &L::SetAppFile);
    b.prop("TermsGroup", &L::TermsGroup, &L::SetTermsGroup);
    b.prop("Description", &L::Description, &L::SetDescription);
    b.prop("DiscountSchedule", &L::DiscountSchedule, &L::SetDiscountSchedule);
    b.custom<TContactInformation*>(
        "ContactInfo", [](const L& l) { return &l.ContactInfo(); },
        [](L& l, TContactInformation* const& v) { l.SetContactInfo(v); });
    // CurrencyType is marked as stored explicitly, alongside the other published quotation fields.
    b.prop("CurrencyType", &L::CurrencyType, &L::SetCurrencyType).stored(true);
}

// The currency is read once at construction; later changes to the process-wide currency do not
// reach this list.
TLOMQuoteList::TLOMQuoteList(bool ownsItems) : TQuoteList(ownsItems), FCurrencyType(GlobalCurrency()) {}

TLOMQuoteEntry* TLOMQuoteList::AddCopy(const TLOMQuoteEntry& source) {
    TLOMQuoteEntry* added = TQuoteList::AddCopy(source);
    // Assign copied the source's owning list; this call replaces it, so the copy is priced in this
    // list's currency.
    added->SetQuoteList(this);
    return added;
}

void TLOMQuoteList::CreateItem(const std::string& ident, TObject*& object, const TClass* cls) {
    TQuoteList::CreateItem(ident, object, cls);
    // An entry is made here only when the base created nothing and the class is a quote entry.
    if (object || !cls || !cls->inheritsFrom(TLOMQuoteEntry::StaticClass())) return;
    // If the created object is not a quote entry, the cast gives null and nothing is returned.
    auto* entry = dynamic_cast<TLOMQuoteEntry*>(cls->create(nullptr));
    if (!entry) return;
    // Entries read from a file are owned by this list, so they are priced in its CurrencyType.
    entry->SetQuoteList(this);
    object = entry;
}

void TLOMQuoteList::Loaded() {
    TQuoteList::Loaded();
    // Adding entries during loading sets the modified flag through Notify; clearing it here makes
    // a freshly read quotation unmodified.
    ClearModified();
}

void TLOMQuoteList::Clear() {
    TQuoteList::Clear();
    // Only Description is emptied; App, AppFile, TermsGroup, DiscountSchedule and CurrencyType
    // stay.
    FDescription.clear();
}

void TLOMQuoteList::Assign(const TPersistent* source) {
    auto* other = as<TLOMQuoteList>(source);
    // The base copies the entries, file name, contact and modified flag first; the quotation
    // fields follow only for another TLOMQuoteList.
    TQuoteList::Assign(source);
    if (!other || other == this) return;
    BeginUpdate();
    FCurrencyType = other->FCurrencyType;
    FDescription = other->FDescription;
    FTermsGroup = other->FTermsGroup;
    FDiscountSchedule = other->FDiscountSchedule;
    EndUpdate();
}

void registerQuoteClasses() {
    RegisterClasses({TLOMQuoteEntry::StaticClass(), TLOMQuoteList::StaticClass(),
                     TQuarnSiteInformation::StaticClass(), TQuoteList::StaticClass(),
                     TContactInformation::StaticClass(), TContactInformationList::StaticClass(),
                     TLOMClipBoardEntry::StaticClass(), TEntryCopyController::StaticClass()});
    // Plain product-database entries and quote entries are both registered as copy classes.
    RegisterCopyClass(TLOMEntry::StaticClass());
    RegisterCopyClass(TLOMQuoteEntry::StaticClass());
    // TEntryCopyController's char property named "Delimeter" is edited with TDelimeterPE; the name
    // given here must match that property's name.
    RegisterPropertyEditor(TypeInfo<char>(), TEntryCopyController::StaticClass(), "Delimeter",
                           TDelimeterPE::StaticClass());
}

}  // namespace vyn
