// stream_tokenizer.h - the values of the object-stream format read one at a
// time, each with the offset in its file where it starts. The object reader
// and the class-free dump both read through it, so a damaged stream is
// described the same way by both: the offset and what was expected there.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <framework/streams/stream.h>

namespace vyn {

/// The type byte that opens every value.
enum TValueType : std::uint8_t {
    vaNull = 0,
    vaList = 1,
    vaInt8 = 2,
    vaInt16 = 3,
    vaInt32 = 4,
    vaExtended = 5,
    vaString = 6,
    vaIdent = 7,
    vaFalse = 8,
    vaTrue = 9,
    vaBinary = 10,
    vaSet = 11,
    vaLString = 12,
    vaNil = 13,
    vaCollection = 14,
    vaSingle = 15,
    vaCurrency = 16,
    vaDate = 17,
    vaWString = 18,
    vaInt64 = 19,
};
constexpr int kValueTypeCount = 20;

/// One value as the stream holds it. A list or a collection is only its type
/// byte: what it holds follows as further values.
struct TStreamToken {
    TValueType Type = vaNull;
    /// Where its type byte lies in the file.
    std::int64_t Offset = 0;
    /// The integer forms; a currency in units of 1/10000 as stored.
    std::int64_t Int = 0;
    /// Extended, single and date values.
    long double Float = 0;
    /// Short and long strings and identifiers (Windows-1252 bytes as stored),
    /// wide strings (as UTF-8), binary bytes.
    std::string Text;
    /// The element names of a set.
    std::vector<std::string> Names;

    bool isInteger() const { return Type == vaInt8 || Type == vaInt16 || Type == vaInt32 || Type == vaInt64; }
};

/// Bytes cut out of a file (a list's payload inside an object stream) that
/// know where in that file their first byte lies, so that errors met while
/// reading them name offsets in the file.
class TPayloadStream : public TMemoryStream {
public:
    TPayloadStream(std::string_view bytes, std::int64_t origin) : TMemoryStream(bytes), origin_(origin) {}
    std::int64_t Origin() const { return origin_; }

private:
    std::int64_t origin_;
};

/// Reads object-stream values from a stream. Offsets count in the file the
/// stream belongs to (a TPayloadStream knows its place in it). Every failure
/// is an EReadError "Invalid object stream at offset %d: %s", the reason
/// saying what was expected there and what was found.
class TStreamTokenizer {
public:
    explicit TStreamTokenizer(TStream& stream);

    TStream& stream() { return stream_; }
    /// The offset in the file of the next byte.
    std::int64_t Offset() { return origin_ + stream_.Position(); }
    /// Moves to a file offset inside this stream.
    void Seek(std::int64_t offset) { stream_.SetPosition(offset - origin_); }
    bool AtEnd() { return stream_.Position() >= stream_.Size(); }

    /// The text of every failure: "Invalid object stream at offset %d: %s".
    static std::string At(std::int64_t offset, const std::string& reason);
    [[noreturn]] void Fail(std::int64_t offset, const std::string& reason) const;
    /// "<expected> expected, found <found>" at `offset`.
    [[noreturn]] void Expected(std::int64_t offset, std::string_view expected, std::string_view found) const;

    /// The next byte without taking it; at the end of the stream the failure
    /// says that `expected` was expected.
    std::uint8_t PeekByte(std::string_view expected);
    std::uint8_t ReadByte(std::string_view expected);
    /// `count` bytes, all of them or a failure naming `expected`.
    std::string ReadBytes(std::int64_t count, std::string_view expected);
    /// A length byte and as many characters (names of properties, classes, set elements).
    std::string ReadStr(std::string_view expected);
    /// The byte after a property is the length of the next name, or 0 ending the list.
    bool EndOfList() { return PeekByte("a property or the end of the list") == vaNull; }

    /// A type byte; an unknown one fails.
    TValueType ReadType(std::string_view expected = "a value");
    TValueType PeekType(std::string_view expected = "a value");
    /// A type byte that must be `type`; `expected` names what it stands for.
    void ExpectType(TValueType type, std::string_view expected);
    /// One value: its type byte and what follows it (for lists and
    /// collections, only the type byte).
    TStreamToken ReadValue(std::string_view expected = "a value");
    /// One value of any type with everything it holds.
    void SkipValue();
    /// An integer of any width; another value fails.
    std::int64_t ReadInteger(std::string_view expected);
    /// An identifier, or the bytes 8, 9, 0, 13 as "False", "True", "Null",
    /// "nil"; another value fails.
    std::string ReadIdent(std::string_view expected);

    /// Counts nested lists, blocks and payloads across every tokenizer of the
    /// thread; streams nested deeper than any file of the program come from
    /// damaged or hostile files and fail before the stack runs out.
    class Nesting {
    public:
        explicit Nesting(TStreamTokenizer& tokenizer);
        ~Nesting();
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;
    };

    /// The text of an identifier value, or of the bytes 8, 9, 0, 13 ("False",
    /// "True", "Null", "nil"); false for any other value.
    static bool IdentText(TStreamToken& value, std::string& text);
    /// The words for a value type in messages ("a 32-bit integer", "a short string").
    static std::string describe(TValueType type);

private:
    template <class T> T readLE(std::string_view expected);
    std::int64_t readLength(std::int64_t unit, std::string_view expected);

    TStream& stream_;
    std::int64_t origin_;
};

/// Puts the file's name before the message of an error met while reading it
/// ("job.mzt: Invalid object stream at offset 57: ...").
void nameStreamFile(EStreamError& error, const std::string& fileName);
/// The message of an error met while reading `fileName`, without the file's
/// name in front (for callers that name the file their own way).
std::string messageWithoutFile(const std::exception& error, const std::string& fileName);

}  // namespace vyn
