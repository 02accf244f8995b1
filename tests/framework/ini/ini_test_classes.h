// ini_test_classes.h - small persistent classes that exercise every INI value form.
#pragma once

#include <framework/persist/persist_component.h>
#include <framework/persist/persistent.h>
#include <framework/properties/collection.h>
#include <framework/properties/string_list.h>

#include <memory>
#include <string>

namespace vyn {

// TIniLetter is stored as a single enumerated value in FBand, and TIniLetters as a set of the same
// letters in FLetters.
enum TIniLetter { ilA, ilB, ilC };
using TIniLetters = TSet<TIniLetter>;
VYN_DECLARE_TYPE(TIniLetter);
VYN_DECLARE_TYPE(TIniLetters);

/// Strings only, like the sales contact; its INI name is its company.
class TIniContact : public TYarvPersistent {
    VYN_CLASS(TIniContact)
public:
    std::string FCompanyName, FPhone, FStreet;
    // The name is copied from FCompanyName on every call, so an empty company gives an empty INI
    // name and renaming the company renames the entry.
    void GetININame(std::string& name) const override { name = FCompanyName; }
};

class TIniItem : public TCollectionItem {
    VYN_CLASS(TIniItem)
public:
    std::string FLabel;
};

class TIniRecord : public TYarvPersistent {
    VYN_CLASS(TIniRecord)
public:
    // FItems is the only owned member without a default initializer, so it stays null unless this
    // constructor creates it.
    TIniRecord();
    ~TIniRecord() override;
    int FCount = 0;
    double FPrice = 0;
    TIniLetter FBand = ilA;
    TIniLetters FLetters;
    bool FFlag = false;
    std::string FName;
    int FHidden = 0;
    // FContact and FLines are owned by the record and freed with it; the accessors below hand out
    // non-owning raw pointers to them.
    std::unique_ptr<TIniContact> FContact = std::make_unique<TIniContact>();
    std::unique_ptr<TStringList> FLines = std::make_unique<TStringList>();
    std::unique_ptr<TCollection> FItems;
    // FLink is not owned and starts null; nothing here clears it if the linked component is
    // destroyed.
    TComponent* FLink = nullptr;
    int loadedCalls = 0;
    // Loaded is overridden only to count its calls, so a caller can check how many times loading
    // finished for this record.
    void Loaded() override { ++loadedCalls; }

    TIniContact* Contact() const { return FContact.get(); }
    TStringList* Lines() const { return FLines.get(); }
    TCollection* Items() const { return FItems.get(); }
    TComponent* Link() const { return FLink; }
};

class TIniList : public TYarvPersistList {
    VYN_CLASS(TIniList)
public:
    using TYarvPersistList::TYarvPersistList;
    std::string FCaption;
};

class TIniComponent : public TYARVPersistComponent {
    VYN_CLASS(TIniComponent)
public:
    // The owner is passed straight to the base, which makes the owner responsible for deleting the
    // component.
    explicit TIniComponent(TComponent* owner) : TYARVPersistComponent(owner) {}
    std::string FTitle;
    int FLevel = 0;
};

/// Registers INI support and the classes above (once).
void setUpIniTestClasses();

}  // namespace vyn
