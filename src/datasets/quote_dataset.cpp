// quote_dataset.cpp - the quote operations of the quote dataset.
#include <datasets/quote_dataset.h>

#include <datasets/attach_dataset.h>
#include <datasets/availability.h>
#include <datasets/availability_wizard.h>
#include <datasets/data_source.h>
#include <framework/properties/string_list.h>
#include <lom/add_charges.h>
#include <lom/lom_node_data.h>
#include <lom/lom_property_editors.h>

namespace vyn {

namespace ti {
// Built once on the first call and shared after that. It describes a method type with one
// parameter, Entry, so that the OnNewEntry field below can be streamed like the other event
// fields.
const TTypeInfo* TOnNewEntry() {
    static const TTypeInfo* info = makeMethodType("TOnNewEntry", 1, "Entry: TLOMEntry");
    return info;
}
}  // namespace ti

// Registers the published properties and event fields for streaming. The defaults given to
// MakeCopies (true) and CheckAvailability (false) match the field initializers in the header, so a
// value left as constructed counts as default; keep the two in step.
VYN_IMPLEMENT_CLASS(TQuoteDataset, TBaseListDataset) {
    using D = TQuoteDataset;
    b.prop("AddCharges", &D::AddCharges, &D::SetAddCharges);
    b.prop("DiscountSchedule", &D::DiscountSchedule, &D::SetDiscountSchedule);
    b.prop("MakeCopies", &D::MakeCopies, &D::SetMakeCopies).def(true);
    b.prop("Availability", &D::Availability, &D::SetAvailability);
    // Written by copying, so that attached paths such as "QuoteList.ContactInfo" reach into it.
    b.custom<TLOMQuoteList*>(
        "QuoteList", [](const D& d) { return &d.QuoteList(); },
        [](D& d, TLOMQuoteList* const& v) { d.SetQuoteList(v); });
    b.prop("CheckAvailability", &D::CheckAvailability, &D::SetCheckAvailability).def(false);
    b.prop("LOMNodeData", &D::LOMNodeData, &D::SetLOMNodeData);
    b.field("OnNewEntry", &D::OnNewEntry, ti::TOnNewEntry());
    b.field("OnDataClear", &D::OnDataClear);
    b.field("AfterDelete", &D::AfterDelete, ti::TDataSetNotifyEvent());
    b.field("BeforeDelete", &D::BeforeDelete, ti::TDataSetNotifyEvent());
}

TQuoteDataset::TQuoteDataset(TComponent* owner)
    : TBaseListDataset(owner),
      FQuoteList(std::make_unique<TLOMQuoteList>(true)),
      FPrototype(std::make_unique<TLOMQuoteEntry>()) {}

TQuoteDataset::~TQuoteDataset() {
    // The prototype may refer to the list; let it go first.
    resetEditors();
    FPrototype.reset();
}

void TQuoteDataset::setReference(TComponent*& slot, TComponent* value) {
    // Rebinding the same component does nothing, so its free notification is neither removed nor
    // added twice.
    if (value == slot) return;
    if (slot) slot->RemoveFreeNotification(this);
    slot = value;
    // Once registered, this dataset receives Notification with opRemove when the component is
    // destroyed, and Notification then clears the matching pointer.
    if (slot) slot->FreeNotification(this);
}

void TQuoteDataset::SetAddCharges(TAddChargesData* value) {
    // The typed field cannot bind to a TComponent*& directly. The old value is copied into a local
    // slot, and the field is then written from the new value.
    TComponent* slot = FAddCharges;
    setReference(slot, value);
    FAddCharges = value;
}

void TQuoteDataset::SetAvailability(TAvailabilityCodes* value) {
    TComponent* slot = FAvailability;
    setReference(slot, value);
    FAvailability = value;
}

void TQuoteDataset::SetLOMNodeData(TLOMNodeData* value) {
    TComponent* slot = FLOMNodeData;
    setReference(slot, value);
    FLOMNodeData = value;
}

void TQuoteDataset::SetQuoteList(TLOMQuoteList* value) {
    // Null and the dataset's own list are ignored. Any other list is copied into the one already
    // owned, so references taken from QuoteList() stay valid.
    if (value && value != FQuoteList.get()) FQuoteList->Assign(value);
}

void TQuoteDataset::Notification(TComponent* component, TOperation operation) {
    TBaseListDataset::Notification(component, operation);
    if (operation != TOperation::opRemove) return;
    // Each slot is checked on its own, so a component held in more than one slot clears all of
    // them.
    if (component == FAddCharges) FAddCharges = nullptr;
    if (component == FAvailability) FAvailability = nullptr;
    if (component == FLOMNodeData) FLOMNodeData = nullptr;
}

TLOMQuoteEntry* TQuoteDataset::AddLOMPart(std::string_view PartNo) {
    if (!FLOMNodeData) return nullptr;
    TLOMPartList& parts = FLOMNodeData->Parts();
    const int i = parts.IndexOfPartNo(PartNo);
    // The part must be in the database and not already in the quote. Suppose the database has the
    // part at index 3 and the quote already lists it: null comes back and nothing is added.
    if (i < 0 || FQuoteList->IndexOfPartNo(PartNo) >= 0) return nullptr;
    return FQuoteList->AddFromLOM(*parts.Items(i));
}

void TQuoteDataset::AddParts(const std::vector<TLOMEntry*>& Parts, const std::string& Group, bool Option) {
    // The dataset is closed during the appends so that the views do not read the list while it
    // grows; Open at the end shows the result.
    Close();
    for (TLOMEntry* part : Parts) {
        if (!part) continue;
        const std::string partNo = part->GetPartNo();
        // A part already quoted is not added again, but the charge lookup below still runs for it.
        if (!FQuoteList->Contains(partNo)) {
            TLOMQuoteEntry* entry = FQuoteList->AddFromLOM(*part);
            entry->SetGroup(Group);
            entry->SetOption(Option);
            entry->SetQuantity(1);
            if (entry->ProdCat().empty()) entry->SetProdCat(Group);
            OnNewEntry(entry);
        }
        // Suppose part A is quoted and the charge table adds part F for it. If F is missing, F is
        // appended with the charge's description and price, even when A was already in the quote.
        // Only the first charge row found for a source part is used.
        if (!FAddCharges || !FAddCharges->Charges()) continue;
        const int c = FAddCharges->Charges()->IndexOfSourcePart(partNo);
        if (c < 0) continue;
        const TAddCharges* charge = FAddCharges->Charges()->Items(c);
        if (!charge || FQuoteList->Contains(charge->AddPart)) continue;
        TLOMQuoteEntry* entry = FQuoteList->AddNew();
        entry->SetGroup(Group);
        entry->SetPartNo(charge->AddPart);
        entry->SetDesc(charge->Description);
        entry->SetPrice(charge->Price);
        entry->SetQuantity(1);
        if (entry->ProdCat().empty()) entry->SetProdCat(Group);
        OnNewEntry(entry);
    }
    // Recalc runs only when the list holds entries.
    if (FQuoteList->Count() > 0) FQuoteList->Recalc();
    Open();
}

void TQuoteDataset::AddQuoteEntries(const TQuoteList& List) {
    Close();
    for (int i = 0; i < List.Count(); ++i) {
        const TLOMQuoteEntry* entry = List.Items(i);
        // Entries are matched by part number. If List holds two entries with the same number, only
        // the first is copied. No recalculation is done here.
        if (entry && !FQuoteList->Contains(entry->GetPartNo())) FQuoteList->AddCopy(*entry);
    }
    Open();
}

void TQuoteDataset::LoadQuotationFile(const std::string& FileName) {
    Close();
    // On failure the schedule name is not taken and no availability check or Recalc runs; the
    // exception still reaches the caller.
    try {
        FQuoteList->LoadFromFile(FileName, {});
    } catch (...) {
        // The views keep showing whatever the list holds.
        Open();
        throw;
    }
    FDiscountSchedule = FQuoteList->DiscountSchedule();
    // The check runs only when an availability table is linked and the check is switched on. It
    // can change the quote's entries, so it comes before Recalc.
    if (FAvailability && FCheckAvailability) RunAvailabilityCheck();
    FQuoteList->Recalc();
    Open();
}

void TQuoteDataset::RunAvailabilityCheck() {
    // Collects the table row of each quoted part that has one. The table comes from FAvailability,
    // which the only caller checks is set.
    TAvailabilityCodeList found;
    const TAvailabilityCodeList& table = FAvailability->Codes();
    for (int i = 0; i < FQuoteList->Count(); ++i) {
        const TLOMQuoteEntry* entry = FQuoteList->Items(i);
        if (!entry) continue;
        const int c = table.IndexOfPartNum(entry->GetPartNo());
        if (c >= 0) found.Add(*table.Items(c));
    }
    // When no quoted part is in the table, no wizard is shown.
    if (found.Count() == 0) return;
    TAvailabilityCodeList originals;
    TAvailabilityCodeList replacements;
    // The wizard fills originals and replacements. They are applied only when it ends with mrOk,
    // so Cancel leaves the quote as it was.
    if (ShowAvailabilityWizard(found, originals, replacements) == mrOk)
        ApplyAvailabilityChoices(*FQuoteList, originals, replacements);
}

void TQuoteDataset::SaveQuotationFile(const std::string& FileName) {
    // The schedule name lives on the dataset. It is copied into the list so that the saved file
    // carries it, the reverse of what LoadQuotationFile does.
    FQuoteList->SetDiscountSchedule(FDiscountSchedule);
    FQuoteList->SaveToFile(FileName, {});
}

void TQuoteDataset::RefreshDiscounts() {
    if (!FLOMNodeData) return;
    TLOMPartList& parts = FLOMNodeData->Parts();
    for (int i = 0; i < FQuoteList->Count(); ++i) {
        TLOMQuoteEntry* entry = FQuoteList->Items(i);
        if (!entry) continue;
        int found = parts.IndexOfPartNo(entry->GetPartNo());
        // The root part number is tried only when the part number itself is not in the database.
        if (found < 0 && !entry->RootPartNumber().empty()) found = parts.IndexOfPartNo(entry->RootPartNumber());
        if (found >= 0) entry->SetDiscount(parts.Items(found)->Discount());
    }
    // The dataset stays open here, so the views are told to show the changed discounts.
    DataSetChanged();
}

void TQuoteDataset::EmptyDataset() {
    // The list is cleared while the dataset is closed. OnDataClear fires once the list is empty
    // and before the views reopen.
    Close();
    FQuoteList->Clear();
    OnDataClear(this);
    Open();
}

void TQuoteDataset::deleteRecord() {
    // The base removes the current item, and the list is then recalculated without it.
    TBaseListDataset::deleteRecord();
    FQuoteList->Recalc();
}

// ---- the schedule editor ----

VYN_IMPLEMENT_CLASS(TQuoteSchedulePropertyEditor, TStringProperty) {}

TPropertyAttributes TQuoteSchedulePropertyEditor::GetAttributes() const {
    // paValueList makes the editor offer the names from GetValues as a list.
    return TStringProperty::GetAttributes() | paValueList;
}

void TQuoteSchedulePropertyEditor::GetValues(const TGetStrProc& proc) const {
    // Only the first instance being edited is used. A non-quote dataset, or one without a product
    // database, gives no names.
    const auto* dataset = as<TQuoteDataset>(GetInstance(0));
    if (!dataset || !dataset->LOMNodeData()) return;
    TStringList names;
    GetScheduleNames(*dataset->LOMNodeData(), names);
    for (int i = 0; i < names.Count(); ++i) proc(names.Strings(i));
}

void registerDatasetClasses() {
    RegisterClasses({TClipStrings::StaticClass(), TQuoteDataset::StaticClass(), TAttachPropDataSet::StaticClass(),
                     TDataSource::StaticClass(), TQuoteSchedulePropertyEditor::StaticClass()});
    const TClass* qds = TQuoteDataset::StaticClass();
    // The editor is registered for this one class and property name. It takes the property's type
    // from the class registration, so RegisterClasses must run first.
    RegisterPropertyEditor(qds->findProperty("DiscountSchedule")->PropType, qds, "DiscountSchedule",
                           TQuoteSchedulePropertyEditor::StaticClass());
}

}  // namespace vyn
