// quote_grid.h - the explorer's quotation grid: the quote dataset's lines
// grouped by their group (ascending), with the group's sum of Extended in the
// description column, the quantity the only editable cell, several rows
// selectable, and a footer with the note on prices and the total.
//
//   TQuoteGridModel model(container.QuoteDataset());
//   auto* grid = new TQuoteGrid(panel);  grid->setModel(&model);
//   auto* footer = new TQuoteGridFooter(grid, panel);
#pragma once

#include <string>
#include <vector>

#include <datasets/dataset.h>

#include <QAbstractItemModel>
#include <QTreeView>
#include <QWidget>

namespace vyn {

class TQuoteGridModel : public QAbstractItemModel, private IDataSetListener {
    Q_OBJECT
public:
    /// The visible columns, in order (the group column is the grouping key only).
    enum TColumn { colQuantity, colPartNo, colDesc, colPrice, colExtended, kColumnCount };
    static constexpr int kDefaultWidths[kColumnCount] = {69, 72, 358, 67, 60};

    /// `dataSet` must outlive the model.
    explicit TQuoteGridModel(TDataSet* dataSet, QObject* parent = nullptr);
    ~TQuoteGridModel() override;

    TDataSet* dataSet() const { return dataSet_; }
    int groupCount() const { return static_cast<int>(groups_.size()); }
    QString groupName(int group) const;
    /// The sum of Extended of a group's lines.
    double groupSum(int group) const;
    /// The sum of Extended of every line.
    double total() const;
    /// The record a line row shows; -1 for a group row or an invalid index.
    int recordOf(const QModelIndex& index) const;
    /// The row of a record (under its group row).
    QModelIndex indexOfRecord(int record, int column = 0) const;
    bool isGroup(const QModelIndex& index) const { return index.isValid() && index.internalId() == 0; }
    /// Why the last refused edit failed; empty after a good one.
    const std::string& lastError() const { return lastError_; }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    /// A quantity: moves to the record, writes and posts; false when refused.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    /// The lines were rebuilt (the view expands its groups again).
    void regrouped();
    /// A value changed; the sums may have changed.
    void totalsChanged();

private:
    struct Group {
        std::string Name;
        std::vector<int> Records;
        double Sum = 0;
    };
    void activeChanged(TDataSet&) override;
    void dataSetChanged(TDataSet&) override;
    void recordChanged(TDataSet&, TField* field) override;
    void rebuild();
    void resum();
    std::string fieldText(int record, const char* field) const;
    double fieldValue(int record, const char* field) const;

    TDataSet* dataSet_;
    std::vector<Group> groups_;
    /// Per record: its group and its row in it.
    std::vector<std::pair<int, int>> places_;
    std::string lastError_;
};

/// The tree grid: group rows drawn across the row with the group's sum under
/// the description, line rows as cells.
class TQuoteGrid : public QTreeView {
public:
    explicit TQuoteGrid(QWidget* parent = nullptr);
    TQuoteGridModel* gridModel() const;
    /// The records of the selected line rows.
    std::vector<int> selectedRecords() const;
    /// The width a column has at least (the description column takes the rest).
    void setBaseWidth(int column, int width);
    int baseWidth(int column) const { return base_[column]; }
    /// Each column as wide as its base width, or wider when its texts need it.
    void fitColumns();

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int base_[TQuoteGridModel::kColumnCount] = {69, 72, 358, 67, 60};
};

/// Under the grid: "* Prices subject to change without notice" at the left and
/// the total of Extended ("$#,0.00") under the total column.
class TQuoteGridFooter : public QWidget {
public:
    static constexpr const char* kNote = "* Prices subject to change without notice";
    TQuoteGridFooter(TQuoteGrid* grid, QWidget* parent = nullptr);
    QString totalText() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TQuoteGrid* grid_;
};

}  // namespace vyn
