// lom_node_data.cpp - the product database component: settings, loading and the currency.
#include <lom/lom_node_data.h>

#include <framework/base/paths.h>
#include <lom/lom_editors.h>

namespace vyn {

VYN_IMPLEMENT_CLASS(TCustomPartNumbers, TComponent) {}

namespace ti {

namespace {
// N - 1 drops the literal's terminating null, while the length-taking constructor keeps any
// embedded zero bytes that a null-terminated copy would cut off.
template <std::size_t N> std::string paramData(const char (&text)[N]) { return std::string(text, N - 1); }
}  // namespace

// Built on the first call and kept in a function-local static, so every caller gets the same
// pointer.
const TTypeInfo* TOnDiscountChangeStatus() {
    static const TTypeInfo* t =
        makeMethodType("TOnDiscountChangeStatus", 1, paramData("\2\7Percent\7Integer"));
    return t;
}

const TTypeInfo* TCurrencyChange() {
    static const TTypeInfo* t =
        makeMethodType("TCurrencyChange", 1, paramData("\0\14CurrencyType\15TCurrencyType"));
    return t;
}

const TTypeInfo* TMaxDiscount() {
    // An integer type ranging from 1 to 100, stored as an unsigned byte.
    static const TTypeInfo* t = makeIntegerType("TMaxDiscount", 1, 100, TOrdType::otUByte);
    return t;
}

}  // namespace ti

VYN_IMPLEMENT_CLASS(TLOMNodeData, TYARVBaseListComponent) {
    using D = TLOMNodeData;
    b.field("OnDiscountChangeStart", &D::OnDiscountChangeStart);
    b.field("OnDiscountChangeStatus", &D::OnDiscountChangeStatus, ti::TOnDiscountChangeStatus());
    b.field("OnDiscountChangeEnd", &D::OnDiscountChangeEnd);
    b.field("OnScheduleChange", &D::OnScheduleChange);
    b.field("OnCurrencyChange", &D::OnCurrencyChange, ti::TCurrencyChange());
    b.field("ShowDiscountProgress", &D::FShowDiscountProgress).def(false);
    // Not streamed: the value is held by the currency holder, not by this component.
    b.prop("CurrencyType", &D::CurrencyType, &D::SetCurrencyType).stored(false);
    b.prop("Schedule", &D::Schedule, &D::SetSchedule);
    b.prop("RootName", &D::RootName, &D::SetRootName);
    b.prop("CustomParts", &D::CustomParts, &D::SetCustomParts);
    b.prop("DiscountSchedule", &D::DiscountSchedule, &D::SetDiscountSchedule);
    b.prop("CustomDiscountsPath", &D::CustomDiscountsPath, &D::SetCustomDiscountsPath);
    b.prop("DataPath", &D::DataPath, &D::SetDataPath);
    b.field("MaxDiscount", &D::FMaxDiscount, ti::TMaxDiscount());
    // The getter hands out the owned list. The setter copies the contents in, and null clears
    // them, so the list object itself is never replaced.
    b.custom<TStrings*>(
        "LOMFields", [](const D& d) -> TStrings* { return &d.LOMFields(); },
        [](D& d, TStrings* const& value) {
            if (value) d.LOMFields().Assign(value);
            else d.LOMFields().Clear();
        });
}

TLOMNodeData::TLOMNodeData(TComponent* owner) : TYARVBaseListComponent(owner) {
    FCustomDiscounts = std::make_unique<TCustomDiscounts>(this);
    FSchedule = "Default";
    FLOMFields = std::make_unique<TStringList>();
    allEntryFields(*FLOMFields);
    // The qualified call runs this class's CreateList, which is also what a virtual call would
    // reach during construction.
    TLOMNodeData::CreateList();
}

TLOMNodeData::~TLOMNodeData() {
    // Entries go before the fields list; nothing here can raise.
    FCustomDiscounts.reset();
    FNodes.reset();
    FCurrency.reset();
    FLOMFields.reset();
}

void TLOMNodeData::CreateList() {
    FCurrency = std::make_unique<TCurrenyNode>();
    FNodes = std::make_unique<TLOMNoLoadContainer>();
    // Load errors raised by the container are routed through DoLoadError, the same path Load uses
    // for exceptions it catches.
    FNodes->OnLoadError.set([this](const std::string& msg) { DoLoadError(msg); }, this, "LOMLoadError");
}

// The list, its handlers and its events all belong to the global part list, so the base
// component's progress and start reports come from that list.
TYARVObjectList* TLOMNodeData::GetList() const { return &FNodes->Parts(); }
TListStart TLOMNodeData::GetListStartHandler() const { return FNodes->Parts().OnListStart; }
TListStatus TLOMNodeData::GetStatusHandler() const { return FNodes->Parts().OnStatus; }
void TLOMNodeData::SetListStartHandler(const TListStart& handler) { FNodes->Parts().OnListStart = handler; }
void TLOMNodeData::SetStatusHandler(const TListStatus& handler) { FNodes->Parts().OnStatus = handler; }
void TLOMNodeData::DoStatus(int Number, int Count) { FNodes->Parts().OnStatus(Number, Count); }
void TLOMNodeData::DoListStart(const std::string& FileName) { FNodes->Parts().OnListStart(FileName); }

void TLOMNodeData::Load() {
    try {
        const std::string path = normalizePath(PathValue());
        // When a data path is set, Path is not used for the first candidate. Example:
        // rpCommonFiles gives registryPath(rpCommonFiles) + "M_lom.dat"; with the default, "data\"
        // + "M_lom.dat" relative to the current folder.
        std::string candidate =
            FDataPath != rpDefaultPath ? registryPath(FDataPath) + FileName() : path + FileName();
        if (!FileExists(candidate)) {
            // The fallback always uses Path under the application folder, whatever DataPath is.
            candidate = appFolder() + path + FileName();
            if (!FileExists(candidate)) return;  // no database: nothing loaded, nothing reported
        }
        // The configured column names are copied in before parsing, since the parser reads the
        // columns by them.
        FNodes->Fields().Assign(FLOMFields.get());
        FNodes->ParseFile(candidate, FileName());
        // Full names need the complete tree, so they are built only after parsing.
        FNodes->BuildFullNames();
    } catch (const std::exception& e) {
        // The list controller collects what goes to OnLoadError.
        DoLoadError(e.what());
    }
}

void TLOMNodeData::Loaded() {
    TYARVBaseListComponent::Loaded();
    Root().SetName(FRootName);
    // Set directly rather than through SetSchedule, so no schedule is applied here.
    FSchedule = "Default";
    FCustomDiscounts->Reload();
}

TCurrencyType TLOMNodeData::CurrencyType() const { return FCurrency->GetCurrencyType(); }

void TLOMNodeData::SetCurrencyType(TCurrencyType value) {
    // An equal value returns early, so OnCurrencyChange fires only on a real change.
    if (value == FCurrency->GetCurrencyType()) return;
    FCurrency->SetCurrencyType(value);
    OnCurrencyChange(value);
}

void TLOMNodeData::SetCustomParts(TCustomPartNumbers* value) {
    if (value == FCustomParts) return;
    // The free notification moves from the old component to the new one, so Notification can clear
    // the pointer when the component linked here is destroyed.
    if (FCustomParts) FCustomParts->RemoveFreeNotification(this);
    FCustomParts = value;
    if (value) value->FreeNotification(this);
}

void TLOMNodeData::SetDiscountSchedule(TDiscountSchedule* value) {
    if (value == FDiscountSchedule) return;
    if (FDiscountSchedule) FDiscountSchedule->RemoveFreeNotification(this);
    FDiscountSchedule = value;
    if (value) value->FreeNotification(this);
}

void TLOMNodeData::Notification(TComponent* component, TOperation operation) {
    TYARVBaseListComponent::Notification(component, operation);
    // Only removals matter. Both pointers are checked, since one component could fill both roles.
    if (operation != TOperation::opRemove) return;
    if (component == FCustomParts) FCustomParts = nullptr;
    if (component == FDiscountSchedule) FDiscountSchedule = nullptr;
}

void applyDataContainerSettings(TLOMNodeData& db) {
    db.SetFileName("M_lom.dat");
    db.SetPath("data\\");
    db.SetAutoLoad(false);
    db.SetShowDiscountProgress(false);
    db.SetSchedule("Default");
    db.SetRootName("Vyn List of Materials");
    db.SetCustomDiscountsPath("Discounts\\");
    db.SetDataPath(rpCommonFiles);
    db.SetMaxDiscount(25);
    TStringList& fields = db.LOMFields();
    // Cleared first, so calling this again does not add the names twice.
    fields.Clear();
    for (const char* name : {"Avail_Code", "BegFreq", "Desc", "Description", "EndingFreq", "GraphicFile", "PartNo",
                             "Price", "ProdCat", "SmartPartNo", "USPrice"})
        fields.Add(name);
}

}  // namespace vyn
