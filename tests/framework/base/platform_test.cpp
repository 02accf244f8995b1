/*
 * Tests the platform layer: the global Platform() that starts as a TRecordingPlatform and is
 * swapped with setPlatform, the recording platform's scripted answers, two registry stores held to
 * one shared contract, where the settings file lives, and the console platform's output. ScopedEnv
 * sets or clears an environment variable and restores it when the scope ends, so defaultFileName
 * can be checked under different XDG_CONFIG_HOME and HOME values.
 */
#include "framework/base/platform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "framework/base/paths.h"
#include "temp_folder.h"

namespace vyn {
namespace {

using vyn::testing::TempFolder;

// Sets an environment variable for one scope.
class ScopedEnv {
public:
    // The old value is saved before the change; a null value unsets the variable instead of
    // setting it.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~ScopedEnv() {
        // Restores the saved value, or unsets the variable if it was absent before.
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    // Only the caller's pointer is kept, so the name must outlive this object; the string literals
    // used here do.
    const char* name_;
    // Empty means the variable was unset, which differs from set to an empty string.
    std::optional<std::string> old_;
};

TEST(PlatformTest, RecordsUntilAFrontEndInstallsItsOwn) {
    auto* recording = dynamic_cast<TRecordingPlatform*>(&Platform());
    ASSERT_NE(recording, nullptr);
    // The default platform is shared, so earlier tests may have recorded messages already; only
    // the growth is checked.
    const std::size_t before = recording->messages.size();
    Platform().showMessage("Saved");
    ASSERT_EQ(recording->messages.size(), before + 1);
    const auto& m = recording->messages.back();
    EXPECT_EQ(m.text, "Saved");
    // showMessage is recorded with no caption, type mtCustom and an OK button.
    EXPECT_EQ(m.caption, "");
    EXPECT_EQ(m.type, TMsgDlgType::mtCustom);
    EXPECT_EQ(m.buttons, mbOK);

    TRecordingPlatform mine;
    // setPlatform returns the platform it replaces; nullptr restores the default, and doing that
    // again returns the default itself.
    EXPECT_EQ(setPlatform(&mine), recording);
    EXPECT_EQ(&Platform(), &mine);
    Platform().setCursor(TBusyCursor::crHourGlass);
    EXPECT_EQ(mine.cursors, std::vector<TBusyCursor>{TBusyCursor::crHourGlass});
    EXPECT_EQ(setPlatform(nullptr), &mine);
    EXPECT_EQ(&Platform(), recording);
    EXPECT_EQ(setPlatform(nullptr), recording);
}

TEST(PlatformTest, RecordingPlatformAnswersAsTold) {
    TRecordingPlatform p;
    // With no answer set, messageBox answers mrOk even though OK is not offered; a set nextAnswer
    // stays for later calls.
    EXPECT_EQ(p.messageBox("Delete?", "Confirm", TMsgDlgType::mtConfirmation, mbYes | mbNo), mrOk);
    p.nextAnswer = mrNo;
    EXPECT_EQ(p.messageBox("Really?", "", TMsgDlgType::mtWarning, mbYes | mbNo), mrNo);
    EXPECT_EQ(p.messageBox("Still?", "", TMsgDlgType::mtWarning, mbYes | mbNo), mrNo);
    ASSERT_EQ(p.messages.size(), 3u);
    EXPECT_EQ(p.messages[0].caption, "Confirm");
    EXPECT_EQ(p.messages[0].buttons, mbYes | mbNo);

    // File answers are handed out in order, then an empty string once they run out.
    p.fileAnswers = {"a.uvk", "b.mzt"};
    EXPECT_EQ(p.chooseFile(false, "Open", "*.uvk", ""), "a.uvk");
    EXPECT_EQ(p.chooseFile(true, "Save", "*.mzt", ""), "b.mzt");
    EXPECT_EQ(p.chooseFile(false, "Open", "*.uvk", ""), "");

    p.processMessages();
    p.setClipboardText("PN-1");
    EXPECT_EQ(p.processMessagesCalls, 1);
    EXPECT_EQ(p.clipboardText(), "PN-1");
}

// The same contract for both stores: keys and names ignore case, keys can be
// opened or created, missing values are absent.
void checkRegistryContract(IRegistryStore& r) {
    const std::string key = "Software\\Kerrow\\Common Files";
    // The key does not exist yet, and opening without create must not make it.
    EXPECT_FALSE(r.openKey(key, false));
    EXPECT_EQ(r.readString(key, "Path"), std::nullopt);
    // Writing a value creates its key.
    r.writeString(key, "Path", "/srv/vyn");
    EXPECT_TRUE(r.openKey("SOFTWARE\\kerrow\\common files", false));
    EXPECT_EQ(r.readString("software\\KERROW\\Common Files", "PATH"), "/srv/vyn");
    // A name differing only in case overwrites the existing value rather than adding one.
    r.writeString(key, "path", "/opt/vyn");
    EXPECT_EQ(r.readString(key, "Path"), "/opt/vyn");
    EXPECT_EQ(r.readString(key, "Other"), std::nullopt);

    EXPECT_FALSE(r.openKey("Software\\Kerrow\\HTML", false));
    // Opening with create makes an empty key, which then opens without create and has no values.
    EXPECT_TRUE(r.openKey("Software\\Kerrow\\HTML", true));
    EXPECT_TRUE(r.openKey("Software\\Kerrow\\HTML", false));
    EXPECT_EQ(r.readString("Software\\Kerrow\\HTML", "Path"), std::nullopt);
}

TEST(PlatformTest, RecordingRegistryKeepsValuesInMemory) {
    TRecordingPlatform p;
    checkRegistryContract(p.registry());
    // Two keys: the one written to and the one created empty.
    ASSERT_EQ(p.values.size(), 2u);
    EXPECT_EQ(p.values["Software\\Kerrow\\Common Files"]["Path"], "/opt/vyn");
}

TEST(PlatformTest, FileRegistryPersistsItsValues) {
    TempFolder tmp;
    const std::string file = tmp / "cfg/vyn/registry.ini";
    {
        TFileRegistryStore store(file);
        checkRegistryContract(store);
        store.writeString("Odd [key]", "a=b", "line one\nline two\\ \r end");
        EXPECT_FALSE(FileExists(file + ".tmp"));
    }
    TFileRegistryStore reopened(file);
    EXPECT_EQ(reopened.readString("Software\\Kerrow\\Common Files", "Path"), "/opt/vyn");
    EXPECT_TRUE(reopened.openKey("software\\kerrow\\html", false));  // created keys persist
    // A bracket in the key, an equals sign in the name, and newline, backslash and CR in the value
    // all survive the round trip.
    EXPECT_EQ(reopened.readString("odd [KEY]", "A=B"), "line one\nline two\\ \r end");
    EXPECT_EQ(listFiles(tmp / "cfg/vyn", "*"), std::vector<std::string>{"registry.ini"});
}

TEST(PlatformTest, FileRegistryReadsAHandWrittenFile) {
    TempFolder tmp;
    const std::string file = tmp / "registry.ini";
    // Section names escape each backslash as two; CR LF and plain LF lines are both read, comment
    // lines and lines without an equals sign are skipped, and a value runs from the first equals
    // sign to the end of the line.
    writeFileAtomically(file,
                        "; settings\r\n"
                        "[Software\\\\Kerrow\\\\Common Files]\r\n"
                        "Path=/data/common\r\n"
                        "Empty=\r\n"
                        "garbage line\r\n"
                        "\r\n"
                        "[Other]\n"
                        "Path=x=y\n");
    TFileRegistryStore store(file);
    EXPECT_EQ(store.readString("Software\\Kerrow\\Common Files", "Path"), "/data/common");
    EXPECT_EQ(store.readString("Software\\Kerrow\\Common Files", "Empty"), "");
    EXPECT_EQ(store.readString("Other", "Path"), "x=y");
    EXPECT_EQ(store.readString("Other", "garbage line"), std::nullopt);
}

TEST(PlatformTest, SettingsFileLivesInTheUsersConfigFolder) {
    {
        ScopedEnv xdg("XDG_CONFIG_HOME", "/tmp/xdg-config");
        EXPECT_EQ(TFileRegistryStore::defaultFileName(), "/tmp/xdg-config/vyn/registry.ini");
    }
    ScopedEnv home("HOME", "/home/someone");
    // XDG_CONFIG_HOME counts only when it is an absolute path; unset, empty or relative falls back
    // to .config under HOME.
    for (const char* xdg : {static_cast<const char*>(nullptr), "", "relative/dir"}) {
        ScopedEnv config("XDG_CONFIG_HOME", xdg);
        EXPECT_EQ(TFileRegistryStore::defaultFileName(), "/home/someone/.config/vyn/registry.ini");
    }
}

TEST(PlatformTest, ConsoleWritesMessagesToStandardError) {
    TConsolePlatform console;
    const struct {
        const char* text;
        const char* caption;
        int buttons;
        int answer;
        const char* printed;
    } cases[] = {
        {"Saved", "", mbOK, mrOk, "Saved\n"},
        {"Overwrite?", "Confirm", mbYes | mbNo, mrYes, "Confirm: Overwrite?\n"},
        {"Continue?", "", mbOK | mbCancel, mrOk, "Continue?\n"},
        {"Disk full", "Error", mbAbort | mbRetry | mbIgnore, mrAbort, "Error: Disk full\n"},
    };
    // A caption, when present, goes before the text with a colon; the answer returns at once, and
    // these cases give OK, Yes, OK and Abort for their button sets.
    for (const auto& c : cases) {
        ::testing::internal::CaptureStderr();
        const int answer = console.messageBox(c.text, c.caption, TMsgDlgType::mtInformation, c.buttons);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.printed);
        EXPECT_EQ(answer, c.answer) << c.text;
    }
    console.setClipboardText("copied");
    EXPECT_EQ(console.clipboardText(), "copied");
    // The console platform has no file dialog and answers with an empty name.
    EXPECT_EQ(console.chooseFile(false, "Open", "*.uvk", ""), "");
}

} // namespace
} // namespace vyn
