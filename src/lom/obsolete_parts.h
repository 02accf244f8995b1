// obsolete_parts.h - the obsolete-parts table: part numbers no longer in the
// product database, with their description and price.
#pragma once

#include <framework/persist/data_list_component.h>
#include <lom/lom_lists.h>

namespace vyn {

/// Published PartNo and Desc (stored) and Price (not stored: the discounted
/// price in the current currency; writing sets that currency's price).
class TObsoletePart : public TBasePartEntry {
    VYN_CLASS(TObsoletePart)
};

/// IndexOfPartNo is a linear search ignoring case.
class TObsoletePartList : public TBasePartList {
    VYN_CLASS(TObsoletePartList)
public:
    TObsoletePartList() : TBasePartList(true) {}
    const TClass* ItemClass() const override { return TObsoletePart::StaticClass(); }
    TObsoletePart* Items(int index) const { return ItemAs<TObsoletePart>(index); }
};

class TObsoleteParts : public TKerrowDataListComponent {
    VYN_CLASS(TObsoleteParts)
public:
    explicit TObsoleteParts(TComponent* owner);
    void CreateList() override;
    TObsoletePartList* Parts() const { return static_cast<TObsoletePartList*>(GetList()); }
};

/// The usual settings of a table that availability checks link: "Obsolete.dat"
/// in "data\" under rpCommonFiles.
void applyUsualSettings(TObsoleteParts& parts);

/// Registers the charge and obsolete-part classes. Part of startLom (lom_startup.h).
void registerChargeClasses();

}  // namespace vyn
