// editor_registry_test.cpp - choosing the editor class of a property.
#include <gtest/gtest.h>

#include <framework/properties/class_editors.h>
#include <framework/properties/ordinal_editors.h>
#include <framework/properties/plain_editor.h>
#include <framework/properties/set_editors.h>
#include <framework/properties/text_editors.h>
#include <framework/properties/toolkit_editors.h>

#include "framework/properties/sample_classes.h"

namespace vyn {
namespace {

// Distinct editor classes, one per kind of registration.
#define SAMPLE_EDITOR(Name)                      \
    class Name : public TStringProperty {        \
        VYN_CLASS(Name)                          \
    };                                           \
    VYN_IMPLEMENT_CLASS(Name, TStringProperty) {}
SAMPLE_EDITOR(TClassAndNamePE)
SAMPLE_EDITOR(TClassOnlyPE)
SAMPLE_EDITOR(TTypeOnlyPE)
SAMPLE_EDITOR(TTypeAndNamePE)
SAMPLE_EDITOR(TLaterPE)
#undef SAMPLE_EDITOR

/// A class with one string property per precedence case, each of its own type.
class TPrecedence : public TPersistent {
    VYN_CLASS(TPrecedence)
public:
    std::string F;
    // Gives each of the six properties its own string type, built once on the first call, so that
    // registrations keyed by type reach exactly one property; i must lie in 0..5.
    static const TTypeInfo* type(int i) {
        static const TTypeInfo* types[] = {makeStringType("TPrec0"), makeStringType("TPrec1"),
                                           makeStringType("TPrec2"), makeStringType("TPrec3"),
                                           makeStringType("TPrec4"), makeStringType("TPrec5")};
        return types[i];
    }
};
class TPrecedenceChild : public TPrecedence {
    VYN_CLASS(TPrecedenceChild)
};
VYN_IMPLEMENT_CLASS(TPrecedence, TPersistent) {
    // Publishes P0 to P5, all reading and writing the single field F, so the properties differ
    // only in name and type; adding i to '0' yields a one-digit name, which holds for i below 10.
    for (int i = 0; i < 6; ++i) b.field("P" + std::string(1, static_cast<char>('0' + i)), &TPrecedence::F, type(i));
}
// The child publishes nothing of its own and inherits P0 to P5, so only the instance class
// separates its lookups from the base's.
VYN_IMPLEMENT_CLASS(TPrecedenceChild, TPrecedence) {}

class EditorRegistry : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Registers the standard editors first, so that a property with no matching custom
        // registration, such as P5 on the base class, falls back to its kind's default,
        // TStringProperty.
        registerStandardPropertyEditors();
        const TClass* cls = TPrecedence::StaticClass();
        // Registered from the most to the least preferred, so that a later (and
        // otherwise preferred) registration loses to an earlier pass; each type
        // lacks the best registration of the one before.
        for (int t = 0; t < 4; ++t) {
            const TTypeInfo* type = TPrecedence::type(t);
            const std::string name = "P" + std::string(1, static_cast<char>('0' + t));
            if (t <= 0) RegisterPropertyEditor(type, cls, name, TClassAndNamePE::StaticClass());
            if (t <= 1) RegisterPropertyEditor(type, cls, "", TClassOnlyPE::StaticClass());
            if (t <= 2) RegisterPropertyEditor(type, nullptr, "", TTypeOnlyPE::StaticClass());
            if (t <= 3) RegisterPropertyEditor(type, nullptr, name, TTypeAndNamePE::StaticClass());
        }
        // Within one pass the later registration wins.
        RegisterPropertyEditor(TPrecedence::type(4), nullptr, "", TTypeOnlyPE::StaticClass());
        // Same type, no class, no name: this replaces TTypeOnlyPE for P4 rather than standing
        // beside it.
        RegisterPropertyEditor(TPrecedence::type(4), nullptr, "", TLaterPE::StaticClass());
        // A registration for the descendant class does not apply to the base class.
        RegisterPropertyEditor(TPrecedence::type(5), TPrecedenceChild::StaticClass(), "", TClassOnlyPE::StaticClass());
        // Names match case-sensitively.
        RegisterPropertyEditor(TPrecedence::type(5), nullptr, "p5", TTypeAndNamePE::StaticClass());
    }
};

// Each case names the instance, the property and the editor class that must be chosen; a failure
// prints the property name.
TEST_F(EditorRegistry, FourPassesDecidePrecedence) {
    TPrecedence base;
    TPrecedenceChild child;
    struct Case {
        const TObject* instance;
        const char* prop;
        const TClass* expected;
    };
    const Case cases[] = {
        {&base, "P0", TClassAndNamePE::StaticClass()},
        {&base, "P1", TClassOnlyPE::StaticClass()},
        {&base, "P2", TTypeOnlyPE::StaticClass()},
        {&base, "P3", TTypeAndNamePE::StaticClass()},
        {&child, "P0", TClassAndNamePE::StaticClass()},  // registered class or a descendant
        {&base, "P4", TLaterPE::StaticClass()},
        {&base, "P5", TStringProperty::StaticClass()},
        {&child, "P5", TClassOnlyPE::StaticClass()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindEditorClass(c.instance, GetPropInfo(c.instance, c.prop)), c.expected) << c.prop;
}

// Checks the editor chosen for each kind of property of TSample, and for types such as TColor and
// TCaption that have their own startup registrations rather than the kind's default.
TEST_F(EditorRegistry, DefaultsByKindAndStartupRegistrations) {
    TSample s;
    struct Case {
        const char* prop;
        const TClass* expected;
    };
    const Case cases[] = {
        {"Count", TIntegerProperty::StaticClass()},      {"Small", TIntegerProperty::StaticClass()},
        {"Letter", TCharProperty::StaticClass()},        {"Band", TEnumProperty::StaticClass()},
        {"Flag", TBoolProperty::StaticClass()},          {"Ratio", TFloatProperty::StaticClass()},
        {"Name", TStringProperty::StaticClass()},        {"Code", TStringProperty::StaticClass()},
        {"Letters", TSetProperty::StaticClass()},        {"When", TDateTimeProperty::StaticClass()},
        {"Color", TColorProperty::StaticClass()},        {"Cursor", TCursorProperty::StaticClass()},
        {"Charset", TFontCharsetProperty::StaticClass()}, {"Key", TShortCutProperty::StaticClass()},
        {"Caption", TCaptionProperty::StaticClass()},    {"OnChange", TMethodProperty::StaticClass()},
        {"Detail", TClassProperty::StaticClass()},       {"Font", TFontProperty::StaticClass()},
    };
    for (const Case& c : cases) EXPECT_EQ(FindEditorClass(&s, GetPropInfo(&s, c.prop)), c.expected) << c.prop;

    TComponent owner(nullptr);
    TForm form(&owner);
    EXPECT_EQ(FindEditorClass(&form, GetPropInfo(&form, "ActiveControl")), TComponentProperty::StaticClass());
    // Name of a component gets TComponentNameProperty, whereas TSample's Name, a plain string,
    // gets TStringProperty.
    EXPECT_EQ(FindEditorClass(&form, GetPropInfo(&form, "Name")), TComponentNameProperty::StaticClass());
}

// Uses a hand-built descriptor with only Name and PropType set, so each kind can be tried without
// a class declaring it. WideChar and Variant resolve to the base TPropertyEditor, while Int64
// throws an exception of exactly the class Exception.
TEST_F(EditorRegistry, KindsWithoutEditorRaiseUnknownClass) {
    TSample s;
    TPropInfo prop;
    prop.Name = "Wide";
    for (const TTypeInfo* t : {ti::WideChar(), ti::Variant()}) {
        prop.PropType = t;
        EXPECT_EQ(FindEditorClass(&s, &prop), TPropertyEditor::StaticClass());
    }
    prop.PropType = ti::Int64();
    try {
        FindEditorClass(&s, &prop);
        FAIL() << "an Int64 property found an editor";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.ClassName(), "Exception");
        EXPECT_STREQ(e.what(), "Unknown Class Int64");
    }
}

// Resetting the copied descriptor before the editor is used shows that the editor keeps its own
// copy. With one instance, index 0 is valid and index 1 throws EListError.
TEST_F(EditorRegistry, StandAloneEditorOwnsACopyOfTheDescriptor) {
    TSample s;
    auto prop = std::make_unique<TPropInfo>(*GetPropInfo(&s, "Name"));
    auto editor = CreatePropertyEditor(&s, prop.get());
    prop.reset();
    editor->SetValue("copied");
    EXPECT_EQ(s.FName, "copied");
    EXPECT_EQ(editor->GetName(), "Name");
    EXPECT_EQ(editor->PropCount(), 1);
    EXPECT_EQ(editor->GetInstance(0), &s);
    EXPECT_TRUE(editor->AllEqual());
    EXPECT_THROW(editor->GetInstance(1), EListError);
}

// GetClass yields nullptr for an unknown name, while FindClass throws. NewPropertyEditor builds
// the named editor but throws Exception when given a class such as TFont that is not an editor.
TEST_F(EditorRegistry, EditorClassesAreRegisteredByName) {
    for (const char* name : {"TIntegerProperty", "TSetElementProperty", "TComponentPropertyEditor",
                             "TShortCutProperty", "TFontProperty", "TFont", "TForm"})
        EXPECT_NE(GetClass(name), nullptr) << name;
    auto editor = NewPropertyEditor(FindClass("TBoolProperty"));
    EXPECT_EQ(editor->ClassName(), "TBoolProperty");
    EXPECT_THROW(NewPropertyEditor(TFont::StaticClass()), Exception);
}

}  // namespace
}  // namespace vyn
