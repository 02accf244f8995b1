// kerrow_list_view.cpp - the description and price list view.
#include <controls/kerrow_list_view.h>

#include <controls/kerrow_image_list.h>
#include <controls/qt_text.h>

#include <QHeaderView>
#include <QPaintEvent>

namespace vyn {

// The border colour starts as the palette's button colour.
TKerrowListView::TKerrowListView(QWidget* parent) : TFlatTreeWidget(parent) {
    borderColor_ = palette().color(QPalette::Button);
    // No root decoration and no expanding keep the tree a flat list of rows.
    setRootIsDecorated(false);
    setItemsExpandable(false);
    // Non-uniform row heights with word wrap let a long bullet take several lines.
    setUniformRowHeights(false);
    setWordWrap(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Header sections ignore clicks, and the last column stretches to fill the width.
    header()->setSectionsClickable(false);
    header()->setStretchLastSection(true);
    setColumnCount(1);
    // Changes made through the rules object rebuild the header or the rows by these callbacks.
    rules_.OnColumnsChanged = [this] { showColumns(); };
    rules_.OnItemsChanged = [this] { showItems(); };
}

TKerrowListView::~TKerrowListView() {
    rules_.OnColumnsChanged = nullptr;
    rules_.OnItemsChanged = nullptr;
}

QStringList TKerrowListView::Columns() const {
    QStringList captions;
    for (const std::string& c : rules_.Columns()) captions << toQString(c);
    return captions;
}

// The header is rebuilt first, then every row, so the rows are made against the new column count.
void TKerrowListView::SetColumns(const QStringList& captions) {
    rules_.Columns().clear();
    for (const QString& c : captions) rules_.Columns().push_back(fromQString(c));
    showColumns();
    showItems();
}

void TKerrowListView::AddItem(const QString& caption, const QStringList& subItems, TLOMEntry* entry) {
    TListViewItem item{fromQString(caption), {}, {}, entry};
    for (const QString& s : subItems) item.SubItems.push_back(fromQString(s));
    // One image index per sub-item, -1 meaning no image.
    item.SubItemImages.assign(item.SubItems.size(), -1);
    // One row more, without rebuilding the others (the explorer adds a whole category).
    addTopLevelItem(makeRow(item));
    rules_.Items().push_back(std::move(item));
}

TLOMEntry* TKerrowListView::EntryOf(const QTreeWidgetItem* row) {
    if (!row) return nullptr;
    // The entry pointer is kept as a quintptr in column 0's UserRole; a row without that data
    // gives 0, hence null.
    return reinterpret_cast<TLOMEntry*>(row->data(0, Qt::UserRole).value<quintptr>());
}

QTreeWidgetItem* TKerrowListView::makeRow(const TListViewItem& item) const {
    auto* row = new QTreeWidgetItem;
    row->setText(0, toQString(item.Caption));
    for (std::size_t i = 0; i < item.SubItems.size(); ++i) {
        // Column 0 holds the caption, so sub-item i goes in column i+1.
        const int column = static_cast<int>(i) + 1;
        row->setText(column, toQString(item.SubItems[i]));
        // A sub-item without an image index counts as -1; an icon is set only with an image list
        // and an index of 0 or more, and an index past the list gives a null pixmap.
        const int image = i < item.SubItemImages.size() ? item.SubItemImages[i] : -1;
        if (images_ && image >= 0) row->setIcon(column, images_->Image(image));
    }
    row->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(item.Data)));
    return row;
}

void TKerrowListView::ClearItems() {
    rules_.Items().clear();
    showItems();
}

void TKerrowListView::SetSmallImages(TKerrowImageList* images) {
    images_ = images;
    if (images_) setIconSize(QSize(images_->Width(), images_->Height()));
    showItems();
}

void TKerrowListView::showColumns() {
    const auto& columns = rules_.Columns();
    // At least one column remains even with no captions.
    setColumnCount(std::max<int>(1, static_cast<int>(columns.size())));
    QStringList labels;
    for (const std::string& c : columns) labels << toQString(c);
    setHeaderLabels(labels);
}

void TKerrowListView::showItems() {
    // One batch of updates for the whole list.
    setUpdatesEnabled(false);
    clear();
    QList<QTreeWidgetItem*> rows;
    for (const TListViewItem& item : rules_.Items()) rows << makeRow(item);
    addTopLevelItems(rows);
    setUpdatesEnabled(true);
}

}  // namespace vyn
