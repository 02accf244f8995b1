// vyn_tree_view.cpp - the product category tree.
#include <controls/vyn_tree_view.h>

#include <controls/flat_border_p.h>
#include <controls/qt_text.h>
#include <lom/lom_node.h>

#include <QEvent>
#include <QHeaderView>
#include <QPainter>

#include <functional>

namespace vyn {

TVynTreeView::TVynTreeView(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setColumnCount(1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    detail::applyFlatFrame(*this, flat_);
    rules_.OnBuilt = [this] { showTree(); };
    rules_.OnDatabaseGone = [this] { clearTree(false); };
}

TVynTreeView::~TVynTreeView() {
    rules_.OnBuilt = nullptr;
    rules_.OnDatabaseGone = nullptr;
    clearTree(true);
}

void TVynTreeView::SetBorderColor(const QColor& color) {
    if (color == borderColor_) return;
    borderColor_ = color;
    if (!rules_.hasState(csLoading)) update();
}

void TVynTreeView::SetFlat(TFlatStyle flat) {
    if (flat == flat_) return;
    flat_ = flat;
    detail::applyFlatFrame(*this, flat_);
    update();
}

TLOMBaseNode* TVynTreeView::NodeOf(const QTreeWidgetItem* item) {
    if (!item) return nullptr;
    return reinterpret_cast<TLOMBaseNode*>(item->data(0, Qt::UserRole).value<quintptr>());
}

void TVynTreeView::clearTree(bool unlink) {
    if (unlink) {
        for (const auto& [node, item] : linked_) {
            const TLOMParts& parts = node->Parts();
            // Only links this tree made are taken back.
            if (parts.Count() > 0 && parts.Items(0)->TreeItem() == item) node->AssignTreeNode(nullptr);
        }
    }
    linked_.clear();
    clear();
}

void TVynTreeView::showTree() {
    setUpdatesEnabled(false);
    clearTree(true);
    std::function<void(const TTreeViewNode&, QTreeWidgetItem*)> add = [&](const TTreeViewNode& from,
                                                                          QTreeWidgetItem* to) {
        for (const TTreeViewNode& child : from.Children) {
            auto* item = new QTreeWidgetItem(to, QStringList(toQString(child.Caption)));
            item->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(child.Node)));
            // Each part of the category knows the item that shows it.
            child.Node->AssignTreeNode(item);
            linked_.emplace_back(child.Node, item);
            add(child, item);
        }
    };
    for (const TTreeViewNode& top : rules_.Tree()) {
        auto* item = new QTreeWidgetItem(this, QStringList(toQString(top.Caption)));
        add(top, item);
        item->setExpanded(true);
    }
    setUpdatesEnabled(true);
}

bool TVynTreeView::event(QEvent* e) {
    const bool handled = QTreeWidget::event(e);
    if (e->type() == QEvent::Paint && frameWidth() > 0) {
        QPainter painter(this);
        detail::paintFlatBorder(painter, rect(), flat_, hot_ || hasFocus(), borderColor_, palette());
    }
    return handled;
}

void TVynTreeView::enterEvent(QEnterEvent* e) {
    QTreeWidget::enterEvent(e);
    hot_ = true;
    update();
}

void TVynTreeView::leaveEvent(QEvent* e) {
    // Leaving clears the hot flag; the frame is redrawn at the next repaint.
    QTreeWidget::leaveEvent(e);
    hot_ = false;
}

void TVynTreeView::focusInEvent(QFocusEvent* e) {
    QTreeWidget::focusInEvent(e);
    update();
}

void TVynTreeView::focusOutEvent(QFocusEvent* e) {
    QTreeWidget::focusOutEvent(e);
    hot_ = false;
    update();
}

}  // namespace vyn
