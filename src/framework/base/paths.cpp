// paths.cpp - file names and folders. Names from data files and settings may
// use "\", so every function here accepts both separators.
#include "framework/base/paths.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#include "framework/base/exceptions.h"
#include "framework/base/numbers.h"
#include "framework/base/text.h"
#include "framework/base/write_fault.h"

namespace fs = std::filesystem;

namespace vyn {

namespace {

bool isSeparator(char c) { return c == '/' || c == '\\'; }

std::size_t lastSeparator(std::string_view path) { return path.find_last_of("/\\"); }

fs::path toPath(std::string_view path) { return fs::path(normalizePath(path)); }


class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() { close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    // 0, or the errno value of a failed close (the descriptor is gone either way).
    int close() {
        if (fd_ < 0) return 0;
        const int r = ::close(fd_);
        fd_ = -1;
        return r == 0 || errno == EINTR ? 0 : errno;
    }

private:
    int fd_;
};

// 0, or the errno value of the write that failed.
int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return EIO;  // no progress and no error: never spin
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

TWriteFaultHook& writeFaultHook() {
    static TWriteFaultHook hook;
    return hook;
}

int injectedFault(TWriteStep step, const std::string& target) {
    const TWriteFaultHook& hook = writeFaultHook();
    return hook ? hook(step, target) : 0;
}

constexpr std::string_view kTemporaryMark = ".tmp";

// A name in the target's folder that no other writer uses:
// "." NAME ".tmp" PID "-" SALT (8 hex digits) "-" COUNTER.
std::string temporaryNameFor(const std::string& target) {
    static std::atomic<unsigned> counter{0};
    static const unsigned salt = std::random_device{}();
    const std::string folder = ExtractFilePath(target);
    return folder + "." + ExtractFileName(target) + std::string(kTemporaryMark) + IntToStr(::getpid()) + "-" +
           IntToHex(salt, 8) + "-" + IntToStr(counter.fetch_add(1));
}

// The writer's process id when `entry` is a temporary name of `name`, else 0.
long temporaryOwner(std::string_view entry, const std::string& name) {
    const std::string prefix = "." + name + std::string(kTemporaryMark);
    if (entry.size() <= prefix.size() || entry.substr(0, prefix.size()) != prefix) return 0;
    std::string_view rest = entry.substr(prefix.size());
    auto take = [&rest](auto accept) {
        std::size_t n = 0;
        while (n < rest.size() && accept(rest[n])) ++n;
        const std::string_view part = rest.substr(0, n);
        rest.remove_prefix(n);
        return part;
    };
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    auto hexDigit = [digit](char c) { return digit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); };
    auto dash = [&rest] {
        if (rest.empty() || rest.front() != '-') return false;
        rest.remove_prefix(1);
        return true;
    };
    const std::string_view pid = take(digit);
    if (pid.empty() || pid.size() > 9 || !dash() || take(hexDigit).size() != 8 || !dash() || take(digit).empty() ||
        !rest.empty())
        return 0;
    long value = 0;
    std::from_chars(pid.data(), pid.data() + pid.size(), value);
    return value;
}

bool processAlive(long pid) { return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM; }

// A writer killed while writing leaves its temporary file behind. One is removed
// only when all of this holds: it carries the temporary name of this very target,
// it is a plain file, the process that made it is gone, and nobody has written to
// it for ten minutes (a writer on another machine sharing the folder has a process
// id that means nothing here, but it never takes that long).
constexpr std::time_t kStaleTemporaryAge = 10 * 60;

void removeStaleTemporaries(const std::string& target) {
    const std::string folder = ExtractFilePath(target);
    const std::string name = ExtractFileName(target);
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return;
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        const long pid = temporaryOwner(entry->d_name, name);
        if (pid <= 0 || processAlive(pid)) continue;
        const std::string path = folder + entry->d_name;
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || now - st.st_mtime < kStaleTemporaryAge) continue;
        ::unlink(path.c_str());
    }
    ::closedir(dir);
}

std::string cannotCreateFileText(std::string_view path, int error) {
    return "Cannot create file \"" + std::string(path) + "\". " + std::generic_category().message(error);
}

// Makes the rename itself survive a power cut. Some file systems cannot sync a
// folder; the new file is in place by then, so a failure here is not reported.
void syncFolder(const std::string& target) {
    const std::string folder = ExtractFilePath(target);
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

std::string normalizePath(std::string_view path) {
    std::string r(path);
    std::replace(r.begin(), r.end(), '\\', '/');
    return r;
}

std::string IncludeTrailingPathDelimiter(std::string_view path) {
    std::string r(path);
    if (r.empty() || !isSeparator(r.back())) r += '/';
    return r;
}

std::string ExcludeTrailingPathDelimiter(std::string_view path) {
    std::string r(path);
    if (!r.empty() && isSeparator(r.back())) r.pop_back();
    return r;
}

std::string ExtractFilePath(std::string_view path) {
    const std::size_t p = lastSeparator(path);
    return p == std::string_view::npos ? std::string() : std::string(path.substr(0, p + 1));
}

std::string ExtractFileName(std::string_view path) {
    const std::size_t p = lastSeparator(path);
    return std::string(p == std::string_view::npos ? path : path.substr(p + 1));
}

std::string ExtractFileExt(std::string_view path) {
    const std::size_t dot = path.find_last_of(".\\/");
    if (dot == std::string_view::npos || path[dot] != '.') return {};
    return std::string(path.substr(dot));
}

std::string ChangeFileExt(std::string_view path, std::string_view ext) {
    const std::size_t dot = path.find_last_of(".\\/");
    const std::size_t stem = (dot == std::string_view::npos || path[dot] != '.') ? path.size() : dot;
    return std::string(path.substr(0, stem)) + std::string(ext);
}

bool FileExists(std::string_view path) {
    std::error_code ec;
    const auto st = fs::status(toPath(path), ec);
    return !ec && fs::exists(st) && !fs::is_directory(st);
}

bool DirectoryExists(std::string_view path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(toPath(path), ec);
}

bool ForceDirectories(std::string_view path) {
    const std::string p = ExcludeTrailingPathDelimiter(normalizePath(path));
    if (p.empty()) return false;
    std::error_code ec;
    fs::create_directories(p, ec);
    return DirectoryExists(p);
}

bool DeleteFile(std::string_view path) {
    if (!FileExists(path)) return false;
    std::error_code ec;
    return fs::remove(toPath(path), ec) && !ec;
}

std::string readFileBytes(std::string_view path) {
    std::ifstream in;
    if (!DirectoryExists(path)) in.open(toPath(path), std::ios::binary);
    if (!in.is_open() || !in) throw EFOpenError("Cannot open file \"" + std::string(path) + "\"");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) throw EFOpenError("Cannot open file \"" + std::string(path) + "\"");
    return std::move(bytes).str();
}

void writeFileAtomically(std::string_view path, std::string_view bytes) {
    const std::string target = normalizePath(path);
    auto fail = [&](int error) { throw EFCreateError(cannotCreateFileText(path, error)); };
    if (target.empty()) fail(ENOENT);
    if (isSeparator(target.back())) fail(EISDIR);

    std::string temp;
    int fd = -1;
    int error = injectedFault(TWriteStep::Open, target);
    for (int attempt = 0; attempt < 16 && fd < 0 && error == 0; ++attempt) {
        temp = temporaryNameFor(target);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) error = errno;
    }
    if (fd < 0) fail(error != 0 ? error : EEXIST);
    FileDescriptor file(fd);

    // Replacing a file keeps its permissions; a new one gets the umask's.
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode) && ::fchmod(fd, old.st_mode & 07777) != 0)
        error = errno;
    if (error == 0) {
        if (const int injected = injectedFault(TWriteStep::Write, target)) {
            writeAll(fd, bytes.substr(0, bytes.size() / 2));
            error = injected;
        } else {
            error = writeAll(fd, bytes);
        }
    }
    if (error == 0) {
        error = injectedFault(TWriteStep::Sync, target);
        if (error == 0 && ::fdatasync(fd) != 0) error = errno;
    }
    // Closed whatever happened before; a close that fails may have lost a write.
    const int closed = file.close();
    if (error == 0) {
        error = injectedFault(TWriteStep::Close, target);
        if (error == 0) error = closed;
    }
    if (error == 0) {
        error = injectedFault(TWriteStep::Rename, target);
        if (error == 0 && ::rename(temp.c_str(), target.c_str()) != 0) error = errno;
    }
    if (error != 0) {
        ::unlink(temp.c_str());
        fail(error);
    }
    syncFolder(target);
    removeStaleTemporaries(target);
}

TWriteFaultHook setWriteFaultHook(TWriteFaultHook hook) {
    TWriteFaultHook previous = std::move(writeFaultHook());
    writeFaultHook() = std::move(hook);
    return previous;
}

bool matchesFileMask(std::string_view name, std::string_view mask) {
    std::size_t n = 0, m = 0;
    std::size_t starMask = std::string_view::npos, starName = 0;
    while (n < name.size()) {
        if (m < mask.size() && (mask[m] == '?' || upperAscii(mask[m]) == upperAscii(name[n]))) {
            ++n;
            ++m;
        } else if (m < mask.size() && mask[m] == '*') {
            starMask = m++;
            starName = n;
        } else if (starMask != std::string_view::npos) {
            m = starMask + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == '*') ++m;
    return m == mask.size();
}

std::vector<std::string> listFiles(std::string_view folder, std::string_view mask) {
    std::vector<std::string> names;
    std::error_code ec;
    const std::string wanted = mask == "*.*" ? std::string("*") : std::string(mask);  // "*.*" also means no extension
    for (fs::directory_iterator it(toPath(folder.empty() ? std::string_view(".") : folder), ec), end;
         !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        std::string name = it->path().filename().string();
        if (matchesFileMask(name, wanted)) names.push_back(std::move(name));
    }
    // Listings came in the case-blind name order users expect.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const int c = CompareText(a, b);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

std::string executableFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return IncludeTrailingPathDelimiter(fs::current_path(ec).string());
    return IncludeTrailingPathDelimiter(exe.parent_path().string());
}

} // namespace vyn
