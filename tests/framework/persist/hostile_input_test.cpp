// hostile_input_test.cpp - inputs found by fuzzing the readers: each must end
// in the documented error (or a sound result), never a crash or invalid output.
#include <framework/base/exceptions.h>
#include <framework/persist/object_stream.h>
#include <framework/persist/persistent.h>
#include <framework/streams/stream.h>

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
