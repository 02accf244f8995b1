// dataset_model.h - TDataSetModel: a Qt table model over a dataset. Its fields
// are the columns (headed by their display labels), its records the rows; an
// edit moves to the record and writes through the field, and the model follows
// the dataset's notices.
//
//   TDataSetModel model(&quoteDataset);
//   QTableView view;  view.setModel(&model);
#pragma once

#include <string>

#include <datasets/dataset.h>

#include <QAbstractTableModel>

namespace vyn {

class TDataSetModel : public QAbstractTableModel, private IDataSetListener {
    Q_OBJECT
public:
    /// `dataSet` must outlive the model or be detached first with setDataSet(nullptr).
    explicit TDataSetModel(TDataSet* dataSet = nullptr, QObject* parent = nullptr);
    ~TDataSetModel() override;

    TDataSet* dataSet() const { return dataSet_; }
    void setDataSet(TDataSet* dataSet);
    /// The field shown in `column`; null outside the columns or on a closed dataset.
    TField* fieldAt(int column) const;
    /// Why the last refused edit failed (the dataset's message); empty after a good one.
    const std::string& lastError() const { return lastError_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    /// Display: the field's display text; Edit: its plain text.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    /// Makes the row the current record and writes the text through the field;
    /// false (and nothing written) when the field or the dataset refuses it.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    /// The dataset's current record moved (to `row`, -1 for none).
    void currentRowChanged(int row);

private:
    void activeChanged(TDataSet&) override;
    void dataSetChanged(TDataSet&) override;
    void dataSetScrolled(TDataSet&, int distance) override;
    void recordChanged(TDataSet&, TField* field) override;
    void reset();

    TDataSet* dataSet_ = nullptr;
    std::string lastError_;
};

}  // namespace vyn
