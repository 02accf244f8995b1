// dataset_model.cpp - the table model over a dataset.
#include <controls/dataset_model.h>

#include <controls/qt_text.h>

namespace vyn {

TDataSetModel::TDataSetModel(TDataSet* dataSet, QObject* parent) : QAbstractTableModel(parent) {
    // dataSet_ starts null, so a null argument returns early and no reset is signalled.
    setDataSet(dataSet);
}

TDataSetModel::~TDataSetModel() {
    if (dataSet_) dataSet_->removeListener(this);
}

void TDataSetModel::setDataSet(TDataSet* dataSet) {
    if (dataSet == dataSet_) return;
    // The reset brackets the swap of listeners, so attached views drop their rows before the old
    // dataset stops notifying.
    beginResetModel();
    if (dataSet_) dataSet_->removeListener(this);
    dataSet_ = dataSet;
    if (dataSet_) dataSet_->addListener(this);
    endResetModel();
}

TField* TDataSetModel::fieldAt(int column) const {
    // Null for a closed dataset or an out-of-range column. The data, flags and header methods
    // build on this and answer empty for it.
    if (!dataSet_ || !dataSet_->Active() || column < 0 || column >= dataSet_->FieldCount()) return nullptr;
    return dataSet_->Fields(column);
}

int TDataSetModel::rowCount(const QModelIndex& parent) const {
    // Flat table: a valid parent has no rows, and a closed dataset has none.
    if (parent.isValid() || !dataSet_ || !dataSet_->Active()) return 0;
    return dataSet_->RecordCount();
}

int TDataSetModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid() || !dataSet_ || !dataSet_->Active()) return 0;
    return dataSet_->FieldCount();
}

QVariant TDataSetModel::data(const QModelIndex& index, int role) const {
    TField* field = index.isValid() ? fieldAt(index.column()) : nullptr;
    if (!field) return {};
    if (role == Qt::TextAlignmentRole) {
        switch (field->DataType()) {
        case TFieldType::ftInteger:
        case TFieldType::ftLargeint:
        case TFieldType::ftFloat:
        // Numeric field types align right; others keep the view's default alignment.
        case TFieldType::ftCurrency: return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        default: return {};
        }
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    std::string text;
    // A record that went away since the view asked reads as nothing.
    if (!dataSet_->ReadRecordAt(index.row(), [&] {
            text = role == Qt::DisplayRole ? field->DisplayText() : field->AsString();
        }))
        return {};
    return toQString(text);
}

QVariant TDataSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    // Row headers are 1-based: row 0 shows 1.
    if (orientation == Qt::Vertical) return section + 1;
    TField* field = fieldAt(section);
    return field ? QVariant(toQString(field->DisplayLabel())) : QVariant();
}

Qt::ItemFlags TDataSetModel::flags(const QModelIndex& index) const {
    TField* field = index.isValid() ? fieldAt(index.column()) : nullptr;
    if (!field) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (!field->ReadOnly()) f |= Qt::ItemIsEditable;
    return f;
}

bool TDataSetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    TField* field = index.isValid() ? fieldAt(index.column()) : nullptr;
    // The row check refuses edits to records that went away since the view asked.
    if (role != Qt::EditRole || !field || index.row() >= dataSet_->RecordCount()) return false;
    lastError_.clear();
    // If the dataset is already editing, the write joins that edit, and Post or Cancel is left to
    // whoever started it.
    const bool startedEdit = dataSet_->State() != TDataSetState::dsEdit;
    try {
        if (dataSet_->CurrentIndex() != index.row()) dataSet_->GotoBookmark(index.row());
        if (startedEdit) dataSet_->Edit();
        field->SetAsString(fromQString(value.toString()));
        if (startedEdit) dataSet_->Post();
    } catch (const std::exception& e) {
        lastError_ = e.what();
        // Cancels only an edit this call started, and only on a dataset still open.
        if (startedEdit && dataSet_->Active()) dataSet_->Cancel();
        return false;
    }
    return true;
}

void TDataSetModel::reset() {
    beginResetModel();
    endResetModel();
}

void TDataSetModel::activeChanged(TDataSet&) { reset(); }

void TDataSetModel::dataSetChanged(TDataSet&) { reset(); }

// The distance is ignored; views receive the new current index.
void TDataSetModel::dataSetScrolled(TDataSet& ds, int) { emit currentRowChanged(ds.CurrentIndex()); }

void TDataSetModel::recordChanged(TDataSet&, TField*) {
    // A write may change computed fields of other records too (a quote's totals).
    const int rows = rowCount(), columns = columnCount();
    // Signals the whole table, since one field write can change what other rows display.
    if (rows > 0 && columns > 0) emit dataChanged(index(0, 0), index(rows - 1, columns - 1));
}

}  // namespace vyn
