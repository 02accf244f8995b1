// lom_explorer.cpp - the category tree, the splitter and the part list.
#include <explorer/lom_explorer.h>

#include <algorithm>

#include <controls/control_rules.h>
#include <controls/kerrow_image_list.h>
#include <controls/qt_text.h>
#include <controls/vyn_tree_view.h>
#include <lom/lom_node.h>
#include <lom/lom_node_data.h>

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QSplitter>
#include <QTreeWidgetItemIterator>

namespace vyn {

namespace {

// Item-data role that stores each list row's position in rules_.Items(). showRows sets it and
// listSelectionChanged reads it, so a selection maps back to the rows the rules produced.
constexpr int kRowRole = Qt::UserRole + 1;

// The digit strip: each glyph 4 pixels wide in a 5-pixel cell, 7 rows high.
const char* const kDigits[10][7] = {
    {" ## ", "#  #", "#  #", "#  #", "#  #", "#  #", " ## "}, {"  # ", " ## ", "  # ", "  # ", "  # ", "  # ", " ###"},
    {" ## ", "#  #", "   #", "  # ", " #  ", "#   ", "####"}, {"### ", "   #", "   #", " ## ", "   #", "   #", "### "},
    {"#  #", "#  #", "#  #", "####", "   #", "   #", "   #"}, {"####", "#   ", "### ", "   #", "   #", "#  #", " ## "},
    {" ## ", "#   ", "### ", "#  #", "#  #", "#  #", " ## "}, {"####", "   #", "  # ", "  # ", " #  ", " #  ", " #  "},
    {" ## ", "#  #", "#  #", " ## ", "#  #", "#  #", " ## "}, {" ## ", "#  #", "#  #", " ###", "   #", "   #", " ## "},
};
// Each row is five characters, so when drawn from x 10 it covers columns 10 to 14 of the 16-pixel
// image.
const char* const kPercent[7] = {"##   ", "##  #", "   # ", "  #  ", " #   ", "#  ##", "   ##"};

// Sets one pixel for each '#'. Each row is read up to its terminating null, so a glyph's width
// comes from its strings. The fixed top offset of 4 puts the seven rows on y 4 to 10 of a 16-high
// image.
void drawGlyph(QImage& image, const char* const* rows, int left, const QColor& ink) {
    for (int y = 0; y < 7; ++y)
        for (int x = 0; rows[y][x]; ++x)
            if (rows[y][x] == '#') image.setPixelColor(left + x, 4 + y, ink);
}

/// White becomes the window colour, so that the image sits on the list's background.
QPixmap onWindow(QImage image, const QColor& window) {
    // Only pixels exactly equal to white change. A blended edge pixel from antialiased drawing
    // keeps its tint.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == Qt::white) image.setPixelColor(x, y, window);
    return QPixmap::fromImage(image);
}

// Cases 0 and 1 draw the part icons; 2 and every higher value fall to the default branch, green
// for 2 and red otherwise. addExplorerImages adds them in order, so showRows can pick index 0 or 1
// by HasGraphic.
QPixmap fixedImage(int which, const QColor& window) {
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    switch (which) {
    case 0:  // a part
        p.setPen(QColor(96, 96, 96));
        p.setBrush(QColor(208, 200, 176));
        p.drawRect(3, 4, 9, 8);
        p.drawLine(3, 4, 6, 1);
        p.drawLine(12, 4, 15, 1);
        p.drawLine(6, 1, 15, 1);
        break;
    case 1:  // a part with a picture
        p.setPen(QColor(64, 64, 96));
        p.setBrush(QColor(176, 208, 240));
        p.drawRect(2, 3, 12, 10);
        p.setBrush(QColor(64, 144, 64));
        p.drawPolygon(QPolygon({QPoint(3, 12), QPoint(7, 7), QPoint(10, 10), QPoint(13, 12)}));
        break;
    default:  // the two statuses a spec master gives
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(which == 2 ? QColor(32, 160, 32) : QColor(200, 32, 32));
        p.drawEllipse(4, 4, 8, 8);
        break;
    }
    // The painter has to release the image before onWindow copies it and rewrites its pixels.
    p.end();
    return onWindow(image, window);
}

// For 25, the digits for 2 and 5 go at x 0 and x 5 and the sign at x 10; for 7, only the digit at
// x 5 is drawn and cell 0 stays blank. The caller keeps percent within 1 to 99.
QPixmap discountImage(int percent, const QColor& window) {
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QColor ink(0, 0, 128);
    // Right-aligned in two digit cells, the leading zero dropped.
    if (percent >= 10) drawGlyph(image, kDigits[percent / 10], 0, ink);
    drawGlyph(image, kDigits[percent % 10], 5, ink);
    drawGlyph(image, kPercent, 10, ink);
    return onWindow(image, window);
}

}  // namespace

// Appends kFixedImages fixed images, then 99 discount images. The image for p percent lands at
// index kFixedImages + p - 1, so 25% is at kFixedImages + 24. showRows depends on this order.
void addExplorerImages(TKerrowImageList& images, const QColor& window) {
    for (int i = 0; i < TCustomLOMExplorer::kFixedImages; ++i) images.Add(fixedImage(i, window));
    for (int percent = 1; percent <= 99; ++percent) images.Add(discountImage(percent, window));
}

// ---- the part list ----

TLOMListView::TLOMListView(QWidget* parent) : TFlatTreeWidget(parent) {
    setObjectName("LOMListView");
    borderColor_ = palette().color(QPalette::Button);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAllColumnsShowFocus(true);
    header()->setSectionsClickable(false);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
    // The selection stays visible while the focus is elsewhere.
    QPalette colors = palette();
    // The inactive highlight copies the active one, so selected rows keep the same colours after
    // focus moves to the tree.
    colors.setColor(QPalette::Inactive, QPalette::Highlight, colors.color(QPalette::Active, QPalette::Highlight));
    colors.setColor(QPalette::Inactive, QPalette::HighlightedText,
                    colors.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(colors);
}

void TLOMListView::SetAutoSize(bool on) {
    autoSize_ = on;
    fitColumns();
}

void TLOMListView::fitColumns() {
    if (!autoSize_ || columnCount() < 3) return;
    // Column 1 takes whatever viewport width columns 0 and 2 leave, but never less than 40. With a
    // viewport of 500 and columns of 120 and 80 it gets 300; with a viewport of 200 it gets 40 and
    // the list scrolls sideways.
    setColumnWidth(1, std::max(40, viewport()->width() - columnWidth(0) - columnWidth(2)));
}

void TLOMListView::resizeEvent(QResizeEvent* event) {
    TFlatTreeWidget::resizeEvent(event);
    fitColumns();
}

void TLOMListView::mousePressEvent(QMouseEvent* event) {
    // The base class runs first, so the selection already reflects the press when OnPress receives
    // the top-level row index. A press on empty space calls nothing.
    TFlatTreeWidget::mousePressEvent(event);
    if (QTreeWidgetItem* item = itemAt(event->position().toPoint()); item && OnPress)
        OnPress(indexOfTopLevelItem(item));
}

void TLOMListView::mouseDoubleClickEvent(QMouseEvent* event) {
    TFlatTreeWidget::mouseDoubleClickEvent(event);
    // Fires for any double click, including one on empty space below the rows.
    if (OnDoubleClick) OnDoubleClick();
}

void TLOMListView::contextMenuEvent(QContextMenuEvent* event) {
    if (!popup) return;
    // A mouse request opens at the pointer; a keyboard request opens under the current row. With
    // no popup set, the event is dropped.
    if (event->reason() == QContextMenuEvent::Mouse) popup->popup(event->globalPos());
    else popupAtCurrent();
}

void TLOMListView::popupAtCurrent() {
    if (!popup) return;
    // Uses the bottom-left corner of the current row, mapped from viewport coordinates; with no
    // current item, the viewport's top-left corner.
    popup->popup(viewport()->mapToGlobal(currentItem() ? visualItemRect(currentItem()).bottomLeft() : QPoint()));
}

void TLOMListView::keyPressEvent(QKeyEvent* event) {
    // Shift+F10 opens the menu as the menu key does.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        popupAtCurrent();
        return;
    }
    TFlatTreeWidget::keyPressEvent(event);
}

// ---- the explorer ----

TCustomLOMExplorer::TCustomLOMExplorer(QWidget* parent) : QFrame(parent) {
    setObjectName("LOMExplorer1");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->setObjectName("LOMSplitter");
    splitter_->setChildrenCollapsible(false);
    splitter_->setHandleWidth(3);
    layout->addWidget(splitter_);
    tree_ = new TVynTreeView(splitter_);
    tree_->setObjectName("LOMTreeView");
    // Long category names scroll rather than being cut short.
    tree_->setTextElideMode(Qt::ElideNone);
    tree_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tree_->header()->setStretchLastSection(false);
    list_ = new TLOMListView(splitter_);
    splitter_->addWidget(tree_);
    splitter_->addWidget(list_);
    // Stretch factors 0 and 1 send all extra width or height to the list, so the tree keeps its
    // size as the panel grows.
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);
    splitter_->setSizes({kTreeWidth, 400});

    // Each forwarder reads the explorer's handler at call time, so a handler assigned after
    // construction is still used and a null one is skipped.
    rules_.OnListChange = [this](TLOMEntry* e) { if (OnListChange) OnListChange(e); };
    rules_.OnPartSelected = [this](TLOMEntry* e) { if (OnPartSelected) OnPartSelected(e); };
    rules_.OnPartSelectionChange = [this](bool s, int n) { if (OnPartSelectionChange) OnPartSelectionChange(s, n); };
    rules_.OnNodeSelected = [this](bool c, bool x) { if (OnNodeSelected) OnNodeSelected(c, x); };

    connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        // syncing_ is set while this class moves the tree itself, so only user moves reach the
        // rules.
        if (!syncing_) treeSelectionChanged(current);
    });
    // The root stays open for the user; only the search folds it.
    connect(tree_, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) {
        // A top-level item the user collapses opens again at once; while syncing, the search's
        // fold stands. Otherwise, collapsing the current item reports whether it has children,
        // with expanded false.
        if (!syncing_ && !item->parent()) item->setExpanded(true);
        else if (item == tree_->currentItem() && OnNodeSelected) OnNodeSelected(item->childCount() > 0, false);
    });
    connect(tree_, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        // Only non-root items report their expansion; opening the root sends nothing.
        if (item == tree_->currentItem() && item->parent() && OnNodeSelected) OnNodeSelected(item->childCount() > 0, true);
    });
    connect(list_, &QTreeWidget::itemSelectionChanged, this, [this] { listSelectionChanged(); });
    list_->OnPress = [this](int row) { rules_.PressRow(row); };
    list_->OnDoubleClick = [this] { if (OnListDblClick) OnListDblClick(); };
    tree_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tree_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (popUpTree_) popUpTree_->popup(tree_->viewport()->mapToGlobal(at));
    });
}

TCustomLOMExplorer::~TCustomLOMExplorer() {
    // The children go after this part of the panel: their last signals find no one.
    syncing_ = true;
    tree_->disconnect(this);
    list_->disconnect(this);
    rules_.OnListChange = nullptr;
    rules_.OnPartSelected = nullptr;
    rules_.OnPartSelectionChange = nullptr;
    rules_.OnNodeSelected = nullptr;
}

void TCustomLOMExplorer::SetLOMData(TLOMNodeData* data) {
    // The rules take the data first, because showRows builds from rules_.Items() and the caption
    // reads the new data's currency.
    rules_.SetLOMData(data);
    tree_->SetLOMNodeData(data);
    showRows();
    updatePriceCaption();
}

TBaseVynPlannerController* TCustomLOMExplorer::VynPlannerController() const { return tree_->VynPlannerController(); }
void TCustomLOMExplorer::SetVynPlannerController(TBaseVynPlannerController* c) { tree_->SetVynPlannerController(c); }
TOptionsData* TCustomLOMExplorer::OptionsData() const { return tree_->OptionsData(); }
void TCustomLOMExplorer::SetOptionsData(TOptionsData* data) { tree_->SetOptionsData(data); }
bool TCustomLOMExplorer::AutoSizeListView() const { return list_->AutoSize(); }
void TCustomLOMExplorer::SetAutoSizeListView(bool on) { list_->SetAutoSize(on); }

void TCustomLOMExplorer::SetLayout(TLayout layout) {
    // An unchanged layout returns early, so a repeated call does not reset sizes the user has
    // dragged.
    if (layout == layout_) return;
    layout_ = layout;
    applyLayout();
}

void TCustomLOMExplorer::applyLayout() {
    // lVertical puts the panes side by side with a horizontal splitter: the tree gets kTreeWidth
    // and the list the rest less the handle, at least 1. Otherwise the panes stack; a height of
    // 601 with a handle of 3 gives 300 and 298.
    if (layout_ == lVertical) {
        splitter_->setOrientation(Qt::Horizontal);
        splitter_->setSizes({kTreeWidth, std::max(1, width() - kTreeWidth - splitter_->handleWidth())});
    } else {
        splitter_->setOrientation(Qt::Vertical);
        const int half = height() / 2;
        splitter_->setSizes({half, std::max(1, height() - half - splitter_->handleWidth())});
    }
}

void TCustomLOMExplorer::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    // Only the stacked layout caps the tree. A 400-high panel whose tree is 260 becomes 200 and
    // 200.
    if (layout_ != lHorizontal) return;
    // The tree never takes more than half the height when the panel shrinks.
    const QList<int> sizes = splitter_->sizes();
    const int half = height() / 2;
    if (sizes.size() == 2 && sizes[0] > half) splitter_->setSizes({half, std::max(1, height() - half)});
}

void TCustomLOMExplorer::SetListColumns(const std::vector<std::pair<QString, int>>& columns) {
    list_->setColumnCount(static_cast<int>(columns.size()));
    QStringList captions;
    for (const auto& c : columns) captions << c.first;
    list_->setHeaderLabels(captions);
    for (int i = 0; i < static_cast<int>(columns.size()); ++i)
        list_->setColumnWidth(i, columns[static_cast<std::size_t>(i)].second);
    // The third caption is kept as the base text for updatePriceCaption, so ListColumns later
    // returns the rewritten header text. With fewer than three columns the base is empty.
    priceCaption_ = columns.size() > 2 ? fromQString(columns[2].first) : std::string();
    updatePriceCaption();
    list_->fitColumns();
}

QStringList TCustomLOMExplorer::ListColumns() const {
    QStringList captions;
    for (int i = 0; i < list_->columnCount(); ++i) captions << list_->headerItem()->text(i);
    return captions;
}

void TCustomLOMExplorer::updatePriceCaption() {
    // Needs data and a third column. If priceColumnCaption throws, the header keeps its earlier
    // text.
    if (!LOMData() || list_->columnCount() < 3) return;
    try {
        list_->headerItem()->setText(2, toQString(priceColumnCaption(priceCaption_, LOMData()->CurrencyType())));
    } catch (const std::exception&) {
        // The caption stays as it was.
    }
}

void TCustomLOMExplorer::SetListViewSmallImages(TKerrowImageList* images) {
    images_ = images;
    // Icon size follows the image list. The rows are rebuilt so icons appear, or vanish when
    // images is null.
    if (images_) list_->setIconSize(QSize(images_->Width(), images_->Height()));
    showRows();
}

int TCustomLOMExplorer::SplitterWidth() const { return splitter_->handleWidth(); }
void TCustomLOMExplorer::SetSplitterWidth(int width) { splitter_->setHandleWidth(width); }

int TCustomLOMExplorer::SplitterLeft() const {
    const QList<int> sizes = splitter_->sizes();
    // Returns the first pane's size, which is the tree in either orientation, or 0 if the splitter
    // has no panes.
    return sizes.isEmpty() ? 0 : sizes[0];
}

void TCustomLOMExplorer::SetSplitterLeft(int position) {
    // The whole is the width side by side and the height when stacked. With a width of 600, a
    // position of 200 and a handle of 3, the list gets 397.
    const int whole = layout_ == lVertical ? width() : height();
    splitter_->setSizes({position, std::max(1, whole - position - splitter_->handleWidth())});
}

int TCustomLOMExplorer::State() const { return tree_->width(); }

void TCustomLOMExplorer::SetState(int treeWidth) {
    // Zero or negative widths are ignored, so an unset saved state leaves the splitter as it is.
    if (treeWidth > 0) SetSplitterLeft(treeWidth);
}

void TCustomLOMExplorer::Loaded() {
    loading_ = false;
    // The tree is built from the database root only when autoLoad_ is set and loading has
    // finished.
    if (autoLoad_) tree_->RebuildFromDatabaseRoot();
    updatePriceCaption();
}

QTreeWidgetItem* TCustomLOMExplorer::itemOf(const TLOMBaseNode* node) const {
    if (!node) return nullptr;
    // A linear walk over every item. The result is null for a null node or one that has no item.
    for (QTreeWidgetItemIterator it(tree_); *it; ++it)
        if (TVynTreeView::NodeOf(*it) == node) return *it;
    return nullptr;
}

void TCustomLOMExplorer::treeSelectionChanged(QTreeWidgetItem* item) {
    if (!item) return;
    const bool root = item->parent() == nullptr;
    // The root item has no node of its own, so the rules' root node stands for it. The expanded
    // flag is passed on with it.
    TLOMBaseNode* node = root ? tree_->Rules().RootNode() : TVynTreeView::NodeOf(item);
    rules_.ShowCategory(node, root, item->isExpanded());
    showRows();
}

void TCustomLOMExplorer::showRows() {
    // syncing_ keeps clear() and the refill from reporting selection changes to the rules, and
    // updates stay off until the whole batch is added.
    syncing_ = true;
    list_->setUpdatesEnabled(false);
    list_->clear();
    QList<QTreeWidgetItem*> rows;
    int index = 0;
    for (const TExplorerListItem& item : rules_.Items()) {
        auto* row = new QTreeWidgetItem(QStringList{toQString(item.PartNo), toQString(item.Desc), toQString(item.PriceText)});
        row->setData(0, kRowRole, index++);
        row->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        if (images_) {
            row->setIcon(0, images_->Image(item.HasGraphic ? 1 : 0));
            // Only discounts from 1 to 99 get an icon, at DiscountPercent + kFixedImages - 1,
            // matching the order addExplorerImages used: 25% maps to kFixedImages + 24.
            if (item.DiscountPercent >= 1 && item.DiscountPercent <= 99)
                row->setIcon(2, images_->Image(item.DiscountPercent + kFixedImages - 1));
        }
        rows << row;
    }
    list_->addTopLevelItems(rows);
    list_->setUpdatesEnabled(true);
    syncing_ = false;
    list_->fitColumns();
}

void TCustomLOMExplorer::RefreshDiscountImages() {
    // The rows read the prices and discounts again, keeping the selection.
    const std::vector<int> selected = [this] {
        std::vector<int> rows;
        for (QTreeWidgetItem* item : list_->selectedItems()) rows.push_back(list_->indexOfTopLevelItem(item));
        return rows;
    }();
    TLOMBaseNode* node = rules_.CurrentNode();
    // With no current node, nothing is rebuilt or restored.
    if (!node) return;
    rules_.ShowCategory(node, node == tree_->Rules().RootNode(), tree_->currentItem() && tree_->currentItem()->isExpanded());
    showRows();
    syncing_ = true;
    for (int row : selected)
        if (QTreeWidgetItem* item = list_->topLevelItem(row)) item->setSelected(true);
    syncing_ = false;
    // Reports the restored selection once, after syncing_ is cleared, instead of once per row.
    listSelectionChanged();
}

void TCustomLOMExplorer::selectRow(int row) {
    QTreeWidgetItem* item = list_->topLevelItem(row);
    if (!item) return;
    syncing_ = true;
    list_->clearSelection();
    // NoUpdate makes the row current without touching the selection, so only this row ends up
    // selected. syncing_ keeps this from reaching rules_, which chose the row itself. Out-of-range
    // rows do nothing.
    list_->setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
    item->setSelected(true);
    list_->scrollToItem(item);
    syncing_ = false;
}

void TCustomLOMExplorer::listSelectionChanged() {
    if (syncing_) return;
    std::vector<int> rows;
    for (QTreeWidgetItem* item : list_->selectedItems()) rows.push_back(item->data(0, kRowRole).toInt());
    // selectedItems follows the order of selection, so the row indices are sorted before being
    // passed to the rules.
    std::sort(rows.begin(), rows.end());
    rules_.SelectRows(rows);
}

void TCustomLOMExplorer::Search(const QString& text) {
    const TSearchResult found = rules_.Search(fromQString(text));
    switch (found.Kind) {
    // srNothing leaves the tree, list and selection as they are.
    case TSearchResult::srNothing: return;
    case TSearchResult::srCleared: {
        syncing_ = true;
        // Folding happens while syncing, so the collapse handler does not reopen the root and no
        // current-item change reaches treeSelectionChanged.
        if (QTreeWidgetItem* root = tree_->topLevelItem(0)) root->setExpanded(false);
        tree_->setCurrentItem(nullptr);
        tree_->clearSelection();
        syncing_ = false;
        showRows();
        return;
    }
    case TSearchResult::srFound: break;
    }
    if (found.CategoryChanged) {
        syncing_ = true;
        // The tree collapses, then only the found category's ancestors expand. Setting the current
        // item while syncing keeps treeSelectionChanged from asking the rules again, since they
        // already hold that category.
        tree_->collapseAll();
        if (QTreeWidgetItem* item = itemOf(found.Category)) {
            for (QTreeWidgetItem* up = item->parent(); up; up = up->parent()) up->setExpanded(true);
            tree_->setCurrentItem(item);
            tree_->scrollToItem(item);
        }
        syncing_ = false;
        showRows();
    }
    // The row is selected after showRows has rebuilt the list, so its index refers to the new
    // rows.
    if (found.SelectRow) selectRow(found.Row);
}

}  // namespace vyn
