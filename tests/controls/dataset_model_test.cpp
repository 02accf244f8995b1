// dataset_model_test.cpp - the table model and the data-aware edit over a quote
// dataset: rows and columns, edits written through the fields, refusals, and
// following the dataset's current record and changes.
#include <controls/dataset_model.h>
#include <controls/db_edit.h>

#include <gtest/gtest.h>

#include <datasets/data_source.h>
#include <datasets/field_sets.h>
#include <datasets/quote_dataset.h>
#include <framework/base/platform.h>

#include <QSignalSpy>
#include <QTest>

#include "datasets/datasets_test_support.h"

namespace vyn {
namespace {

// Each test works on a quote dataset of two entries, VSA-1 at 100 × 1 and VSA-2 at 10 × 2. It is
// opened with the quote field set, in which Quantity is relabelled Qty.
class DataSetModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::startDatasetTests();
        first = quoted("VSA-1", "Feed horn", 100, 1);
        // \xE9 is one byte of the dataset's narrow text. The tests compare it with the Unicode
        // "Café" that the model and the edit show.
        second = quoted("VSA-2", "Caf\xE9 mount", 10, 2);
        // Recalc fills computed fields such as SubTotal before the dataset is opened.
        qds.QuoteList().Recalc();
        std::vector<TFieldDef> fields = QuoteFieldSet();
        for (TFieldDef& f : fields)
            if (f.Name == "Quantity") f.DisplayLabel = "Qty";
        qds.SetFieldSet(fields);
        qds.Open();
        // The recording platform is installed last so that it captures the messages the edit
        // raises. TearDown puts the previous platform back.
        previous = setPlatform(&recorder);
    }
    void TearDown() override { setPlatform(previous); }

    TLOMQuoteEntry* quoted(const std::string& partNo, const std::string& desc, double price, int quantity) {
        TLOMQuoteEntry* e = qds.QuoteList().AddNew();
        e->SetPartNo(partNo);
        e->SetDesc(desc);
        // The price goes into currency slot 0.
        e->SetCurrencyPrice(0, price);
        e->SetQuantity(quantity);
        return e;
    }
    int column(const char* name) const { return qds.FieldByName(name)->Index(); }

    TQuoteDataset qds{nullptr};
    TLOMQuoteEntry* first = nullptr;
    TLOMQuoteEntry* second = nullptr;
    TRecordingPlatform recorder;
    IPlatformServices* previous = nullptr;
};

TEST_F(DataSetModelTest, RecordsAreRowsAndFieldsAreColumnsHeadedByTheirLabels) {
    TDataSetModel model(&qds);
    QSignalSpy moves(&model, &TDataSetModel::currentRowChanged);
    ASSERT_EQ(model.rowCount(), 2);
    ASSERT_EQ(model.columnCount(), static_cast<int>(QuoteFieldSet().size()));
    EXPECT_EQ(model.headerData(column("Quantity"), Qt::Horizontal).toString(), "Qty");
    EXPECT_EQ(model.headerData(column("PartNo"), Qt::Horizontal).toString(), "PartNo");
    // Vertical headers are 1-based record numbers, so row 1 is headed 2.
    EXPECT_EQ(model.headerData(1, Qt::Vertical).toInt(), 2);

    EXPECT_EQ(model.index(1, column("PartNo")).data().toString(), "VSA-2");
    EXPECT_EQ(model.index(1, column("Desc")).data().toString(), QStringLiteral(u"Café mount"));
    EXPECT_EQ(model.index(0, column("Quantity")).data(Qt::EditRole).toString(), "1");
    // Display text applies the field's currency form (the running subtotal of
    // the quote); edit text is the plain value.
    EXPECT_EQ(model.index(1, column("SubTotal")).data().toString(), "$120.00");
    EXPECT_EQ(model.index(1, column("SubTotal")).data(Qt::EditRole).toString(), "120");
    EXPECT_EQ(model.index(1, column("Quantity")).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignRight | Qt::AlignVCenter);
    // Reading other records leaves the current record where it was, unannounced.
    EXPECT_EQ(qds.RecNo(), 1);
    EXPECT_EQ(moves.count(), 0);
    EXPECT_EQ(qds.FieldByName("PartNo")->AsString(), "VSA-1");
}

TEST_F(DataSetModelTest, AnEditMovesToTheRecordAndWritesThroughTheField) {
    TDataSetModel model(&qds);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy moves(&model, &TDataSetModel::currentRowChanged);
    ASSERT_TRUE(model.flags(model.index(1, column("Quantity"))) & Qt::ItemIsEditable);

    // Writing a cell of row 1 makes record 2 current and posts the value, returning the dataset to
    // browse state. currentRowChanged fires once, carrying the 0-based row 1.
    EXPECT_TRUE(model.setData(model.index(1, column("Quantity")), "5"));
    EXPECT_EQ(second->Quantity(), 5);
    EXPECT_EQ(first->Quantity(), 1);
    EXPECT_EQ(qds.RecNo(), 2);
    EXPECT_EQ(qds.State(), TDataSetState::dsBrowse);
    ASSERT_EQ(moves.count(), 1);
    EXPECT_EQ(moves.at(0).at(0).toInt(), 1);
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(model.index(1, column("Quantity")).data().toString(), "5");

    EXPECT_TRUE(model.setData(model.index(0, column("Desc")), QStringLiteral(u"Übergang")));
    // The literal is split because a hex escape absorbs every following hex digit, so "\xDCb"
    // would read as a single larger escape.
    EXPECT_EQ(first->Desc(), "\xDC" "bergang");
}

TEST_F(DataSetModelTest, RefusedEditsChangeNothing) {
    struct Case {
        const char* field;
        const char* text;
        bool editable;
    };
    // PartNo is refused as read-only. Quantity is editable, but "many" is not a number, so setData
    // fails and lastError says why. In both cases the dataset does not stay in edit state.
    for (const Case& c : {Case{"PartNo", "VSA-9", false}, Case{"Quantity", "many", true}}) {
        TDataSetModel model(&qds);
        const QModelIndex cell = model.index(1, column(c.field));
        EXPECT_EQ(bool(model.flags(cell) & Qt::ItemIsEditable), c.editable) << c.field;
        EXPECT_FALSE(model.setData(cell, c.text)) << c.field;
        EXPECT_FALSE(model.lastError().empty()) << c.field;
        EXPECT_EQ(qds.State(), TDataSetState::dsBrowse) << c.field;
        EXPECT_EQ(second->PartNo(), "VSA-2");
        EXPECT_EQ(second->Quantity(), 2);
    }
    TDataSetModel model(&qds);
    // Only the edit role is written. The display role and a row beyond the two records are both
    // refused.
    EXPECT_FALSE(model.setData(model.index(1, column("Desc")), "x", Qt::DisplayRole));
    EXPECT_FALSE(model.setData(model.index(5, column("Desc")), "x"));
    EXPECT_EQ(second->Desc(), "Caf\xE9 mount");
}

TEST_F(DataSetModelTest, FollowsClosingOpeningAndDeletion) {
    TDataSetModel model(&qds);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    qds.Close();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 0);
    EXPECT_FALSE(model.index(0, 0).isValid());
    qds.Open();
    EXPECT_EQ(model.rowCount(), 2);
    qds.Delete();
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.index(0, column("PartNo")).data().toString(), "VSA-2");
    // Closing, opening and deleting each reset the model once.
    EXPECT_EQ(resets.count(), 3);
    model.setDataSet(nullptr);
    EXPECT_EQ(model.rowCount(), 0);
    // After setDataSet(nullptr) the model no longer listens, so only the detach itself adds a
    // reset.
    qds.Close();  // no longer told
    EXPECT_EQ(resets.count(), 4);
}

// The edit reads its field through the data source and follows whichever record is current in the
// dataset.
TEST_F(DataSetModelTest, DbEditFollowsTheCurrentRecordAndWritesBackWhenEditingFinishes) {
    TDataSource source(nullptr);
    source.SetDataSet(&qds);
    TDbEdit edit;
    edit.setDataSource(&source);
    edit.setDataField("Desc");
    EXPECT_EQ(edit.text(), "Feed horn");
    EXPECT_FALSE(edit.isReadOnly());
    qds.Next();
    EXPECT_EQ(edit.text(), QStringLiteral(u"Café mount"));

    edit.selectAll();
    QTest::keyClicks(&edit, QStringLiteral(u"Wall bracket ½"));
    EXPECT_EQ(second->Desc(), "Caf\xE9 mount");  // nothing written while typing
    // Return finishes editing: only then is the typed text posted, and only to the current record.
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(second->Desc(), "Wall bracket \xBD");
    EXPECT_EQ(first->Desc(), "Feed horn");
    EXPECT_FALSE(edit.isModified());
    EXPECT_EQ(qds.State(), TDataSetState::dsBrowse);

    // A write from elsewhere shows; one to another field leaves typed text alone.
    TDataSetModel model(&qds);
    model.setData(model.index(1, column("Desc")), "Pole clamp");
    EXPECT_EQ(edit.text(), "Pole clamp");
    // end(false) moves the cursor to the end without selecting, so the typed text is appended.
    edit.end(false);  // a value shown from elsewhere starts at its beginning
    QTest::keyClicks(&edit, " kit");
    model.setData(model.index(1, column("Quantity")), "4");
    EXPECT_EQ(edit.text(), "Pole clamp kit");
    // Moving to another record discards the unposted " kit". The edit shows the first record, and
    // the second record keeps "Pole clamp".
    qds.First();
    EXPECT_EQ(edit.text(), "Feed horn");
    EXPECT_EQ(second->Desc(), "Pole clamp");
    // No message was raised during the whole sequence.
    EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(DataSetModelTest, DbEditRefusalIsReportedAndTheStoredValueShown) {
    TDataSource source(nullptr);
    source.SetDataSet(&qds);
    TDbEdit edit;
    edit.setDataSource(&source);
    edit.setDataField("Quantity");
    EXPECT_EQ(edit.text(), "1");
    edit.selectAll();
    QTest::keyClicks(&edit, "lots");
    // A value the field refuses is not posted. One error message is shown, and the edit returns to
    // the stored quantity.
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(first->Quantity(), 1);
    EXPECT_EQ(edit.text(), "1");
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].type, TMsgDlgType::mtError);
    EXPECT_EQ(qds.State(), TDataSetState::dsBrowse);
}

// The edit is writable only with a dataset, an open record and an existing writable field. Missing
// any of these makes it read-only, and it shows empty text when there is no value to show.
TEST_F(DataSetModelTest, DbEditIsReadOnlyWithoutAWritableFieldOfAnOpenRecord) {
    TDataSource source(nullptr);
    TDbEdit edit;
    edit.setDataSource(&source);
    edit.setDataField("PartNo");
    EXPECT_TRUE(edit.isReadOnly());  // no dataset
    EXPECT_TRUE(edit.text().isEmpty());
    source.SetDataSet(&qds);
    EXPECT_TRUE(edit.isReadOnly());  // read-only field
    EXPECT_EQ(edit.text(), "VSA-1");
    EXPECT_EQ(edit.maxLength(), 128);
    edit.setDataField("Nonexistent");
    EXPECT_TRUE(edit.isReadOnly());
    EXPECT_TRUE(edit.text().isEmpty());
    edit.setDataField("Desc");
    EXPECT_FALSE(edit.isReadOnly());
    qds.Close();
    EXPECT_TRUE(edit.isReadOnly());
    EXPECT_TRUE(edit.text().isEmpty());
}

}  // namespace
}  // namespace vyn
