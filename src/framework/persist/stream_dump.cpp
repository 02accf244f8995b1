// stream_dump.cpp - a class-free decoder of object streams into JSON.
#include <framework/persist/stream_dump.h>

#include <framework/base/cp1252.h>
#include <framework/base/exceptions.h>
#include <framework/base/format.h>
#include <framework/base/numbers.h>

#include <cstdint>
#include <cctype>
#include <cstring>

namespace vyn {

namespace {

// Members keep the order they are written in, as the output format lists them.
using json = nlohmann::ordered_json;

// Checked when a nested parser is constructed and before each value. Value lists, collection items
// and list payloads all add to the depth.
constexpr int kMaxDepth = 200;

/// A parse failure with the offset (relative to the whole file) where it happened.
struct DumpError {
    // The offset is absolute: it is the parser's `base_` plus its position, so errors inside a
    // nested payload still point into the whole file.
    std::size_t offset;
    std::string reason;
};

// Each byte becomes one code point. A byte at or above 0x80 becomes two bytes: for 0xE9, 0xE9>>6 =
// 3 gives 0xC3, and 0xE9&0x3F = 0x29 gives 0xA9. Only the 8-byte signature goes through here.
std::string latin1ToUtf8(std::string_view bytes) {
    std::string out;
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) out.push_back(static_cast<char>(b));
        else {
            out.push_back(static_cast<char>(0xC0 | (b >> 6)));
            out.push_back(static_cast<char>(0x80 | (b & 0x3F)));
        }
    }
    return out;
}

// Writes two lowercase digits per byte, high nibble first, so 0x1F becomes "1f".
std::string hex(std::string_view bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 15]);
    }
    return out;
}

class Parser {
public:
    Parser(std::string_view data, std::size_t base, int depth) : data_(data), base_(base), depth_(depth) {
        if (depth_ > kMaxDepth) fail("nesting too deep");
    }

    bool atEnd() const { return pos_ >= data_.size(); }
    // Fails at the end of the data instead of returning a sentinel. A loop that waits for a zero
    // terminator therefore reports "unexpected end of stream" when the terminator is missing.
    std::uint8_t peek() {
        need(1);
        return static_cast<std::uint8_t>(data_[pos_]);
    }

    /// Records until the end: object blocks, or one component record first.
    json records() {
        json out = json::array();
        // Any first byte other than 1 is taken as a component record. Every record after it must
        // be an object block.
        if (!atEnd() && peek() != 1) out.push_back(component());
        while (!atEnd()) out.push_back(objectBlock());
        return out;
    }

    json objectBlock() {
        if (u8() != 1) fail("object block expected");
        const std::uint8_t sizeType = u8();
        if (sizeType < 2 || sizeType > 4) fail("block size expected");
        // The size-type byte 2, 3 or 4 selects a 1-, 2- or 4-byte block size. That size is skipped
        // unread, and the block's end is found from its property terminator instead.
        skip(sizeType == 2 ? 1 : sizeType == 3 ? 2 : 4);
        json block = {{"kind", "object"}, {"id", identValue()}, {"class", identValue()}};
        block["properties"] = properties();
        return block;
    }

    json component() {
        const std::string cls = str();
        // The class name must be non-empty and contain only letters, digits and underscores. The
        // name field that follows is not checked.
        if (cls.empty()) fail("component class name expected");
        for (char c : cls)
            if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) fail("component class name expected");
        json rec = {{"kind", "component"}, {"class", cp1252ToUtf8(cls)}, {"name", cp1252ToUtf8(str())}};
        rec["properties"] = properties();
        if (u8() != 0) fail("end of child components expected");  // these components have no children
        return rec;
    }

    [[noreturn]] void fail(const std::string& reason) const { throw DumpError{base_ + pos_, reason}; }

private:
    void need(std::size_t n) {
        // Compares against the bytes remaining rather than computing pos_ + n, so a huge n cannot
        // wrap around.
        if (data_.size() - pos_ < n) fail("unexpected end of stream");
    }
    std::uint8_t u8() {
        need(1);
        return static_cast<std::uint8_t>(data_[pos_++]);
    }
    std::string_view take(std::size_t n) {
        need(n);
        std::string_view v = data_.substr(pos_, n);
        pos_ += n;
        return v;
    }
    void skip(std::size_t n) { take(n); }
    // Assembles little-endian bytes: 0x34 0x12 gives 0x1234. The final cast makes signed types
    // negative when the top bit is set, so a lone 0xFF read as int8 gives -1.
    template <class T> T le() {
        std::string_view b = take(sizeof(T));
        std::make_unsigned_t<T> u = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            u |= static_cast<std::make_unsigned_t<T>>(static_cast<unsigned char>(b[i])) << (8 * i);
        return static_cast<T>(u);
    }
    std::size_t length32() {
        const std::int32_t n = le<std::int32_t>();
        if (n < 0) fail("negative length");
        return static_cast<std::size_t>(n);
    }
    // A one-byte length followed by that many bytes, so at most 255.
    std::string str() { return std::string(take(u8())); }

    std::string identValue() {
        switch (u8()) {
        case 7: return cp1252ToUtf8(str());
        case 8: return "False";
        case 9: return "True";
        case 0: return "Null";
        case 13: return "nil";
        // Steps back one byte so that the reported offset is the offending type byte, not the byte
        // after it.
        default: --pos_; fail("identifier expected");
        }
    }

    json properties() {
        json props = json::array();
        // A zero length byte, which would otherwise be an empty name, ends the property list. The
        // ++pos_ after the loop consumes it, and peek has already shown it is there.
        while (peek() != 0) {
            const std::string name = str();
            props.push_back(property(name));
        }
        ++pos_;
        return props;
    }

    static bool isListProperty(const std::string& name) {
        // Matches "PL" or a name such as "Items.PL". The length test leaves out a bare ".PL".
        return name == "PL" || (name.size() > 3 && name.compare(name.size() - 3, 3, ".PL") == 0);
    }

    json property(const std::string& name) {
        const std::size_t valueStart = pos_;
        json p = {{"name", cp1252ToUtf8(name)}};
        // Only a binary value (type 10) under a list name is decoded as a list payload. Any other
        // value type under such a name is dumped as an ordinary value.
        if (isListProperty(name) && peek() == 10) {
            ++pos_;
            const std::size_t n = length32();
            const std::size_t payloadStart = pos_;
            // The inner parser sees exactly the n payload bytes. Its base is shifted so that its
            // errors carry file offsets.
            Parser inner(take(n), base_ + payloadStart, depth_ + 1);
            p["type"] = "list";
            p["value"] = inner.listPayload();
            return p;
        }
        (void)valueStart;
        auto [type, value] = valueOf();
        p["type"] = type;
        p["value"] = value;
        return p;
    }

    json listPayload() {
        if (u8() != 1) fail("list payload expected");
        const std::uint8_t owns = u8();
        // The owns flag must be the False or True value type, 8 or 9.
        if (owns != 8 && owns != 9) fail("owns-items flag expected");
        json items = json::array();
        while (peek() != 0) items.push_back(objectBlock());
        ++pos_;
        // The payload must end exactly at its last item's terminator; trailing bytes fail.
        if (!atEnd()) fail("bytes after the list payload");
        return {{"owns", owns == 9}, {"items", items}};
    }

    std::pair<std::string, json> valueOf() {
        if (depth_ > kMaxDepth) fail("nesting too deep");
        const std::uint8_t type = u8();
        switch (type) {
        case 0: return {"ident", "Null"};
        case 1: {
            // Nested value lists count towards the depth limit like any other nesting.
            ++depth_;
            json values = json::array();
            while (peek() != 0) {
                auto [t, v] = valueOf();
                values.push_back({{"type", t}, {"value", v}});
            }
            ++pos_;
            --depth_;
            return {"values", values};
        }
        case 2: return {"int", le<std::int8_t>()};
        case 3: return {"int", le<std::int16_t>()};
        case 4: return {"int", le<std::int32_t>()};
        case 5: {
            std::string_view b = take(10);
            // The 10 stored bytes are copied into a zero-filled buffer the size of long double,
            // then narrowed to double for JSON.
            unsigned char raw[sizeof(long double)] = {};
            std::memcpy(raw, b.data(), 10);
            long double v;
            std::memcpy(&v, raw, sizeof v);
            return {"float", static_cast<double>(v)};
        }
        case 6: return {"string", cp1252ToUtf8(str())};
        case 7: return {"ident", cp1252ToUtf8(str())};
        case 8: return {"bool", false};
        case 9: return {"bool", true};
        case 10: return {"binary", hex(take(length32()))};
        case 11: {
            json names = json::array();
            // Names are read until an empty one; that empty name is the set's terminator.
            for (std::string n = str(); !n.empty(); n = str()) names.push_back(cp1252ToUtf8(n));
            return {"set", names};
        }
        case 12: return {"string", cp1252ToUtf8(take(length32()))};
        case 13: return {"nil", nullptr};
        case 14: {
            json items = json::array();
            while (peek() != 0) {
                json item = json::object();
                const std::uint8_t t = peek();
                // An optional integer index (value types 2 to 4) may come before the item's list
                // marker byte 1.
                if (t >= 2 && t <= 4) item["index"] = valueOf().second;
                if (u8() != 1) fail("collection item expected");
                ++depth_;
                item["properties"] = properties();
                --depth_;
                items.push_back(item);
            }
            ++pos_;
            return {"collection", items};
        }
        case 15: {
            const std::uint32_t bits = le<std::uint32_t>();
            float f;
            std::memcpy(&f, &bits, 4);
            return {"single", f};
        }
        // A 64-bit integer with four implied decimals: 123456 becomes 12.3456.
        case 16: return {"currency", static_cast<double>(le<std::int64_t>()) / 10000.0};
        case 17: {
            const std::uint64_t bits = le<std::uint64_t>();
            double d;
            std::memcpy(&d, &bits, 8);
            return {"date", d};
        }
        case 18: {
            const std::size_t n = length32();
            // Checks that all n two-byte units are present before allocating: n = 3 needs 6 bytes.
            need(n * 2);
            std::u16string units(n, u'\0');
            for (auto& unit : units) unit = le<std::uint16_t>();
            return {"string", utf16ToUtf8(units)};
        }
        case 19: return {"int64", le<std::int64_t>()};
        default: --pos_; fail(Format("unknown value type %d", {static_cast<int>(type)}));
        }
    }

    std::string_view data_;
    std::size_t base_;
    int depth_;
    std::size_t pos_ = 0;
};

}  // namespace

// An empty input, or one that starts with byte 1, is parsed once with no signature; empty input
// gives an empty record array. Otherwise the input is first parsed unsigned from offset 0. If that
// fails, the first 8 bytes are taken as a signature and parsing starts at offset 8, and a failure
// there is the one reported. Inputs shorter than 8 bytes report the unsigned failure instead.
json dumpObjectStream(std::string_view bytes) {
    auto parseFrom = [&](std::size_t offset) { return Parser(bytes.substr(offset), offset, 0).records(); };
    try {
        if (bytes.empty() || static_cast<unsigned char>(bytes[0]) == 1) return {{"signature", nullptr}, {"records", parseFrom(0)}};
        DumpError unsignedError{0, {}};
        try {
            return {{"signature", nullptr}, {"records", parseFrom(0)}};
        } catch (const DumpError& e) {
            unsignedError = e;
        }
        if (bytes.size() < 8) throw unsignedError;
        return {{"signature", latin1ToUtf8(bytes.substr(0, 8))}, {"records", parseFrom(8)}};
    } catch (const DumpError& e) {
        // Every parse failure leaves this function as an EReadError carrying the absolute offset
        // and the reason.
        throw EReadError(Format("Invalid object stream at offset %d: %s", {static_cast<long long>(e.offset), e.reason}));
    }
}

}  // namespace vyn
