/*
 * Checks the path and file helpers: splitting names and extensions with either slash, creating and
 * deleting, reading whole files, listing by mask, finding the executable's folder, and above all
 * writeFileAtomically. Write tests run in a fresh TempFolder and take folderFiles snapshots of it,
 * so they can assert that a failed write leaves the previous file and no temporary beside it.
 * Failures come from ScopedWriteFault over each entry of kStepFaults, from a file-size limit set
 * in a forked child, and from a read-only folder. Error messages are compared in full, with the
 * system reason text from reasonText.
 */
#include "framework/base/paths.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>

#include "framework/base/exceptions.h"
#include "temp_folder.h"
#include "write_faults.h"

namespace vyn {
namespace {

using vyn::testing::folderFiles;
using vyn::testing::kStepFaults;
using vyn::testing::reasonText;
using vyn::testing::ScopedWriteFault;
using vyn::testing::StepFault;
using vyn::testing::TempFolder;

// Uses the standard library, not the code under test, to set up files; the temporary stream
// flushes and closes at the end of the statement.
void writePlain(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(PathsTest, SplitsNamesWithEitherSeparator) {
    const struct {
        const char* path;
        const char* folder;
        const char* name;
        const char* ext;
    } cases[] = {
        {"/app/data/Feeds.dat", "/app/data/", "Feeds.dat", ".dat"},
        {"C:\\Vyn\\bin\\VynPlanner.INI", "C:\\Vyn\\bin\\", "VynPlanner.INI", ".INI"},
        {"quotes\\2024/q1.mzt", "quotes\\2024/", "q1.mzt", ".mzt"},
        {"name", "", "name", ""},
        {"dir.d/name", "dir.d/", "name", ""},
        {"archive.tar.gz", "", "archive.tar.gz", ".gz"},
        {"folder/", "folder/", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExtractFilePath(c.path), c.folder) << c.path;
        EXPECT_EQ(ExtractFileName(c.path), c.name) << c.path;
        EXPECT_EQ(ExtractFileExt(c.path), c.ext) << c.path;
    }
}

TEST(PathsTest, ChangesExtensionsAndDelimiters) {
    EXPECT_EQ(ChangeFileExt("a/b.uvk", ".mzt"), "a/b.mzt");
    EXPECT_EQ(ChangeFileExt("dir.d\\b", ".ini"), "dir.d\\b.ini");
    EXPECT_EQ(ChangeFileExt("b.tar.gz", ""), "b.tar");
    // Backslashes become forward slashes; other characters are kept.
    EXPECT_EQ(normalizePath("C:\\Vyn\\bin/x"), "C:/Vyn/bin/x");

    const struct {
        const char* path;
        const char* with;
        const char* without;
    } cases[] = {
        {"a/b", "a/b/", "a/b"}, {"a/b/", "a/b/", "a/b"}, {"a\\b\\", "a\\b\\", "a\\b"}, {"", "/", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IncludeTrailingPathDelimiter(c.path), c.with) << c.path;
        EXPECT_EQ(ExcludeTrailingPathDelimiter(c.path), c.without) << c.path;
    }
}

// ForceDirectories accepts mixed separators and builds every missing level, returns true when the
// folder already exists, and false when a file stands in the way.
TEST(PathsTest, CreatesChecksAndDeletes) {
    TempFolder tmp;
    const std::string nested = tmp.path() + "one\\two/three";
    EXPECT_FALSE(DirectoryExists(nested));
    EXPECT_TRUE(ForceDirectories(nested));
    EXPECT_TRUE(DirectoryExists(tmp / "one/two/three"));
    EXPECT_TRUE(ForceDirectories(nested + "/"));  // already there
    EXPECT_FALSE(FileExists(nested));

    const std::string file = tmp / "one\\f.txt";
    writePlain(tmp / "one/f.txt", "x");
    EXPECT_TRUE(FileExists(file));
    EXPECT_FALSE(DirectoryExists(file));
    EXPECT_FALSE(ForceDirectories(file + "/sub"));  // a file is in the way
    EXPECT_FALSE(DeleteFile(nested));                // folders are not files
    EXPECT_TRUE(DeleteFile(file));
    EXPECT_FALSE(FileExists(file));
    // Deleting a file that no longer exists reports false.
    EXPECT_FALSE(DeleteFile(file));
}

TEST(PathsTest, ReadsWholeFiles) {
    TempFolder tmp;
    // The length is given so the embedded NUL is kept; CR LF and a high byte check that reading
    // does no text translation.
    const std::string bytes("a\0b\r\n\xFF", 6);
    writePlain(tmp / "bin.dat", bytes);
    EXPECT_EQ(readFileBytes(tmp / "bin.dat"), bytes);
    writePlain(tmp / "empty", "");
    EXPECT_EQ(readFileBytes(tmp / "empty"), "");

    // A missing file and a folder both raise EFOpenError with the path quoted.
    for (const std::string& bad : {tmp / "missing.dat", tmp.path()}) {
        try {
            readFileBytes(bad);
            ADD_FAILURE() << bad << " was read";
        } catch (const EFOpenError& e) {
            EXPECT_EQ(e.Message(), "Cannot open file \"" + bad + "\"");
        }
    }
}

TEST(PathsTest, WritesAtomicallyAndLeavesNoTemporaryFile) {
    TempFolder tmp;
    const std::string target = tmp / "plan.uvk";
    writeFileAtomically(target, std::string("first\0", 6));
    EXPECT_EQ(readFileBytes(target), std::string("first\0", 6));

    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    // A backslash spelling of the same target must replace that file, not create a second one.
    writeFileAtomically(tmp.path() + "\\plan.uvk", "second");
    EXPECT_EQ(readFileBytes(target), "second");
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);  // replacing keeps the permissions

    writeFileAtomically(target, "");
    EXPECT_EQ(readFileBytes(target), "");
    // Only the target is left, so none of the three writes left a temporary behind.
    EXPECT_EQ(listFiles(tmp.path(), "*"), std::vector<std::string>{"plan.uvk"});
}

// Each target fails with EFCreateError carrying the system reason; the missing parent folders must
// not be created and the folder in the way must keep its contents.
TEST(PathsTest, FailedWriteRaisesAndTouchesNothing) {
    TempFolder tmp;
    ForceDirectories(tmp / "taken");
    writePlain(tmp / "taken/inside.txt", "keep");
    const struct {
        std::string target;
        const char* reason;
    } cases[] = {
        {tmp / "no/such/folder/file.txt", "No such file or directory"},
        {tmp / "taken", "Is a directory"},
        {tmp / "taken/", "Is a directory"},
        {"", "No such file or directory"},
    };
    for (const auto& c : cases) {
        try {
            writeFileAtomically(c.target, "new");
            ADD_FAILURE() << c.target << " was written";
        } catch (const EFCreateError& e) {
            EXPECT_EQ(e.Message(), "Cannot create file \"" + c.target + "\". " + c.reason);
        }
    }
    EXPECT_TRUE(DirectoryExists(tmp / "taken"));
    EXPECT_EQ(readFileBytes(tmp / "taken/inside.txt"), "keep");
    // An empty snapshot means no temporary was left beside the targets.
    EXPECT_EQ(folderFiles(tmp.path()), (std::map<std::string, std::string>{}));
    EXPECT_FALSE(DirectoryExists(tmp / "no"));
}

// Every injected step fault is tried against an existing target and a new one; each must fire
// exactly once, surface its own error text, and leave only the previous file, byte for byte.
TEST(PathsTest, AWriteFailingAtAnyStepKeepsThePreviousFileAndLeavesNoTemporaryFile) {
    TempFolder tmp;
    const std::string existing = tmp / "plan.uvk";
    const std::string fresh = tmp / "new.uvk";
    const std::string previous("previous\0bytes", 14);
    writePlain(existing, previous);
    const std::string bytes(100000, 'n');  // more than one write() may take
    for (const StepFault& fault : kStepFaults) {
        for (const std::string& target : {existing, fresh}) {
            SCOPED_TRACE(std::string(fault.name) + " " + target);
            // The fault lasts for one iteration, so each attempt starts with a single fault in
            // place.
            ScopedWriteFault failing(fault);
            try {
                writeFileAtomically(target, bytes);
                ADD_FAILURE() << "written";
            } catch (const EFCreateError& e) {
                EXPECT_EQ(e.Message(), "Cannot create file \"" + target + "\". " + reasonText(fault.error));
            }
            EXPECT_EQ(failing.hits(), 1);
            EXPECT_EQ(folderFiles(tmp.path()), (std::map<std::string, std::string>{{"plan.uvk", previous}}));
        }
    }
    // Without the fault the same write goes through.
    writeFileAtomically(existing, bytes);
    EXPECT_EQ(folderFiles(tmp.path()), (std::map<std::string, std::string>{{"plan.uvk", bytes}}));
}

TEST(PathsTest, AFileSizeLimitStopsTheWriteHalfWayAndIsReported) {
    TempFolder tmp;
    const std::string target = tmp / "quote.mzt";
    writePlain(target, "previous");
    // The limit belongs to a child process; the signal it raises is ignored, so
    // the write fails with EFBIG as it does under a user's ulimit.
    int pipeEnds[2];
    // The pipe carries the child's outcome back, since the child only runs plain code and exits
    // without reporting to the test framework.
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeEnds[0]);
        ::signal(SIGXFSZ, SIG_IGN);
        // 4096 bytes is far below the 64 KiB write, so the limit is hit part way through.
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::string message = "written";
        try {
            writeFileAtomically(target, std::string(64 * 1024, 'x'));
        } catch (const EFCreateError& e) {
            message = e.Message();
        }
        (void)!::write(pipeEnds[1], message.data(), message.size());
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::string message;
    char buffer[512];
    // Reading until end of file works only because the parent closed its own write end; the
    // child's exit closes the last one.
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) message.append(buffer, n);
    ::close(pipeEnds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A clean exit with status 0 shows the child reached the end and sent its message.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(message, "Cannot create file \"" + target + "\". " + reasonText(EFBIG));
    // The previous content survives and the cut-off temporary is gone.
    EXPECT_EQ(folderFiles(tmp.path()), (std::map<std::string, std::string>{{"quote.mzt", "previous"}}));
}

TEST(PathsTest, AReadOnlyFolderIsReportedAndKeepsItsFile) {
    TempFolder tmp;
    const std::string folder = tmp / "locked";
    ForceDirectories(folder);
    writePlain(folder + "/VynPlanner.INI", "[Setup]\r\n");
    // 0555 takes away write permission, so no new file, temporary included, can be created inside.
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    // The super-user writes into any folder: nothing to check then.
    const std::string probe = folder + "/probe";
    // O_EXCL makes the probe fail if the name exists, so success means this user really created a
    // file here.
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd >= 0) {
        ::close(fd);
        ::unlink(probe.c_str());
        ::chmod(folder.c_str(), 0755);
        GTEST_SKIP() << "this user may write into read-only folders";
    }
    try {
        writeFileAtomically(folder + "/VynPlanner.INI", "[Setup]\r\nLeft=1\r\n");
        ADD_FAILURE() << "written";
    } catch (const EFCreateError& e) {
        EXPECT_EQ(e.Message(), "Cannot create file \"" + folder + "/VynPlanner.INI\". " + reasonText(EACCES));
    }
    // The old file is unchanged; permission is then given back, since files in a folder without
    // write permission cannot be unlinked.
    EXPECT_EQ(folderFiles(folder), (std::map<std::string, std::string>{{"VynPlanner.INI", "[Setup]\r\n"}}));
    ::chmod(folder.c_str(), 0755);
}

// Temporaries follow the pattern dot, target name, .tmp, writer pid, a dash, eight hex digits, a
// dash and a number. A save removes only plain files that match this exactly for its own target,
// are old enough and whose writer pid no longer runs.
TEST(PathsTest, OnlyLongForgottenTemporariesOfADeadWriterOfTheSameFileAreRemoved) {
    TempFolder tmp;
    // A process id that no longer runs: a child that has ended and been reaped.
    const pid_t gone = ::fork();
    ASSERT_GE(gone, 0);
    if (gone == 0) ::_exit(0);
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
    const std::string dead = std::to_string(gone);
    const std::string alive = std::to_string(::getpid());
    const struct {
        std::string name;
        bool old;
        bool removed;
    } cases[] = {
        {".plan.uvk.tmp" + dead + "-0A1B2C3D-7", true, true},
        {".plan.uvk.tmp" + dead + "-0A1B2C3D-8", false, false},   // may still be written over a network
        {".plan.uvk.tmp" + alive + "-0A1B2C3D-9", true, false},   // its writer still runs
        {".other.uvk.tmp" + dead + "-0A1B2C3D-7", true, false},   // another file's
        {".plan.uvk.tmp" + dead + "-0A1B2C3-7", true, false},     // not our pattern
        {".plan.uvk.tmp" + dead + "-0A1B2C3D-7.bak", true, false},
        {"plan.uvk.tmp" + dead + "-0A1B2C3D-7", true, false},
    };
    for (const auto& c : cases) {
        writePlain(tmp / c.name, "left over");
        if (c.old) {
            // UTIME_OMIT leaves the access time alone while the modification time is set eleven
            // minutes back.
            const timespec times[2] = {{0, UTIME_OMIT}, {std::time(nullptr) - 11 * 60, 0}};
            ASSERT_EQ(::utimensat(AT_FDCWD, (tmp / c.name).c_str(), times, 0), 0);
        }
    }
    // A folder with a matching name must survive, as only files are removed.
    ForceDirectories(tmp / (".plan.uvk.tmp" + dead + "-0A1B2C3D-6"));  // not a file
    writeFileAtomically(tmp / "plan.uvk", "saved");
    // Each file must still exist exactly when it was not meant to be removed.
    for (const auto& c : cases) EXPECT_NE(FileExists(tmp / c.name), c.removed) << c.name;
    EXPECT_TRUE(DirectoryExists(tmp / (".plan.uvk.tmp" + dead + "-0A1B2C3D-6")));
    EXPECT_EQ(readFileBytes(tmp / "plan.uvk"), "saved");
}

// Masks match without regard to case and support * and ?; folders are skipped, and names sort
// without regard to case, so Z.wkdf comes last.
TEST(PathsTest, ListsMatchingFilesSortedByName) {
    TempFolder tmp;
    for (const char* name : {"b.WKDF", "a.wkdf", "c.txt", "Z.wkdf", "x.wkdf.bak", "ab.txt"}) writePlain(tmp / name, "");
    ForceDirectories(tmp / "d.wkdf");  // folders are not listed

    using Names = std::vector<std::string>;
    const struct {
        const char* mask;
        Names names;
    } cases[] = {
        {"*.wkdf", {"a.wkdf", "b.WKDF", "Z.wkdf"}},
        {"?.txt", {"c.txt"}},
        {"A*", {"a.wkdf", "ab.txt"}},
        {"*.*", {"a.wkdf", "ab.txt", "b.WKDF", "c.txt", "x.wkdf.bak", "Z.wkdf"}},
        {"*wkdf*", {"a.wkdf", "b.WKDF", "x.wkdf.bak", "Z.wkdf"}},
        {"none.*", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(listFiles(tmp.path(), c.mask), c.names) << c.mask;
    // A missing folder yields an empty list, not an exception.
    EXPECT_EQ(listFiles(tmp / "missing", "*"), Names{});
}

TEST(PathsTest, FindsTheExecutableFolder) {
    const std::string folder = executableFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    // The folder must end in / and hold the running test binary, checked against /proc/self/exe
    // after resolving links.
    EXPECT_EQ(std::filesystem::canonical(folder + "base_tests"), std::filesystem::canonical("/proc/self/exe"));
}

} // namespace
} // namespace vyn
