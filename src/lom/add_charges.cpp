// add_charges.cpp - the additional-charges records, list and component.
#include <lom/add_charges.h>

#include <framework/base/text.h>
#include <framework/properties/assign_published.h>
#include <lom/lom_node_data.h>
#include <lom/obsolete_parts.h>

namespace vyn {

// Registers the four record fields by name for the class.
VYN_IMPLEMENT_CLASS(TAddCharges, TYarvPersistent) {
    b.field("SourcePart", &TAddCharges::SourcePart);
    b.field("AddPart", &TAddCharges::AddPart);
    b.field("Description", &TAddCharges::Description);
    b.field("Price", &TAddCharges::Price);
}

void TAddCharges::Assign(const TPersistent* source) {
    // The base Assign is used only when AssignPublished does not handle the source.
    if (!AssignPublished(*this, source)) TYarvPersistent::Assign(source);
}

VYN_IMPLEMENT_CLASS(TAddChargesList, TVynDataList) {}

int TAddChargesList::IndexOfSourcePart(std::string_view partNo) const {
    // The search is linear and ignores case. With duplicate source parts, the earliest record
    // wins.
    return findFirst([&](const TAddCharges& c) { return SameText(c.SourcePart, partNo); });
}

VYN_IMPLEMENT_CLASS(TAddChargesData, TYARVBaseListComponent) {
    b.prop("LOMNodeData", &TAddChargesData::LOMNodeData, &TAddChargesData::SetLOMNodeData);
}

TAddChargesData::TAddChargesData(TComponent* owner) : TCatalogListComponent(owner) {}

// Clearing the link in the destructor also removes this object from the linked component's free
// notifications.
TAddChargesData::~TAddChargesData() { SetLOMNodeData(nullptr); }

void TAddChargesData::SetLOMNodeData(TLOMNodeData* value) {
    // Setting the same value returns at once. Otherwise the notification is dropped from the old
    // component before it is requested from the new one, so only the current one will notify.
    if (value == FLOMNodeData) return;
    if (FLOMNodeData) FLOMNodeData->RemoveFreeNotification(this);
    FLOMNodeData = value;
    if (value) value->FreeNotification(this);
}

void TAddChargesData::Notification(TComponent* component, TOperation operation) {
    TCatalogListComponent::Notification(component, operation);
    // When the linked component is removed, the pointer is cleared so it never dangles.
    if (operation == TOperation::opRemove && component == FLOMNodeData) FLOMNodeData = nullptr;
}

void applyDataContainerSettings(TAddChargesData& charges, TLOMNodeData* db) {
    charges.SetAutoLoad(false);
    charges.SetFileName("Add_Charges.dat");
    charges.SetPath("data\\");
    charges.SetRequired(false);
    charges.SetLOMNodeData(db);
}

}  // namespace vyn
