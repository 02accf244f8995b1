// custom_discounts.cpp - discount schedules: items, schedule files, the folder
// of schedules, applying a schedule to the database and the database's
// Schedule and EditDiscounts.
#include <lom/custom_discounts.h>

#include <framework/base/format.h>
#include <framework/base/paths.h>
#include <framework/base/platform.h>
#include <framework/base/text.h>
#include <framework/ini/find_file.h>
#include <framework/persist/app_paths.h>
#include <framework/persist/object_stream.h>
#include <lom/lom_node_data.h>
#include <lom/lom_property_editors.h>

namespace vyn {

VYN_IMPLEMENT_CLASS(TDiscount, TYarvPersistent) {}

VYN_IMPLEMENT_CLASS(TBaseDiscountItem, TYarvPersistent) {
    // Path and Discount go through their accessors; Applied is not registered, so it is never
    // streamed.
    b.prop("Path", &TBaseDiscountItem::Path, &TBaseDiscountItem::SetPath);
    b.prop("Discount", &TBaseDiscountItem::Discount, &TBaseDiscountItem::SetDiscount);
}

VYN_IMPLEMENT_CLASS(TNodeDiscountItem, TBaseDiscountItem) {}
VYN_IMPLEMENT_CLASS(TPartDiscountItem, TBaseDiscountItem) {}

// Only Path and Discount are copied; the target's Applied flag keeps its value.
void TBaseDiscountItem::Assign(const TPersistent* source) {
    if (auto* other = as<TBaseDiscountItem>(source)) {
        FPath = other->FPath;
        FDiscount = other->FDiscount;
        return;
    }
    TYarvPersistent::Assign(source);
}

// ---- TCustomDiscount ----

VYN_IMPLEMENT_CLASS(TCustomDiscount, TYarvPersistList) {
    using D = TCustomDiscount;
    b.prop("Name", &D::Name, &D::SetName);
    b.prop("DefaultSchedule", &D::DefaultSchedule, &D::SetDefaultSchedule);
    b.prop("ExpirationDate", &D::ExpirationDate, &D::SetExpirationDate, ti::TDateTime());
}

// ExpirationDate starts at the construction moment instead of the member default of 0.
TCustomDiscount::TCustomDiscount(bool ownsItems) : TYarvPersistList(ownsItems), FExpirationDate(Now()) {}

void TCustomDiscount::GetSignature(TSignature& signature) const { signature = makeSignature("WKDU\xAA" "DKW"); }

void TCustomDiscount::LoadFromFile(const std::string& fileName, const std::string& key) {
    // The name is recorded only after the base load returns, so a load that throws leaves FileName
    // unchanged.
    TYarvPersistList::LoadFromFile(fileName, key);
    FFileName = fileName;
}

void TCustomDiscount::SaveToFile(const std::string& fileName, const std::string& key) const {
    TYarvPersistList::SaveToFile(fileName, key);
    FFileName = fileName;
}

TNodeDiscountItem* TCustomDiscount::AddNodeItem(const std::string& path, double discount) {
    // The unique_ptr frees the item if Add throws; once Add has taken it, release hands it over to
    // the list.
    auto item = std::make_unique<TNodeDiscountItem>();
    item->SetPath(path);
    item->SetDiscount(discount);
    Add(item.get());
    return item.release();
}

TPartDiscountItem* TCustomDiscount::AddPartItem(const std::string& partNo, double discount) {
    auto item = std::make_unique<TPartDiscountItem>();
    item->SetPath(partNo);
    item->SetDiscount(discount);
    Add(item.get());
    return item.release();
}

void TCustomDiscount::Apply(TLOMContainer& Container) {
    // Without an owner list or a database there are no progress events, but the discounts are
    // applied all the same.
    TLOMNodeData* db = FOwner ? FOwner->Database() : nullptr;
    const bool progress = db && db->ShowDiscountProgress();
    const int n = Count();
    // Flags are cleared first so the part pass can tell which items the node pass used.
    for (int i = 0; i < n; ++i)
        if (TBaseDiscountItem* item = Items(i)) item->SetApplied(false);
    if (progress) db->OnDiscountChangeStart(db);

    // One step per item of either pass; a report every 128 steps.
    const std::int64_t total = 2 * static_cast<std::int64_t>(n);
    std::int64_t k = 0;
    auto step = [&] {
        ++k;
        // Reports fall at k = 127, 255, 383 and so on; with 100 items the total is 200 and the
        // first report is 127*100/200 = 63 percent, while fewer than 64 items never report.
        if (!progress || k % 128 != 127) return;
        const std::int64_t percent = k * 100 / total;
        if (percent > 0) db->OnDiscountChangeStatus(static_cast<int>(percent));
    };

    try {
        for (int i = 0; i < n; ++i) {
            step();
            TBaseDiscountItem* item = Items(i);
            if (!item) continue;
            const int index = Container.IndexOfPath(item->Path());
            if (index < 0) continue;
            item->SetApplied(true);
            TLOMBaseNode* node = Container.Nodes(index);
            // A later item with the same path overwrites an earlier one, since each sets the
            // discount again.
            node->SetDiscount(item->Discount());
            node->SetDiscountSet(true);
        }
        TLOMPartList& parts = Container.Parts();
        for (int i = 0; i < n; ++i) {
            step();
            TBaseDiscountItem* item = Items(i);
            // Items already used as node names are skipped, so a path that is both a node name and
            // a part number discounts only the node.
            if (!item || item->Applied()) continue;
            const int index = parts.IndexOfPartNo(item->Path());
            if (index < 0) continue;
            TLOMEntry* entry = parts.Items(index);
            entry->SetDiscount(item->Discount());
            entry->SetDiscountSet(true);
        }
    } catch (...) {
        // The end event fires before the exception goes on, so a display opened by the start event
        // is closed.
        if (progress) db->OnDiscountChangeEnd(db);
        throw;
    }
    if (progress) db->OnDiscountChangeEnd(db);
}

// ---- TCustomDiscounts ----

TCustomDiscounts::TCustomDiscounts(TLOMNodeData* database) : FDatabase(database) {}

TCustomDiscounts::~TCustomDiscounts() = default;

TCustomDiscount* TCustomDiscounts::Items(int index) const {
    if (index < 0 || index >= Count()) throw EListError(Format("List index out of bounds (%d)", {index}));
    return FItems[static_cast<std::size_t>(index)].get();
}

int TCustomDiscounts::IndexOfName(std::string_view name) const {
    // Linear search; the first match wins when two schedules share a name.
    for (int i = 0; i < Count(); ++i)
        if (SameText(FItems[static_cast<std::size_t>(i)]->Name(), name)) return i;
    return -1;
}

int TCustomDiscounts::Add(std::unique_ptr<TCustomDiscount> schedule) {
    // The owner is set before storing, since Apply reaches the database's progress events through
    // it.
    schedule->SetOwner(this);
    FItems.push_back(std::move(schedule));
    return Count() - 1;
}

std::string TCustomDiscounts::CustomDiscountsPath() const {
    // The database's folder takes precedence; FPath is used only when there is no database.
    return FDatabase ? FDatabase->CustomDiscountsPath() : FPath;
}

void TCustomDiscounts::SetCustomDiscountsPath(const std::string& value) {
    if (FDatabase) FDatabase->SetCustomDiscountsPath(value);
    else FPath = value;
}

void TCustomDiscounts::Reload() {
    // Every schedule is destroyed here, so pointers obtained from Items before a Reload must not
    // be used after it.
    FItems.clear();
    FProblems.clear();
    TFindFile finder(nullptr);
    finder.SetRecurse(false);
    finder.SetDirectory(appFolder() + normalizePath(CustomDiscountsPath()));
    finder.SetFilter("*.wkdf");
    finder.Execute();
    TStrings& files = *finder.Files();
    for (int i = 0; i < files.Count(); ++i) {
        const std::string& file = files.Strings(i);
        if (!FileExists(file)) continue;
        try {
            Add(TYarvPersistList::CreateFromFile<TCustomDiscount>(file, true));
        } catch (const std::exception& e) {
            // A file of another kind or a damaged one is simply not offered.
            FProblems.push_back({file, messageWithoutFile(e, file)});
        }
    }
}

// ---- the database's schedule ----

void TLOMNodeData::SetSchedule(const std::string& value) {
    // While loading or designing, the value is ignored entirely and FSchedule stays as it was.
    if (hasState(csLoading) || hasState(csDesigning)) return;
    Platform().setCursor(TBusyCursor::crHourGlass);
    try {
        // The comparison is case-sensitive, so setting the current name again does nothing;
        // EditDiscounts clears FSchedule to force a re-apply.
        if (value != FSchedule) {
            const int index = FCustomDiscounts->IndexOfName(value);
            // All discounts are reset first so nothing of the previous schedule lingers.
            FNodes->ResetDiscounts();
            if (index >= 0) {
                TCustomDiscount* schedule = FCustomDiscounts->Items(index);
                FSchedule = schedule->Name();
                schedule->Apply(*FNodes);
            } else {
                // An unknown name, for example "Nope", leaves every discount reset and FSchedule
                // as "Default".
                FSchedule = "Default";
            }
            OnScheduleChange(this);
        }
    } catch (const std::exception& e) {
        // The hourglass must not stay on behind the message.
        Platform().setCursor(TBusyCursor::crDefault);
        // If Apply throws, FSchedule already holds the new name but OnScheduleChange is not fired.
        Platform().showMessage(std::string("TLOMNodeData.SetSchedule") + e.what());
        return;
    }
    Platform().setCursor(TBusyCursor::crDefault);
}

void TLOMNodeData::EditDiscounts(int ActivePage, const std::bitset<256>& VisiblePages, TComponent* HideControl) {
    const std::string current = FSchedule;
    // An active page outside 0..255 or not among the visible pages returns before anything is
    // reloaded.
    if (ActivePage < 0 || ActivePage > 255 || !VisiblePages.test(static_cast<std::size_t>(ActivePage))) return;
    // The editor window would be found by its class name "TfrmDiscountEditor";
    // the program has none, so the schedules are only read anew and re-applied.
    (void)HideControl;
    FCustomDiscounts->Reload();
    // Clearing FSchedule makes the next compare differ, so the remembered schedule is applied
    // again from the fresh files, or becomes "Default" if its file is gone.
    FSchedule.clear();
    SetSchedule(current);
}

void registerDiscountClasses() {
    // The aliases are the short class names that streamed schedule files may carry.
    RegisterClasses({TDiscount::StaticClass(), TCustomDiscount::StaticClass(), TPartDiscountItem::StaticClass(),
                     TNodeDiscountItem::StaticClass()});
    RegisterClassAlias(TDiscount::StaticClass(), "TDIS");
    RegisterClassAlias(TPartDiscountItem::StaticClass(), "TPDI");
    RegisterClassAlias(TNodeDiscountItem::StaticClass(), "TNDI");
    RegisterClassAlias(TCustomDiscount::StaticClass(), "TCD");
}

}  // namespace vyn
