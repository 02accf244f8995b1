// vyn_tree_view.h - TVynTreeView: the category tree of the product database,
// optionally filtered by the options entry of the selected antenna size and
// re-rooted on the category named after that size.
//
//   auto* tree = new TVynTreeView(panel);
//   tree->SetLOMNodeData(lom);
//   tree->SetOptionsData(options);
//   tree->RebuildFromDatabaseRoot();           // the explorer's build
//   tree->SetVynPlannerController(planner);    // re-roots on the planner's notices
#pragma once

#include <utility>
#include <vector>

#include <controls/controller_rules.h>
#include <controls/property_edit.h>

#include <QColor>
#include <controls/flat_tree_widget.h>

namespace vyn {

class TVynTreeView : public TFlatTreeWidget {
public:
    explicit TVynTreeView(QWidget* parent = nullptr);
    ~TVynTreeView() override;

    TOptionsData* OptionsData() const { return rules_.OptionsData(); }
    void SetOptionsData(TOptionsData* data) { rules_.SetOptionsData(data); }
    TLOMNodeData* LOMNodeData() const { return rules_.LOMNodeData(); }
    void SetLOMNodeData(TLOMNodeData* data) { rules_.SetLOMNodeData(data); }
    TBaseVynPlannerController* VynPlannerController() const { return rules_.VynPlannerController(); }
    void SetVynPlannerController(TBaseVynPlannerController* controller) { rules_.SetVynPlannerController(controller); }
    /// Fired after each re-rooting attempt.
    TNotifyEvent& OnAntennaChange() { return rules_.OnAntennaChange; }

    /// Root := the database's root category, then build.
    void RebuildFromDatabaseRoot() { rules_.RebuildFromDatabaseRoot(); }
    /// The product-database node a tree item shows; null for the top item.
    static TLOMBaseNode* NodeOf(const QTreeWidgetItem* item);

    TVynTreeViewRules& Rules() { return rules_; }

protected:
    bool repaintAllowed() const override { return !rules_.hasState(csLoading); }

private:
    void showTree();
    /// Clears the tree; the parts of the categories shown forget their items
    /// unless their database already went.
    void clearTree(bool unlink);

    TVynTreeViewRules rules_;
    std::vector<std::pair<TLOMBaseNode*, QTreeWidgetItem*>> linked_;
};

}  // namespace vyn
