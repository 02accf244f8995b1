// availability.cpp - availability records, their list, and the table's
// preparation after every load.
#include <datasets/availability.h>

#include <framework/base/text.h>
#include <lom/lom_node_data.h>
#include <lom/obsolete_parts.h>

namespace vyn {

// The names are listed in the enum's order, ltOriginal then ltReplacement.
VYN_ENUM_TYPE(TListType, "ltOriginal", "ltReplacement")

// ---- TAvailabilityCode ----

VYN_IMPLEMENT_CLASS(TAvailabilityCode, TYarvPersistent) {
    // Only the five texts are streamed; the group lists and link flags are rebuilt by Prepare
    // after each load.
    b.field("PartNum", &TAvailabilityCode::PartNum);
    b.field("Avail_Code", &TAvailabilityCode::Avail_Code);
    b.field("Sub_Numbers", &TAvailabilityCode::Sub_Numbers);
    b.field("Ext_Notes", &TAvailabilityCode::Ext_Notes);
    b.field("Int_Notes", &TAvailabilityCode::Int_Notes);
}

// Each record owns both group lists, and each list knows this record as its owner.
TAvailabilityCode::TAvailabilityCode()
    : FOwnGroups(std::make_unique<TGroupList>(this)), FReplacementGroups(std::make_unique<TGroupList>(this)) {}

TAvailabilityCode::~TAvailabilityCode() = default;

void TAvailabilityCode::Assign(const TPersistent* source) {
    const auto* other = as<TAvailabilityCode>(source);
    if (!other) {
        TYarvPersistent::Assign(source);
        return;
    }
    PartNum = other->PartNum;
    Avail_Code = other->Avail_Code;
    Sub_Numbers = other->Sub_Numbers;
    Ext_Notes = other->Ext_Notes;
    Int_Notes = other->Int_Notes;
    // The group lists are copied deeply. The link flags and PresentedList keep this record's
    // values.
    FOwnGroups->Assign(*other->FOwnGroups);
    FReplacementGroups->Assign(*other->FReplacementGroups);
}

void TAvailabilityCode::Clear() {
    FOwnGroups->Clear();
    FReplacementGroups->Clear();
    PartNum.clear();
    Avail_Code.clear();
    Sub_Numbers.clear();
    Ext_Notes.clear();
    Int_Notes.clear();
}

// ---- TAvailabilityCodeList ----

VYN_IMPLEMENT_CLASS(TAvailabilityCodeList, TYARVFileDataList) {}

TAvailabilityCode* TAvailabilityCodeList::Add(const TAvailabilityCode& code) {
    auto copy = std::make_unique<TAvailabilityCode>();
    copy->Assign(&code);
    copy->OwnGroups().SetListBox(FListBox);
    copy->ReplacementGroups().SetListBox(FListBox);
    TAvailabilityCode* raw = copy.get();
    // The list takes ownership of the copy; the caller's record is never stored. The copy's group
    // lists were first pointed at this list's box.
    TYARVFileDataList::Add(copy.release());
    return raw;
}

int TAvailabilityCodeList::IndexOfPartNum(std::string_view PartNo) const {
    for (int i = 0; i < Count(); ++i)
        if (const TAvailabilityCode* c = Items(i); c && SameText(c->PartNum, PartNo)) return i;
    return -1;
}

void TAvailabilityCodeList::SortByPartNum() {
    Sort([](TObject* a, TObject* b) {
        // The comparator returns CompareText's ordering result, so case is ignored.
        return CompareText(static_cast<TAvailabilityCode*>(a)->PartNum, static_cast<TAvailabilityCode*>(b)->PartNum);
    });
}

void TAvailabilityCodeList::Assign(const TPersistent* source) {
    const auto* other = as<TAvailabilityCodeList>(source);
    if (!other) {
        TYARVFileDataList::Assign(source);
        return;
    }
    // Without this, Clear would destroy the very records about to be copied.
    if (other == this) return;
    Clear();
    for (int i = 0; i < other->Count(); ++i)
        if (const TAvailabilityCode* c = other->Items(i)) Add(*c);
}

// ---- TAvailabilityCodes ----

VYN_IMPLEMENT_CLASS(TAvailabilityCodes, TKerrowDataListComponent) {
    b.prop("ObsoleteParts", &TAvailabilityCodes::ObsoleteParts, &TAvailabilityCodes::SetObsoleteParts);
    b.prop("LOMData", &TAvailabilityCodes::LOMData, &TAvailabilityCodes::SetLOMData);
}

TAvailabilityCodes::TAvailabilityCodes(TComponent* owner) : TKerrowDataListComponent(owner) {
    // Calling this class's CreateList directly makes the component start with a
    // TAvailabilityCodeList, which Codes() relies on for its static_cast.
    TAvailabilityCodes::CreateList();
}

TAvailabilityCodes::~TAvailabilityCodes() = default;

void TAvailabilityCodes::CreateList() { setList(std::make_unique<TAvailabilityCodeList>()); }

void TAvailabilityCodes::SetObsoleteParts(TObsoleteParts* value) {
    if (value == FObsoleteParts) return;
    // The old component is unsubscribed before the new one subscribes, so only the current one's
    // removal reaches Notification.
    if (FObsoleteParts) FObsoleteParts->RemoveFreeNotification(this);
    FObsoleteParts = value;
    if (FObsoleteParts) FObsoleteParts->FreeNotification(this);
}

void TAvailabilityCodes::SetLOMData(TLOMNodeData* value) {
    if (value == FLOMData) return;
    // The same subscribe pattern as ObsoleteParts: Notification nulls this pointer when the
    // database component is removed.
    if (FLOMData) FLOMData->RemoveFreeNotification(this);
    FLOMData = value;
    if (FLOMData) FLOMData->FreeNotification(this);
}

void TAvailabilityCodes::Notification(TComponent* component, TOperation operation) {
    TKerrowDataListComponent::Notification(component, operation);
    if (operation != TOperation::opRemove) return;
    if (component == FObsoleteParts) FObsoleteParts = nullptr;
    if (component == FLOMData) FLOMData = nullptr;
}

void TAvailabilityCodes::Load() {
    TKerrowDataListComponent::Load();
    // Every load is followed by sorting and relinking, so the groups never come from an earlier
    // load.
    Prepare();
}

namespace {

// Copies the obsolete part's fields into each own entry; false at the first
// part that is not an obsolete part (entries before it keep their copies).
bool linkOwnParts(TGroupList& groups, TObsoletePartList& obsolete) {
    for (int g = 0; g < groups.Count(); ++g) {
        TLOMEntries& entries = groups.Items(g)->Entries();
        for (int e = 0; e < entries.Count(); ++e) {
            const int i = obsolete.IndexOfPartNo(entries.Items(e)->PartNo());
            if (i < 0) return false;
            entries.Items(e)->AssignPart(*obsolete.Items(i));
        }
    }
    return true;
}

// Like linkOwnParts, but it copies from the quote database parts. An empty group list gives false,
// so a record with no replacement expression is never replacements-linked.
bool linkReplacements(TGroupList& groups, TLOMPartList& parts) {
    for (int g = 0; g < groups.Count(); ++g) {
        TLOMEntries& entries = groups.Items(g)->Entries();
        for (int e = 0; e < entries.Count(); ++e) {
            const int i = parts.IndexOfPartNo(entries.Items(e)->PartNo());
            if (i < 0) return false;
            entries.Items(e)->Assign(parts.Items(i));
        }
    }
    return groups.Count() > 0;
}

TLOMAvailEntry* firstEntry(const TGroupList& groups) {
    // Null when there is no group or the first group is empty.
    if (groups.Count() == 0 || groups.Items(0)->Entries().Count() == 0) return nullptr;
    return groups.Items(0)->Entries().Items(0);
}

}  // namespace

void TAvailabilityCodes::Prepare() {
    TAvailabilityCodeList& codes = Codes();
    // Sorting happens even without both tables; linking is then skipped, and any groups from
    // before stay as they are.
    codes.SortByPartNum();
    if (!FObsoleteParts || !FLOMData || !FObsoleteParts->Parts()) return;
    TExpressionParser parser;
    for (int i = 0; i < codes.Count(); ++i) {
        TAvailabilityCode* code = codes.Items(i);
        if (!code) continue;
        // The explicit Clear does not depend on SetTarget, which clears only when the target
        // changes.
        code->OwnGroups().Clear();
        parser.SetTarget(&code->OwnGroups());
        // For example, PartNum "(A1 B2) OR (C3)" gives groups [A1, B2] and [C3], so own becomes
        // the entry A1.
        parser.Parse(code->PartNum);
        TLOMAvailEntry* own = firstEntry(code->OwnGroups());
        // A record that names no part can match no quote entry: it keeps its
        // text and gets no links.
        if (!own) {
            code->ReplacementGroups().Clear();
            code->SetObsoleteLinked(false);
            code->SetReplacementsLinked(false);
            continue;
        }
        // PartNum is replaced by the first parsed part number, so "(A1)" becomes "A1".
        code->PartNum = own->PartNo();
        // This is true only if every own part is found in the obsolete list; an empty own list
        // cannot reach here.
        code->SetObsoleteLinked(linkOwnParts(code->OwnGroups(), *FObsoleteParts->Parts()));

        code->ReplacementGroups().Clear();
        parser.SetTarget(&code->ReplacementGroups());
        parser.Parse(code->Sub_Numbers);
        // This is true only if there is at least one replacement group and every replacement part
        // is found among the quote parts.
        code->SetReplacementsLinked(linkReplacements(code->ReplacementGroups(), FLOMData->Parts()));

        // External notes always become the first own entry's description. Otherwise a part missing
        // from the obsolete list, with linked replacements and a single own entry, borrows the
        // first replacement's description.
        if (!code->Ext_Notes.empty()) {
            own->SetDesc(code->Ext_Notes);
        } else if (!code->ObsoleteLinked() && code->ReplacementsLinked() && code->OwnGroups().IsSingleEntry()) {
            if (TLOMAvailEntry* replacement = firstEntry(code->ReplacementGroups()))
                own->SetDesc(replacement->Desc());
        }
    }
}

void applyUsualSettings(TAvailabilityCodes& codes) {
    codes.SetFileName("Avl_Code.dat");
    codes.SetPath("data\\");
    codes.SetDataPath(rpCommonFiles);
    codes.SetRequired(false);
    codes.SetAutoLoad(false);
}

void registerAvailabilityClasses() {
    RegisterClasses({TAvailabilityCode::StaticClass(), TAvailabilityCodeList::StaticClass(),
                     TAvailabilityCodes::StaticClass(), TLOMAvailEntry::StaticClass(), TGroup::StaticClass(),
                     TNoneGroup::StaticClass(), TDeletedGroup::StaticClass()});
}

}  // namespace vyn
