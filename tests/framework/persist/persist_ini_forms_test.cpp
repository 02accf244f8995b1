// persist_ini_forms_test.cpp - the INI operations of persistent objects and
// components go to the installed INI forms, and fail plainly without them.
#include <framework/persist/persist_ini_forms.h>

#include <framework/base/exceptions.h>
#include <framework/persist/persist_component.h>
#include <framework/persist/persistent.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vyn {
namespace {

// Records each forwarded call with its file and section arguments, in call order. This lets the
// test check that the object and the component passed them through unchanged.
class TRecordingForms : public IPersistIniForms {
public:
    std::vector<std::string> calls;
    void WriteToINI(TYarvPersistent&, TYARVSectionINIFile&, TINISection*) override { calls.push_back("write"); }
    void ReadFromINI(TYarvPersistent&, TYARVSectionINIFile&, TINISection&) override { calls.push_back("read"); }
    void SaveToINIFile(TYarvPersistent&, const std::string& f, const std::string& p) override {
        calls.push_back("save " + f + " " + p);
    }
    void LoadFromINIFile(TYarvPersistent&, const std::string& f, const std::string& p) override {
        calls.push_back("load " + f + " " + p);
    }
    void ReadINIProperties(TYarvPersistent&, TYARVSectionINIFile&, int n) override {
        calls.push_back("properties " + std::to_string(n));
    }
    void SaveComponentToINI(TYARVPersistComponent&, const std::string& f, const std::string& s) override {
        calls.push_back("save component " + f + " " + s);
    }
    void LoadComponentFromINI(TYARVPersistComponent&, const std::string& f, const std::string& s) override {
        calls.push_back("load component " + f + " " + s);
    }
};

// Installs forms for one test and removes them again.
struct Installed {
    // Installs the forms in the constructor and clears them with nullptr in the destructor, so
    // they never outlive the test that installed them.
    explicit Installed(IPersistIniForms* forms) { SetPersistIniForms(forms); }
    ~Installed() { SetPersistIniForms(nullptr); }
};

// The same four operations run twice. With no forms installed, each throws EYarvException with the
// fixed text. With forms installed, each reaches its matching method. The failing loop must come
// first, because the forms stay installed until the guard leaves scope.
TEST(PersistIniForms, OperationsGoToTheInstalledFormsAndFailWithoutThem) {
    TYarvPersistList object(true);
    TYARVPersistComponent component(nullptr);
    const std::function<void()> operations[] = {
        [&] { object.SaveToINIFile("a.ini", "P"); },
        [&] { object.LoadFromINIFile("b.ini", "Q"); },
        [&] { component.SaveToINI("c.ini", "S"); },
        [&] { component.LoadFromINI("d.ini", "T"); },
    };
    for (const auto& op : operations) {
        try {
            op();
            ADD_FAILURE() << "no error without INI forms";
        } catch (const EYarvException& e) {
            EXPECT_STREQ(e.what(), "INI support is not available");
        }
    }
    TRecordingForms forms;
    Installed installed(&forms);
    for (const auto& op : operations) op();
    // Exactly four entries in this order show that each operation reached the forms once, with its
    // arguments intact.
    EXPECT_EQ(forms.calls, (std::vector<std::string>{"save a.ini P", "load b.ini Q", "save component c.ini S",
                                                     "load component d.ini T"}));
}

}  // namespace
}  // namespace vyn
