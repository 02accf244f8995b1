// write_faults.h - makes one step of the atomic file writer fail as the system
// would, and what a failed save must leave behind: the folder exactly as it was
// (the previous file byte for byte, no temporary file) and an error naming the
// file and the reason.
#pragma once

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <map>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <system_error>

#include <framework/base/write_fault.h>

namespace vyn::testing {

struct StepFault {
    TWriteStep step;
    int error;
    const char* name;
};

/// Every step, each with an error a real system gives there: a folder the user
/// may not write, a full disk, a failing disk, a quota a network file system
/// enforces only at close, a rename refused.
inline const StepFault kStepFaults[] = {
    {TWriteStep::Open, EACCES, "open"},    {TWriteStep::Write, ENOSPC, "write"},
    {TWriteStep::Sync, EIO, "sync"},       {TWriteStep::Close, EDQUOT, "close"},
    {TWriteStep::Rename, EPERM, "rename"},
};

/// The system's text for `error` ("No space left on device").
inline std::string reasonText(int error) { return std::generic_category().message(error); }

/// The message of a file that could not be written.
inline std::string cannotCreateText(const std::string& file, int error) {
    return "Cannot create file \"" + file + "\". " + reasonText(error);
}

/// Makes `step` fail with `error` in every atomic write whose target's name ends
/// with `suffix`, while it lives.
class ScopedWriteFault {
public:
    ScopedWriteFault(TWriteStep step, int error, std::string suffix = {})
        : hits_(std::make_shared<int>(0)),
          previous_(setWriteFaultHook([step, error, suffix = std::move(suffix), hits = hits_](
                                          TWriteStep at, const std::string& target) {
              if (at != step || target.size() < suffix.size() ||
                  target.compare(target.size() - suffix.size(), suffix.size(), suffix) != 0)
                  return 0;
              ++*hits;
              return error;
          })) {}
    explicit ScopedWriteFault(const StepFault& fault, std::string suffix = {})
        : ScopedWriteFault(fault.step, fault.error, std::move(suffix)) {}
    ~ScopedWriteFault() { setWriteFaultHook(std::move(previous_)); }
    ScopedWriteFault(const ScopedWriteFault&) = delete;
    ScopedWriteFault& operator=(const ScopedWriteFault&) = delete;

    /// How many writes failed.
    int hits() const { return *hits_; }

private:
    std::shared_ptr<int> hits_;
    TWriteFaultHook previous_;
};

/// File names and their bytes; a failed check shows the names and sizes only.
struct FolderFiles : std::map<std::string, std::string> {
    using std::map<std::string, std::string>::map;
    friend void PrintTo(const FolderFiles& files, std::ostream* out) {
        *out << "{";
        for (const auto& [name, bytes] : files) *out << " " << name << " (" << bytes.size() << " bytes)";
        *out << " }";
    }
};

/// Every plain file of `folder` (hidden ones too, where temporary files go) with its bytes.
inline FolderFiles folderFiles(const std::string& folder) {
    FolderFiles files;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return files;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string path = folder + "/" + entry->d_name;
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[entry->d_name] = bytes.str();
    }
    ::closedir(dir);
    return files;
}

/// An error text names the file and says why.
inline ::testing::AssertionResult namesFileAndReason(const std::string& text, const std::string& file, int error) {
    if (text.find(file) == std::string::npos)
        return ::testing::AssertionFailure() << "\"" << text << "\" does not name " << file;
    if (text.find(reasonText(error)) == std::string::npos)
        return ::testing::AssertionFailure() << "\"" << text << "\" does not say " << reasonText(error);
    return ::testing::AssertionSuccess();
}

}  // namespace vyn::testing
