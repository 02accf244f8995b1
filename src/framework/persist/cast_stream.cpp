// cast_stream.cpp - TCastStream.
#include <framework/persist/cast_stream.h>

#include <algorithm>
#include <cstring>

namespace vyn {

TCastStream::TCastStream(void* memory, std::int64_t size) { SetMemory(memory, size); }

void TCastStream::SetMemory(void* memory, std::int64_t size) {
    SetPointer(static_cast<char*>(memory), memory ? std::max<std::int64_t>(size, 0) : 0);
    position_ = 0;
}

std::int64_t TCastStream::Write(const void* buffer, std::int64_t count) {
    if (position_ < 0 || count < 0) return 0;
    // Writing past the caller's block would overwrite memory that is not ours;
    // an empty write (sum not positive) falls out as n == 0 as well.
    const std::int64_t n = std::min(count, Size() - position_);
    if (n <= 0) return 0;
    std::memcpy(Memory() + position_, buffer, static_cast<std::size_t>(n));
    position_ += n;
    return n;
}

}  // namespace vyn
