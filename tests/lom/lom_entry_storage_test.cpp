// lom_entry_storage_test.cpp - where a loaded database keeps its entries and
// keys: look-ups over keys read from the file and keys edited afterwards, and
// freeing the part list in every mix of entries it can hold (the sanitizers
// of the debug build see an entry freed twice or never).
#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <string>
#include <vector>

#include <framework/base/text.h>
#include <lom/lom_container.h>

#include "lom_test_support.h"

namespace vyn {
namespace {

using testing::ParsedDb;

// A random part number: a few letters and digits in random letter case, now
// and then one far longer than the table's short-key limit.
std::string randomPartNo(std::mt19937& rng) {
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-";
    const std::size_t length = rng() % 150 == 0 ? 65536 + rng() % 40 : 1 + rng() % 14;
    std::string key;
    for (std::size_t i = 0; i < length; ++i) key += alphabet[rng() % (sizeof alphabet - 1)];
    return key;
}

std::string flipCase(std::string key, std::mt19937& rng) {
    for (char& c : key)
        if ((rng() & 1) && std::isalpha(static_cast<unsigned char>(c))) c = static_cast<char>(c ^ 0x20);
    return key;
}

// The look-up answers what a plain search of the list in order answers
// (first equal key ignoring case), for keys read from the file, keys edited
// after loading, keys asked in another letter case and keys that are absent.
TEST(LomEntryStorage, LookUpsAgreeWithASearchInListOrder) {
    for (unsigned seed = 1; seed <= 8; ++seed) {
        std::mt19937 rng(seed);
        std::vector<std::string> keys;
        std::string text = "PartNo|Desc\r\nx|y\r\n[Parts]\r\n";
        const int count = 100 + static_cast<int>(rng() % 300);
        for (int i = 0; i < count; ++i) {
            // Some numbers come again, in another case.
            keys.push_back(!keys.empty() && rng() % 8 == 0 ? flipCase(keys[rng() % keys.size()], rng)
                                                            : randomPartNo(rng));
            text += keys.back() + "|Part " + std::to_string(i) + "\r\n";
        }
        ParsedDb p;
        p.parse(text);
        TLOMPartList& parts = p.db.Parts();
        ASSERT_EQ(parts.Count(), count) << seed;
        // Some entries get numbers of their own (copies, not file text); the
        // list changes after that, so the next look-up sees them.
        for (int n = 0; n < 20; ++n) {
            const int i = static_cast<int>(rng() % static_cast<unsigned>(count));
            keys.push_back(randomPartNo(rng));
            parts.Items(i)->SetPartNo(keys.back());
        }
        parts.AddEntry()->SetPartNo(keys.front());

        std::vector<std::string> asked;
        for (const std::string& k : keys) {
            asked.push_back(flipCase(k, rng));
            asked.push_back(rng() & 1 ? k + "X" : k.substr(0, k.size() - 1));
        }
        for (const std::string& key : asked) {
            const int expected = parts.TBasePartList::IndexOfPartNo(key);
            ASSERT_EQ(parts.IndexOfPartNo(key), expected) << "seed " << seed << " key " << key.substr(0, 40);
        }
    }
}

// An entry renamed in place, with no change to the list, is answered by its
// number as it is now: neither the old number nor (until the list changes)
// the new one finds it; every other entry is found as before.
TEST(LomEntryStorage, AnEntryRenamedInPlaceIsNotFoundByItsOldNumber) {
    ParsedDb p;
    p.parse("PartNo|Desc\r\nx|y\r\n[Parts]\r\nAB|a\r\nCD|c\r\nEF|e\r\n");
    TLOMPartList& parts = p.db.Parts();
    ASSERT_EQ(parts.IndexOfPartNo("ab"), 0);
    parts.Items(0)->SetPartNo("BA");
    EXPECT_EQ(parts.IndexOfPartNo("AB"), -1);
    EXPECT_EQ(parts.IndexOfPartNo("cd"), 1);
    EXPECT_EQ(parts.IndexOfPartNo("EF"), 2);
    parts.Items(2)->Clear();
    EXPECT_EQ(parts.IndexOfPartNo("EF"), -1);
    parts.AddEntry()->SetPartNo("GH");  // the list changed: the table is built again
    EXPECT_EQ(parts.IndexOfPartNo("ba"), 0);
    EXPECT_EQ(parts.IndexOfPartNo("gh"), 3);
}

// Freeing a loaded part list, whatever else it holds: the parts of the file,
// some given texts of their own, one deleted before, one made elsewhere and
// added, one listed twice. Each goes exactly once; the list is usable again.
TEST(LomEntryStorage, FreeingTheListFreesEveryEntryOnce) {
    enum Extra { None, OwnTexts, DeletedBefore, MadeElsewhere, ListedTwice, AddedAfter };
    for (Extra extra : {None, OwnTexts, DeletedBefore, MadeElsewhere, ListedTwice, AddedAfter}) {
        SCOPED_TRACE(static_cast<int>(extra));
        ParsedDb p;
        std::string text = "PartNo|Desc\r\nx|y\r\n[Parts]\r\n";
        for (int i = 0; i < 5000; ++i) text += "P-" + std::to_string(i) + "|Part\r\n";
        p.parse(text);
        TLOMPartList& parts = p.db.Parts();
        switch (extra) {
        case None: break;
        case OwnTexts:
            for (int i = 0; i < parts.Count(); i += 7) {
                parts.Items(i)->SetPartNo("OWN-" + std::to_string(i));
                parts.Items(i)->SetSpecmaster("spec");
                parts.Items(i)->DocList(TBaseLOMEntry::dlRef_Info).Add("doc.pdf");
                parts.Items(i)->SetCurrencyPrice(3, 12.5);
            }
            break;
        case DeletedBefore:
            parts.Items(17)->SetXRef("owned");
            p.node("Parts")->Parts().Delete(17);  // the node's list only refers
            parts.Delete(17);
            break;
        case MadeElsewhere: {
            auto* e = new TLOMEntry();
            e->SetPartNo("HEAP-1");
            parts.Add(e);
            break;
        }
        case ListedTwice: parts.Add(parts.Items(3)); break;
        case AddedAfter: parts.AddEntry()->SetPartNo("NEW-1"); break;
        }
        const int before = parts.Count();
        EXPECT_GT(before, 4000);
        p.node("Parts")->Parts().Clear();
        parts.Clear();
        EXPECT_EQ(parts.Count(), 0);
        EXPECT_EQ(parts.IndexOfPartNo("P-1"), -1);
        TLOMEntry* again = parts.AddEntry();
        again->SetPartNo("AGAIN");
        EXPECT_EQ(parts.IndexOfPartNo("again"), 0);
    }
}

}  // namespace
}  // namespace vyn
