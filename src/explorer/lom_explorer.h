// lom_explorer.h - TLOMExplorer: the product database as a category tree beside
// (or above) the list of the selected category's parts, with the search by part
// number. The rules are TLOMExplorerRules (rules/lom_explorer_rules.h); this
// panel draws them and forwards the user's input.
//
//   auto* explorer = new TLOMExplorer(page);
//   explorer->BeginLoading();
//   explorer->SetLOMData(container.LOMNodeData());
//   explorer->SetListColumns({{"Part #", 80}, {"Description", 341}, {"Price ", 80}});
//   explorer->Loaded();                       // builds the tree (AutoLoad)
//   explorer->Search("ab");
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <rules/lom_explorer_rules.h>

#include <QFrame>
#include <QString>

#include <controls/flat_tree_widget.h>

class QMenu;
class QSplitter;
class QTreeWidgetItem;

namespace vyn {

class TBaseVynPlannerController;
class TKerrowImageList;
class TOptionsData;
class TVynTreeView;

enum TLayout { lHorizontal, lVertical };

/// The part list: whole rows, several selectable, column clicks ignored.
class TLOMListView : public TFlatTreeWidget {
public:
    explicit TLOMListView(QWidget* parent = nullptr);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on);
    /// The description column takes the list's width less the first and third columns.
    void fitColumns();
    std::function<void(int row)> OnPress;
    std::function<void()> OnDoubleClick;
    QMenu* popup = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void popupAtCurrent();
    bool autoSize_ = false;
};

class TCustomLOMExplorer : public QFrame {
public:
    static constexpr int kTreeWidth = 150;
    /// The list's fixed images before the 99 discount images.
    static constexpr int kFixedImages = 4;

    explicit TCustomLOMExplorer(QWidget* parent = nullptr);
    ~TCustomLOMExplorer() override;

    TLOMExplorerRules& Rules() { return rules_; }
    TVynTreeView* Tree() const { return tree_; }
    TLOMListView* List() const { return list_; }
    QSplitter* Splitter() const { return splitter_; }

    TLOMNodeData* LOMData() const { return rules_.LOMData(); }
    void SetLOMData(TLOMNodeData* data);
    TBaseVynPlannerController* VynPlannerController() const;
    void SetVynPlannerController(TBaseVynPlannerController* controller);
    TOptionsData* OptionsData() const;
    void SetOptionsData(TOptionsData* data);
    bool AutoLoad() const { return autoLoad_; }
    void SetAutoLoad(bool on) { autoLoad_ = on; }
    bool AutoSizeListView() const;
    void SetAutoSizeListView(bool on);
    TLayout Layout() const { return layout_; }
    void SetLayout(TLayout layout);
    /// Captions and widths of the list's columns. The third caption is
    /// remembered and gets the database's currency name after a space.
    void SetListColumns(const std::vector<std::pair<QString, int>>& columns);
    QStringList ListColumns() const;
    /// The list's images (the fixed ones and the discount images); not owned.
    void SetListViewSmallImages(TKerrowImageList* images);
    QMenu* PopUpList() const { return list_->popup; }
    void SetPopUpList(QMenu* menu) { list_->popup = menu; }
    QMenu* PopUpTree() const { return popUpTree_; }
    void SetPopUpTree(QMenu* menu) { popUpTree_ = menu; }
    int SplitterWidth() const;
    void SetSplitterWidth(int width);
    /// The tree's width (lVertical) or height (lHorizontal).
    int SplitterLeft() const;
    void SetSplitterLeft(int position);
    /// The stored "State": the tree's width.
    int State() const;
    void SetState(int treeWidth);

    void BeginLoading() { loading_ = true; }
    /// Builds the tree when AutoLoad is set.
    void Loaded();

    /// The search of the window's search edit.
    void Search(const QString& text);
    /// The discount images of the rows again (after the discounts changed).
    void RefreshDiscountImages();
    const std::vector<TLOMEntry*>& SelectedParts() const { return rules_.SelectedParts(); }
    /// The tree item of a category; null when the tree does not show it.
    QTreeWidgetItem* itemOf(const TLOMBaseNode* node) const;

    std::function<void(TLOMEntry*)> OnListChange, OnPartSelected;
    std::function<void(bool, int)> OnPartSelectionChange;
    std::function<void()> OnListDblClick;
    std::function<void(bool, bool)> OnNodeSelected;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void treeSelectionChanged(QTreeWidgetItem* item);
    void showRows();
    void selectRow(int row);
    void listSelectionChanged();
    void updatePriceCaption();
    void applyLayout();

    TLOMExplorerRules rules_;
    TVynTreeView* tree_ = nullptr;
    QSplitter* splitter_ = nullptr;
    TLOMListView* list_ = nullptr;
    TKerrowImageList* images_ = nullptr;
    QMenu* popUpTree_ = nullptr;
    TLayout layout_ = lVertical;
    bool autoLoad_ = true;
    bool loading_ = false;
    /// Set while the panel itself moves the tree or list selection.
    bool syncing_ = false;
    std::string priceCaption_;
};

class TLOMExplorer : public TCustomLOMExplorer {
public:
    using TCustomLOMExplorer::TCustomLOMExplorer;
};

/// The list's images: the four fixed kind and status images, then 1% to 99%
/// drawn from a digit strip, 16 x 16, white turned into `window`.
void addExplorerImages(TKerrowImageList& images, const QColor& window);

}  // namespace vyn
