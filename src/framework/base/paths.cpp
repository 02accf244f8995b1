// paths.cpp - file names and folders. Names from data files and settings may
// use "\", so every function here accepts both separators.
#include "framework/base/paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "framework/base/exceptions.h"
#include "framework/base/numbers.h"
#include "framework/base/text.h"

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
    bool close() {
        if (fd_ < 0) return true;
        const int r = ::close(fd_);
        fd_ = -1;
        return r == 0;
    }

private:
    int fd_;
};

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// A name in the target's folder that no other writer uses.
std::string temporaryNameFor(const std::string& target) {
    static std::atomic<unsigned> counter{0};
    static const unsigned salt = std::random_device{}();
    const std::string folder = ExtractFilePath(target);
    return folder + "." + ExtractFileName(target) + ".tmp" + IntToStr(::getpid()) + "-" +
           IntToHex(salt, 8) + "-" + IntToStr(counter.fetch_add(1));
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
    auto fail = [&]() { throw EFCreateError("Cannot create file \"" + std::string(path) + "\""); };
    if (target.empty() || isSeparator(target.back())) fail();

    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = temporaryNameFor(target);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) fail();
    FileDescriptor file(fd);

    // Replacing a file keeps its permissions; a new one gets the umask's.
    struct stat old {};
    bool ok = true;
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    ok = ok && writeAll(fd, bytes) && ::fdatasync(fd) == 0;
    ok = file.close() && ok;
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        fail();
    }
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
