// quote_grid.cpp - the grouped quotation grid, its model and its footer.
#include <explorer/quote_grid.h>

#include <algorithm>

#include <controls/qt_text.h>
#include <framework/base/text.h>
#include <rules/explorer_window_rules.h>

#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace vyn {

namespace {

// Indexed by the model's column numbers, so the order of these field names is the order of the
// columns.
const char* const kFields[TQuoteGridModel::kColumnCount] = {"Quantity", "PartNo", "Desc", "Price", "Extended"};

/// The quantity is edited as a whole number, centred like the cell.
class TQuantityDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The validator accepts whole numbers from 0 to 9999999 only, so the editor lets no sign or
    // decimal point be typed. setData trims the text and stores it as the field's string.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
        auto* edit = new QLineEdit(parent);
        edit->setObjectName("QuantityEditor");
        edit->setValidator(new QIntValidator(0, 9999999, edit));
        edit->setAlignment(Qt::AlignCenter);
        edit->setFrame(false);
        return edit;
    }
};

}  // namespace

// The model registers as a listener before its first rebuild, so dataset notices from then on
// regroup or re-sum it. The destructor removes the listener so the dataset stops calling the
// model.
TQuoteGridModel::TQuoteGridModel(TDataSet* dataSet, QObject* parent) : QAbstractItemModel(parent), dataSet_(dataSet) {
    if (dataSet_) dataSet_->addListener(this);
    rebuild();
}

TQuoteGridModel::~TQuoteGridModel() {
    if (dataSet_) dataSet_->removeListener(this);
}

// The result is empty when there is no dataset, the dataset is inactive or the field does not
// exist; the value is read inside the callback ReadRecordAt runs for that record.
std::string TQuoteGridModel::fieldText(int record, const char* name) const {
    std::string text;
    if (!dataSet_ || !dataSet_->Active()) return text;
    TField* field = dataSet_->FindField(name);
    if (!field) return text;
    dataSet_->ReadRecordAt(record, [&] { text = field->AsString(); });
    return text;
}

// The result is 0 in the same cases as fieldText. The field's long double value is narrowed to
// double.
double TQuoteGridModel::fieldValue(int record, const char* name) const {
    long double value = 0;
    if (!dataSet_ || !dataSet_->Active()) return 0;
    TField* field = dataSet_->FindField(name);
    if (!field) return 0;
    dataSet_->ReadRecordAt(record, [&] { value = field->AsFloat(); });
    return static_cast<double>(value);
}

// The group of each record is read once. The names are sorted ignoring case, but std::unique drops
// only exact duplicates, so names that differ only in letter case stay as separate, neighbouring
// groups.
void TQuoteGridModel::rebuild() {
    beginResetModel();
    groups_.clear();
    places_.clear();
    const int records = dataSet_ && dataSet_->Active() ? dataSet_->RecordCount() : 0;
    std::vector<std::string> names(static_cast<std::size_t>(records));
    for (int r = 0; r < records; ++r) names[static_cast<std::size_t>(r)] = fieldText(r, "Group");
    std::vector<std::string> distinct = names;
    // Ascending by group name, letter case ignored as the grid compares.
    std::sort(distinct.begin(), distinct.end(),
              [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    // Example: records 0 "B", 1 "A" and 2 "B" give group 0 "A" holding record 1 and group 1 "B"
    // holding records 0 and 2, with places_ {1,0}, {0,0}, {1,1}. find_if finds a match for every
    // record, because the groups were made from these same names.
    for (const std::string& name : distinct) groups_.push_back({name, {}, 0});
    places_.assign(static_cast<std::size_t>(records), {-1, -1});
    for (int r = 0; r < records; ++r) {
        const auto at = std::find_if(groups_.begin(), groups_.end(),
                                     [&](const Group& g) { return g.Name == names[static_cast<std::size_t>(r)]; });
        const int g = static_cast<int>(at - groups_.begin());
        places_[static_cast<std::size_t>(r)] = {g, static_cast<int>(at->Records.size())};
        at->Records.push_back(r);
    }
    resum();
    endResetModel();
    // regrouped is emitted after the reset has ended, so its receivers expand and measure the new
    // rows.
    emit regrouped();
}

// Each group's sum is the total of its lines' "Extended" values, read again from the dataset.
void TQuoteGridModel::resum() {
    for (Group& g : groups_) {
        g.Sum = 0;
        for (int r : g.Records) g.Sum += fieldValue(r, "Extended");
    }
}

QString TQuoteGridModel::groupName(int group) const {
    return group >= 0 && group < groupCount() ? toQString(groups_[static_cast<std::size_t>(group)].Name) : QString();
}

double TQuoteGridModel::groupSum(int group) const {
    return group >= 0 && group < groupCount() ? groups_[static_cast<std::size_t>(group)].Sum : 0;
}

double TQuoteGridModel::total() const {
    double sum = 0;
    for (const Group& g : groups_) sum += g.Sum;
    return sum;
}

// In the internal id, 0 marks a group row and g + 1 marks a line in group g. Group rows, invalid
// indexes and out-of-range rows give -1.
int TQuoteGridModel::recordOf(const QModelIndex& index) const {
    if (!index.isValid() || index.internalId() == 0) return -1;
    const auto g = static_cast<std::size_t>(index.internalId() - 1);
    if (g >= groups_.size() || index.row() >= static_cast<int>(groups_[g].Records.size())) return -1;
    return groups_[g].Records[static_cast<std::size_t>(index.row())];
}

// This is the reverse of recordOf, built from places_; a record outside places_ gives an invalid
// index.
QModelIndex TQuoteGridModel::indexOfRecord(int record, int column) const {
    if (record < 0 || record >= static_cast<int>(places_.size())) return {};
    const auto [g, row] = places_[static_cast<std::size_t>(record)];
    return createIndex(row, column, static_cast<quintptr>(g + 1));
}

QModelIndex TQuoteGridModel::index(int row, int column, const QModelIndex& parent) const {
    if (column < 0 || column >= kColumnCount || row < 0) return {};
    // Group rows exist only at the top level, one for each group.
    if (!parent.isValid()) return row < groupCount() ? createIndex(row, column, quintptr(0)) : QModelIndex();
    if (parent.internalId() != 0 || parent.row() >= groupCount()) return {};
    if (row >= static_cast<int>(groups_[static_cast<std::size_t>(parent.row())].Records.size())) return {};
    return createIndex(row, column, static_cast<quintptr>(parent.row() + 1));
}

// A line's parent is its group's row in column 0.
QModelIndex TQuoteGridModel::parent(const QModelIndex& index) const {
    if (!index.isValid() || index.internalId() == 0) return {};
    return createIndex(static_cast<int>(index.internalId() - 1), 0, quintptr(0));
}

int TQuoteGridModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid()) return groupCount();
    // Only column 0 of a group row has children.
    if (parent.internalId() != 0 || parent.column() != 0 || parent.row() >= groupCount()) return 0;
    return static_cast<int>(groups_[static_cast<std::size_t>(parent.row())].Records.size());
}

int TQuoteGridModel::columnCount(const QModelIndex&) const { return kColumnCount; }

QVariant TQuoteGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (isGroup(index)) {
        // A group row shows its name in column 0 and its formatted sum in the description column;
        // its other cells are empty.
        if (role == Qt::DisplayRole && index.column() == 0) return groupName(index.row());
        if (role == Qt::DisplayRole && index.column() == colDesc)
            return toQString(TExplorerWindowRules::gridPriceText(groupSum(index.row())));
        return {};
    }
    const int record = recordOf(index);
    if (record < 0) return {};
    const int column = index.column();
    if (role == Qt::TextAlignmentRole) {
        if (column == colQuantity || column == colPartNo) return QVariant::fromValue(Qt::AlignCenter);
        if (column == colPrice || column == colExtended) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    // A description cut short by its column is read in full from its tip.
    if (role == Qt::ToolTipRole) return column == colDesc ? QVariant(toQString(fieldText(record, "Desc"))) : QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    if (column == colPrice || column == colExtended) {
        const double value = fieldValue(record, kFields[column]);
        // The edit role gives the raw number and the display role the text formatted by
        // gridPriceText.
        return role == Qt::EditRole ? QVariant(value) : QVariant(toQString(TExplorerWindowRules::gridPriceText(value)));
    }
    return toQString(fieldText(record, kFields[column]));
}

QVariant TQuoteGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The vertical header and any section outside the columns get no data.
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumnCount) return {};
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignCenter);
    if (role != Qt::DisplayRole) return {};
    switch (section) {
    case colPartNo: return QStringLiteral("Part #");
    case colDesc: return QStringLiteral("Description");
    case colPrice: return QStringLiteral("NET");
    default: break;
    }
    // The quantity and total columns are headed by their fields.
    TField* field = dataSet_ && dataSet_->Active() ? dataSet_->FindField(kFields[section]) : nullptr;
    return toQString(field ? field->DisplayLabel() : std::string(kFields[section]));
}

Qt::ItemFlags TQuoteGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Only the quantity cells of lines can be edited; group rows and all other columns are
    // read-only.
    if (!isGroup(index) && index.column() == colQuantity) f |= Qt::ItemIsEditable;
    return f;
}

// Only the quantity of a line is written. The dataset moves to the record first, with the record
// number used as its bookmark. If the dataset is already in edit state, the value goes into that
// edit and is not posted here. On an error the message is kept in lastError_, an edit this call
// started is cancelled, and the result is false.
bool TQuoteGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const int record = recordOf(index);
    if (role != Qt::EditRole || record < 0 || index.column() != colQuantity || !dataSet_ || !dataSet_->Active())
        return false;
    lastError_.clear();
    const bool startedEdit = dataSet_->State() != TDataSetState::dsEdit;
    try {
        if (dataSet_->CurrentIndex() != record) dataSet_->GotoBookmark(record);
        if (startedEdit) dataSet_->Edit();
        dataSet_->FieldByName("Quantity")->SetAsString(fromQString(value.toString().trimmed()));
        if (startedEdit) dataSet_->Post();
    } catch (const std::exception& e) {
        lastError_ = e.what();
        if (startedEdit && dataSet_->Active() && dataSet_->State() == TDataSetState::dsEdit) dataSet_->Cancel();
        return false;
    }
    return true;
}

// Activating or deactivating the dataset, or any change to its data, regroups the whole model.
void TQuoteGridModel::activeChanged(TDataSet&) { rebuild(); }

void TQuoteGridModel::dataSetChanged(TDataSet&) { rebuild(); }

void TQuoteGridModel::recordChanged(TDataSet&, TField*) {
    // A quantity changes its line's total, its group's sum and the footer.
    resum();
    if (groupCount() > 0) {
        emit dataChanged(index(0, 0), index(groupCount() - 1, kColumnCount - 1));
        for (int g = 0; g < groupCount(); ++g) {
            const QModelIndex parent = index(g, 0);
            const int rows = rowCount(parent);
            if (rows > 0) emit dataChanged(index(0, 0, parent), index(rows - 1, kColumnCount - 1, parent));
        }
    }
    emit totalsChanged();
}

// ---- the view ----

TQuoteGrid::TQuoteGrid(QWidget* parent) : QTreeView(parent) {
    // Rows are selected whole and several at a time. Any key press starts an edit, so typing a
    // digit on a quantity cell begins a new value. A double click edits instead of folding the
    // group.
    setObjectName("Grid");
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setItemDelegateForColumn(TQuoteGridModel::colQuantity, new TQuantityDelegate(this));
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setExpandsOnDoubleClick(false);
    setIndentation(14);
    setFrameShape(QFrame::NoFrame);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
    header()->setSectionsClickable(false);
}

// The width is a minimum that fitColumns never goes below; a column number out of range is
// ignored.
void TQuoteGrid::setBaseWidth(int column, int width) {
    if (column < 0 || column >= TQuoteGridModel::kColumnCount) return;
    base_[column] = width;
    fitColumns();
}

// Each column except the description gets the largest of its base width, its header text plus 12
// pixels and its widest line text plus 10 pixels. Group rows are not measured. For example, with a
// base of 80 and a widest part number of 95 pixels, the column becomes 105.
void TQuoteGrid::fitColumns() {
    const TQuoteGridModel* m = gridModel();
    if (!m) return;
    const QFontMetrics metrics(font());
    for (int column = 0; column < TQuoteGridModel::kColumnCount; ++column) {
        if (column == TQuoteGridModel::colDesc) continue;
        int needed = header()->fontMetrics().horizontalAdvance(m->headerData(column, Qt::Horizontal).toString()) + 12;
        for (int g = 0; g < m->groupCount(); ++g) {
            const QModelIndex group = m->index(g, 0);
            for (int r = 0; r < m->rowCount(group); ++r)
                needed = std::max(needed, metrics.horizontalAdvance(m->data(m->index(r, column, group)).toString()) + 10);
        }
        // The first column also holds the groups' branches.
        if (column == 0) needed += indentation();
        setColumnWidth(column, std::max(base_[column], needed));
    }
}

// The result is null when no model is set or the model is of another type.
TQuoteGridModel* TQuoteGrid::gridModel() const { return qobject_cast<TQuoteGridModel*>(model()); }

std::vector<int> TQuoteGrid::selectedRecords() const {
    std::vector<int> records;
    const TQuoteGridModel* m = gridModel();
    if (!m || !selectionModel()) return records;
    // selectedRows gives one index for each fully selected row; group rows map to -1 and are
    // dropped.
    for (const QModelIndex& row : selectionModel()->selectedRows()) {
        const int record = m->recordOf(row);
        if (record >= 0) records.push_back(record);
    }
    std::sort(records.begin(), records.end());
    return records;
}

void TQuoteGrid::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const TQuoteGridModel* m = gridModel();
    if (!m || !m->isGroup(index)) {
        QTreeView::drawRow(painter, option, index);
        // Grid lines in the button face colour, under the row and between its cells.
        painter->save();
        painter->setPen(palette().color(QPalette::Button).darker(108));
        const QRect row = option.rect;
        painter->drawLine(row.left(), row.bottom(), row.right(), row.bottom());
        // There is a vertical line after every column except the last.
        for (int c = 0; c < TQuoteGridModel::kColumnCount - 1; ++c) {
            const int x = header()->sectionViewportPosition(c) + header()->sectionSize(c) - 1;
            painter->drawLine(x, row.top(), x, row.bottom());
        }
        painter->restore();
        return;
    }
    // A group row: its name from the branch to the description column, its sum in that column.
    const QRect row = option.rect;
    // A group row is painted entirely here: its background, its branch, its bold name and its sum.
    const bool selected = selectionModel() && selectionModel()->isRowSelected(index.row(), index.parent());
    const QPalette& pal = palette();
    painter->fillRect(row, selected ? pal.color(QPalette::Highlight) : pal.color(QPalette::Button).lighter(106));
    painter->setPen(pal.color(QPalette::Button).darker(115));
    painter->drawLine(row.bottomLeft(), row.bottomRight());
    const int left = header()->sectionViewportPosition(0);
    drawBranches(painter, QRect(left, row.top(), indentation(), row.height()), index);
    QFont bold = font();
    bold.setBold(true);
    painter->setFont(bold);
    painter->setPen(pal.color(selected ? QPalette::HighlightedText : QPalette::Text));
    const int desc = header()->sectionViewportPosition(TQuoteGridModel::colDesc);
    const int descWidth = header()->sectionSize(TQuoteGridModel::colDesc);
    const QRect name(left + indentation(), row.top(), std::max(0, desc - left - indentation() - 4), row.height());
    const QString caption = m->groupName(index.row());
    // A name longer than the first columns goes on into the description, before the sum.
    const int needed = painter->fontMetrics().horizontalAdvance(caption) + 8;
    QRect nameRect = name;
    // The name may take up to half of the description column. For example, with a 100-pixel name
    // area, a 300-pixel description column and a caption needing 180 pixels, the width is min(180,
    // 250), which is 180; anything longer is cut off with an ellipsis.
    if (needed > name.width()) nameRect.setWidth(std::min(needed, name.width() + descWidth / 2));
    painter->drawText(nameRect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(caption, Qt::ElideRight, nameRect.width() - 2));
    const QRect sum(desc, row.top(), descWidth - 4, row.height());
    painter->drawText(sum, Qt::AlignRight | Qt::AlignVCenter, m->data(m->index(index.row(), TQuoteGridModel::colDesc)).toString());
}

void TQuoteGrid::keyPressEvent(QKeyEvent* event) {
    // Shift+F10 opens the grid's menu as the menu key does.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        // visualRect is in viewport coordinates, which is what the form's handler maps; with no
        // current index the menu opens at the viewport's top-left.
        const QRect at = visualRect(currentIndex());
        emit customContextMenuRequested(at.isValid() ? at.bottomLeft() : QPoint(0, 0));
        return;
    }
    QTreeView::keyPressEvent(event);
}

// ---- the footer ----

TQuoteGridFooter::TQuoteGridFooter(TQuoteGrid* grid, QWidget* parent) : QWidget(parent), grid_(grid) {
    // The footer repaints whenever a column is resized or the grid scrolls sideways, so the total
    // stays under its column.
    setObjectName("GridFooter");
    auto follow = [this] { update(); };
    connect(grid_->header(), &QHeaderView::sectionResized, this, follow);
    connect(grid_->horizontalScrollBar(), &QScrollBar::valueChanged, this, follow);
}

QString TQuoteGridFooter::totalText() const {
    const TQuoteGridModel* m = grid_->gridModel();
    // With no grid model the total shown is that of 0.
    return toQString(TExplorerWindowRules::gridSumText(m ? m->total() : 0));
}

// One line of text plus 8 pixels of height.
QSize TQuoteGridFooter::sizeHint() const { return {200, fontMetrics().height() + 8}; }

void TQuoteGridFooter::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    painter.setPen(palette().color(QPalette::Button).darker(130));
    painter.drawLine(rect().topLeft(), rect().topRight());
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect inner = rect().adjusted(4, 1, -4, 0);
    // The total sits under the total column; the note keeps clear of it.
    const QPoint origin = mapFromGlobal(grid_->viewport()->mapToGlobal(QPoint(0, 0)));
    const int x = origin.x() + grid_->header()->sectionViewportPosition(TQuoteGridModel::colExtended);
    const int w = grid_->header()->sectionSize(TQuoteGridModel::colExtended);
    const QString total = totalText();
    // The total's box is at least as wide as the column and is right-aligned with it. For example,
    // a column at 400 that is 80 pixels wide, with text needing 100 pixels, gives a box starting
    // at 380.
    const int totalWidth = std::max(w, fontMetrics().horizontalAdvance(total) + 8);
    const QRect totalRect(x + w - totalWidth, inner.top(), totalWidth - 2, inner.height());
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.drawText(totalRect, Qt::AlignRight | Qt::AlignVCenter, total);
    painter.setFont(font());
    // The note takes what remains left of the total, less a 6-pixel gap, and is cut off with an
    // ellipsis when it does not fit.
    painter.drawText(QRect(inner.left(), inner.top(), std::max(0, totalRect.left() - inner.left() - 6), inner.height()),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(kNote, Qt::ElideRight, std::max(0, totalRect.left() - inner.left() - 6)));
}

}  // namespace vyn
