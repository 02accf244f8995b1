// data_file_test.cpp - reading "|"-separated data files into record lists.
#include <framework/persist/file_data_list.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <framework/base/temp_folder.h>

#include "data_records.h"

namespace vyn {
namespace {

using datatest::TFoo;
using datatest::TFooList;
using datatest::writeTextFile;

// The data classes are registered before each test; file() writes the bytes into the temporary
// folder and returns the full path.
class DataFileTest : public ::testing::Test {
protected:
    void SetUp() override { datatest::registerDataTestClasses(); }

    std::string file(const std::string& name, const std::string& bytes) {
        const std::string path = folder / name;
        writeTextFile(path, bytes);
        return path;
    }

    testing::TempFolder folder;
};

TEST_F(DataFileTest, ReadsRecordsAndHeaderValues) {
    TFooList list;
    list.LoadFromFile(file("dish.dat", "PartNo|Desc|Price\r\nP|D|0\r\nX1|Dish|1.5\r\n"));
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Foo(0)->PartNo, "X1");
    EXPECT_EQ(list.Foo(0)->Desc, "Dish");
    EXPECT_DOUBLE_EQ(list.Foo(0)->Price, 1.5);
    ASSERT_EQ(list.HeaderValues().Count(), 3);
    EXPECT_EQ(list.HeaderValues()[0], "PartNo=P");
    EXPECT_EQ(list.HeaderValues()[1], "Desc=D");
    EXPECT_EQ(list.HeaderValues()[2], "Price=0");
}

struct LineEndingCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> partNos;
};

class LineEndingTest : public DataFileTest, public ::testing::WithParamInterface<LineEndingCase> {};

TEST_P(LineEndingTest, SplitsLines) {
    TFooList list;
    list.LoadFromFile(file("x.dat", GetParam().bytes));
    std::vector<std::string> got;
    for (int i = 0; i < list.Count(); ++i) got.push_back(list.Foo(i)->PartNo);
    EXPECT_EQ(got, GetParam().partNos);
}

// LF, CR, CRLF and mixed endings all split, and a last line without an ending is still read. Empty
// lines are skipped, a zero byte ends the text, and a line starting with ";" is skipped as a
// comment.
INSTANTIATE_TEST_SUITE_P(
    Rows, LineEndingTest,
    ::testing::Values(LineEndingCase{"Lf", "PartNo\nh\na\nb", {"a", "b"}},
                      LineEndingCase{"Cr", "PartNo\rh\ra\rb\r", {"a", "b"}},
                      LineEndingCase{"CrLf", "PartNo\r\nh\r\na\r\nb\r\n", {"a", "b"}},
                      LineEndingCase{"Mixed", "PartNo\r\nh\ra\nb", {"a", "b"}},
                      LineEndingCase{"ExactlyThreeLines", "PartNo\nh\nonly", {"only"}},
                      LineEndingCase{"EmptyLinesSkipped", "PartNo\nh\n\na\n\n\nb", {"a", "b"}},
                      LineEndingCase{"ZeroByteEndsText", std::string("PartNo\nh\na\nb\0\nc\n", 16), {"a", "b"}},
                      LineEndingCase{"SemicolonIsComment", "PartNo\nh\n;a\nb", {"b"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Fewer than three lines raise a plain Exception, not a subclass. The message gives the file and
// the count, with "line" singular for 1. The last case counts 2 because the zero byte after "h"
// ends the text.
TEST_F(DataFileTest, FewerThanThreeLinesRaisesPlainExceptionNamingTheFile) {
    const struct {
        std::string bytes;
        std::string count;
    } cases[] = {{"PartNo\nh\n", "2 lines"},
                 {"", "0 lines"},
                 {"PartNo\r\n", "1 line"},
                 {std::string("PartNo\nh\0\nX1\n", 13), "2 lines"}};
    for (const auto& c : cases) {
        TFooList list;
        const std::string name = file("short.dat", c.bytes);
        try {
            list.LoadFromFile(name);
            ADD_FAILURE() << "no error for '" << c.bytes << "'";
        } catch (const Exception& e) {
            EXPECT_STREQ(e.ClassName(), "Exception");
            EXPECT_EQ(e.Message(), name + " has " + c.count +
                                       "; a data file has the names of its columns, a second line and its records");
        }
        EXPECT_EQ(list.Count(), 0);
    }
}

// An unknown column name raises EInvalidFieldName. The second line is taken as-is, even when
// empty. When it holds fewer values than there are names, EStringListError reports the first
// missing index: 2 for "Price" against "a|b", and 0 for an empty line.
TEST_F(DataFileTest, HeaderErrors) {
    struct Case {
        std::string bytes;
        std::string className;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"PartNumber|Desc\na|b\nX|Y\n", "EInvalidFieldName", "Invalid Field Name - Field \"PartNumber\""},
        {"PartNo|Desc|Price\na|b\nX|Y\n", "EStringListError", "List index out of bounds (2)"},
        {"PartNo|Desc\n\nX|Y\n", "EStringListError", "List index out of bounds (0)"},
    };
    for (const Case& c : cases) {
        TFooList list;
        try {
            list.LoadFromFile(file("h.dat", c.bytes));
            ADD_FAILURE() << "no error for " << c.bytes;
        } catch (const Exception& e) {
            EXPECT_EQ(e.ClassName(), c.className);
            EXPECT_EQ(e.Message(), c.message);
        }
        EXPECT_EQ(list.Count(), 0);
    }
}

// Column names match ignoring case, while HeaderValues keeps the spelling from the file.
TEST_F(DataFileTest, HeaderNameCaseIsIgnored) {
    TFooList list;
    list.LoadFromFile(file("c.dat", "partno|PRICE\nh|0\nX1|2\n"));
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Foo(0)->PartNo, "X1");
    EXPECT_EQ(list.HeaderValues()[0], "partno=h");
}

// A line with fewer fields keeps the earlier record's values for the missing columns, so "B" takes
// "Alpha" and 1. An explicit empty field still sets "". TResetFooList makes TResetFoo items, where
// the missing Desc of "B" comes out "" and Price stays 1.0.
TEST_F(DataFileTest, MissingValuesKeepThePreviousRecordsValuesUnlessClearResetsThem) {
    const std::string path = file("m.dat", "PartNo|Desc|Price\nh|h|h\nA|Alpha|1\nB\nC||3\n");
    TFooList keep;
    keep.LoadFromFile(path);
    ASSERT_EQ(keep.Count(), 3);
    EXPECT_EQ(keep.Foo(1)->PartNo, "B");
    EXPECT_EQ(keep.Foo(1)->Desc, "Alpha");
    EXPECT_DOUBLE_EQ(keep.Foo(1)->Price, 1.0);
    EXPECT_EQ(keep.Foo(2)->Desc, "");  // an empty value is a value
    EXPECT_DOUBLE_EQ(keep.Foo(2)->Price, 3.0);

    datatest::TResetFooList reset;
    reset.LoadFromFile(path);
    ASSERT_EQ(reset.Count(), 3);
    EXPECT_EQ(reset.Foo(1)->Desc, "");
    EXPECT_DOUBLE_EQ(reset.Foo(1)->Price, 1.0);
    EXPECT_STREQ(reset.Items(1)->ClassName().c_str(), "TResetFoo");
}

// "#B|6" adds a fresh record with its initial values and does not parse the rest of the line;
// ";C|7" is skipped. "D" then takes Qty 5 from line A, so the "#" record does not reset the values
// carried forward.
TEST_F(DataFileTest, StructureLineGivesRecordWithInitialValues) {
    TFooList list;
    list.LoadFromFile(file("s.dat", "PartNo|Qty\nh|0\nA|5\n#B|6\n;C|7\nD\n"));
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Foo(0)->PartNo, "A");
    EXPECT_EQ(list.Foo(1)->PartNo, "");  // the "#" line: a fresh record, no values
    EXPECT_EQ(list.Foo(1)->Qty, 0);
    EXPECT_EQ(list.Foo(2)->PartNo, "D");
    EXPECT_EQ(list.Foo(2)->Qty, 5);  // the prototype still holds line A's value
}

TEST_F(DataFileTest, RejectedValueIsReportedWithLineFileAndClassAndKeepsRecordsSoFar) {
    file("x.dat", "PartNo|Qty\nh|0\nA|1\nB|2\nC|3\nD|abc\nE|5\n");
    TFooList list;
    std::string message;
    try {
        datatest::CurrentFolder inFolder(folder.path());
        list.LoadFromFile("x.dat");
    } catch (const EInvalidFieldValue& e) {
        message = e.Message();
    }
    EXPECT_EQ(message, "Invalid Field Value \"Qty\" = \"abc\" at line 5  in file x.dat with Object TFoo");
    // The failing line's record was added before its values were applied.
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.Foo(2)->PartNo, "C");
    EXPECT_EQ(list.Foo(3)->PartNo, "");
}

// A number its column cannot hold is refused like any bad text, with its line:
// never stored as infinity or wrapped around.
TEST_F(DataFileTest, NumbersAColumnCannotHoldAreRejectedValues) {
    const struct {
        const char* column;
        const char* value;
    } cases[] = {{"Price", "1e400"},       {"Price", "-1.8e308"}, {"Price", "1e5000"},
                 {"Qty", "5000000000"},    {"Qty", "2147483648"}, {"Qty", "-2147483649"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " = " + c.value);
        file("n.dat", std::string("PartNo|") + c.column + "\nh|0\nA|1\nB|" + c.value + "\n");
        TFooList list;
        try {
            datatest::CurrentFolder inFolder(folder.path());
            list.LoadFromFile("n.dat");
            ADD_FAILURE() << "no error";
        } catch (const EInvalidFieldValue& e) {
            EXPECT_EQ(e.Message(), std::string("Invalid Field Value \"") + c.column + "\" = \"" + c.value +
                                       "\" at line 3  in file n.dat with Object TFoo");
        }
        // Line A's record and the fresh record of the failing line are kept; the failing one has
        // Price and Qty at 0, so no part of the bad value was stored.
        ASSERT_EQ(list.Count(), 2);
        EXPECT_EQ(list.Foo(1)->Price, 0);
        EXPECT_EQ(list.Foo(1)->Qty, 0);
    }
}

// The file has 20 lines: the names, the header values and 18 records P2 to P19. OnListStart fires
// once with the path. OnStatus gets (position, 20) at 0, 7, 15 and 20.
TEST_F(DataFileTest, StatusAndListStartCallbacks) {
    std::string bytes = "PartNo\nh\n";
    for (int i = 2; i < 20; ++i) bytes += "P" + std::to_string(i) + "\n";
    const std::string path = file("many.dat", bytes);
    TFooList list;
    std::vector<std::pair<int, int>> status;
    std::vector<std::string> starts;
    list.OnStatus.set([&](int number, int count) { status.emplace_back(number, count); });
    list.OnListStart.set([&](const std::string& name) { starts.push_back(name); });
    list.LoadFromFile(path);
    EXPECT_EQ(list.Count(), 18);
    EXPECT_EQ(starts, std::vector<std::string>{path});
    const std::vector<std::pair<int, int>> expected = {{0, 20}, {7, 20}, {15, 20}, {20, 20}};
    EXPECT_EQ(status, expected);
}

// A second load appends to the records already there, but HeaderValues and the columns come from
// the new file alone.
TEST_F(DataFileTest, LoadingAgainAppendsAndRenewsHeaderValues) {
    TFooList list;
    list.LoadFromFile(file("a.dat", "PartNo\nfirst\nA\n"));
    list.LoadFromFile(file("b.dat", "Desc\nsecond\nB\n"));
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Foo(0)->PartNo, "A");
    EXPECT_EQ(list.Foo(1)->Desc, "B");
    ASSERT_EQ(list.HeaderValues().Count(), 1);
    EXPECT_EQ(list.HeaderValues()[0], "Desc=second");
}

// A missing file raises EFOpenError. A list without an item class raises Exception naming the
// list's class, loads nothing, and its AddNew returns nullptr.
TEST_F(DataFileTest, MissingFileAndMissingItemClass) {
    TFooList list;
    EXPECT_THROW(list.LoadFromFile(folder / "absent.dat"), EFOpenError);

    datatest::TNoClassList noClass;
    try {
        noClass.LoadFromFile(file("n.dat", "PartNo\nh\nA\n"));
        ADD_FAILURE() << "loaded without an item class";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "TNoClassList has no item class");
    }
    EXPECT_EQ(noClass.Count(), 0);
    EXPECT_EQ(noClass.AddNew(), nullptr);
}

// AddNew creates an item of the list's item class, appends it and returns it, and the list owns
// its items. The base TYARVObjectList has no item class: AddNew returns nullptr and LoadFromFile
// does nothing, not even for a path that does not exist.
TEST(ObjectListTest, AddNewCreatesAndAddsAnItemOfTheItemClass) {
    TFooList list;
    TPersistent* item = list.AddNew();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->ClassName(), "TFoo");
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Items(0), item);
    EXPECT_TRUE(list.OwnsItems());

    TYARVObjectList plain;
    EXPECT_EQ(plain.AddNew(), nullptr);
    plain.LoadFromFile("/nonexistent/file.dat");  // nothing happens in the base
    EXPECT_EQ(plain.Count(), 0);
}

}  // namespace
}  // namespace vyn
