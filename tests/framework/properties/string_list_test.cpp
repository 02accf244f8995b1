// string_list_test.cpp - TStringList: sorting, duplicates, name=value lines, bounds.
#include <gtest/gtest.h>

#include <framework/base/numbers.h>
#include <framework/properties/string_list.h>

namespace vyn {
namespace {

// Checks TStringList through its public calls: sorted insertion under each duplicate mode with
// case-insensitive lookup, sorting a list that is already filled, name=value access, bounds errors
// that name the bad index, freeing of owned objects, and conversion to and from line-break and
// comma text. Each test builds its own list. The lines helper copies a list's lines in order, so a
// whole list can be compared in one assertion.
std::vector<std::string> lines(const TStrings& s) {
    std::vector<std::string> out;
    for (int i = 0; i < s.Count(); ++i) out.push_back(s[i]);
    return out;
}

TEST(StringList, SortedListsKeepOrderAndHandleDuplicates) {
    // An accepted duplicate goes before the lines equal to it.
    struct Case {
        TDuplicates mode;
        std::vector<std::string> expected;
    };
    for (const Case& c : {Case{TDuplicates::dupIgnore, {"apple", "Banana", "cherry"}},
                          Case{TDuplicates::dupAccept, {"apple", "banana", "Banana", "cherry"}}}) {
        TStringList list;
        list.SetSorted(true);
        list.SetDuplicates(c.mode);
        for (const char* s : {"cherry", "Banana", "apple", "banana"}) list.Add(s);
        EXPECT_EQ(lines(list), c.expected);
        // IndexOf ignores case, so "CHERRY" finds the last line. That is index 2 with the three
        // lines kept under dupIgnore and index 3 with the four lines kept under dupAccept.
        EXPECT_EQ(list.IndexOf("CHERRY"), static_cast<int>(c.expected.size()) - 1);
        EXPECT_EQ(list.IndexOf("durian"), -1);
    }
    TStringList strict;
    strict.SetSorted(true);
    strict.SetDuplicates(TDuplicates::dupError);
    strict.Add("x");
    EXPECT_THROW(strict.Add("X"), EStringListError);
    // Insert at an explicit position is refused on a sorted list even though "a" duplicates
    // nothing; the "X" above is refused as a case-insensitive duplicate of "x".
    EXPECT_THROW(strict.Insert(0, "a"), EStringListError);
}

TEST(StringList, SortingAnExistingList) {
    TStringList list;
    for (const char* s : {"b", "C", "a"}) list.Add(s);
    list.SetSorted(true);
    EXPECT_EQ(lines(list), (std::vector<std::string>{"a", "b", "C"}));
    int index = -1;
    // Find reports that "bb" is absent but still sets index to its insertion point: "bb" sorts
    // after "b" and before "C", which gives 2.
    EXPECT_FALSE(list.Find("bb", index));
    EXPECT_EQ(index, 2);
}

TEST(StringList, NameValueLines) {
    TStringList list;
    list.Add("Path=C:\\data");
    list.Add("Mode=fast=yes");
    list.Add("plain");
    EXPECT_EQ(list.Values("path"), "C:\\data");
    EXPECT_EQ(list.Values("Mode"), "fast=yes");
    // A line without "=" has no name, so both Values and Names give an empty string for it.
    EXPECT_EQ(list.Values("plain"), "");
    EXPECT_EQ(list.Names(1), "Mode");
    EXPECT_EQ(list.Names(2), "");
    list.SetValues("Mode", "slow");
    list.SetValues("New", "1");
    // Setting an empty value deletes the "Path" line rather than keeping "Path="; the new name
    // "New" was appended at the end.
    list.SetValues("Path", "");
    EXPECT_EQ(lines(list), (std::vector<std::string>{"Mode=slow", "plain", "New=1"}));
}

TEST(StringList, IndexOutOfBoundsNamesTheIndex) {
    TStringList list;
    list.Add("one");
    for (int bad : {-1, 1, 5}) {
        try {
            (void)list.Strings(bad);
            ADD_FAILURE() << bad;
        } catch (const EStringListError& e) {
            // The message carries the requested index itself, so each of -1, 1 and 5 yields its
            // own text.
            EXPECT_EQ(std::string(e.what()), "List index out of bounds (" + IntToStr(bad) + ")");
        }
    }
    // Delete checks bounds the same way: index 1 is past the single line.
    EXPECT_THROW(list.Delete(1), EStringListError);
}

TEST(StringList, OwnedObjectsAreFreedWithTheirLines) {
    TStringList list;
    list.SetOwnsObjects(true);
    list.AddObject("a", new TPersistent);
    list.AddObject("b", new TPersistent);
    list.Delete(0);
    EXPECT_EQ(list.Count(), 1);
    // The remaining object is freed by the destructor (ASan reports a leak otherwise).
}

TEST(StringList, TextSplitsAtAnyLineBreak) {
    TStringList list;
    list.SetText("a\r\nb\nc\rd");
    EXPECT_EQ(lines(list), (std::vector<std::string>{"a", "b", "c", "d"}));
    // Text writes CRLF after every line, the last one included, whichever break each line was read
    // with.
    EXPECT_EQ(list.Text(), "a\r\nb\r\nc\r\nd\r\n");
    list.Clear();
    list.Add("x y");
    list.Add("z");
    // Only the element containing a space is quoted.
    EXPECT_EQ(list.CommaText(), "\"x y\",z");
}

}  // namespace
}  // namespace vyn
