// stream_tokenizer.cpp - object-stream values with their offsets.
#include <framework/persist/stream_tokenizer.h>

#include <cmath>
#include <cstring>
#include <limits>

#include <framework/base/cp1252.h>
#include <framework/base/format.h>

namespace vyn {

// Extended values are copied as 10 raw bytes into a long double. That only yields the stored
// number when long double is the 80-bit format with a 64-bit mantissa.
static_assert(std::numeric_limits<long double>::digits == 64, "extended floats need the 80-bit long double");

namespace {

// Deeply nested lists come from hostile files only; stop before the recursion
// exhausts the stack. Nested payloads are read by tokenizers of their own, so
// the count belongs to the thread.
constexpr int kMaxNesting = 200;
// Shared by every tokenizer on the thread. Guards are created and destroyed in nested order, so
// the count returns to its earlier value after each value is skipped or after a failure.
thread_local int nesting = 0;

std::string bytesLeft(std::int64_t left) {
    // Gives, for example, "only 1 byte before the end of the stream"; zero or a negative count
    // reads "the end of the stream".
    if (left <= 0) return "the end of the stream";
    return Format("only %d %s before the end of the stream", {static_cast<long long>(left), left == 1 ? "byte" : "bytes"});
}

// The 10 bytes of an 80-bit float. Encodings the processor does not treat as
// numbers (an exponent without the explicit integer bit) read as NaN, so that
// they are refused like any other value that is not a number.
long double extendedOf(const std::string& bytes) {
    // Zero-filled, so any bytes of a wider long double beyond the ten stored ones are zero.
    unsigned char raw[sizeof(long double)] = {};
    std::memcpy(raw, bytes.data(), 10);
    // The 15-bit exponent comes from bytes 8 and 9 with the sign bit masked off. The explicit
    // integer bit is the top bit of byte 7, so a nonzero exponent with byte 7 below 0x80 reads as
    // NaN.
    const unsigned exponent = (static_cast<unsigned>(raw[9] & 0x7F) << 8) | raw[8];
    if (exponent != 0 && (raw[7] & 0x80) == 0) return std::numeric_limits<long double>::quiet_NaN();
    long double v;
    std::memcpy(&v, raw, sizeof v);
    return v;
}

}  // namespace

TStreamTokenizer::TStreamTokenizer(TStream& stream) : stream_(stream), origin_(0) {
    // A payload stream supplies its origin; for any other stream the origin stays 0.
    if (const auto* payload = dynamic_cast<const TPayloadStream*>(&stream)) origin_ = payload->Origin();
}

std::string TStreamTokenizer::At(std::int64_t offset, const std::string& reason) {
    return Format("Invalid object stream at offset %d: %s", {static_cast<long long>(offset), reason});
}

void TStreamTokenizer::Fail(std::int64_t offset, const std::string& reason) const { throw EReadError(At(offset, reason)); }

// Builds messages of the form "<expected> expected, found <found>" at the given offset.
void TStreamTokenizer::Expected(std::int64_t offset, std::string_view expected, std::string_view found) const {
    Fail(offset, std::string(expected) + " expected, found " + std::string(found));
}

std::string TStreamTokenizer::describe(TValueType type) {
    switch (type) {
    case vaNull: return "the end of a list";
    case vaList: return "a list";
    case vaInt8: return "an 8-bit integer";
    case vaInt16: return "a 16-bit integer";
    case vaInt32: return "a 32-bit integer";
    case vaExtended: return "an extended float";
    case vaString: return "a short string";
    case vaIdent: return "an identifier";
    case vaFalse: return "False";
    case vaTrue: return "True";
    case vaBinary: return "binary data";
    case vaSet: return "a set";
    case vaLString: return "a long string";
    case vaNil: return "nil";
    case vaCollection: return "a collection";
    case vaSingle: return "a single float";
    case vaCurrency: return "a currency value";
    case vaDate: return "a date";
    case vaWString: return "a wide string";
    case vaInt64: return "a 64-bit integer";
    }
    // Reached for bytes that are not enumerators, so the message still names the number.
    return Format("the unknown value type %d", {static_cast<int>(type)});
}

std::uint8_t TStreamTokenizer::PeekByte(std::string_view expected) {
    const std::int64_t offset = Offset();
    std::uint8_t b = 0;
    if (stream_.Read(&b, 1) != 1) Expected(offset, expected, "the end of the stream");
    // Steps back over the byte it read, so the stream's position is unchanged when the call
    // returns.
    stream_.Seek(-1, soCurrent);
    return b;
}

std::uint8_t TStreamTokenizer::ReadByte(std::string_view expected) {
    const std::int64_t offset = Offset();
    std::uint8_t b = 0;
    if (stream_.Read(&b, 1) != 1) Expected(offset, expected, "the end of the stream");
    return b;
}

std::string TStreamTokenizer::ReadBytes(std::int64_t count, std::string_view expected) {
    const std::int64_t offset = Offset();
    const std::int64_t left = stream_.Size() - stream_.Position();
    // Checked against the bytes remaining before allocating. A count that is too large fails at
    // the offset where the bytes would start, and the message states how many bytes are left.
    if (count > left) Expected(offset, expected, bytesLeft(left));
    std::string out(static_cast<std::size_t>(count), '\0');
    stream_.ReadBuffer(out.data(), count);
    return out;
}

std::string TStreamTokenizer::ReadStr(std::string_view expected) {
    const std::uint8_t n = ReadByte(expected);
    // When the length byte runs past the end, the size is added to the expectation. The message
    // becomes, for example, "a property name of 5 bytes expected, found only 2 bytes before the
    // end of the stream".
    if (n > stream_.Size() - stream_.Position())
        return ReadBytes(n, Format("%s of %d %s", {std::string(expected), static_cast<int>(n), n == 1 ? "byte" : "bytes"}));
    return ReadBytes(n, expected);
}

template <class T> T TStreamTokenizer::readLE(std::string_view expected) {
    const std::string b = ReadBytes(sizeof(T), expected);
    std::make_unsigned_t<T> u = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        u |= static_cast<std::make_unsigned_t<T>>(static_cast<unsigned char>(b[i])) << (8 * i);
    return static_cast<T>(u);
}

// A 32-bit count of `unit`-byte elements that must all be there.
std::int64_t TStreamTokenizer::readLength(std::int64_t unit, std::string_view expected) {
    const std::int64_t offset = Offset();
    const std::int64_t n = readLE<std::int32_t>(Format("the length of %s", {std::string(expected)}));
    // A negative length fails at the offset of the length field itself.
    if (n < 0) Expected(offset, Format("the length of %s", {std::string(expected)}), Format("%d", {static_cast<long long>(n)}));
    const std::int64_t left = stream_.Size() - stream_.Position();
    // n is at most 2^31-1 and unit is 1 or 2, so the product cannot overflow int64. The shortfall
    // is reported at the offset just after the length field: a wide string of n = 3 needs 6 bytes.
    if (n * unit > left)
        Expected(Offset(), Format("%s of %d bytes", {std::string(expected), static_cast<long long>(n * unit)}),
                 bytesLeft(left));
    return n;
}

TValueType TStreamTokenizer::ReadType(std::string_view expected) {
    const std::int64_t offset = Offset();
    const std::uint8_t b = ReadByte(expected);
    // A byte at or beyond the known types fails at the type byte's own offset, because `offset` is
    // taken before the read.
    if (b >= kValueTypeCount) Expected(offset, expected, describe(static_cast<TValueType>(b)));
    return static_cast<TValueType>(b);
}

TValueType TStreamTokenizer::PeekType(std::string_view expected) {
    const TValueType t = ReadType(expected);
    // ReadType has already checked the byte, so the step back leaves the stream at the type byte.
    stream_.Seek(-1, soCurrent);
    return t;
}

void TStreamTokenizer::ExpectType(TValueType type, std::string_view expected) {
    const std::int64_t offset = Offset();
    const TValueType found = ReadType(expected);
    // The mismatch is reported at the type byte, not after it.
    if (found != type) Expected(offset, expected, describe(found));
}

TStreamToken TStreamTokenizer::ReadValue(std::string_view expected) {
    TStreamToken t;
    t.Offset = Offset();
    t.Type = ReadType(expected);
    const std::string what = describe(t.Type);
    switch (t.Type) {
    case vaNull:
    case vaList:
    case vaNil:
    // These four types carry only their type byte. The nested content of a list or collection is
    // left for the caller, as SkipValue does.
    case vaCollection: break;
    case vaFalse: t.Int = 0; break;
    case vaTrue: t.Int = 1; break;
    case vaInt8: t.Int = readLE<std::int8_t>(what); break;
    case vaInt16: t.Int = readLE<std::int16_t>(what); break;
    case vaInt32: t.Int = readLE<std::int32_t>(what); break;
    case vaInt64: t.Int = readLE<std::int64_t>(what); break;
    // Left as the raw scaled integer; no division by 10000 happens here.
    case vaCurrency: t.Int = readLE<std::int64_t>(what); break;
    case vaExtended: t.Float = extendedOf(ReadBytes(10, what)); break;
    case vaSingle: {
        const std::uint32_t bits = readLE<std::uint32_t>(what);
        float f;
        std::memcpy(&f, &bits, 4);
        t.Float = f;
        break;
    }
    case vaDate: {
        const std::uint64_t bits = readLE<std::uint64_t>(what);
        double d;
        std::memcpy(&d, &bits, 8);
        t.Float = d;
        break;
    }
    case vaString:
    case vaIdent: t.Text = ReadStr(what); break;
    case vaLString:
    // readLength has already checked that all the bytes are present, so ReadBytes does not fail on
    // the size.
    case vaBinary: t.Text = ReadBytes(readLength(1, what), what); break;
    case vaWString: {
        const std::int64_t n = readLength(2, what);
        std::u16string units(static_cast<std::size_t>(n), u'\0');
        for (auto& unit : units) unit = readLE<std::uint16_t>(what);
        t.Text = utf16ToUtf8(units);
        break;
    }
    case vaSet:
        for (std::string n = ReadStr("a set element or the end of the set"); !n.empty();
             n = ReadStr("a set element or the end of the set"))
            t.Names.push_back(std::move(n));
        break;
    }
    return t;
}

void TStreamTokenizer::SkipValue() {
    // Each recursive level holds one guard, so more than kMaxNesting nested values fail before the
    // stack runs out.
    Nesting nested(*this);
    const TStreamToken t = ReadValue();
    if (t.Type == vaList) {
        while (PeekByte("a value or the end of the list") != vaNull) SkipValue();
        ReadByte("the end of the list");
    } else if (t.Type == vaCollection) {
        while (PeekByte("a collection item or the end of the collection") != vaNull) {
            if (const TValueType index = PeekType("a collection item");
                index == vaInt8 || index == vaInt16 || index == vaInt32)
                ReadValue();
            ExpectType(vaList, "a collection item");
            while (!EndOfList()) {
                ReadStr("a property name");
                SkipValue();
            }
            // Consumes the zero byte that ends the item's properties; the one after the loop ends
            // the collection.
            ReadByte("the end of the collection item");
        }
        ReadByte("the end of the collection");
    }
}

std::int64_t TStreamTokenizer::ReadInteger(std::string_view expected) {
    const TStreamToken t = ReadValue(expected);
    // Fails at the token's own offset, naming the kind of value that was found.
    if (!t.isInteger()) Expected(t.Offset, expected, describe(t.Type));
    return t.Int;
}

bool TStreamTokenizer::IdentText(TStreamToken& value, std::string& text) {
    switch (value.Type) {
    // Moves the text out of the token, so `value.Text` must not be used after a true result.
    case vaIdent: text = std::move(value.Text); return true;
    case vaFalse: text = "False"; return true;
    case vaTrue: text = "True"; return true;
    case vaNull: text = "Null"; return true;
    case vaNil: text = "nil"; return true;
    default: return false;
    }
}

std::string TStreamTokenizer::ReadIdent(std::string_view expected) {
    TStreamToken t = ReadValue(expected);
    std::string text;
    if (!IdentText(t, text)) Expected(t.Offset, expected, describe(t.Type));
    return text;
}

TStreamTokenizer::Nesting::Nesting(TStreamTokenizer& tokenizer) {
    if (++nesting > kMaxNesting) {
        // Undoes the increment before throwing: a constructor that throws never runs its
        // destructor, so the count would otherwise stay raised.
        --nesting;
        tokenizer.Fail(tokenizer.Offset(), Format("nesting too deep (more than %d levels)", {kMaxNesting}));
    }
}

TStreamTokenizer::Nesting::~Nesting() { --nesting; }

void nameStreamFile(EStreamError& error, const std::string& fileName) {
    // Prefixes the message with "<fileName>: ". messageWithoutFile below strips exactly this
    // prefix.
    error.SetMessage(fileName + ": " + error.Message());
}

std::string messageWithoutFile(const std::exception& error, const std::string& fileName) {
    const std::string_view message = error.what();
    const std::string prefix = fileName + ": ";
    // Only an exact "<fileName>: " prefix is removed: "a.dat: bad" with file "a.dat" gives "bad".
    // Any other message is returned unchanged.
    if (message.substr(0, prefix.size()) == prefix) return std::string(message.substr(prefix.size()));
    return std::string(message);
}

}  // namespace vyn
