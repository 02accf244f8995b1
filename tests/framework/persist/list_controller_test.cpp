// list_controller_test.cpp - the list controller: which lists it manages, how it loads them.
#include <framework/persist/list_controller.h>

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include <framework/base/platform.h>
#include <framework/base/temp_folder.h>

#include "data_records.h"

namespace vyn {
namespace {

using datatest::TDataRowComponent;
using datatest::writeTextFile;

// SetUp resolves the framework paths against app, so every list here loads from that folder.
class ListControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        datatest::registerDataTestClasses();
        previous_ = setPlatform(&platform);
        initFrameworkPaths(app.path());
    }
    void TearDown() override { setPlatform(previous_); }

    // Each list is created with owner as its owner; AutoLoad is true on a new component, so lists
    // made here are left out of LoadLists unless asked.
    TDataRowComponent* list(const std::string& name, const std::string& fileName, bool autoLoad = false) {
        auto* c = new TDataRowComponent(&owner);
        c->SetName(name);
        c->SetFileName(fileName);
        c->SetAutoLoad(autoLoad);
        return c;
    }

    // Names of the managed lists in the controller's order.
    std::vector<std::string> managed(const TYARVListController& controller) {
        std::vector<std::string> names;
        for (auto* l : controller.Lists()) names.push_back(l->Name());
        return names;
    }

    TRecordingPlatform platform;
    testing::TempFolder app;
    // Declared last, so owner and its components are destroyed before app and platform.
    TComponent owner{nullptr};

private:
    IPlatformServices* previous_ = nullptr;
};

// The controller picks up A, created before it, and B and C, added after it, in creation order;
// the plain TComponent is not a list and is skipped.
TEST_F(ListControllerTest, ManagesTheOwnersListComponentsInOrder) {
    list("A", "a.dat");
    new TComponent(&owner);  // not a list component
    auto* controller = new TYARVListController(&owner);
    auto* b = list("B", "b.dat");
    list("C", "c.dat");
    EXPECT_EQ(managed(*controller), (std::vector<std::string>{"A", "B", "C"}));

    // Deleting a managed list removes it from the controller.
    delete b;
    EXPECT_EQ(managed(*controller), (std::vector<std::string>{"A", "C"}));

    // A list moving in from another owner is appended once; moving out drops it.
    TComponent elsewhere(nullptr);
    auto* d = new TDataRowComponent(&elsewhere);
    d->SetName("D");
    // Inserting d moves it from elsewhere to owner, which appends it; inserting it back into
    // elsewhere drops it.
    owner.InsertComponent(d);
    EXPECT_EQ(managed(*controller), (std::vector<std::string>{"A", "C", "D"}));
    elsewhere.InsertComponent(d);
    EXPECT_EQ(managed(*controller), (std::vector<std::string>{"A", "C"}));
    // Adding a list already managed does not list it twice.
    controller->addList(controller->Lists()[0]);
    EXPECT_EQ(managed(*controller), (std::vector<std::string>{"A", "C"}));
}

// Trace: B has AutoLoad and is excluded, leaving four files numbered A=1, C=2, D=3, E=4;
// OnListStart fires only for the files found, a.dat (1) and d.dat (3), and OnStatus reports 0/4
// before and 4/4 after.
TEST_F(ListControllerTest, LoadListsNumbersFilesAndCollectsErrors) {
    writeTextFile(app / "a.dat", "Code\nh\nA1\nA2\n");
    writeTextFile(app / "b.dat", "Code\nh\nB1\n");
    writeTextFile(app / "d.dat", "Code\nh\n");
    auto* controller = new TYARVListController(&owner);
    auto* a = list("A", "a.dat");
    auto* b = list("B", "b.dat", true);  // AutoLoad: neither loaded nor counted
    auto* c = list("C", "c.dat");
    c->SetRequired(true);
    auto* d = list("D", "d.dat");
    auto* e = list("E", "e.dat");  // missing, not required: no error line

    std::vector<std::string> earlier;
    d->OnLoadError.set([&](TObject*, const std::string& msg) { earlier.push_back(msg); });

    std::vector<std::tuple<std::string, int, int>> starts;
    std::vector<std::pair<int, int>> status;
    controller->OnListStart.set(
        [&](const std::string& fileName, int fileNo, int files) { starts.emplace_back(fileName, fileNo, files); });
    controller->OnStatus.set([&](int number, int count) { status.emplace_back(number, count); });

    controller->LoadLists();

    EXPECT_EQ(a->Rows().Count(), 2);
    EXPECT_EQ(b->Rows().Count(), 0);
    const std::vector<std::tuple<std::string, int, int>> expectedStarts = {{"a.dat", 1, 4}, {"d.dat", 3, 4}};
    EXPECT_EQ(starts, expectedStarts);
    const std::vector<std::pair<int, int>> expectedStatus = {{0, 4}, {4, 4}};
    EXPECT_EQ(status, expectedStatus);

    // Each error line keeps its component in Objects: c for the required missing file, d for the
    // file with no records; E, missing but not required, adds no line.
    const TStringList& errors = controller->LoadErrors();
    ASSERT_EQ(errors.Count(), 2);
    EXPECT_EQ(errors[0], "Cannot Find File \"c.dat\"");
    EXPECT_EQ(errors.Objects(0), c);
    EXPECT_EQ(errors[1], (app / "d.dat") +
                             " has 2 lines; a data file has the names of its columns, a second line and its records");
    EXPECT_EQ(errors.Objects(1), d);
    // d's own handler was never called because LoadLists set the controller's handler in its
    // place.
    EXPECT_TRUE(earlier.empty());  // the controller's handler replaced it
    EXPECT_EQ(e->Rows().Count(), 0);

    // An error line does not keep a destroyed component.
    delete d;
    EXPECT_EQ(errors.Objects(1), nullptr);
    EXPECT_EQ(errors.Objects(0), c);
}

// Deleting the controller clears the OnLoadError handler it had set on a, so a later Load runs
// with no handler.
TEST_F(ListControllerTest, ListsOutliveTheirControllerSafely) {
    auto* controller = new TYARVListController(&owner);
    auto* a = list("A", "missing.dat");
    a->SetRequired(true);
    controller->LoadLists();
    EXPECT_EQ(controller->LoadErrors().Count(), 1);
    delete controller;
    EXPECT_FALSE(static_cast<bool>(a->OnLoadError));
    writeTextFile(app / "missing.dat", "Code\nh\nX\n");
    a->Load();  // no handler of the controller left to call
    EXPECT_EQ(a->Rows().Count(), 1);
}

// Published order is Name, Tag, MultiThreaded, OnStatus, OnListStart.
TEST_F(ListControllerTest, PublishesMultiThreadedAndEvents) {
    std::vector<std::string> names;
    for (PPropInfo p : GetPropList(TYARVListController::StaticClass(), tkAll)) names.push_back(p->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Name", "Tag", "MultiThreaded", "OnStatus", "OnListStart"}));
    TYARVListController controller(nullptr);
    // Setting the ordinal 1 through type information turns MultiThreaded on.
    SetOrdProp(&controller, GetPropInfo(&controller, "MultiThreaded"), 1);
    EXPECT_TRUE(controller.MultiThreaded());
    // OnListStart takes three parameters: file name, file number and file count.
    EXPECT_EQ(GetPropInfo(&controller, "OnListStart")->PropType->ParamCount, 3);
}

}  // namespace
}  // namespace vyn
