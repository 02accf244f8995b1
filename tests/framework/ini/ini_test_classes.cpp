// ini_test_classes.cpp - published properties of the INI test classes.
#include "ini_test_classes.h"

#include <framework/ini/ini_objects.h>

namespace vyn {

// The names map in order to ilA, ilB, ilC; these are the texts written for Band and inside
// Letters.
VYN_ENUM_TYPE(TIniLetter, "a", "b", "c")
VYN_SET_TYPE(TIniLetters, TIniLetter)

VYN_IMPLEMENT_CLASS(TIniContact, TYarvPersistent) {
    // Street is published first, yet saved files list CompanyName, Phone, Street, so the writer
    // orders entries by name.
    b.field("Street", &TIniContact::FStreet);
    b.field("CompanyName", &TIniContact::FCompanyName);
    b.field("Phone", &TIniContact::FPhone);
}

VYN_IMPLEMENT_CLASS(TIniItem, TCollectionItem) { b.field("Label", &TIniItem::FLabel); }

VYN_IMPLEMENT_CLASS(TIniRecord, TYarvPersistent) {
    b.field("Count", &TIniRecord::FCount);
    b.field("Price", &TIniRecord::FPrice);
    b.field("Band", &TIniRecord::FBand);
    b.field("Letters", &TIniRecord::FLetters);
    b.field("Flag", &TIniRecord::FFlag);
    b.field("Name", &TIniRecord::FName);
    // stored(false) keeps Hidden out of saved sections and makes the loader ignore a Hidden entry
    // that is present.
    b.field("Hidden", &TIniRecord::FHidden).stored(false);
    // These three have only a getter, so loading fills the existing Contact, Lines and Items
    // objects rather than replacing them.
    b.prop("Contact", &TIniRecord::Contact, nullptr);
    b.prop("Lines", &TIniRecord::Lines, nullptr);
    b.prop("Items", &TIniRecord::Items, nullptr);
    // Link points to a TComponent and gets no entry in the saved record.
    b.field("Link", &TIniRecord::FLink);
}

// The collection's item class is TIniItem, so items recreated on load are TIniItem.
TIniRecord::TIniRecord() : FItems(std::make_unique<TCollection>(TIniItem::StaticClass())) {}
TIniRecord::~TIniRecord() = default;

VYN_IMPLEMENT_CLASS(TIniList, TYarvPersistList) { b.field("Caption", &TIniList::FCaption); }

VYN_IMPLEMENT_CLASS(TIniComponent, TYARVPersistComponent) {
    b.field("Title", &TIniComponent::FTitle);
    b.field("Level", &TIniComponent::FLevel);
}

// INI support is registered first, then the test classes, so Type= entries naming them can be
// resolved. The fixtures call this from SetUp, and the special-props test calls it directly.
void setUpIniTestClasses() {
    registerIniSupport();
    RegisterClasses({TIniContact::StaticClass(), TIniRecord::StaticClass(), TIniList::StaticClass(),
                     TIniItem::StaticClass(), TIniComponent::StaticClass()});
}

}  // namespace vyn
