// lom_index_test.cpp - the ELF hash, part-number and root-number look-ups with
// their prefix index, node look-ups by name and path, and the picture-name table.
#include <gtest/gtest.h>

#include <set>

#include <framework/base/text.h>
#include <lom/graphic_files.h>
#include <lom/lom_container.h>
#include <lom/lom_hash.h>

#include "lom_test_support.h"

namespace vyn {
namespace {

using testing::crlf;
using testing::ParsedDb;

// Each case pins ElfHash to a fixed value, with the empty text hashing to 0, and also checks that
// ElfHashUpper gives the same result as ElfHash of the upper-cased text, so a key can be hashed
// without case without building an upper-case copy.
TEST(LomHash, ElfHashOfKnownTexts) {
    struct Case {
        const char* text;
        std::uint32_t hash;
    } cases[] = {{"", 0}, {"printf", 0x077905a6u}, {"exit", 0x0006cf04u}, {"VSA-1200-KU", 0x04086605u},
                 {"abcdefghijklmnopqrstuvwxyz", 0x08d1e00au}};
    for (const Case& c : cases) {
        EXPECT_EQ(ElfHash(c.text), c.hash) << c.text;
        EXPECT_EQ(ElfHashUpper(c.text), ElfHash(UpperCase(c.text))) << c.text;
    }
    // The lower-case spelling must give the same value as the upper-case table case, which shows
    // that ASCII letters are folded.
    EXPECT_EQ(ElfHashUpper("vsa-1200-ku"), 0x04086605u);
    // Bytes above 127 are not folded.
    EXPECT_NE(ElfHashUpper("\xE9"), ElfHash("\xC9"));
}

// Strings of the blocks "AB" and "B2" all have one ELF hash.
std::string collidingPartNo(unsigned bits, int blocks) {
    // Bit b of bits chooses block b, 1 giving "B2" and 0 giving "AB", so bits 5 with 3 blocks
    // gives "B2" "AB" "B2" = "B2ABB2"; each bits value below 2^blocks yields a different string of
    // 2*blocks characters.
    std::string partNo;
    for (int b = 0; b < blocks; ++b) partNo += ((bits >> b) & 1) ? "B2" : "AB";
    return partNo;
}

TEST(LomHash, KeyedHashFoldsCaseAndSeparatesWhatTheElfHashCannot) {
    // The two 64-bit words of the key feed the hash, and the check below with THashKey{1, 2} shows
    // that another key gives another value for the same text.
    const THashKey key{0x0706050403020100ull, 0x0f0e0d0c0b0a0908ull};
    EXPECT_EQ(KeyedHashUpper("vsa-1200-ku", key), KeyedHashUpper("VSA-1200-KU", key));
    // The text is longer than eight bytes, so case must also be folded in the bytes after the
    // first eight.
    EXPECT_EQ(KeyedHashUpper("a long part number, past eight bytes", key),
              KeyedHashUpper("A LONG PART NUMBER, PAST EIGHT BYTES", key));
    // As with ElfHashUpper, bytes above 127 are not folded, so these two bytes keep different
    // keyed hashes.
    EXPECT_NE(KeyedHashUpper("\xE9", key), KeyedHashUpper("\xC9", key));
    EXPECT_NE(KeyedHashUpper("VSA-1200", key), KeyedHashUpper("VSA-1200", THashKey{1, 2}));

    std::set<std::uint64_t> hashes;
    std::set<std::uint32_t> elf;
    // All 512 = 2^9 nine-block strings are distinct; the ELF set shrinks to one value, while the
    // keyed 64-bit hash keeps 512 different values.
    for (unsigned bits = 0; bits < 512; ++bits) {
        const std::string partNo = collidingPartNo(bits, 9);
        elf.insert(ElfHashUpper(partNo));
        hashes.insert(KeyedHashUpper(partNo, key));
    }
    EXPECT_EQ(elf.size(), 1u);
    EXPECT_EQ(hashes.size(), 512u);
}

// All 1024 part numbers share one ELF hash, so the look-up cannot rely on the hash alone and must
// compare the texts themselves.
TEST(LomIndex, PartNumbersOfOneElfHashAreEachFound) {
    std::string text = crlf({"PartNo|Desc", "x|y", "[Parts]"});
    for (unsigned bits = 0; bits < 1024; ++bits) text += collidingPartNo(bits, 10) + "|Part\r\n";
    // A second copy of the bits-5 number is loaded at position 1024, which makes the count 1025.
    text += collidingPartNo(5, 10) + "|Second of the same number\r\n";
    ParsedDb p;
    p.parse(text);
    TLOMPartList& parts = p.db.Parts();
    ASSERT_EQ(parts.Count(), 1025);
    // Odd bits query in lower case to show that case is ignored. Each answer equals bits, so for
    // the duplicate the look-up returns position 5, the first one loaded, not 1024.
    for (unsigned bits = 0; bits < 1024; ++bits) {
        std::string key = collidingPartNo(bits, 10);
        if (bits & 1) key = LowerCase(key);
        ASSERT_EQ(parts.IndexOfPartNo(key), static_cast<int>(bits)) << key;
    }
    EXPECT_EQ(parts.IndexOfPartNo(collidingPartNo(5, 11)), -1);  // one hash too, one block longer
    // The nine-block string is a prefix of a stored number, and a prefix must not count as a
    // match.
    EXPECT_EQ(parts.IndexOfPartNo(collidingPartNo(5, 9)), -1);
    EXPECT_EQ(parts.IndexOfPartNo("AB"), -1);
}

// Load order gives VSA-1200 0, VSA-2400 1, FD-100 2 (under C-Band), vsa-1200 3, AB 4, ABCDE 5,
// ABCDF 6, Z 7 and _X 8, so there are nine parts, two of which differ only in case.
const std::string kDb = crlf({"PartNo|Desc", "x|y", "[Antennas]", "VSA-1200|Dish 1.2", "VSA-2400|Dish 2.4",
                              "{C-Band}", "FD-100|Feed", "vsa-1200|Second of the same number", "[Spares]",
                              "AB|Short", "ABCDE|Longer", "ABCDF|Other", "Z|Last", "_X|Underscore"});

TEST(LomIndex, PartNumberLookUps) {
    ParsedDb p;
    p.parse(kDb);
    TLOMPartList& parts = p.db.Parts();
    struct Case {
        const char* key;
        const char* partNo;  // nullptr: not found
    } cases[] = {{"VSA-2400", "VSA-2400"}, {"vsa-2400", "VSA-2400"}, {"Fd-100", "FD-100"}, {"ab", "AB"},
                 {"abcdf", "ABCDF"},       {"ABC", nullptr},         {"ABCDEF", nullptr}, {"Q-1", nullptr},
                 {"", nullptr},            {"VSA-24000", nullptr},   {"_x", "_X"},        {"z", "Z"}};
    for (const Case& c : cases) {
        // "ABC" is a prefix of two numbers, and "ABCDEF" and "VSA-24000" extend stored numbers;
        // none of them may match, and neither may the empty key.
        const int i = parts.IndexOfPartNo(c.key);
        if (!c.partNo) {
            EXPECT_EQ(i, -1) << c.key;
            continue;
        }
        ASSERT_GE(i, 0) << c.key;
        EXPECT_EQ(parts.Items(i)->PartNo(), c.partNo);
        // The entry's own ListIndex must agree with the position the look-up returned.
        EXPECT_EQ(parts.Items(i)->ListIndex(), i);
    }
    // Duplicate numbers both load; the look-up answers one of them.
    const int dup = parts.IndexOfPartNo("VSA-1200");
    ASSERT_GE(dup, 0);
    EXPECT_TRUE(SameText(parts.Items(dup)->PartNo(), "VSA-1200"));
    EXPECT_EQ(parts.Count(), 9);
    // The linear search agrees.
    for (const Case& c : cases) EXPECT_EQ(parts.TBasePartList::IndexOfPartNo(c.key) >= 0, c.partNo != nullptr);
}

TEST(LomIndex, PrefixIndexMapsEachPrefixToItsFirstSortedPosition) {
    ParsedDb p;
    p.parse(kDb);
    TPartIndexedList& index = p.db.Parts().PartIndex();
    // The sorted index holds each of the nine parts, the two case-variant duplicates included.
    ASSERT_EQ(index.Count(), 9);
    // Sorted ignoring case.
    for (int i = 1; i < index.Count(); ++i)
        EXPECT_LE(CompareText(index.PartEntries(i - 1)->PartNo(), index.PartEntries(i)->PartNo()), 0);
    // This is a linear reference: the first sorted position whose part number starts with the
    // prefix, ignoring case, or -1 if there is none.
    auto firstWith = [&](std::string_view prefix) {
        for (int i = 0; i < index.Count(); ++i)
            if (StartsText(prefix, index.PartEntries(i)->PartNo())) return i;
        return -1;
    };
    // With depth 4, the indexer tells prefixes apart only up to four characters, which is why
    // "ABCDZZZ" below lands where "ABCD" does.
    EXPECT_EQ(index.Indexer().MaxDepth(), 4);
    for (const char* prefix : {"A", "AB", "ABC", "ABCD", "V", "vsa-", "F", "Z", "_"})
        EXPECT_EQ(index.PrefixStart(prefix), firstWith(prefix)) << prefix;
    EXPECT_EQ(index.PrefixStart("ABCDZZZ"), firstWith("ABCD"));
    // No part starts with "Q", yet PrefixStart answers 0, not the -1 the reference would give.
    EXPECT_EQ(index.PrefixStart("Q"), 0);
    // Sorted positions lead back to the owning list.
    for (int i = 0; i < index.Count(); ++i)
        EXPECT_EQ(p.db.Parts().Items(index.OwnerIndex(i)), index.PartEntries(i));
}

TEST(LomIndex, NodePartListsAnswerTheirOwnPositions) {
    ParsedDb p;
    p.parse(kDb);
    // Within the Spares node the order is AB 0, ABCDE 1, ABCDF 2, so the answer is 2 (not its
    // database position 6), and a number held by another node is -1.
    TLOMParts& spares = p.node("Spares")->Parts();
    EXPECT_EQ(spares.IndexOfPartNo("abcdf"), 2);
    EXPECT_EQ(spares.IndexOfPartNo("VSA-2400"), -1);
}

TEST(LomIndex, AddingEntriesAfterALookUpIsSeenByTheNextLookUp) {
    ParsedDb p;
    p.parse(kDb);
    // A look-up runs before the add, so whatever it builds must take in the new entry at position
    // 9 for both the part number and the root number, ignoring case in each.
    EXPECT_EQ(p.db.Parts().IndexOfPartNo("NEW-1"), -1);
    TLOMEntry* e = p.db.Parts().AddEntry();
    e->SetPartNo("NEW-1");
    e->SetRootPartNumber("root-7");
    EXPECT_EQ(p.db.Parts().IndexOfPartNo("new-1"), 9);
    EXPECT_EQ(p.db.Parts().IndexOfRootPartNo("ROOT-7"), 9);
    // A root number is matched whole; "ROOT" does not find "root-7".
    EXPECT_EQ(p.db.Parts().IndexOfRootPartNo("ROOT"), -1);
}

TEST(LomIndex, NodeLookUpsByNameAndPath) {
    ParsedDb p;
    // The flat list in file order is Antennas 0, C-Band 1, Ku-Band 2, Feeds 3 and Feeds' C-Band 4.
    p.parse(crlf({"PartNo|Desc", "x", "[Antennas]", "{C-Band}", "{Ku-Band}", "[Feeds]", "{C-Band}"}));
    // Two nodes are named C-Band, and the name look-up answers the first, at 1.
    EXPECT_EQ(p.db.IndexOfName("c-band"), 1);
    EXPECT_EQ(p.db.IndexOfName("Nothing"), -1);
    EXPECT_EQ(p.db.IndexOfPath("Feeds.C-Band"), 4);
    EXPECT_EQ(p.db.IndexOfPath("feeds.c-band"), 4);
    // A path has to start from a top-level node, so the bare "C-Band" is no path.
    EXPECT_EQ(p.db.IndexOfPath("C-Band"), -1);
    TLOMBaseNode* ku = p.db.Nodes(2);
    EXPECT_EQ(ku->FullName(), "Antennas.Ku-Band");
    EXPECT_EQ(ku->FullNameHash(), ElfHash("Antennas.Ku-Band"));
    // The children look-up answers the position among this node's children, and finds no top-level
    // sibling such as Feeds.
    EXPECT_EQ(p.db.Nodes(0)->Children().IndexOfName("KU-BAND"), 1);
    EXPECT_EQ(p.db.Nodes(0)->Children().IndexOfName("Feeds"), -1);
}

TEST(LomGraphicFiles, NamesAreStoredOnceIgnoringCase) {
    TGraphicFiles table;
    const int a = table.Add("Dish.gif");
    // A name that differs only in case returns the existing index and adds nothing.
    EXPECT_EQ(table.Add("DISH.GIF"), a);
    const int b = table.Add("feed");
    EXPECT_NE(a, b);
    EXPECT_EQ(table.Count(), 2);
    EXPECT_EQ(table.Names(a), "Dish.gif");
    // Names keeps the first spelling, while the stored hash is the ELF hash of the upper-cased
    // name.
    EXPECT_EQ(table.Hashes(a), ElfHash("DISH.GIF"));
    EXPECT_EQ(table.IndexOf("Feed"), b);
    EXPECT_EQ(table.IndexOf("none"), -1);
}

TEST(LomGraphicFiles, NamesOfOneElfHashAreEachKeptAndFound) {
    TGraphicFiles table;
    // Each colliding name gets its own index, in order of adding, even though all share one hash.
    for (unsigned bits = 0; bits < 1024; ++bits) ASSERT_EQ(table.Add(collidingPartNo(bits, 10)), static_cast<int>(bits));
    EXPECT_EQ(table.Add(LowerCase(collidingPartNo(5, 10))), 5);  // already there
    EXPECT_EQ(table.Count(), 1024);
    // The loop samples every seventh name and queries odd ones in lower case.
    for (unsigned bits = 0; bits < 1024; bits += 7) {
        const std::string name = collidingPartNo(bits, 10);
        EXPECT_EQ(table.IndexOf(bits & 1 ? LowerCase(name) : name), static_cast<int>(bits)) << name;
        EXPECT_EQ(table.Hashes(static_cast<int>(bits)), table.Hashes(0));  // the stored hash is the ELF hash
    }
    EXPECT_EQ(table.IndexOf(collidingPartNo(5, 11)), -1);
    // After Clear, a name that used to be present is no longer found.
    table.Clear();
    EXPECT_EQ(table.IndexOf(collidingPartNo(5, 10)), -1);
}

}  // namespace
}  // namespace vyn
