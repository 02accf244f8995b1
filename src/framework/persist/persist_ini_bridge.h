// persist_ini_bridge.h - hooks through which the INI library supplies the INI
// forms of persistent objects and components.
//
// The INI library sits above this one, so the virtual INI operations of
// TYarvPersistent and TYARVPersistComponent forward to these hooks. The INI
// library sets them once at start-up (its registration function); until then
// every INI operation raises EYarvException "INI support is not available".
#pragma once

#include <functional>
#include <string>

namespace vyn {

class TYarvPersistent;
class TYARVPersistComponent;
class TYARVSectionINIFile;
class TINISection;

struct TPersistIniBridge {
    std::function<void(TYarvPersistent&, TYARVSectionINIFile&, TINISection*)> writeToINI;
    std::function<void(TYarvPersistent&, TYARVSectionINIFile&, TINISection&)> readFromINI;
    /// (object, file name, prefix)
    std::function<void(TYarvPersistent&, const std::string&, const std::string&)> saveToINIFile;
    std::function<void(TYarvPersistent&, const std::string&, const std::string&)> loadFromINIFile;
    std::function<void(TYarvPersistent&, TYARVSectionINIFile&, int)> readINIProperties;
    /// (component, file name, section)
    std::function<void(TYARVPersistComponent&, const std::string&, const std::string&)> componentSaveToINI;
    std::function<void(TYARVPersistComponent&, const std::string&, const std::string&)> componentLoadFromINI;
};

/// The process-wide hooks (empty until the INI library fills them).
TPersistIniBridge& persistIniBridge();

}  // namespace vyn
