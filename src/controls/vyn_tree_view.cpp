// vyn_tree_view.cpp - the product category tree.
#include <controls/vyn_tree_view.h>

#include <controls/qt_text.h>
#include <lom/lom_node.h>

#include <QHeaderView>

#include <functional>

namespace vyn {

TVynTreeView::TVynTreeView(QWidget* parent) : TFlatTreeWidget(parent) {
    borderColor_ = Qt::black;
    // Leaving clears the hot flag; the frame is redrawn at the next repaint.
    repaintOnLeave_ = false;
    // A read-only, single-column tree without a header; each child item carries its node pointer
    // in column 0 under Qt::UserRole.
    setHeaderHidden(true);
    setColumnCount(1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    rules_.OnBuilt = [this] { showTree(); };
    // When the database goes, the items are dropped without touching the nodes' links to them.
    rules_.OnDatabaseGone = [this] { clearTree(false); };
}

TVynTreeView::~TVynTreeView() {
    // The callbacks are cleared first so the rules cannot call into a view that is being
    // destroyed.
    rules_.OnBuilt = nullptr;
    rules_.OnDatabaseGone = nullptr;
    clearTree(true);
}

TLOMBaseNode* TVynTreeView::NodeOf(const QTreeWidgetItem* item) {
    if (!item) return nullptr;
    // An item without stored data reads as 0, so top-level items give null.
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
    // Updates stay off while the tree is rebuilt, and the old links are taken back first so each
    // node points only at a new item; top-level items get no node and no link, and only they are
    // expanded.
    setUpdatesEnabled(false);
    clearTree(true);
    // A std::function so the lambda can call itself, adding each child depth-first under its
    // parent item.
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

}  // namespace vyn
