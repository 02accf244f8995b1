// list_component_test.cpp - data-list components: path resolution, loading and load errors.
#include <framework/persist/data_list_component.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <framework/base/paths.h>
#include <framework/base/platform.h>
#include <framework/base/temp_folder.h>
#include <framework/base/text.h>

#include "data_records.h"

namespace vyn {
namespace {

using datatest::TDataRowComponent;
using datatest::writeTextFile;

// Columns are separated by '|'; the loader takes the second line ("h|0") as the required second
// line, not a record, so this file yields two records, A/1 and B/2.
const std::string kRows = "Code|Value\nh|0\nA|1\nB|2\n";

// Each test runs against a recording platform that stands in for registry lookups; TearDown puts
// the previous platform back.
class ListComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        datatest::registerDataTestClasses();
        previous_ = setPlatform(&platform);
    }
    void TearDown() override { setPlatform(previous_); }

    // Stores the "Path" value under the key for one registry path; the tests that do this call it
    // before start.
    void setRegistry(TRegistryPaths path, const std::string& value) {
        platform.values[registryKey(path)]["Path"] = value;
    }
    // Resolves framework paths with the temporary app folder as the application folder.
    void start() { initFrameworkPaths(app.path()); }
    // Creates any missing folders below app, writes the file and returns its full path.
    std::string put(const std::string& relative, const std::string& bytes = kRows) {
        const std::string path = app / relative;
        ForceDirectories(ExtractFilePath(path));
        writeTextFile(path, bytes);
        return path;
    }

    /// The component with an error recorder on OnLoadError.
    std::unique_ptr<TDataRowComponent> component(const std::string& path, const std::string& fileName) {
        // The component has no owner, so the unique_ptr alone frees it; the handler records sender
        // and message so tests check both.
        auto c = std::make_unique<TDataRowComponent>(nullptr);
        c->SetPath(path);
        c->SetFileName(fileName);
        c->OnLoadError.set([this](TObject* sender, const std::string& msg) { errors.emplace_back(sender, msg); });
        return c;
    }

    TRecordingPlatform platform;
    testing::TempFolder app;
    // A second temporary folder for files outside the application folder, used as a registry
    // target or as the current folder.
    testing::TempFolder other;
    std::vector<std::pair<TObject*, std::string>> errors;

private:
    IPlatformServices* previous_ = nullptr;
};

// A backslash or a slash as the separator both resolve to app/data/; after Load, LoadFolder gives
// the folder actually read.
TEST_F(ListComponentTest, DefaultPathLoadsBelowTheApplicationFolder) {
    start();
    put("data/rows.dat");
    for (const std::string& path : {std::string("data\\"), std::string("data/")}) {
        auto c = component(path, "rows.dat");
        EXPECT_EQ(c->GetPath(), app / "data/");
        c->Load();
        ASSERT_EQ(c->Rows().Count(), 2) << path;
        EXPECT_EQ(c->Rows().Row(1)->Code, "B");
        EXPECT_EQ(c->LoadFolder(), app / "data/");
    }
    put("top.dat");
    // An empty path loads from the application folder itself.
    auto top = component("", "top.dat");
    top->Load();
    EXPECT_EQ(top->Rows().Count(), 2);
    EXPECT_EQ(top->LoadFolder(), app.path());
    EXPECT_TRUE(errors.empty());
}

// A registry value for rpCommonFiles replaces the component's own "data\" path.
TEST_F(ListComponentTest, RegistryFolderReplacesPath) {
    const std::string common = other / "Common Files/";
    ForceDirectories(common);
    writeTextFile(common + "rows.dat", kRows);
    // Surrounding blanks are trimmed and "\" is a separator.
    setRegistry(rpCommonFiles, "  " + StringReplace(other / "Common Files", "/", "\\") + "  ");
    start();
    auto c = component("data\\", "rows.dat");
    c->SetDataPath(rpCommonFiles);
    // Compared after normalizePath because the registry value was written with backslashes.
    EXPECT_EQ(normalizePath(c->GetPath()), common);
    c->Load();
    EXPECT_EQ(c->Rows().Count(), 2);
    EXPECT_EQ(normalizePath(c->LoadFolder()), common);
    EXPECT_TRUE(errors.empty());
}

// rpHTML has no registry value, so GetPath is empty; Load looks in the application folder before
// the current folder, so "FromApp" wins over the copy in other.
TEST_F(ListComponentTest, EmptyRegistryValueLoadsFromApplicationFolderFirst) {
    start();
    put("rows.dat", "Code\nh\nFromApp\n");
    writeTextFile(other / "rows.dat", "Code\nh\nFromCurrent\n");
    datatest::CurrentFolder inOther(other.path());
    auto c = component("ignored\\", "rows.dat");
    c->SetDataPath(rpHTML);
    EXPECT_EQ(c->GetPath(), "");
    c->Load();
    // These files have a single column, Code, and one record each.
    ASSERT_EQ(c->Rows().Count(), 1);
    EXPECT_EQ(c->Rows().Row(0)->Code, "FromApp");
}

// No rel/rows.dat exists below app, so Load finds it relative to the current folder, other, and
// LoadFolder keeps the relative form "rel/".
TEST_F(ListComponentTest, RelativeFolderFallsBackToTheCurrentFolder) {
    setRegistry(rpCommonFiles, "rel");
    start();
    ForceDirectories(other / "rel");
    writeTextFile(other / "rel/rows.dat", kRows);
    datatest::CurrentFolder inOther(other.path());
    auto c = component("", "rows.dat");
    c->SetDataPath(rpCommonFiles);
    c->Load();
    EXPECT_EQ(c->Rows().Count(), 2);
    EXPECT_EQ(c->LoadFolder(), "rel/");
}

// Outside design time GetPath answers the registry folder with a separator appended; at design
// time it answers the raw Path value.
TEST_F(ListComponentTest, DesignTimePathIsThePathValue) {
    setRegistry(rpCommonFiles, "/somewhere");
    start();
    auto c = component("data\\", "rows.dat");
    c->SetDataPath(rpCommonFiles);
    EXPECT_EQ(c->GetPath(), "/somewhere/");
    c->setDesigning(true);
    EXPECT_EQ(c->GetPath(), "data\\");
    // Reading the published Path gives GetPath.
    EXPECT_EQ(GetStrProp(c.get(), GetPropInfo(c.get(), "Path")), "data\\");
}

// Load never throws here: each failure becomes one OnLoadError call with the component as sender,
// and a missing file that is not Required produces none.
TEST_F(ListComponentTest, LoadErrorsGoToOnLoadError) {
    start();
    put("short.dat", "Code\nh\n");
    put("badname.dat", "Nope\nh\nA\n");
    put("badvalue.dat", "Code|Value\nh|0\nA|x\n");
    struct Case {
        std::string fileName;
        bool required;
        std::vector<std::string> messages;
    };
    const std::vector<Case> cases = {
        {"missing.dat", false, {}},
        {"missing.dat", true, {"Cannot Find File \"missing.dat\""}},
        {"short.dat", false,
         {app / "short.dat" + " has 2 lines; a data file has the names of its columns, a second line and its records"}},
        {"badname.dat", false, {"Invalid Field Name - Field \"Nope\""}},
        {"badvalue.dat", false,
         {"Invalid Field Value \"Value\" = \"x\" at line 2  in file " + app / "badvalue.dat" +
          " with Object TDataRow"}},
    };
    for (const Case& c : cases) {
        errors.clear();
        auto list = component("", c.fileName);
        list->SetRequired(c.required);
        EXPECT_NO_THROW(list->Load());
        std::vector<std::string> got;
        for (auto& [sender, msg] : errors) {
            EXPECT_EQ(sender, list.get());
            got.push_back(msg);
        }
        EXPECT_EQ(got, c.messages) << c.fileName;
    }
}

// No handler and a required missing file: Load neither throws nor touches the rows or LoadFolder
// kept from the earlier load of rows.dat.
TEST_F(ListComponentTest, MissingFileWithoutHandlerOrRequirementLeavesListAsItWas) {
    start();
    put("rows.dat");
    auto c = component("", "rows.dat");
    c->OnLoadError.clear();
    c->Load();
    c->SetFileName("gone.dat");
    c->SetRequired(true);
    EXPECT_NO_THROW(c->Load());
    EXPECT_EQ(c->Rows().Count(), 2);
    EXPECT_EQ(c->LoadFolder(), app.path());
}

// Between BeginLoading and Loaded, Loaded loads only when AutoLoad is set and the component is not
// designing; in all three cases it clears csLoading.
TEST_F(ListComponentTest, LoadedLoadsOnlyWithAutoLoadAndNotWhileDesigning) {
    start();
    put("rows.dat");
    struct Case {
        bool autoLoad, designing;
        int expected;
    };
    for (const Case& k : {Case{true, false, 2}, Case{false, false, 0}, Case{true, true, 0}}) {
        TDataRowComponent c(nullptr);
        EXPECT_TRUE(c.AutoLoad());
        EXPECT_FALSE(c.Required());
        if (k.designing) c.setDesigning(true);
        c.BeginLoading();
        c.SetFileName("rows.dat");
        c.SetAutoLoad(k.autoLoad);
        c.Loaded();
        EXPECT_EQ(c.Rows().Count(), k.expected);
        EXPECT_FALSE(c.hasState(csLoading));
    }
}

// Name and Tag come ahead of the six list-component properties in the published list.
TEST_F(ListComponentTest, PublishedPropertiesInOrderWithDefaults) {
    std::vector<std::string> names;
    for (PPropInfo p : GetPropList(TKerrowDataListComponent::StaticClass(), tkAll)) names.push_back(p->Name);
    const std::vector<std::string> expected = {"Name",     "Tag",  "OnLoadError", "AutoLoad",
                                               "FileName", "Path", "Required",    "DataPath"};
    EXPECT_EQ(names, expected);
    const TClass* cls = TKerrowDataListComponent::StaticClass();
    // Defaults are stored as ordinals: AutoLoad 1 (true), Required 0 (false).
    EXPECT_EQ(cls->findProperty("AutoLoad")->Default, 1);
    EXPECT_EQ(cls->findProperty("Required")->Default, 0);
    EXPECT_EQ(cls->findProperty("FileName")->PropType, ti::TFileName());
    EXPECT_EQ(cls->findProperty("OnLoadError")->PropType->Name, "TLoadError");
    EXPECT_EQ(cls->findProperty("OnLoadError")->PropType->ParamCount, 2);
    EXPECT_EQ(GetEnumName(cls->findProperty("DataPath")->PropType, rpHTML), "rpHTML");
}

// The component's handler setters and Do calls pass through to its data list.
TEST_F(ListComponentTest, HandlersReachTheDataList) {
    TDataRowComponent c(nullptr);
    std::vector<std::string> seen;
    c.SetStatusHandler(TListStatus([&](int n, int count) { seen.push_back(std::to_string(n) + "/" + std::to_string(count)); }));
    c.SetListStartHandler(TListStart([&](const std::string& name) { seen.push_back(name); }));
    EXPECT_TRUE(static_cast<bool>(c.GetStatusHandler()));
    EXPECT_TRUE(static_cast<bool>(c.GetListStartHandler()));
    c.DoStatus(3, 9);
    c.DoListStart("f.dat");
    EXPECT_EQ(seen, (std::vector<std::string>{"3/9", "f.dat"}));

    // With no data list the handler is not kept, DoStatus calls nothing and Load does nothing, so
    // seen keeps its two entries.
    TYARVBaseListComponent bare(nullptr);  // no data list: nothing to call, nothing to load
    EXPECT_EQ(bare.GetList(), nullptr);
    bare.SetStatusHandler(TListStatus([&](int, int) { seen.push_back("bare"); }));
    bare.DoStatus(1, 1);
    EXPECT_FALSE(static_cast<bool>(bare.GetStatusHandler()));
    EXPECT_NO_THROW(bare.Load());
    EXPECT_EQ(seen.size(), 2u);
}

// Assign copies FileName, the raw path, LoadFolder, DataPath and the records, the latter as new
// objects.
TEST_F(ListComponentTest, AssignCopiesNamesFolderDataPathAndRecords) {
    start();
    put("data/rows.dat");
    auto source = component("data\\", "rows.dat");
    source->SetDataPath(rpDefaultPath);
    source->Load();
    auto target = component("", "");
    target->SetDataPath(rpHTML);
    target->SetRequired(true);
    target->Assign(source.get());
    EXPECT_EQ(target->FileName(), "rows.dat");
    EXPECT_EQ(target->PathValue(), "data\\");
    EXPECT_EQ(target->LoadFolder(), app / "data/");
    EXPECT_EQ(target->DataPath(), rpDefaultPath);
    EXPECT_TRUE(target->Required());  // not a string field
    ASSERT_EQ(target->Rows().Count(), 2);
    EXPECT_EQ(target->Rows().Row(1)->Code, "B");
    EXPECT_NE(target->Rows().Row(1), source->Rows().Row(1));
}

}  // namespace
}  // namespace vyn
