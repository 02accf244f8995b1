// hostile_input_test.cpp - inputs found by fuzzing the readers: each must end
// in the documented error (or a sound result), never a crash or invalid output.
#include <framework/persist/stream_dump.h>

#include <framework/base/exceptions.h>
#include <framework/persist/object_stream.h>
#include <framework/persist/persistent.h>
#include <framework/persist/stream.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vyn {
namespace {

int liveItems = 0;

class THostileItem : public TYarvPersistent {
    VYN_CLASS(THostileItem)
public:
    THostileItem() { ++liveItems; }
    ~THostileItem() override { --liveItems; }
};
VYN_IMPLEMENT_CLASS(THostileItem, TYarvPersistent) {}

const bool registered = [] {
    RegisterClass(THostileItem::StaticClass());
    return true;
}();

// An object block of class "TYP" whose property "X" holds `value` (the caller ends the block).
std::string blockWithX(const std::string& value) { return std::string("\1\2\0\7\0\7\3TYP\1X", 12) + value; }

// Property names of any length up to 255: the byte that follows a value is the
// next name's length, which may equal any value-type byte.
class TLongNames : public TYarvPersistent {
    VYN_CLASS(TLongNames)
public:
    std::string FShort, FTwenty, FLonger;
};
VYN_IMPLEMENT_CLASS(TLongNames, TYarvPersistent) {
    b.field("A", &TLongNames::FShort);
    b.field(std::string(20, 'B'), &TLongNames::FTwenty);  // 20 and more: no value type has that byte
    b.field(std::string(255, 'C'), &TLongNames::FLonger);
}

TEST(ObjectStreamNames, LongPropertyNamesReadBack) {
    RegisterClass(TLongNames::StaticClass());
    TLongNames a;
    a.FShort = "1";
    a.FTwenty = "2";
    a.FLonger = "3";
    TMemoryStream s;
    a.SaveToStream(s);
    s.SetPosition(0);
    TLongNames b;
    b.LoadFromStream(s);
    EXPECT_EQ(b.FShort, "1");
    EXPECT_EQ(b.FTwenty, "2");
    EXPECT_EQ(b.FLonger, "3");
}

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
        std::string value("\x12", 1);
        const auto n = static_cast<std::uint32_t>(c.units.size());
        for (int i = 0; i < 4; ++i) value.push_back(static_cast<char>((n >> (8 * i)) & 0xFF));
        for (unsigned u : c.units) {
            value.push_back(static_cast<char>(u & 0xFF));
            value.push_back(static_cast<char>(u >> 8));
        }
        const nlohmann::ordered_json j = dumpObjectStream(blockWithX(value + std::string(1, '\0')));
        EXPECT_EQ(j["records"][0]["properties"][0]["value"], c.expected) << c.name;
        EXPECT_NO_THROW((void)j.dump()) << c.name;  // the command prints it as UTF-8 text
    }
}

// Items that a read creates in a list whose stored flag says it does not own
// them have no other owner; a stream may say so at any depth.
TEST(HostileObjectStream, ItemsReadIntoANonOwningListAreFreedWithTheList) {
    std::string notOwning, nested;
    {
        TYarvPersistList source(false);
        THostileItem a, b;
        source.Add(&a);
        source.Add(&b);
        TMemoryStream s;
        source.SaveToStream(s);
        notOwning = s.bytes();

        TYarvPersistList outer(true);
        auto* inner = new TYarvPersistList(false);
        inner->Add(&a);
        outer.Add(inner);
        outer.Add(new THostileItem);
        TMemoryStream n;
        outer.SaveToStream(n);
        nested = n.bytes();
    }
    ASSERT_EQ(liveItems, 0);

    struct Case {
        const char* name;
        const std::string& bytes;
        int itemsRead;
    };
    for (const Case& c : {Case{"non-owning list", notOwning, 2}, Case{"non-owning list inside an owning one", nested, 2}}) {
        {
            TYarvPersistList list(true);
            TMemoryStream s(c.bytes);
            list.LoadFromStream(s);
            EXPECT_EQ(liveItems, c.itemsRead) << c.name;
        }
        EXPECT_EQ(liveItems, 0) << c.name;
    }

    // An item taken out of the list is the taker's; the rest still go with the list.
    std::unique_ptr<TObject> taken;
    {
        TYarvPersistList list(true);
        TMemoryStream s(notOwning);
        list.LoadFromStream(s);
        EXPECT_FALSE(list.OwnsItems());  // the stored flag
        taken.reset(list.List().Extract(list.List().Items(0)));
    }
    EXPECT_EQ(liveItems, 1);
    taken.reset();
    EXPECT_EQ(liveItems, 0);

    // Read items that leave by Delete or Clear have no owner left either: they
    // go then, not at the list's end (a planner empties its lists after loading).
    struct Leave {
        const char* name;
        std::function<void(TYarvPersistList&)> act;
        int liveAfter;  // of the two read items, while the list lives
    };
    const Leave leaves[] = {
        {"Delete one", [](TYarvPersistList& l) { l.Delete(0); }, 1},
        {"Delete both", [](TYarvPersistList& l) { l.Delete(1), l.Delete(0); }, 0},
        {"Clear", [](TYarvPersistList& l) { l.Clear(); }, 0},
        {"Delete one listed twice",
         [](TYarvPersistList& l) {
             l.Add(l.Items(0));
             l.Delete(0);
         },
         2},
        {"Delete both places of one listed twice",
         [](TYarvPersistList& l) {
             l.Add(l.Items(0));
             l.Delete(2);
             l.Delete(0);
         },
         1},
        {"Clear with one listed twice",
         [](TYarvPersistList& l) {
             l.Add(l.Items(1));
             l.Clear();
         },
         0},
        {"Delete after an item added by hand",
         [](TYarvPersistList& l) {
             THostileItem outside;
             l.Add(&outside);
             l.Delete(2);
             l.Delete(0);
         },
         1},
    };
    for (const Leave& c : leaves) {
        {
            TYarvPersistList list(true);
            TMemoryStream s(notOwning);
            list.LoadFromStream(s);
            c.act(list);
            EXPECT_EQ(liveItems, c.liveAfter) << c.name;
        }
        EXPECT_EQ(liveItems, 0) << c.name;
    }
}

}  // namespace
}  // namespace vyn
