#include "framework/base/paths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "framework/base/exceptions.h"
#include "temp_folder.h"

namespace vyn {
namespace {

using vyn::testing::TempFolder;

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
    EXPECT_FALSE(DeleteFile(file));
}

TEST(PathsTest, ReadsWholeFiles) {
    TempFolder tmp;
    const std::string bytes("a\0b\r\n\xFF", 6);
    writePlain(tmp / "bin.dat", bytes);
    EXPECT_EQ(readFileBytes(tmp / "bin.dat"), bytes);
    writePlain(tmp / "empty", "");
    EXPECT_EQ(readFileBytes(tmp / "empty"), "");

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
    writeFileAtomically(tmp.path() + "\\plan.uvk", "second");
    EXPECT_EQ(readFileBytes(target), "second");
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);  // replacing keeps the permissions

    writeFileAtomically(target, "");
    EXPECT_EQ(readFileBytes(target), "");
    EXPECT_EQ(listFiles(tmp.path(), "*"), std::vector<std::string>{"plan.uvk"});
}

TEST(PathsTest, FailedWriteRaisesAndTouchesNothing) {
    TempFolder tmp;
    ForceDirectories(tmp / "taken");
    writePlain(tmp / "taken/inside.txt", "keep");
    const std::string targets[] = {tmp / "no/such/folder/file.txt", tmp / "taken", tmp / "taken/"};
    for (const std::string& target : targets) {
        try {
            writeFileAtomically(target, "new");
            ADD_FAILURE() << target << " was written";
        } catch (const EFCreateError& e) {
            EXPECT_EQ(e.Message(), "Cannot create file \"" + target + "\"");
        }
    }
    EXPECT_TRUE(DirectoryExists(tmp / "taken"));
    EXPECT_EQ(readFileBytes(tmp / "taken/inside.txt"), "keep");
    EXPECT_EQ(listFiles(tmp.path(), "*"), std::vector<std::string>{});
    EXPECT_FALSE(DirectoryExists(tmp / "no"));
}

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
    EXPECT_EQ(listFiles(tmp / "missing", "*"), Names{});
}

TEST(PathsTest, FindsTheExecutableFolder) {
    const std::string folder = executableFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    EXPECT_EQ(std::filesystem::canonical(folder + "base_tests"), std::filesystem::canonical("/proc/self/exe"));
}

} // namespace
} // namespace vyn
