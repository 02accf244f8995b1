// dataset_test.cpp - fields from published properties, navigation, bookmarks,
// the write path with its events, deletion and data sources.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <datasets/data_source.h>
#include <datasets/list_dataset.h>
#include <framework/base/datetime.h>
#include <framework/base/paths.h>
#include <framework/base/platform.h>
#include <framework/persist/app_paths.h>
#include <framework/properties/string_list.h>

#include "datasets_test_support.h"

namespace vyn {

// The enum's registered names "shLight" and "shDark" are the texts the Shade field reads back and
// accepts on write, as the read and write cases below show.
enum TShade { shLight, shDark };
VYN_DECLARE_TYPE(TShade);
VYN_ENUM_TYPE(TShade, "shLight", "shDark")

/// One property of every kind the field table knows.
class TKindsRecord : public TYarvPersistent {
    VYN_CLASS(TKindsRecord)
public:
    // Copies every value member from another TKindsRecord, with Notes copied through its own
    // Assign. OnPing and Link are not copied. Any other source falls through to the base Assign.
    void Assign(const TPersistent* source) override {
        const auto* o = as<TKindsRecord>(source);
        if (!o) return TYarvPersistent::Assign(source);
        Count = o->Count;
        Flag = o->Flag;
        Shade = o->Shade;
        Amount = o->Amount;
        When = o->When;
        Short = o->Short;
        Long = o->Long;
        Wide = o->Wide;
        Big = o->Big;
        Notes.Assign(&o->Notes);
        Letter = o->Letter;
    }
    int Count = 0;
    bool Flag = false;
    TShade Shade = shLight;
    double Amount = 0;
    TDateTime When = 0;
    std::string Short, Long, Wide;
    std::int64_t Big = 0;
    TStringList Notes;
    // Letter is registered as a property, but the dataset makes no field for it: FindField returns
    // null and FieldByName throws.
    char Letter = 'a';
    // OnPing and Link are registered too, yet the expected field list stops at Notes, so neither
    // kind yields a field.
    TNotifyEvent OnPing;
    TKindsRecord* Link = nullptr;
};

// The registration order here is the order of the generated field defs. The explicit type infos
// change the field kind: When becomes ftDateTime instead of a float, Short becomes a string of
// fixed size 255, and Wide becomes ftWideString sized by the string width.
VYN_IMPLEMENT_CLASS(TKindsRecord, TYarvPersistent) {
    using R = TKindsRecord;
    b.field("Count", &R::Count);
    b.field("Flag", &R::Flag);
    b.field("Shade", &R::Shade);
    b.field("Amount", &R::Amount);
    b.field("When", &R::When, ti::TDateTime());
    b.field("Short", &R::Short, ti::ShortString());
    b.field("Long", &R::Long);
    b.field("Wide", &R::Wide, ti::WideString());
    b.field("Big", &R::Big);
    // Notes is published as a pointer to the list, and the dataset turns it into an ftMemo field.
    // The getter receives a const record, hence the const_cast. The setter copies the contents
    // through Assign rather than keeping the pointer.
    b.custom<TStringList*>(
        "Notes", [](const R& r) { return const_cast<TStringList*>(&r.Notes); },
        [](R& r, TStringList* const& v) { r.Notes.Assign(v); });
    b.field("Letter", &R::Letter);
    b.field("OnPing", &R::OnPing);
    b.field("Link", &R::Link);
}

// A list dataset whose rows come from ItemList and whose fields come from the properties of the
// object Prototype returns.
class TKindsDataset : public TBaseListDataset {
    VYN_CLASS(TKindsDataset)
public:
    explicit TKindsDataset(TComponent* owner) : TBaseListDataset(owner) {}
    TYarvPersistList* ItemList() const override { return List; }
    TPersistent* Prototype() const override {
        // FailPrototype lets the field-building failure path run. Loaded reports that exception as
        // an EDatabaseError with the message "Initialize".
        if (FailPrototype) throw std::runtime_error("no prototype");
        return Proto;
    }
    // List and Proto are set by the fixture to its own members.
    TYarvPersistList* List = nullptr;
    TKindsRecord* Proto = nullptr;
    bool FailPrototype = false;
};

VYN_IMPLEMENT_CLASS(TKindsDataset, TBaseListDataset) {}

namespace {

class ListDataset : public ::testing::Test {
protected:
    // startDatasetTests puts the format settings and the global currency into a known state.
    // Expected texts such as "3/5/2024" and "$0.00" depend on it. A string width of 300 sizes the
    // Long and Wide fields, while ShortString stays at 255.
    void SetUp() override {
        testing::startDatasetTests();
        ds.List = &list;
        ds.Proto = &proto;
        ds.SetStringWidth(300);
    }
    // Appends a new record with the given Count to the end of the list and returns it, so a test
    // can set further members before opening.
    TKindsRecord* add(int count) {
        auto* r = new TKindsRecord;
        r->Count = count;
        list.Add(r);
        return r;
    }

    // Members are destroyed in reverse order of declaration, so ds goes first, while list and
    // proto still exist.
    TYarvPersistList list{true};
    TKindsRecord proto;
    TKindsDataset ds{nullptr};
};

// Loaded builds the field defs without opening the dataset. A bool (Flag) and an enum (Shade) both
// become 255-character string fields. With Letter, OnPing and Link skipped, ten defs remain.
TEST_F(ListDataset, FieldsFollowThePropertyKinds) {
    ds.Loaded();
    struct Expected {
        const char* name;
        TFieldType type;
        int size;
    };
    const Expected expected[] = {
        {"Count", TFieldType::ftInteger, 0},    {"Flag", TFieldType::ftString, 255},
        {"Shade", TFieldType::ftString, 255},   {"Amount", TFieldType::ftFloat, 0},
        {"When", TFieldType::ftDateTime, 0},    {"Short", TFieldType::ftString, 255},
        {"Long", TFieldType::ftString, 300},    {"Wide", TFieldType::ftWideString, 300},
        {"Big", TFieldType::ftLargeint, 0},     {"Notes", TFieldType::ftMemo, 0},
    };
    const auto& defs = ds.FieldDefs();
    ASSERT_EQ(defs.size(), std::size(expected));
    for (std::size_t i = 0; i < defs.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(defs[i].Name, expected[i].name);
        EXPECT_EQ(defs[i].DataType, expected[i].type);
        EXPECT_EQ(defs[i].Size, expected[i].size);
    }
    // Index 3 is Amount: float fields carry a precision of 2.
    EXPECT_EQ(defs[3].Precision, 2);
}

// If Loaded returns normally, FAIL records it; only the EDatabaseError branch passes.
TEST_F(ListDataset, FailureWhileBuildingTheFieldsIsReportedAsInitialize) {
    ds.FailPrototype = true;
    try {
        ds.Loaded();
        FAIL() << "no exception";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "Initialize");
    }
}

// Each value is read from the current item. A bool reads as "True", an enum as its name, a date in
// the short date format and a memo as its lines each ending in CRLF. A 64-bit value above the int
// range, 5000000000, survives as text.
TEST_F(ListDataset, ReadsEachKindThroughThePrototype) {
    TKindsRecord* r = add(4);
    r->Flag = true;
    r->Shade = shDark;
    r->Amount = 12.5;
    r->When = EncodeDate(2024, 3, 5);
    r->Long = "long text";
    r->Big = 5000000000LL;
    r->Notes.Add("first");
    r->Notes.Add("second");
    ds.Open();
    const struct {
        const char* field;
        std::string text;
    } cases[] = {
        {"Count", "4"},         {"Flag", "True"},       {"Shade", "shDark"},
        {"Amount", "12.5"},     {"When", "3/5/2024"},   {"Long", "long text"},
        {"Big", "5000000000"},  {"Notes", "first\r\nsecond\r\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(ds.FieldByName(c.field)->AsString(), c.text) << c.field;
    EXPECT_EQ(ds.FieldByName("Count")->AsInteger(), 4);
    EXPECT_DOUBLE_EQ(static_cast<double>(ds.FieldByName("When")->AsDateTime()), EncodeDate(2024, 3, 5));
    EXPECT_TRUE(ds.FieldByName("Flag")->AsBoolean());
    EXPECT_EQ(ds.FindField("Letter"), nullptr);
    EXPECT_THROW(ds.FieldByName("Letter"), EDatabaseError);
}

// When opened empty, the dataset is at both Bof and Eof, RecNo is -1, and fields read as null.
// RecNo is 1-based. Stepping past the last record sets Eof but leaves RecNo at 3.
TEST_F(ListDataset, NavigationAndRecordNumbers) {
    ds.Open();
    EXPECT_TRUE(ds.Bof() && ds.Eof());
    EXPECT_EQ(ds.RecNo(), -1);
    EXPECT_TRUE(ds.FieldByName("Count")->IsNull());
    ds.Close();
    for (int i = 1; i <= 3; ++i) add(i * 10);
    ds.Open();
    EXPECT_EQ(ds.RecordCount(), 3);
    EXPECT_EQ(ds.RecNo(), 1);
    EXPECT_TRUE(ds.Bof());
    std::vector<std::int64_t> seen;
    for (ds.First(); !ds.Eof(); ds.Next()) seen.push_back(ds.FieldByName("Count")->AsInteger());
    EXPECT_EQ(seen, (std::vector<std::int64_t>{10, 20, 30}));
    EXPECT_EQ(ds.RecNo(), 3);
    ds.Prior();
    EXPECT_EQ(ds.RecNo(), 2);
    EXPECT_FALSE(ds.Eof());
    // From record 2, MoveBy(-5) can move only one step. It returns the distance actually moved,
    // -1, and sets Bof.
    EXPECT_EQ(ds.MoveBy(-5), -1);
    EXPECT_TRUE(ds.Bof());
    ds.Last();
    EXPECT_TRUE(ds.Eof());
    EXPECT_EQ(ds.FieldByName("Count")->AsInteger(), 30);
    // SetRecNo is 1-based like RecNo, so 2 selects the item with Count 20.
    ds.SetRecNo(2);
    EXPECT_EQ(ds.FieldByName("Count")->AsInteger(), 20);
}

// A bookmark is the zero-based item index: the second record gives 1.
TEST_F(ListDataset, BookmarksAreRecordIndexes) {
    for (int i = 1; i <= 3; ++i) add(i);
    ds.Open();
    ds.Next();
    const TBookmark mark = ds.GetBookmark();
    EXPECT_EQ(mark, 1);
    ds.Last();
    ds.GotoBookmark(mark);
    EXPECT_EQ(ds.FieldByName("Count")->AsInteger(), 2);
    // Each of 3 (equal to the count), -1 and 100 throws with the bookmark number in the message
    // and leaves the position at RecNo 2.
    for (int bad : {3, -1, 100}) {
        try {
            ds.GotoBookmark(bad);
            FAIL() << bad;
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(e.Message(), "Bookmark " + std::to_string(bad) + " not found!");
        }
        EXPECT_EQ(ds.RecNo(), 2);
    }
}

// Logs every dataset notification in arrival order. recordChanged may pass a null field, which
// logs "record " with nothing after it.
struct Recorder : IDataSetListener {
    std::vector<std::string> log;
    void activeChanged(TDataSet& d) override { log.push_back(d.Active() ? "open" : "closed"); }
    void dataSetChanged(TDataSet&) override { log.push_back("changed"); }
    void dataSetScrolled(TDataSet&, int distance) override { log.push_back("scrolled " + std::to_string(distance)); }
    void recordChanged(TDataSet&, TField* f) override { log.push_back("record " + (f ? f->FieldName() : "")); }
    void fieldChanged(TDataSet&, TField& f) override { log.push_back("field " + f.FieldName()); }
};

// Each field write stores into the item at once and produces, in order: the changing event, the
// source's OnDataChange, then the changed event.
TEST_F(ListDataset, WriteChangesTheItemAtOnceAndFiresTheEventsInOrder) {
    TKindsRecord* item = add(1);
    TDataSource source(nullptr);
    Recorder view;
    source.addListener(&view);
    source.SetDataSet(&ds);
    std::vector<std::string> log;
    // The changing event receives the prototype, not the item, together with the old and new
    // display texts. A When of 0 shows as an empty old text, while an Amount of 0 shows as "0".
    ds.OnFieldChanging.set([&](TPersistent* rec, TField* f, const std::string& o, const std::string& n) {
        EXPECT_EQ(rec, &proto);
        log.push_back("changing " + f->FieldName() + " " + o + "->" + n);
    });
    ds.OnFieldChanged.set([&](TObject* sender, TField* f) {
        EXPECT_EQ(sender, &ds);
        log.push_back("changed " + f->FieldName());
    });
    source.OnDataChange.set([&](TObject*, TField* f) { log.push_back("source " + (f ? f->FieldName() : "-")); });
    ds.Open();
    // Logs are cleared after Open, so only notifications caused by the writes are compared.
    view.log.clear();
    log.clear();

    ds.FieldByName("Count")->SetAsString("7");
    EXPECT_EQ(item->Count, 7);
    ds.FieldByName("Shade")->SetAsString("shDark");
    EXPECT_EQ(item->Shade, shDark);
    ds.FieldByName("Amount")->SetAsFloat(2.25);
    EXPECT_DOUBLE_EQ(item->Amount, 2.25);
    ds.FieldByName("When")->SetAsString("3/5/2024");
    EXPECT_DOUBLE_EQ(item->When, EncodeDate(2024, 3, 5));
    EXPECT_EQ(log, (std::vector<std::string>{"changing Count 1->7", "source Count", "changed Count",
                                             "changing Shade shLight->shDark", "source Shade", "changed Shade",
                                             "changing Amount 0->2.25", "source Amount", "changed Amount",
                                             "changing When ->3/5/2024", "source When", "changed When"}));
    // The view hears the field change before the record change.
    EXPECT_EQ(view.log.front(), "field Count");
    EXPECT_EQ(view.log[1], "record Count");

    // Text written to a memo, or into its blob stream, is not stored back.
    log.clear();
    // The item's list is changed directly. Neither SetAsString on the memo nor writes to its blob
    // stream reach it, and no changing or changed events fire.
    item->Notes.Add("kept");
    ds.FieldByName("Notes")->SetAsString("ignored");
    auto blob = ds.CreateBlobStream(*ds.FieldByName("Notes"));
    EXPECT_EQ(blob->readBytes(blob->Size()), "kept\r\n");
    blob->Write("more", 4);
    EXPECT_EQ(item->Notes.Text(), "kept\r\n");
    EXPECT_EQ(ds.FieldByName("Notes")->AsString(), "kept\r\n");
    EXPECT_TRUE(log.empty());

    // Post and Cancel neither store nor undo: the item already holds the value.
    ds.Edit();
    ds.FieldByName("Count")->SetAsInteger(9);
    ds.Cancel();
    EXPECT_EQ(item->Count, 9);
    // view is declared after source and is destroyed first, so it is detached here while both
    // still exist.
    source.removeListener(&view);
}

// A declared field set replaces the generated defs and binds each field by name to a property,
// even under another type (Count as a 10-character string). readOnly makes writes throw "cannot be
// modified", and currency formats 0 as "$0.00".
TEST_F(ListDataset, DeclaredFieldSetsBindByNameAndKeepTheirFlags) {
    add(5);
    ds.SetFieldSet({stringField("Count", 10).readOnly(), floatField("Amount").currency()});
    ds.Open();
    ASSERT_EQ(ds.FieldCount(), 2);
    EXPECT_EQ(ds.Fields(0)->AsString(), "5");
    EXPECT_EQ(ds.Fields(1)->DisplayText(), "$0.00");
    try {
        ds.Fields(0)->SetAsString("6");
        FAIL() << "no exception";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "Field 'Count' cannot be modified");
    }
    ds.Close();
    // A name with no matching property makes Open throw "Field 'Nope' not found", and the dataset
    // stays closed.
    ds.SetFieldSet({integerField("Nope")});
    try {
        ds.Open();
        FAIL() << "no exception";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "Field 'Nope' not found");
    }
    EXPECT_FALSE(ds.Active());
}

// Four Delete calls on three items: only the three that remove something fire the before/after
// pair.
TEST_F(ListDataset, DeleteRemovesTheCurrentItemAndStepsBackFromTheLast) {
    for (int i = 1; i <= 3; ++i) add(i);
    std::vector<std::string> log;
    ds.BeforeDelete.set([&](TDataSet*) { log.push_back("before"); });
    ds.AfterDelete.set([&](TDataSet*) { log.push_back("after"); });
    ds.Open();
    ds.Next();
    ds.Delete();  // the middle one: the index stays and now shows the next item
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(ds.RecNo(), 2);
    EXPECT_EQ(ds.FieldByName("Count")->AsInteger(), 3);
    ds.Delete();  // the last one: the index moves back
    EXPECT_EQ(ds.RecNo(), 1);
    EXPECT_EQ(ds.FieldByName("Count")->AsInteger(), 1);
    ds.Delete();
    // Once the last item is gone, RecNo is -1 as on an empty open.
    EXPECT_EQ(ds.RecNo(), -1);
    EXPECT_TRUE(ds.IsEmpty());
    ds.Delete();  // nothing left: no events
    EXPECT_EQ(log, (std::vector<std::string>{"before", "after", "before", "after", "before", "after"}));
}

// The recording platform replaces the current one until the end of the test, and the previous one
// is restored there. Relative clip paths resolve under the temporary app folder, so "bin\\" plus
// "clip.txt" names bin/clip.txt.
TEST(ClipStrings, FieldsAreReadWhenLoadedAndWrittenWhenDestroyed) {
    testing::startDatasetTests();
    TRecordingPlatform platform;
    IPlatformServices* previous = setPlatform(&platform);
    testing::TempFolder app;
    initFrameworkPaths(app.path());
    writeFileAtomically(app.path() + "bin/clip.txt", "PartNo\r\nDesc\r\n");
    {
        TKindsDataset ds(nullptr);
        ds.ClipFields().SetPath("bin\\");
        ds.ClipFields().SetFileName("clip.txt");
        // Loaded reads the file's lines into Fields.
        ds.Loaded();
        EXPECT_EQ(ds.ClipFields().Fields().Text(), "PartNo\r\nDesc\r\n");
        ds.ClipFields().Fields().Add("Price");

        TClipStrings copy;
        // Assign copies Path and the three Fields lines.
        copy.Assign(&ds.ClipFields());
        EXPECT_EQ(copy.Path(), "bin\\");
        EXPECT_EQ(copy.Fields().Count(), 3);
        copy.SetFileName("");  // nothing is written for a list without a file name
    }
    // The dataset wrote its Fields back when it was destroyed at the end of the block, adding
    // "Price" as a third line.
    EXPECT_EQ(readFileBytes(app.path() + "bin/clip.txt"), "PartNo\r\nDesc\r\nPrice\r\n");
    {
        // A missing file leaves Fields empty; a folder that cannot be written is no error.
        TKindsDataset ds(nullptr);
        ds.ClipFields().SetPath("nowhere/");
        ds.ClipFields().SetFileName("clip.txt");
        ds.Loaded();
        EXPECT_EQ(ds.ClipFields().Fields().Count(), 0);
    }
    // Destroying the dataset created neither the folder nor the file.
    EXPECT_FALSE(FileExists(app.path() + "nowhere/clip.txt"));
    setPlatform(previous);
}

// other is bound to the fixture's list and prototype. Destroying it resets the source's DataSet to
// null.
TEST_F(ListDataset, DataSourceForgetsADestroyedDataSet) {
    TDataSource source(nullptr);
    {
        TKindsDataset other(nullptr);
        other.List = &list;
        other.Proto = &proto;
        source.SetDataSet(&other);
        EXPECT_EQ(source.DataSet(), &other);
    }
    EXPECT_EQ(source.DataSet(), nullptr);
}

}  // namespace
}  // namespace vyn

namespace vyn {
namespace {

// The "cleared" text records whether the source still held a dataset when it sent the notice. The
// expected logs show it is already null by then.
struct SourceRecorder : IDataSourceListener {
    std::vector<std::string> log;
    void activeChanged(TDataSet& d) override { log.push_back(d.Active() ? "open" : "closed"); }
    void dataSetCleared(TDataSource& s) override { log.push_back(s.DataSet() ? "cleared with a dataset" : "cleared"); }
};

// Clearing the dataset sends "closed" then "cleared" to a source listener, while a dataset-only
// listener gets just "closed". A second null changes nothing and sends nothing.
TEST_F(ListDataset, ADataSourceLeftWithoutADataSetTellsItsListeners) {
    TDataSource source(nullptr);
    SourceRecorder view;
    Recorder plain;  // listens to datasets only: nothing to hear
    source.addListener(&view);
    source.addListener(&plain);
    source.SetDataSet(&ds);
    source.SetDataSet(nullptr);
    source.SetDataSet(nullptr);  // no change, no notice
    EXPECT_EQ(view.log, (std::vector<std::string>{"closed", "cleared"}));
    EXPECT_EQ(plain.log, (std::vector<std::string>{"closed"}));

    view.log.clear();
    {
        TKindsDataset other(nullptr);
        other.List = &list;
        other.Proto = &proto;
        source.SetDataSet(&other);
    }  // the dataset goes
    EXPECT_EQ(source.DataSet(), nullptr);
    // Destroying the bound dataset produces the same two notices and a null DataSet.
    EXPECT_EQ(view.log, (std::vector<std::string>{"closed", "cleared"}));

    view.log.clear();
    source.SetDataSet(&ds);
    source.SetEnabled(false);  // a disabled source forwards nothing
    source.SetDataSet(nullptr);
    // With the source disabled, the log holds "closed" but no "cleared".
    EXPECT_EQ(view.log, (std::vector<std::string>{"closed"}));
}

}  // namespace
}  // namespace vyn
