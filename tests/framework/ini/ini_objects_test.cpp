// ini_objects_test.cpp - objects, lists and components in numbered INI sections.
#include <framework/ini/ini_objects.h>

#include <framework/base/numbers.h>
#include <framework/base/paths.h>
#include <framework/base/temp_folder.h>

#include <gtest/gtest.h>

#include "ini_test_classes.h"

namespace vyn {
namespace {

class IniObjects : public ::testing::Test {
protected:
    // Registers the test classes so Type= names can be resolved on load, and puts the process
    // format settings in a known state so float text such as "2.5" in expected files is fixed.
    void SetUp() override {
        setUpIniTestClasses();
        resetFormatSettings();
    }
    std::string file(const char* name = "objects.ini") const { return dir / name; }
    std::string text(const char* name = "objects.ini") const { return readFileBytes(file(name)); }

    testing::TempFolder dir;
};

TEST_F(IniObjects, StringObjectGetsCountSectionAndOneEntryPerPropertyInNameOrder) {
    TIniContact contact;
    contact.FCompanyName = "Acme";
    contact.FStreet = "Main St";
    // Section 0 holds Item Count, the number of prefix sections (0 and 1 gives 2). Entries follow
    // property name order (CompanyName, Phone, Street), not the order the properties were
    // registered in.
    contact.SaveToINIFile(file(), "SalesContact");
    EXPECT_EQ(text(),
              "[SalesContact0]\r\nItem Count=2\r\n\r\n"
              "[SalesContact1 - Acme]\r\nType=TIniContact\r\nCompanyName=Acme\r\nPhone=\r\nStreet=Main St\r\n\r\n");

    TIniContact back;
    // FPhone is filled beforehand to show that loading writes the stored empty value over it
    // instead of skipping it.
    back.FPhone = "old";
    back.LoadFromINIFile(file(), "SalesContact");
    EXPECT_EQ(back.FCompanyName, "Acme");
    EXPECT_EQ(back.FPhone, "");
    EXPECT_EQ(back.FStreet, "Main St");
}

// With no prefix given, TIniContact saves under "IniContact".
TEST_F(IniObjects, PrefixDefaultsToTheClassNameWithoutItsT) {
    TIniContact contact;
    contact.SaveToINIFile(file());
    TYARVINIFile ini(file());
    EXPECT_EQ(ini.ReadString("IniContact0", "Item Count", ""), "2");
}

// Sections are numbered in writing order. The record is R1, its Contact R2, the Items collection
// R3 with its items R4 and R5 right after it, and Lines R6. R0's Item Count of 7 counts R0–R6. The
// record refers to nested objects by section name. Link and the not-stored Hidden get no entry.
TEST_F(IniObjects, NestedObjectsCollectionsAndStringsGetTheFollowingSections) {
    TIniRecord rec;
    rec.FCount = 7;
    rec.FPrice = 2.5;
    rec.FBand = ilB;
    rec.FLetters = {ilA, ilC};
    rec.FFlag = true;
    rec.FName = "Rec";
    rec.FHidden = 9;
    rec.FContact->FCompanyName = "Acme";
    static_cast<TIniItem*>(rec.FItems->Add())->FLabel = "x";
    static_cast<TIniItem*>(rec.FItems->Add())->FLabel = "y";
    rec.FLines->Add("first");
    rec.FLines->Add("second=2");
    TComponent link(nullptr);
    rec.FLink = &link;
    rec.SaveToINIFile(file(), "R");
    EXPECT_EQ(text(),
              "[R0]\r\nItem Count=7\r\n\r\n"
              "[R1]\r\nType=TIniRecord\r\nBand=b\r\nContact=R2\r\nCount=7\r\nFlag=True\r\nItems=R3\r\n"
              "Letters=a,c\r\nLines=R6\r\nName=Rec\r\nPrice=2.5\r\n\r\n"
              "[R2 - Acme]\r\nType=TIniContact\r\nCompanyName=Acme\r\nPhone=\r\nStreet=\r\n\r\n"
              "[R3 - TCollection]\r\nType=TCollection\r\nItem Count=2\r\n0=R4\r\n1=R5\r\n\r\n"
              "[R4 - TIniItem]\r\nType=TIniItem\r\nLabel=x\r\n\r\n"
              "[R5 - TIniItem]\r\nType=TIniItem\r\nLabel=y\r\n\r\n"
              "[R6 - TStringList]\r\nType=TStringList\r\nLine Count=2\r\n0=first\r\n1=second=2\r\n\r\n");

    // back starts with one extra item and a stale line; loading must replace both, not append.
    // Hidden stays 0 because it is not stored, and the loaded hook runs exactly once.
    TIniRecord back;
    back.FItems->Add();
    back.FLines->Add("stale");
    back.LoadFromINIFile(file(), "R");
    EXPECT_EQ(back.FCount, 7);
    EXPECT_EQ(back.FPrice, 2.5);
    EXPECT_EQ(back.FBand, ilB);
    EXPECT_EQ(back.FLetters, (TIniLetters{ilA, ilC}));
    EXPECT_TRUE(back.FFlag);
    EXPECT_EQ(back.FName, "Rec");
    EXPECT_EQ(back.FHidden, 0);
    EXPECT_EQ(back.FContact->FCompanyName, "Acme");
    ASSERT_EQ(back.FItems->Count(), 2);
    EXPECT_EQ(static_cast<TIniItem*>(back.FItems->Items(1))->FLabel, "y");
    EXPECT_EQ(back.FLines->Text(), "first\r\nsecond=2\r\n");
    EXPECT_EQ(back.loadedCalls, 1);
}

struct EntryCase {
    const char* name;
    // Section R0 says Item Count=2 so the count check passes for just R0 and R1.
    const char* entries;  // lines of section R1 after "Type=TIniRecord"
    int count;
    TIniLetter band;
    TIniLetters letters;
    bool flag;
    double price;
};

class IniEntryRead : public IniObjects, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(IniEntryRead, ReadsWhatFitsAndSkipsTheRest) {
    writeFileAtomically(file(), std::string("[R0]\nItem Count=2\n[R1]\nType=TIniRecord\n") + GetParam().entries);
    TIniRecord rec;
    // The starting values differ from the class defaults, so a skipped entry shows as the value
    // left unchanged.
    rec.FCount = 1;
    rec.FLetters = {ilB};
    rec.FPrice = 4;
    rec.LoadFromINIFile(file(), "R");
    EXPECT_EQ(rec.FCount, GetParam().count);
    EXPECT_EQ(rec.FBand, GetParam().band);
    EXPECT_EQ(rec.FLetters, GetParam().letters);
    EXPECT_EQ(rec.FFlag, GetParam().flag);
    EXPECT_EQ(rec.FPrice, GetParam().price);
    EXPECT_EQ(rec.FHidden, 0);
    EXPECT_EQ(rec.loadedCalls, 1);
}

// A set with one unknown member is dropped whole, since Letters keeps {ilB}. A bad entry does not
// stop the ones after it, as Flag=True is still read. 5000000000 is above the int maximum
// 2147483647, and 1e400 is out of double range. Contact=R9 names no section and Lines=junk is no
// section name; both are skipped while Count=2 is read.
INSTANTIATE_TEST_SUITE_P(
    Rows, IniEntryRead,
    ::testing::Values(
        EntryCase{"empty_set", "Letters=[]\n", 1, ilA, {}, false, 4},
        EntryCase{"set_without_brackets", "Letters=a,b\n", 1, ilA, {ilA, ilB}, false, 4},
        EntryCase{"set_with_brackets_and_spaces", "Letters=[c, a]\n", 1, ilA, {ilA, ilC}, false, 4},
        EntryCase{"unknown_set_member_skipped", "Letters=a,zz\n", 1, ilA, {ilB}, false, 4},
        EntryCase{"names_ignore_case", "Band=C\nFlag=true\n", 1, ilC, {ilB}, true, 4},
        EntryCase{"unknown_enum_name_skipped", "Band=zz\nCount=3\n", 3, ilA, {ilB}, false, 4},
        EntryCase{"bad_number_skipped", "Count=abc\nPrice=x\nFlag=True\n", 1, ilA, {ilB}, true, 4},
        EntryCase{"decimal_text", "Count=-12\nPrice=1E3\n", -12, ilA, {ilB}, false, 1000},
        // Numbers the properties cannot hold: skipped, not wrapped around or made infinite.
        EntryCase{"too_wide_and_too_large_skipped", "Count=5000000000\nPrice=1e400\nFlag=True\n", 1, ilA, {ilB},
                  true, 4},
        EntryCase{"not_stored_property_ignored", "Hidden=5\n", 1, ilA, {ilB}, false, 4},
        EntryCase{"dangling_section_reference", "Contact=R9\nLines=junk\nCount=2\n", 2, ilA, {ilB}, false, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(IniObjects, EmptySetIsWrittenAsBrackets) {
    TIniRecord rec;
    rec.SaveToINIFile(file(), "R");
    TYARVINIFile ini(file());
    // Unlike TINISection::WriteBool, which writes 0/1, properties are written by name: "[]" for an
    // empty set, the first enum name "a" for ilA, "False" for false.
    EXPECT_EQ(ini.ReadString("R1", "Letters", "<none>"), "[]");
    EXPECT_EQ(ini.ReadString("R1", "Band", "<none>"), "a");
    EXPECT_EQ(ini.ReadString("R1", "Flag", "<none>"), "False");
}

// The file already holds other prefixes. The second save must drop the SalesContact sections of
// the first and append new ones after everything else, leaving a single SalesContact1, now
// described "Two".
TEST_F(IniObjects, SavingTwiceReplacesTheFirstCopyAndKeepsOtherPrefixesFirst) {
    writeFileAtomically(file(), "[Setup]\nx=1\n[SalesEntity0]\nItem Count=2\n[SalesEntity1]\nType=TIniContact\n");
    TIniContact contact;
    contact.FCompanyName = "One";
    contact.SaveToINIFile(file(), "SalesContact");
    contact.FCompanyName = "Two";
    contact.SaveToINIFile(file(), "SalesContact");
    TYARVINIFile ini(file());
    TStringList sections;
    ini.ReadSections(sections);
    EXPECT_EQ(sections.CommaText(), "Setup,SalesEntity0,SalesEntity1,SalesContact0,\"SalesContact1 - Two\"");
    TIniContact back;
    back.LoadFromINIFile(file(), "SalesContact");
    EXPECT_EQ(back.FCompanyName, "Two");
}

TEST_F(IniObjects, CountThatDiffersFromTheSectionsRaises) {
    // Item Count says 3 but only R0 and R1 exist. The mismatch is raised before any property is
    // read, so Phone=1 never reaches the object.
    writeFileAtomically(file(), "[R0]\nItem Count=3\n[R1]\nType=TIniContact\nPhone=1\n");
    TIniContact contact;
    try {
        contact.LoadFromINIFile(file(), "R");
        FAIL() << "no exception";
    } catch (const EItemCountMismatch& e) {
        EXPECT_EQ(e.Message(), "Number of Items Does Not Match Those Recorded");
    }
    EXPECT_EQ(contact.FPhone, "");
}

TEST_F(IniObjects, FileWithoutThePrefixLeavesTheObjectAlone) {
    writeFileAtomically(file(), "[Other0]\nItem Count=2\n");
    TIniContact contact;
    contact.FPhone = "kept";
    // Neither a file lacking the prefix's sections nor a file that does not exist throws or
    // changes the object.
    contact.LoadFromINIFile(file(), "SalesContact");
    contact.LoadFromINIFile(file("missing.ini"), "SalesContact");
    EXPECT_EQ(contact.FPhone, "kept");
}

TEST_F(IniObjects, ListsReserveTheirItemSectionsAndRecreateItemsByType) {
    TIniList list(true);
    list.FCaption = "people";
    for (const char* name : {"Ann", "Bob"}) {
        auto* c = new TIniContact;
        c->FCompanyName = name;
        list.Add(c);
    }
    auto* inner = new TIniList(false);
    list.Add(inner);
    // "List Items" gives the item sections as a range: L2 and L3 for the contacts, L4 for the
    // inner list. "Owns Object" records ownership. L0 counts L0–L4 = 5.
    list.SaveToINIFile(file(), "L");
    TYARVINIFile ini(file());
    EXPECT_EQ(ini.ReadString("L1", "List Items", ""), "2-4");
    EXPECT_EQ(ini.ReadString("L1", "Owns Object", ""), "1");
    EXPECT_EQ(ini.ReadString("L1", "Caption", ""), "people");
    EXPECT_EQ(ini.ReadString("L2 - Ann", "Type", ""), "TIniContact");
    EXPECT_EQ(ini.ReadString("L3 - Bob", "CompanyName", ""), "Bob");
    EXPECT_EQ(ini.ReadString("L4", "Type", ""), "TIniList");
    EXPECT_EQ(ini.ReadString("L0", "Item Count", ""), "5");

    TIniList back(true);
    // The pre-added contact must be discarded by the load, leaving exactly the three saved items.
    back.Add(new TIniContact);
    back.LoadFromINIFile(file(), "L");
    EXPECT_EQ(back.FCaption, "people");
    ASSERT_EQ(back.Count(), 3);
    EXPECT_EQ(back.ItemAs<TIniContact>(0)->FCompanyName, "Ann");
    EXPECT_EQ(back.ItemAs<TIniContact>(1)->FCompanyName, "Bob");
    ASSERT_NE(back.ItemAs<TIniList>(2), nullptr);
    // An empty list writes no "Owns Object", so it comes back owning.
    EXPECT_TRUE(back.ItemAs<TIniList>(2)->OwnsItems());
}

// The range 2-5 names four sections. L2's class is unknown, L3 has no Type, and L5 does not exist,
// so only L4 becomes an item. Item Count=5 matches L0–L4.
TEST_F(IniObjects, ListItemsOfUnknownOrMissingTypeAreSkipped) {
    writeFileAtomically(file(),
                        "[L0]\nItem Count=5\n[L1]\nType=TIniList\nList Items=2-5\nOwns Object=1\n"
                        "[L2]\nType=TNoSuchClass\n[L3]\nCompanyName=untyped\n[L4]\nType=TIniContact\nPhone=4\n");
    TIniList list(true);
    list.LoadFromINIFile(file(), "L");
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.ItemAs<TIniContact>(0)->FPhone, "4");
}

TEST_F(IniObjects, ComponentsSaveUnderTheirNameAndLoadOnlyIntoTheirClass) {
    TComponent owner(nullptr);
    auto* comp = new TIniComponent(&owner);
    comp->SetName("Planner1");
    comp->FTitle = "T";
    comp->FLevel = 3;
    comp->SetTag(5);
    writeFileAtomically(file(), "[Keep]\nk=1\n");
    comp->SaveToINI(file(), "Comp");
    // The existing [Keep] section survives. Comp0 maps the component name to its section and holds
    // the count. The inherited Tag is written with the component's own properties, in name order.
    EXPECT_EQ(text(),
              "[Keep]\r\nk=1\r\n\r\n[Comp0]\r\nPlanner1=Comp1\r\nItem Count=2\r\n\r\n"
              "[Comp1 - TIniComponent]\r\nType=TIniComponent\r\nLevel=3\r\nTag=5\r\nTitle=T\r\n\r\n");

    auto* same = new TIniComponent(nullptr);
    // same has no owner, so the unique_ptr deletes it at the end of the test.
    std::unique_ptr<TIniComponent> guard(same);
    same->SetName("Planner1");
    same->LoadFromINI(file(), "Comp");
    EXPECT_EQ(same->FTitle, "T");
    EXPECT_EQ(same->FLevel, 3);
    EXPECT_EQ(same->Tag(), 5);

    // A Type naming an unrelated class leaves the component untouched, while Type=TComponent, an
    // ancestor of TIniComponent, is loaded.
    writeFileAtomically(file(), "[Comp0]\nPlanner1=Comp1\nItem Count=2\n[Comp1]\nType=TOtherThing\nTitle=no\n");
    same->LoadFromINI(file(), "Comp");
    EXPECT_EQ(same->FTitle, "T");
    writeFileAtomically(file(), "[Comp0]\nPlanner1=Comp1\nItem Count=2\n[Comp1]\nType=TComponent\nTitle=base\n");
    same->LoadFromINI(file(), "Comp");
    EXPECT_EQ(same->FTitle, "base");
}

TEST_F(IniObjects, ReadINIPropertiesTakesFullPathsOrDisplayCaptions) {
    TYARVINIFile ini("");
    // Entries may address nested properties with dotted paths: Contact.CompanyName sets the
    // contact's CompanyName, and Contact.Street is read into FStreet like any other value.
    ini.SetText("[P3]\nCount=4\nContact.CompanyName=Acme\nContact.Street=ignored\n[P4]\nContact.Phone=555\n");
    TYARVSectionINIFile sections("P", &ini);
    sections.Extract();
    TIniRecord rec;
    rec.ReadINIProperties(sections, 3);
    EXPECT_EQ(rec.FCount, 4);
    EXPECT_EQ(rec.FContact->FCompanyName, "Acme");
    EXPECT_EQ(rec.FContact->FStreet, "ignored");
    TINISection* s4 = sections.FindByNumber(4);
    // Clear drops Contact.Phone from P4. "Company Name" is the spaced caption form of CompanyName
    // and still finds the property.
    s4->Clear();
    s4->WriteString("Contact.Company Name", "ByCaption");
    rec.ReadINIProperties(sections, 4);
    EXPECT_EQ(rec.FContact->FCompanyName, "ByCaption");
}

TEST(INISpecialProps, MostSpecificRegisteredClassWinsAndRegisteringAgainReplaces) {
    setUpIniTestClasses();
    TINISpecialProps props;
    std::string log;
    auto writer = [&log](const char* tag) {
        // Each writer appends its tag to log, so the final log shows which registration a lookup
        // reached.
        return [&log, tag](TObject*, TYARVSectionINIFile&, TINISection*) { log += tag; };
    };
    props.Register(TStrings::StaticClass(), writer("strings "), {});
    props.Register(TComponent::StaticClass(), writer("component "), {});
    props.Register(TPersistent::StaticClass(), writer("persistent "), {});
    props.Register(TStringList::StaticClass(), writer("stringlist "), {});
    props.Register(TCollection::StaticClass(), writer("collection "), {});
    props.Register(TYarvPersistent::StaticClass(), writer("yarv "), {});
    props.Register(TIniContact::StaticClass(), writer("contact "), {});
    std::vector<std::string> order;
    for (const auto& e : props.OtherEntries()) order.push_back(e.ClassType->name());
    // TPersistent, TCollection, TComponent, TStrings and TStringList land in OtherEntries in this
    // order, whatever order they were registered in. TYarvPersistent and TIniContact go to
    // PersistentEntries instead.
    EXPECT_EQ(order, (std::vector<std::string>{"TPersistent", "TCollection", "TComponent", "TStrings", "TStringList"}));
    ASSERT_EQ(props.PersistentEntries().size(), 2u);
    EXPECT_EQ(props.PersistentEntries()[1].ClassType, TIniContact::StaticClass());

    struct Row {
        const TClass* cls;
        const TClass* expected;
    } rows[] = {
        {TINISection::StaticClass(), TStringList::StaticClass()},
        {TStrings::StaticClass(), TStrings::StaticClass()},
        {TIniRecord::StaticClass(), TYarvPersistent::StaticClass()},
        {TIniContact::StaticClass(), TIniContact::StaticClass()},
        {TIniItem::StaticClass(), TPersistent::StaticClass()},
        {TIniComponent::StaticClass(), TComponent::StaticClass()},
        {TObject::StaticClass(), nullptr},
    };
    // Find returns the entry for the closest registered ancestor. TINISection resolves to
    // TStringList, TIniItem to TPersistent, TIniRecord to TYarvPersistent, and TObject to nothing.
    for (const Row& row : rows) {
        const TINISpecialProp* e = props.Find(row.cls);
        EXPECT_EQ(e ? e->ClassType : nullptr, row.expected) << row.cls->name();
    }

    // Registering TStrings again replaces its entry rather than adding one, so the count stays 5
    // and the new writer is the one called.
    props.Register(TStrings::StaticClass(), writer("again "), {});
    EXPECT_EQ(props.OtherEntries().size(), 5u);
    TYARVINIFile ini("");
    TYARVSectionINIFile sections("P", &ini);
    props.Find(TStrings::StaticClass())->WriteProc(nullptr, sections, nullptr);
    EXPECT_EQ(log, "again ");
}

}  // namespace
}  // namespace vyn
