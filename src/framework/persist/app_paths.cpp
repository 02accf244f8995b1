// app_paths.cpp - start-up folders: application folder, per-user settings, bin/ and quotes/.
#include <framework/persist/app_paths.h>

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <mutex>

#include <framework/base/exceptions.h>
#include <framework/base/format.h>
#include <framework/base/numbers.h>
#include <framework/base/paths.h>
#include <framework/base/platform.h>
#include <framework/base/text.h>

namespace vyn {

VYN_ENUM_TYPE(TRegistryPaths, "rpDefaultPath", "rpCommonFiles", "rpHTML", "rpDesigner", "rpPricing",
              "rpDocuments", "rpSupport")

namespace {

// The count is one past the last enumerator: rpSupport is 6, which gives 7 slots. An enumerator
// added after rpSupport must be counted here.
constexpr int kRegistryPathCount = rpSupport + 1;

// State shared by every reader, guarded by `lock`. `initialised` stays false until
// initFrameworkPaths completes, and until then the readers answer executable-based fallbacks.
struct FrameworkPaths {
    std::mutex lock;
    bool initialised = false;
    std::string app;
    std::string bin;
    std::string quotes;
    std::array<std::string, kRegistryPathCount> registry;
};

// A function-local static is built on first use, whatever the order of static initialisation.
FrameworkPaths& paths() {
    static FrameworkPaths p;
    return p;
}

std::string withSlash(std::string_view folder) { return IncludeTrailingPathDelimiter(normalizePath(folder)); }

// A folder is writable when a file can be created in it; asking for the mode
// bits is not enough (read-only mounts, and root passes every mode check).
bool isWritableFolder(const std::string& folder) {
    // The probe name carries the process id, so two processes probing at once do not collide.
    // O_EXCL makes an existing file of that name count as not writable.
    if (!DirectoryExists(folder)) return false;
    const std::string probe = folder + ".vyn-write-probe-" + IntToStr(::getpid());
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

void createFolder(const std::string& folder) {
    // A folder that already exists is accepted; only a failed creation raises.
    if (!DirectoryExists(folder) && !ForceDirectories(folder))
        throw EInOutError(Format("Unable to create directory \"%0s\"", {folder}));
}

// The setting's text as a folder: trimmed, "/"-separated, with a trailing "/".
std::string settingFolder(const std::string& value) {
    // A setting that is blank or only whitespace gives "", so registryPath answers "" for it.
    const std::string trimmed = Trim(value);
    return trimmed.empty() ? std::string() : withSlash(trimmed);
}

}  // namespace

std::string registryKey(TRegistryPaths path) {
    switch (path) {
    case rpDefaultPath: return {};
    case rpCommonFiles: return "Software\\Kerrow\\Common Files";
    case rpHTML: return "Software\\Kerrow\\HTML";
    case rpDesigner: return "Software\\Kerrow\\Designer";
    case rpPricing: return "Software\\Kerrow\\Pricing";
    case rpDocuments: return "Software\\Kerrow\\Documents";
    case rpSupport: return "Software\\Kerrow\\Support";
    }
    // This is reached only for a value outside the enumerators, for example an integer cast to
    // TRegistryPaths.
    return {};
}

// The order is: a non-empty XDG_DATA_HOME ("/data" gives "/data/vyn/"), then HOME, then the
// password entry of the current user.
std::string userDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return withSlash(xdg) + "vyn/";
    const char* home = std::getenv("HOME");
    std::string homeFolder = home && *home ? std::string(home) : std::string();
    if (homeFolder.empty()) {
        if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) homeFolder = pw->pw_dir;
    }
    return withSlash(homeFolder) + ".local/share/vyn/";
}

void initFrameworkPaths(std::string_view folder) {
    const std::string app = folder.empty() ? executableFolder() : withSlash(folder);

    std::array<std::string, kRegistryPathCount> registry;
    IRegistryStore& store = Platform().registry();
    // The loop starts after rpDefaultPath, so slot 0 stays empty; registryPath never reads it.
    for (int p = rpCommonFiles; p < kRegistryPathCount; ++p) {
        const std::string key = registryKey(static_cast<TRegistryPaths>(p));
        // The openKey result is not checked; a value that cannot be read becomes "".
        store.openKey(key, true);
        registry[static_cast<std::size_t>(p)] = settingFolder(store.readString(key, "Path").value_or(std::string()));
    }

    // The folders already in place are used as they are; otherwise the
    // application folder must take new ones, or they go to the user's data folder.
    const bool inApp = (isWritableFolder(app + "bin/") && isWritableFolder(app + "quotes/")) || isWritableFolder(app);
    const std::string base = inApp ? app : userDataFolder();
    // The folders are created before the lock is taken. A throw here leaves `initialised` false,
    // so the readers keep their fallbacks.
    createFolder(base + "bin/");
    createFolder(base + "quotes/");

    FrameworkPaths& p = paths();
    // Every field is set under the lock, so a reader never sees a mix of old and new folders.
    std::lock_guard guard(p.lock);
    p.app = app;
    p.bin = base + "bin/";
    p.quotes = base + "quotes/";
    p.registry = registry;
    p.initialised = true;
}

std::string appFolder() {
    FrameworkPaths& p = paths();
    std::lock_guard guard(p.lock);
    return p.initialised ? p.app : executableFolder();
}

std::string binFolder() {
    FrameworkPaths& p = paths();
    std::lock_guard guard(p.lock);
    return p.initialised ? p.bin : executableFolder() + "bin/";
}

std::string quotesFolder() {
    FrameworkPaths& p = paths();
    std::lock_guard guard(p.lock);
    return p.initialised ? p.quotes : executableFolder() + "quotes/";
}

std::string registryPath(TRegistryPaths path) {
    // appFolder takes the same non-recursive mutex, so it is called before this function locks
    // rather than under the guard.
    if (path == rpDefaultPath) return appFolder();
    FrameworkPaths& p = paths();
    std::lock_guard guard(p.lock);
    const auto index = static_cast<std::size_t>(path);
    // The bounds check covers out-of-range casts; before initialisation every slot is "".
    return index < p.registry.size() ? p.registry[index] : std::string();
}

}  // namespace vyn
