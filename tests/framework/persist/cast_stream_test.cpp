// cast_stream_test.cpp - TCastStream writes into its user's block and never past it.
#include <framework/persist/cast_stream.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vyn {
namespace {

// Each row gives the start position, the byte count asked for, the count Write must return, the
// 8-byte block afterwards and the position afterwards.
struct WriteCase {
    const char* name;
    std::int64_t position;
    std::int64_t count;
    std::int64_t written;
    std::string block;  // the 8-byte block afterwards
    std::int64_t positionAfter;
};

class CastStreamWriteTest : public ::testing::TestWithParam<WriteCase> {};

// The block starts as eight dots, so any byte Write does not touch stays '.'. Size must stay 8 in
// every case.
TEST_P(CastStreamWriteTest, WritesInPlace) {
    const WriteCase& c = GetParam();
    std::string block = "........";
    TCastStream stream(block.data(), 8);
    stream.SetPosition(c.position);
    const std::string source = "ABCDEFGHIJ";
    // The source holds 10 bytes, more than any row asks for, so only the room left in the block
    // limits a write.
    EXPECT_EQ(stream.Write(source.data(), c.count), c.written);
    EXPECT_EQ(block, c.block);
    EXPECT_EQ(stream.Position(), c.positionAfter);
    EXPECT_EQ(stream.Size(), 8);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CastStreamWriteTest,
    ::testing::Values(WriteCase{"AtStart", 0, 3, 3, "ABC.....", 3},
                      WriteCase{"InMiddle", 2, 4, 4, "..ABCD..", 6},
                      WriteCase{"UpToEnd", 5, 3, 3, ".....ABC", 8},
                      WriteCase{"NegativeCount", 2, -1, 0, "........", 2},
                      WriteCase{"NegativePosition", -1, 3, 0, "........", -1},
                      WriteCase{"NothingAtStart", 0, 0, 0, "........", 0},
                      WriteCase{"NothingInMiddle", 4, 0, 0, "........", 4},
                      // Past the block only what fits is written; the block never grows.
                      WriteCase{"PastTheEnd", 6, 5, 2, "......AB", 8},
                      WriteCase{"BeyondTheEnd", 9, 2, 0, "........", 9}),
    [](const auto& info) { return std::string(info.param.name); });

// The stream reads the caller's memory directly: a byte changed after construction is seen, and
// Memory returns the caller's pointer. After "ab" the position is 2 with one byte left, so the
// four-byte "long" raises EWriteError instead of being cut short.
TEST(CastStreamTest, ReadsTheCallersBlockWithoutCopying) {
    char block[] = {'x', 'y', 'z'};
    TCastStream stream(block, 3);
    block[1] = 'Y';
    EXPECT_EQ(stream.readBytes(3), "xYz");
    EXPECT_EQ(stream.Memory(), block);
    stream.SetPosition(0);
    stream.writeBytes("ab");
    EXPECT_EQ(block[0], 'a');
    EXPECT_THROW(stream.writeBytes("long"), EWriteError);
}

}  // namespace
}  // namespace vyn
