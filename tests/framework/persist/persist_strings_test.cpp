// persist_strings_test.cpp - TPersistStrings and TIndexList.
#include <framework/persist/index_list.h>
#include <framework/persist/persist_strings.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vyn {
namespace {

// Assigning from another TPersistStrings replaces the lines, so "old" goes. It also copies Path
// and FileName.
TEST(PersistStringsTest, AssignCopiesLinesPathAndFileName) {
    TPersistStrings source;
    source.Add("one");
    source.Add("two");
    source.SetPath("clips\\");
    source.SetFileName("fields.txt");
    TPersistStrings target;
    target.Add("old");
    target.Assign(&source);
    EXPECT_TRUE(target.Equals(source));
    EXPECT_EQ(target.Path(), "clips\\");
    EXPECT_EQ(target.FileName(), "fields.txt");

    // From a plain string list only the lines come over.
    TStringList plain;
    plain.Add("three");
    // From a plain TStringList only the lines are replaced. Path keeps the value copied by the
    // earlier Assign.
    target.Assign(&plain);
    EXPECT_EQ(target.Count(), 1);
    EXPECT_EQ(target[0], "three");
    EXPECT_EQ(target.Path(), "clips\\");
}

// Only Path and FileName are published, in that order.
TEST(PersistStringsTest, PublishesPathAndFileName) {
    std::vector<std::string> names;
    for (PPropInfo p : GetPropList(TPersistStrings::StaticClass())) names.push_back(p->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Path", "FileName"}));
}

// TIndexList creates its entries through AddNew and frees them on Delete, Clear and destruction.
// After Delete(0) the second entry moves to index 0, and index 1 then throws EListError.
TEST(IndexListTest, OwnsItsEntries) {
    TIndexList list;
    TIndexObject* a = list.AddNew();
    a->Name = "a";
    TIndexObject* b = list.AddNew();
    b->Index = 7;
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Items(0), a);
    EXPECT_EQ(list.Items(1)->Index, 7);
    list.Delete(0);
    EXPECT_EQ(list.Items(0), b);
    EXPECT_THROW(list.Items(1), EListError);
    list.AddNew();
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    list.AddNew();  // freed by the destructor
}

}  // namespace
}  // namespace vyn
