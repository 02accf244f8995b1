// find_file_test.cpp - TFindFile: order, masks, attributes, events and abort.
#include <framework/ini/find_file.h>

#include <framework/base/paths.h>
#include <framework/base/temp_folder.h>

#include <gtest/gtest.h>

#include <filesystem>

namespace vyn {
namespace {

// root/{b.txt, A.txt, x.dat, .hidden.txt, sub1/{c.txt, deep/{e.txt}}, sub2/{d.txt}}
class FindFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // create_directories also makes the missing parent, so "sub1/deep" yields both sub1 and
        // sub1/deep, and the fixture ends up with three folders under the root.
        for (const char* dir : {"sub1/deep", "sub2"}) std::filesystem::create_directories(root / dir);
        // Every file gets the same five bytes, which is what lets the size test expect 4 × 5 = 20
        // bytes for four files and 5 for one.
        for (const char* file : {"b.txt", "A.txt", "x.dat", ".hidden.txt", "sub1/c.txt", "sub1/deep/e.txt",
                                 "sub2/d.txt"})
            writeFileAtomically(root / file, "12345");
    }

    // Found paths relative to the root.
    std::vector<std::string> relative(const TFindFile& ff) const {
        std::vector<std::string> out;
        // substr cuts off as many characters as root.path() has, so each found path must start
        // with the root path; the expected rows such as "A.txt" only hold if that prefix ends with
        // the separator.
        for (int i = 0; i < ff.Files()->Count(); ++i) out.push_back(ff.Files()->Strings(i).substr(root.path().size()));
        return out;
    }

    testing::TempFolder root;
};

TEST_F(FindFileTest, StartsWithItsPublishedDefaults) {
    TFindFile ff(nullptr);
    EXPECT_EQ(ff.Filter(), "*.bpl");
    EXPECT_FALSE(ff.Recurse());
    EXPECT_EQ(ff.Attributes(), (TAttrOptions{ffReadOnly, ffHidden, ffSystem, ffArchive}));
    std::vector<std::string> names;
    // The property list is compared in order, so reordering the published properties of TFindFile
    // breaks this test even when the set of names is unchanged.
    for (PPropInfo p : TFindFile::StaticClass()->properties()) names.push_back(p->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Name", "Tag", "Recurse", "Directory", "Filter", "Files", "Attributes",
                                               "BeforeExecute", "AfterExecute", "OnNewPath", "OnFileFound"}));
}

// One row of the search table; name becomes the test name suffix through the lambda passed to
// INSTANTIATE_TEST_SUITE_P.
struct SearchCase {
    const char* name;
    bool recurse;
    const char* filter;
    TAttrOptions attributes;
    std::vector<std::string> expected;
};

class FindFileSearch : public FindFileTest, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(FindFileSearch, ListsMatchingFilesFolderByFolder) {
    TFindFile ff(nullptr);
    ff.SetDirectory(root.path());
    ff.SetRecurse(GetParam().recurse);
    ff.SetFilter(GetParam().filter);
    ff.SetAttributes(GetParam().attributes);
    ff.Execute();
    EXPECT_EQ(relative(ff), GetParam().expected);
}

// Same four attributes that StartsWithItsPublishedDefaults checks, so the rows using it search
// with the published defaults.
const TAttrOptions kDefault{ffReadOnly, ffHidden, ffSystem, ffArchive};

// With only ffArchive, .hidden.txt drops out, so a leading dot counts as hidden here. With
// ffDirectory, sub1 and sub2 still never reach Files. The breadth-first row lists the root, then
// sub1 and sub2, and only then sub1/deep.
INSTANTIATE_TEST_SUITE_P(
    Rows, FindFileSearch,
    ::testing::Values(
        SearchCase{"flat", false, "*.txt", kDefault, {".hidden.txt", "A.txt", "b.txt"}},
        SearchCase{"mask_ignores_case", false, "*.TXT", kDefault, {".hidden.txt", "A.txt", "b.txt"}},
        SearchCase{"hidden_needs_its_attribute", false, "*.txt", TAttrOptions{ffArchive}, {"A.txt", "b.txt"}},
        SearchCase{"folders_listed_with_directory_attribute_are_not_files", false, "*", TAttrOptions{ffDirectory},
                   {"A.txt", "b.txt", "x.dat"}},
        SearchCase{"breadth_first",
                   true,
                   "*.txt",
                   TAttrOptions{ffArchive},
                   {"A.txt", "b.txt", "sub1/c.txt", "sub2/d.txt", "sub1/deep/e.txt"}},
        SearchCase{"no_match", true, "*.wkdf", kDefault, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Not recursive, with hidden files allowed: the four root files and the two folders sub1 and sub2
// (deep is not reached); 4 files × 5 bytes = 20.
TEST_F(FindFileTest, CountsFilesFoldersAndSizesAndClearsThemOnTheNextRun) {
    TFindFile ff(nullptr);
    ff.SetDirectory(root.path());
    ff.SetFilter("*");
    ff.SetAttributes(TAttrOptions{ffDirectory, ffHidden, ffArchive});
    ff.Execute();
    EXPECT_EQ(ff.FileCount(), 4);
    EXPECT_EQ(ff.DirectoryCount(), 2);
    EXPECT_EQ(ff.TotalSize(), 20u);
    // The second run must reset all three counters and the list; "x.dat" matches no folder, so
    // DirectoryCount drops to 0.
    ff.SetFilter("x.dat");
    ff.Execute();
    EXPECT_EQ(ff.FileCount(), 1);
    EXPECT_EQ(ff.DirectoryCount(), 0);
    EXPECT_EQ(ff.TotalSize(), 5u);
    EXPECT_EQ(ff.Files()->Count(), 1);
}

TEST_F(FindFileTest, EventsSeeEveryFolderAndFileAndAbortStopsTheSearch) {
    TFindFile ff(nullptr);
    ff.SetDirectory(root.path());
    ff.SetRecurse(true);
    ff.SetFilter("*.txt");
    ff.SetAttributes(TAttrOptions{ffArchive});
    std::vector<std::string> log;
    // Starting at -1, the decrement in OnFileFound goes -2, -3, … and never reaches 0, so the
    // first run is not aborted.
    int stopAfter = -1;
    ff.BeforeExecute.set([&](TObject* s) { log.push_back(s == &ff ? "before" : "?"); });
    ff.AfterExecute.set([&](TObject*) { log.push_back("after"); });
    ff.OnNewPath.set([&](TObject*, const std::string& path, bool&) { log.push_back("dir " + path.substr(root.path().size())); });
    ff.OnFileFound.set([&](TObject*, const std::string& path, bool& abort) {
        log.push_back(path.substr(root.path().size()));
        // With stopAfter = 3 the third file (sub1/c.txt) turns the count to 0 and sets abort.
        abort = --stopAfter == 0;
    });
    ff.Execute();
    EXPECT_EQ(log, (std::vector<std::string>{"before", "dir ", "A.txt", "b.txt", "dir sub1/", "sub1/c.txt", "dir sub2/",
                                             "sub2/d.txt", "dir sub1/deep/", "sub1/deep/e.txt", "after"}));

    log.clear();
    // The aborting file is still kept: Files holds 3. No further folder is entered, yet
    // AfterExecute still fires and Aborted() reports the stop.
    stopAfter = 3;
    ff.Execute();
    EXPECT_EQ(log, (std::vector<std::string>{"before", "dir ", "A.txt", "b.txt", "dir sub1/", "sub1/c.txt", "after"}));
    EXPECT_TRUE(ff.Aborted());
    EXPECT_EQ(ff.Files()->Count(), 3);

    log.clear();
    // This handler replaces the logging one and aborts on the very first folder, the root, so no
    // file is reported; Files count 0 also shows the previous run's list was cleared.
    ff.OnNewPath.set([&](TObject*, const std::string&, bool& abort) { abort = true; });
    ff.Execute();
    EXPECT_EQ(log, (std::vector<std::string>{"before", "after"}));
    EXPECT_EQ(ff.Files()->Count(), 0);
}

TEST_F(FindFileTest, EmptyDirectorySearchesNothingAndAssigningFilesCopiesLines) {
    TFindFile ff(nullptr);
    // Directory is never set here, so the search runs with the default directory, finds nothing,
    // and still fires AfterExecute.
    bool after = false;
    ff.AfterExecute.set([&](TObject*) { after = true; });
    ff.Execute();
    EXPECT_TRUE(after);
    EXPECT_EQ(ff.Files()->Count(), 0);
    TStringList lines;
    lines.Add("one");
    ff.SetFiles(&lines);
    // SetFiles copies the lines: clearing the source afterwards leaves "one" in ff's list, and
    // Text() ends each line with CRLF.
    lines.Clear();
    EXPECT_EQ(ff.Files()->Text(), "one\r\n");
}

}  // namespace
}  // namespace vyn
