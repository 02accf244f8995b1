// stream_dump.cpp - a class-free decoder of object streams into JSON.
#include <cli/stream_dump.h>

#include <framework/base/cp1252.h>
#include <framework/base/exceptions.h>
#include <framework/persist/stream_tokenizer.h>
#include <framework/streams/stream.h>

#include <cctype>
#include <cstdint>

namespace vyn {

namespace {

// Members keep the order they are written in, as the output format lists them.
using json = nlohmann::ordered_json;

// Each byte becomes the code point of the same value; e.g. 0xE9 gives C3 A9 and bytes below 0x80
// stay as they are. Used only for the eight signature bytes.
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

// Two lowercase digits per byte, high nibble first; e.g. 0xAB gives "ab".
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

// "PL" or any name ending in ".PL", such as "Items.PL"; ".PL" alone has nothing before the suffix
// and does not match.
bool isListProperty(const std::string& name) {
    return name == "PL" || (name.size() > 3 && name.compare(name.size() - 3, 3, ".PL") == 0);
}

/// Walks the records of one stream; the values come from the tokenizer that
/// the object reader uses too.
class Dumper {
public:
    explicit Dumper(TStream& stream) : t_(stream) {}

    /// Records until the end: object blocks, or one component record first.
    json records() {
        json out = json::array();
        // A stream not starting with vaList opens with one component record; everything after it
        // is read as object blocks until the end.
        if (!t_.AtEnd() && t_.PeekByte("a record") != vaList) out.push_back(component());
        while (!t_.AtEnd()) out.push_back(objectBlock());
        return out;
    }

    /// A list's payload: the owns-items flag and its items, filling the payload exactly.
    json listPayload() {
        // The payload must hold exactly this list; bytes after its end marker are an error.
        t_.ExpectType(vaList, "the item list");
        const TStreamToken owns = t_.ReadValue("the owns-items flag");
        if (owns.Type != vaFalse && owns.Type != vaTrue)
            t_.Expected(owns.Offset, "the owns-items flag (False or True)", TStreamTokenizer::describe(owns.Type));
        json items = json::array();
        while (t_.PeekByte("an object block or the end of the list") != vaNull) items.push_back(objectBlock());
        t_.ReadByte("the end of the list");
        if (!t_.AtEnd()) t_.Expected(t_.Offset(), "the end of the list payload", "more bytes");
        return {{"owns", owns.Type == vaTrue}, {"items", items}};
    }

private:
    json objectBlock() {
        TStreamTokenizer::Nesting nested(t_);
        t_.ExpectType(vaList, "an object block");
        // The block size is read past; the block ends at the terminator of its properties.
        t_.ReadInteger("the size of the object block");
        json block = {{"kind", "object"}};
        block["id"] = cp1252ToUtf8(t_.ReadIdent("the identifier of the object"));
        block["class"] = cp1252ToUtf8(t_.ReadIdent("the class of the object"));
        block["properties"] = properties();
        return block;
    }

    json component() {
        // The start offset is kept so that a bad class name is reported where the name begins.
        const std::int64_t offset = t_.Offset();
        const std::string cls = t_.ReadStr("the class name of a component record");
        bool name = !cls.empty();
        // The class name must be non-empty and made only of letters, digits or underscores.
        for (char c : cls) name = name && (std::isalnum(static_cast<unsigned char>(c)) || c == '_');
        if (!name) t_.Expected(offset, "the class name of a component record", "\"" + cp1252ToUtf8(cls) + "\"");
        json rec = {{"kind", "component"}, {"class", cp1252ToUtf8(cls)}};
        rec["name"] = cp1252ToUtf8(t_.ReadStr("the name of the component"));
        rec["properties"] = properties();
        // These components have no children.
        const std::int64_t end = t_.Offset();
        if (const std::uint8_t b = t_.ReadByte("the end of the child components"); b != vaNull)
            t_.Expected(end, "the end of the child components", "a child component");
        return rec;
    }

    json properties() {
        // Name-value pairs are read until the list end, and then the end marker is consumed.
        json props = json::array();
        while (!t_.EndOfList()) props.push_back(property(t_.ReadStr("a property name")));
        t_.ReadByte("the end of the properties");
        return props;
    }

    json property(const std::string& name) {
        json p = {{"name", cp1252ToUtf8(name)}};
        // A list property holding a binary value is decoded as a nested list payload; any other
        // value takes the generic path.
        if (isListProperty(name) && t_.PeekType() == vaBinary) {
            const TStreamToken payload = t_.ReadValue();
            // The inner stream carries the file offset of the payload's first byte, so errors
            // inside it report offsets in the whole file.
            TPayloadStream inner(payload.Text, payload.Offset + 5);  // after the type byte and the length
            TStreamTokenizer::Nesting nested(t_);
            p["type"] = "list";
            p["value"] = Dumper(inner).listPayload();
            return p;
        }
        auto [type, value] = valueOf();
        p["type"] = type;
        p["value"] = value;
        return p;
    }

    std::pair<std::string, json> valueOf() {
        const TStreamToken v = t_.ReadValue();
        switch (v.Type) {
        case vaNull: return {"ident", "Null"};
        case vaList: {
            TStreamTokenizer::Nesting nested(t_);
            json values = json::array();
            // Nested lists recurse through valueOf up to the vaNull end marker.
            while (t_.PeekByte("a value or the end of the list") != vaNull) {
                auto [type, value] = valueOf();
                values.push_back({{"type", type}, {"value", value}});
            }
            t_.ReadByte("the end of the list");
            return {"values", values};
        }
        case vaInt8:
        case vaInt16:
        case vaInt32: return {"int", v.Int};
        case vaInt64: return {"int64", v.Int};
        case vaExtended: return {"float", static_cast<double>(v.Float)};
        case vaString:
        case vaLString: return {"string", cp1252ToUtf8(v.Text)};
        case vaWString: return {"string", v.Text};
        case vaIdent: return {"ident", cp1252ToUtf8(v.Text)};
        case vaFalse: return {"bool", false};
        case vaTrue: return {"bool", true};
        case vaBinary: return {"binary", hex(v.Text)};
        case vaSet: {
            json names = json::array();
            for (const std::string& n : v.Names) names.push_back(cp1252ToUtf8(n));
            return {"set", names};
        }
        case vaNil: return {"nil", nullptr};
        case vaCollection: {
            TStreamTokenizer::Nesting nested(t_);
            json items = json::array();
            while (t_.PeekByte("a collection item or the end of the collection") != vaNull) {
                // An item may open with an integer index; without one the "index" key is absent.
                json item = json::object();
                if (const TValueType t = t_.PeekType("a collection item"); t == vaInt8 || t == vaInt16 || t == vaInt32)
                    item["index"] = t_.ReadValue().Int;
                t_.ExpectType(vaList, "a collection item");
                item["properties"] = properties();
                items.push_back(item);
            }
            t_.ReadByte("the end of the collection");
            return {"collection", items};
        }
        case vaSingle: return {"single", static_cast<float>(v.Float)};
        // Currency is stored as an integer scaled by 10000; e.g. 12345 becomes 1.2345.
        case vaCurrency: return {"currency", static_cast<double>(v.Int) / 10000.0};
        case vaDate: return {"date", static_cast<double>(v.Float)};
        }
        // Reached only for a type that has no case in the switch.
        return {"nil", nullptr};
    }

    TStreamTokenizer t_;
};

json recordsFrom(std::string_view bytes, std::size_t offset) {
    // The substream starts at offset but keeps file offsets for its messages.
    TPayloadStream stream(bytes.substr(offset), static_cast<std::int64_t>(offset));
    return Dumper(stream).records();
}

}  // namespace

json dumpObjectStream(std::string_view bytes) {
    // Empty input, or input starting with vaList, is read from byte 0 with no signature, and its
    // errors propagate.
    if (bytes.empty() || static_cast<unsigned char>(bytes[0]) == vaList)
        return {{"signature", nullptr}, {"records", recordsFrom(bytes, 0)}};
    try {
        return {{"signature", nullptr}, {"records", recordsFrom(bytes, 0)}};
    } catch (const EReadError&) {
        // Any other input is first tried from byte 0. On a read error, inputs of 8 bytes or more
        // are read again with those 8 bytes as the signature; shorter ones rethrow.
        if (bytes.size() < 8) throw;
    }
    return {{"signature", latin1ToUtf8(bytes.substr(0, 8))}, {"records", recordsFrom(bytes, 8)}};
}

}  // namespace vyn
