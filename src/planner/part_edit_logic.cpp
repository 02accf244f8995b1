// part_edit_logic.cpp - the part-number edit's behaviour.
#include <planner/part_edit_logic.h>

#include <lom/lom_node_data.h>

namespace vyn {

VYN_IMPLEMENT_CLASS(TPartEditLogic, TPropertyEditLogic) {
    b.field("Description", &TPartEditLogic::Description);
    b.field("ErrorMessage", &TPartEditLogic::ErrorMessage);
}

TPartEditLogic::TPartEditLogic(TComponent* owner) : TPropertyEditLogic(owner) {}

// Unsubscribes from the list so that it never notifies this object after it is destroyed.
TPartEditLogic::~TPartEditLogic() {
    if (FListOfMaterials) FListOfMaterials->RemoveFreeNotification(this);
}

// Setting the same list again does nothing. Otherwise the old list is unsubscribed before the new
// one subscribes.
void TPartEditLogic::SetListOfMaterials(TLOMNodeData* value) {
    if (value == FListOfMaterials) return;
    if (FListOfMaterials) FListOfMaterials->RemoveFreeNotification(this);
    FListOfMaterials = value;
    if (value) value->FreeNotification(this);
}

void TPartEditLogic::Notification(TComponent* component, TOperation operation) {
    TPropertyEditLogic::Notification(component, operation);
    // The pointer is dropped when the list is freed, so later lookups see null instead of a
    // dangling pointer.
    if (operation == TOperation::opRemove && component == FListOfMaterials) FListOfMaterials = nullptr;
}

// The caller must ensure FListOfMaterials is not null. OnFilterPart may rewrite a copy of the
// text, and a negative index means the part is unknown.
bool TPartEditLogic::lookUp(const std::string& text, std::string& description) const {
    std::string part = text;
    if (OnFilterPart) OnFilterPart(part);
    const int index = FListOfMaterials->Parts().IndexOfPartNo(part);
    if (index < 0) return false;
    description = FListOfMaterials->Parts().Items(index)->Desc();
    return true;
}

// Falls back to the raw partNo, not the filtered one.
std::string TPartEditLogic::ItemDescription(const std::string& partNo) const {
    std::string description;
    if (FListOfMaterials && lookUp(partNo, description)) return description;
    return partNo;
}

// With a list, an unknown part shows ErrorMessage as its description. Without a list, the
// description is empty.
void TPartEditLogic::DoPropChange() {
    TPropertyEditLogic::DoPropChange();
    if (FListOfMaterials) {
        if (!lookUp(text_, Description)) Description = ErrorMessage;
    } else {
        Description.clear();
    }
}

// An empty list of allowed values disables the edit and shows kNoMatchingPart with ErrorMessage.
void TPartEditLogic::LoadProperty() {
    TPropertyEditLogic::LoadProperty();
    if (!Editor()) return;
    if (!values_.empty()) {
        enabled_ = true;
    } else {
        text_ = kNoMatchingPart;
        Description = ErrorMessage;
        enabled_ = false;
    }
}

// Notices from other sources only reach the base class. A non-empty value list re-enables the edit
// without clearing anything.
void TPartEditLogic::propertyChanged(TComponent* notifier, int code) {
    TPropertyEditLogic::propertyChanged(notifier, code);
    if (!IsBoundNotice(notifier)) return;
    if (!values_.empty()) {
        enabled_ = true;
        return;
    }
    // Nothing may be chosen any more: the property must not keep a part that no longer fits.
    if (!Editor()->GetValue().empty()) Editor()->SetValue("");
    text_ = kNoMatchingPart;
    Description = ErrorMessage;
    enabled_ = false;
}

// Recomputes the description once the bound property is set up, so it matches the initial text.
void TPartEditLogic::propertyInit(TComponent* notifier) {
    TPropertyEditLogic::propertyInit(notifier);
    if (IsBoundNotice(notifier)) DoPropChange();
}

}  // namespace vyn
