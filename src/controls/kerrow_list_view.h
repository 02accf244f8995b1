// kerrow_list_view.h - TKerrowListView: a report-style list view bound to a
// planner controller and the product database. It lists the description bullets
// of the selected antenna and can keep a price column in the database's currency.
//
//   auto* bullets = new TKerrowListView(page);
//   bullets->BeginLoading();
//   bullets->SetColumns({"Antenna Description Bullets"});
//   bullets->SetLOMNodeData(lom);
//   bullets->SetVynPlannerController(planner);
//   bullets->Loaded();
#pragma once

#include <string>
#include <vector>

#include <controls/controller_rules.h>
#include <controls/property_edit.h>

#include <QColor>
#include <QStringList>
#include <controls/flat_tree_widget.h>

namespace vyn {

class TKerrowImageList;

class TKerrowListView : public TFlatTreeWidget {
public:
    explicit TKerrowListView(QWidget* parent = nullptr);
    ~TKerrowListView() override;

    TLOMNodeData* LOMNodeData() const { return rules_.LOMNodeData(); }
    void SetLOMNodeData(TLOMNodeData* data) { rules_.SetLOMNodeData(data); }
    TBaseVynPlannerController* VynPlannerController() const { return rules_.VynPlannerController(); }
    void SetVynPlannerController(TBaseVynPlannerController* controller) { rules_.SetVynPlannerController(controller); }
    bool UpdatePriceColumn() const { return rules_.UpdatePriceColumn(); }
    void SetUpdatePriceColumn(bool on) { rules_.SetUpdatePriceColumn(on); }

    /// The column captions, in order.
    QStringList Columns() const;
    void SetColumns(const QStringList& captions);
    /// Appends a row showing a part entry (the price column is filled by RefreshPrices).
    void AddItem(const QString& caption, const QStringList& subItems, TLOMEntry* entry = nullptr);
    void ClearItems();
    /// The part entry a row shows; null for a row without one.
    static TLOMEntry* EntryOf(const QTreeWidgetItem* row);
    /// The price caption, then each entry's price text and discount image.
    void RefreshPrices() { rules_.RefreshPrices(); }
    /// The images of the sub-items (discount images by index); not owned.
    void SetSmallImages(TKerrowImageList* images);

    void BeginLoading() { rules_.BeginLoading(); }
    /// Remembers the price column's caption and names the currency in it.
    void Loaded() { rules_.Loaded(); }

    TKerrowListViewRules& Rules() { return rules_; }

protected:
    bool repaintAllowed() const override { return !rules_.hasState(csLoading); }

private:
    void showColumns();
    void showItems();
    QTreeWidgetItem* makeRow(const TListViewItem& item) const;

    TKerrowListViewRules rules_;
    TKerrowImageList* images_ = nullptr;
};

}  // namespace vyn
