// ini_objects.h - objects written to numbered INI sections and read back, and
// the per-class registry of the procedures that do it.
//
//   registerIniSupport();                                  // once at start-up
//   contact.SaveToINIFile(iniPath, "SalesContact");         // TYarvPersistent
//   contact.LoadFromINIFile(iniPath, "SalesContact");
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <framework/ini/ini_sections.h>
#include <framework/properties/object.h>

namespace vyn {

class TYarvPersistent;
class TYARVPersistComponent;

/// Writes an object into `section`, or into the next numbered section when it is null.
using TINIWriteProc = std::function<void(TObject* object, TYARVSectionINIFile& ini, TINISection* section)>;
/// Reads an object from a section.
using TINIReadProc = std::function<void(TObject* object, TYARVSectionINIFile& ini, TINISection& section)>;

struct TINISpecialProp {
    const TClass* ClassType = nullptr;
    TINIWriteProc WriteProc;
    TINIReadProc ReadProc;
};

/// The process-wide INI procedures per class. Classes derived from
/// TYarvPersistent and all others are kept in two lists, each ordered so that a
/// class comes after its base classes; an object gets the procedures of the most
/// specific registered class it belongs to.
class TINISpecialProps {
public:
    static TINISpecialProps& Instance();

    /// Registering a class again replaces its entry.
    void Register(const TClass* cls, TINIWriteProc write, TINIReadProc read);
    /// nullptr when no registered class is the object's class or one of its bases.
    const TINISpecialProp* Find(const TClass* cls) const;

    const std::vector<TINISpecialProp>& PersistentEntries() const { return persistent_; }
    const std::vector<TINISpecialProp>& OtherEntries() const { return others_; }

private:
    std::vector<TINISpecialProp> persistent_;
    std::vector<TINISpecialProp> others_;
};

/// Writes/reads through the registered procedures of the object's class;
/// an object without one is left alone.
void WriteObjectToINI(TObject* object, TYARVSectionINIFile& ini, TINISection* section);
void ReadObjectFromINI(TObject* object, TYARVSectionINIFile& ini, TINISection& section);

/// The plain-object procedures: "Type" and every published property that is
/// stored (nested objects by section number). Reading ends with Loaded.
void WritePersistentToINI(TObject* object, TYARVSectionINIFile& ini, TINISection* section);
void ReadPersistentFromINI(TObject* object, TYARVSectionINIFile& ini, TINISection& section);

/// The text an INI entry holds for a property (value names for enumerations and
/// booleans, "a,b" or "[]" for sets, decimal numbers, strings unchanged); false
/// when the value has no such text (objects, events).
bool INIPropertyText(const TObject* object, PPropInfo prop, std::string& text);
/// Sets a property from INI text; raises when the text does not fit.
void SetINIPropertyText(TObject* object, PPropInfo prop, const std::string& text);

/// The INI forms of persistent objects and components (what their virtual INI
/// operations run once registerIniSupport has been called).
void SaveToINIFile(TYarvPersistent& object, const std::string& fileName, const std::string& prefix);
/// What SaveToINIFile does, into a file already read; the caller writes it with
/// UpdateFile (several objects then reach the disk in one atomic write).
void SaveToOpenINIFile(TYarvPersistent& object, TYARVINIFile& file, const std::string& prefix);
void LoadFromINIFile(TYarvPersistent& object, const std::string& fileName, const std::string& prefix);
void ReadINIProperties(TObject& object, TYARVSectionINIFile& ini, int sectionNumber);
void SaveComponentToINI(TComponent& component, const std::string& fileName, const std::string& prefix);
void LoadComponentFromINI(TComponent& component, const std::string& fileName, const std::string& prefix);

/// Installs the INI operations of persistent objects and components, registers
/// the start-up procedures (TPersistent, TCollection, TStrings, TYarvPersistent,
/// TComponent) and this library's stream classes. Later calls do nothing.
void registerIniSupport();

} // namespace vyn
