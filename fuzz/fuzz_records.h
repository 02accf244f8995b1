// fuzz_records.h - small record classes shared by the object-stream fuzz targets.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <framework/persist/persist_component.h>
#include <framework/persist/persistent.h>
#include <framework/properties/set.h>

namespace vyn::fuzz {

enum TFuzzBand { fbC, fbKu, fbKa };
using TFuzzBands = TSet<TFuzzBand>;

/// Nested persistent object, written with the "Contact." prefix.
class TFuzzContact : public TYarvPersistent {
    VYN_CLASS(TFuzzContact)
public:
    std::string FPhone, FCity;
    int FFloor = 0;
};

/// A signed record with a property of every kind the stream writes, a nested
/// object and a nested list ("Items.PL").
class TFuzzRecord : public TYarvPersistent {
    VYN_CLASS(TFuzzRecord)
public:
    TFuzzRecord();
    void GetSignature(TSignature& s) const override { s = makeSignature("VYNFUZZ1"); }

    int FCount = 0;
    std::int64_t FBig = 0;
    char FCh = 'A';
    TFuzzBand FBand = fbC;
    TFuzzBands FBands;
    bool FOn = false;
    double FPrice = 0;
    float FRatio = 0;
    double FCost = 0;
    std::string FName, FWide;
    std::unique_ptr<TFuzzContact> FContact;
    std::unique_ptr<TYarvPersistList> FItems;
    TFuzzContact* Contact() const { return FContact.get(); }
    TYarvPersistList* Items() const { return FItems.get(); }
    // Nested objects are read in place; a stored entry never replaces them.
    void SetContact(TFuzzContact*) {}
    void SetItems(TYarvPersistList*) {}
};

enum TFuzzMode { fmNone, fmFast, fmSafe };
using TFuzzModes = TSet<TFuzzMode>;

/// A persist component with published properties of several kinds, a
/// reference to a sibling component by name and an event.
class TFuzzComponent : public TYARVPersistComponent {
    VYN_CLASS(TFuzzComponent)
public:
    using TYARVPersistComponent::TYARVPersistComponent;
    int FLevel = 0;
    std::string FCaption;
    double FRatio = 0;
    TFuzzMode FMode = fmNone;
    TFuzzModes FModes;
    bool FEnabled = false;
    std::int64_t FBig = 0;
    TComponent* FBuddy = nullptr;
    TNotifyEvent FOnChange;
};

/// Registers the classes above (idempotent).
void registerFuzzRecords();

}  // namespace vyn::fuzz

namespace vyn {
VYN_DECLARE_TYPE(fuzz::TFuzzBand);
VYN_DECLARE_TYPE(fuzz::TFuzzBands);
VYN_DECLARE_TYPE(fuzz::TFuzzMode);
VYN_DECLARE_TYPE(fuzz::TFuzzModes);
}  // namespace vyn
