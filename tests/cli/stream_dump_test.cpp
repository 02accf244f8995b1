// stream_dump_test.cpp - the class-free JSON decoding of object-stream files.
#include <cli/stream_dump.h>

#include <framework/base/exceptions.h>
#include <framework/persist/object_stream.h>
#include <framework/persist/persist_component.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vyn {
namespace {

// A persistent class with one field of each scalar kind plus an owning list, used to see how each
// kind is labelled in the class-free dump.
class TDumpItem : public TYarvPersistent {
    VYN_CLASS(TDumpItem)
public:
    std::string FName;
    double FPrice = 0;
    bool FOn = false;
    std::int64_t FBig = 0;
    // The list is created owning its items, which the dump reports as "owns": true.
    std::unique_ptr<TYarvPersistList> FOptions = std::make_unique<TYarvPersistList>(true);
    TYarvPersistList* Options() const { return FOptions.get(); }
    void SetOptions(TYarvPersistList*) {}
    void GetSignature(TSignature& s) const override { s = makeSignature("DUMP\xE9SIG"); }
};
// The Options property is written as a list. The dump labels it "Options.PL", type "list", with
// its items as nested records.
VYN_IMPLEMENT_CLASS(TDumpItem, TYarvPersistent) {
    b.field("Name", &TDumpItem::FName);
    b.field("Price", &TDumpItem::FPrice);
    b.field("On", &TDumpItem::FOn).def(false);
    // The explicit ti::Int64 type makes Big dump with type "int64". 1LL << 40 comes out as
    // 1099511627776.
    b.field("Big", &TDumpItem::FBig, ti::Int64());
    b.prop("Options", &TDumpItem::Options, &TDumpItem::SetOptions);
}

// A component with a single integer property, used to check the component record form, which has a
// name but no id.
class TDumpComp : public TYARVPersistComponent {
    VYN_CLASS(TDumpComp)
public:
    using TYARVPersistComponent::TYARVPersistComponent;
    int FLevel = 0;
};
VYN_IMPLEMENT_CLASS(TDumpComp, TYARVPersistComponent) { b.field("Level", &TDumpComp::FLevel).def(0); }

// The decoder knows none of these classes, yet it recovers the class names, the property names,
// the value types and the nested list item.
TEST(StreamDump, SignedObjectWithNestedListAndEveryScalarKind) {
    TDumpItem item;
    item.FName = "Caf\xE9";
    item.FPrice = 2.5;
    item.FOn = true;
    item.FBig = 1LL << 40;
    item.FOptions->Add(new TYarvPersistent);
    TMemoryStream s;
    item.SaveToStreamSigned(s, {});
    const auto j = dumpObjectStream(s.bytes());
    // The expected JSON shows the byte 0xE9 in both the signature and Name decoded as U+00E9.
    const auto expected = nlohmann::ordered_json::parse(R"({
      "signature": "DUMP\u00e9SIG",
      "records": [{"kind": "object", "id": "", "class": "TDumpItem", "properties": [
        {"name": "Name", "type": "string", "value": "Caf\u00e9"},
        {"name": "Price", "type": "float", "value": 2.5},
        {"name": "On", "type": "bool", "value": true},
        {"name": "Big", "type": "int64", "value": 1099511627776},
        {"name": "Options.PL", "type": "list", "value": {"owns": true, "items": [
          {"kind": "object", "id": "", "class": "TYP", "properties": []}]}}]}]})");
    EXPECT_EQ(j, expected) << j.dump(1);
}

// SaveToStream writes no signature, so "signature" is null. The object appended afterwards becomes
// a second record.
TEST(StreamDump, ComponentRecordWithAndWithoutSignatureAndTrailingObject) {
    TDumpComp comp(nullptr);
    comp.SetName("Comp1");
    comp.FLevel = 300;
    TMemoryStream s;
    comp.SaveToStream(s);
    TYarvPersistent().SaveToStream(s);  // data appended after the record
    const auto j = dumpObjectStream(s.bytes());
    EXPECT_TRUE(j["signature"].is_null());
    ASSERT_EQ(j["records"].size(), 2u);
    EXPECT_EQ(j["records"][0], nlohmann::ordered_json::parse(R"({"kind": "component", "class": "TDumpComp", "name": "Comp1",
        "properties": [{"name": "Level", "type": "int", "value": 300}]})"));
    EXPECT_EQ(j["records"][1]["class"], "TYP");

    // Prefixing the 8 bytes "SIGNATUR" must yield the same records, with that prefix reported as
    // the signature.
    const auto signedDump = dumpObjectStream("SIGNATUR" + s.bytes());
    EXPECT_EQ(signedDump["signature"], "SIGNATUR");
    EXPECT_EQ(signedDump["records"], j["records"]);
}

// The writer is driven by hand, so the stream holds values with no class behind them. The dump
// must label each one by its stream type alone.
TEST(StreamDump, ValuesWithoutAPropertyClass) {
    TMemoryStream s;
    TYarvWriter w(s);
    w.WriteListBegin();
    w.WriteInteger(5);
    w.WriteIdent("");
    w.WriteIdent("TX");
    const std::vector<std::pair<std::string, std::function<void()>>> props = {
        {"A", [&] { w.WriteSet({"x", "y"}); }},  {"B", [&] { w.WriteBinary("\x01\xAB"); }},
        {"C", [&] { w.WriteCurrency(1.25L); }}, {"D", [&] { w.WriteSingle(0.5f); }},
        {"E", [&] { w.WriteIdent("nil"); }},    {"F", [&] { w.WriteIdent("asX"); }},
        {"G", [&] { w.WriteDate(3.0); }},       {"H", [&] { w.WriteWideString("\x80"); }},
    };
    for (auto& [name, write] : props) {
        w.WritePropName(name);
        write();
    }
    w.WriteListEnd();
    const auto j = dumpObjectStream(s.bytes());
    // Binary is shown as lowercase hex, and the ident "nil" becomes type "nil" with a null value.
    // The byte 0x80 given to WriteWideString comes back as U+20AC.
    const auto expected = nlohmann::ordered_json::parse(R"([
        {"name": "A", "type": "set", "value": ["x", "y"]}, {"name": "B", "type": "binary", "value": "01ab"},
        {"name": "C", "type": "currency", "value": 1.25}, {"name": "D", "type": "single", "value": 0.5},
        {"name": "E", "type": "nil", "value": null}, {"name": "F", "type": "ident", "value": "asX"},
        {"name": "G", "type": "date", "value": 3.0}, {"name": "H", "type": "string", "value": "\u20ac"}])");
    EXPECT_EQ(j["records"][0]["properties"], expected);
}

// Each input must throw EReadError with exactly this message, and offsets count from the start of
// the whole input. An input that decodes without error is reported with its expected message.
TEST(StreamDump, BadInputIsReportedWithOffset) {
    struct Case {
        std::string bytes;
        std::string message;
    };
    const std::vector<Case> cases = {
        {std::string("\1\2\0\7\0", 5),
         "Invalid object stream at offset 5: the class of the object expected, found the end of the stream"},
        {std::string("\1\2\0\7\0\7\1X\1A\x63", 11),
         "Invalid object stream at offset 10: a value expected, found the unknown value type 99"},
        {"SIGNATURxyz", "Invalid object stream at offset 9: the class name of a component record of 120 bytes "
                        "expected, found only 2 bytes before the end of the stream"},
        {"abc", "Invalid object stream at offset 1: the class name of a component record of 97 bytes expected, found "
                "only 2 bytes before the end of the stream"},
        // A list's payload is read in its place: offsets count in the whole file.
        {std::string("\1\2\0\7\0\7\1X\2PL\x0a\3\0\0\0\1\x09\x05\0", 20),
         "Invalid object stream at offset 18: an object block expected, found an extended float"},
    };
    // Any exception other than EReadError is not caught here and fails the test.
    for (const auto& c : cases) {
        try {
            dumpObjectStream(c.bytes);
            ADD_FAILURE() << c.message;
        } catch (const EReadError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

// Inputs found by fuzzing the decoder.

// An object block of class "TYP" whose property "X" holds `value` (the caller ends the block).
std::string blockWithX(const std::string& value) { return std::string("\1\2\0\7\0\7\3TYP\1X", 12) + value; }

// blockWithX adds 12 bytes before the value. The error offset of 212 is those 12 bytes plus the
// 200 list levels accepted before the limit is hit.
TEST(HostileStreamDump, DeeplyNestedValueListsStopAtTheDepthLimit) {
    // Without a limit the decoder recursed once per list-begin byte until the stack ran out.
    const std::string bytes = blockWithX(std::string(1000, '\1'));
    try {
        dumpObjectStream(bytes);
        ADD_FAILURE() << "no error";
    } catch (const EReadError& e) {
        EXPECT_STREQ(e.what(), "Invalid object stream at offset 212: nesting too deep (more than 200 levels)");
    }
}

// Each case is a wide string given as 16-bit units, with the UTF-8 expected after decoding. A lone
// or unpaired surrogate becomes U+FFFD, and a valid pair becomes one four-byte character.
TEST(HostileStreamDump, UnpairedSurrogatesInWideStringsBecomeReplacementCharacters) {
    struct Case {
        const char* name;
        std::vector<unsigned> units;
        std::string expected;  // UTF-8
    };
    const std::vector<Case> cases = {
        {"high surrogate last", {0xD800}, "\xEF\xBF\xBD"},
        {"high surrogate before a letter", {0xD800, 'A'}, "\xEF\xBF\xBD" "A"},
        {"low surrogate alone", {0xDC00, 'b'}, "\xEF\xBF\xBD" "b"},
        {"two high surrogates", {0xD83D, 0xD83D, 0xDE00}, "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
        {"valid pair", {0xD83D, 0xDE00}, "\xF0\x9F\x98\x80"},
    };
    for (const auto& c : cases) {
        // The value is built as a leading byte, then the unit count as 32 bits with the low byte
        // first, then each unit with its low byte first.
        std::string value("\x12", 1);
        const auto n = static_cast<std::uint32_t>(c.units.size());
        for (int i = 0; i < 4; ++i) value.push_back(static_cast<char>((n >> (8 * i)) & 0xFF));
        for (unsigned u : c.units) {
            value.push_back(static_cast<char>(u & 0xFF));
            value.push_back(static_cast<char>(u >> 8));
        }
        // The zero byte appended after the value ends the block, which blockWithX leaves to its
        // caller.
        const nlohmann::ordered_json j = dumpObjectStream(blockWithX(value + std::string(1, '\0')));
        EXPECT_EQ(j["records"][0]["properties"][0]["value"], c.expected) << c.name;
        EXPECT_NO_THROW((void)j.dump()) << c.name;  // the command prints it as UTF-8 text
    }
}

}  // namespace
}  // namespace vyn
