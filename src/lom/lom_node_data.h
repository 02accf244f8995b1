// lom_node_data.h - TLOMNodeData: the product database component. It owns the
// node tree and the part entries read from M_lom.dat and holds the current currency.
//
//   TLOMNodeData db(nullptr);
//   applyDataContainerSettings(db);
//   db.Load();
//   int i = db.Parts().IndexOfPartNo("vsa-1200");
#pragma once

#include <bitset>
#include <memory>
#include <string>

#include <framework/persist/app_paths.h>
#include <framework/persist/list_component.h>
#include <lom/currency.h>
#include <lom/custom_discounts.h>
#include <lom/discount_schedule.h>
#include <lom/lom_container.h>

namespace vyn {

/// (Percent)
using TOnDiscountChangeStatus = TEvent<int>;
/// (CurrencyType)
using TCurrencyChange = TEvent<TCurrencyType>;

class TLOMNodeData : public TYARVBaseListComponent {
    VYN_CLASS(TLOMNodeData)
public:
    explicit TLOMNodeData(TComponent* owner);
    ~TLOMNodeData() override;

    /// The global part list, the root node and the node container.
    TLOMPartList& Parts() const { return FNodes->Parts(); }
    TLOMBaseNode& Root() const { return FNodes->Root(); }
    TLOMNoLoadContainer& Nodes() const { return *FNodes; }

    /// Creates the node container and the currency holder.
    void CreateList() override;
    TYARVObjectList* GetList() const override;
    TListStart GetListStartHandler() const override;
    TListStatus GetStatusHandler() const override;
    void SetListStartHandler(const TListStart& handler) override;
    void SetStatusHandler(const TListStatus& handler) override;
    void DoStatus(int Number, int Count) override;
    void DoListStart(const std::string& FileName) override;
    /// Parses the file found under DataPath's folder (or Path), else under the
    /// application folder + Path; nothing when neither exists. Then builds the
    /// full names. Errors go to OnLoadError; Load never raises.
    void Load() override;
    /// Names the root after RootName and sets Schedule to "Default" (nothing applied).
    void Loaded() override;

    TCurrencyType CurrencyType() const;
    /// A different value becomes the process-wide currency, then OnCurrencyChange fires.
    void SetCurrencyType(TCurrencyType value);
    const std::string& Schedule() const { return FSchedule; }
    /// Applies the schedule of that name (ignoring case), or removes every
    /// discount and sets "Default" when none has it; ignored while loading.
    void SetSchedule(const std::string& value);
    /// Reads the schedule files anew and re-applies the current schedule by name
    /// (when ActivePage is one of VisiblePages; there is no editor window).
    void EditDiscounts(int ActivePage, const std::bitset<256>& VisiblePages, TComponent* HideControl);
    TCustomDiscounts& CustomDiscounts() const { return *FCustomDiscounts; }
    const std::string& RootName() const { return FRootName; }
    void SetRootName(const std::string& value) { FRootName = value; }
    TCustomPartNumbers* CustomParts() const { return FCustomParts; }
    void SetCustomParts(TCustomPartNumbers* value);
    TDiscountSchedule* DiscountSchedule() const { return FDiscountSchedule; }
    void SetDiscountSchedule(TDiscountSchedule* value);
    const std::string& CustomDiscountsPath() const { return FCustomDiscountsPath; }
    void SetCustomDiscountsPath(const std::string& value) { FCustomDiscountsPath = value; }
    TRegistryPaths DataPath() const { return FDataPath; }
    void SetDataPath(TRegistryPaths value) { FDataPath = value; }
    int MaxDiscount() const { return FMaxDiscount; }
    void SetMaxDiscount(int value) { FMaxDiscount = value; }
    bool ShowDiscountProgress() const { return FShowDiscountProgress; }
    void SetShowDiscountProgress(bool on) { FShowDiscountProgress = on; }
    TStringList& LOMFields() const { return *FLOMFields; }

    TNotifyEvent OnDiscountChangeStart;
    TOnDiscountChangeStatus OnDiscountChangeStatus;
    TNotifyEvent OnDiscountChangeEnd;
    TNotifyEvent OnScheduleChange;
    TCurrencyChange OnCurrencyChange;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    bool FShowDiscountProgress = false;
    std::string FSchedule;
    std::string FRootName;
    TCustomPartNumbers* FCustomParts = nullptr;
    TDiscountSchedule* FDiscountSchedule = nullptr;
    std::string FCustomDiscountsPath;
    TRegistryPaths FDataPath = rpDefaultPath;
    int FMaxDiscount = 25;
    std::unique_ptr<TStringList> FLOMFields;
    std::unique_ptr<TLOMNoLoadContainer> FNodes;
    std::unique_ptr<TCurrenyNode> FCurrency;
    std::unique_ptr<TCustomDiscounts> FCustomDiscounts;
};

/// The settings the data container gives its database (`LOMNodeData1`):
/// "M_lom.dat" in "data\" under rpCommonFiles, no progress, schedule "Default",
/// root "Vyn List of Materials", "Discounts\", MaxDiscount 25, and the eleven
/// column names of the shipped file.
void applyDataContainerSettings(TLOMNodeData& db);

namespace ti {
const TTypeInfo* TOnDiscountChangeStatus();
const TTypeInfo* TCurrencyChange();
const TTypeInfo* TMaxDiscount();
}  // namespace ti

}  // namespace vyn
