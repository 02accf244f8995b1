// persist_component.h - TYARVPersistComponent: a component that saves itself
// as a component record, optionally behind an 8-byte signature.
#pragma once

#include <string>

#include <framework/persist/persistent.h>
#include <framework/properties/object.h>

namespace vyn {

class TStream;

class TYARVPersistComponent : public TComponent {
    VYN_CLASS(TYARVPersistComponent)
public:
    explicit TYARVPersistComponent(TComponent* owner);

    /// True while the component reads itself from a stream.
    bool IsLoading() const { return FLoading; }

    /// Asked about a stored event-handler name that matches no bound handler;
    /// answers that it is not an error (the event is left as it is).
    virtual void FindMethod(const std::string& methodName, bool& error);
    /// 8 zero bytes: no signature.
    virtual void GetSignature(TSignature& signature) const;
    /// EFileDoesNotExist "%0s : File Does Not Exist" when missing.
    virtual void LoadFromFile(const std::string& fileName);
    /// Replaces the file atomically.
    virtual void SaveToFile(const std::string& fileName) const;
    /// Signature check, then the component record with the owner as root; an
    /// unknown property fails the load; references resolve by name afterwards.
    virtual void LoadFromStream(TStream& stream);
    /// The signature when the class has one, then the component record.
    virtual void SaveToStream(TStream& stream) const;
    /// INI forms; the INI library provides them (see persist_ini_forms.h).
    virtual void LoadFromINI(const std::string& fileName, const std::string& section);
    virtual void SaveToINI(const std::string& fileName, const std::string& section);

protected:
    bool FLoading = false;
};

}  // namespace vyn
