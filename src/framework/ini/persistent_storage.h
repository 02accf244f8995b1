// persistent_storage.h - one settings value kept in the per-user registry store
// or in an INI file section.
//
//   TStringPersistentStorage s(owner);
//   s.SetStorageType(stRegistry); s.SetHKEYRoot("HKEY_CURRENT_USER");
//   s.SetHKEYPath("Software\\Kerrow\\Planner"); s.SetKey("LastFile"); s.Load();
#pragma once

#include <optional>
#include <string>

#include <framework/base/platform.h>
#include <framework/properties/object.h>
#include <framework/properties/string_list.h>

namespace vyn {

enum TStorageType { stRegistry, stIniFile };
VYN_DECLARE_TYPE(TStorageType);

namespace ti {
/// The registry-root name type of HKEYRoot (a string type of its own).
const TTypeInfo* THKEY();
}  // namespace ti

class TBasePersistentStorage : public TPersistent {
    VYN_CLASS(TBasePersistentStorage)
public:
    explicit TBasePersistentStorage(TComponent* owner = nullptr) : FOwner(owner) {}

    std::string FIniFileName, FIniFilePath, FIniSection;
    TStorageType FStorageType = stRegistry;
    std::string FHKEYRoot = "HKEY_CLASSES_ROOT";
    std::string FHKEYPath, FKey;

    TComponent* Owner() const { return FOwner; }

    /// Copies every published property of another storage.
    void Assign(const TPersistent* source) override;

    /// The values of the INI section (name=value lines).
    virtual void ReadFromStrings(const TStrings& values);
    /// `key` is the opened registry key; `name` the value to read.
    virtual void ReadFromRegistry(IRegistryStore& registry, const std::string& key, const std::string& name);
    /// Reads the value from the registry or the INI file, as StorageType says.
    virtual void Load();

    /// The registry value name: Key, or "<owner's form>-<owner>" when Key is empty.
    std::string EffectiveKey() const;
    /// The store key for a root name and path; nothing when the root name is unknown.
    static std::optional<std::string> registryKey(const std::string& root, const std::string& path);

private:
    TComponent* FOwner;
};

class TStringPersistentStorage : public TBasePersistentStorage {
    VYN_CLASS(TStringPersistentStorage)
public:
    using TBasePersistentStorage::TBasePersistentStorage;
    std::string FValue;

    void ReadFromStrings(const TStrings& values) override;
    void ReadFromRegistry(IRegistryStore& registry, const std::string& key, const std::string& name) override;
};

} // namespace vyn
