// object_model_test.cpp - published properties, the class registry and components.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include <framework/properties/float_types.h>
#include <framework/properties/object.h>
#include <framework/properties/toolkit_types.h>

namespace vyn {
namespace {

class TModel : public TPersistent {
    VYN_CLASS(TModel)
public:
    // Starts at 3, the same value the Alpha registration declares as its default.
    int FAlpha = 3;
    std::string FZeta;
    // Two slots reached only through the indexed properties First (index 0) and Second (index 1).
    std::array<int, 2> FItems{};
    std::string FHidden;
    bool FKeep = true;

    const std::string& Zeta() const { return FZeta; }
    // Appends "!", so writing "z" reads back as "z!"; this shows the write goes through the setter
    // and not to the field.
    void SetZeta(const std::string& v) { FZeta = v + "!"; }
    // i must be 0 or 1, the only indexes the registrations pass.
    int Item(int i) const { return FItems[static_cast<std::size_t>(i)]; }
    void SetItem(int i, int v) { FItems[static_cast<std::size_t>(i)] = v; }
    bool KeepIt() const { return FKeep; }
    // Always 42 and published without a setter, so the property is read-only.
    int Fixed() const { return 42; }
};

// The order of the builder calls fixes the declaration order. Second comes before First so that
// declaration order and name order differ, and Never and Maybe share FAlpha with Alpha and differ
// only in their stored rule.
VYN_IMPLEMENT_CLASS(TModel, TPersistent) {
    b.prop("Zeta", &TModel::Zeta, &TModel::SetZeta);
    b.field("Alpha", &TModel::FAlpha).def(3);
    b.indexed("Second", 1, &TModel::Item, &TModel::SetItem);
    b.indexed("First", 0, &TModel::Item, &TModel::SetItem);
    // Custom getter and setter lambdas over FHidden: the setter wraps the value, so "u" is stored
    // and read back as "<u>".
    b.custom<std::string>(
        "Upper", [](const TModel& m) { return m.FHidden; },
        [](TModel& m, const std::string& v) { m.FHidden = "<" + v + ">"; });
    b.field("Never", &TModel::FAlpha).stored(false);
    // Stored is decided per instance by KeepIt, so clearing FKeep turns it off.
    b.field("Maybe", &TModel::FAlpha).stored(&TModel::KeepIt);
    b.prop("Fixed", &TModel::Fixed, nullptr);
}

class TModelChild : public TModel {
    VYN_CLASS(TModelChild)
public:
    int FBeta = 0;
};

// Beta follows every base property in declaration order and takes the next NameIndex.
VYN_IMPLEMENT_CLASS(TModelChild, TModel) { b.field("Beta", &TModelChild::FBeta); }

// Two classes whose properties point at each other, as nodes and their entries do.
class TPing;
class TPong : public TPersistent {
    VYN_CLASS(TPong)
public:
    TPing* FPing = nullptr;
};
class TPing : public TPersistent {
    VYN_CLASS(TPing)
public:
    TPong* FPong = nullptr;
    TPing* FSelf = nullptr;
};
// Each builder sees a pointer to the other class, and TPing also points at itself; each
// class-typed property's ClassType must resolve to the pointed-to class.
VYN_IMPLEMENT_CLASS(TPong, TPersistent) { b.field("Ping", &TPong::FPing); }
VYN_IMPLEMENT_CLASS(TPing, TPersistent) {
    b.field("Pong", &TPing::FPong);
    b.field("Self", &TPing::FSelf);
}

// Returns the descriptor names in list order, so a test can compare the order as one vector.
std::vector<std::string> names(const std::vector<PPropInfo>& props) {
    std::vector<std::string> out;
    for (PPropInfo p : props) out.push_back(p->Name);
    return out;
}

class TMeasure : public TPersistent {
    VYN_CLASS(TMeasure)
public:
    double FLength = 1;
};
VYN_IMPLEMENT_CLASS(TMeasure, TPersistent) { b.field("Length", &TMeasure::FLength); }

TEST(FloatTypes, AValueFitsWhenItRoundsToAFiniteNumberOfTheType) {
    const long double inf = std::numeric_limits<long double>::infinity();
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    // Builds an exact power of two as a long double, so the boundary values below carry no
    // rounding error.
    const auto p2 = [](int e) { return std::ldexp(1.0L, e); };
    // The single-precision largest finite value is 2^128 - 2^104, and the halfway point to 2^128
    // is 2^128 - 2^103. Just below that point the value rounds down and fits; exactly at it,
    // round-half-to-even goes to 2^128, which overflows. Double has the same pattern at 2^1024 -
    // 2^970.
    const struct {
        TFloatType type;
        long double value;
        bool fits;
    } cases[] = {
        {TFloatType::ftSingle, std::numeric_limits<float>::max(), true},
        {TFloatType::ftSingle, p2(128) - p2(103) - p2(66), true},  // rounds down to the largest single
        {TFloatType::ftSingle, p2(128) - p2(103), false},          // halfway: rounds to infinity
        {TFloatType::ftSingle, -1e39L, false},
        {TFloatType::ftSingle, 1e-50L, true},  // too small is 0
        {TFloatType::ftDouble, std::numeric_limits<double>::max(), true},
        {TFloatType::ftDouble, -std::numeric_limits<double>::max(), true},
        {TFloatType::ftDouble, p2(1024) - p2(970), false},
        {TFloatType::ftDouble, 1e400L, false},
        {TFloatType::ftDouble, inf, false},
        {TFloatType::ftDouble, nan, false},
        {TFloatType::ftExtended, 1e4000L, true},
        {TFloatType::ftExtended, -inf, false},
        {TFloatType::ftExtended, nan, false},
        {TFloatType::ftComp, p2(63) - 1024, true},
        {TFloatType::ftComp, p2(63), false},
        {TFloatType::ftCurr, 922337203685477.0L, true},
        {TFloatType::ftCurr, 922337203685478.0L, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(floatFits(c.value, c.type), c.fits) << floatTypeName(c.type) << " " << static_cast<double>(c.value);
}

// Each out-of-range value must throw EPropertyError and leave FLength at its prior value of 1, so
// the check happens before the write.
TEST(FloatTypes, AFloatPropertyRefusesANumberItCannotHold) {
    TMeasure m;
    PPropInfo length = GetPropInfo(&m, "Length");
    for (long double bad : {std::numeric_limits<long double>::infinity(), 1e400L,
                            std::numeric_limits<long double>::quiet_NaN()}) {
        EXPECT_THROW(SetFloatProp(&m, length, bad), EPropertyError);
        EXPECT_EQ(m.FLength, 1);
    }
    try {
        SetFloatProp(&m, length, 1e400L);
    } catch (const EPropertyError& e) {
        EXPECT_STREQ(e.what(), "1E400 does not fit a Double (Length)");
    }
    SetFloatProp(&m, length, 2.5L);
    EXPECT_EQ(m.FLength, 2.5);
}

// properties() keeps declaration order with base properties first, while GetPropList with sorting
// on returns them in name order. NameIndex equals each property's position in declaration order.
// findProperty ignores case and returns nullptr for an unknown name.
TEST(ClassBuilder, DeclarationOrderBaseFirstAndNameOrder) {
    const TClass* cls = TModelChild::StaticClass();
    EXPECT_EQ(names(cls->properties()),
              (std::vector<std::string>{"Zeta", "Alpha", "Second", "First", "Upper", "Never", "Maybe", "Fixed", "Beta"}));
    EXPECT_EQ(names(GetPropList(cls, tkAny, true)),
              (std::vector<std::string>{"Alpha", "Beta", "First", "Fixed", "Maybe", "Never", "Second", "Upper", "Zeta"}));
    for (int i = 0; i < static_cast<int>(cls->properties().size()); ++i)
        EXPECT_EQ(cls->properties()[static_cast<std::size_t>(i)]->NameIndex, i);
    EXPECT_EQ(cls->findProperty("bEtA")->Name, "Beta");
    EXPECT_EQ(cls->findProperty("Gamma"), nullptr);
    EXPECT_TRUE(cls->inheritsFrom(TPersistent::StaticClass()));
    // inheritsFrom goes only upward: a base does not inherit from its descendant.
    EXPECT_FALSE(TModel::StaticClass()->inheritsFrom(cls));
}

TEST(ClassBuilder, ClassesThatReferToEachOtherDescribeThemselves) {
    const TClass* ping = TPing::StaticClass();
    EXPECT_EQ(ping->findProperty("Pong")->PropType->ClassType, TPong::StaticClass());
    EXPECT_EQ(ping->findProperty("Self")->PropType->ClassType, ping);
    EXPECT_EQ(TPong::StaticClass()->findProperty("Ping")->PropType->ClassType, ping);
    TPing a;
    TPong b;
    SetObjectProp(&a, ping->findProperty("Pong"), &b);
    EXPECT_EQ(a.FPong, &b);
}

// Traced upper-cased, "BA" < "BZ" because 'A' < 'Z', and "BZ" < "B_X" because 'Z' (0x5A) < '_'
// (0x5F). So "b_x" sorts last even though a case-sensitive compare would put it first.
TEST(ClassBuilder, NameOrderFoldsCaseOnly) {
    // '_' (0x5F) sorts after upper-cased letters, as names are compared upper-cased.
    std::vector<TPropInfo> infos(3);
    infos[0].Name = "b_x";
    infos[1].Name = "BA";
    infos[2].Name = "Bz";
    EXPECT_TRUE(propNameLess(&infos[1], &infos[2]));
    EXPECT_TRUE(propNameLess(&infos[2], &infos[0]));
    EXPECT_FALSE(propNameLess(&infos[0], &infos[1]));
}

TEST(ClassBuilder, AccessorsOfEveryForm) {
    TModel m;
    const TClass* cls = m.ClassType();
    SetStrProp(&m, cls->findProperty("Zeta"), "z");
    EXPECT_EQ(GetStrProp(&m, cls->findProperty("Zeta")), "z!");
    // Second is written before First, so the asserts prove that each index reaches its own slot.
    SetOrdProp(&m, cls->findProperty("Second"), 7);
    SetOrdProp(&m, cls->findProperty("First"), 5);
    EXPECT_EQ(m.FItems[0], 5);
    EXPECT_EQ(m.FItems[1], 7);
    EXPECT_EQ(GetOrdProp(&m, cls->findProperty("Second")), 7);
    // Index is an optional value, set only for properties registered with b.indexed.
    EXPECT_EQ(cls->findProperty("Second")->Index, 1);
    EXPECT_FALSE(cls->findProperty("Alpha")->Index.has_value());
    SetStrProp(&m, cls->findProperty("Upper"), "u");
    EXPECT_EQ(GetStrProp(&m, cls->findProperty("Upper")), "<u>");
    EXPECT_EQ(GetOrdProp(&m, cls->findProperty("Fixed")), 42);
    EXPECT_FALSE(cls->findProperty("Fixed")->writable());
    // Writing a property that has no setter throws EPropertyError naming the property.
    try {
        SetOrdProp(&m, cls->findProperty("Fixed"), 1);
        FAIL() << "read-only property written";
    } catch (const EPropertyError& e) {
        EXPECT_STREQ(e.what(), "Property Fixed is read-only");
    }
}

TEST(ClassBuilder, StoredAndDefaults) {
    TModel m;
    const TClass* cls = m.ClassType();
    // Default is present only where def() was given, so Zeta has none.
    EXPECT_EQ(cls->findProperty("Alpha")->Default, 3);
    EXPECT_FALSE(cls->findProperty("Zeta")->Default.has_value());
    EXPECT_TRUE(IsStoredProp(&m, cls->findProperty("Alpha")));
    EXPECT_FALSE(IsStoredProp(&m, cls->findProperty("Never")));
    EXPECT_TRUE(IsStoredProp(&m, cls->findProperty("Maybe")));
    m.FKeep = false;
    EXPECT_FALSE(IsStoredProp(&m, cls->findProperty("Maybe")));
}

// GetClass ignores case. After UnRegisterClass, GetClass returns nullptr and FindClass throws
// EClassNotFound. create() hands back a new object that the caller must free, which the unique_ptr
// does here.
TEST(ClassRegistry, RegisterFindAndCreate) {
    RegisterClass(TModel::StaticClass());
    EXPECT_EQ(GetClass("tmodel"), TModel::StaticClass());
    EXPECT_EQ(FindClass("TModel"), TModel::StaticClass());
    std::unique_ptr<TObject> created(FindClass("TModel")->create());
    EXPECT_EQ(created->ClassType(), TModel::StaticClass());
    UnRegisterClass(TModel::StaticClass());
    EXPECT_EQ(GetClass("TModel"), nullptr);
    try {
        FindClass("TModel");
        FAIL() << "unregistered class found";
    } catch (const EClassNotFound& e) {
        EXPECT_STREQ(e.what(), "Class TModel not found");
    }
}

TEST(ClassRegistry, ComponentClassesCreateWithOwner) {
    TComponent owner(nullptr);
    // Creating a component class with an owner inserts the object into that owner's list, and the
    // owner frees it later.
    TObject* made = TForm::StaticClass()->create(&owner);
    ASSERT_EQ(owner.ComponentCount(), 1);
    EXPECT_EQ(owner.Components(0), made);
    EXPECT_TRUE(TForm::StaticClass()->isComponentClass());
    EXPECT_FALSE(TFont::StaticClass()->isComponentClass());
}

/// Records every notification it receives.
class TWatcher : public TComponent {
    VYN_CLASS(TWatcher)
public:
    explicit TWatcher(TComponent* owner) : TComponent(owner) {}
    std::vector<std::pair<TComponent*, TOperation>> seen;

protected:
    // Calls the base handler first, then records the component and operation in order of arrival.
    void Notification(TComponent* c, TOperation op) override {
        TComponent::Notification(c, op);
        seen.emplace_back(c, op);
    }
};
VYN_IMPLEMENT_CLASS(TWatcher, TComponent) {}

// The watcher, created first, holds index 0, so a is at index 1. FindComponent ignores case.
// Deleting a removes it from the owner and notifies the watcher with opRemove.
TEST(Component, OwnerFreesItsComponentsAndTellsSiblings) {
    auto owner = std::make_unique<TComponent>(nullptr);
    auto* watcher = new TWatcher(owner.get());
    auto* a = new TComponent(owner.get());
    a->SetName("Alpha");
    EXPECT_EQ(owner->FindComponent("ALPHA"), a);
    EXPECT_EQ(a->ComponentIndex(), 1);
    ASSERT_EQ(watcher->seen.size(), 1u);
    EXPECT_EQ(watcher->seen[0], std::make_pair(a, TOperation::opInsert));
    delete a;
    EXPECT_EQ(owner->ComponentCount(), 1);
    ASSERT_EQ(watcher->seen.size(), 2u);
    EXPECT_EQ(watcher->seen[1].second, TOperation::opRemove);
    owner.reset();  // frees the watcher; ASan reports a leak otherwise
}

// Duplicate names are found regardless of case among the owner's components. Names starting with a
// digit or containing a space are rejected. After these failures b can still take a valid name.
TEST(Component, NamesAreCheckedAmongTheOwnersComponents) {
    TComponent owner(nullptr);
    auto* a = new TComponent(&owner);
    auto* b = new TComponent(&owner);
    a->SetName("Part1");
    struct Case {
        std::string name;
        std::string message;
    };
    for (const Case& c : {Case{"part1", "A component named part1 already exists"},
                          Case{"1Part", "'1Part' is not a valid component name"},
                          Case{"Feed 2", "'Feed 2' is not a valid component name"}}) {
        try {
            b->SetName(c.name);
            ADD_FAILURE() << c.name;
        } catch (const EComponentError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    b->SetName("Part2");
    EXPECT_EQ(b->Name(), "Part2");
}

// The form and the control have different owners, so the form learns of the control's deletion
// only through free notification, which clears ActiveControl to nullptr.
TEST(Component, FreeNotificationClearsReferencesAcrossOwners) {
    TComponent ownerA(nullptr), ownerB(nullptr);
    auto* form = new TForm(&ownerA);
    auto* control = new TWinControl(&ownerB);
    form->SetActiveControl(control);
    EXPECT_EQ(form->ActiveControl(), control);
    delete control;  // the form is told through its free notification
    EXPECT_EQ(form->ActiveControl(), nullptr);
    auto* other = new TWinControl(&ownerB);
    form->SetActiveControl(other);
    delete form;  // the control must forget the form; deleting it later must not touch the form
    delete other;
}

}  // namespace
}  // namespace vyn
