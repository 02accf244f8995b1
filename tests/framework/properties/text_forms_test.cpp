// text_forms_test.cpp - the text form of every standard editor: reading,
// writing, errors, attributes, edit limits and value lists.
#include <gtest/gtest.h>

#include <framework/base/numbers.h>
#include <framework/properties/class_editors.h>
#include <framework/properties/editor_lists.h>
#include <framework/properties/ordinal_editors.h>
#include <framework/properties/set_editors.h>

#include "framework/properties/sample_classes.h"

namespace vyn {
namespace {

// Drives every standard property editor through its text form against a TSample. A parameterised
// table writes a string with SetValue, then checks either what GetValue reads back or the
// exception's class and message, and it also checks that a failed write leaves the old value in
// place. The other tests cover the field values the editors store, enumerations outside their
// range, attribute flags and edit limits, value lists, set-element and class sub-editors, and the
// check of a sub-editor's parent. The fixture registers the standard editors once for the suite
// and resets the format settings after each test, because one test changes the decimal separator.
class Registered : public ::testing::Test {
protected:
    static void SetUpTestSuite() { registerStandardPropertyEditors(); }
    void TearDown() override { resetFormatSettings(); }
};

// Looks up the property by name and lets CreatePropertyEditor choose the registered editor class
// for that property's type.
std::unique_ptr<TRTTIPropertyEditor> editorFor(TObject& o, const char* prop) {
    return CreatePropertyEditor(&o, GetPropInfo(&o, prop));
}

// Collects the strings the editor offers through GetValues, in the order of the callbacks.
std::vector<std::string> valuesOf(const TRTTIPropertyEditor& e) {
    std::vector<std::string> out;
    e.GetValues([&](const std::string& s) { out.push_back(s); });
    return out;
}

// ---- SetValue then GetValue, or the failure ----

struct TextCase {
    const char* prop;
    const char* input;
    const char* readBack;     // expected GetValue after writing; nullptr when writing fails
    // Expected exception ClassName and message; these are read only when readBack is nullptr.
    const char* errorClass;
    const char* error;
};

// Lets gtest name a failing case by its property and input instead of printing the struct's raw
// bytes.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.prop << " <- '" << c.input << "'"; }

class TextForms : public Registered, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TextForms, WriteAndReadBack) {
    const TextCase& c = GetParam();
    TSample s;
    auto editor = editorFor(s, c.prop);
    // Captured before the write, so a refused write can be shown to leave the property untouched.
    const std::string before = editor->GetValue();
    if (c.readBack) {
        editor->SetValue(c.input);
        // Each case builds a fresh TSample and editor, so no row depends on an earlier one.
        EXPECT_EQ(editor->GetValue(), c.readBack);
        return;
    }
    try {
        editor->SetValue(c.input);
        // Reached only when SetValue did not throw, and then the text the editor now holds is
        // reported.
        ADD_FAILURE() << "no exception; reads back '" << editor->GetValue() << "'";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.ClassName(), c.errorClass);
        EXPECT_STREQ(e.what(), c.error);
    }
    // This check runs after both paths; a write that fails but still stores part of the input
    // breaks it.
    EXPECT_EQ(editor->GetValue(), before) << "a failed write changed the value";
}

// Each row holds the property, the input text, the expected read-back or nullptr, and the expected
// error class and message. Worked cases: "$1F" parses as hexadecimal and reads back "31".
// "4294967296" parses, then fails the Integer range check. For Letter, "#65" reads back as "A",
// while a space and a tab read back by ordinal. "1e-400" becomes 0, whereas "1e5000" does not
// parse at all. "1e39" fits a Double but not a Single, so Weight refuses it.
const TextCase kTextCases[] = {
    {"Count", "42", "42", nullptr, nullptr},
    {"Count", "-7", "-7", nullptr, nullptr},
    {"Count", "$1F", "31", nullptr, nullptr},
    {"Count", "abc", nullptr, "EConvertError", "'abc' is not a valid integer value"},
    {"Count", "", nullptr, "EConvertError", "'' is not a valid integer value"},
    {"Count", "4294967296", nullptr, "EPropertyError", "Value must be between -2147483648 and 2147483647"},
    {"Small", "10", "10", nullptr, nullptr},
    {"Small", "11", nullptr, "EPropertyError", "Value must be between 0 and 10"},
    {"Small", "-1", nullptr, "EPropertyError", "Value must be between 0 and 10"},
    {"Letter", "A", "A", nullptr, nullptr},
    {"Letter", "#9", "#9", nullptr, nullptr},
    {"Letter", " ", "#32", nullptr, nullptr},
    {"Letter", "", "#0", nullptr, nullptr},
    {"Letter", "#65", "A", nullptr, nullptr},
    {"Letter", "AB", nullptr, "EPropertyError", "Invalid property value"},
    {"Letter", "#x", nullptr, "EConvertError", "'x' is not a valid integer value"},
    {"Letter", "#300", nullptr, "EPropertyError", "Value must be between 0 and 255"},
    {"Band", "sbKu", "sbKu", nullptr, nullptr},
    {"Band", "SBKA", "sbKa", nullptr, nullptr},
    {"Band", "Foo", nullptr, "EPropertyError", "Invalid property value Foo in TEnumProperty"},
    {"UpperBand", "sbka", "sbKa", nullptr, nullptr},
    {"UpperBand", "sbC", nullptr, "EPropertyError", "Invalid property value sbC in TEnumProperty"},
    {"Flag", "true", "True", nullptr, nullptr},
    {"Flag", "FALSE", "False", nullptr, nullptr},
    {"Flag", "1", "True", nullptr, nullptr},
    {"Flag", "0", "False", nullptr, nullptr},
    {"Flag", "yes", nullptr, "EConvertError", "'yes' is not a valid integer value"},
    {"Ratio", "0.1", "0.1", nullptr, nullptr},
    {"Ratio", "1e20", "1E20", nullptr, nullptr},
    {"Ratio", "1.5E-7", "1.5E-7", nullptr, nullptr},
    {"Ratio", "-2.50", "-2.5", nullptr, nullptr},
    {"Ratio", "", "0", nullptr, nullptr},
    {"Ratio", "1,5", nullptr, "EConvertError", "'1,5' is not a valid floating point value"},
    // A number the property's type would turn into infinity is refused, not stored as INF.
    {"Ratio", "1e400", nullptr, "EConvertError", "'1e400' does not fit a Double"},
    {"Ratio", "-1.8e308", nullptr, "EConvertError", "'-1.8e308' does not fit a Double"},
    {"Ratio", "1.7e308", "1.7E308", nullptr, nullptr},
    {"Ratio", "1e-400", "0", nullptr, nullptr},
    {"Ratio", "1e5000", nullptr, "EConvertError", "'1e5000' is not a valid floating point value"},
    {"Weight", "1e39", nullptr, "EConvertError", "'1e39' does not fit a Single"},
    {"Weight", "3.4e38", "3.4E38", nullptr, nullptr},
    {"Big", "1e4000", "1E4000", nullptr, nullptr},
    {"Weight", "3.14159265", "3.141593", nullptr, nullptr},
    {"Weight", "0.1", "0.1", nullptr, nullptr},
    {"Big", "0.1", "0.1", nullptr, nullptr},
    {"Big", "3.14159265358979323846", "3.14159265358979324", nullptr, nullptr},
    {"Name", "  kept as typed ", "  kept as typed ", nullptr, nullptr},
    {"Code", "AB-1", "AB-1", nullptr, nullptr},
    {"Letters", "a, b", "[a,b]", nullptr, nullptr},
    {"Letters", "[b,a]", "[a,b]", nullptr, nullptr},
    {"Letters", "C,,  A", "[a,c]", nullptr, nullptr},
    {"Letters", "[]", "[]", nullptr, nullptr},
    {"Letters", "", "[]", nullptr, nullptr},
    {"Letters", " a", "[]", nullptr, nullptr},
    {"Letters", ",b", "[]", nullptr, nullptr},
    {"Letters", "[a,zz]", nullptr, "EPropertyConvertError", "Invalid property element: zz"},
    {"Letters", "[a;b]", nullptr, "EPropertyConvertError", "Invalid property element: a;b"},
    {"When", "", "", nullptr, nullptr},
    {"When", "1/2/2003", "1/2/2003", nullptr, nullptr},
    {"When", "1/2/2003 3:04:05 PM", "1/2/2003 3:04:05 PM", nullptr, nullptr},
    {"When", "tomorrow", nullptr, "EConvertError", "'tomorrow' is not a valid date and time"},
    {"Color", "clRed", "clRed", nullptr, nullptr},
    {"Color", "clwindowtext", "clWindowText", nullptr, nullptr},
    {"Color", "255", "clRed", nullptr, nullptr},
    {"Color", "$00FF8040", "$00FF8040", nullptr, nullptr},
    {"Color", "$80000005", "clWindow", nullptr, nullptr},
    {"Color", "$80000030", "$80000030", nullptr, nullptr},
    {"Color", "red", nullptr, "EConvertError", "'red' is not a valid integer value"},
    {"Cursor", "crHourGlass", "crHourGlass", nullptr, nullptr},
    {"Cursor", "-11", "crHourGlass", nullptr, nullptr},
    {"Cursor", "5", "5", nullptr, nullptr},
    {"Cursor", "40000", nullptr, "EPropertyError", "Value must be between -32768 and 32767"},
    {"Charset", "ansi_charset", "ANSI_CHARSET", nullptr, nullptr},
    {"Charset", "77", "MAC_CHARSET", nullptr, nullptr},
    {"Charset", "3", "3", nullptr, nullptr},
    {"Charset", "256", nullptr, "EPropertyError", "Value must be between 0 and 255"},
    {"Key", "Ctrl+A", "Ctrl+A", nullptr, nullptr},
    {"Key", "ctrl+shift+f1", "Shift+Ctrl+F1", nullptr, nullptr},
    {"Key", "Shift+Alt+BkSp", "Shift+Alt+BkSp", nullptr, nullptr},
    {"Key", "(none)", "(None)", nullptr, nullptr},
    {"Key", "", "(None)", nullptr, nullptr},
    {"Key", "Ctrl+", nullptr, "EPropertyError", "Invalid property value"},
    {"Key", "Hyper+A", nullptr, "EPropertyError", "Invalid property value"},
    {"Caption", "Feed & Motor", "Feed & Motor", nullptr, nullptr},
    {"OnChange", "anything", "1 ", nullptr, nullptr},
    {"Detail", "anything", "(TSampleDetail)", nullptr, nullptr},
    {"Font", "anything", "(TFont)", nullptr, nullptr},
};

// Runs WriteAndReadBack once for each row of kTextCases.
INSTANTIATE_TEST_SUITE_P(Standard, TextForms, ::testing::ValuesIn(kTextCases));

TEST_F(Registered, FloatTextFollowsTheDecimalSeparator) {
    // Changes the shared format settings; TearDown restores them, so later tests parse with the
    // default separator again.
    FormatSettings().DecimalSeparator = ',';
    TSample s;
    auto editor = editorFor(s, "Ratio");
    editor->SetValue("1,25");
    EXPECT_EQ(s.FRatio, 1.25);
    EXPECT_EQ(editor->GetValue(), "1,25");
    // Empty text stores zero here, just as it does with the default separator.
    editor->SetValue("");
    EXPECT_EQ(s.FRatio, 0.0);
}

TEST_F(Registered, ValuesStoredByTheEditors) {
    TSample s;
    // A new editor for each write, so each check reads the field that a single SetValue produced.
    editorFor(s, "Letter")->SetValue("#9");
    EXPECT_EQ(s.FLetter, '\t');
    editorFor(s, "Letter")->SetValue("A");
    EXPECT_EQ(s.FLetter, 'A');
    editorFor(s, "Letters")->SetValue("[c,a]");
    EXPECT_EQ(s.FLetters, (TSampleLetters{slA, slC}));
    editorFor(s, "Key")->SetValue("Ctrl+F1");
    // The Key editor stores the text "Ctrl+F1" as the integer 0x4000 | 0x70, not as text.
    EXPECT_EQ(s.FKey, 0x4000 | 0x70);
    editorFor(s, "Color")->SetValue("clBtnFace");
    // Compared as uint32 because the stored value has its top bit set and is negative as an int.
    EXPECT_EQ(static_cast<std::uint32_t>(s.FColor), 0x8000000Fu);
}

TEST_F(Registered, EnumerationOutsideItsRangeShowsTheMaximum) {
    TSample s;
    // 7 is beyond the three named values; the fixed uint8 underlying type lets the field hold it.
    s.FBand = static_cast<TSampleBand>(7);
    // An ordinal above the range or below it reads as the type's maximum name: sbKa for Band, and
    // sbKa again for UpperBand holding sbC.
    EXPECT_EQ(editorFor(s, "Band")->GetValue(), "sbKa");
    s.FUpperBand = sbC;
    EXPECT_EQ(editorFor(s, "UpperBand")->GetValue(), "sbKa");
}

// ---- attributes and edit limits ----

struct AttributeCase {
    const char* prop;
    TPropertyAttributes attributes;
    int editLimit;
};

TEST_F(Registered, AttributesAndEditLimits) {
    // Edit limits in this table: 63 for the ordinal, set, colour, key and event editors, 255 for
    // the float, string, date, caption and class editors, and 8 for Code, its declared string
    // length. Charset and the two class editors lack paRevertable.
    const AttributeCase cases[] = {
        {"Count", paMultiSelect | paRevertable, 63},
        {"Letter", paMultiSelect | paRevertable, 63},
        {"Band", paValueList | paMultiSelect | paSortList | paReadOnly | paRevertable, 63},
        {"Flag", paValueList | paMultiSelect | paSortList | paReadOnly | paRevertable, 63},
        {"Ratio", paMultiSelect | paRevertable, 255},
        {"Name", paMultiSelect | paRevertable, 255},
        {"Code", paMultiSelect | paRevertable, 8},
        {"Letters", paSubProperties | paMultiSelect | paReadOnly | paRevertable, 63},
        {"When", paMultiSelect | paRevertable, 255},
        {"Color", paValueList | paDialog | paMultiSelect | paRevertable, 63},
        {"Cursor", paValueList | paMultiSelect | paSortList | paRevertable, 63},
        {"Charset", paValueList | paMultiSelect | paSortList | paReadOnly, 63},
        {"Key", paValueList | paMultiSelect | paReadOnly | paRevertable, 63},
        {"Caption", paMultiSelect | paAutoUpdate | paRevertable, 255},
        {"OnChange", paValueList | paMultiSelect | paSortList | paRevertable, 63},
        {"Detail", paSubProperties | paMultiSelect | paReadOnly, 255},
        {"Font", paSubProperties | paDialog | paMultiSelect | paReadOnly, 255},
    };
    TSample s;
    for (const AttributeCase& c : cases) {
        auto editor = editorFor(s, c.prop);
        EXPECT_EQ(editor->GetAttributes(), c.attributes) << c.prop;
        EXPECT_EQ(editor->GetEditLimit(), c.editLimit) << c.prop;
    }
    // ActiveControl is a component reference; with nothing assigned it reads as empty and allows
    // 127 characters.
    TForm form(nullptr);
    auto active = editorFor(form, "ActiveControl");
    EXPECT_EQ(active->ClassName(), "TComponentProperty");
    EXPECT_EQ(active->GetValue(), "");
    EXPECT_EQ(active->GetAttributes(), paValueList | paMultiSelect | paSortList | paRevertable);
    EXPECT_EQ(active->GetEditLimit(), 127);
    TComponent component(nullptr);
    // A component's Name gets its own editor class, one that reports no attributes at all.
    auto name = editorFor(component, "Name");
    EXPECT_EQ(name->ClassName(), "TComponentNameProperty");
    EXPECT_EQ(name->GetAttributes(), 0);
    EXPECT_EQ(name->GetEditLimit(), 63);
}

TEST_F(Registered, BaseEditorConvertsNothing) {
    TSample s;
    s.FName = "x";
    // Built straight from the base class instead of through CreatePropertyEditor, so no conversion
    // for the property's type is attached.
    auto editor = NewPropertyEditor(TRTTIPropertyEditor::StaticClass());
    editor->CreateForInstance(&s, GetPropInfo(&s, "Name"));
    // The base GetValue ignores the field and gives a fixed text; SetValue below leaves FName as
    // "x".
    EXPECT_EQ(editor->GetValue(), "srUnknown");
    editor->SetValue("changed");
    EXPECT_EQ(s.FName, "x");
    EXPECT_EQ(editor->GetAttributes(), paMultiSelect | paRevertable);
    EXPECT_EQ(editor->GetEditLimit(), 255);
    EXPECT_TRUE(valuesOf(*editor).empty());
    // SpinUp gives the same fixed text as GetValue.
    EXPECT_EQ(editor->SpinUp(), "srUnknown");
    EXPECT_EQ(editor->SubPropertyCount(), 0);
    EXPECT_FALSE(editor->GetExpanded());
    // The editor has no sub-properties, so toggling does not expand it.
    editor->ToggleExpanded();
    EXPECT_FALSE(editor->GetExpanded());
    // Items(0) throws on both the instance list and the sub-editor list of this editor.
    EXPECT_THROW(editor->Instances().Items(0), Exception);
    EXPECT_THROW(editor->SubEditors().Items(0), Exception);
}

TEST_F(Registered, EventTextIsTheParameterCountAndDescription) {
    TSample s;
    // The property record is copied, so replacing its type does not touch the class's own record.
    TPropInfo event = *GetPropInfo(&s, "OnChange");
    // The explicit length of 12 keeps the embedded NUL and the bytes after it in the descriptor.
    event.PropType = makeMethodType("TSampleEvent", 2, std::string("\6Sender\0rest", 12));
    auto editor = CreatePropertyEditor(&s, &event);
    // The text is the parameter count, a space, and the descriptor up to its embedded NUL.
    EXPECT_EQ(editor->GetValue(), "2 \6Sender");
}

// ---- value lists ----

TEST_F(Registered, ValueLists) {
    TSample s;
    // Values come in ordinal order, and a subrange lists only its own members.
    EXPECT_EQ(valuesOf(*editorFor(s, "Band")), (std::vector<std::string>{"sbC", "sbKu", "sbKa"}));
    EXPECT_EQ(valuesOf(*editorFor(s, "UpperBand")), (std::vector<std::string>{"sbKu", "sbKa"}));
    EXPECT_EQ(valuesOf(*editorFor(s, "Flag")), (std::vector<std::string>{"False", "True"}));
    EXPECT_TRUE(valuesOf(*editorFor(s, "Count")).empty());
    EXPECT_TRUE(valuesOf(*editorFor(s, "Letters")).empty());

    const auto keys = valuesOf(*editorFor(s, "Key"));
    ASSERT_EQ(keys.size(), 83u);  // "(None)" and 82 keys
    // The indices trace the layout: 26 Ctrl+letter entries, then F1 to F12 plain, with Ctrl, with
    // Shift and with Shift+Ctrl, 12 in each group, then the six Ins and Del forms and the two BkSp
    // forms.
    const std::pair<std::size_t, const char*> samples[] = {
        {0, "(None)"},         {1, "Ctrl+A"},       {26, "Ctrl+Z"},          {27, "F1"},
        {38, "F12"},           {39, "Ctrl+F1"},     {51, "Shift+F1"},        {63, "Shift+Ctrl+F1"},
        {74, "Shift+Ctrl+F12"}, {75, "Ins"},        {76, "Shift+Ins"},       {77, "Ctrl+Ins"},
        {78, "Del"},           {79, "Shift+Del"},   {80, "Ctrl+Del"},        {81, "Alt+BkSp"},
        {82, "Shift+Alt+BkSp"},
    };
    for (const auto& [index, text] : samples) EXPECT_EQ(keys[index], text) << index;

    const auto colors = valuesOf(*editorFor(s, "Color"));
    EXPECT_EQ(colors.front(), "clBlack");
    // clWhite is entry 15 and clScrollBar is entry 16, so the list is not sorted by name.
    EXPECT_EQ(colors[15], "clWhite");
    EXPECT_EQ(colors[16], "clScrollBar");
    EXPECT_EQ(valuesOf(*editorFor(s, "Cursor")).front(), "crDefault");
    EXPECT_EQ(valuesOf(*editorFor(s, "Charset")).front(), "ANSI_CHARSET");
}

// ---- set elements ----

TEST_F(Registered, SetElementsAreSubEditorsInOrdinalOrder) {
    TSample s;
    // Only b is set, so the element editors read False, True, False.
    s.FLetters = {slB};
    auto set = editorFor(s, "Letters");
    // There is one sub-editor for each value of the element enumeration, whatever the set holds.
    ASSERT_EQ(set->SubPropertyCount(), 3);
    std::vector<std::string> names, texts;
    for (int i = 0; i < 3; ++i) {
        names.push_back(set->SubProperty(i)->GetName());
        texts.push_back(set->SubProperty(i)->GetValue());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c"}));
    // Each element reads as a Boolean name for whether that element is in the set.
    EXPECT_EQ(texts, (std::vector<std::string>{"False", "True", "False"}));
    TRTTIPropertyEditor* c = set->SubProperty(2);
    EXPECT_EQ(c->GetAttributes(), paValueList | paMultiSelect | paSortList);
    EXPECT_EQ(c->GetEditLimit(), 255);
    EXPECT_EQ(valuesOf(*c), (std::vector<std::string>{"False", "True"}));
    // Writing through one element editor rewrites the whole set: b stays and c joins.
    c->SetValue("true");
    EXPECT_EQ(set->GetValue(), "[b,c]");
    set->SubProperty(1)->SetValue("yes");  // anything but "True" excludes
    EXPECT_EQ(set->GetValue(), "[c]");
    EXPECT_FALSE(set->GetExpanded());
    set->ToggleExpanded();
    // Unlike the base editor, a set with sub-properties does expand when toggled.
    EXPECT_TRUE(set->GetExpanded());
}

// CreateWithParent checks the class of the parent editor and throws a plain Exception. The
// set-element message names the class it wants and the class it got; TClassProperty gives an empty
// message.
TEST_F(Registered, ParentsAreChecked) {
    TSample s;
    auto integer = editorFor(s, "Count");
    TSetElementProperty element;
    try {
        element.CreateWithParent(integer.get(), 0);
        ADD_FAILURE() << "element under an integer editor";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.ClassName(), "Exception");
        EXPECT_STREQ(e.what(), "Parent is not TSetProperty TIntegerProperty");
    }
    TClassProperty cls;
    try {
        cls.CreateWithParent(integer.get(), 0);
        ADD_FAILURE() << "class editor under an integer editor";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.ClassName(), "Exception");
        EXPECT_STREQ(e.what(), "");
    }
}

// ---- class properties ----

TEST_F(Registered, ClassPropertyEditsTheHeldObject) {
    TSample s;
    auto detail = editorFor(s, "Detail");
    // TSampleDetail's two fields become sub-editors, listed as Level then Note.
    ASSERT_EQ(detail->SubPropertyCount(), 2);
    EXPECT_EQ(detail->SubProperty(0)->GetName(), "Level");
    EXPECT_EQ(detail->SubProperty(1)->GetName(), "Note");
    // The write goes to the object FDetail holds, which the assertion then reads directly.
    detail->SubProperty(1)->SetValue("fragile");
    EXPECT_EQ(s.FDetail->FNote, "fragile");
    // There is a single instance here, so AllEqual holds.
    EXPECT_TRUE(detail->AllEqual());
    detail->SetExpanded(true);
    EXPECT_TRUE(detail->GetExpanded());
}

}  // namespace
}  // namespace vyn
