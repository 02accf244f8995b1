// property_lists_test.cpp - descriptor, instance and editor lists, flattened
// property paths and enumeration lists.
#include <gtest/gtest.h>

#include <framework/properties/editor_lists.h>
#include <framework/properties/enum_lists.h>
#include <framework/properties/prop_info_lists.h>
#include <framework/properties/property_list.h>

#include "framework/properties/sample_classes.h"

namespace vyn {
namespace {

class PropertyLists : public ::testing::Test {
protected:
    // Registers the standard editors once for the whole suite, before any list builds editors.
    static void SetUpTestSuite() { registerStandardPropertyEditors(); }
};

std::vector<std::string> names(const TBasePropInfoList& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.Count(); ++i) out.push_back(list.Items(i)->Name);
    return out;
}

// Passes only if f throws an exception whose class is exactly Exception, not a subclass, with
// exactly the given message; returning without a throw is a failure.
void expectMessage(const std::function<void()>& f, const std::string& message) {
    try {
        f();
        ADD_FAILURE() << "no exception, expected '" << message << "'";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.ClassName(), "Exception");
        EXPECT_EQ(std::string(e.what()), message);
    }
}

// The base lists are empty. Indexing the descriptor and editor lists throws a message naming the
// list class, while the instance list reports "No items in list". Add on the base editor list
// throws as well.
TEST_F(PropertyLists, AbstractListsNameTheirClass) {
    TBasePropInfoList props;
    TBaseInstanceList instances;
    TBasePropertyEditorList editors;
    EXPECT_EQ(props.Count(), 0);
    EXPECT_EQ(instances.Count(), 0);
    EXPECT_EQ(editors.Count(), 0);
    expectMessage([&] { props.Items(0); }, "TBasePropInfoList Base Class");
    expectMessage([&] { instances.Items(0); }, "No items in list");
    expectMessage([&] { editors.Items(0); }, "TBasePropertyEditorList Base Class");
    expectMessage([&] { editors.Add(nullptr); }, "TBasePropertyEditorList Base Class");
}

TEST_F(PropertyLists, DescriptorListsInNameOrderByKind) {
    TSample s;
    TOtherSample o;
    // Only kinds in the filter are kept, in name order. Rebuild on a TOtherSample, which has no
    // set or method properties, empties the list and switches Instance.
    TCustomPropInfoList custom(&s, kinds({TTypeKind::tkSet, TTypeKind::tkMethod}));
    EXPECT_EQ(names(custom), (std::vector<std::string>{"Letters", "OnChange"}));
    custom.Rebuild(&o);
    EXPECT_TRUE(names(custom).empty());
    EXPECT_EQ(custom.Instance(), &o);

    TClassPropInfoList classList(TSampleDetail::StaticClass(), tkAny);
    // TSampleDetail declares Note before Level, so this shows the list is sorted by name.
    EXPECT_EQ(names(classList), (std::vector<std::string>{"Level", "Note"}));
    TPropInfoList all(&s);
    // In name order Band, Big, Caption, Charset, Code, Color, Count, Cursor, Detail, Flag, Font,
    // Key, Letter, Letters and Name come first, placing OnChange at index 15. tkAny leaves out the
    // one method property, giving 21.
    EXPECT_EQ(all.Count(), 22);  // methods included
    EXPECT_EQ(all.IndexOfExactName("OnChange"), 15);
    EXPECT_EQ(all.IndexOfExactName("onchange"), -1);
    EXPECT_EQ(TPropInfoList(&s, tkAny).Count(), 21);
}

TEST_F(PropertyLists, FlattenedPropertyPaths) {
    TSample s;
    TPropertyList list(&s);
    std::vector<std::string> paths;
    for (int i = 0; i < list.Count(); ++i) paths.push_back(list.Items(i).FullPath());
    // Leaves of the object first (no events, no objects), then those of the held objects.
    const std::vector<std::string> expected = {
        "Band", "Big", "Caption", "Charset", "Code", "Color", "Count", "Cursor", "Flag", "Key", "Letter",
        "Letters", "Name", "Ratio", "Small", "Total", "UpperBand", "Weight", "When", "Detail.Level",
        "Detail.Note", "Font.Charset", "Font.Color", "Font.Name", "Font.Size", "Font.Style"};
    EXPECT_EQ(paths, expected);
    // IndexOfPath ignores case, and a path's item writes through to the held object.
    const int note = list.IndexOfPath("detail.note");
    ASSERT_GE(note, 0);
    list.Items(note).SetValue("via path");
    EXPECT_EQ(s.FDetail->FNote, "via path");
    // The set value "b,a" is stored and read back in element order as "[a,b]".
    list.Items(list.IndexOfPath("Letters")).SetValue("b,a");
    EXPECT_EQ(list.Items(list.IndexOfPath("Letters")).GetValue(), "[a,b]");
    EXPECT_EQ(list.IndexOfPath("OnChange"), -1);
}

TEST_F(PropertyLists, DisplayCaptions) {
    const std::pair<const char*, const char*> cases[] = {
        {"Name", "Name"},
        {"SalesContact.CompanyName", "Sales Contact.Company Name"},
        {"ABC", "A B C"},
        {"Size37Meter", "Size37Meter"},
        {"Cable2Length.X", "Cable2Length.X"},
        {"partNo", "part No"},
    };
    // Spaces are added inside each path segment but not across the dot; "Size37Meter" and
    // "Cable2Length" show that segments containing digits stay whole.
    for (const auto& [path, caption] : cases) EXPECT_EQ(propertyPathCaption(path), caption) << path;
}

/// Holds objects that refer back to their holder.
class TLoop : public TPersistent {
    VYN_CLASS(TLoop)
public:
    int FValue = 0;
    TLoop* FNext = nullptr;
};
VYN_IMPLEMENT_CLASS(TLoop, TPersistent) {
    b.field("Value", &TLoop::FValue);
    b.field("Next", &TLoop::FNext);
}

// a and b refer to each other, so flattening from a lists Value and Next.Value and stops when b's
// Next leads back to a. The class list lists Value only, because Next is of the class already
// being walked.
TEST_F(PropertyLists, CyclesAreFlattenedOnce) {
    TLoop a, b;
    a.FNext = &b;
    b.FNext = &a;
    TPropertyList list(&a);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Items(1).FullPath(), "Next.Value");
    TClassPropList classList(TLoop::StaticClass());
    ASSERT_EQ(classList.Count(), 1);
    EXPECT_EQ(classList.Paths(0), "Value");
}

TEST_F(PropertyLists, ClassPropertyPaths) {
    TClassPropList list(TSample::StaticClass());
    // The 26 class paths match the instance paths listed above, and IndexOf ignores case. Detail
    // itself is not a leaf, and Detail.Level's descriptor is owned by TSampleDetail, the class
    // that declares it.
    EXPECT_EQ(list.Count(), 26);
    EXPECT_GE(list.IndexOf("FONT.STYLE"), 0);
    EXPECT_GE(list.IndexOf("Detail.Note"), 0);
    EXPECT_EQ(list.IndexOf("Detail"), -1);
    EXPECT_EQ(list.IndexOf("OnChange"), -1);
    EXPECT_EQ(list.PropInfos(list.IndexOf("Detail.Level"))->Owner, TSampleDetail::StaticClass());
    // Component-valued properties are listed themselves.
    TClassPropList form(TForm::StaticClass());
    EXPECT_GE(form.IndexOf("ActiveControl"), 0);
}

TEST_F(PropertyLists, EnumListsCarryOrdinals) {
    TEnumList plain(TypeInfo<TSampleBand>());
    ASSERT_EQ(plain.Count(), 3);
    EXPECT_EQ(plain[1], "sbKu");
    EXPECT_EQ(plain.Ordinal(2), 2);
    // A subrange list keeps the base type's ordinals: its entry 0 is sbKu with ordinal 1.
    TEnumList sub(sample::UpperBands());
    ASSERT_EQ(sub.Count(), 2);
    EXPECT_EQ(sub[0], "sbKu");
    EXPECT_EQ(sub.Ordinal(0), 1);

    // Each expanded entry is "name=readable". IndexOfReadable matches the readable text regardless
    // of case but does not match the value name.
    TExpandedEnumList expanded(TypeInfo<TSampleBand>());
    EXPECT_EQ(expanded[0], "sbC=C");
    EXPECT_EQ(expanded.ReadableText(1), "Ku");
    EXPECT_EQ(expanded.Ordinal(2), 2);
    EXPECT_EQ(expanded.IndexOfReadable("KA"), 2);
    EXPECT_EQ(expanded.IndexOfReadable("sbKa"), -1);
}

TEST_F(PropertyLists, ReadableTextOfValueNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"as12MeterTamsel", "12 Meter Tamsel"},
        {"bKuBand", "Ku Band"},
        {"ABC", "A B C"},
        {"mv208Volts", "208 Volts"},
        {"fhNotAvailableForSizeAndBand", "Not Available For Size And Band"},
        {"cr75Ohm", "75 Ohm"},
        {"NotRequired", "Not Required"},
        {"C", "C"},
        {"Yes", "Yes"},
        {"x2B3", "2 B 3"},
        {"abc", ""},
    };
    // A leading lowercase prefix is dropped, a new word starts at each capital or run of digits,
    // and a name that is all lowercase gives an empty text.
    for (const auto& [name, text] : cases) EXPECT_EQ(ExpandEnumName(name), text) << name;
}

}  // namespace
}  // namespace vyn
