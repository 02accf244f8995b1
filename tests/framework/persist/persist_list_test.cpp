// persist_list_test.cpp - TYarvPersistList: adding, ownership, notifications, errors.
#include <framework/persist/persistent.h>

#include <gtest/gtest.h>

namespace vyn {
namespace {

// Counts live TCountedItem objects so a test can see which ones a list freed. It is shared by all
// tests, so each test that reads it resets it first.
int liveItems = 0;

class TCountedItem : public TYarvPersistent {
    VYN_CLASS(TCountedItem)
public:
    TCountedItem() { ++liveItems; }
    ~TCountedItem() override { --liveItems; }
    int FValue = 0;
};

VYN_IMPLEMENT_CLASS(TCountedItem, TYarvPersistent) { b.field("Value", &TCountedItem::FValue).def(0); }

// Logs every notification with its item, in order, so the sequence of insertions and removals can
// be compared whole.
class TRecordingList : public TYarvPersistList {
public:
    using TYarvPersistList::TYarvPersistList;
    std::vector<std::pair<TObject*, TListNotification>> log;
    void Notify(TObject* item, TListNotification action) override { log.emplace_back(item, action); }
};

class TPlainObject : public TObject {};

// Add rejects nullptr and the list itself with their own exception types and texts. Neither
// attempt inserts anything, so Count stays 0.
TEST(PersistList, AddRejectsNilAndSelfWithTheirTexts) {
    TYarvPersistList list(true);
    try {
        list.Add(nullptr);
        FAIL();
    } catch (const EItemIsNil& e) {
        EXPECT_STREQ(e.what(), "Item is Nil");
    }
    try {
        list.Add(&list);
        FAIL();
    } catch (const ECantAddSelf& e) {
        EXPECT_STREQ(e.what(), "Attempt to add instance of Self (TYarvPersistList) to List");
    }
    EXPECT_EQ(list.Count(), 0);
}

// An owning list (true) frees items on Delete, Clear and destruction, including the item added
// after Clear. A borrowing list only drops its pointers, so the stack objects a and b stay alive
// and are never freed twice.
TEST(PersistList, OwningListFreesOnDeleteClearAndDestructionNonOwningDoesNot) {
    liveItems = 0;
    {
        TYarvPersistList owning(true);
        owning.Add(new TCountedItem);
        owning.Add(new TCountedItem);
        owning.Add(new TCountedItem);
        owning.Delete(1);
        EXPECT_EQ(liveItems, 2);
        owning.Clear();
        EXPECT_EQ(liveItems, 0);
        owning.Add(new TCountedItem);
    }
    EXPECT_EQ(liveItems, 0);

    TCountedItem a, b;
    {
        TYarvPersistList borrowing(false);
        borrowing.Add(&a);
        borrowing.Add(&b);
        borrowing.Delete(0);
        borrowing.Clear();
        borrowing.Add(&a);
    }
    EXPECT_EQ(liveItems, 2);
}

// FreeAll frees items even though the list does not own them. An object added twice is freed once;
// a second delete would push liveItems below zero.
TEST(PersistList, FreeAllFreesWhateverTheFlagAndOnlyOncePerObject) {
    liveItems = 0;
    TYarvPersistList list(false);
    auto* item = new TCountedItem;
    list.Add(item);
    list.Add(item);  // the same object twice
    list.Add(new TCountedItem);
    list.FreeAll();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(liveItems, 0);
}

// Clear reports each item removed in reverse order of insertion (b before a), then sends one more
// lnDeleted with a nullptr item.
TEST(PersistList, NotifyReportsInsertionsRemovalsAndOnceAfterClear) {
    TRecordingList list(false);
    TCountedItem a, b;
    list.Add(&a);
    list.Add(&b);
    list.Clear();
    const std::vector<std::pair<TObject*, TListNotification>> expected = {
        {&a, TListNotification::lnAdded},   {&b, TListNotification::lnAdded},
        {&b, TListNotification::lnDeleted}, {&a, TListNotification::lnDeleted},
        {nullptr, TListNotification::lnDeleted}};
    EXPECT_EQ(list.log, expected);
}

// IndexOfClassName compares names exactly, case included. IndexOfClass returns the first item of
// the given class. No item is a TYarvPersistList, so that lookup gives -1.
TEST(PersistList, IndexLookupsByObjectClassNameAndExactClass) {
    TYarvPersistList list(true);
    list.Add(new TYarvPersistent);
    auto* counted = new TCountedItem;
    list.Add(counted);
    EXPECT_EQ(list.IndexOf(counted), 1);
    EXPECT_EQ(list.IndexOfClassName("TCountedItem"), 1);
    EXPECT_EQ(list.IndexOfClassName("tcounteditem"), -1);  // exact name only
    EXPECT_EQ(list.IndexOfClass(TYarvPersistent::StaticClass()), 0);
    EXPECT_EQ(list.IndexOfClass(TYarvPersistList::StaticClass()), -1);
}

// Items expects a persistent object. A plain TObject makes it throw an Exception whose message is
// the object's class name.
TEST(PersistList, ItemsRaisesTheClassNameOfANonPersistentObject) {
    TYarvPersistList list(false);
    TPlainObject plain;
    list.Add(&plain);
    try {
        list.Items(0);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "TObject");
    }
}

// The comparison returns negative, zero or positive in the manner of a three-way compare. With
// values 1 to 3 the subtraction cannot overflow.
TEST(PersistList, SortOrdersByComparison) {
    TYarvPersistList list(true);
    for (int v : {3, 1, 2}) {
        auto* item = new TCountedItem;
        item->FValue = v;
        list.Add(item);
    }
    list.Sort([](TObject* a, TObject* b) {
        return static_cast<TCountedItem*>(a)->FValue - static_cast<TCountedItem*>(b)->FValue;
    });
    EXPECT_EQ(list.ItemAs<TCountedItem>(0)->FValue, 1);
    EXPECT_EQ(list.ItemAs<TCountedItem>(2)->FValue, 3);
}

// The section is the class name with its leading T removed, so TCountedItem gives "CountedItem".
TEST(PersistentObject, IniSectionIsClassNameWithoutLeadingT) {
    std::string section;
    TCountedItem().GetINISection(section);
    EXPECT_EQ(section, "CountedItem");
}

}  // namespace
}  // namespace vyn
