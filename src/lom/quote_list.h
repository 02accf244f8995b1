// quote_list.h - quote lists: ordered quote entries with the customer contact,
// running totals, change tracking and the quotation file ("LOMU" AA "MOL").
//
//   TLOMQuoteList quote;
//   quote.AddFromLOM(*db.Parts().Items(i))->SetQuantity(2);
//   quote.Recalc();  quote.SaveToFile(quotesFolder() + "job.mzt");
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

#include <framework/base/datetime.h>
#include <framework/persist/persistent.h>
#include <lom/contact_info.h>
#include <lom/currency.h>
#include <lom/quote_entry.h>

namespace vyn {

class TLOMEntry;

class TQuoteList : public TYarvPersistList {
    VYN_CLASS(TQuoteList)
public:
    explicit TQuoteList(bool ownsItems = true);
    ~TQuoteList() override;

    /// The entry at `index`; null for an object of another class added by a caller.
    TLOMQuoteEntry* Items(int index) const { return ItemAs<TLOMQuoteEntry>(index); }
    /// Appends and connects the entry's change notification to Recalc.
    int Add(TObject* item) override;
    /// A new entry appended with its SortIndex set to its position (no owning list).
    TLOMQuoteEntry* AddNew();
    /// AddNew, then the part and product-database fields of `entry`.
    TLOMQuoteEntry* AddFromLOM(const TLOMEntry& entry);
    /// AddNew, then Assign from `source`.
    virtual TLOMQuoteEntry* AddCopy(const TLOMQuoteEntry& source);
    /// The first entry whose GetPartNo equals `partNo` ignoring case; -1 when none.
    int IndexOfPartNo(std::string_view partNo) const;
    bool Contains(std::string_view partNo) const { return IndexOfPartNo(partNo) >= 0; }
    /// Removes (and, when owning, frees) that entry; nothing when absent.
    void DeletePartNo(std::string_view partNo);

    /// Running totals: each entry's SubTotal and TotalCost are the sum of Extended so far.
    void Recalc();
    void BeginUpdate() { FUpdating = true; }
    void EndUpdate() { FUpdating = false; }
    bool Updating() const { return FUpdating; }
    bool Modified() const { return FModified; }
    void SetModified() { FModified = true; }
    void ClearModified() { FModified = false; }
    void DoQuoteChange();
    /// The file name without its folder.
    std::string ShortName() const;
    const std::string& FileName() const { return FFileName; }
    void SetFileName(const std::string& value) { FFileName = value; }
    TDateTime FileDate() const { return FFileDate; }

    /// The currency entries owned by this list are priced in; the process-wide one here.
    virtual TCurrencyType ListCurrency() const { return GlobalCurrency(); }

    void GetSignature(TSignature& signature) const override;
    /// Also takes the path as file name and the file's date, clears the
    /// modified flag and runs Recalc.
    void LoadFromFile(const std::string& fileName, const std::string& key = {}) override;
    /// Also takes the path as file name and the file's date and clears the modified flag.
    void SaveToFile(const std::string& fileName, const std::string& key = {}) const override;
    /// Puts the copy controller's text for the entries on the clipboard.
    void CopyToClipboard() const;

    /// Empties the list (one Recalc at the end) and clears ContactInfo.
    void Clear() override;
    /// From another quote list, through a stream; then file name, contact and
    /// modified flag.
    void Assign(const TPersistent* source) override;
    void Notify(TObject* item, TListNotification action) override;
    /// Reconnects every entry's change notification to Recalc.
    void Loaded() override;
    /// Refuses an item of a class that is no quote entry: a quotation holds
    /// nothing else, and such an item would silently drop out of it.
    void CreateItem(const std::string& ident, TObject*& object, const TClass* cls) override;
    /// Reads the entries, then runs Recalc once (not once per entry added). A
    /// list that owns its entries still owns them when the file says otherwise.
    void ReadItems(TStream& stream) override;
    /// Frees the entries, then runs Recalc once.
    void FreeAll() override;

    TContactInformation& ContactInfo() const { return *FContactInfo; }
    /// Copies the given object's fields.
    void SetContactInfo(TContactInformation* value);

    /// (Sender) after entries were added, removed or cleared, or a quantity changed.
    TNotifyEvent OnQuoteChange;

private:
    friend class TLOMQuoteEntry;
    void addReferrer(TLOMQuoteEntry* entry) { FReferrers.insert(entry); }
    void removeReferrer(TLOMQuoteEntry* entry) { FReferrers.erase(entry); }

    std::unique_ptr<TContactInformation> FContactInfo;
    bool FUpdating = false;
    mutable bool FModified = false;
    mutable std::string FFileName = "NewQuote";
    mutable TDateTime FFileDate = 0;
    bool FDestroying = false;
    // Set while many entries come or go at once: the totals wait for the end.
    bool FBulkChange = false;
    template <class F> void bulkChange(F&& change);
    // Entries that point at this list (as owner or for notification); told when it goes.
    std::unordered_set<TLOMQuoteEntry*> FReferrers;
};

/// The quotation: published App, AppFile, TermsGroup, Description,
/// DiscountSchedule, ContactInfo, CurrencyType, all stored.
class TLOMQuoteList : public TQuoteList {
    VYN_CLASS(TLOMQuoteList)
public:
    /// Currency: the process-wide one at this moment; schedule "Default"; terms "No Terms".
    explicit TLOMQuoteList(bool ownsItems = true);

    TCurrencyType ListCurrency() const override { return FCurrencyType; }
    /// Also sets the new entry's owning list to this list.
    TLOMQuoteEntry* AddCopy(const TLOMQuoteEntry& source) override;
    /// Entries read from a stream belong to this list.
    void CreateItem(const std::string& ident, TObject*& object, const TClass* cls) override;
    /// Also clears the modified flag.
    void Loaded() override;
    /// Also empties Description.
    void Clear() override;
    /// Also CurrencyType, Description, TermsGroup and DiscountSchedule.
    void Assign(const TPersistent* source) override;

    const std::string& App() const { return FApp; }
    void SetApp(const std::string& v) { FApp = v; }
    const std::string& AppFile() const { return FAppFile; }
    void SetAppFile(const std::string& v) { FAppFile = v; }
    const std::string& TermsGroup() const { return FTermsGroup; }
    void SetTermsGroup(const std::string& v) { FTermsGroup = v; }
    const std::string& Description() const { return FDescription; }
    void SetDescription(const std::string& v) { FDescription = v; }
    const std::string& DiscountSchedule() const { return FDiscountSchedule; }
    void SetDiscountSchedule(const std::string& v) { FDiscountSchedule = v; }
    TCurrencyType CurrencyType() const { return FCurrencyType; }
    void SetCurrencyType(TCurrencyType v) { FCurrencyType = v; }

private:
    std::string FApp;
    std::string FAppFile;
    std::string FTermsGroup = "No Terms";
    std::string FDescription;
    std::string FDiscountSchedule = "Default";
    TCurrencyType FCurrencyType;
};

/// Registers the quote classes for streaming, the copy classes and the
/// delimiter editor. Part of startLom (lom_startup.h).
void registerQuoteClasses();

}  // namespace vyn
