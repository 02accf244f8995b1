// read_record_test.cpp - reading another record for a view: the current record,
// its Bof/Eof and the listeners stay untouched, also when the read throws.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include <datasets/field_sets.h>
#include <datasets/quote_dataset.h>

#include "datasets_test_support.h"

namespace vyn {
namespace {

struct CountingListener : IDataSetListener {
    int notices = 0;
    void activeChanged(TDataSet&) override { ++notices; }
    void stateChanged(TDataSet&) override { ++notices; }
    void dataSetChanged(TDataSet&) override { ++notices; }
    void dataSetScrolled(TDataSet&, int) override { ++notices; }
    void recordChanged(TDataSet&, TField*) override { ++notices; }
};

// CountingListener raises one shared counter for all five kinds of notice, so a single check that
// it is still zero shows that no notice of any kind was sent.
TEST(ReadRecordAt, ReadsAnotherRecordWithoutMovingOrTellingListeners) {
    testing::startDatasetTests();
    TQuoteDataset qds(nullptr);
    // The lambda calls FAIL, so the test fails if the callback ever runs. While the dataset is
    // closed, the read must return false without calling it.
    EXPECT_FALSE(qds.ReadRecordAt(0, [] { FAIL() << "read on a closed dataset"; }));
    for (const char* partNo : {"VSA-1", "VSA-2", "VSA-3"}) qds.QuoteList().AddNew()->SetPartNo(partNo);
    qds.SetFieldSet(QuoteFieldSet());
    qds.Open();
    // Open, then Next, leaves the second record current: RecNo 2 as checked below, with PartNo
    // "VSA-2".
    qds.Next();
    CountingListener listener;
    qds.addListener(&listener);
    TField* partNo = qds.FieldByName("PartNo");

    std::string seen;
    // ReadRecordAt counts records from zero, while RecNo counts from one. Index 2 is therefore
    // "VSA-3", the third part added. The field object read inside the callback is the same one
    // that shows the current record.
    EXPECT_TRUE(qds.ReadRecordAt(2, [&] { seen = partNo->AsString(); }));
    EXPECT_EQ(seen, "VSA-3");
    // An exception thrown by the callback leaves ReadRecordAt unchanged. The checks after this
    // line show that the position was still restored.
    EXPECT_THROW(qds.ReadRecordAt(0, [] { throw std::runtime_error("broken view"); }), std::runtime_error);
    // With three records, the valid indexes are 0 to 2. Both -1 and 3 must return false without
    // calling the callback.
    for (int outside : {-1, 3}) EXPECT_FALSE(qds.ReadRecordAt(outside, [] { FAIL() << "read outside"; }));

    // These checks run after the normal read, the throwing read and the refused reads. The record,
    // the Bof/Eof flags and the field value all still match the record that was current before.
    EXPECT_EQ(qds.RecNo(), 2);
    EXPECT_FALSE(qds.Bof());
    EXPECT_FALSE(qds.Eof());
    EXPECT_EQ(partNo->AsString(), "VSA-2");
    EXPECT_EQ(listener.notices, 0);
    qds.removeListener(&listener);
}

}  // namespace
}  // namespace vyn
