// controller_rules.h - what the three controls bound to a planner controller do,
// without widgets: the antenna picture chooses its file, the description list
// fills its bullets and prices, and the category tree filters and re-roots the
// product database. The widgets (kerrow_image.h, kerrow_list_view.h,
// vyn_tree_view.h) wrap these and draw what they hold.
//
//   TKerrowImageRules picture;
//   picture.OnLoadPicture = [&](const std::string& file) { ... };   // raises on failure
//   picture.SetImageInfo(imageInfo);
//   picture.SetVynController(planner);      // reacts to the planner's change notices
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <catalog/catalog_types.h>
#include <framework/persist/notification.h>
#include <framework/properties/method.h>

namespace vyn {

class TBaseVynPlannerController;
class TImageInfo;
class TLOMBaseNode;
class TLOMEntry;
class TLOMNodeData;
class TOptionsData;

/// A listener of one planner controller: assigning a controller unsubscribes from
/// the old one and subscribes to the new one; the reference is cleared when the
/// controller goes, and destruction unsubscribes.
class TControllerBoundRules : public TComponent, public IPropertyListener {
public:
    TControllerBoundRules();
    ~TControllerBoundRules() override;

    TBaseVynPlannerController* Controller() const { return controller_; }
    void SetController(TBaseVynPlannerController* controller);

protected:
    void Notification(TComponent* component, TOperation operation) override;
    /// Called when a referenced component other than the controller goes.
    virtual void componentRemoved(TComponent* component) {}
    /// Follows `component`'s removal (nothing for null).
    void watch(TComponent* component);

private:
    TBaseVynPlannerController* controller_ = nullptr;
};

/// The antenna picture: on a change notice of its controller it shows the picture
/// of the controller's antenna size. The property-init notice is not handled.
class TKerrowImageRules : public TControllerBoundRules {
public:
    TBaseVynPlannerController* VynController() const { return Controller(); }
    void SetVynController(TBaseVynPlannerController* controller) { SetController(controller); }
    TImageInfo* ImageInfo() const { return imageInfo_; }
    void SetImageInfo(TImageInfo* info);

    /// The file of the picture shown; empty when none.
    const std::string& FileName() const { return fileName_; }
    /// Shows the picture of the controller's size: none when ImageInfo has no row
    /// for it; a load only when the file name differs from the one shown. A load
    /// failure propagates and leaves the name, so the next notice tries again.
    void Refresh();

    /// Loads and shows a picture file; raises when it cannot be read.
    std::function<void(const std::string& fileName)> OnLoadPicture;
    std::function<void()> OnClearPicture;

    void propertyChanged(TComponent* notifier, int code) override;

protected:
    void componentRemoved(TComponent* component) override;

private:
    TImageInfo* imageInfo_ = nullptr;
    std::string fileName_;
};

/// One row of a list view: the caption, the texts of the further columns, the
/// image index of each of those texts (-1 none) and the part entry it shows.
struct TListViewItem {
    std::string Caption;
    std::vector<std::string> SubItems;
    std::vector<int> SubItemImages;
    TLOMEntry* Data = nullptr;
};

/// The list view of the selected antenna's description bullets, with an optional
/// price column whose caption names the product database's currency.
class TKerrowListViewRules : public TControllerBoundRules {
public:
    TBaseVynPlannerController* VynPlannerController() const { return Controller(); }
    void SetVynPlannerController(TBaseVynPlannerController* controller) { SetController(controller); }
    TLOMNodeData* LOMNodeData() const { return lomData_; }
    void SetLOMNodeData(TLOMNodeData* data);
    bool UpdatePriceColumn() const { return updatePriceColumn_; }
    void SetUpdatePriceColumn(bool on) { updatePriceColumn_ = on; }

    std::vector<std::string>& Columns() { return columns_; }
    const std::vector<std::string>& Columns() const { return columns_; }
    std::vector<TListViewItem>& Items() { return items_; }
    const std::vector<TListViewItem>& Items() const { return items_; }
    /// The part number whose bullets are shown.
    const std::string& ShownPartNumber() const { return shownPartNo_; }
    /// The third column's caption as it was when loading finished.
    const std::string& RememberedPriceCaption() const { return priceCaption_; }

    /// Remembers the third column's caption, then sets the price caption.
    void Loaded() override;
    /// The price caption, then every item's price text and discount image.
    void RefreshPrices();
    /// Re-reads the bullets of the controller's antenna selection when it changed.
    void UpdateBullets();

    void propertyChanged(TComponent* notifier, int code) override;
    void propertyInit(TComponent* notifier) override;

    /// Fired after the columns or the items changed (the widget redraws them).
    std::function<void()> OnColumnsChanged;
    std::function<void()> OnItemsChanged;

protected:
    void componentRemoved(TComponent* component) override;

private:
    void setPriceCaption();

    TLOMNodeData* lomData_ = nullptr;
    bool updatePriceColumn_ = false;
    std::vector<std::string> columns_;
    std::vector<TListViewItem> items_;
    std::string shownPartNo_;
    std::string priceCaption_;
};

/// One node of the category tree: its caption, the product-database node whose
/// part list it carries (none for the top node) and its children.
struct TTreeViewNode {
    std::string Caption;
    TLOMBaseNode* Node = nullptr;
    std::vector<TTreeViewNode> Children;
};

/// The category tree of the product database: built from a root node, filtered
/// by the options entry of the antenna size, re-rooted on the node named after
/// the controller's antenna size.
class TVynTreeViewRules : public TControllerBoundRules {
public:
    TBaseVynPlannerController* VynPlannerController() const { return Controller(); }
    void SetVynPlannerController(TBaseVynPlannerController* controller) { SetController(controller); }
    TOptionsData* OptionsData() const { return optionsData_; }
    void SetOptionsData(TOptionsData* data);
    TLOMNodeData* LOMNodeData() const { return lomData_; }
    void SetLOMNodeData(TLOMNodeData* data);

    /// Root := the database's root node, then Build; nothing without a database.
    void RebuildFromDatabaseRoot();
    /// Builds the tree below the root node (nothing without one).
    void Build();
    /// The re-rooting step on a notice of the controller.
    void Reroot();

    TLOMBaseNode* RootNode() const { return root_; }
    /// The built tree: empty before the first build, else one top node.
    const std::vector<TTreeViewNode>& Tree() const { return tree_; }
    /// The lines category names must be among (a copy of the options entry's
    /// lines); none when there is no filter.
    const std::optional<std::vector<std::string>>& Filter() const { return filter_; }
    /// Whether a category of that name passes the filter (ignoring case).
    bool Admits(const std::string& name) const;
    TAntennaSize LastSize() const { return lastSize_; }

    TNotifyEvent OnAntennaChange;
    /// Fired after every build (the widget shows the new tree).
    std::function<void()> OnBuilt;
    /// Fired before the tree is dropped because its database went (the widget
    /// forgets its items without touching the nodes).
    std::function<void()> OnDatabaseGone;

    void propertyChanged(TComponent* notifier, int code) override;
    void propertyInit(TComponent* notifier) override;

protected:
    void componentRemoved(TComponent* component) override;

private:
    void addChildren(const TLOMBaseNode& node, TTreeViewNode& into) const;

    TOptionsData* optionsData_ = nullptr;
    TLOMNodeData* lomData_ = nullptr;
    TLOMBaseNode* root_ = nullptr;
    TLOMNodeData* rootOwner_ = nullptr;  // the database the root node belongs to
    std::optional<std::vector<std::string>> filter_;
    TAntennaSize lastSize_ = static_cast<TAntennaSize>(0);
    std::vector<TTreeViewNode> tree_;
};

}  // namespace vyn
