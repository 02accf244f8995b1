// obsolete_parts.cpp - the obsolete-parts records, list and component, and the
// registrations of the two tables.
#include <lom/obsolete_parts.h>

#include <lom/add_charges.h>

namespace vyn {

// PartNo and Desc go through lambdas that copy the accessor text into a std::string. PartNo is
// also given part-number type info. Price is published but not stored, so a saved file keeps only
// the two texts.
VYN_IMPLEMENT_CLASS(TObsoletePart, TBasePartEntry) {
    using P = TObsoletePart;
    b.custom<std::string>(
        "PartNo", [](const P& p) { return std::string(p.PartNo()); }, [](P& p, const std::string& v) { p.SetPartNo(v); },
        ti::TPartNumber());
    b.custom<std::string>(
        "Desc", [](const P& p) { return std::string(p.Desc()); }, [](P& p, const std::string& v) { p.SetDesc(v); });
    b.prop("Price", &P::GetPrice, &P::SetPrice).stored(false);
}

VYN_IMPLEMENT_CLASS(TObsoletePartList, TBasePartList) {}

VYN_IMPLEMENT_CLASS(TObsoleteParts, TKerrowDataListComponent) {}

TObsoleteParts::TObsoleteParts(TComponent* owner) : TKerrowDataListComponent(owner) {
    // The component starts with an empty TObsoletePartList. The qualified call names this class's
    // CreateList, which is also what a virtual call would reach from inside a constructor.
    TObsoleteParts::CreateList();
}

void TObsoleteParts::CreateList() { setList(std::make_unique<TObsoletePartList>()); }

void applyUsualSettings(TObsoleteParts& parts) {
    parts.SetFileName("Obsolete.dat");
    parts.SetPath("data\\");
    parts.SetDataPath(rpCommonFiles);
}

void registerChargeClasses() {
    // The charge classes are registered here alongside the obsolete-part classes, so startLom's
    // one call to registerChargeClasses covers both.
    RegisterClasses({TAddCharges::StaticClass(), TAddChargesList::StaticClass(), TAddChargesData::StaticClass(),
                     TObsoletePart::StaticClass(), TObsoletePartList::StaticClass(),
                     TObsoleteParts::StaticClass()});
}

}  // namespace vyn
