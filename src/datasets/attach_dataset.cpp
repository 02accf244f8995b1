// attach_dataset.cpp - resolving the attached object and reading it as one record.
#include <datasets/attach_dataset.h>

#include <framework/base/text.h>
#include <framework/persist/persistent.h>
#include <framework/persist/properties_path_list.h>

namespace vyn {

// AttachClass is published through a custom getter and setter, so assigning it runs
// SetAttachClass, which copies component and path. The six dataset events are plain fields.
VYN_IMPLEMENT_CLASS(TAttachPropDataSet, TBaseListDataset) {
    using D = TAttachPropDataSet;
    b.custom<TYARVAttachClassProp*>(
        "AttachClass", [](const D& d) { return &d.AttachClass(); },
        [](D& d, TYARVAttachClassProp* const& v) { d.SetAttachClass(v); });
    b.field("AfterDelete", &D::AfterDelete, ti::TDataSetNotifyEvent());
    b.field("BeforeDelete", &D::BeforeDelete, ti::TDataSetNotifyEvent());
    b.field("BeforeEdit", &D::BeforeEdit, ti::TDataSetNotifyEvent());
    b.field("AfterEdit", &D::AfterEdit, ti::TDataSetNotifyEvent());
    b.field("BeforePost", &D::BeforePost, ti::TDataSetNotifyEvent());
    b.field("AfterPost", &D::AfterPost, ti::TDataSetNotifyEvent());
}

TAttachPropDataSet::TAttachPropDataSet(TComponent* owner)
    : TBaseListDataset(owner), FAttachClass(std::make_unique<TYARVAttachClassProp>(this)) {}

TAttachPropDataSet::~TAttachPropDataSet() {
    resetEditors();
    FObject = nullptr;
}

void TAttachPropDataSet::SetAttachClass(TYARVAttachClassProp* value) {
    // A null value is ignored and the current component and path stay.
    if (!value) return;
    FAttachClass->SetComponent(value->Component());
    FAttachClass->SetProp(value->Prop());
    // At design time the object is resolved and the fields are rebuilt at once; otherwise this
    // waits for Loaded.
    if (hasState(csDesigning)) {
        ResolveObject();
        InitFieldDefs();
    }
}

void TAttachPropDataSet::Loaded() {
    // Resolving comes before the base Loaded, so the base step already sees the attached object.
    ResolveObject();
    TBaseListDataset::Loaded();
}

void TAttachPropDataSet::ResolveObject() {
    // Closing and resetting the editors first means no open record or editor still holds the
    // previous object.
    Close();
    FObject = nullptr;
    resetEditors();
    TComponent* component = FAttachClass->Component();
    if (!component) return;
    const std::string path = Trim(FAttachClass->Prop());
    // The path is trimmed first, so a path of only blanks also attaches the component itself.
    if (path.empty()) {
        FObject = component;
        return;
    }
    try {
        FObject = as<TPersistent>(ResolvePathObject(component, path));
        // A path that resolves to something other than a TPersistent gives null through as<>.
        // Throwing makes that case take the same catch path as an unknown path.
        if (!FObject) throw EDatabaseError("No property by that name " + path + " - " + Name());
    } catch (const std::exception&) {
        // An unknown path leaves the dataset empty; nothing is shown to the user.
        FObject = nullptr;
    }
}

std::vector<TFieldDef> TAttachPropDataSet::buildFieldDefs() {
    // With no object there are no field definitions, so the dataset shows no fields.
    if (!FObject) return {};
    return TBaseListDataset::buildFieldDefs();
}

void TAttachPropDataSet::EmptyDataset() {
    // The dataset is closed while the object is cleared; reopening reloads its single record from
    // the emptied object.
    Close();
    if (auto* persistent = as<TYarvPersistent>(FObject)) persistent->Clear();
    Open();
}

void TAttachPropDataSet::Notification(TComponent* component, TOperation operation) {
    TBaseListDataset::Notification(component, operation);
    // This runs before the check below, which treats a null Component() as the component holding
    // the property having gone.
    FAttachClass->Notification(component, operation);
    if (operation != TOperation::opRemove || !FObject) return;
    // The attached component, or the one whose property held the object, is going.
    if (component == FObject || !FAttachClass->Component()) {
        Close();
        FObject = nullptr;
        resetEditors();
    }
}

}  // namespace vyn
