// component_editor_test.cpp - the root editor: building editors, several
// instances, the visible list and its filter.
#include <gtest/gtest.h>

#include <framework/base/numbers.h>
#include <framework/properties/class_editors.h>
#include <framework/properties/component_editor.h>
#include <framework/properties/editor_lists.h>

#include "framework/properties/sample_classes.h"

namespace vyn {
namespace {

// Registers the standard property editors once for the whole suite, before any root editor builds
// its editors.
class ComponentEditor : public ::testing::Test {
protected:
    static void SetUpTestSuite() { registerStandardPropertyEditors(); }

    // Lists every built editor by index. Compare visibleNames, which lists only what the current
    // filter and expansions show.
    static std::vector<std::string> editorNames(const TComponentPropertyEditor& e) {
        std::vector<std::string> out;
        for (int i = 0; i < e.EditorCount(); ++i) out.push_back(e.Editors(i)->GetName());
        return out;
    }
    static std::vector<std::string> visibleNames(const TComponentPropertyEditor& e) {
        std::vector<std::string> out;
        for (int i = 0; i < e.Visible().Count(); ++i) out.push_back(e.Visible().Items(i)->GetName());
        return out;
    }
    // IndexOfName ignores case, as "LETTERS" and "count" show. A missing name throws, so the test
    // fails with the name instead of indexing with -1.
    static TRTTIPropertyEditor& editor(const TComponentPropertyEditor& e, const char* name) {
        const int i = e.IndexOfName(name);
        if (i < 0) throw std::runtime_error(std::string("no editor ") + name);
        return *e.Editors(i);
    }
};

// The names come out in alphabetical order. PropCount is 1 because one instance is held.
TEST_F(ComponentEditor, BuildsOneEditorPerReadWriteProperty) {
    TSample s;
    TComponentPropertyEditor root;
    root.AddInstance(&s);
    // "Total" has no write access.
    EXPECT_EQ(editorNames(root),
              (std::vector<std::string>{"Band", "Big", "Caption", "Charset", "Code", "Color", "Count", "Cursor",
                                        "Detail", "Flag", "Font", "Key", "Letter", "Letters", "Name", "OnChange",
                                        "Ratio", "Small", "UpperBand", "Weight", "When"}));
    EXPECT_EQ(root.IndexOfName("LETTERS"), 13);
    EXPECT_EQ(root.IndexOfName("Total"), -1);
    EXPECT_EQ(root.PropCount(), 1);
    // SetValue takes text and writes the converted value into the instance, so "12" sets FCount to
    // 12.
    editor(root, "count").SetValue("12");
    EXPECT_EQ(s.FCount, 12);
}

// Each rebuild calls OnBeforeRebuild, then OnAfterRebuild with the instance count and visible
// count. A filter change rebuilds first, then reports the old mode, the new visible count and the
// new mode. By the log, the default mode is 0, fmEvents is 1 and fmAll is 2. Repeating the current
// mode and re-adding a held instance add no entries.
TEST_F(ComponentEditor, FilterModesAndNotifications) {
    TSample s;
    TComponentPropertyEditor root;
    std::vector<std::string> log;
    root.OnBeforeRebuild = [&](TObject* sender) { log.push_back(sender == &root ? "before" : "?"); };
    root.OnAfterRebuild = [&](TObject*, int instances, int visible) {
        log.push_back("after " + IntToStr(instances) + " " + IntToStr(visible));
    };
    root.OnFilterChange = [&](TObject*, int oldMode, int visible, int newMode) {
        log.push_back("filter " + IntToStr(oldMode) + " " + IntToStr(visible) + " " +
                      IntToStr(newMode));
    };
    root.AddInstance(&s);
    EXPECT_EQ(root.Visible().Count(), 20);  // every editor but the event
    EXPECT_EQ(root.Visible().IndexOfName("OnChange"), -1);
    root.SetFilterMode(TComponentPropertyEditor::fmEvents);
    EXPECT_EQ(visibleNames(root), (std::vector<std::string>{"OnChange"}));
    root.SetFilterMode(TComponentPropertyEditor::fmEvents);  // unchanged: nothing happens
    root.SetFilterMode(TComponentPropertyEditor::fmAll);
    EXPECT_EQ(root.Visible().Count(), 21);
    root.AddInstance(&s);  // already held: nothing happens
    EXPECT_EQ(log, (std::vector<std::string>{"before", "after 1 20", "before", "after 1 1", "filter 0 1 1", "before",
                                             "after 1 21", "filter 1 21 2"}));
}

// An expanded editor's sub-editors follow it directly in the visible list: Level and Note after
// Detail, and one entry per letter after Letters. That makes 20 + 2 + 3 = 25 entries. A filter
// change collapses every expanded editor, so fmAll then shows only the 21 top editors.
TEST_F(ComponentEditor, FilterChangeCollapsesAndExpandedEditorsShowSubEditors) {
    TSample s;
    TComponentPropertyEditor root;
    root.AddInstance(&s);
    editor(root, "Detail").SetExpanded(true);
    editor(root, "Letters").ToggleExpanded();
    // Refreshes the visible list after both expansions, so it includes the sub-editors.
    root.RebuildVisible();
    const auto names = visibleNames(root);
    auto at = [&](const std::string& n) { return std::find(names.begin(), names.end(), n) - names.begin(); };
    ASSERT_EQ(names.size(), 25u);
    EXPECT_EQ(names[static_cast<std::size_t>(at("Detail")) + 1], "Level");
    EXPECT_EQ(names[static_cast<std::size_t>(at("Detail")) + 2], "Note");
    EXPECT_EQ(names[static_cast<std::size_t>(at("Letters")) + 1], "a");
    EXPECT_EQ(names[static_cast<std::size_t>(at("Letters")) + 3], "c");
    root.SetFilterMode(TComponentPropertyEditor::fmAll);
    EXPECT_FALSE(editor(root, "Detail").GetExpanded());
    EXPECT_FALSE(editor(root, "Letters").GetExpanded());
    EXPECT_EQ(root.Visible().Count(), 21);
}

// With two instances, only properties both classes have with the same type are visible. Ratio's
// editor exists but is not Available. SetValue writes every instance, GetValue reads the first,
// and AllEqual compares values across instances.
TEST_F(ComponentEditor, SeveralInstancesShowOnlyCommonProperties) {
    TSample s;
    TOtherSample o;
    TComponentPropertyEditor root;
    root.AddInstance(&s);
    root.AddInstance(&o);
    // "Ratio" exists in both but with another type; every other TSample property is missing in o.
    EXPECT_EQ(visibleNames(root), (std::vector<std::string>{"Count", "Name"}));
    EXPECT_FALSE(editor(root, "Ratio").Available());
    TRTTIPropertyEditor& count = editor(root, "Count");
    EXPECT_EQ(count.PropCount(), 2);
    EXPECT_TRUE(count.AllEqual());
    count.SetValue("5");
    EXPECT_EQ(s.FCount, 5);
    EXPECT_EQ(o.FCount, 5);
    o.FCount = 6;
    EXPECT_FALSE(count.AllEqual());
    EXPECT_EQ(count.GetValue(), "5");  // read from the first instance
    ASSERT_EQ(count.IndexPairs().size(), 2u);
    EXPECT_EQ(count.IndexPairs()[1], (std::pair<std::uint16_t, std::uint16_t>{1, 0}));
}

// Flag is missing in the middle instance, so it stays hidden even though the third instance has
// it. Its editor still holds only the first instance's property.
TEST_F(ComponentEditor, AnEditorMissingForOneInstanceStaysHidden) {
    TSample a, c;
    TOtherSample b;
    TComponentPropertyEditor root;
    root.AddInstance(&a);
    root.AddInstance(&b);
    root.AddInstance(&c);
    EXPECT_EQ(visibleNames(root), (std::vector<std::string>{"Count", "Name"}));
    EXPECT_EQ(editor(root, "Flag").PropCount(), 1);
}

// Each case expects equal before and unequal after changing only b. Changes stay in b, but each
// touches only its own property. The class editor for Detail answers true even when a nested value
// differs. Its sub-editor 1, Note, sees the difference.
TEST_F(ComponentEditor, AllEqualPerKindAcrossInstances) {
    TSample a, b;
    TComponentPropertyEditor root;
    root.AddInstance(&a);
    root.AddInstance(&b);
    struct Case {
        const char* prop;
        std::function<void(TSample&)> change;
    };
    const Case cases[] = {
        {"Band", [](TSample& x) { x.FBand = sbKa; }},
        {"Ratio", [](TSample& x) { x.FRatio = 0.5; }},
        {"Name", [](TSample& x) { x.FName = "b"; }},
        {"When", [](TSample& x) { x.FWhen = 1; }},
        {"OnChange", [](TSample& x) { x.FOnChange.set([](TObject*) {}, &x, "DoChange"); }},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(editor(root, c.prop).AllEqual()) << c.prop;
        c.change(b);
        EXPECT_FALSE(editor(root, c.prop).AllEqual()) << c.prop;
    }
    b.FDetail->FNote = "differs";
    EXPECT_TRUE(editor(root, "Detail").AllEqual());  // class editors always answer true
    EXPECT_FALSE(editor(root, "Detail").SubProperty(1)->AllEqual());
}

// Sets get one sub-editor per element. Element a differs between the instances, while b is absent
// in both. Setting b to "True" adds only b to each set, keeping their other elements. Setting the
// whole set to "[a]" replaces it in every instance. Detail's sub-editor writes Level into both
// instances' detail objects.
TEST_F(ComponentEditor, MultiInstanceSetsAndObjects) {
    TSample a, b;
    a.FLetters = {slA};
    b.FLetters = {slC};
    TComponentPropertyEditor root;
    root.AddInstance(&a);
    root.AddInstance(&b);
    TRTTIPropertyEditor& letters = editor(root, "Letters");
    EXPECT_FALSE(letters.SubProperty(0)->AllEqual());
    EXPECT_TRUE(letters.SubProperty(1)->AllEqual());
    letters.SubProperty(1)->SetValue("True");
    // Only the element changes in each instance.
    EXPECT_EQ(a.FLetters, (TSampleLetters{slA, slB}));
    EXPECT_EQ(b.FLetters, (TSampleLetters{slB, slC}));
    letters.SetValue("[a]");
    EXPECT_EQ(b.FLetters, (TSampleLetters{slA}));

    TRTTIPropertyEditor& detail = editor(root, "Detail");
    ASSERT_EQ(detail.Instances().Count(), 2);
    detail.SubProperty(0)->SetValue("3");
    EXPECT_EQ(a.FDetail->FLevel, 3);
    EXPECT_EQ(b.FDetail->FLevel, 3);
}

// With one component Name and Tag are visible. With a second component Name disappears and Tag
// stays.
TEST_F(ComponentEditor, EditorsWithoutMultiSelectDisappearForSeveralComponents) {
    TComponent owner(nullptr);
    auto* x = new TComponent(&owner);
    auto* y = new TComponent(&owner);
    TComponentPropertyEditor root;
    root.AddInstance(x);
    EXPECT_EQ(visibleNames(root), (std::vector<std::string>{"Name", "Tag"}));
    root.AddInstance(y);
    EXPECT_EQ(visibleNames(root), (std::vector<std::string>{"Tag"}));
}

// TCheckedComponent's check drops properties that fail it, leaving Good, Name and Tag.
TEST_F(ComponentEditor, ComponentsAskingForChecksDropFailingProperties) {
    TComponent owner(nullptr);
    auto* checked = new TCheckedComponent(&owner);
    TComponentPropertyEditor root;
    root.AddInstance(checked);
    EXPECT_EQ(editorNames(root), (std::vector<std::string>{"Good", "Name", "Tag"}));
}

// A mode chosen before any instance fires no OnFilterChange. The first AddInstance then builds the
// visible list under that mode.
TEST_F(ComponentEditor, FilterModeChosenBeforeTheFirstInstanceApplies) {
    TSample s;
    TComponentPropertyEditor root;
    int filterChanges = 0;
    root.OnFilterChange = [&](TObject*, int, int, int) { ++filterChanges; };
    root.SetFilterMode(TComponentPropertyEditor::fmEvents);
    root.AddInstance(&s);
    EXPECT_EQ(filterChanges, 0);
    EXPECT_EQ(visibleNames(root), (std::vector<std::string>{"OnChange"}));
}

// A TVisiblePropertyEditorList only refers to editors. Clear leaves the root's first editor alive,
// still named Band.
TEST_F(ComponentEditor, ListsOfTheRootEditor) {
    TSample s;
    TComponentPropertyEditor root;
    root.AddInstance(&s);
    EXPECT_EQ(root.Instances().ClassName(), "TInstanceList");
    EXPECT_EQ(root.Instances().Items(0).Instance(), &s);
    EXPECT_EQ(root.Instances().IndexOfInstance(&s), 0);
    TVisiblePropertyEditorList visible;
    visible.Add(root.Editors(0));
    visible.Clear();  // refers only: the editor stays alive
    EXPECT_EQ(root.Editors(0)->GetName(), "Band");
}

/// An object-valued property whose getter fails, and one that may hold nothing.
class THolder : public TPersistent {
    VYN_CLASS(THolder)
public:
    int FGood = 0;
    std::unique_ptr<TSampleDetail> FMaybe;
    // Always throws, so the tests can see how editor building handles a getter that fails.
    TSampleDetail* Bad() const { throw std::runtime_error("unreadable"); }
    TSampleDetail* Maybe() const { return FMaybe.get(); }
    // Ignores its argument. It only gives Bad and Maybe write access, so that editors are built
    // for them.
    void SetAny(TSampleDetail*) {}
};
VYN_IMPLEMENT_CLASS(THolder, TPersistent) {
    b.prop("Bad", &THolder::Bad, &THolder::SetAny);
    b.field("Good", &THolder::FGood);
    b.prop("Maybe", &THolder::Maybe, &THolder::SetAny);
}

// While the editors are built, Bad is skipped without error. Creating a TClassProperty directly
// with root and index 0 throws a plain Exception naming the index and the property. Maybe holds
// null: NoObject is true, it has no sub-properties, and its text is the class name in parentheses.
TEST_F(ComponentEditor, ClassPropertiesThatFailOrHoldNothing) {
    THolder h;
    TComponentPropertyEditor root;
    root.AddInstance(&h);
    // The failing property is skipped silently while the editors are built ...
    EXPECT_EQ(editorNames(root), (std::vector<std::string>{"Good", "Maybe"}));
    // ... and named when its editor is created directly.
    TClassProperty direct;
    try {
        direct.CreateWithParent(&root, 0);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.ClassName(), "Exception");
        EXPECT_STREQ(e.what(), "Error at 0 Bad");
    }
    auto& maybe = static_cast<TClassProperty&>(editor(root, "Maybe"));
    EXPECT_TRUE(maybe.NoObject());
    EXPECT_EQ(maybe.SubPropertyCount(), 0);
    EXPECT_EQ(maybe.GetValue(), "(TSampleDetail)");
}

// With a detail in the first instance, Maybe has two sub-properties, Level and Note. Adding an
// instance whose Maybe is null hides Maybe, leaving only Good visible.
TEST_F(ComponentEditor, ClassPropertyHiddenWhenALaterInstanceHoldsNoObject) {
    THolder a, b;
    a.FMaybe = std::make_unique<TSampleDetail>();
    TComponentPropertyEditor root;
    root.AddInstance(&a);
    ASSERT_EQ(editor(root, "Maybe").SubPropertyCount(), 2);
    root.AddInstance(&b);
    EXPECT_EQ(visibleNames(root), (std::vector<std::string>{"Good"}));
}

}  // namespace
}  // namespace vyn
