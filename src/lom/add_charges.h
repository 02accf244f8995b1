// add_charges.h - the additional-charges table: a source part that brings one
// extra charge part into a quotation.
//
//   TAddChargesData charges(nullptr);  charges.SetFileName("Add_Charges.dat"); charges.Load();
//   int i = charges.Charges()->IndexOfSourcePart("vsa-1200");
#pragma once

#include <string>
#include <string_view>

#include <catalog/catalog_base.h>

namespace vyn {

class TLOMNodeData;

/// One charge: SourcePart triggers AddPart with its Description and Price.
class TAddCharges : public TYarvPersistent {
    VYN_CLASS(TAddCharges)
public:
    void Assign(const TPersistent* source) override;

    std::string SourcePart;
    std::string AddPart;
    std::string Description;
    double Price = 0;
};

class TAddChargesList : public TCatalogList<TAddCharges> {
    VYN_CLASS(TAddChargesList)
public:
    /// The first record in file order whose SourcePart equals `partNo` ignoring case; -1 when none.
    int IndexOfSourcePart(std::string_view partNo) const;
};

/// Published after the list properties: LOMNodeData (cleared when that component goes).
class TAddChargesData : public TCatalogListComponent<TAddChargesList> {
    VYN_CLASS(TAddChargesData)
public:
    /// Registers the charge and obsolete-part classes on first use.
    explicit TAddChargesData(TComponent* owner);
    ~TAddChargesData() override;

    TAddChargesList* Charges() const { return List(); }
    TLOMNodeData* LOMNodeData() const { return FLOMNodeData; }
    void SetLOMNodeData(TLOMNodeData* value);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    TLOMNodeData* FLOMNodeData = nullptr;
};

/// The settings the data container gives its table (`AddChargesData1`).
void applyDataContainerSettings(TAddChargesData& charges, TLOMNodeData* db);

}  // namespace vyn
