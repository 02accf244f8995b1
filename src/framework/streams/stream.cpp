// stream.cpp - byte streams over memory and files.
#include <framework/streams/stream.h>

#include <framework/base/paths.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <system_error>

namespace vyn {

// ---- TStream ----

std::int64_t TStream::Size() {
    // The size comes from seeking to the end and then back to the saved position. A stream at
    // position 5 of 20 bytes returns 20 and is left at 5 again.
    const std::int64_t pos = Seek(0, soCurrent);
    const std::int64_t size = Seek(0, soEnd);
    Seek(pos, soBeginning);
    return size;
}

// The base stream has a fixed size. TMemoryStream and TFileStream override this.
void TStream::SetSize(std::int64_t) { throw EStreamError("Stream size cannot be changed"); }

void TStream::ReadBuffer(void* buffer, std::int64_t count) {
    // A negative count always raises. A count of 0 succeeds without calling Read, even at the end
    // of the stream. Any short read raises EReadError.
    if (count < 0 || (count != 0 && Read(buffer, count) != count)) throw EReadError("Stream read error");
}

void TStream::WriteBuffer(const void* buffer, std::int64_t count) {
    if (count < 0 || (count != 0 && Write(buffer, count) != count)) throw EWriteError("Stream write error");
}

std::int64_t TStream::CopyFrom(TStream& source, std::int64_t count) {
    // A count of 0 rewinds the source and copies all of it, so any position the caller had set on
    // the source is lost.
    if (count == 0) {
        source.SetPosition(0);
        count = source.Size();
    }
    const std::int64_t total = count;
    // Bytes move in chunks of at most 4096. A count of 10000 goes as 4096, 4096 and 1808.
    char buffer[4096];
    while (count > 0) {
        const std::int64_t n = std::min<std::int64_t>(count, sizeof buffer);
        source.ReadBuffer(buffer, n);
        WriteBuffer(buffer, n);
        count -= n;
    }
    return total;
}

std::string TStream::readBytes(std::int64_t count) {
    // The string is sized with max(count, 0), so a negative count gives an empty string and
    // ReadBuffer then raises instead of the constructor failing.
    std::string out(static_cast<std::size_t>(std::max<std::int64_t>(count, 0)), '\0');
    ReadBuffer(out.data(), count);
    return out;
}

// ---- TCustomMemoryStream ----

std::int64_t TCustomMemoryStream::Read(void* buffer, std::int64_t count) {
    // A negative position or a count of zero or less reads nothing. A position at or past the end
    // makes n zero or less, so 0 is returned and the position stays where it is.
    if (position_ < 0 || count <= 0) return 0;
    const std::int64_t n = std::min(count, size_ - position_);
    if (n <= 0) return 0;
    std::memcpy(buffer, memory_ + position_, static_cast<std::size_t>(n));
    position_ += n;
    return n;
}

// The position is not clamped. Read returns 0 past the end or before 0, and Write past the end
// grows the block.
std::int64_t TCustomMemoryStream::Seek(std::int64_t offset, TSeekOrigin origin) {
    switch (origin) {
    case soBeginning: position_ = offset; break;
    case soCurrent: position_ += offset; break;
    case soEnd: position_ = size_ + offset; break;
    }
    return position_;
}

// Only the pointer and size are stored. The block's owner is the derived class.
void TCustomMemoryStream::SetPointer(char* memory, std::int64_t size) {
    memory_ = memory;
    size_ = size;
}

void TCustomMemoryStream::SaveToStream(TStream& stream) {
    // An empty block writes nothing, so a null memory_ is never passed on.
    if (size_ > 0) stream.WriteBuffer(memory_, size_);
}

void TCustomMemoryStream::SaveToFile(const std::string& fileName) {
    // A null block gives an empty view over "", so an empty stream still writes an empty file.
    writeFileAtomically(fileName, std::string_view(memory_ ? memory_ : "", static_cast<std::size_t>(size_)));
}

// ---- TMemoryStream ----

TMemoryStream::TMemoryStream(std::string_view initial) {
    // The bytes are written through Write, which grows the block. Rewinding makes the initial
    // content readable from its start.
    writeBytes(initial);
    position_ = 0;
}

std::int64_t TMemoryStream::Write(const void* buffer, std::int64_t count) {
    if (position_ < 0 || count <= 0) return 0;
    const std::int64_t end = position_ + count;
    // Writing past the end grows the block first, and resize zero-fills any gap. At size 3 and
    // position 5, writing 2 bytes calls SetSize(7) and leaves bytes 3 and 4 as zeros.
    if (end > Size()) SetSize(end);
    std::memcpy(Memory() + position_, buffer, static_cast<std::size_t>(count));
    position_ = end;
    return count;
}

void TMemoryStream::SetSize(std::int64_t newSize) {
    if (newSize < 0) throw EStreamError("Stream size cannot be negative");
    const std::int64_t old = Size();
    // Keep what a derived class may have pointed us at before growing our own block.
    if (Memory() != buffer_.data()) {
        std::vector<char> copy(Memory(), Memory() + old);
        buffer_.swap(copy);
    }
    buffer_.resize(static_cast<std::size_t>(newSize), '\0');
    SetPointer(buffer_.data(), newSize);
    // After shrinking, the position is clamped to the new end.
    if (position_ > newSize) position_ = newSize;
}

void TMemoryStream::Clear() {
    buffer_.clear();
    SetPointer(nullptr, 0);
    position_ = 0;
}

void TMemoryStream::LoadFromStream(TStream& stream) {
    stream.SetPosition(0);
    const std::int64_t n = stream.Size();
    SetSize(n);
    // The source is rewound and read in full. Our position ends at 0.
    if (n > 0) stream.ReadBuffer(Memory(), n);
    position_ = 0;
}

void TMemoryStream::LoadFromFile(const std::string& fileName) {
    // The file is read before Clear, so a failed read raises and leaves the old content untouched.
    const std::string data = readFileBytes(fileName);
    Clear();
    writeBytes(data);
    position_ = 0;
}

// ---- TFileStream ----

TFileStream::TFileStream(const std::string& fileName, std::uint16_t mode)
    : fileName_(fileName), uncaught_(std::uncaught_exceptions()) {
    // fmCreate must match exactly as 0xFFFF. An empty name or a missing folder raises
    // EFCreateError with the ENOENT text. Nothing is written to disk before Close.
    if (mode == fmCreate) {
        const std::string folder = ExtractFilePath(fileName);
        if (fileName.empty() || (!folder.empty() && !DirectoryExists(folder)))
            throw EFCreateError("Cannot create file \"" + fileName + "\". " +
                                std::generic_category().message(ENOENT));
        writable_ = true;
        return;
    }
    // Every open mode loads the whole file into data_. Reads and writes then work on that copy in
    // memory.
    const std::string bytes = readFileBytes(fileName);  // EFOpenError "Cannot open file \"%s\""
    data_.writeBytes(bytes);
    data_.SetPosition(0);
    // Only the low two bits give the access mode. fmOpenRead|fmShareDenyWrite (0x20) masks to 0
    // and stays read-only, while fmOpenWrite or fmOpenReadWrite makes the stream writable.
    writable_ = (mode & 0x3) != fmOpenRead;
}

TFileStream::~TFileStream() {
    // A stream abandoned by an exception keeps the old file as it was.
    if (!closed_ && writable_ && std::uncaught_exceptions() == uncaught_) {
        try {
            Close();
        } catch (...) {
        }
    }
}

std::int64_t TFileStream::Read(void* buffer, std::int64_t count) { return data_.Read(buffer, count); }

std::int64_t TFileStream::Write(const void* buffer, std::int64_t count) {
    // Read-only or closed streams write 0 bytes, so WriteBuffer raises EWriteError.
    if (!writable_ || closed_) return 0;
    return data_.Write(buffer, count);
}

std::int64_t TFileStream::Seek(std::int64_t offset, TSeekOrigin origin) { return data_.Seek(offset, origin); }

void TFileStream::SetSize(std::int64_t newSize) {
    if (!writable_) throw EWriteError("Stream write error");
    data_.SetSize(newSize);
}

void TFileStream::Close() {
    if (closed_) return;
    // closed_ is set before saving, so a failed save raises once and is neither retried by a
    // second Close nor by the destructor.
    closed_ = true;
    if (writable_) data_.SaveToFile(fileName_);
}

}  // namespace vyn
