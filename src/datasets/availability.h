// availability.h - the availability-code table: records naming a part and its
// replacement options, the list of them, and the component that loads and
// prepares the table.
//
//   TAvailabilityCodes codes(owner);
//   codes.SetObsoleteParts(&obsolete); codes.SetLOMData(&db); codes.SetFileName("Avl_Code.dat");
//   codes.Load();   // reads and prepares
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <datasets/availability_groups.h>
#include <framework/persist/data_list_component.h>
#include <framework/persist/file_data_list.h>

namespace vyn {

class TLOMNodeData;
class TObsoleteParts;

enum TListType { ltOriginal, ltReplacement };
VYN_DECLARE_TYPE(TListType);

class TAvailabilityCode : public TYarvPersistent {
    VYN_CLASS(TAvailabilityCode)
public:
    TAvailabilityCode();
    ~TAvailabilityCode() override;

    /// The five texts and copies of both group lists (the link flags stay).
    void Assign(const TPersistent* source) override;
    /// Empties both group lists and the five texts.
    void Clear() override;

    std::string PartNum;
    std::string Avail_Code;
    std::string Sub_Numbers;
    std::string Ext_Notes;
    std::string Int_Notes;

    TGroupList& OwnGroups() const { return *FOwnGroups; }
    TGroupList& ReplacementGroups() const { return *FReplacementGroups; }
    /// The list PresentedList names.
    TGroupList& PresentedGroups() const { return FPresentedList == ltOriginal ? *FOwnGroups : *FReplacementGroups; }
    TListType PresentedList() const { return FPresentedList; }
    void SetPresentedList(TListType value) { FPresentedList = value; }
    bool ObsoleteLinked() const { return FObsoleteLinked; }
    void SetObsoleteLinked(bool on) { FObsoleteLinked = on; }
    bool ReplacementsLinked() const { return FReplacementsLinked; }
    void SetReplacementsLinked(bool on) { FReplacementsLinked = on; }
    /// Avail_Code marks a part deleted without replacement ("D" or "d").
    bool IsDeletedCode() const { return !Avail_Code.empty() && (Avail_Code[0] == 'D' || Avail_Code[0] == 'd'); }

private:
    std::unique_ptr<TGroupList> FOwnGroups;
    std::unique_ptr<TGroupList> FReplacementGroups;
    bool FObsoleteLinked = false;
    bool FReplacementsLinked = false;
    TListType FPresentedList = ltOriginal;
};

class TAvailabilityCodeList : public TYARVFileDataList {
    VYN_CLASS(TAvailabilityCodeList)
public:
    /// Copied group lists refer to `listBox` (may be null).
    explicit TAvailabilityCodeList(TGroupsListBoxModel* listBox = nullptr) : FListBox(listBox) {}

    const TClass* ItemClass() const override { return TAvailabilityCode::StaticClass(); }
    TAvailabilityCode* Items(int index) const { return ItemAs<TAvailabilityCode>(index); }
    using TYARVFileDataList::Add;
    /// Appends a copy of `code`.
    TAvailabilityCode* Add(const TAvailabilityCode& code);
    /// The first record whose PartNum equals PartNo ignoring case; -1 when none.
    int IndexOfPartNum(std::string_view PartNo) const;
    /// Orders the records by PartNum ignoring case (equal ones keep their order).
    void SortByPartNum();
    /// Copies of the source's records, their group lists referring to this list's box.
    void Assign(const TPersistent* source) override;
    TGroupsListBoxModel* ListBox() const { return FListBox; }

private:
    TGroupsListBoxModel* FListBox;
};

/// Published after the list properties: ObsoleteParts and LOMData (cleared
/// when those components go). Every load is followed by the preparation.
class TAvailabilityCodes : public TKerrowDataListComponent {
    VYN_CLASS(TAvailabilityCodes)
public:
    explicit TAvailabilityCodes(TComponent* owner);
    ~TAvailabilityCodes() override;

    void CreateList() override;
    TAvailabilityCodeList& Codes() const { return *static_cast<TAvailabilityCodeList*>(GetList()); }
    void Load() override;
    /// Sorts the records and, with both tables linked, parses and links their groups.
    void Prepare();

    TObsoleteParts* ObsoleteParts() const { return FObsoleteParts; }
    void SetObsoleteParts(TObsoleteParts* value);
    TLOMNodeData* LOMData() const { return FLOMData; }
    void SetLOMData(TLOMNodeData* value);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    TObsoleteParts* FObsoleteParts = nullptr;
    TLOMNodeData* FLOMData = nullptr;
};

/// The usual settings of an availability table: "Avl_Code.dat" in "data\"
/// under rpCommonFiles, not required, not loaded on its own.
void applyUsualSettings(TAvailabilityCodes& codes);

/// Registers the availability classes for streams and data files. Part of
/// startDatasets (datasets_startup.h).
void registerAvailabilityClasses();

}  // namespace vyn
