// assign_published_test.cpp - Assign from the published-property table.
#include <framework/properties/assign_published.h>

#include "sample_classes.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <type_traits>

namespace vyn {
namespace {

// Its published BaseValue must stay untouched when TCopyRecord assigns. The derived class copies
// only the properties it declares itself.
class TCopyBase : public TPersistent {
    VYN_CLASS(TCopyBase)
public:
    int FBaseValue = 0;
};

class TCopyRecord : public TCopyBase {
    VYN_CLASS(TCopyRecord)
public:
    int FCount = 0;
    std::int64_t FBig = 0;
    TSampleBand FBand = sbC;
    TSampleLetters FLetters;
    bool FFlag = false;
    char FLetter = 'A';
    double FRatio = 0;
    float FWeight = 0;
    long double FWide = 0;
    std::string FName;
    std::string FText;
    // Counts SetText calls, so a test can tell that Text was written through its setter rather
    // than straight into FText.
    int textSets = 0;

    const std::string& Text() const { return FText; }
    void SetText(const std::string& value) {
        FText = value;
        ++textSets;
    }

    // AssignPublished returns false for a null source or one of another class, and only then does
    // the base's Assign take the call.
    void Assign(const TPersistent* source) override {
        if (!AssignPublished(*this, source)) TCopyBase::Assign(source);
    }
};

// Holds an object: what copying means is the class's own business.
class TCopyWithObject : public TPersistent {
    VYN_CLASS(TCopyWithObject)
public:
    int FCount = 0;
    TSampleDetail FDetail;

    // Detail exposes the owned member. SetDetail copies into it with Assign rather than replacing
    // it, so the property holds an object, not a value.
    TSampleDetail* Detail() const { return const_cast<TSampleDetail*>(&FDetail); }
    void SetDetail(TSampleDetail* d) { FDetail.Assign(d); }
};

// b.field publishes a data member directly, while b.prop publishes a getter and setter pair. Only
// the properties registered here are copied or reset.
VYN_IMPLEMENT_CLASS(TCopyBase, TPersistent) { b.field("BaseValue", &TCopyBase::FBaseValue); }
VYN_IMPLEMENT_CLASS(TCopyRecord, TCopyBase) {
    b.field("Count", &TCopyRecord::FCount);
    b.field("Big", &TCopyRecord::FBig);
    b.field("Band", &TCopyRecord::FBand);
    b.field("Letters", &TCopyRecord::FLetters);
    b.field("Flag", &TCopyRecord::FFlag);
    b.field("Letter", &TCopyRecord::FLetter);
    b.field("Ratio", &TCopyRecord::FRatio);
    b.field("Weight", &TCopyRecord::FWeight);
    b.field("Wide", &TCopyRecord::FWide);
    b.field("Name", &TCopyRecord::FName);
    b.prop("Text", &TCopyRecord::Text, &TCopyRecord::SetText);
}
VYN_IMPLEMENT_CLASS(TCopyWithObject, TPersistent) {
    b.field("Count", &TCopyWithObject::FCount);
    b.prop("Detail", &TCopyWithObject::Detail, &TCopyWithObject::SetDetail);
}

// Fills every published field with random bits, so any property that is skipped or narrowed in a
// copy shows up as a mismatch. FBand is limited by % 3 to its first three values.
void fillRandom(TCopyRecord& r, std::mt19937_64& rng) {
    auto bits = [&] { return rng(); };
    r.FBaseValue = static_cast<int>(bits());
    r.FCount = static_cast<int>(bits());
    r.FBig = static_cast<std::int64_t>(bits());
    r.FBand = static_cast<TSampleBand>(bits() % 3);
    r.FLetters = TSampleLetters();
    for (TSampleLetter l : {slA, slB, slC})
        if (bits() & 1) r.FLetters.include(l);
    r.FFlag = bits() & 1;
    r.FLetter = static_cast<char>(bits());
    // Any bit pattern but NaN (which compares unequal to itself).
    auto finite = [&]<class F>(F) {
        // Takes 32 or 64 random bits, chosen by sizeof(F), and reinterprets them as a float or
        // double.
        F v = std::bit_cast<F>(static_cast<std::conditional_t<sizeof(F) == 4, std::uint32_t, std::uint64_t>>(bits()));
        // v == v is false only for NaN, which is replaced by 1.5 so the later equality checks can
        // hold.
        return v == v ? v : F(1.5);
    };
    r.FRatio = finite(double{});
    r.FWeight = finite(float{});
    // Dividing the long double by 3 generally gives a value that double cannot hold exactly. The
    // copy therefore has to keep full long double precision.
    r.FWide = static_cast<long double>(finite(double{})) / 3;
    // FName gets 0 to 39 random bytes, zero bytes included. The copy must keep the full length
    // rather than stop at a zero.
    r.FName.assign(bits() % 40, '\0');
    for (char& c : r.FName) c = static_cast<char>(bits());
    r.FText = std::to_string(bits());
}

// The fixed seed makes all 200 rounds reproducible. Floats are compared bit for bit, so a sign
// lost on zero would also fail.
TEST(AssignPublished, CopiesEveryDeclaredPropertyExactlyOverRandomValues) {
    std::mt19937_64 rng(20261213);
    for (int round = 0; round < 200; ++round) {
        TCopyRecord source, dest;
        fillRandom(source, rng);
        fillRandom(dest, rng);
        const int baseBefore = dest.FBaseValue;
        dest.Assign(&source);
        SCOPED_TRACE(round);
        EXPECT_EQ(dest.FCount, source.FCount);
        EXPECT_EQ(dest.FBig, source.FBig);
        EXPECT_EQ(dest.FBand, source.FBand);
        EXPECT_EQ(dest.FLetters, source.FLetters);
        EXPECT_EQ(dest.FFlag, source.FFlag);
        EXPECT_EQ(dest.FLetter, source.FLetter);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(dest.FRatio), std::bit_cast<std::uint64_t>(source.FRatio));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(dest.FWeight), std::bit_cast<std::uint32_t>(source.FWeight));
        EXPECT_EQ(dest.FWide, source.FWide);
        EXPECT_EQ(dest.FName, source.FName);
        EXPECT_EQ(dest.FText, source.FText);
        // A property with a setter is written through it; the base's are the base's business.
        EXPECT_EQ(dest.textSets, 1);
        // FBaseValue is declared by TCopyBase, not TCopyRecord, so it keeps dest's own random
        // value.
        EXPECT_EQ(dest.FBaseValue, baseBefore);
    }
}

// ResetPublished gives each declared TCopyRecord property its zero or empty value: 0, false, '\0',
// "" and sbC. Text is reset through its setter, once, while the base's FBaseValue is left alone.
TEST(AssignPublished, ResetEmptiesEveryDeclaredPropertyThroughItsSetter) {
    std::mt19937_64 rng(99);
    for (int round = 0; round < 50; ++round) {
        TCopyRecord record;
        fillRandom(record, rng);
        const int base = record.FBaseValue;
        ResetPublished(record);
        SCOPED_TRACE(round);
        EXPECT_EQ(record.FCount, 0);
        EXPECT_EQ(record.FBig, 0);
        EXPECT_EQ(record.FBand, sbC);
        EXPECT_TRUE(record.FLetters.empty());
        EXPECT_FALSE(record.FFlag);
        EXPECT_EQ(record.FLetter, '\0');
        EXPECT_EQ(record.FRatio, 0);
        EXPECT_EQ(record.FWeight, 0);
        EXPECT_EQ(record.FWide, 0);
        EXPECT_EQ(record.FName, "");
        EXPECT_EQ(record.FText, "");
        EXPECT_EQ(record.textSets, 1);
        EXPECT_EQ(record.FBaseValue, base);
    }
    TCopyWithObject holder;
    holder.FCount = 3;
    // The object-valued Detail makes the reset throw EPropertyError. FCount stays 3, so the check
    // runs before any property is written.
    EXPECT_THROW(ResetDeclaredProperties(holder, *TCopyWithObject::StaticClass()), EPropertyError);
    EXPECT_EQ(holder.FCount, 3);
}

// A source of another class and nullptr both return false and change nothing. Self-assignment
// returns true without calling any setter, so textSets stays 0 and FName keeps its value.
TEST(AssignPublished, OtherClassesAndItselfLeaveTheObjectAsItWas) {
    std::mt19937_64 rng(7);
    TCopyRecord record;
    fillRandom(record, rng);
    const std::string name = record.FName;
    TCopyBase base;
    EXPECT_FALSE(AssignPublished(record, &base));
    EXPECT_FALSE(AssignPublished(record, nullptr));
    EXPECT_TRUE(AssignPublished(record, &record));
    EXPECT_EQ(record.textSets, 0);
    EXPECT_EQ(record.FName, name);
}

// The message names the refused property and its class. dest.FCount stays 0 although Count is
// declared before Detail, so nothing is copied before the refusal.
TEST(AssignPublished, AClassHoldingAnObjectIsRefusedBeforeAnythingIsCopied) {
    TCopyWithObject source, dest;
    source.FCount = 5;
    try {
        CopyDeclaredProperties(dest, source, *TCopyWithObject::StaticClass());
        FAIL() << "copied";
    } catch (const EPropertyError& e) {
        EXPECT_STREQ(e.what(), "Property Detail of TCopyWithObject cannot be copied");
    }
    EXPECT_EQ(dest.FCount, 0);
}

}  // namespace
}  // namespace vyn
