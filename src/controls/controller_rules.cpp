// controller_rules.cpp - the picture, description list and category tree rules.
#include <controls/controller_rules.h>

#include <controls/control_rules.h>

#include <catalog/description_tables.h>
#include <catalog/image_tables.h>
#include <catalog/options_data.h>
#include <framework/base/text.h>
#include <lom/lom_node_data.h>
#include <planner/planner_controller.h>

namespace vyn {

// ---- TControllerBoundRules ----

TControllerBoundRules::TControllerBoundRules() : TComponent(nullptr) {}

// Unsubscribes only while a controller is still held. Notification clears controller_ when the
// controller is freed, so a controller that is already gone is never touched here.
TControllerBoundRules::~TControllerBoundRules() {
    if (controller_) Unsubscribe(controller_, this);
}

void TControllerBoundRules::SetController(TBaseVynPlannerController* controller) {
    // Assigning the controller already held returns here, so the same listener is never subscribed
    // twice.
    if (controller == controller_) return;
    if (controller_) Unsubscribe(controller_, this);
    controller_ = controller;
    if (controller_) {
        // FreeNotification is requested before subscribing, so the controller's later removal
        // reaches Notification and clears controller_.
        watch(controller_);
        Subscribe(controller_, this);
    }
}

void TControllerBoundRules::watch(TComponent* component) {
    if (component) FreeNotification(component);
}

void TControllerBoundRules::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    // Only removals matter; other operations stop after the base class has handled them.
    if (operation != TOperation::opRemove) return;
    // The controller is going: its listener list goes with it.
    if (component == controller_) controller_ = nullptr;
    // Runs for every removed component, the controller included, so each derived rule compares the
    // component against its own references.
    componentRemoved(component);
}

// ---- TKerrowImageRules ----

void TKerrowImageRules::SetImageInfo(TImageInfo* info) {
    imageInfo_ = info;
    watch(info);
}

void TKerrowImageRules::componentRemoved(TComponent* component) {
    if (component == imageInfo_) imageInfo_ = nullptr;
}

void TKerrowImageRules::Refresh() {
    TBaseVynPlannerController* controller = VynController();
    // The name is empty without ImageInfo, without a controller, or when ImageInfo has no picture
    // for the controller's antenna size.
    const std::string name = imageInfo_ && controller ? imageInfo_->pictureOfSize(controller->AntennaSize()) : "";
    if (name.empty()) {
        if (OnClearPicture) OnClearPicture();
        // Forgetting the name lets the same picture come back after a size without one.
        fileName_.clear();
        return;
    }
    // The file already shown is not loaded again.
    if (name == fileName_) return;
    if (OnLoadPicture) OnLoadPicture(name);
    // Set only after OnLoadPicture returns. If the load throws, the previous name stays, so the
    // same file differs from fileName_ on the next notice and is tried again.
    fileName_ = name;
}

void TKerrowImageRules::propertyChanged(TComponent* notifier, int) {
    // Reacts only to notices from its own controller; the code argument is ignored.
    if (notifier && notifier == Controller()) Refresh();
}

// ---- TKerrowListViewRules ----

void TKerrowListViewRules::SetLOMNodeData(TLOMNodeData* data) {
    lomData_ = data;
    watch(data);
}

void TKerrowListViewRules::componentRemoved(TComponent* component) {
    if (component != lomData_) return;
    lomData_ = nullptr;
    // Items showing entries of the database that went would point nowhere.
    const auto before = items_.size();
    // Rows with Data point into the removed database and go. Bullet rows built by UpdateBullets
    // carry null Data and stay.
    std::erase_if(items_, [](const TListViewItem& item) { return item.Data != nullptr; });
    if (items_.size() != before && OnItemsChanged) OnItemsChanged();
}

void TKerrowListViewRules::Loaded() {
    TComponent::Loaded();
    // At design time the third column's caption is neither remembered nor replaced.
    if (hasState(csDesigning)) return;
    // Index 2 is the price column. Its loaded text is saved before setPriceCaption overwrites it,
    // so each later caption is built from that text rather than from a previous result.
    if (columns_.size() > 2) priceCaption_ = columns_[2];
    setPriceCaption();
}

void TKerrowListViewRules::setPriceCaption() {
    // A caption needs a database, a third column and UpdatePriceColumn switched on.
    if (!lomData_ || columns_.size() <= 2 || !updatePriceColumn_) return;
    try {
        columns_[2] = priceColumnCaption(priceCaption_, lomData_->CurrencyType());
    } catch (const std::exception&) {
        return;  // the caption stays as it was
    }
    // Fires only when the caption was actually rebuilt.
    if (OnColumnsChanged) OnColumnsChanged();
}

void TKerrowListViewRules::RefreshPrices() {
    setPriceCaption();
    for (TListViewItem& item : items_) {
        if (!item.Data) continue;
        // Index 1 holds the price, so both vectors are grown to at least two slots; new image
        // slots start at -1 (no image).
        if (item.SubItems.size() < 2) item.SubItems.resize(2);
        if (item.SubItemImages.size() < 2) item.SubItemImages.resize(2, -1);
        item.SubItems[1] = item.Data->PriceText();
        item.SubItemImages[1] = discountImageIndex(item.Data->Discount());
    }
    if (OnItemsChanged) OnItemsChanged();
}

void TKerrowListViewRules::UpdateBullets() {
    TBaseVynPlannerController* controller = VynPlannerController();
    if (!controller) return;
    const std::string partNo = controller->GetPartNumber(0);
    // Only selection 0's part number is compared. The same part as shown leaves the list
    // untouched.
    if (partNo == shownPartNo_) return;
    shownPartNo_ = partNo;
    // While loading, only the part number is recorded. A later notice with the same part then
    // returns at the comparison above.
    if (hasState(csLoading)) return;
    // The list is emptied even when a description table is missing or the part has no entry, and
    // OnItemsChanged still fires.
    items_.clear();
    TDescData* descData = controller->GetDescData();
    TDescParts* descParts = controller->GetDescParts();
    if (descData && descParts) {
        const int entry = descData->List()->indexOfPart(partNo);
        if (entry >= 0) {
            for (int id : descData->List()->Items(entry)->DescIDs()) {
                const int part = descParts->List()->indexOfId(id);
                // Each description id of the part's entry is looked up in the parts table; ids not
                // found are skipped.
                if (part >= 0) items_.push_back({descParts->List()->Items(part)->FDescDesc, {}, {}, nullptr});
            }
        }
    }
    if (OnItemsChanged) OnItemsChanged();
}

void TKerrowListViewRules::propertyChanged(TComponent* notifier, int) {
    if (notifier && notifier == Controller()) UpdateBullets();
}

void TKerrowListViewRules::propertyInit(TComponent* notifier) {
    if (notifier && notifier == Controller()) UpdateBullets();
}

// ---- TVynTreeViewRules ----

void TVynTreeViewRules::SetOptionsData(TOptionsData* data) {
    optionsData_ = data;
    watch(data);
}

void TVynTreeViewRules::SetLOMNodeData(TLOMNodeData* data) {
    lomData_ = data;
    watch(data);
}

void TVynTreeViewRules::componentRemoved(TComponent* component) {
    if (component == optionsData_) optionsData_ = nullptr;
    if (component == lomData_) lomData_ = nullptr;
    // The tree is dropped only when the database that owns the current root goes, whichever of the
    // two references that was.
    if (component == rootOwner_) {
        // The nodes go with their database: drop the tree without touching them.
        if (OnDatabaseGone) OnDatabaseGone();
        rootOwner_ = nullptr;
        root_ = nullptr;
        tree_.clear();
    }
}

bool TVynTreeViewRules::Admits(const std::string& name) const {
    // Without a filter every name passes; an empty filter admits none.
    if (!filter_) return true;
    for (const std::string& line : *filter_)
        if (SameText(line, name)) return true;
    return false;
}

void TVynTreeViewRules::addChildren(const TLOMBaseNode& node, TTreeViewNode& into) const {
    const TLOMNodeList& children = node.Children();
    for (int i = 0; i < children.Count(); ++i) {
        TLOMBaseNode* child = children.Items(i);
        // A rejected category is skipped with everything below it.
        if (!child || !Admits(child->Name())) continue;
        TTreeViewNode item{child->Name(), child, {}};
        // Recurses only into nodes that have children, so the tree is as deep as the admitted part
        // of the database.
        if (child->Children().Count() > 0) addChildren(*child, item);
        into.Children.push_back(std::move(item));
    }
}

void TVynTreeViewRules::Build() {
    if (!root_) return;
    tree_.clear();
    // The top node carries the root's name but no database node.
    TTreeViewNode top{root_->Name(), nullptr, {}};
    addChildren(*root_, top);
    tree_.push_back(std::move(top));
    if (OnBuilt) OnBuilt();
}

void TVynTreeViewRules::RebuildFromDatabaseRoot() {
    if (!lomData_) return;
    // rootOwner_ records the database the root lives in, so componentRemoved can drop the tree
    // when that database goes.
    root_ = &lomData_->Root();
    rootOwner_ = lomData_;
    Build();
}

void TVynTreeViewRules::Reroot() {
    TBaseVynPlannerController* controller = VynPlannerController();
    if (!controller) return;
    const TAntennaSize size = controller->AntennaSize();
    // A notice with the size last handled does nothing. lastSize_ starts as size 0, so a
    // controller already at that size is not re-rooted on its first notice.
    if (size == lastSize_) return;
    lastSize_ = size;
    const std::string ident = antennaSizeIdent(size);
    TLOMNodeData* db = controller->GetLOMData();
    // Finds the database node named after the size; -1 when the controller has no database.
    const int index = db ? db->Nodes().IndexOfName(ident) : -1;
    // Without such a node, the root, filter and tree are left as they were, but OnAntennaChange
    // still fires.
    if (index >= 0) {
        if (!optionsData_) {
            filter_.reset();
        } else {
            // Only an entry named exactly after the size counts; the look-up answers
            // the first name not below it, which may be another size's entry.
            const int entry = optionsData_->indexOfEntry(ident);
            // When no entry matches exactly, filter_ keeps whatever the previous size left in it.
            if (entry >= 0 && SameText(optionsData_->Items(entry)->FName, ident)) {
                const TStringList& lines = optionsData_->Items(entry)->FLines;
                filter_.emplace();
                for (int i = 0; i < lines.Count(); ++i) filter_->push_back(lines[i]);
            }
        }
        root_ = db->Nodes().Nodes(index);
        rootOwner_ = db;
        // The controller's database may differ from lomData_, so its removal is watched here to
        // clear the tree.
        watch(db);
        Build();
    }
    // Called on every size change, whether or not the tree was re-rooted.
    OnAntennaChange(this);
}

void TVynTreeViewRules::propertyChanged(TComponent* notifier, int) {
    if (notifier && notifier == Controller()) Reroot();
}

void TVynTreeViewRules::propertyInit(TComponent* notifier) {
    if (notifier && notifier == Controller()) Reroot();
}

}  // namespace vyn
