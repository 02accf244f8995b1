// custom_discounts.h - discount schedules: their items, the ".wkdf" schedule
// files, the list of schedules read from the discounts folder, and applying one.
//
//   TCustomDiscount s;  s.SetName("Dealer");
//   s.AddNodeItem("Antennas.C-Band", 0.10);  s.AddPartItem("VSA-1200", 0.25);
//   s.SaveToFile(folder + "dealer.wkdf");
//   db.SetSchedule("dealer");   // re-read by Reload, applied by name ignoring case
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <framework/base/datetime.h>
#include <framework/persist/persistent.h>

namespace vyn {

class TLOMContainer;
class TLOMNodeData;
class TCustomDiscounts;

/// Registered for streaming as "TDIS"; carries nothing.
class TDiscount : public TYarvPersistent {
    VYN_CLASS(TDiscount)
};

/// One discount of a schedule: a node full name or a part number, and a fraction.
class TBaseDiscountItem : public TYarvPersistent {
    VYN_CLASS(TBaseDiscountItem)
public:
    void Assign(const TPersistent* source) override;

    const std::string& Path() const { return FPath; }
    void SetPath(const std::string& value) { FPath = value; }
    double Discount() const { return FDiscount; }
    void SetDiscount(double value) { FDiscount = value; }
    /// Set while a schedule is applied when the item reached a node (not streamed).
    bool Applied() const { return FApplied; }
    void SetApplied(bool on) { FApplied = on; }

private:
    std::string FPath;
    double FDiscount = 0;
    bool FApplied = false;
};

/// Streamed as "TNDI".
class TNodeDiscountItem : public TBaseDiscountItem {
    VYN_CLASS(TNodeDiscountItem)
};

/// Streamed as "TPDI".
class TPartDiscountItem : public TBaseDiscountItem {
    VYN_CLASS(TPartDiscountItem)
};

/// A named schedule owning its items; streamed as "TCD", filed behind the
/// signature "WKDU" AA "DKW" without encryption.
class TCustomDiscount : public TYarvPersistList {
    VYN_CLASS(TCustomDiscount)
public:
    /// ExpirationDate starts as the moment of creation.
    explicit TCustomDiscount(bool ownsItems = true);

    void GetSignature(TSignature& signature) const override;
    /// Also remember the file name.
    void LoadFromFile(const std::string& fileName, const std::string& key = {}) override;
    void SaveToFile(const std::string& fileName, const std::string& key = {}) const override;

    /// Node items first (every item whose Path is a node's full name), then the
    /// remaining items as part numbers; later items win. Fires the owning
    /// database's progress events when it shows them; the end event fires also
    /// when an exception leaves.
    void Apply(TLOMContainer& Container);

    /// The item at `index`; null when a file put an object of another class there.
    TBaseDiscountItem* Items(int index) const { return ItemAs<TBaseDiscountItem>(index); }
    TNodeDiscountItem* AddNodeItem(const std::string& path, double discount);
    TPartDiscountItem* AddPartItem(const std::string& partNo, double discount);

    const std::string& Name() const { return FName; }
    void SetName(const std::string& value) { FName = value; }
    const std::string& DefaultSchedule() const { return FDefaultSchedule; }
    void SetDefaultSchedule(const std::string& value) { FDefaultSchedule = value; }
    TDateTime ExpirationDate() const { return FExpirationDate; }
    void SetExpirationDate(TDateTime value) { FExpirationDate = value; }
    /// The file last read or written ("" before).
    const std::string& FileName() const { return FFileName; }
    TCustomDiscounts* Owner() const { return FOwner; }
    void SetOwner(TCustomDiscounts* owner) { FOwner = owner; }

private:
    std::string FName;
    std::string FDefaultSchedule;
    TDateTime FExpirationDate = 0;
    TCustomDiscounts* FOwner = nullptr;
    mutable std::string FFileName;
};

/// The schedules of the discounts folder, owned; belongs to a database whose
/// events the schedules fire.
class TCustomDiscounts {
public:
    explicit TCustomDiscounts(TLOMNodeData* database = nullptr);
    ~TCustomDiscounts();
    TCustomDiscounts(const TCustomDiscounts&) = delete;
    TCustomDiscounts& operator=(const TCustomDiscounts&) = delete;

    /// A schedule file that the last Reload could not read, and why.
    struct TProblem {
        std::string FileName;
        std::string Message;
    };

    /// Empties the list, then reads every "*.wkdf" file of the application
    /// folder + CustomDiscountsPath (no subfolders). Files that cannot be read
    /// are skipped without a message; Problems lists them.
    void Reload();
    const std::vector<TProblem>& Problems() const { return FProblems; }
    int Count() const { return static_cast<int>(FItems.size()); }
    TCustomDiscount* Items(int index) const;
    /// The first schedule whose Name equals `name` ignoring case; -1 when none.
    int IndexOfName(std::string_view name) const;
    /// Appends a schedule (owned from now on) and makes this list its owner.
    int Add(std::unique_ptr<TCustomDiscount> schedule);
    void Clear() { FItems.clear(); }

    /// The folder below the application folder; the database's value when there is one.
    std::string CustomDiscountsPath() const;
    void SetCustomDiscountsPath(const std::string& value);
    TLOMNodeData* Database() const { return FDatabase; }

private:
    TLOMNodeData* FDatabase;
    std::string FPath = "Discounts\\";
    std::vector<std::unique_ptr<TCustomDiscount>> FItems;
    std::vector<TProblem> FProblems;
};

/// Registers the schedule classes for streaming, by name and by their aliases
/// "TDIS", "TPDI", "TNDI", "TCD". Part of startLom (lom_startup.h).
void registerDiscountClasses();

}  // namespace vyn
