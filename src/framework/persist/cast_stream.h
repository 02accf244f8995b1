// cast_stream.h - TCastStream: a memory stream over a block its user owns.
#pragma once

#include <cstdint>

#include <framework/streams/stream.h>

namespace vyn {

/// Reads and writes the caller's block in place (no copy). The block never
/// grows: a write stores only the bytes that fit before its end.
class TCastStream : public TCustomMemoryStream {
public:
    TCastStream(void* memory, std::int64_t size);

    /// Copies `count` bytes at the position and advances it. Writes nothing and
    /// answers 0 when the position or the count is negative or their sum is not
    /// positive; a write reaching past the block stores only what fits.
    std::int64_t Write(const void* buffer, std::int64_t count) override;
    /// Points the stream at another block (position 0).
    void SetMemory(void* memory, std::int64_t size);
};

}  // namespace vyn
