// stream.h - byte streams: the abstract TStream, memory streams and file streams.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <framework/base/exceptions.h>

namespace vyn {

enum TSeekOrigin { soBeginning, soCurrent, soEnd };

/// File stream modes: an access mode or'ed with a share mode, or fmCreate.
enum : std::uint16_t {
    fmOpenRead = 0x0000,
    fmOpenWrite = 0x0001,
    fmOpenReadWrite = 0x0002,
    fmShareCompat = 0x0000,
    fmShareExclusive = 0x0010,
    fmShareDenyWrite = 0x0020,
    fmShareDenyRead = 0x0030,
    fmShareDenyNone = 0x0040,
    fmCreate = 0xFFFF,
};

/// A sequence of bytes with a position. Read/Write move as many bytes as they
/// can and return the count; ReadBuffer/WriteBuffer insist on the whole count
/// and raise EReadError "Stream read error" / EWriteError "Stream write error".
class TStream {
public:
    TStream() = default;
    TStream(const TStream&) = delete;
    TStream& operator=(const TStream&) = delete;
    virtual ~TStream() = default;

    virtual std::int64_t Read(void* buffer, std::int64_t count) = 0;
    virtual std::int64_t Write(const void* buffer, std::int64_t count) = 0;
    virtual std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) = 0;

    std::int64_t Position() { return Seek(0, soCurrent); }
    void SetPosition(std::int64_t pos) { Seek(pos, soBeginning); }
    virtual std::int64_t Size();
    /// Raises EStreamError for streams that cannot change their size.
    virtual void SetSize(std::int64_t newSize);

    void ReadBuffer(void* buffer, std::int64_t count);
    void WriteBuffer(const void* buffer, std::int64_t count);
    /// Copies `count` bytes from the source's position; count 0 copies the
    /// whole source from its beginning. Returns the number copied.
    std::int64_t CopyFrom(TStream& source, std::int64_t count);

    // Convenience for byte-oriented callers.
    void writeBytes(std::string_view bytes) { WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size())); }
    std::string readBytes(std::int64_t count);
};

/// A stream over one block of memory. The block belongs to the derived class
/// (TMemoryStream owns and grows it; other streams may point it at memory of
/// their user through SetPointer).
class TCustomMemoryStream : public TStream {
public:
    std::int64_t Read(void* buffer, std::int64_t count) override;
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
    std::int64_t Size() override { return size_; }

    char* Memory() { return memory_; }
    const char* Memory() const { return memory_; }
    /// The bytes as text (a copy).
    std::string bytes() const { return std::string(memory_ ? memory_ : "", static_cast<std::size_t>(size_)); }

    void SaveToStream(TStream& stream);
    /// Writes the whole block to a file, atomically (temporary file + rename).
    void SaveToFile(const std::string& fileName);

protected:
    void SetPointer(char* memory, std::int64_t size);
    std::int64_t position_ = 0;

private:
    char* memory_ = nullptr;
    std::int64_t size_ = 0;
};

/// A growable stream in memory.
class TMemoryStream : public TCustomMemoryStream {
public:
    TMemoryStream() = default;
    explicit TMemoryStream(std::string_view initial);

    std::int64_t Write(const void* buffer, std::int64_t count) override;
    void SetSize(std::int64_t newSize) override;
    void Clear();
    /// Replaces the content by the whole of `stream` (from its beginning); position 0.
    void LoadFromStream(TStream& stream);
    /// Replaces the content by a file's bytes; EFOpenError "Cannot open file \"%s\"".
    void LoadFromFile(const std::string& fileName);

private:
    std::vector<char> buffer_;
};

/// A stream over a file. Opened for reading (fmOpenRead, any share mode) the
/// file must exist: EFOpenError "Cannot open file \"%s\"". fmCreate starts an
/// empty file, or EFCreateError "Cannot create file \"%s\". No such file or
/// directory" without its folder. Writable streams keep the bytes and replace the file
/// atomically (temporary file in the same folder, then rename) when closed, so
/// a failure never leaves a half-written file. Call Close() to learn whether
/// that commit worked; the destructor commits too but cannot report a failure,
/// and commits nothing while an exception raised after opening is unwinding.
/// Share modes are accepted for compatibility; POSIX has no mandatory locks.
class TFileStream : public TStream {
public:
    TFileStream(const std::string& fileName, std::uint16_t mode);
    ~TFileStream() override;

    std::int64_t Read(void* buffer, std::int64_t count) override;
    std::int64_t Write(const void* buffer, std::int64_t count) override;
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
    std::int64_t Size() override { return data_.Size(); }
    void SetSize(std::int64_t newSize) override;

    const std::string& FileName() const { return fileName_; }
    /// Commits a writable stream's bytes to the file (raises EFCreateError on failure).
    void Close();

private:
    std::string fileName_;
    TMemoryStream data_;
    bool writable_ = false;
    bool closed_ = false;
    int uncaught_ = 0;
};

}  // namespace vyn
