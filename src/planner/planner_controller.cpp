// planner_controller.cpp - the planner controller's properties, setters,
// recompute steps, predicates and standard parts.
#include <planner/planner_controller.h>

#include <framework/base/exceptions.h>
#include <framework/base/paths.h>
#include <framework/base/text.h>
#include <framework/properties/string_list.h>

namespace vyn {

// ---- TPart / TPartList ----

VYN_IMPLEMENT_CLASS(TPart, TYarvPersistent) {
    // The PartNumber property streams the stored text rather than the linked entry's number, so a
    // part whose entry is unlinked or not yet relinked still writes its number; reading it goes
    // through SetPartNumber, which stores the text and links nothing.
    b.custom<std::string>(
         "PartNumber", [](const TPart& p) { return p.storedPartNumber(); },
         [](TPart& p, const std::string& v) { p.SetPartNumber(v); }, ti::TPartNumber());
    b.field("Group", &TPart::FGroup);
    b.field("OptionAdd", &TPart::FOptionAdd);
}

// Unlike storedPartNumber, this needs a linked entry and throws without one, so it must not be
// called on parts just read from a file or unlinked in Notification.
std::string TPart::GetPartNumber() const {
    if (!FEntry) throw Exception("TPart.GetPartNumber");
    return std::string(FEntry->PartNo());
}

std::string TPart::storedPartNumber() const { return FPartNumberText; }

// With a non-null entry the stored text is overwritten by the entry's number; with null only the
// link goes, so the text survives for RelinkStandardParts to look up again.
void TPart::SetEntry(TLOMEntry* entry) {
    FEntry = entry;
    if (entry) FPartNumberText = entry->PartNo();
}

// The entry pointer itself is copied, so both parts refer to the same entry, which neither owns;
// any other source type goes to the base Assign.
void TPart::Assign(const TPersistent* source) {
    if (auto* p = as<TPart>(source)) {
        FEntry = p->FEntry;
        FPartNumberText = p->FPartNumberText;
        FGroup = p->FGroup;
        FOptionAdd = p->FOptionAdd;
        return;
    }
    TYarvPersistent::Assign(source);
}

VYN_IMPLEMENT_CLASS(TPartList, TYarvPersistList) {}

void TPartList::Assign(const TPersistent* source) {
    // Without this guard, Clear would empty the source before anything was copied from it.
    if (source == this) return;
    if (auto* other = as<TPartList>(source)) {
        Clear();
        for (int i = 0; i < other->Count(); ++i) {
            // Null items are skipped, so the copy can be shorter than the source: a source of
            // three items with one null yields two parts.
            if (!other->Items(i)) continue;
            auto part = std::make_unique<TPart>();
            part->Assign(other->Items(i));
            Add(part.release());
        }
        return;
    }
    TYarvPersistList::Assign(source);
}

// A linear, case-insensitive scan of the stored numbers; the first match wins, so with duplicates
// the lower index is returned.
int TPartList::indexOfPartNumber(const std::string& partNo) const {
    for (int i = 0; i < Count(); ++i)
        if (Items(i) && SameText(Items(i)->storedPartNumber(), partNo)) return i;
    return -1;
}

// The list takes ownership through Add; the returned pointer stays valid only while the list holds
// the part.
TPart* TPartList::addPart(TLOMEntry* entry, const std::string& group) {
    auto part = std::make_unique<TPart>();
    part->SetEntry(entry);
    part->FGroup = group;
    part->FOptionAdd = oaAddAsOption;
    TPart* result = part.get();
    Add(part.release());
    return result;
}

// ---- TBaseVynPlannerController ----

VYN_IMPLEMENT_CLASS(TBaseVynPlannerController, TYARVComponentPropertyNotification) {
    b.prop("AntennaSize", &TBaseVynPlannerController::FAntennaSize, &TBaseVynPlannerController::SetAntennaSize,
           TypeInfo<TAntennaSize>());
    b.prop("DescData", &TBaseVynPlannerController::GetDescData, &TBaseVynPlannerController::SetDescData);
    b.prop("DescParts", &TBaseVynPlannerController::GetDescParts, &TBaseVynPlannerController::SetDescParts);
    b.prop("LOMData", &TBaseVynPlannerController::GetLOMData, &TBaseVynPlannerController::SetLOMData);
}

TBaseVynPlannerController::TBaseVynPlannerController(TComponent* owner) : TYARVComponentPropertyNotification(owner) {}

void TBaseVynPlannerController::Assign(const TPersistent* source) {
    if (auto* other = as<TBaseVynPlannerController>(source)) {
        // Going through the setter means a different size recomputes this controller's derived
        // state and announces; an equal size changes nothing.
        SetAntennaSize(other->AntennaSize());
        return;
    }
    TYARVComponentPropertyNotification::Assign(source);
}

void TBaseVynPlannerController::SetAntennaSize(TAntennaSize value) {
    // Setting the current size again triggers no recompute. The new value is stored before
    // AntennaSizeChanged runs, because the recompute steps read FAntennaSize.
    if (FAntennaSize == value) return;
    FAntennaSize = value;
    AntennaSizeChanged();
    announce();
}

void TBaseVynPlannerController::announce() {
    PropertyChanged(-1);
    // TVynPlannerController2 already marks the quote stale in its PropertyChanged; for the base
    // class this line is the only place that does.
    FQuoteStale = true;
}

// ---- TVynPlannerController2: published properties ----

namespace {
using C = TVynPlannerController2;
// The position of each name is the index passed to GetOptionAdd and SetOptionAdd, so the order
// must match the seven entries of TPlannerSelections::Options.
constexpr const char* kOptionNames[7] = {"LightningRod", "OceanPackaging", "EmergencyLight", "LNASupportKit",
                                         "FeedWindow",   "LMKDSSpareKit",  "MKHXSpareMotor"};
// Each name is registered with its position as the part index, so the order must follow
// TPlannerPartIndex.
constexpr const char* kPartNames[kPartNumberCount] = {
    "AntennaSelection", "AnchorBolt",        "TemplateKit",     "FeedSystem",        "CrossAxisWaveKit",
    "CrossPotWaveguide", "LNASupportKitPart", "MotorType",       "MotorController",   "MotorResolver",
    "LocalMotorControl", "PolarizationDrive", "SnowShield",      "AntiIceController", "DeIceOptions"};
}  // namespace

VYN_IMPLEMENT_CLASS(TVynPlannerController2, TBaseVynPlannerController) {
    // While stored values are read, these setters run with csLoading set, which is why the setters
    // with side effects check readingStoredValues.
    b.prop("Application", &C::FApplication, &C::SetApplication);
    b.prop("QuoteDataSet", &C::FQuoteDataSet, &C::SetQuoteDataSet);
    b.prop("DestinationQDS", &C::FDestinationQDS, &C::SetDestinationQDS);
    b.prop("AntennaData", &C::FAntennaData, &C::SetAntennaData);
    b.prop("AxisPolKitData", &C::FAxisPolKitData, &C::SetAxisPolKitData);
    b.prop("FeedData", &C::FFeedData, &C::SetFeedData);
    b.prop("MotorData", &C::FMotorData, &C::SetMotorData);
    b.prop("MotorAccess", &C::FMotorAccess, &C::SetMotorAccess);
    b.prop("AddCharges", &C::FAddCharges, &C::SetAddCharges);
    b.prop("AntennaSizes", &C::FAntennaSizes, &C::SetAntennaSizes);
    b.prop("FeedHeat", &C::FFeedHeat, &C::SetFeedHeat);
    b.prop("AntennaMount", &C::FAntennaMount, &C::SetAntennaMount);
    b.prop("STDOptions", &C::FSTDOptions, &C::SetSTDOptions);
    b.prop("STDSpares", &C::FSTDSpares, &C::SetSTDSpares);
    b.prop("IFLCable", &C::FIFLCable, &C::SetIFLCable);
    b.prop("DehydratorData", &C::FDehydratorData, &C::SetDehydratorData);
    b.prop("TypeApprovedData", &C::FTypeApprovedData, &C::SetTypeApprovedData);
    b.prop("HotAirDeIceData", &C::FHotAirDeIceData, &C::SetHotAirDeIceData);
    b.prop("AntiIcingData", &C::FAntiIcingData, &C::SetAntiIcingData);
    b.prop("SnowShieldData", &C::FSnowShieldData, &C::SetSnowShieldData);
    b.prop("OptionsData", &C::FOptionsData, &C::SetOptionsData);
    b.prop("AntIFL", &C::FAntIFL, &C::SetAntIFL);
    b.prop("TypeApproval", &C::TypeApproval, &C::SetTypeApproval);
    b.prop("Band", &C::Band, &C::SetBand);
    b.prop("Polarization", &C::Polarization, &C::SetPolarization);
    b.prop("IncludeMotorization", &C::IncludeMotorization, &C::SetIncludeMotorization);
    b.prop("MotorTracking", &C::MotorTracking, &C::SetMotorTracking);
    b.prop("Motorization", &C::Motorization, &C::SetMotorization);
    b.prop("MotorVoltage", &C::MotorVoltage, &C::SetMotorVoltage);
    b.prop("MotorSpeed", &C::MotorSpeed, &C::SetMotorSpeed);
    b.prop("MotorCableLength", &C::MotorCableLength, &C::SetMotorCableLength);
    b.prop("MotorUpgrade", &C::MotorUpgrade, &C::SetMotorUpgrade);
    b.prop("AntennaHeating", &C::AntennaHeating, &C::SetAntennaHeating);
    b.prop("FeedHeater", &C::FeedHeater, &C::SetFeedHeater);
    b.prop("ReflectorHeater", &C::ReflectorHeater, &C::SetReflectorHeater);
    // All seven option properties share one getter and one setter and differ only in the index
    // each registration passes.
    for (int i = 0; i < 7; ++i) b.indexed(kOptionNames[i], i, &C::GetOptionAdd, &C::SetOptionAdd);
    b.prop("InterfacilityLink", &C::InterfacilityLink, &C::SetInterfacilityLink);
    // The L-band slots are reachable both through LBandCableLength and LBandCableRuns, which write
    // both slots, and through the indexed properties below, which write one slot each.
    b.indexed("TransmitWaveGuide", kTransmitWaveGuide, &C::GetCableLength, &C::SetCableLength);
    b.prop("CableRunType", &C::CableRunType, &C::SetCableRunType);
    b.prop("LBandCableLength", &C::LBandCableLength, &C::SetLBandCableLength);
    b.prop("LBandCableRuns", &C::LBandCableRuns, &C::SetLBandCableRuns);
    b.indexed("LBand50Ohm", kLBand50Ohm, &C::GetCableLength, &C::SetCableLength);
    b.indexed("LBand75Ohm", kLBand75Ohm, &C::GetCableLength, &C::SetCableLength);
    b.indexed("TransmitWaveGuideRuns", kTransmitWaveGuide, &C::GetRunCount, &C::SetRunCount);
    b.indexed("LBand50OhmRuns", kLBand50Ohm, &C::GetRunCount, &C::SetRunCount);
    b.indexed("LBand75OhmRuns", kLBand75Ohm, &C::GetRunCount, &C::SetRunCount);
    b.prop("IncludeDehydrator", &C::IncludeDehydrator, &C::SetIncludeDehydrator);
    b.prop("DehydratorVoltage", &C::DehydratorVoltage, &C::SetDehydratorVoltage);
    b.prop("DehydratorTubeLength", &C::DehydratorTubeLength, &C::SetDehydratorTubeLength);
    b.prop("PipeMount", &C::PipeMount, &C::SetPipeMount);
    auto notDesigning = [](const C& c) { return !c.hasState(csDesigning); };
    // Both part lists are stored only outside design time. Their setters copy into the
    // controller's own lists rather than adopting the given list.
    b.custom<TPartList*>(
         "StandardOptions", [](const C& c) { return c.FStandardOptions.get(); },
         [](C& c, TPartList* const& v) { c.SetStandardOptions(v); })
        .stored(std::function<bool(const C&)>(notDesigning));
    b.custom<TPartList*>(
         "StandardSpares", [](const C& c) { return c.FStandardSpares.get(); },
         [](C& c, TPartList* const& v) { c.SetStandardSpares(v); })
        .stored(std::function<bool(const C&)>(notDesigning));
    // Registers the fifteen part-number properties, indexed 0 to kPartNumberCount - 1.
    for (int i = 0; i < kPartNumberCount; ++i)
        b.indexed(kPartNames[i], i, &C::GetPartNumber, &C::SetPartNumber, ti::TPartNumber());
    b.prop("DeIce", &C::DeIce, &C::SetDeIce);
    b.prop("DeIceType", &C::DeIceType, &C::SetDeIceType);
    b.prop("DeIceControllerCable", &C::DeIceControllerCable, &C::SetDeIceControllerCable);
    // Read-only: the text is derived from the AntennaSizes table on each read.
    b.prop("AntennaSizeString", &C::AntennaSizeString, nullptr);
    b.prop("PrintToQuote", &C::PrintToQuote, &C::SetPrintToQuote);
    b.prop("WizardFileName", &C::WizardFileName, &C::SetWizardFileName, ti::TFileName());
    b.prop("QuoteFileName", &C::QuoteFileName, &C::SetQuoteFileName, ti::TFileName());
    b.prop("ExcelFileName", &C::ExcelFileName, &C::SetExcelFileName, ti::TFileName());
    b.prop("WordFileName", &C::WordFileName, &C::SetWordFileName, ti::TFileName());
    b.prop("AntennasDiscount", &C::AntennasDiscount, &C::SetAntennasDiscount);
    b.prop("CableDiscount", &C::CableDiscount, &C::SetCableDiscount);
    b.field("OnAntennaChange", &C::OnAntennaChange);
    b.field("OnMotorizationChange", &C::OnMotorizationChange);
    b.field("OnWizardLoaded", &C::OnWizardLoaded);
}

// Both part lists exist from construction onward, so StandardOptions, StandardSpares and
// Notification dereference them without null checks.
TVynPlannerController2::TVynPlannerController2(TComponent* owner)
    : TBaseVynPlannerController(owner),
      FStandardOptions(std::make_unique<TPartList>()),
      FStandardSpares(std::make_unique<TPartList>()) {}

void TVynPlannerController2::PropertyChanged(int code) {
    // Every property announcement, including the base announce, passes through here and marks the
    // quote stale before it is passed on.
    FQuoteStale = true;
    TBaseVynPlannerController::PropertyChanged(code);
}

TVynPlannerController2::~TVynPlannerController2() {
    // Linked components must forget us before we go.
    for (int i = 0; i < kDataListCount; ++i)
        if (TComponent* c = DataLink(static_cast<TVyn2DataLists>(i))) c->RemoveFreeNotification(this);
    // The two quote datasets are not TVyn2DataLists values, so the DataLink loop above does not
    // reach them.
    if (FQuoteDataSet) FQuoteDataSet->RemoveFreeNotification(this);
    if (FDestinationQDS) FDestinationQDS->RemoveFreeNotification(this);
}

// CheckDataConnections and the destructor walk every list value through this switch; any value the
// switch does not name yields null.
TComponent* TVynPlannerController2::DataLink(TVyn2DataLists list) const {
    switch (list) {
    case dlLOMNodeData: return FLOMData;
    case dlAntennaData: return FAntennaData;
    case dlAxisPolKitData: return FAxisPolKitData;
    case dlFeedData: return FFeedData;
    case dlMotorData: return FMotorData;
    case dlDescData: return FDescData;
    case dlDescParts: return FDescParts;
    case dlMotorAccess: return FMotorAccess;
    case dlAddCharges: return FAddCharges;
    case dlAntennaSizes: return FAntennaSizes;
    case dlFeedHeat: return FFeedHeat;
    case dlAntennaMounts: return FAntennaMount;
    case dlSTDOptions: return FSTDOptions;
    case dlSTDSpares: return FSTDSpares;
    case dlIFLCable: return FIFLCable;
    case dlDehydrator: return FDehydratorData;
    case dlTypeApprovedData: return FTypeApprovedData;
    case dlHotAirDeice: return FHotAirDeIceData;
    case dlIcingData: return FAntiIcingData;
    case dlSnowShields: return FSnowShieldData;
    case dlOptionsData: return FOptionsData;
    case dlAntIFL: return FAntIFL;
    }
    return nullptr;
}

void TVynPlannerController2::Notification(TComponent* component, TOperation operation) {
    // The base handling runs first; only removals concern the links.
    TBaseVynPlannerController::Notification(component, operation);
    if (operation != TOperation::opRemove) return;
    // The field is cast to TComponent* for the comparison, so one lambda serves every link type; a
    // component held in several fields is cleared from all of them.
    auto clear = [component](auto*& field) {
        if (field && static_cast<TComponent*>(field) == component) field = nullptr;
    };
    // This check must come before clear(FLOMData) below, which nulls the field; in the other order
    // the parts would keep pointers into the removed database.
    if (FLOMData == component) {
        // The parts point into the database that goes (its entries may already be
        // freed): keep their numbers only.
        for (TPartList* list : {FStandardOptions.get(), FStandardSpares.get()})
            for (int i = 0; i < list->Count(); ++i)
                if (TPart* p = list->Items(i)) p->SetEntry(nullptr);
    }
    clear(FLOMData);
    clear(FDescData);
    clear(FDescParts);
    clear(FAntennaData);
    clear(FAxisPolKitData);
    clear(FFeedData);
    clear(FMotorData);
    clear(FMotorAccess);
    clear(FAddCharges);
    clear(FAntennaSizes);
    clear(FFeedHeat);
    clear(FAntennaMount);
    clear(FSTDOptions);
    clear(FSTDSpares);
    clear(FIFLCable);
    clear(FDehydratorData);
    clear(FTypeApprovedData);
    clear(FHotAirDeIceData);
    clear(FAntiIcingData);
    clear(FSnowShieldData);
    clear(FOptionsData);
    clear(FAntIFL);
    clear(FQuoteDataSet);
    clear(FDestinationQDS);
}

// Each link change drops the free notification of the old component and requests one from the new
// component.
void TVynPlannerController2::SetDescData(TDescData* value) { link(FDescData, value); }
void TVynPlannerController2::SetDescParts(TDescParts* value) { link(FDescParts, value); }
void TVynPlannerController2::SetLOMData(TLOMNodeData* value) { link(FLOMData, value); }

// ---- setters with side effects ----

// The side effects below belong to a user's choice. While stored values are
// read they must not run: a stored planner already holds their outcome, and
// running them would rewrite values read before (the application, the
// motorization) depending on what the controller held until then.

void TVynPlannerController2::SetTypeApproval(TTypeApproval v) {
    // The application switch to TX runs on every user call whose approval is not NotRequired, even
    // when the value did not change; NotRequired leaves the application as it was.
    setAnnounced(FSelections.TypeApproval, v);
    if (!readingStoredValues() && FSelections.TypeApproval != TTypeApproval::NotRequired)
        FApplication = TReceiveTransmit::TX;
}

void TVynPlannerController2::SetIncludeMotorization(TVyn2IncludeMotorization v) {
    if (FSelections.IncludeMotorization == v) return;
    FSelections.IncludeMotorization = v;
    // While stored values are read, only the value is stored and announced: no motorization change
    // and no OnMotorizationChange.
    if (readingStoredValues()) {
        announce();
        return;
    }
    // Yes makes the antenna Motorized; No also resets the upgrade choice and makes it Fixed. Any
    // other value changes nothing more but still fires the event and announces.
    if (v == TVyn2IncludeMotorization::Yes) {
        FSelections.Motorization = TVynAntennaMotorization::Motorized;
    } else if (v == TVyn2IncludeMotorization::No) {
        FSelections.MotorUpgrade = muCannotBeUpgradedToMotorized;
        FSelections.Motorization = TVynAntennaMotorization::Fixed;
    }
    OnMotorizationChange(this);
    announce();
}

void TVynPlannerController2::SetMotorUpgrade(TVyn2MotorUpgrade v) {
    if (FSelections.MotorUpgrade == v) return;
    FSelections.MotorUpgrade = v;
    // Outside reading, the motorization follows the upgrade choice: muCanBeUpgradedToMotorized
    // gives SemiFixed, any other value Fixed. The announcement happens in both cases.
    if (!readingStoredValues())
        FSelections.Motorization = v == muCanBeUpgradedToMotorized ? TVynAntennaMotorization::SemiFixed
                                                    : TVynAntennaMotorization::Fixed;
    announce();
}

void TVynPlannerController2::SetLBandCableLength(int v) {
    // Only the combined value is compared, so after one slot was set through its indexed property,
    // setting the same combined length again returns early and does not resync both slots.
    if (FSelections.LBandCableLength == v) return;
    FSelections.LBandCableLength = v;
    // Both L-band slots follow: setting 150 gives CableLengths {transmit, 150, 150}. The quote
    // goes stale without an announcement.
    FSelections.CableLengths[kLBand75Ohm] = v;
    FSelections.CableLengths[kLBand50Ohm] = v;
    FQuoteStale = true;
}

void TVynPlannerController2::SetLBandCableRuns(int v) {
    if (FSelections.LBandCableRuns == v) return;
    FSelections.LBandCableRuns = v;
    FSelections.RunCounts[kLBand75Ohm] = v;
    FSelections.RunCounts[kLBand50Ohm] = v;
    FQuoteStale = true;
}

// The comparison is against the raw value, so passing "job" while "job.uvk" is held still
// reassigns "job.uvk" and, with stale set, marks the quote stale.
void TVynPlannerController2::setFileName(std::string& field, const std::string& value, const char* ext, bool stale) {
    if (field == value) return;
    // An empty name stays empty: an extension alone names no file.
    field = value.empty() ? std::string() : ChangeFileExt(value, ext);
    if (stale) FQuoteStale = true;
}

void TVynPlannerController2::SetWizardFileName(const std::string& v) {
    setFileName(FSelections.WizardFileName, v, ".uvk", true);
}
void TVynPlannerController2::SetQuoteFileName(const std::string& v) {
    setFileName(FSelections.QuoteFileName, v, ".mzt", false);
}
void TVynPlannerController2::SetExcelFileName(const std::string& v) {
    setFileName(FSelections.ExcelFileName, v, ".doc", true);
}
void TVynPlannerController2::SetWordFileName(const std::string& v) {
    setFileName(FSelections.WordFileName, v, ".doc", true);
}

std::string TVynPlannerController2::GetPartNumber(int index) const {
    // at() throws std::out_of_range for an index outside 0 to 14.
    return FSelections.PartNumbers.at(static_cast<std::size_t>(index));
}

void TVynPlannerController2::SetPartNumber(int index, const std::string& value) {
    std::string& slot = FSelections.PartNumbers.at(static_cast<std::size_t>(index));
    if (slot == value) return;
    slot = value;
    // Only a user's feed choice rebuilds the standard options, which carry the feed's LNA support
    // kits, and then applies the feed's application and run counts; neither the loading flag nor
    // csLoading may be set.
    if (index == kFeedSystem && !FPlannerLoading && !readingStoredValues()) {
        rebuildStandardOptions();
        applyFeed();
    }
    FQuoteStale = true;
    // Only the antenna, feed and de-ice option indexes announce; the other part numbers only mark
    // the quote stale.
    if (index == kAntennaSelection || index == kFeedSystem || index == kDeIceOptions) announce();
}

// ---- recompute steps ----

void TVynPlannerController2::AntennaSizeChanged() {
    // While a stored description is read nothing is recomputed; finishLoading later recomputes the
    // derived flags but keeps the lists and part numbers read.
    if (hasState(csLoading)) return;
    // A new size resets the de-ice controller cable to 100 and clears the snow shield before the
    // derived state, lists and IFL availability are recomputed; OnAntennaChange fires last so
    // handlers see the new state.
    FSelections.DeIceControllerCable = 100;
    FSelections.PartNumbers[kSnowShield].clear();
    recomputeSizeState();
    recomputeDeIce();
    rebuildStandardOptions();
    rebuildStandardSpares();
    recomputeIFLAvailable();
    OnAntennaChange(this);
}

void TVynPlannerController2::recomputeSizeState() {
    // Without the sizes table, or when the size is not in it, the size's type approvals keep their
    // previous value, whereas the motorizations below are always reset first.
    if (FAntennaSizes) {
        const int i = FAntennaSizes->List()->indexOfSize(FAntennaSize);
        if (i >= 0) FSizeTypeApprovals = FAntennaSizes->List()->Items(i)->FTypeApproved;
    }
    FSizeMotorizations = {};
    if (FAntennaData) {
        auto* list = FAntennaData->List();
        for (int i = 0; i < list->Count(); ++i)
            if (list->Items(i)->FSize == FAntennaSize) FSizeMotorizations.include(list->Items(i)->FMotorized);
    }
}

void TVynPlannerController2::recomputeDeIce() {
    // Only the first hot-air row matching the size and de-ice type is used; when it includes a
    // feed heater, a Yes feed heater choice becomes No.
    if (FSelections.DeIce == diHotAirDeicing && FHotAirDeIceData) {
        auto* list = FHotAirDeIceData->List();
        for (int i = 0; i < list->Count(); ++i) {
            const THotAirDeIce& row = *list->Items(i);
            if (row.FSize == FAntennaSize && row.FDeIce_Type == FSelections.DeIceType) {
                if (row.FFeedheater_Incl && FSelections.FeedHeater == fhYes) FSelections.FeedHeater = fhNo;
                break;
            }
        }
    }
    // De-icing counts as available when the hot-air table has the size, or else when the
    // anti-icing table has it; with neither table it is false.
    FDeIceAvailable = FHotAirDeIceData && FHotAirDeIceData->List()->hasSize(FAntennaSize);
    if (!FDeIceAvailable && FAntiIcingData) FDeIceAvailable = FAntiIcingData->List()->hasSize(FAntennaSize);
}

void TVynPlannerController2::recomputeIFLAvailable() {
    // IFL is taken as available unless the AntIFL table has a row for the size, in which case that
    // row decides.
    FIFLAvailable = true;
    if (FAntIFL) {
        const int i = FAntIFL->List()->indexOfSize(FAntennaSize);
        if (i >= 0) FIFLAvailable = FAntIFL->List()->Items(i)->FIFLCable;
    }
}

TLOMEntry* TVynPlannerController2::findEntry(const std::string& partNo) const {
    // No database or an empty number yields null without a lookup, so empty kit or option numbers
    // are skipped by the callers.
    if (!FLOMData || partNo.empty()) return nullptr;
    const int i = FLOMData->Parts().IndexOfPartNo(partNo);
    return i < 0 ? nullptr : FLOMData->Parts().Items(i);
}

void TVynPlannerController2::addStandardOptions(bool skipPresent) {
    if (!FSTDOptions || !FLOMData) return;
    auto* list = FSTDOptions->List();
    for (int i = 0; i < list->Count(); ++i) {
        const TSTDOptionsData& row = *list->Items(i);
        // A row applies when its size equals the current size and its band set contains the chosen
        // band; part numbers missing from the database are skipped silently.
        if (row.FSize != FAntennaSize || !row.FBands.contains(FSelections.Band)) continue;
        if (skipPresent && FStandardOptions->indexOfPartNumber(row.FPartNo) >= 0) continue;
        if (TLOMEntry* e = findEntry(row.FPartNo)) FStandardOptions->addPart(e, quote_groups::kStandardOptions);
    }
}

void TVynPlannerController2::rebuildStandardOptions() {
    // Clearing first drops the LNA kits of the previous feed; without a database the list stays
    // empty.
    FStandardOptions->Clear();
    if (!FLOMData) return;
    addStandardOptions(false);
    if (FFeedData) {
        const int f = FFeedData->List()->indexOfFeed(FSelections.PartNumbers[kFeedSystem]);
        if (f >= 0) {
            const TVynFeedData& feed = *FFeedData->List()->Items(f);
            // Both LNA support kits of the chosen feed are added when the database has them; a
            // feed not in the feed table adds no kits.
            for (const std::string* kit : {&feed.FLNASupportKit1, &feed.FLNASupportKit2})
                if (TLOMEntry* e = findEntry(*kit)) FStandardOptions->addPart(e, quote_groups::kStandardOptions);
        }
    }
}

void TVynPlannerController2::addSpareParts(bool skipPresent) {
    // Spares need the spares row of the size, the database node named after the size, and category
    // children of that node; each missing piece ends the step with nothing added.
    if (!FSTDSpares || !FLOMData || !FAntennaSizes) return;
    const int s = FSTDSpares->List()->indexOfSize(FAntennaSize);
    if (s < 0) return;
    const std::string sizeName = FAntennaSizes->List()->nameOfSize(FAntennaSize);
    TLOMContainer& nodes = FLOMData->Nodes();
    const int n = nodes.IndexOfName(sizeName);
    if (n < 0) return;
    TLOMBaseNode* node = nodes.Nodes(n);
    const std::string& cats = FSTDSpares->List()->Items(s)->FLom_Spare_Cats;
    std::size_t start = 0;
    // Splits the comma list of categories: "Motors, ,Feeds" yields "Motors", a blank segment that
    // is skipped, and "Feeds". The <= lets the last segment be read; after it, start passes the
    // size and the loop ends, so an empty list does one empty pass.
    while (start <= cats.size()) {
        std::size_t comma = cats.find(',', start);
        if (comma == std::string::npos) comma = cats.size();
        const std::string cat = Trim(std::string_view(cats).substr(start, comma - start));
        start = comma + 1;
        if (cat.empty()) continue;
        const int c = node->Children().IndexOfName(cat);
        if (c < 0) continue;
        TLOMParts& parts = node->Children().Items(c)->Parts();
        for (int i = 0; i < parts.Count(); ++i) {
            TLOMEntry* e = parts.Items(i);
            if (!e) continue;
            if (skipPresent && FStandardSpares->indexOfPartNumber(std::string(e->PartNo())) >= 0) continue;
            FStandardSpares->addPart(e, quote_groups::kStandardSpares);
        }
    }
}

void TVynPlannerController2::rebuildStandardSpares() {
    // The spares are rebuilt from scratch: cleared, then every part of the size's categories is
    // added.
    FStandardSpares->Clear();
    addSpareParts(false);
}

void TVynPlannerController2::applyFeed() {
    if (!FFeedData) return;
    // Every run count and the combined L-band run count take the same value.
    auto setRuns = [this](int runs) {
        FSelections.RunCounts.fill(runs);
        FSelections.LBandCableRuns = runs;
    };
    const int f = FFeedData->List()->indexOfFeed(FSelections.PartNumbers[kFeedSystem]);
    // A feed not in the table gives no runs and, when type-approved, TX; otherwise the application
    // is left as it was.
    if (f < 0) {
        if (IsTypeApproved()) FApplication = TReceiveTransmit::TX;
        setRuns(0);
        return;
    }
    const TVynFeedData& feed = *FFeedData->List()->Items(f);
    FApplication = feed.FApplication;
    // A TX feed with 2 ports gives 1 run per cable and with 4 ports 2 runs. An RX feed gives 2 or
    // 4 runs and no transmit waveguide: an RX 4-port feed ends with RunCounts {0, 4, 4} and
    // LBandCableRuns 4. Other port counts leave the runs unchanged.
    if (feed.FApplication == TReceiveTransmit::TX) {
        if (feed.FPort == 2) setRuns(1);
        else if (feed.FPort == 4) setRuns(2);
    } else if (feed.FApplication == TReceiveTransmit::RX) {
        if (feed.FPort == 2) setRuns(2);
        else if (feed.FPort == 4) setRuns(4);
        FSelections.RunCounts[kTransmitWaveGuide] = 0;
    }
}

void TVynPlannerController2::RelinkStandardParts() {
    if (!FLOMData) return;
    // After a load, the parts the tables give that the lists read from the file lack are added
    // first; then every part is relinked by its stored number.
    addStandardOptions(true);
    addSpareParts(true);
    for (TPartList* list : {FStandardOptions.get(), FStandardSpares.get()})
        for (int i = 0; i < list->Count(); ++i)
            if (TPart* p = list->Items(i)) {
                // A number the database does not hold leaves the part unlinked but keeps its text.
                p->SetEntry(findEntry(p->storedPartNumber()));
            }
}

void TVynPlannerController2::InitializePlanner() {
    // Runs the full size recompute, including rebuilding both lists, before announcing and
    // initializing the properties.
    AntennaSizeChanged();
    announce();
    PropertyInit();
}

void TVynPlannerController2::ClearSelections() {
    // The size is assigned directly rather than through SetAntennaSize, so no recompute step runs
    // here.
    FAntennaSize = as12MeterTamsel;
    FApplication = TReceiveTransmit::Unknown;
    FSelections = TPlannerSelections{};
    FStandardOptions->Clear();
    FStandardSpares->Clear();
    FSizeTypeApprovals = {};
    FSizeMotorizations = {};
    FDeIceAvailable = false;
    FIFLAvailable = false;
    FFeedPort = 0;
    FQuoteStale = true;
}

void TVynPlannerController2::finishLoading() {
    // Only the derived flags are recomputed; the part lists and selections just read are kept.
    // Then OnWizardLoaded, PropertyInit, OnAntennaChange and the announcement follow in that
    // order.
    recomputeSizeState();
    recomputeDeIce();
    recomputeIFLAvailable();
    OnWizardLoaded(this);
    PropertyInit();
    OnAntennaChange(this);
    announce();
}

// ---- predicates ----

bool TVynPlannerController2::IsTypeApproved() const {
    // INTELSAT, EUTELSAT and APSTAR count as type-approved.
    return FSelections.TypeApproval == TTypeApproval::INTELSAT || FSelections.TypeApproval == TTypeApproval::EUTELSAT ||
           FSelections.TypeApproval == TTypeApproval::APSTAR;
}

// Compares with NotRequired only, not with the result of IsTypeApproved.
bool TVynPlannerController2::FeedSelectable() const { return FSelections.TypeApproval == TTypeApproval::NotRequired; }

bool TVynPlannerController2::UpgradeableSize() const {
    // Compares the size's ordinal with fixed values.
    const int s = static_cast<int>(FAntennaSize);
    return s == 8 || s == 10 || s == 11 || s == 17;
}

bool TVynPlannerController2::MotorUpgradeApplies() const {
    // The upgrade choice applies only when motorization is excluded and the size is upgradeable.
    return FSelections.IncludeMotorization == TVyn2IncludeMotorization::No && UpgradeableSize();
}

bool TVynPlannerController2::CanBeMotorized() const {
    // Reads the set that recomputeSizeState collected; a size whose antennas are all Fixed cannot
    // be motorized.
    return FSizeMotorizations.contains(TVynAntennaMotorization::Motorized) ||
           FSizeMotorizations.contains(TVynAntennaMotorization::SemiFixed);
}

bool TVynPlannerController2::MountAvailable() const {
    const int s = static_cast<int>(FAntennaSize);
    return s == 0 || s == 1 || s == 2 || s == 4 || s == 5;
}

bool TVynPlannerController2::DeIceOptionIsSnowShield() const {
    // True when the de-ice option's part number is listed in the snow-shield table; false when
    // that table is not linked.
    return FSnowShieldData && FSnowShieldData->List()->indexOfShield(FSelections.PartNumbers[kDeIceOptions]) >= 0;
}

std::string TVynPlannerController2::AntennaSizeString() const {
    // An empty string when the sizes table is not linked.
    return FAntennaSizes ? FAntennaSizes->List()->nameOfSize(FAntennaSize) : std::string();
}

bool TVynPlannerController2::CheckDataConnections(TStrings& list) const {
    // Every list value is checked, so each missing link gets a line; lines are appended without
    // clearing what the list already holds.
    bool complete = true;
    for (int i = 0; i < kDataListCount; ++i) {
        if (DataLink(static_cast<TVyn2DataLists>(i))) continue;
        list.Add("No Data Connection for " + readableEnumText(TypeInfo<TVyn2DataLists>(), i));
        complete = false;
    }
    return complete;
}

void registerPlannerClasses() {
    // Registers the four planner classes with the streaming system.
    RegisterClasses({TPart::StaticClass(), TPartList::StaticClass(), TBaseVynPlannerController::StaticClass(),
                     TVynPlannerController2::StaticClass()});
}

}  // namespace vyn
