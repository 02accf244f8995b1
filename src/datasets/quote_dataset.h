// quote_dataset.h - TQuoteDataset: the dataset over a quotation, with the
// operations that add parts, load and save quotation files and refresh discounts.
//
//   TQuoteDataset qds(owner);  qds.SetLOMNodeData(&db);  qds.SetAddCharges(&charges);
//   qds.AddParts({db.Parts().Items(i)}, "Feed Components", false);
//   qds.SaveQuotationFile(quotesFolder() + "job.mzt");
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <datasets/list_dataset.h>
#include <framework/properties/text_editors.h>
#include <lom/quote_list.h>

namespace vyn {

class TAddChargesData;
class TAvailabilityCodes;
class TLOMEntry;
class TLOMNodeData;

/// (Entry): a part was appended to the quote by AddParts.
using TOnNewEntry = TEvent<TLOMEntry*>;

namespace ti {
const TTypeInfo* TOnNewEntry();
}  // namespace ti

class TQuoteDataset : public TBaseListDataset {
    VYN_CLASS(TQuoteDataset)
public:
    explicit TQuoteDataset(TComponent* owner);
    ~TQuoteDataset() override;

    TYarvPersistList* ItemList() const override { return FQuoteList.get(); }
    TPersistent* Prototype() const override { return FPrototype.get(); }

    /// The database entry PartNo names, appended as a copy; null without a
    /// database, for an unknown part or one the quote already has.
    TLOMQuoteEntry* AddLOMPart(std::string_view PartNo);
    /// Appends the parts the quote lacks (and the additional charge each one
    /// brings) with Group, Option and quantity 1; then recalculates and opens.
    void AddParts(const std::vector<TLOMEntry*>& Parts, const std::string& Group, bool Option);
    /// Appends copies of the entries of List whose part numbers the quote lacks.
    void AddQuoteEntries(const TQuoteList& List);
    /// Loads a quotation file (no key), takes its schedule name, runs the
    /// availability check when enabled, recalculates and opens.
    void LoadQuotationFile(const std::string& FileName);
    void SaveQuotationFile(const std::string& FileName);
    /// Each entry's discount from the database entry of its part number, else
    /// of its root part number; unchanged when neither is found.
    void RefreshDiscounts();
    void EmptyDataset();

    TAddChargesData* AddCharges() const { return FAddCharges; }
    void SetAddCharges(TAddChargesData* value);
    const std::string& DiscountSchedule() const { return FDiscountSchedule; }
    void SetDiscountSchedule(const std::string& value) { FDiscountSchedule = value; }
    bool MakeCopies() const { return FMakeCopies; }
    void SetMakeCopies(bool on) { FMakeCopies = on; }
    TAvailabilityCodes* Availability() const { return FAvailability; }
    void SetAvailability(TAvailabilityCodes* value);
    TLOMQuoteList& QuoteList() const { return *FQuoteList; }
    /// The list is replaced in content only.
    void SetQuoteList(TLOMQuoteList* value);
    bool CheckAvailability() const { return FCheckAvailability; }
    void SetCheckAvailability(bool on) { FCheckAvailability = on; }
    TLOMNodeData* LOMNodeData() const { return FLOMNodeData; }
    void SetLOMNodeData(TLOMNodeData* value);

    TOnNewEntry OnNewEntry;
    TNotifyEvent OnDataClear;

protected:
    void Notification(TComponent* component, TOperation operation) override;
    void deleteRecord() override;

private:
    void RunAvailabilityCheck();
    void setReference(TComponent*& slot, TComponent* value);

    TAddChargesData* FAddCharges = nullptr;
    std::string FDiscountSchedule;
    bool FMakeCopies = true;
    TAvailabilityCodes* FAvailability = nullptr;
    bool FCheckAvailability = false;
    TLOMNodeData* FLOMNodeData = nullptr;
    std::unique_ptr<TLOMQuoteList> FQuoteList;
    std::unique_ptr<TLOMQuoteEntry> FPrototype;
};

/// `DiscountSchedule` of a quote dataset: lists the schedule names of the
/// dataset's product database (none without one).
class TQuoteSchedulePropertyEditor : public TStringProperty {
    VYN_CLASS(TQuoteSchedulePropertyEditor)
public:
    TPropertyAttributes GetAttributes() const override;
    void GetValues(const TGetStrProc& proc) const override;
};

/// Registers the dataset classes for streams and the quote dataset's schedule
/// editor. Part of startDatasets (datasets_startup.h).
void registerDatasetClasses();

}  // namespace vyn
