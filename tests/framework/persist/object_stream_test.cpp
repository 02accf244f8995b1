// object_stream_test.cpp - byte layouts, value encoding, property rules and
// reading tolerance of the object stream.
#include <framework/persist/object_stream.h>
#include <framework/persist/persist_component.h>

#include <framework/base/paths.h>
#include <framework/base/temp_folder.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>

namespace vyn {

// Enumeration whose registered names are what the stream writes, so bKa is stored as the
// identifier "bKa".
enum TBand { bC, bKu, bKa };
VYN_DECLARE_TYPE(TBand);
using TBands = TSet<TBand>;
VYN_DECLARE_TYPE(TBands);
VYN_ENUM_TYPE(TBand, "bC", "bKu", "bKa")
VYN_SET_TYPE(TBands, TBand)

namespace {

using Bytes = std::vector<int>;

// Maps each char to its unsigned value, so a byte such as 0xC3 compares as 195 rather than a
// negative number; chars below does the same for a string_view.
Bytes bytesOf(const std::string& s) {
    Bytes out;
    for (char c : s) out.push_back(static_cast<unsigned char>(c));
    return out;
}
Bytes chars(std::string_view s) {
    Bytes out;
    for (char c : s) out.push_back(static_cast<unsigned char>(c));
    return out;
}
// Joins the parts in the order given, so expected layouts read left to right as they are written.
Bytes cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Full 32-bit integer type in which 24 and 37 carry identifiers; the static local builds and
// registers it once, however many times the Size field asks for it.
const TTypeInfo* antennaSize() {
    static const TTypeInfo* t = [] {
        auto* type = makeIntegerType("TTestSize", -2147483648LL, 2147483647LL);
        registerIntegerIdents(type, {{24, "as24"}, {37, "as37"}});
        return type;
    }();
    return t;
}

class TContact : public TYarvPersistent {
    VYN_CLASS(TContact)
public:
    std::string FPhone, FCity;
};
VYN_IMPLEMENT_CLASS(TContact, TYarvPersistent) {
    b.field("Phone", &TContact::FPhone);
    b.field("City", &TContact::FCity);
}

// Holds one property of each kind the stream handles; Contact has a getter but a setter that
// ignores its argument, so the contact's fields are written as "Contact.Phone"-style paths and
// read into the existing object.
class TSample : public TYarvPersistent {
    VYN_CLASS(TSample)
public:
    TSample() : FContact(std::make_unique<TContact>()) {}
    int FCount = 0;
    int FAlways = 0;
    int FSize = 0;
    char FCh = 'A';
    TBand FBand = bC;
    TBands FBands;
    bool FOn = false;
    double FPrice = 0;
    std::string FName;
    std::int64_t FBig = 0;
    int FHidden = 0;
    // Counts Loaded calls; a load is expected to call it exactly once.
    int loadedCalls = 0;
    std::unique_ptr<TContact> FContact;
    TContact* Contact() const { return FContact.get(); }
    void SetContact(TContact*) {}
    void Loaded() override { ++loadedCalls; }
};
VYN_IMPLEMENT_CLASS(TSample, TYarvPersistent) {
    // The all-defaults layout expects only Always to be written, so Count and the other defaulted
    // fields, and also Price at 0, an empty Name, Big at 0 and the empty contact strings, are left
    // out.
    b.field("Count", &TSample::FCount).def(0);
    b.field("Always", &TSample::FAlways);  // no default: always written
    b.field("Size", &TSample::FSize, antennaSize()).def(0);
    b.field("Ch", &TSample::FCh).def('A');
    b.field("Band", &TSample::FBand).def(bC);
    b.field("Bands", &TSample::FBands).def(TBands{});
    b.field("On", &TSample::FOn).def(false);
    b.field("Price", &TSample::FPrice);
    b.field("Name", &TSample::FName);
    b.field("Big", &TSample::FBig, ti::Int64());
    // Never written, so a value set before saving reads back as 0.
    b.field("Hidden", &TSample::FHidden).stored(false);
    b.prop("Contact", &TSample::Contact, &TSample::SetContact);
}

// Same stream class name as an older class, one property more.
class TSampleV2 : public TSample {
    VYN_CLASS(TSampleV2)
public:
    std::string FExtra;
};
VYN_IMPLEMENT_CLASS(TSampleV2, TSample) { b.field("Extra", &TSampleV2::FExtra); }

// One property of every numeric kind whose range a stored value can exceed.
class TRanges : public TYarvPersistent {
    VYN_CLASS(TRanges)
public:
    int FCount = 0;
    int FPercent = 1;
    int FSmall = 0;
    char FCh = 'A';
    double FPrice = 0;
    float FSingle = 0;
    long double FExt = 0;
};
VYN_IMPLEMENT_CLASS(TRanges, TYarvPersistent) {
    // Range 1 to 100, so 0 is refused on reading; built once by the static local.
    static const TTypeInfo* percent = makeIntegerType("TPercent", 1, 100);
    b.field("Count", &TRanges::FCount);
    b.field("Percent", &TRanges::FPercent, percent);
    b.field("Small", &TRanges::FSmall, ti::Byte());
    b.field("Ch", &TRanges::FCh);
    b.field("Price", &TRanges::FPrice);
    b.field("Single", &TRanges::FSingle);
    b.field("Ext", &TRanges::FExt);
}

class TNoFactory : public TYarvPersistent {
    VYN_CLASS(TNoFactory)
public:
    // The only constructor takes an int, so the class cannot be created by name and reading it
    // fails with "Cannot create an instance".
    explicit TNoFactory(int) {}
};
VYN_IMPLEMENT_CLASS(TNoFactory, TYarvPersistent) {}

class TSigned : public TYarvPersistent {
    VYN_CLASS(TSigned)
public:
    std::string FName;
    // The signature is written ahead of the object in saved files and checked on loading;
    // TOtherSigned uses a different one, so it refuses files saved by TSigned.
    void GetSignature(TSignature& s) const override { s = makeSignature("VYNTEST1"); }
};
VYN_IMPLEMENT_CLASS(TSigned, TYarvPersistent) { b.field("Name", &TSigned::FName); }

class TOtherSigned : public TSigned {
    VYN_CLASS(TOtherSigned)
public:
    void GetSignature(TSignature& s) const override { s = makeSignature("VYNOTHER"); }
};
VYN_IMPLEMENT_CLASS(TOtherSigned, TSigned) {}

class TSuppliedList : public TYarvPersistList {
    VYN_CLASS(TSuppliedList)
public:
    using TYarvPersistList::TYarvPersistList;
    int supplied = 0;
    // Supplies TContact items itself, with City preset; for any other class it leaves object
    // untouched, and the copy test expects the TSample item to be created anyway.
    void CreateItem(const std::string&, TObject*& object, const TClass* cls) override {
        if (cls == TContact::StaticClass()) {
            auto* c = new TContact;
            c->FCity = "supplied";
            object = c;
            ++supplied;
        }
    }
};
VYN_IMPLEMENT_CLASS(TSuppliedList, TYarvPersistList) {}

// A namespace-scope initializer, so the classes are registered before any test runs and can be
// found by their stream names.
const bool registered = [] {
    RegisterClasses({TContact::StaticClass(), TSample::StaticClass(), TSampleV2::StaticClass(),
                     TNoFactory::StaticClass(), TSigned::StaticClass(), TOtherSigned::StaticClass(),
                     TSuppliedList::StaticClass(), TRanges::StaticClass()});
    return true;
}();

std::string saved(const TYarvPersistent& o) {
    TMemoryStream s;
    o.SaveToStream(s);
    return s.bytes();
}

// Builds the expected bytes of one object: body is fixed bytes, the class name with its length,
// the properties and a closing 0; size adds the 6 header bytes, so it equals the total length. For
// "TSample" with no properties the body is 4+7+0+1 = 12 bytes and size is 18, written low byte
// first as 18, 0.
Bytes block(std::string_view cls, const Bytes& props) {
    Bytes body = cat({{7, 0, 7, static_cast<int>(cls.size())}, chars(cls), props, {0}});
    const int size = static_cast<int>(body.size()) + 6;
    return cat({{1, 4, size & 0xFF, (size >> 8) & 0xFF, 0, 0}, body});
}

// Inverse of bytesOf: each int becomes one char.
std::string toString(const Bytes& b) {
    std::string s;
    for (int v : b) s.push_back(static_cast<char>(v));
    return s;
}

// ---- layouts ----

TEST(ObjectStreamLayout, AllDefaultsObjectIsHeaderAliasAndEnd) {
    // 14 is the 8 body bytes plus the 6 header bytes, matching block's rule.
    EXPECT_EQ(bytesOf(saved(TYarvPersistent())), Bytes({1, 4, 14, 0, 0, 0, 7, 0, 7, 3, 'T', 'Y', 'P', 0}));
    // A class without an alias writes its name; "Always" has no default.
    TSample s;
    // The 6 before "Always" is its name length; 2, 0 is the value 0 in one byte.
    EXPECT_EQ(bytesOf(saved(s)), block("TSample", cat({{6}, chars("Always"), {2, 0}})));
}

TEST(ObjectStreamLayout, EmptyOwningListCarriesPL) {
    // 26 is the total length again; byte 23 is the owning flag, 9 for true and 8 for false, the
    // same single bytes WriteIdent uses for true and false.
    EXPECT_EQ(bytesOf(saved(TYarvPersistList(true))),
              Bytes({1, 4, 26, 0, 0, 0, 7, 0, 7, 4, 'T', 'Y', 'P', 'L', 2, 'P', 'L', 10, 3, 0, 0, 0, 1, 9, 0, 0}));
    EXPECT_EQ(bytesOf(saved(TYarvPersistList(false))).at(23), 8);
}

TEST(ObjectStreamLayout, PropertyRulesPerKind) {
    TSample s;
    // 300 needs two bytes: 0x2C + 0x01 × 256 = 44 + 256.
    s.FAlways = 300;
    s.FSize = 37;      // registered identifier
    s.FCount = 24;     // same value, plain integer type
    s.FCh = 'z';
    s.FBand = bKa;
    s.FBands = TBands{bKa, bC};
    s.FOn = true;
    s.FName = "Dish";
    s.FBig = 5;
    s.FHidden = 9;     // not stored
    s.FContact->FPhone = "555";
    // Properties appear in registration order; Price at 0 and Hidden are absent, On is the single
    // true byte 9, the set lists each name with its length and ends with 0, and City stays out
    // because it is empty.
    const Bytes expected = block(
        "TSample", cat({{5}, chars("Count"), {2, 24},
                        {6}, chars("Always"), {3, 0x2C, 0x01},
                        {4}, chars("Size"), {7, 4}, chars("as37"),
                        {2}, chars("Ch"), {6, 1, 'z'},
                        {4}, chars("Band"), {7, 3}, chars("bKa"),
                        {5}, chars("Bands"), {11, 2}, chars("bC"), {3}, chars("bKa"), {0},
                        {2}, chars("On"), {9},
                        {4}, chars("Name"), {6, 4}, chars("Dish"),
                        {3}, chars("Big"), {2, 5},
                        {13}, chars("Contact.Phone"), {6, 3}, chars("555")}));
    EXPECT_EQ(bytesOf(saved(s)), expected);
}

// ---- values ----

struct ValueCase {
    const char* name;
    std::function<void(TYarvWriter&)> write;
    Bytes bytes;
};

// Each ValueCase names its test through the last argument of the instantiation below.
class ValueEncoding : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ValueEncoding, WritesExactBytes) {
    TMemoryStream s;
    TYarvWriter w(s);
    GetParam().write(w);
    EXPECT_EQ(bytesOf(s.bytes()), GetParam().bytes);
}

// Integers take the smallest form: -128 to 127 in one byte after 2, 128 and -32768 in two bytes
// after 3, 32768 and -32769 in four after 4, 2^32 in eight after 19, all low byte first. Currency
// 1.5 is stored scaled by 10000: 0x3A98 = 15000. The identifiers false, true, null and nil match
// whatever their case and become single bytes.
INSTANTIATE_TEST_SUITE_P(
    All, ValueEncoding,
    ::testing::Values(
        ValueCase{"int8_min", [](TYarvWriter& w) { w.WriteInteger(-128); }, {2, 0x80}},
        ValueCase{"int8_max", [](TYarvWriter& w) { w.WriteInteger(127); }, {2, 0x7F}},
        ValueCase{"int16_low", [](TYarvWriter& w) { w.WriteInteger(128); }, {3, 0x80, 0}},
        ValueCase{"int16_min", [](TYarvWriter& w) { w.WriteInteger(-32768); }, {3, 0, 0x80}},
        ValueCase{"int32_low", [](TYarvWriter& w) { w.WriteInteger(32768); }, {4, 0, 0x80, 0, 0}},
        ValueCase{"int32_neg", [](TYarvWriter& w) { w.WriteInteger(-32769); }, {4, 0xFF, 0x7F, 0xFF, 0xFF}},
        ValueCase{"int64", [](TYarvWriter& w) { w.WriteInteger(1LL << 32); }, {19, 0, 0, 0, 0, 1, 0, 0, 0}},
        ValueCase{"extended_one", [](TYarvWriter& w) { w.WriteFloat(1.0L); },
                  {5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}},
        ValueCase{"single_one", [](TYarvWriter& w) { w.WriteSingle(1.0f); }, {15, 0, 0, 0x80, 0x3F}},
        ValueCase{"currency", [](TYarvWriter& w) { w.WriteCurrency(1.5L); }, {16, 0x98, 0x3A, 0, 0, 0, 0, 0, 0}},
        ValueCase{"date", [](TYarvWriter& w) { w.WriteDate(2.0); }, {17, 0, 0, 0, 0, 0, 0, 0, 0x40}},
        ValueCase{"ident_false", [](TYarvWriter& w) { w.WriteIdent("false"); }, {8}},
        ValueCase{"ident_true", [](TYarvWriter& w) { w.WriteIdent("TRUE"); }, {9}},
        ValueCase{"ident_null", [](TYarvWriter& w) { w.WriteIdent("Null"); }, {0}},
        ValueCase{"ident_nil", [](TYarvWriter& w) { w.WriteIdent("NIL"); }, {13}},
        ValueCase{"ident", [](TYarvWriter& w) { w.WriteIdent("bKu"); }, {7, 3, 'b', 'K', 'u'}},
        ValueCase{"binary", [](TYarvWriter& w) { w.WriteBinary("ab"); }, {10, 2, 0, 0, 0, 'a', 'b'}},
        ValueCase{"set_empty", [](TYarvWriter& w) { w.WriteSet({}); }, {11, 0}},
        ValueCase{"wide", [](TYarvWriter& w) { w.WriteWideString("\x80"); }, {18, 1, 0, 0, 0, 0xAC, 0x20}},
        ValueCase{"string_short", [](TYarvWriter& w) { w.WriteString("é"); }, {6, 2, 0xC3, 0xA9}}),
    [](const auto& info) { return std::string(info.param.name); });

// 255 characters still fit the form with a one-byte length; 256 switches to a four-byte length
// written as 0, 1, 0, 0. The reader is built before the rewind, so this expects it to read from
// wherever the stream stands at call time.
TEST(ValueEncoding, StringFormChangesAt256Characters) {
    for (std::size_t n : {255u, 256u}) {
        TMemoryStream s;
        TYarvWriter(s).WriteString(std::string(n, 'x'));
        const Bytes b = bytesOf(s.bytes());
        if (n == 255) EXPECT_EQ(Bytes(b.begin(), b.begin() + 2), Bytes({6, 255}));
        else EXPECT_EQ(Bytes(b.begin(), b.begin() + 5), Bytes({12, 0, 1, 0, 0}));
        TYarvReader r(s);
        s.SetPosition(0);
        EXPECT_EQ(r.ReadString(), std::string(n, 'x'));
    }
}

// Values must be read back in the order they were written; ReadFloat also takes single, currency
// and date values, and ReadString takes the long and wide forms.
TEST(ValueEncoding, EveryKindReadsBack) {
    TMemoryStream s;
    TYarvWriter w(s);
    const long double third = 1.0L / 3.0L;
    for (std::int64_t v : {-128LL, 127LL, 128LL, -32769LL, 2147483647LL, -(1LL << 40)}) w.WriteInteger(v);
    w.WriteFloat(third);
    w.WriteSingle(0.25f);
    w.WriteCurrency(-12.3456L);
    w.WriteDate(45000.5);
    w.WriteString(std::string(300, 'q'));
    w.WriteWideString("caf\xE9 \x80");
    w.WriteIdent("as37");
    w.WriteIdent("nil");
    w.WriteBoolean(true);
    w.WriteBinary(std::string("\0\1\2", 3));
    w.WriteSet({"bC", "bKa"});
    s.SetPosition(0);
    TYarvReader r(s);
    for (std::int64_t v : {-128LL, 127LL, 128LL, -32769LL, 2147483647LL, -(1LL << 40)}) EXPECT_EQ(r.ReadInteger(), v);
    EXPECT_EQ(r.ReadFloat(), third);  // all 64 mantissa bits survive
    EXPECT_EQ(r.ReadFloat(), 0.25L);
    // Currency keeps four decimals, so -12.3456 is stored as the integer -123456.
    EXPECT_EQ(r.ReadFloat(), -12.3456L);
    EXPECT_EQ(r.ReadFloat(), 45000.5L);
    EXPECT_EQ(r.ReadString(), std::string(300, 'q'));
    EXPECT_EQ(r.ReadString(), "caf\xE9 \x80");
    EXPECT_EQ(r.ReadIdent(), "as37");
    EXPECT_EQ(r.ReadIdent(), "nil");
    EXPECT_TRUE(r.ReadBoolean());
    EXPECT_EQ(r.ReadBinary(), std::string("\0\1\2", 3));
    EXPECT_EQ(r.ReadSet(), (std::vector<std::string>{"bC", "bKa"}));
    // Every byte written has been consumed, so no read took too few or too many.
    EXPECT_EQ(s.Position(), s.Size());
}

// ---- reading ----

TEST(ObjectStreamRead, RoundTripOfEveryPropertyKindAndLoadedRuns) {
    // Chosen to force the wider forms: 70000 needs four bytes, a 400-character name the long
    // string form and 2^40 the eight-byte integer.
    TSample a;
    a.FCount = -5;
    a.FAlways = 70000;
    a.FSize = 24;
    a.FCh = '#';
    a.FBand = bKu;
    a.FBands = TBands{bKu};
    a.FOn = true;
    a.FPrice = 1234.5;
    a.FName = std::string(400, 'n');
    a.FBig = 1LL << 40;
    a.FHidden = 3;
    a.FContact->FPhone = "555";
    a.FContact->FCity = "Kerrow";
    TMemoryStream s;
    a.SaveToStream(s);
    s.SetPosition(0);
    TSample b;
    b.LoadFromStream(s);
    EXPECT_EQ(b.FCount, -5);
    EXPECT_EQ(b.FAlways, 70000);
    EXPECT_EQ(b.FSize, 24);
    EXPECT_EQ(b.FCh, '#');
    EXPECT_EQ(b.FBand, bKu);
    EXPECT_TRUE(b.FBands == TBands{bKu});
    EXPECT_TRUE(b.FOn);
    EXPECT_EQ(b.FPrice, 1234.5);
    EXPECT_EQ(b.FName, a.FName);
    EXPECT_EQ(b.FBig, 1LL << 40);
    // Hidden is not stored, so b keeps its initial 0 rather than a's 3.
    EXPECT_EQ(b.FHidden, 0);
    EXPECT_EQ(b.FContact->FPhone, "555");
    EXPECT_EQ(b.FContact->FCity, "Kerrow");
    EXPECT_EQ(b.loadedCalls, 1);
    EXPECT_EQ(s.Position(), s.Size());
}

TEST(ObjectStreamRead, NewerClassExtraPropertyAndUnreadableValuesAreSkipped) {
    TSampleV2 newer;
    newer.FExtra = "from a newer version";
    newer.FName = "kept";
    TMemoryStream s;
    newer.SaveToStream(s);
    // An enumeration name unknown to the class, and an unknown nested path.
    TMemoryStream odd(toString(block("TSample", cat({{4}, chars("Band"), {7, 3}, chars("bXX"),
                                                     {9}, chars("Nope.Deep"), {2, 1},
                                                     {4}, chars("Name"), {6, 2}, chars("ok")}))));
    std::vector<std::string> errors;
    class TListening : public TSample {
    public:
        std::vector<std::string>* log = nullptr;
        // Logs the message and then calls the base, so the base's handling still applies; the test
        // expects the load to continue.
        void ReaderError(const std::string& m, bool& handled) override {
            log->push_back(m);
            TSample::ReaderError(m, handled);
        }
    } older;
    older.log = &errors;
    s.SetPosition(0);
    older.LoadFromStream(s);
    EXPECT_EQ(older.FName, "kept");
    older.LoadFromStream(odd);
    EXPECT_EQ(older.FName, "ok");
    EXPECT_EQ(older.FBand, bC);
    // Errors are reported in stream order, and the unknown Band value keeps its default bC.
    EXPECT_EQ(errors, (std::vector<std::string>{"Property Extra does not exist", "Invalid property value",
                                                "Property Nope.Deep does not exist"}));
}

TEST(ObjectStreamRead, SizeFieldIsIgnored) {
    TSample a;
    a.FName = "same";
    const std::string original = saved(a);
    // Swaps the four-byte size value for other integer forms; substr(6) drops the original tag
    // byte and its four bytes, so the stream must read whatever size value is there and not rely
    // on it.
    for (const Bytes& sizeField : {Bytes{4, 0, 0, 0, 0}, Bytes{4, 0xFF, 0xFF, 0xFF, 0xFF}, Bytes{2, 99},
                                   Bytes{3, 1, 1}}) {
        std::string bytes = original.substr(0, 1) + toString(sizeField) + original.substr(6);
        TMemoryStream s(bytes);
        TSample b;
        b.LoadFromStream(s);
        EXPECT_EQ(b.FName, "same");
        EXPECT_EQ(s.Position(), s.Size());
    }
}

TEST(ObjectStreamRead, ReadNewObjectCreatesTheNamedClassOrFailsClearly) {
    TSample a;
    a.FName = "new";
    TMemoryStream s(saved(a));
    // The class comes from the stream, not from the object ReadNewObject is called on.
    auto o = TYarvPersistent().ReadNewObject(s);
    ASSERT_TRUE(dynamic_cast<TSample*>(o.get()));
    EXPECT_EQ(static_cast<TSample*>(o.get())->FName, "new");

    struct Case {
        std::string cls;
        std::string message;
    };
    // Told at the place of the class name in the block.
    for (const Case& c : {Case{"TUnknownThing", "Invalid object stream at offset 8: Class TUnknownThing not found"},
                          Case{"TNoFactory", "Invalid object stream at offset 8: Cannot create an instance of TNoFactory"}}) {
        TMemoryStream bad(toString(block(c.cls, {})));
        try {
            TYarvPersistent().ReadNewObject(bad);
            FAIL() << c.cls;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

TEST(ObjectStreamRead, EveryTruncationFailsAtAnOffsetInsideTheStream) {
    TYarvPersistList list(true);
    auto* a = new TSample;
    a->FName = std::string(300, 'x');
    a->FPrice = 2.5;
    list.Add(a);
    const std::string full = saved(list);
    const std::string prefix = "Invalid object stream at offset ";
    // Every proper prefix, from the empty stream up to one byte short, must fail with an
    // EReadError rather than succeed or fail another way.
    for (std::size_t n = 0; n < full.size(); ++n) {
        SCOPED_TRACE("length " + std::to_string(n));
        TMemoryStream s(full.substr(0, n));
        TYarvPersistList target(true);
        try {
            target.LoadFromStream(s);
            ADD_FAILURE() << "no error";
        } catch (const EReadError& e) {
            // The offset where the missing part begins (inside the list's
            // payload it still counts from the start of the stream), and what was expected there.
            const std::string message = e.what();
            ASSERT_EQ(message.rfind(prefix, 0), 0u) << message;
            // The offset is the text between the prefix and the first colon, and it may not point
            // past the bytes actually present.
            const std::size_t colon = message.find(':', prefix.size());
            EXPECT_LE(std::stoul(message.substr(prefix.size(), colon - prefix.size())), n) << message;
            EXPECT_NE(message.find(" expected, found "), std::string::npos) << message;
        }
    }
}

TEST(ObjectStreamRead, ATruncatedFileIsNamedWithTheOffset) {
    TSample a;
    a.FName = "complete";
    const std::string full = saved(a);
    testing::TempFolder folder;
    const std::string file = folder / "cut.dat";
    // Cutting three bytes removes the closing 0 and the last two letters of "complete". The
    // string's eight letters start at full.size() - 9, after its 6 tag and 8 length bytes, and
    // only 6 of them remain.
    writeFileAtomically(file, full.substr(0, full.size() - 3));
    try {
        TSample().LoadFromFile(file);
        FAIL();
    } catch (const EReadError& e) {
        EXPECT_EQ(std::string(e.what()),
                  file + ": Invalid object stream at offset " + std::to_string(full.size() - 9) +
                      ": a short string of 8 bytes expected, found only 6 bytes before the end of the stream");
    }
}

// A number its property cannot hold is no value of another kind to skip: the
// stream is refused, at the value's offset.
TEST(ObjectStreamRead, NumbersAPropertyCannotHoldFailAtTheirOffset) {
    const long double inf = std::numeric_limits<long double>::infinity();
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    struct Case {
        const char* prop;
        std::function<void(TYarvWriter&)> write;
        std::string expected;
        std::string found;
    };
    const std::string price = "a number of the type Double for Price";
    const std::vector<Case> cases = {
        {"Price", [&](TYarvWriter& w) { w.WriteFloat(1e400L); }, price, "1E400"},
        {"Price", [&](TYarvWriter& w) { w.WriteFloat(-inf); }, price, "-INF"},
        {"Price", [&](TYarvWriter& w) { w.WriteFloat(nan); }, price, "NAN"},
        {"Price", [&](TYarvWriter& w) { w.WriteSingle(static_cast<float>(inf)); }, price, "INF"},
        {"Price", [&](TYarvWriter& w) { w.WriteDate(static_cast<double>(nan)); }, price, "NAN"},
        // An exponent without the integer bit: no number the processor knows.
        {"Price", [&](TYarvWriter& w) { w.stream().writeBytes(std::string("\5\0\0\0\0\0\0\0\0\xFF\x3F", 11)); },
         price, "NAN"},
        {"Single", [&](TYarvWriter& w) { w.WriteFloat(1e39L); }, "a number of the type Single for Single", "1E39"},
        {"Ext", [&](TYarvWriter& w) { w.WriteFloat(inf); }, "a number of the type Extended for Ext", "INF"},
        {"Count", [&](TYarvWriter& w) { w.WriteInteger(5000000000LL); },
         "an integer from -2147483648 to 2147483647 for Count", "5000000000"},
        {"Percent", [&](TYarvWriter& w) { w.WriteInteger(0); }, "an integer from 1 to 100 for Percent", "0"},
        {"Small", [&](TYarvWriter& w) { w.WriteInteger(256); }, "an integer from 0 to 255 for Small", "256"},
        {"Ch", [&](TYarvWriter& w) { w.WriteInteger(-1); }, "an integer from 0 to 255 for Ch", "-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prop + (" " + c.found));
        TMemoryStream s;
        TYarvWriter w(s);
        // Writes a header with size 0 by hand, which reading ignores, then a single property.
        s.writeBytes(toString(cat({{1, 4, 0, 0, 0, 0, 7, 0, 7, 7}, chars("TRanges")})));
        w.WritePropName(c.prop);
        // Taken after the property name, so it is the offset of the value's first byte.
        const std::int64_t offset = s.Position();
        c.write(w);
        // Closes the property list so the only problem in the stream is the value itself.
        w.WriteListEnd();
        s.SetPosition(0);
        TRanges target;
        try {
            target.LoadFromStream(s);
            ADD_FAILURE() << "no error";
        } catch (const EReadError& e) {
            EXPECT_EQ(std::string(e.what()), "Invalid object stream at offset " + std::to_string(offset) + ": " +
                                                 c.expected + " expected, found " + c.found);
        }
    }
    // The largest numbers each kind holds still read.
    TRanges big;
    big.FCount = -2147483647 - 1;
    big.FPercent = 100;
    big.FSmall = 255;
    big.FPrice = std::numeric_limits<double>::max();
    big.FSingle = std::numeric_limits<float>::max();
    big.FExt = std::numeric_limits<long double>::max();
    TMemoryStream s(saved(big));
    TRanges back;
    back.LoadFromStream(s);
    EXPECT_EQ(back.FCount, big.FCount);
    EXPECT_EQ(back.FPercent, 100);
    EXPECT_EQ(back.FSmall, 255);
    EXPECT_EQ(back.FPrice, big.FPrice);
    EXPECT_EQ(back.FSingle, big.FSingle);
    EXPECT_EQ(back.FExt, big.FExt);
}

// ---- lists ----

TEST(PersistListStream, ItemsRoundTripAndReadingReplacesItemsTakesFlagAndFiresOnChange) {
    // The source lists stack objects it does not own, so the stored flag is false.
    TYarvPersistList source(false);
    TSample a, b;
    a.FName = "first";
    b.FName = "second";
    source.Add(&a);
    source.Add(&b);
    TMemoryStream s;
    source.SaveToStream(s);

    TYarvPersistList target(true);
    target.Add(new TContact);
    int changes = 0;
    // Counts only events from target; one event is expected for the whole load, not one per item.
    target.OnChange.set([&](TObject* sender) { changes += sender == &target; });
    s.SetPosition(0);
    // Replaces the TContact added before and takes the stored owning flag.
    target.LoadFromStream(s);
    ASSERT_EQ(target.Count(), 2);
    EXPECT_FALSE(target.OwnsItems());  // the stored flag
    EXPECT_EQ(target.ItemAs<TSample>(1)->FName, "second");
    EXPECT_EQ(changes, 1);
    // The loaded items were created by the load but the list now does not own them, so they are
    // freed here.
    target.FreeAll();  // the stored flag said the list does not own them
}

TEST(PersistListStream, AssignCopiesThroughAStreamAndCreateItemSuppliesItems) {
    TSuppliedList source(true);
    auto* c = new TContact;
    c->FPhone = "1";
    source.Add(c);
    auto* s = new TSample;
    s->FName = "x";
    source.Add(s);
    TSuppliedList copy(true);
    copy.Add(new TSample);
    // Assign copies through a stream, so the copy's CreateItem supplies the contact with City
    // "supplied", the stream then sets Phone, and the empty City is not written to overwrite it.
    copy.Assign(&source);
    ASSERT_EQ(copy.Count(), 2);
    EXPECT_EQ(copy.supplied, 1);
    EXPECT_EQ(copy.ItemAs<TContact>(0)->FCity, "supplied");
    EXPECT_EQ(copy.ItemAs<TContact>(0)->FPhone, "1");
    EXPECT_NE(copy.Items(1), source.Items(1));
    EXPECT_EQ(copy.ItemAs<TSample>(1)->FName, "x");
}

TEST(PersistListStream, NestedListsAndUnreadableItemFailures) {
    TYarvPersistList outer(true);
    auto* inner = new TYarvPersistList(true);
    inner->Add(new TContact);
    outer.Add(inner);
    TMemoryStream s(saved(outer));
    TYarvPersistList back(true);
    back.LoadFromStream(s);
    ASSERT_EQ(back.Count(), 1);
    EXPECT_EQ(back.ItemAs<TYarvPersistList>(0)->Count(), 1);

    // An item of an unknown class makes the whole read fail.
    const Bytes payload = cat({{1, 9}, block("TNotAClass", {}), {0}});
    const int n = static_cast<int>(payload.size());
    TMemoryStream bad(toString(block("TYPL", cat({{2, 'P', 'L', 10, n, 0, 0, 0}, payload}))));
    try {
        back.LoadFromStream(bad);
        FAIL();
    } catch (const EClassNotFound& e) {
        EXPECT_STREQ(e.what(), "Invalid object stream at offset 32: Class TNotAClass not found");
    }
}

TEST(PersistListStream, WritingANonPersistentItemFailsWithItsIndex) {
    // Non-persistent item at index 1; the message is just that index.
    class TPlain : public TObject {} plain;
    TYarvPersistList list(false);
    list.Add(new TContact);
    list.Add(&plain);
    try {
        saved(list);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "1");
    }
    // The list does not own its items, so the TContact created above is deleted here.
    delete list.Items(0);
}

// ---- signed streams and files ----

std::string tempFile(const std::string& name) {
    // A directory per process id, so runs in separate processes use separate files.
    auto dir = std::filesystem::temp_directory_path() / ("vyn_objstream_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

TEST(SignedFiles, SignatureIsWrittenCheckedAndNamedInTheError) {
    TSigned a;
    a.FName = "signed";
    const std::string file = tempFile("signed.bin");
    a.SaveToFile(file);
    const std::string bytes = readFileBytes(file);
    EXPECT_EQ(bytes.substr(0, 8), "VYNTEST1");
    // The object stream starts right after the 8 signature bytes, with the same first byte 1 an
    // unsigned file starts with.
    EXPECT_EQ(bytes[8], 1);
    TSigned b;
    b.LoadFromFile(file);
    EXPECT_EQ(b.FName, "signed");

    TOtherSigned other;
    try {
        other.LoadFromFile(file);
        FAIL();
    } catch (const EInvalidFileSignature& e) {
        EXPECT_STREQ(e.what(), "Invalid File Type in TOtherSigned");
    }
    // A class without a signature reads no signature bytes.
    TSample unsignedSample;
    const std::string plainFile = tempFile("plain.bin");
    unsignedSample.SaveToFile(plainFile);
    EXPECT_EQ(readFileBytes(plainFile)[0], 1);
    unsignedSample.LoadFromFile(plainFile);
}

TEST(SignedFiles, MissingFileMessage) {
    const std::string file = tempFile("nothing-here.bin");
    try {
        TSample().LoadFromFile(file);
        FAIL();
    } catch (const EFileDoesNotExist& e) {
        // The message puts a space before the colon.
        EXPECT_EQ(e.Message(), file + " : File Does Not Exist");
    }
}

TEST(SignedFiles, ListFromFileAndBlobField) {
    TYarvPersistList list(true);
    auto* s = new TSample;
    s->FName = "blob";
    list.Add(s);
    const std::string file = tempFile("list.bin");
    list.SaveToFile(file);
    auto back = TYarvPersistList::CreateFromFile(file, false);
    ASSERT_EQ(back->Count(), 1);
    // The list read back owns its items, as the saved list did.
    EXPECT_TRUE(back->OwnsItems());
    TBlobField field;
    list.SaveToBlobField(field);
    TYarvPersistList fromBlob(true);
    fromBlob.Add(new TSample);
    // Loading from the blob replaces the item added before it.
    fromBlob.LoadFromBlobField(field);
    ASSERT_EQ(fromBlob.Count(), 1);
    EXPECT_EQ(fromBlob.ItemAs<TSample>(0)->FName, "blob");
}

// ---- aliases ----

TEST(ClassAliases, AliasIsWrittenAndResolvedUntilUnregistered) {
    RegisterClassAlias(TContact::StaticClass(), "TCT");
    TContact c;
    c.FCity = "x";
    const std::string bytes = saved(c);
    // The class name's length byte sits at offset 9, as in block, so the alias appears as 3
    // followed by "TCT".
    EXPECT_EQ(bytes.substr(9, 4), std::string("\3TCT", 4));
    EXPECT_EQ(resolveStreamClass("TCT"), TContact::StaticClass());
    UnregisterClassAlias("TCT");
    EXPECT_THROW(resolveStreamClass("TCT"), EClassNotFound);
    // The TYPL alias stays in force after another alias is removed.
    EXPECT_EQ(resolveStreamClass("TYPL"), TYarvPersistList::StaticClass());
}

// ---- components ----

class TTestComp : public TYARVPersistComponent {
    VYN_CLASS(TTestComp)
public:
    using TYARVPersistComponent::TYARVPersistComponent;
    int FLevel = 0;
    TComponent* FBuddy = nullptr;
    TNotifyEvent FOnChange;
    bool sawLoadingFlag = false;
    int loadedCalls = 0;
    // Records IsLoading so the test can check that the flag is set while properties are read.
    void SetLevel(int v) {
        FLevel = v;
        sawLoadingFlag = IsLoading();
    }
    void Loaded() override {
        TYARVPersistComponent::Loaded();
        ++loadedCalls;
    }
    void GetSignature(TSignature& s) const override { s = makeSignature("VYNCOMP1"); }
};
VYN_IMPLEMENT_CLASS(TTestComp, TYARVPersistComponent) {
    // Registered through the setter, so reading Level runs SetLevel.
    b.prop("Level", &TTestComp::FLevel, &TTestComp::SetLevel).def(0);
    b.field("Buddy", &TTestComp::FBuddy);
    b.field("OnChange", &TTestComp::FOnChange);
}

class TTestCompV2 : public TTestComp {
    VYN_CLASS(TTestCompV2)
public:
    using TTestComp::TTestComp;
    int FExtra = 0;
};
VYN_IMPLEMENT_CLASS(TTestCompV2, TTestComp) { b.field("Extra", &TTestCompV2::FExtra).def(0); }

TEST(PersistComponent, RecordLayoutReferencesAndHandlersRoundTrip) {
    TComponent form(nullptr);
    form.SetName("Form1");
    auto* comp = new TTestComp(&form);
    comp->SetName("Comp1");
    auto* buddy = new TComponent(&form);
    buddy->SetName("Buddy1");
    comp->FLevel = 3;
    comp->FBuddy = buddy;
    comp->FOnChange.set([](TObject*) {}, &form, "HandleChange");
    TMemoryStream s;
    comp->SaveToStream(s);
    // A component record has no 6-byte header: signature, class name, component name, then
    // properties. Buddy and the handler are stored as names, and two zero bytes end it.
    const Bytes expected = cat({chars("VYNCOMP1"), {9}, chars("TTestComp"), {5}, chars("Comp1"),
                                {5}, chars("Level"), {2, 3},
                                {5}, chars("Buddy"), {7, 6}, chars("Buddy1"),
                                {8}, chars("OnChange"), {7, 12}, chars("HandleChange"), {0, 0}});
    EXPECT_EQ(bytesOf(s.bytes()), expected);

    TComponent form2(nullptr);
    auto* target = new TTestComp(&form2);
    auto* buddy2 = new TComponent(&form2);
    buddy2->SetName("Buddy1");
    s.SetPosition(0);
    // Buddy is found by name among form2's components, and the unbound handler name leaves
    // FOnChange empty.
    target->LoadFromStream(s);  // "HandleChange" is not bound here: tolerated
    EXPECT_EQ(target->FLevel, 3);
    EXPECT_TRUE(target->sawLoadingFlag);
    EXPECT_FALSE(target->IsLoading());
    EXPECT_EQ(target->FBuddy, buddy2);
    EXPECT_FALSE(static_cast<bool>(target->FOnChange));
    EXPECT_EQ(target->loadedCalls, 1);
}

TEST(PersistComponent, QualifiedReferenceIsWrittenWithItsOwnerAndResolvedThroughNamedContainers) {
    // The referenced component lives in another container (as catalog tables
    // live in the data container while the controller belongs to a window).
    auto container = std::make_unique<TComponent>(nullptr);
    container->SetName("DataContainer");
    auto* table = new TComponent(container.get());
    table->SetName("FeedData1");
    TComponent form(nullptr);
    auto* comp = new TTestComp(&form);
    comp->FBuddy = table;
    TMemoryStream s;
    comp->SaveToStream(s);
    // Components owned by another container are written qualified with the container's name.
    EXPECT_NE(s.bytes().find("DataContainer.FeedData1"), std::string::npos);

    TComponent form2(nullptr);
    auto* target = new TTestComp(&form2);
    s.SetPosition(0);
    target->LoadFromStream(s);
    EXPECT_EQ(target->FBuddy, nullptr) << "an unregistered container is not searched";

    RegisterGlobalComponent(container.get());
    s.SetPosition(0);
    target->LoadFromStream(s);
    EXPECT_EQ(target->FBuddy, table);
    // Cleared before the container and its table are destroyed.
    target->FBuddy = nullptr;

    // Destroying the container must remove it from the named containers, so the lookup finds
    // nothing.
    container.reset();  // leaves the list of named containers
    EXPECT_EQ(FindGlobalComponent("DataContainer"), nullptr);
}

TEST(PersistComponent, UnknownPropertyFailsTheLoadAndSignatureIsChecked) {
    TTestCompV2 newer(nullptr);
    newer.FExtra = 7;
    TMemoryStream s;
    newer.SaveToStream(s);
    TTestComp older(nullptr);
    s.SetPosition(0);
    try {
        older.LoadFromStream(s);
        FAIL();
    } catch (const EReadError& e) {
        // Offset 21: signature 0 to 7, the length byte and "TTestCompV2" 8 to 19, the empty
        // component name 20; the name "Extra" begins at 21.
        EXPECT_STREQ(e.what(), "Invalid object stream at offset 21: Property Extra does not exist");
    }
    // A failed load must not leave the component in the loading state.
    EXPECT_FALSE(older.IsLoading());

    // Same record with its first 8 bytes, the signature, replaced.
    TMemoryStream wrong(std::string("XXXXXXXX") + s.bytes().substr(8));
    try {
        older.LoadFromStream(wrong);
        FAIL();
    } catch (const EInvalidFileSignature& e) {
        EXPECT_STREQ(e.what(), "Invalid File Type in TTestComp");
    }
}

// A published string list is written as its extra property "Strings": a list of strings.
class TWithLines : public TYarvPersistent {
    VYN_CLASS(TWithLines)
public:
    TStringList lines;
    int after = 0;
};
VYN_IMPLEMENT_CLASS(TWithLines, TYarvPersistent) {
    // Getter and setter pass the list by pointer; a null value clears the lines, any other copies
    // them in.
    b.custom<TStrings*>(
        "Lines", [](const TWithLines& o) -> TStrings* { return const_cast<TStringList*>(&o.lines); },
        [](TWithLines& o, TStrings* const& v) { v ? o.lines.Assign(v) : o.lines.Clear(); });
    b.field("After", &TWithLines::after).def(0);
}

TEST(ObjectStreamStrings, StringListsAreWrittenAsAStringListValueAndReadBack) {
    RegisterClass(TWithLines::StaticClass());
    TWithLines a;
    a.lines.Add("PartNo=Part Number");
    a.lines.Add("");
    a.after = 7;
    TMemoryStream s;
    a.SaveToStream(s);
    const std::string bytes = s.bytes();
    // 38 bytes: 13 and "Lines.Strings", a 1 opening the list, 6 and 18 with the first line, 6 and
    // 0 for the empty line, and 0 closing the list.
    const std::string entry = std::string("\x0DLines.Strings\x01\x06\x12PartNo=Part Number\x06\x00\x00", 38);
    EXPECT_NE(bytes.find(entry), std::string::npos);
    EXPECT_NE(bytes.find(std::string("\x05" "After\x02\x07", 8)), std::string::npos);

    TWithLines b;
    // The stale line must be replaced by the loaded lines, not kept ahead of them.
    b.lines.Add("stale");
    s.SetPosition(0);
    b.LoadFromStream(s);
    ASSERT_EQ(b.lines.Count(), 2);
    EXPECT_EQ(b.lines.Strings(0), "PartNo=Part Number");
    EXPECT_EQ(b.lines.Strings(1), "");
    EXPECT_EQ(b.after, 7);

    // An empty list writes no "Lines.Strings" entry at all.
    TWithLines empty;  // an empty list writes nothing
    TMemoryStream e;
    empty.SaveToStream(e);
    EXPECT_EQ(e.bytes().find("Strings"), std::string::npos);
}

}  // namespace
}  // namespace vyn
