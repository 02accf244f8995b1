// app_paths_test.cpp - start-up folders: settings folders, bin/ and quotes/.
#include <framework/persist/app_paths.h>

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <framework/base/exceptions.h>
#include <framework/base/paths.h>
#include <framework/base/platform.h>
#include <framework/base/temp_folder.h>

#include "data_records.h"

namespace vyn {
namespace {

/// Sets an environment variable for the test's duration.
class EnvVar {
public:
    // The previous value, if any, is saved before it is overwritten. The destructor puts it back,
    // or unsets the variable if there was none.
    EnvVar(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~EnvVar() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; string literals do.
    const char* name_;
    std::optional<std::string> old_;
};

// Two temporary folders stand in for the application folder and the user's data folder. The
// recording platform captures every registry access made while the paths are set up.
class AppPathsTest : public ::testing::Test {
protected:
    void SetUp() override { previous_ = setPlatform(&platform); }
    void TearDown() override { setPlatform(previous_); }

    TRecordingPlatform platform;
    testing::TempFolder app;
    testing::TempFolder user;

private:
    IPlatformServices* previous_ = nullptr;
};

// Each settings folder is read from the "Path" value under its key. Whitespace is trimmed,
// backslashes become slashes and a trailing "/" is added: "C:\\Data" gives "C:/Data/". An empty or
// missing value gives "".
TEST_F(AppPathsTest, ReadsEverySettingsFolder) {
    struct Case {
        TRegistryPaths path;
        std::string key;
        std::optional<std::string> value;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {rpCommonFiles, "Software\\Kerrow\\Common Files", "C:\\Data", "C:/Data/"},
        {rpHTML, "Software\\Kerrow\\HTML", "  /srv/html/  ", "/srv/html/"},
        {rpDesigner, "Software\\Kerrow\\Designer", "", ""},
        {rpPricing, "Software\\Kerrow\\Pricing", std::nullopt, ""},
        {rpDocuments, "Software\\Kerrow\\Documents", "docs\\", "docs/"},
        {rpSupport, "Software\\Kerrow\\Support", "\t/opt/support", "/opt/support/"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(registryKey(c.path), c.key);
        // The nullopt row never writes a value, so the key count checked below can only be 1 if
        // setting up the paths created the key itself.
        if (c.value) platform.values[c.key]["Path"] = *c.value;
    }
    initFrameworkPaths(app.path());
    for (const Case& c : cases) {
        EXPECT_EQ(registryPath(c.path), c.expected) << c.key;
        EXPECT_EQ(platform.values.count(c.key), 1u) << "key not created: " << c.key;
    }
    // rpDefaultPath has no registry key; it yields the application folder passed to
    // initFrameworkPaths.
    EXPECT_EQ(registryPath(rpDefaultPath), app.path());
    EXPECT_EQ(registryKey(rpDefaultPath), "");
}

TEST_F(AppPathsTest, CreatesBinAndQuotesInTheApplicationFolder) {
    // A folder given without its trailing "/" gets one, so appFolder still equals app.path().
    initFrameworkPaths(app.path().substr(0, app.path().size() - 1));  // without the trailing "/"
    EXPECT_EQ(appFolder(), app.path());
    EXPECT_EQ(binFolder(), app / "bin/");
    EXPECT_EQ(quotesFolder(), app / "quotes/");
    EXPECT_TRUE(DirectoryExists(binFolder()));
    EXPECT_TRUE(DirectoryExists(quotesFolder()));
    // A second call with both folders already present must neither throw nor change them.
    initFrameworkPaths(app.path());  // existing folders are fine
    EXPECT_EQ(binFolder(), app / "bin/");
}

// A plain file named "quotes" blocks creating the folder of that name, and the failure surfaces as
// EInOutError.
TEST_F(AppPathsTest, FolderThatCannotBeCreatedRaisesInOutError) {
    datatest::writeTextFile(app / "quotes", "a file in the way");
    EXPECT_THROW(initFrameworkPaths(app.path()), EInOutError);
}

// When the application folder cannot be written, bin/ and quotes/ are placed under the user data
// folder, XDG_DATA_HOME + "vyn/". appFolder still reports the read-only folder.
TEST_F(AppPathsTest, ReadOnlyApplicationFolderMovesWrittenFoldersToUserData) {
    EnvVar xdg("XDG_DATA_HOME", user.path());
    // root may write anywhere but in /proc; others lose write access by mode.
    std::string readOnly = app / "ro/";
    ForceDirectories(readOnly);
    ::chmod(readOnly.c_str(), 0555);
    // A user who can still write after chmod 0555, such as root, is given /proc/ instead, which
    // even root cannot create folders in.
    if (::access(readOnly.c_str(), W_OK) == 0) readOnly = "/proc/";
    initFrameworkPaths(readOnly);
    EXPECT_EQ(appFolder(), readOnly);
    EXPECT_EQ(userDataFolder(), user / "vyn/");
    EXPECT_EQ(binFolder(), user / "vyn/bin/");
    EXPECT_EQ(quotesFolder(), user / "vyn/quotes/");
    EXPECT_TRUE(DirectoryExists(binFolder()));
    EXPECT_TRUE(DirectoryExists(quotesFolder()));
    ::chmod((app / "ro").c_str(), 0755);
}

TEST_F(AppPathsTest, UserDataFolderWithoutXdgIsBelowHome) {
    // An empty XDG_DATA_HOME counts as unset, so the folder falls back to HOME +
    // "/.local/share/vyn/".
    EnvVar xdg("XDG_DATA_HOME", "");
    EnvVar home("HOME", user / "home");
    EXPECT_EQ(userDataFolder(), user / "home/.local/share/vyn/");
}

}  // namespace
}  // namespace vyn
