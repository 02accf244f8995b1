// persist_ini_forms.h - the INI forms of persistent objects and components, as
// an interface the INI library implements.
//
// The INI library sits above this one, so the virtual INI operations of
// TYarvPersistent and TYARVPersistComponent forward to the implementation it
// installs at start-up (startFramework); until then every INI operation raises
// EYarvException "INI support is not available".
#pragma once

#include <string>

namespace vyn {

class TYarvPersistent;
class TYARVPersistComponent;
class TYARVSectionINIFile;
class TINISection;

class IPersistIniForms {
public:
    virtual ~IPersistIniForms() = default;
    virtual void WriteToINI(TYarvPersistent& object, TYARVSectionINIFile& ini, TINISection* section) = 0;
    virtual void ReadFromINI(TYarvPersistent& object, TYARVSectionINIFile& ini, TINISection& section) = 0;
    virtual void SaveToINIFile(TYarvPersistent& object, const std::string& fileName, const std::string& prefix) = 0;
    virtual void LoadFromINIFile(TYarvPersistent& object, const std::string& fileName, const std::string& prefix) = 0;
    virtual void ReadINIProperties(TYarvPersistent& object, TYARVSectionINIFile& ini, int sectionNumber) = 0;
    virtual void SaveComponentToINI(TYARVPersistComponent& component, const std::string& fileName,
                                    const std::string& section) = 0;
    virtual void LoadComponentFromINI(TYARVPersistComponent& component, const std::string& fileName,
                                      const std::string& section) = 0;
};

/// Installs the process's INI forms; the caller keeps `forms` alive for as long
/// as it is installed (nullptr removes it).
void SetPersistIniForms(IPersistIniForms* forms);
/// The installed INI forms; EYarvException "INI support is not available" when none is.
IPersistIniForms& PersistIniForms();

}  // namespace vyn
