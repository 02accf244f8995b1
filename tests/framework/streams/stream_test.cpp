// stream_test.cpp - memory and file streams: reads, writes, errors, atomic saves.
#include <framework/streams/stream.h>

#include <framework/base/paths.h>

#include <gtest/gtest.h>

#include <filesystem>

namespace vyn {
namespace {

std::string tempDir() {
    auto dir = std::filesystem::temp_directory_path() / ("vyn_stream_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir.string() + "/";
}

TEST(MemoryStream, ReadBufferPastEndRaisesStreamReadError) {
    TMemoryStream s("abc");
    char buf[4];
    EXPECT_EQ(s.Read(buf, 4), 3);
    s.SetPosition(1);
    try {
        s.ReadBuffer(buf, 3);
        FAIL() << "no error";
    } catch (const EReadError& e) {
        EXPECT_STREQ(e.what(), "Stream read error");
    }
}

TEST(MemoryStream, WriteGrowsAndOverwritesAtPosition) {
    TMemoryStream s;
    s.writeBytes("hello");
    s.SetPosition(1);
    s.writeBytes("EY");
    s.SetPosition(7);
    s.writeBytes("!");
    EXPECT_EQ(s.bytes(), std::string("hEYlo\0\0!", 8));
    EXPECT_EQ(s.Size(), 8);
}

TEST(MemoryStream, CopyFromZeroCopiesWholeSourceFromStart) {
    TMemoryStream src("0123456789");
    src.SetPosition(5);
    TMemoryStream dst;
    EXPECT_EQ(dst.CopyFrom(src, 0), 10);
    EXPECT_EQ(dst.bytes(), "0123456789");
    src.SetPosition(2);
    TMemoryStream part;
    part.CopyFrom(src, 3);
    EXPECT_EQ(part.bytes(), "234");
    EXPECT_THROW(part.CopyFrom(src, 100), EReadError);
}

TEST(FileStream, MissingFileAndMissingFolderGiveOpenAndCreateErrors) {
    const std::string dir = tempDir();
    try {
        TFileStream s(dir + "missing.bin", fmOpenRead | fmShareDenyWrite);
        FAIL();
    } catch (const EFOpenError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open file \"" + dir + "missing.bin\"");
    }
    try {
        TFileStream s(dir + "no/such/folder/x.bin", fmCreate);
        FAIL();
    } catch (const EFCreateError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Cannot create file \"" + dir + "no/such/folder/x.bin\". No such file or directory");
    }
}

TEST(FileStream, CreateReplacesTheFileOnCloseAndKeepsItWhenAbandoned) {
    const std::string name = tempDir() + "atomic.bin";
    {
        TFileStream s(name, fmCreate);
        s.writeBytes("first");
    }
    EXPECT_EQ(readFileBytes(name), "first");
    try {
        TFileStream s(name, fmCreate);
        s.writeBytes("second, half-written");
        throw std::runtime_error("failure while writing");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(readFileBytes(name), "first");
    {
        TFileStream s(name, fmCreate);
        s.writeBytes("third");
        s.Close();
    }
    TFileStream r(name, fmOpenRead | fmShareDenyWrite);
    EXPECT_EQ(r.readBytes(r.Size()), "third");
    EXPECT_EQ(r.Write("x", 1), 0);  // read-only
}

}  // namespace
}  // namespace vyn
