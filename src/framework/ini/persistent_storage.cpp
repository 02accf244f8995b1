// persistent_storage.cpp - settings values in the registry store or an INI file.
#include <framework/ini/persistent_storage.h>

#include <framework/base/paths.h>
#include <framework/base/text.h>
#include <framework/ini/ini_file.h>

namespace vyn {

VYN_ENUM_TYPE(TStorageType, "stRegistry", "stIniFile")

namespace ti {
const TTypeInfo* THKEY() {
    static const TTypeInfo* info = makeStringType("THKEY", TTypeKind::tkLString);
    return info;
}
}  // namespace ti

VYN_IMPLEMENT_CLASS(TBasePersistentStorage, TPersistent) {
    b.field("IniFileName", &TBasePersistentStorage::FIniFileName, ti::TFileName());
    b.field("IniFilePath", &TBasePersistentStorage::FIniFilePath, ti::TFilePath());
    b.field("IniSection", &TBasePersistentStorage::FIniSection);
    b.field("StorageType", &TBasePersistentStorage::FStorageType);
    b.field("HKEYRoot", &TBasePersistentStorage::FHKEYRoot, ti::THKEY());
    b.field("HKEYPath", &TBasePersistentStorage::FHKEYPath);
    b.field("Key", &TBasePersistentStorage::FKey);
}

VYN_IMPLEMENT_CLASS(TStringPersistentStorage, TBasePersistentStorage) {
    b.field("Value", &TStringPersistentStorage::FValue);
}

// Copies by property name, and only where the source property is readable, the target one is
// writable and both have the identical type info; a source that is not a storage goes to
// TPersistent::Assign. For example, Value from a TStringPersistentStorage is skipped when the
// target is a plain TBasePersistentStorage, which has no such property.
void TBasePersistentStorage::Assign(const TPersistent* source) {
    auto* other = as<TBasePersistentStorage>(source);
    if (!other) {
        TPersistent::Assign(source);
        return;
    }
    for (PPropInfo from : other->ClassType()->properties()) {
        PPropInfo to = ClassType()->findProperty(from->Name);
        if (to && from->readable() && to->writable() && to->PropType == from->PropType)
            SetPropValue(this, to, GetPropValue(other, from));
    }
}

// The base class stores nothing, so Load on it only looks the value up.
void TBasePersistentStorage::ReadFromStrings(const TStrings&) {}

void TBasePersistentStorage::ReadFromRegistry(IRegistryStore&, const std::string&, const std::string&) {}

// An explicit Key wins. Otherwise the name is built from the owner and its owner: owner "Edit1" on
// form "MainForm" gives "MainForm-Edit1", and no owner at all gives "-".
std::string TBasePersistentStorage::EffectiveKey() const {
    if (!FKey.empty()) return FKey;
    std::string form, name;
    if (FOwner) {
        name = FOwner->Name();
        if (FOwner->Owner()) form = FOwner->Owner()->Name();
    }
    return form + "-" + name;
}

// Root names are compared ignoring case, but the result uses the canonical spelling. Leading
// slashes of the path are dropped: root "hkey_local_machine" with path "\\Software\\X" gives
// "HKEY_LOCAL_MACHINE\\Software\\X". An unknown root gives nothing, and Load then reads nothing.
std::optional<std::string> TBasePersistentStorage::registryKey(const std::string& root, const std::string& path) {
    static const char* const roots[] = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER",     "HKEY_LOCAL_MACHINE",
                                        "HKEY_USERS",        "HKEY_PERFORMANCE_DATA", "HKEY_CURRENT_CONFIG",
                                        "HKEY_DYN_DATA"};
    std::string_view rel(path);
    while (!rel.empty() && (rel.front() == '\\' || rel.front() == '/')) rel.remove_prefix(1);
    for (const char* r : roots)
        if (SameText(root, r)) {
            // The per-user store is the current user's tree; other roots live under their name.
            if (SameText(root, "HKEY_CURRENT_USER")) return std::string(rel);
            // An empty path names the root itself.
            return rel.empty() ? std::string(r) : std::string(r) + "\\" + std::string(rel);
        }
    return std::nullopt;
}

// Any storage type other than stRegistry takes the INI branch.
void TBasePersistentStorage::Load() {
    if (FStorageType == stRegistry) {
        const auto key = registryKey(FHKEYRoot, FHKEYPath);
        if (!key) return;
        IRegistryStore& registry = Platform().registry();
        // When the key cannot be opened, the value is left as it was.
        if (!registry.openKey(*key, true)) return;
        ReadFromRegistry(registry, *key, EffectiveKey());
        return;
    }
    // The parts are joined as they stand, so FIniFilePath must carry its own trailing delimiter
    // ("cfg/" + "app.ini").
    TYARVINIFile ini(executableFolder() + FIniFilePath + FIniFileName);
    // A missing section leaves the current value untouched.
    if (!ini.SectionExists(FIniSection)) return;
    TStringList values;
    ini.ReadSectionValues(FIniSection, values);
    ReadFromStrings(values);
}

// The INI lookup uses Key as it stands, not EffectiveKey as the registry branch does.
void TStringPersistentStorage::ReadFromStrings(const TStrings& values) { FValue = values.Values(FKey); }

void TStringPersistentStorage::ReadFromRegistry(IRegistryStore& registry, const std::string& key,
                                                const std::string& name) {
    // A missing registry value overwrites FValue with an empty string.
    FValue = registry.readString(key, name).value_or(std::string());
}

} // namespace vyn
