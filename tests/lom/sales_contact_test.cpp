// sales_contact_test.cpp - company and sales contacts, the address block, the
// settings file read at start and written at the end, Edit, and the dialog's model.
#include <lom/sales_contact.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <framework/base/platform.h>
#include <framework/persist/app_paths.h>
#include <framework/persist/attach_component.h>
#include <framework/streams/stream.h>

#include "framework/base/temp_folder.h"

namespace vyn {
namespace {

namespace fs = std::filesystem;

// Collects the published property names in the order properties() yields them, so a class's
// declared order can be compared as one vector.
std::vector<std::string> propertyNames(const TClass* cls) {
    std::vector<std::string> names;
    for (PPropInfo p : cls->properties()) names.push_back(p->Name);
    return names;
}

// Reads the whole file as raw bytes, so a later read can be compared byte for byte with an earlier
// one.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Gives each of the twelve string fields a distinct value: the tag followed by the field's index
// in published order. With tag "s", CompanyName is "s0", Phone "s7", Contact "s8" and Title "s11",
// which AssignAndClear relies on.
void fill(TSalesContact& c, const std::string& tag) {
    std::string* fields[] = {&c.CompanyName, &c.Address1, &c.Address2, &c.City,    &c.State, &c.Country,
                             &c.ZipCode,     &c.Phone,    &c.Contact,  &c.Fax,     &c.Email, &c.Title};
    int i = 0;
    for (std::string* f : fields) *f = tag + std::to_string(i++);
}

// Reads every published property as a string through the object's runtime class. A TSalesContact
// passed here as a TCompanyContact therefore still yields all twelve values.
std::vector<std::string> values(const TCompanyContact& c) {
    std::vector<std::string> v;
    for (PPropInfo p : c.ClassType()->properties()) v.push_back(GetStrProp(&c, p));
    return v;
}

// Pins the published order of all three classes. fill, values and the AddressBlock cases all index
// fields by this order.
TEST(SalesContactModel, PublishedPropertiesInOrder) {
    EXPECT_EQ(propertyNames(TCompanyContact::StaticClass()),
              (std::vector<std::string>{"CompanyName", "Address1", "Address2", "City", "State", "Country", "ZipCode",
                                        "Phone"}));
    EXPECT_EQ(propertyNames(TSalesContact::StaticClass()),
              (std::vector<std::string>{"CompanyName", "Address1", "Address2", "City", "State", "Country", "ZipCode",
                                        "Phone", "Contact", "Fax", "Email", "Title"}));
    EXPECT_EQ(propertyNames(TSalesContactInformation::StaticClass()),
              (std::vector<std::string>{"Name", "Tag", "SalesEntity", "SalesContact", "Path", "FileName",
                                        "IniFileName"}));
    TSalesContact contact;
    // Every contact property must be a long string reported as stored, so the generic string
    // accessors used in these tests reach each one.
    for (PPropInfo p : TSalesContact::StaticClass()->properties()) {
        EXPECT_EQ(p->kind(), TTypeKind::tkLString) << p->Name;
        EXPECT_TRUE(IsStoredProp(&contact, p)) << p->Name;
    }
    // The class is also registered under its own name, which is the name written as the Type key
    // in the INI file.
    EXPECT_EQ(GetClass("TSalesContact"), TSalesContact::StaticClass());
}

TEST(SalesContactModel, AssignAndClear) {
    TSalesContact source;
    fill(source, "s");
    TSalesContact person;
    // Assign between two sales contacts copies all twelve fields.
    person.Assign(&source);
    EXPECT_EQ(values(person), values(source));

    // A company contact takes the company part only; a sales contact keeps its person.
    TCompanyContact company;
    // Assigning a sales contact to a company contact copies only the first eight values, the
    // company part.
    company.Assign(&source);
    const std::vector<std::string> all = values(source);
    EXPECT_EQ(values(company), std::vector<std::string>(all.begin(), all.begin() + 8));
    TSalesContact other;
    fill(other, "o");
    // Assigning a company contact into a sales contact overwrites the company fields, so
    // CompanyName becomes "s0" and Phone "s7". The person fields keep their own values: Contact
    // stays "o8" and Title stays "o11".
    other.Assign(&company);
    EXPECT_EQ(other.CompanyName, "s0");
    EXPECT_EQ(other.Phone, "s7");
    EXPECT_EQ(other.Contact, "o8");
    EXPECT_EQ(other.Title, "o11");

    // Clear empties every field. The expected vectors of 12 and 8 empty strings also check how
    // many properties each class reports.
    person.Clear();
    EXPECT_EQ(values(person), std::vector<std::string>(12));
    company.Clear();
    EXPECT_EQ(values(company), std::vector<std::string>(8));
}

// AddressText joins lines with CRLF. Empty company, Address1 and Address2 lines are skipped. The
// "City, State Country" line and the "ZipCode  Phone" line (two spaces) are always written, and
// City is trimmed. With every field empty, only ",  " and "  " remain.
TEST(SalesContactModel, AddressBlock) {
    // CompanyName, Address1, Address2, City, State, Country, ZipCode, Phone
    const struct {
        const char* name;
        std::vector<std::string> fields;
        std::string before, expected;
    } cases[] = {
        {"full", {"Acme", "1 Main St", "Suite 4", "  Dayton ", "OH", "USA", "45402", "555-0100"}, "",
         "Acme\r\n1 Main St\r\nSuite 4\r\nDayton, OH USA\r\n45402  555-0100"},
        {"no Address2", {"Acme", "1 Main St", "", "Dayton", "OH", "USA", "45402", "555-0100"}, "",
         "Acme\r\n1 Main St\r\nDayton, OH USA\r\n45402  555-0100"},
        {"all empty", std::vector<std::string>(8), "", ",  \r\n  "},
        {"appended", {"", "", "", "Rome", "", "", "", ""}, "To:", "To:\r\nRome,  \r\n  "},
    };
    for (const auto& c : cases) {
        TCompanyContact contact;
        const auto& props = TCompanyContact::StaticClass()->properties();
        // Fields are set by position through the published properties, so each case's columns
        // follow the order named in the comment above.
        for (std::size_t i = 0; i < props.size(); ++i) SetStrProp(&contact, props[i], c.fields[i]);
        std::string text = c.before;
        // AddressText appends to the string it is given. When that string is not empty, a CRLF
        // comes first, which the "appended" case shows as "To:\r\n...".
        contact.AddressText(text);
        EXPECT_EQ(text, c.expected) << c.name;
    }
}

// ---- settings files ----

class SalesContactFiles : public ::testing::Test {
protected:
    // Installs the recording platform for the fixture's lifetime and points the framework paths at
    // a fresh "app/" folder under the temporary folder. The relative Path "bin\\" used below then
    // resolves inside it.
    SalesContactFiles() : previous_(setPlatform(&platform_)) {
        root_ = folder_.path() + "app/";
        fs::create_directories(root_);
        initFrameworkPaths(root_);
        // Tests that register a window remove it again.
        RegisterSalesContactWindow("TfrmSalesContactInformation", {});
    }
    ~SalesContactFiles() override {
        // The handler from registerWindow captures this fixture, so it is cleared before the
        // previous platform is restored.
        RegisterSalesContactWindow("TfrmSalesContactInformation", {});
        setPlatform(previous_);
    }

    /// Created as the data container creates it: settings, then the end of loading.
    std::unique_ptr<TSalesContactInformation> create() {
        auto info = std::make_unique<TSalesContactInformation>(nullptr);
        // Between BeginLoading and Loaded the defaults act like streamed-in values. Loaded is
        // where the settings files are read, so a file's values replace these defaults.
        info->BeginLoading();
        info->SalesEntity()->CompanyName = "Default Co";
        info->SalesEntity()->City = "Default City";
        // The backslash path resolves under the app root, which is why ini() and old() expect
        // root_ + "bin/...".
        info->SetPath("bin\\");
        info->SetFileName("SalesContact.dat");
        info->SetIniFileName("SalesContact.INI");
        info->Loaded();
        return info;
    }
    std::string ini() const { return root_ + "bin/SalesContact.INI"; }
    std::string old() const { return root_ + "bin/SalesContact.dat"; }

    // Writes the older object-stream file with only Contact and CompanyName set, so a test can
    // tell which values came from it.
    void writeOldFile(const std::string& salesman) {
        TSalesContact c;
        c.Contact = salesman;
        c.CompanyName = "Old Co";
        c.SaveToFile(old());
    }
    /// A window that types into the dialog's own component and answers `result`.
    void registerWindow(int result, const std::string& salesman) {
        // Registered under the dialog's window name. It records the salesman the dialog showed,
        // types into both objects of the form's own component, and returns result as the dialog's
        // answer.
        RegisterSalesContactWindow("TfrmSalesContactInformation", [this, result, salesman](TSalesContactForm& form) {
            ++shown_;
            shownContact_ = form.Information()->SalesContact()->Contact;
            form.Information()->SalesContact()->Contact = salesman;
            form.Information()->SalesEntity()->Phone = "typed";
            return result;
        });
    }

    TRecordingPlatform platform_;
    IPlatformServices* previous_;
    testing::TempFolder folder_;
    std::string root_;
    // shown_ counts how often the window ran; shownContact_ holds the salesman the dialog held
    // when it was shown.
    int shown_ = 0;
    std::string shownContact_;
};

// With neither file present, Loaded leaves the defaults and an empty contact and does not set
// Modified. Destroying the component then writes nothing.
TEST_F(SalesContactFiles, WithoutFilesTheDefaultsStay) {
    auto info = create();
    EXPECT_EQ(info->SalesEntity()->CompanyName, "Default Co");
    EXPECT_EQ(values(*info->SalesContact()), std::vector<std::string>(12));
    EXPECT_FALSE(info->Modified());
    EXPECT_EQ(info->IniFilePath(), ini());
    info.reset();
    EXPECT_FALSE(fs::exists(ini()));  // nothing was edited
}

// The older file fills only the contact at start. A confirmed Edit copies both objects back and
// sets Modified. The INI file is written on destruction, and the next start reads it instead of
// the older file.
TEST_F(SalesContactFiles, OlderFileThenConfirmedEditWritesTheIniFileWhichIsPreferred) {
    writeOldFile("Olga");
    const std::string oldBytes = readText(old());
    auto info = create();
    EXPECT_EQ(info->SalesContact()->Contact, "Olga");
    EXPECT_EQ(info->SalesContact()->CompanyName, "Old Co");
    EXPECT_EQ(info->SalesEntity()->CompanyName, "Default Co");  // not in the older file

    registerWindow(mrOk, "Ian");
    // Edit returns true only when the window answers mrOk. The window saw "Olga", so the dialog
    // started from the loaded values.
    EXPECT_TRUE(info->Edit());
    EXPECT_EQ(shownContact_, "Olga");
    EXPECT_TRUE(info->Modified());
    EXPECT_EQ(info->SalesContact()->Contact, "Ian");
    EXPECT_EQ(info->SalesEntity()->Phone, "typed");
    EXPECT_EQ(info->SalesEntity()->CompanyName, "Default Co");
    EXPECT_FALSE(fs::exists(ini()));  // written at the end only
    info.reset();

    const std::string text = readText(ini());
    // The INI file holds numbered sections per property name, such as SalesContact0 and
    // SalesEntity1, with the object's class recorded as a Type key.
    EXPECT_NE(text.find("[SalesContact0]"), std::string::npos) << text;
    EXPECT_NE(text.find("Type=TSalesContact"), std::string::npos) << text;
    EXPECT_NE(text.find("[SalesEntity1]"), std::string::npos) << text;
    EXPECT_NE(text.find("Contact=Ian"), std::string::npos) << text;
    EXPECT_EQ(readText(old()), oldBytes);  // the older file is never written

    // Reading the settings at start does not set Modified, so this second component would write
    // nothing when destroyed.
    auto again = create();
    EXPECT_EQ(again->SalesContact()->Contact, "Ian");
    EXPECT_EQ(again->SalesEntity()->Phone, "typed");
    EXPECT_EQ(again->SalesEntity()->CompanyName, "Default Co");
    EXPECT_FALSE(again->Modified());
}

// The window ran once and answered mrCancel. Neither object took the typed values, Modified stayed
// false, and no file was written.
TEST_F(SalesContactFiles, CancelChangesNeitherComponentNorFiles) {
    writeOldFile("Olga");
    const std::string oldBytes = readText(old());
    auto info = create();
    registerWindow(mrCancel, "Ian");
    EXPECT_FALSE(info->Edit());
    EXPECT_EQ(shown_, 1);
    EXPECT_EQ(info->SalesContact()->Contact, "Olga");
    EXPECT_EQ(info->SalesEntity()->Phone, "");
    EXPECT_FALSE(info->Modified());
    info.reset();
    EXPECT_FALSE(fs::exists(ini()));
    EXPECT_EQ(readText(old()), oldBytes);
}

TEST_F(SalesContactFiles, EditWithoutARegisteredWindowDoesNothing) {
    // Only a different window name is registered, so Edit finds no window, shows nothing and
    // returns false.
    RegisterSalesContactWindow("TfrmSomethingElse", [](TSalesContactForm&) { return int(mrOk); });
    auto info = create();
    EXPECT_FALSE(info->Edit());
    EXPECT_FALSE(info->Modified());
    RegisterSalesContactWindow("TfrmSomethingElse", {});
}

// The dialog works on its own component, found on the form as "SalesContactInformation1". It holds
// copies of both objects but no Path or file names, so it never reads or writes settings. An
// exception from the window passes out of Edit and leaves the original unchanged and not modified.
TEST_F(SalesContactFiles, TheDialogWorksOnCopiesWithoutFileNames) {
    auto info = create();
    info->SalesContact()->Contact = "Olga";
    TSalesContactInformation* seen = nullptr;
    // The lowercase name still finds the registration, so window names are matched regardless of
    // case.
    RegisterSalesContactWindow("tfrmsalescontactinformation", [&](TSalesContactForm& form) -> int {
        seen = form.Information();
        EXPECT_EQ(form.FindComponent("SalesContactInformation1"), seen);
        EXPECT_NE(seen->SalesContact(), info->SalesContact());
        EXPECT_EQ(seen->SalesContact()->Contact, "Olga");
        EXPECT_EQ(seen->SalesEntity()->CompanyName, "Default Co");
        EXPECT_EQ(seen->Path() + seen->FileName() + seen->IniFileName(), "");
        seen->SalesContact()->Contact = "Ian";
        EXPECT_EQ(info->SalesContact()->Contact, "Olga");  // not before OK
        throw std::runtime_error("window failed");
    });
    EXPECT_THROW(info->Edit(), std::runtime_error);
    EXPECT_NE(seen, nullptr);
    EXPECT_EQ(info->SalesContact()->Contact, "Olga");
    EXPECT_FALSE(info->Modified());
}

TEST_F(SalesContactFiles, IniFileReadAtStartAndPreferredToTheOlderFile) {
    writeOldFile("Olga");
    fs::create_directories(root_ + "bin");
    TSalesContact contact;
    contact.Contact = "Ivy";
    contact.Email = "ivy@example.com";
    // Saving with the base name "SalesContact" produces the sections that Loaded reads back into
    // the SalesContact property.
    contact.SaveToINIFile(ini(), "SalesContact");
    TCompanyContact entity;
    entity.CompanyName = "Ini Co";
    entity.SaveToINIFile(ini(), "SalesEntity");
    auto info = create();
    EXPECT_EQ(info->SalesContact()->Contact, "Ivy");
    EXPECT_EQ(info->SalesContact()->Email, "ivy@example.com");
    EXPECT_EQ(info->SalesContact()->CompanyName, "");  // the INI file's value, not the older file's
    EXPECT_EQ(info->SalesEntity()->CompanyName, "Ini Co");
    // The INI entity replaces the whole default entity, so its empty City overrides "Default
    // City".
    EXPECT_EQ(info->SalesEntity()->City, "");
}

// Each object is read on its own: a missing entity section leaves the entity at its defaults while
// the contact is still read.
TEST_F(SalesContactFiles, AnIniFileWithoutTheEntityKeepsItsDefaults) {
    fs::create_directories(root_ + "bin");
    TSalesContact contact;
    contact.Contact = "Ivy";
    contact.SaveToINIFile(ini(), "SalesContact");
    auto info = create();
    EXPECT_EQ(info->SalesContact()->Contact, "Ivy");
    EXPECT_EQ(info->SalesEntity()->CompanyName, "Default Co");
}

TEST_F(SalesContactFiles, DamagedFilesKeepTheValuesAndDoNotStopTheStart) {
    fs::create_directories(root_ + "bin");
    // The contact's sections are inconsistent and are discarded without an exception, so Contact
    // stays empty rather than "Bad". The well-formed entity sections are still read.
    std::ofstream(ini(), std::ios::binary) << "[SalesContact0]\r\nItem Count=5\r\n[SalesContact1]\r\nContact=Bad\r\n"
                                           << "[SalesEntity0]\r\nItem Count=2\r\n[SalesEntity1]\r\n"
                                           << "Type=TCompanyContact\r\nCompanyName=Good Co\r\n";
    std::unique_ptr<TSalesContactInformation> info;
    ASSERT_NO_THROW(info = create());
    EXPECT_EQ(info->SalesContact()->Contact, "");
    EXPECT_EQ(info->SalesEntity()->CompanyName, "Good Co");

    fs::remove(ini());
    // An older file that is not an object stream is skipped in the same way, leaving every
    // default.
    std::ofstream(old(), std::ios::binary) << "not an object stream";
    ASSERT_NO_THROW(info = create());
    EXPECT_EQ(info->SalesContact()->Contact, "");
    EXPECT_EQ(info->SalesEntity()->CompanyName, "Default Co");
}

// A write happens on destruction only when Modified is set and both Path and the older FileName
// are non-empty. It never falls back to the app root when Path is empty.
TEST_F(SalesContactFiles, WhatIsWrittenAtTheEnd) {
    struct Case {
        const char* name;
        bool modified;
        std::string path, fileName, iniFileName;
        bool written;
    };
    const Case cases[] = {
        {"modified", true, "bin\\", "SalesContact.dat", "SalesContact.INI", true},
        {"not modified", false, "bin\\", "SalesContact.dat", "SalesContact.INI", false},
        {"no older file name", true, "bin\\", "", "SalesContact.INI", false},
        {"no path", true, "", "SalesContact.dat", "SalesContact.INI", false},
    };
    for (const Case& c : cases) {
        // Each case starts with no bin folder and no INI file at the root. In the "modified" case
        // the write therefore also creates the bin folder.
        fs::remove_all(root_ + "bin");
        fs::remove(root_ + "SalesContact.INI");
        auto info = std::make_unique<TSalesContactInformation>(nullptr);
        info->SetPath(c.path);
        info->SetFileName(c.fileName);
        info->SetIniFileName(c.iniFileName);
        info->SalesContact()->Contact = "Ian";
        info->SetModified(c.modified);
        info.reset();
        EXPECT_EQ(fs::exists(ini()), c.written) << c.name;
        EXPECT_FALSE(fs::exists(root_ + "SalesContact.INI")) << c.name;
    }
}

// A folder standing where the INI file should be makes WriteSettings return false and keeps
// Modified true. The destructor's own attempt fails quietly and the folder stays.
TEST_F(SalesContactFiles, AFailedWriteIsIgnored) {
    // A folder where the INI file should be: the file cannot be replaced.
    fs::create_directories(ini());
    auto info = create();
    info->SetModified(true);
    EXPECT_FALSE(info->WriteSettings());
    EXPECT_TRUE(info->Modified());
    EXPECT_NO_THROW(info.reset());
    EXPECT_TRUE(fs::is_directory(ini()));
}

// While designing, Loaded reads no file and destruction writes none, even with Modified set.
TEST_F(SalesContactFiles, NothingIsReadOrWrittenWhileDesigned) {
    fs::create_directories(root_ + "bin");
    TSalesContact contact;
    contact.Contact = "Ivy";
    contact.SaveToINIFile(ini(), "SalesContact");
    const std::string before = readText(ini());
    auto info = std::make_unique<TSalesContactInformation>(nullptr);
    info->setDesigning(true);
    info->SetPath("bin\\");
    info->SetFileName("SalesContact.dat");
    info->SetIniFileName("SalesContact.INI");
    info->Loaded();
    EXPECT_EQ(info->SalesContact()->Contact, "");
    info->SalesContact()->Contact = "Ian";
    info->SetModified(true);
    info.reset();
    EXPECT_EQ(readText(ini()), before);
}

TEST_F(SalesContactFiles, StreamedInValuesThenTheSettingsFile) {
    auto info = create();
    info->SalesEntity()->ZipCode = "45402";
    info->SalesContact()->Title = "Engineer";
    TMemoryStream stream;
    info->SaveToStream(stream);

    fs::create_directories(root_ + "bin");
    TSalesContact contact;
    contact.Contact = "Ivy";
    contact.SaveToINIFile(ini(), "SalesContact");

    TSalesContactInformation copy(nullptr);
    stream.SetPosition(0);
    // LoadFromStream restores the streamed Path, file names and both objects, then reads the
    // settings as Loaded does. The INI contact therefore replaces the streamed contact wholesale,
    // so Title returns to empty. The entity, absent from the INI file, keeps its streamed values.
    copy.LoadFromStream(stream);
    EXPECT_EQ(copy.Path(), "bin\\");
    EXPECT_EQ(copy.IniFileName(), "SalesContact.INI");
    EXPECT_EQ(copy.SalesEntity()->CompanyName, "Default Co");
    EXPECT_EQ(copy.SalesEntity()->ZipCode, "45402");
    // The end of streaming in read the INI file over the streamed contact.
    EXPECT_EQ(copy.SalesContact()->Contact, "Ivy");
    EXPECT_EQ(copy.SalesContact()->Title, "");
}

// ---- the dialog's model ----

TEST(SalesContactDialog, EveryFieldIsBoundToAPropertyOfTheDialogsComponent) {
    TSalesContactForm form(nullptr);
    // Two fixed pages of fields. Each field has a caption, a property path relative to the
    // dialog's component, a tab order equal to its index, and a layout position.
    const auto& pages = salesContactPages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_STREQ(pages[0].Caption, "Sales &Contact Information");
    EXPECT_STREQ(pages[1].Caption, "Sales &Entity Information");
    std::vector<std::string> bound;
    for (const TSalesContactPage& page : pages) {
        for (std::size_t i = 0; i < page.Fields.size(); ++i) {
            const TSalesContactField& f = page.Fields[i];
            EXPECT_EQ(f.TabOrder, static_cast<int>(i));
            bound.push_back(std::string(f.Caption) + "=" + f.Prop);
            // Binds each field as the form's editors do: an attach component on form.Information()
            // with a dotted property path. It must resolve to an editor, and a value set through
            // that editor lands in the dialog's own component.
            TYARVAttachComponent attach(nullptr);
            attach.SetComponent(form.Information());
            attach.SetProp(f.Prop);
            ASSERT_TRUE(attach.Resolve()) << f.Prop;
            ASSERT_NE(attach.Editor(), nullptr) << f.Prop;
            attach.Editor()->SetValue(std::string("v-") + f.Prop);
        }
    }
    // Eleven fields on the contact page, with "Salesman:" bound to Contact and no Country field,
    // and eight on the entity page.
    EXPECT_EQ(bound, (std::vector<std::string>{
                         "Company Name:=SalesContact.CompanyName", "Salesman:=SalesContact.Contact",
                         "Address1:=SalesContact.Address1", "Address2:=SalesContact.Address2",
                         "City:=SalesContact.City", "State:=SalesContact.State", "Zip Code:=SalesContact.ZipCode",
                         "Title:=SalesContact.Title", "Phone:=SalesContact.Phone", "Fax:=SalesContact.Fax",
                         "Email:=SalesContact.Email", "Company Name:=SalesEntity.CompanyName",
                         "Address1:=SalesEntity.Address1", "Address2:=SalesEntity.Address2",
                         "City:=SalesEntity.City", "State:=SalesEntity.State", "Country:=SalesEntity.Country",
                         "Zip Code:=SalesEntity.ZipCode", "Phone:=SalesEntity.Phone"}));
    // Every edit wrote into the dialog's own component; the contact's country has no field.
    EXPECT_EQ(form.Information()->SalesContact()->Contact, "v-SalesContact.Contact");
    EXPECT_EQ(form.Information()->SalesEntity()->Country, "v-SalesEntity.Country");
    EXPECT_EQ(form.Information()->SalesContact()->Country, "");
    // Field 7 of the contact page is Title, in the right column on row 1. Field 6 of the entity
    // page is Zip Code, also in the right column.
    EXPECT_EQ(pages[0].Fields[7].Left, TSalesContactDialogLayout::RightColumn);
    EXPECT_EQ(pages[0].Fields[7].Row, 1);
    EXPECT_EQ(pages[1].Fields[6].Left, TSalesContactDialogLayout::RightColumn);
}

}  // namespace
}  // namespace vyn
