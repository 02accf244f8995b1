// persistent_storage_test.cpp - settings values from the registry store or an INI section.
#include <framework/ini/persistent_storage.h>

#include <framework/base/paths.h>
#include <framework/base/temp_folder.h>

#include <gtest/gtest.h>

#include <filesystem>

namespace vyn {
namespace {

// registryKey matches the root name ignoring case and returns nullopt for an unknown root.
// HKEY_CURRENT_USER gives the path alone with one leading backslash removed ("\\Software\\X"
// becomes "Software\\X"). Any other root is written in upper case before the path, and an empty
// path gives the root name alone.
TEST(PersistentStorage, RegistryRootsAreMappedByNameIgnoringCase) {
    struct Row {
        const char* root;
        const char* path;
        std::optional<std::string> key;
    } rows[] = {
        {"HKEY_CURRENT_USER", "Software\\Kerrow\\Planner", "Software\\Kerrow\\Planner"},
        {"hkey_current_user", "\\Software\\X", "Software\\X"},
        {"HKEY_LOCAL_MACHINE", "Software\\X", "HKEY_LOCAL_MACHINE\\Software\\X"},
        {"HKEY_CLASSES_ROOT", "", "HKEY_CLASSES_ROOT"},
        {"Hkey_Dyn_Data", "A", "HKEY_DYN_DATA\\A"},
        {"HKEY_USERS", "A", "HKEY_USERS\\A"},
        {"HKEY_PERFORMANCE_DATA", "A", "HKEY_PERFORMANCE_DATA\\A"},
        {"HKEY_CURRENT_CONFIG", "A", "HKEY_CURRENT_CONFIG\\A"},
        {"HKEY_SOMEWHERE", "A", std::nullopt},
    };
    // The root name is streamed into a failure so the failing row can be seen.
    for (const Row& row : rows) EXPECT_EQ(TBasePersistentStorage::registryKey(row.root, row.path), row.key) << row.root;
}

// Each test installs a recording platform in SetUp and restores the previous one in TearDown, so
// registry reads and writes go to platform.values.
class StorageTest : public ::testing::Test {
protected:
    void SetUp() override { previous = setPlatform(&platform); }
    void TearDown() override { setPlatform(previous); }
    TRecordingPlatform platform;
    IPlatformServices* previous = nullptr;
};

// With FKey empty, the value name is the owner's name, "-" and the component's name, which gives
// "frmMain-Edit1" here. A set FKey is used as the name directly, and a value missing under an
// existing key loads as "".
TEST_F(StorageTest, RegistryValueIsNamedByKeyOrByTheOwnersFormAndName) {
    TComponent form(nullptr);
    form.SetName("frmMain");
    auto* edit = new TComponent(&form);
    edit->SetName("Edit1");
    platform.values["Software\\Kerrow\\Planner"]["frmMain-Edit1"] = "by owner";
    platform.values["Software\\Kerrow\\Planner"]["Last"] = "by key";

    TStringPersistentStorage s(edit);
    // A new storage starts on HKEY_CLASSES_ROOT, so the root has to be set before loading from the
    // current user.
    EXPECT_EQ(s.FHKEYRoot, "HKEY_CLASSES_ROOT");
    s.FHKEYRoot = "HKEY_CURRENT_USER";
    s.FHKEYPath = "Software\\Kerrow\\Planner";
    s.Load();
    EXPECT_EQ(s.FValue, "by owner");
    s.FKey = "Last";
    s.Load();
    EXPECT_EQ(s.FValue, "by key");
    s.FKey = "Missing";
    s.Load();
    EXPECT_EQ(s.FValue, "");

    TStringPersistentStorage lone(nullptr);
    // Without an owner or a name, both parts are empty and only the "-" separator is left.
    EXPECT_EQ(lone.EffectiveKey(), "-");
}

// Under a known root, Load opens the path and creates it if needed, then clears FValue when no
// value is found. Under an unknown root, Load does nothing at all: FValue keeps "before" and no
// key is created.
TEST_F(StorageTest, RegistryPathIsCreatedAndAnUnknownRootDoesNothing) {
    TStringPersistentStorage s(nullptr);
    s.FHKEYRoot = "HKEY_LOCAL_MACHINE";
    s.FHKEYPath = "Software\\New";
    s.FValue = "before";
    s.Load();
    EXPECT_EQ(s.FValue, "");
    EXPECT_TRUE(platform.openKey("HKEY_LOCAL_MACHINE\\Software\\New", false));

    s.FHKEYRoot = "HKEY_NOWHERE";
    s.FHKEYPath = "Software\\Other";
    s.FValue = "before";
    s.Load();
    EXPECT_EQ(s.FValue, "before");
    EXPECT_FALSE(platform.openKey("HKEY_NOWHERE\\Software\\Other", false));
}

// FIniFilePath is taken relative to the executable folder and ends in "/". The section and key are
// matched ignoring case ("setup" finds [Setup]), and backslashes in the value are read literally.
TEST_F(StorageTest, IniStorageReadsTheEntryOfAnExistingSection) {
    testing::TempFolder dir;
    writeFileAtomically(dir / "settings.ini", "[Setup]\nLastFile=c:\\quotes\\a.mzt\nOther=1\n");
    TStringPersistentStorage s(nullptr);
    s.FStorageType = stIniFile;
    s.FIniFilePath = std::filesystem::relative(dir.path(), executableFolder()).string() + "/";
    s.FIniFileName = "settings.ini";
    s.FIniSection = "setup";
    s.FKey = "lastfile";
    s.Load();
    EXPECT_EQ(s.FValue, "c:\\quotes\\a.mzt");

    // A missing section leaves FValue as it was, whereas a missing registry value clears it.
    s.FIniSection = "Absent";
    s.FValue = "unchanged";
    s.Load();
    EXPECT_EQ(s.FValue, "unchanged");
}

// Every published property is compared through its property info, so any property that Assign
// skips fails here with its name.
TEST(PersistentStorageAssign, CopiesEveryPublishedProperty) {
    TStringPersistentStorage a(nullptr), b(nullptr);
    a.FIniFileName = "f.ini";
    a.FIniFilePath = "bin\\";
    a.FIniSection = "S";
    a.FStorageType = stIniFile;
    a.FHKEYRoot = "HKEY_USERS";
    a.FHKEYPath = "P";
    a.FKey = "K";
    a.FValue = "V";
    b.Assign(&a);
    for (PPropInfo p : TStringPersistentStorage::StaticClass()->properties())
        EXPECT_TRUE(GetPropValue(&a, p) == GetPropValue(&b, p)) << p->Name;
    EXPECT_EQ(b.FValue, "V");
    EXPECT_EQ(b.FStorageType, stIniFile);
}

}  // namespace
}  // namespace vyn
