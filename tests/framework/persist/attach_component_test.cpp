// attach_component_test.cpp - property paths, their resolution, and attached bindings.
#include <framework/persist/attach_component.h>

#include <framework/base/platform.h>
#include <framework/persist/notification.h>
#include <framework/persist/properties_path_list.h>
#include <framework/properties/property_editor.h>

#include <gtest/gtest.h>

namespace vyn {

// The three classes nest Sales → SalesContact → Address, so property paths reach three levels
// deep.
class TAttachTestAddress : public TPersistent {
    VYN_CLASS(TAttachTestAddress)
public:
    std::string FStreet;
};

class TAttachTestContact : public TPersistent {
    VYN_CLASS(TAttachTestContact)
public:
    std::string FCompanyName, FPhone;
    std::int64_t FSerial = 0;
    std::unique_ptr<TAttachTestAddress> FAddress = std::make_unique<TAttachTestAddress>();
    TAttachTestAddress* Address() const { return FAddress.get(); }
    // The setter ignores its argument; it exists so that Address is a writable property and
    // appears in property paths.
    void SetAddress(TAttachTestAddress*) {}
};

class TAttachTestSales : public TYARVComponentPropertyNotification {
    VYN_CLASS(TAttachTestSales)
public:
    using TYARVComponentPropertyNotification::TYARVComponentPropertyNotification;
    std::unique_ptr<TAttachTestContact> FContact = std::make_unique<TAttachTestContact>();
    TComponent* FData = nullptr;
    std::string FTitle;
    TAttachTestContact* SalesContact() const { return FContact.get(); }
    void SetSalesContact(TAttachTestContact*) {}
    // Fixed has no setter, which makes it read-only; it is neither listed nor given an editor
    // below.
    std::string Fixed() const { return "fixed"; }
};

// b.field binds a data member directly, and b.prop binds a getter with an optional setter.
VYN_IMPLEMENT_CLASS(TAttachTestAddress, TPersistent) { b.field("Street", &TAttachTestAddress::FStreet); }

// The properties are registered out of name order on purpose; TTClassPropList and the path list
// come back sorted by name anyway.
VYN_IMPLEMENT_CLASS(TAttachTestContact, TPersistent) {
    b.field("Phone", &TAttachTestContact::FPhone);
    b.field("CompanyName", &TAttachTestContact::FCompanyName);
    b.prop("Address", &TAttachTestContact::Address, &TAttachTestContact::SetAddress);
    b.field("Serial", &TAttachTestContact::FSerial);
}

VYN_IMPLEMENT_CLASS(TAttachTestSales, TYARVComponentPropertyNotification) {
    b.prop("SalesContact", &TAttachTestSales::SalesContact, &TAttachTestSales::SetSalesContact);
    b.field("Data", &TAttachTestSales::FData);
    b.field("Title", &TAttachTestSales::FTitle);
    b.prop("Fixed", &TAttachTestSales::Fixed, nullptr);
}

namespace {

// Collects the Path of each entry in list order so whole lists can be compared at once.
std::vector<std::string> paths(const TPropPathList& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.Count(); ++i) out.push_back(list.Items(i).Path);
    return out;
}

// Build walks object properties recursively and sorts the paths by name, including Name and Tag
// from TComponent. Data refers to a component, so neither Data nor any path through it is listed,
// and read-only Fixed is left out as well. Find ignores case; an object path's Instance is the
// object it holds, and a leaf's Instance is the object that owns it, which is the contact in both
// cases here.
TEST(PropertiesList, ListsWritablePathsAndNeverEntersComponents) {
    TComponent other(nullptr);
    TAttachTestSales sales(nullptr);
    sales.FData = &other;
    TYARVPropertiesList list;
    list.Build(&sales);
    EXPECT_EQ(paths(list), (std::vector<std::string>{"Name", "SalesContact", "SalesContact.Address",
                                                     "SalesContact.Address.Street", "SalesContact.CompanyName",
                                                     "SalesContact.Phone", "SalesContact.Serial", "Tag", "Title"}));
    EXPECT_EQ(list.Find("salescontact")->Instance, sales.FContact.get());
    EXPECT_EQ(list.Find("SALESCONTACT.PHONE")->Instance, sales.FContact.get());
}

// Refusing every object removes object entries such as Address but still lists their leaf
// properties under the full path, "Address.Street". AcceptProperty then drops Phone by name.
TEST(PropertiesList, RejectedObjectsAreNotListedButTheirPropertiesAre) {
    struct NoObjects : TYARVPropertiesList {
        bool AcceptObject(TObject*) override { return false; }
        bool AcceptProperty(const TPropPathEntry& e) override { return e.PropInfo->Name != "Phone"; }
    } list;
    TAttachTestSales sales(nullptr);
    list.Build(sales.FContact.get());
    EXPECT_EQ(paths(list), (std::vector<std::string>{"Address.Street", "CompanyName", "Serial"}));
}

// Paths resolve ignoring case. An object path resolves to the object itself and a leaf to the
// object owning it. Component references, paths through them, read-only Fixed and unknown paths
// all give a null object and no editor.
TEST(PropertiesList, ResolvesPathsToObjectsAndEditorsOfTheOwningObject) {
    registerStandardPropertyEditors();
    TComponent other(nullptr);
    TAttachTestSales sales(nullptr);
    sales.FData = &other;
    sales.FContact->FCompanyName = "Acme";
    struct Row {
        const char* path;
        TObject* object;
        const char* value;  // nullptr: no editor
    } rows[] = {
        {"SalesContact.CompanyName", sales.FContact.get(), "Acme"},
        {"salescontact.companyname", sales.FContact.get(), "Acme"},
        {"SalesContact", sales.FContact.get(), "(TAttachTestContact)"},
        {"SalesContact.Address.Street", sales.FContact->FAddress.get(), ""},
        {"Data", nullptr, nullptr},
        {"Data.Name", nullptr, nullptr},
        {"Fixed", nullptr, nullptr},
        {"NoSuchPath", nullptr, nullptr},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ResolvePathObject(&sales, row.path), row.object) << row.path;
        auto editor = ResolvePathEditor(&sales, row.path);
        if (!row.value) {
            EXPECT_EQ(editor, nullptr) << row.path;
            continue;
        }
        ASSERT_NE(editor, nullptr) << row.path;
        EXPECT_EQ(editor->GetValue(), row.value) << row.path;
    }
    auto editor = ResolvePathEditor(&sales, "SalesContact.CompanyName");
    // The editor writes through to the field of the resolved object.
    editor->SetValue("New Co");
    EXPECT_EQ(sales.FContact->FCompanyName, "New Co");
    EXPECT_EQ(ResolvePathObject(nullptr, "Title"), nullptr);
}

// The list is sorted by name (Address, CompanyName, Phone, Serial) and lookups ignore case. It
// holds direct properties only, so the nested Street is not found. Filtering on tkLString leaves
// the two string fields, CompanyName and Phone.
TEST(TClassPropListTest, FindsNamesIgnoringCaseInNameOrder) {
    TTClassPropList list(TAttachTestContact::StaticClass());
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.Items(0)->Name, "Address");
    EXPECT_EQ(list.IndexOfName("companyname"), 1);
    EXPECT_TRUE(list.Contains("PHONE"));
    EXPECT_FALSE(list.Contains("Street"));
    TTClassPropList strings(TAttachTestContact::StaticClass(), kinds({TTypeKind::tkLString}));
    EXPECT_EQ(strings.Count(), 2);
}

// A control: listens to its bound component and forwards removal notices.
class TTestControl : public TComponent, public IPropertyListener {
public:
    // classProp picks between the two binding kinds. The callback adds 1 when the sender is the
    // binding and 100 otherwise, so a wrong sender shows up in the count.
    explicit TTestControl(TComponent* owner, bool classProp = false) : TComponent(owner) {
        if (classProp) attach = std::make_unique<TYARVAttachClassProp>(this);
        else attach = std::make_unique<TYARVAttachComponent>(this);
        attach->OnPropertyChange.set([this](TObject* s) { changes += s == attach.get() ? 1 : 100; });
    }
    // The binding is destroyed here, while the control is still whole, before TComponent's
    // destructor runs.
    ~TTestControl() override { attach.reset(); }
    void propertyChanged(TComponent*, int code) override { codes.push_back(code); }
    // The base handles the notice first, then the binding sees it so it can drop a component that
    // is being removed.
    void Notification(TComponent* c, TOperation op) override {
        TComponent::Notification(c, op);
        if (attach) attach->Notification(c, op);
    }
    std::unique_ptr<TBASEYARVAttachComponent> attach;
    int changes = 0;
    std::vector<int> codes;
};

class Attach : public ::testing::Test {
protected:
    // sales is owned by form and is destroyed along with it; its name is what the error messages
    // and ComponentName report.
    void SetUp() override {
        registerStandardPropertyEditors();
        previous = setPlatform(&platform);
        sales->SetName("SalesContact1");
        sales->FContact->FCompanyName = "Acme";
    }
    void TearDown() override { setPlatform(previous); }
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (auto& m : platform.messages) out.push_back(m.text);
        return out;
    }
    TRecordingPlatform platform;
    IPlatformServices* previous = nullptr;
    TComponent form{nullptr};
    TAttachTestSales* sales = new TAttachTestSales(&form);
};

// Each SetProp fires the callback, even with an unchanged path, which gives 2 changes.
// SetComponent subscribes the control as a listener of sales, so PropertyChanged(-1) reaches
// control.codes. Moving to another component unsubscribes from the old one, subscribes to the new
// one and fires again (3). Passing nullptr unsubscribes, and none of this reports a message.
TEST_F(Attach, BindingSubscribesTheOwnerAndReportsEveryChange) {
    TTestControl control(&form);
    control.attach->SetComponent(sales);
    control.attach->SetProp("SalesContact.CompanyName");
    control.attach->SetProp("SalesContact.CompanyName");
    EXPECT_EQ(control.changes, 2);
    EXPECT_EQ(control.attach->ComponentName(), "SalesContact1");
    sales->PropertyChanged(-1);
    EXPECT_EQ(control.codes, (std::vector<int>{-1}));

    ASSERT_TRUE(control.attach->Resolve());
    ASSERT_NE(control.attach->Editor(), nullptr);
    EXPECT_EQ(control.attach->Editor()->GetValue(), "Acme");

    TAttachTestSales other(nullptr);
    control.attach->SetComponent(&other);
    EXPECT_TRUE(sales->Listeners().empty());
    EXPECT_EQ(other.Listeners().size(), 1u);
    EXPECT_EQ(control.changes, 3);
    control.attach->SetComponent(nullptr);
    EXPECT_TRUE(other.Listeners().empty());
    EXPECT_TRUE(messages().empty());
}

// Resolve fails until both a component and a path are set. An unknown path still resolves, just
// without an editor. A known property without an editor class fails and reports
// "TBASEYARVAttachComponent.Load" through the platform.
TEST_F(Attach, ResolveNeedsBothValuesAndAnUnknownPathGivesNoEditor) {
    TTestControl control(&form);
    EXPECT_FALSE(control.attach->Resolve());
    control.attach->SetComponent(sales);
    EXPECT_FALSE(control.attach->Resolve());
    control.attach->SetProp("SalesContact.NoSuchThing");
    EXPECT_TRUE(control.attach->Resolve());
    EXPECT_EQ(control.attach->Editor(), nullptr);
    control.attach->SetProp("SalesContact.Serial");  // no editor class for 64-bit integers
    EXPECT_FALSE(control.attach->Resolve());
    EXPECT_EQ(messages(), (std::vector<std::string>{"TBASEYARVAttachComponent.Load"}));
}

// Both binding kinds are checked. changes is reset so only the removal is counted; deleting the
// target must clear Component and Editor and fire the callback exactly once.
TEST_F(Attach, RemovingTheBoundComponentClearsItAndCallsTheCallback) {
    for (bool classProp : {false, true}) {
        auto* target = new TAttachTestSales(&form);
        TTestControl control(&form, classProp);
        control.attach->SetComponent(target);
        control.attach->SetProp("Title");
        ASSERT_TRUE(control.attach->Resolve());
        ASSERT_NE(control.attach->Editor(), nullptr);
        control.changes = 0;
        delete target;
        EXPECT_EQ(control.attach->Component(), nullptr) << classProp;
        EXPECT_EQ(control.attach->Editor(), nullptr) << classProp;
        EXPECT_EQ(control.changes, 1) << classProp;
    }
}

// A class-property binding fires its callback on SetComponent but registers no listener, so
// PropertyChanged never reaches the control.
TEST_F(Attach, ClassPropBindsWithoutSubscribing) {
    TTestControl control(&form, true);
    control.attach->SetComponent(sales);
    EXPECT_EQ(control.changes, 1);
    EXPECT_TRUE(sales->Listeners().empty());
    sales->PropertyChanged(-1);
    EXPECT_TRUE(control.codes.empty());
}

// Destroying the binding on its own, with its control still alive, removes the listener it added.
TEST_F(Attach, DestroyingTheBindingUnsubscribesTheOwner) {
    TTestControl control(&form);
    control.attach->SetComponent(sales);
    control.attach.reset();
    EXPECT_TRUE(sales->Listeners().empty());
}

// A throwing callback is caught and reported. The report from SetProp, made before any component
// is bound, has nothing after "DoPropertyChange 1"; the one from SetComponent appends
// "SalesContact1". The component stays bound despite the error.
TEST_F(Attach, FailingCallbackIsReportedWithTheComponentName) {
    TTestControl control(&form);
    control.attach->OnPropertyChange.set([](TObject*) { throw Exception("boom"); });
    control.attach->SetProp("Title");
    control.attach->SetComponent(sales);
    EXPECT_EQ(messages(), (std::vector<std::string>{"DoPropertyChange 1", "DoPropertyChange 1SalesContact1"}));
    EXPECT_EQ(control.attach->Component(), sales);
}

// While the owner is designing, SetProp fires no callback; while the target is designing, binding
// to it adds no listener. Both flags are reset afterwards.
TEST_F(Attach, DesigningOwnerGetsNoCallbackAndDesignedComponentsNoSubscription) {
    TTestControl control(&form);
    control.setDesigning(true);
    control.attach->SetProp("Title");
    EXPECT_EQ(control.changes, 0);
    control.setDesigning(false);
    sales->setDesigning(true);
    control.attach->SetComponent(sales);
    EXPECT_TRUE(sales->Listeners().empty());
    sales->setDesigning(false);
}

// Assign copies Prop. TYARVAttachClassProp publishes exactly two properties, Component and Prop,
// in that order.
TEST_F(Attach, AssignCopiesTheProp) {
    TYARVAttachComponent a(nullptr), b(nullptr);
    a.SetProp("SalesContact.Phone");
    b.Assign(&a);
    EXPECT_EQ(b.Prop(), "SalesContact.Phone");
    std::vector<std::string> names;
    for (PPropInfo p : TYARVAttachClassProp::StaticClass()->properties()) names.push_back(p->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Component", "Prop"}));
}

}  // namespace
}  // namespace vyn
