// fuzz_records.cpp - the record classes of the object-stream fuzz targets.
#include "fuzz_records.h"

#include <framework/persist/object_stream.h>

namespace vyn {
// Registers the band names so the stream can read and write TFuzzBand by name; the set type builds
// on it.
VYN_ENUM_TYPE(fuzz::TFuzzBand, "fbC", "fbKu", "fbKa")
VYN_SET_TYPE(fuzz::TFuzzBands, fuzz::TFuzzBand)
VYN_ENUM_TYPE(fuzz::TFuzzMode, "fmNone", "fmFast", "fmSafe")
VYN_SET_TYPE(fuzz::TFuzzModes, fuzz::TFuzzMode)
}  // namespace vyn

namespace vyn::fuzz {

VYN_IMPLEMENT_CLASS(TFuzzContact, TYarvPersistent) {
    b.field("Phone", &TFuzzContact::FPhone);
    b.field("City", &TFuzzContact::FCity);
    b.field("Floor", &TFuzzContact::FFloor).def(0);
}

// Creates the contact and the list up front. Their setters do nothing, so loading fills these
// objects in place.
TFuzzRecord::TFuzzRecord() : FContact(std::make_unique<TFuzzContact>()), FItems(std::make_unique<TYarvPersistList>(true)) {}

// Cost is a double published with the Currency type, and Wide is a std::string published with the
// WideString type. Contact and Items go through a getter and setter rather than through fields.
VYN_IMPLEMENT_CLASS(TFuzzRecord, TYarvPersistent) {
    b.field("Count", &TFuzzRecord::FCount).def(0);
    b.field("Big", &TFuzzRecord::FBig, ti::Int64());
    b.field("Ch", &TFuzzRecord::FCh).def('A');
    b.field("Band", &TFuzzRecord::FBand).def(fbC);
    b.field("Bands", &TFuzzRecord::FBands).def(TFuzzBands{});
    b.field("On", &TFuzzRecord::FOn).def(false);
    b.field("Price", &TFuzzRecord::FPrice);
    b.field("Ratio", &TFuzzRecord::FRatio);
    b.field("Cost", &TFuzzRecord::FCost, ti::Currency());
    b.field("Name", &TFuzzRecord::FName);
    b.field("Wide", &TFuzzRecord::FWide, ti::WideString());
    b.prop("Contact", &TFuzzRecord::Contact, &TFuzzRecord::SetContact);
    b.prop("Items", &TFuzzRecord::Items, &TFuzzRecord::SetItems);
}

// Buddy holds a pointer to another component, which the stream refers to by name; OnChange is an
// event field.
VYN_IMPLEMENT_CLASS(TFuzzComponent, TYARVPersistComponent) {
    b.field("Level", &TFuzzComponent::FLevel).def(0);
    b.field("Caption", &TFuzzComponent::FCaption);
    b.field("Ratio", &TFuzzComponent::FRatio);
    b.field("Mode", &TFuzzComponent::FMode).def(fmNone);
    b.field("Modes", &TFuzzComponent::FModes).def(TFuzzModes{});
    b.field("Enabled", &TFuzzComponent::FEnabled).def(false);
    b.field("Big", &TFuzzComponent::FBig, ti::Int64());
    b.field("Buddy", &TFuzzComponent::FBuddy);
    b.field("OnChange", &TFuzzComponent::FOnChange);
}

void registerFuzzRecords() {
    // The static lambda runs the registration once per process, so each target can call this on
    // every input without registering a class twice.
    static const bool done = [] {
        RegisterClasses({TFuzzContact::StaticClass(), TFuzzRecord::StaticClass(), TFuzzComponent::StaticClass()});
        return true;
    }();
    (void)done;
}

}  // namespace vyn::fuzz
