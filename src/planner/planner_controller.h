// planner_controller.h - the planner controller: the user's selections for one
// earth-station antenna, kept consistent with the catalog, turned into a quote
// and saved as a planner file.
//
//   TVynPlannerController2 planner(owner);
//   planner.SetAntennaData(antennas);  ...           // link the catalog tables
//   planner.SetAntennaSize(as37Meter);
//   planner.SetPartNumber(kFeedSystem, "FD-37-KU");
//   planner.BuildQuote();                             // into the QuoteDataSet's quote list
//   planner.SaveToFile("job.uvk");
#pragma once

#include <array>
#include <memory>
#include <string>

#include <catalog/accessory_tables.h>
#include <catalog/antenna_sizes.h>
#include <catalog/antenna_tables.h>
#include <catalog/catalog_types.h>
#include <catalog/description_tables.h>
#include <catalog/options_data.h>
#include <datasets/quote_dataset.h>
#include <framework/persist/notification.h>
#include <framework/persist/persistent.h>
#include <lom/add_charges.h>
#include <lom/lom_entry.h>
#include <lom/lom_node_data.h>
#include <lom/quote_list.h>
#include <planner/planner_types.h>

namespace vyn {

class TStream;
class TStrings;

/// One candidate standard option or spare.
class TPart : public TYarvPersistent {
    VYN_CLASS(TPart)
public:
    TPart() = default;

    /// The linked entry's part number; raises "TPart.GetPartNumber" without one.
    std::string GetPartNumber() const;
    /// Stores the text only; RelinkStandardParts links it to an entry.
    void SetPartNumber(const std::string& value) { FPartNumberText = value; }
    /// The number as a planner file keeps it: the linked entry's when linking
    /// found one, else the text read.
    std::string storedPartNumber() const;

    TLOMEntry* Entry() const { return FEntry; }
    /// Links the entry (not owned) and takes its number as the stored text;
    /// null unlinks and keeps the text.
    void SetEntry(TLOMEntry* entry);

    void Assign(const TPersistent* source) override;

    std::string FGroup;
    TVyn2OptionAdd FOptionAdd = oaAddAsOption;

private:
    TLOMEntry* FEntry = nullptr;
    std::string FPartNumberText;
};

/// Owns its parts, also after reading a file whose list says otherwise: the
/// planner adds parts of its own to the lists it read.
class TPartList : public TYarvPersistList {
    VYN_CLASS(TPartList)
public:
    TPartList() : TYarvPersistList(true) { KeepOwningAfterRead(); }
    TPart* Items(int index) const { return ItemAs<TPart>(index); }
    /// Copies every part (with its entry link) of another part list.
    void Assign(const TPersistent* source) override;
    /// Index of the first part whose stored number equals `partNo` ignoring case; -1 when none.
    int indexOfPartNumber(const std::string& partNo) const;
    /// Appends a part linked to `entry`.
    TPart* addPart(TLOMEntry* entry, const std::string& group);
};

class TBaseVynPlannerController : public TYARVComponentPropertyNotification {
    VYN_CLASS(TBaseVynPlannerController)
public:
    explicit TBaseVynPlannerController(TComponent* owner);

    /// Copies only AntennaSize from another planner controller.
    void Assign(const TPersistent* source) override;

    TAntennaSize AntennaSize() const { return FAntennaSize; }
    /// When different: store, AntennaSizeChanged, announce.
    void SetAntennaSize(TAntennaSize value);

    virtual void SetDescData(TDescData* value) {}
    virtual void SetDescParts(TDescParts* value) {}
    virtual TDescData* GetDescData() const { return nullptr; }
    virtual TDescParts* GetDescParts() const { return nullptr; }
    virtual TLOMNodeData* GetLOMData() const { return nullptr; }
    virtual void SetLOMData(TLOMNodeData* value) {}
    virtual void AntennaSizeChanged() {}
    virtual std::string GetPartNumber(int index) const { return {}; }
    virtual void SetPartNumber(int index, const std::string& value) {}

protected:
    /// Announces a change of all properties and marks the quote stale.
    void announce();
    TAntennaSize FAntennaSize = as12MeterTamsel;
    bool FQuoteStale = false;
};

/// Indexes of the part-number properties.
enum TPlannerPartIndex : int {
    kAntennaSelection = 0, kAnchorBolt, kTemplateKit, kFeedSystem, kCrossAxisWaveKit, kCrossPotWaveguide,
    kLNASupportKitPart, kMotorType, kMotorController, kMotorResolver, kLocalMotorControl, kPolarizationDrive,
    kSnowShield, kAntiIceController, kDeIceOptions
};
constexpr int kPartNumberCount = 15;
/// Indexes of the cable lengths and run counts (the IFL cable types).
enum TCableIndex : int { kTransmitWaveGuide = 0, kLBand75Ohm = 1, kLBand50Ohm = 2 };

/// What the user chose for one station (the antenna size aside, which the base
/// controller holds), with the values of a new planner. The controller keeps
/// one and publishes each member as a property.
struct TPlannerSelections {
    static constexpr std::array<TVyn2OptionAdd, 7> filledOptions(TVyn2OptionAdd value) {
        std::array<TVyn2OptionAdd, 7> all{};
        all.fill(value);
        return all;
    }

    TTypeApproval TypeApproval = TTypeApproval::NotRequired;
    TBand Band = TBand::C;
    TPolarization Polarization = TPolarization::NoPolarization;
    TVyn2IncludeMotorization IncludeMotorization = TVyn2IncludeMotorization::Yes;
    TVyn2MotorTracking MotorTracking = mtNotAvailable;
    TVynAntennaMotorization Motorization = TVynAntennaMotorization::Motorized;
    TMotorVoltage MotorVoltage = mv208Volts;
    TMotorSpeed MotorSpeed = msFixed;
    int MotorCableLength = 100;
    TVyn2MotorUpgrade MotorUpgrade = muCannotBeUpgradedToMotorized;
    TVyn2IncludeMotorization AntennaHeating = TVyn2IncludeMotorization::Yes;
    TVyn2FeedHeater FeedHeater = fhNotAvailableForSizeAndBand;
    TVyn2ReflectorHeater ReflectorHeater = rhHalfElectic;
    std::array<TVyn2OptionAdd, 7> Options = filledOptions(oaAddAsOption);
    TVyn2IncludeMotorization InterfacilityLink = TVyn2IncludeMotorization::Yes;
    std::array<int, 3> CableLengths{100, 100, 100};
    std::array<int, 3> RunCounts{0, 0, 0};
    TCableRunType CableRunType = cr75Ohm;
    int LBandCableLength = 100;
    int LBandCableRuns = 0;
    TVyn2IncludeMotorization IncludeDehydrator = TVyn2IncludeMotorization::Yes;
    TDehydratorVoltage DehydratorVoltage = dv115Volts;
    int DehydratorTubeLength = 100;
    TPipeMount PipeMount = pmVerticalPipeMountAndFoot;
    std::array<std::string, kPartNumberCount> PartNumbers;
    TDeIce DeIce = diHotAirDeicing;
    TVyn2DeIceType DeIceType = ditWaltonElectric;
    int DeIceControllerCable = 100;
    bool PrintToQuote = false;
    std::string WizardFileName;
    std::string QuoteFileName;
    std::string ExcelFileName;
    std::string WordFileName;
    double AntennasDiscount = 0;
    double CableDiscount = 0;
};

class TVynPlannerController2 : public TBaseVynPlannerController {
    VYN_CLASS(TVynPlannerController2)
public:
    explicit TVynPlannerController2(TComponent* owner);
    ~TVynPlannerController2() override;

    // ---- overrides of the base's operations ----
    void SetDescData(TDescData* value) override;
    void SetDescParts(TDescParts* value) override;
    TDescData* GetDescData() const override { return FDescData; }
    TDescParts* GetDescParts() const override { return FDescParts; }
    TLOMNodeData* GetLOMData() const override { return FLOMData; }
    void SetLOMData(TLOMNodeData* value) override;
    /// Recomputes what follows from the size (nothing while a stored description is read).
    void AntennaSizeChanged() override;
    std::string GetPartNumber(int index) const override;
    void SetPartNumber(int index, const std::string& value) override;

    // ---- the planner file ----
    /// "WIZU", AA, "ZIW".
    void GetSignature(TSignature& signature) const override;
    /// Loading procedure around the file load; every error is swallowed.
    void LoadFromFile(const std::string& fileName) override;
    /// Signature, component record, then the contact block into the quote dataset.
    void LoadFromStream(TStream& stream) override;
    /// Signature, component record, then the contact block when a quote dataset is linked.
    void SaveToStream(TStream& stream) const override;
    /// Loading procedure around LoadFromStream; read errors reach the caller.
    void LoadPlanner(TStream& stream);
    /// The planner file, then the quotation file, under their names.
    void SavePlannerFiles();

    // ---- operations ----
    void InitializePlanner();
    /// Puts every selection back to a new controller's value: both standard
    /// lists empty, no part numbers, file names or discounts. Table links,
    /// datasets and events stay; nothing is announced. A planner image is read
    /// onto this, so nothing of an earlier planner survives a load.
    void ClearSelections();
    void RelinkStandardParts();
    /// One line per table link that is not set; true when none is missing.
    bool CheckDataConnections(TStrings& list) const;
    /// Rebuilds the quote when it is stale and a quote dataset is linked.
    void BuildQuote();
    TLOMQuoteEntry* AddQuotePart(const std::string& partNo, const std::string& group, int quantity, double discount);
    void AddQuoteCablePart(const std::string& searchPattern, const std::string& partNoFormat, double discount,
                           int length, const std::string& group);
    std::string QuoteDescription() const;

    // ---- predicates ----
    bool IsTypeApproved() const;
    bool FeedSelectable() const;
    bool UpgradeableSize() const;
    bool MotorUpgradeApplies() const;
    bool CanBeMotorized() const;
    bool MountAvailable() const;
    bool DeIceAvailable() const { return FDeIceAvailable; }
    bool DeIceOptionIsSnowShield() const;
    bool IFLAvailable() const { return FIFLAvailable; }
    std::string AntennaSizeString() const;

    // ---- derived state ----
    TTypeApproved SizeTypeApprovals() const { return FSizeTypeApprovals; }
    TSet<TVynAntennaMotorization> SizeMotorizations() const { return FSizeMotorizations; }
    int FeedPort() const { return FFeedPort; }
    bool QuoteStale() const { return FQuoteStale; }
    /// The next BuildQuote rebuilds (an option grid changed a part's choice).
    void MarkQuoteStale() { FQuoteStale = true; }
    /// The loading flag: set while state is loaded; it suppresses the feed side effects.
    bool LoadingFlag() const { return FPlannerLoading; }
    void SetLoadingFlag(bool on) { FPlannerLoading = on; }

    /// The link of one TVyn2DataLists value.
    TComponent* DataLink(TVyn2DataLists list) const;

    // ---- selections ----
    TReceiveTransmit Application() const { return FApplication; }
    void SetApplication(TReceiveTransmit v) { FApplication = v; }
    TQuoteDataset* QuoteDataSet() const { return FQuoteDataSet; }
    void SetQuoteDataSet(TQuoteDataset* v) { link(FQuoteDataSet, v); }
    /// Kept for the window that links it; no operation reads it.
    TQuoteDataset* DestinationQDS() const { return FDestinationQDS; }
    void SetDestinationQDS(TQuoteDataset* v) { link(FDestinationQDS, v); }
    TTypeApproval TypeApproval() const { return FSelections.TypeApproval; }
    void SetTypeApproval(TTypeApproval v);
    TBand Band() const { return FSelections.Band; }
    void SetBand(TBand v) { setAnnounced(FSelections.Band, v); }
    TPolarization Polarization() const { return FSelections.Polarization; }
    void SetPolarization(TPolarization v) { setAnnounced(FSelections.Polarization, v); }
    TVyn2IncludeMotorization IncludeMotorization() const { return FSelections.IncludeMotorization; }
    void SetIncludeMotorization(TVyn2IncludeMotorization v);
    TVyn2MotorTracking MotorTracking() const { return FSelections.MotorTracking; }
    void SetMotorTracking(TVyn2MotorTracking v) { setAnnounced(FSelections.MotorTracking, v); }
    TVynAntennaMotorization Motorization() const { return FSelections.Motorization; }
    void SetMotorization(TVynAntennaMotorization v) { setAnnounced(FSelections.Motorization, v); }
    TMotorVoltage MotorVoltage() const { return FSelections.MotorVoltage; }
    void SetMotorVoltage(TMotorVoltage v) { setStale(FSelections.MotorVoltage, v); }
    TMotorSpeed MotorSpeed() const { return FSelections.MotorSpeed; }
    void SetMotorSpeed(TMotorSpeed v) { setAnnounced(FSelections.MotorSpeed, v); }
    int MotorCableLength() const { return FSelections.MotorCableLength; }
    void SetMotorCableLength(int v) { FSelections.MotorCableLength = v; }
    TVyn2MotorUpgrade MotorUpgrade() const { return FSelections.MotorUpgrade; }
    void SetMotorUpgrade(TVyn2MotorUpgrade v);
    TVyn2IncludeMotorization AntennaHeating() const { return FSelections.AntennaHeating; }
    void SetAntennaHeating(TVyn2IncludeMotorization v) { setAnnounced(FSelections.AntennaHeating, v); }
    TVyn2FeedHeater FeedHeater() const { return FSelections.FeedHeater; }
    void SetFeedHeater(TVyn2FeedHeater v) { setStale(FSelections.FeedHeater, v); }
    TVyn2ReflectorHeater ReflectorHeater() const { return FSelections.ReflectorHeater; }
    void SetReflectorHeater(TVyn2ReflectorHeater v) { setStale(FSelections.ReflectorHeater, v); }
    /// The option choices, indexes 0 (LightningRod) to 6 (MKHXSpareMotor).
    TVyn2OptionAdd GetOptionAdd(int index) const { return FSelections.Options.at(static_cast<std::size_t>(index)); }
    void SetOptionAdd(int index, TVyn2OptionAdd v) {
        setStale(FSelections.Options.at(static_cast<std::size_t>(index)), v);
    }
    TVyn2IncludeMotorization InterfacilityLink() const { return FSelections.InterfacilityLink; }
    void SetInterfacilityLink(TVyn2IncludeMotorization v) { setAnnounced(FSelections.InterfacilityLink, v); }
    /// Cable lengths by TCableIndex.
    int GetCableLength(int index) const { return FSelections.CableLengths.at(static_cast<std::size_t>(index)); }
    void SetCableLength(int index, int v) { setStale(FSelections.CableLengths.at(static_cast<std::size_t>(index)), v); }
    /// Run counts by TCableIndex.
    int GetRunCount(int index) const { return FSelections.RunCounts.at(static_cast<std::size_t>(index)); }
    void SetRunCount(int index, int v) { FSelections.RunCounts.at(static_cast<std::size_t>(index)) = v; }
    TCableRunType CableRunType() const { return FSelections.CableRunType; }
    void SetCableRunType(TCableRunType v) { FSelections.CableRunType = v; }
    int LBandCableLength() const { return FSelections.LBandCableLength; }
    void SetLBandCableLength(int v);
    int LBandCableRuns() const { return FSelections.LBandCableRuns; }
    void SetLBandCableRuns(int v);
    TVyn2IncludeMotorization IncludeDehydrator() const { return FSelections.IncludeDehydrator; }
    void SetIncludeDehydrator(TVyn2IncludeMotorization v) { setAnnounced(FSelections.IncludeDehydrator, v); }
    TDehydratorVoltage DehydratorVoltage() const { return FSelections.DehydratorVoltage; }
    void SetDehydratorVoltage(TDehydratorVoltage v) { setStale(FSelections.DehydratorVoltage, v); }
    int DehydratorTubeLength() const { return FSelections.DehydratorTubeLength; }
    void SetDehydratorTubeLength(int v) { setStale(FSelections.DehydratorTubeLength, v); }
    TPipeMount PipeMount() const { return FSelections.PipeMount; }
    void SetPipeMount(TPipeMount v) { setAnnounced(FSelections.PipeMount, v); }
    TPartList& StandardOptions() const { return *FStandardOptions; }
    /// Copies the parts of `v`.
    void SetStandardOptions(TPartList* v) { FStandardOptions->Assign(v); }
    TPartList& StandardSpares() const { return *FStandardSpares; }
    void SetStandardSpares(TPartList* v) { FStandardSpares->Assign(v); }
    TDeIce DeIce() const { return FSelections.DeIce; }
    void SetDeIce(TDeIce v) { setAnnounced(FSelections.DeIce, v); }
    TVyn2DeIceType DeIceType() const { return FSelections.DeIceType; }
    void SetDeIceType(TVyn2DeIceType v) { setAnnounced(FSelections.DeIceType, v); }
    int DeIceControllerCable() const { return FSelections.DeIceControllerCable; }
    void SetDeIceControllerCable(int v) { FSelections.DeIceControllerCable = v; }
    bool PrintToQuote() const { return FSelections.PrintToQuote; }
    void SetPrintToQuote(bool v) { FSelections.PrintToQuote = v; }
    const std::string& WizardFileName() const { return FSelections.WizardFileName; }
    void SetWizardFileName(const std::string& v);
    const std::string& QuoteFileName() const { return FSelections.QuoteFileName; }
    void SetQuoteFileName(const std::string& v);
    const std::string& ExcelFileName() const { return FSelections.ExcelFileName; }
    void SetExcelFileName(const std::string& v);
    const std::string& WordFileName() const { return FSelections.WordFileName; }
    void SetWordFileName(const std::string& v);
    double AntennasDiscount() const { return FSelections.AntennasDiscount; }
    void SetAntennasDiscount(double v) { setStale(FSelections.AntennasDiscount, v); }
    double CableDiscount() const { return FSelections.CableDiscount; }
    void SetCableDiscount(double v) { setStale(FSelections.CableDiscount, v); }

    TNotifyEvent OnAntennaChange;
    TNotifyEvent OnMotorizationChange;
    TNotifyEvent OnWizardLoaded;

    // ---- table links ----
    TAntennaData* AntennaData() const { return FAntennaData; }
    void SetAntennaData(TAntennaData* v) { link(FAntennaData, v); }
    TAxisPolKitData* AxisPolKitData() const { return FAxisPolKitData; }
    void SetAxisPolKitData(TAxisPolKitData* v) { link(FAxisPolKitData, v); }
    TFeedData* FeedData() const { return FFeedData; }
    void SetFeedData(TFeedData* v) { link(FFeedData, v); }
    TMotorData* MotorData() const { return FMotorData; }
    void SetMotorData(TMotorData* v) { link(FMotorData, v); }
    TMotorAccess* MotorAccess() const { return FMotorAccess; }
    void SetMotorAccess(TMotorAccess* v) { link(FMotorAccess, v); }
    TAddChargesData* AddCharges() const { return FAddCharges; }
    void SetAddCharges(TAddChargesData* v) { link(FAddCharges, v); }
    TAntennaSizesData* AntennaSizes() const { return FAntennaSizes; }
    void SetAntennaSizes(TAntennaSizesData* v) { link(FAntennaSizes, v); }
    TFeedHeatData* FeedHeat() const { return FFeedHeat; }
    void SetFeedHeat(TFeedHeatData* v) { link(FFeedHeat, v); }
    TAntennaMounts* AntennaMount() const { return FAntennaMount; }
    void SetAntennaMount(TAntennaMounts* v) { link(FAntennaMount, v); }
    TSTDOptions* STDOptions() const { return FSTDOptions; }
    void SetSTDOptions(TSTDOptions* v) { link(FSTDOptions, v); }
    TSTDSpares* STDSpares() const { return FSTDSpares; }
    void SetSTDSpares(TSTDSpares* v) { link(FSTDSpares, v); }
    TIFLCableData* IFLCable() const { return FIFLCable; }
    void SetIFLCable(TIFLCableData* v) { link(FIFLCable, v); }
    TDehydratorData* DehydratorData() const { return FDehydratorData; }
    void SetDehydratorData(TDehydratorData* v) { link(FDehydratorData, v); }
    TTypeApprovedData* TypeApprovedData() const { return FTypeApprovedData; }
    void SetTypeApprovedData(TTypeApprovedData* v) { link(FTypeApprovedData, v); }
    THotAirDeIceData* HotAirDeIceData() const { return FHotAirDeIceData; }
    void SetHotAirDeIceData(THotAirDeIceData* v) { link(FHotAirDeIceData, v); }
    TAntiIceData* AntiIcingData() const { return FAntiIcingData; }
    void SetAntiIcingData(TAntiIceData* v) { link(FAntiIcingData, v); }
    TSnowShieldsData* SnowShieldData() const { return FSnowShieldData; }
    void SetSnowShieldData(TSnowShieldsData* v) { link(FSnowShieldData, v); }
    TOptionsData* OptionsData() const { return FOptionsData; }
    void SetOptionsData(TOptionsData* v) { link(FOptionsData, v); }
    TAntennaIFLData* AntIFL() const { return FAntIFL; }
    void SetAntIFL(TAntennaIFLData* v) { link(FAntIFL, v); }

    /// Every announcement also marks the quote stale.
    void PropertyChanged(int code) override;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    template <class T> void link(T*& field, T* value) {
        if (field == value) return;
        if (field) field->RemoveFreeNotification(this);
        field = value;
        if (value) value->FreeNotification(this);
    }
    /// True while stored values are read: setters store exactly what is read.
    bool readingStoredValues() const { return hasState(csLoading); }
    template <class T> void setAnnounced(T& field, T value) {
        if (field == value) return;
        field = value;
        announce();
    }
    template <class T> void setStale(T& field, T value) {
        if (field == value) return;
        field = value;
        FQuoteStale = true;
    }
    void setFileName(std::string& field, const std::string& value, const char* ext, bool stale);

    // recompute steps
    void recomputeSizeState();
    void recomputeDeIce();
    void recomputeIFLAvailable();
    void rebuildStandardOptions();
    void rebuildStandardSpares();
    void applyFeed();
    /// Appends the standard options of the current size and band (with
    /// `skipPresent`, those not listed yet).
    void addStandardOptions(bool skipPresent);
    /// Appends the parts of the spares categories of the current size.
    void addSpareParts(bool skipPresent);
    /// The database entry of `partNo`; null when none or no database.
    TLOMEntry* findEntry(const std::string& partNo) const;
    void finishLoading();

    // The quote's rules read the selections and tables directly.
    friend class TQuoteBuilder;

    TReceiveTransmit FApplication = TReceiveTransmit::Unknown;
    TQuoteDataset* FQuoteDataSet = nullptr;
    TQuoteDataset* FDestinationQDS = nullptr;
    TDescData* FDescData = nullptr;
    TDescParts* FDescParts = nullptr;
    TLOMNodeData* FLOMData = nullptr;
    TAntennaData* FAntennaData = nullptr;
    TAxisPolKitData* FAxisPolKitData = nullptr;
    TFeedData* FFeedData = nullptr;
    TMotorData* FMotorData = nullptr;
    TMotorAccess* FMotorAccess = nullptr;
    TAddChargesData* FAddCharges = nullptr;
    TAntennaSizesData* FAntennaSizes = nullptr;
    TFeedHeatData* FFeedHeat = nullptr;
    TAntennaMounts* FAntennaMount = nullptr;
    TSTDOptions* FSTDOptions = nullptr;
    TSTDSpares* FSTDSpares = nullptr;
    TIFLCableData* FIFLCable = nullptr;
    TDehydratorData* FDehydratorData = nullptr;
    TTypeApprovedData* FTypeApprovedData = nullptr;
    THotAirDeIceData* FHotAirDeIceData = nullptr;
    TAntiIceData* FAntiIcingData = nullptr;
    TSnowShieldsData* FSnowShieldData = nullptr;
    TOptionsData* FOptionsData = nullptr;
    TAntennaIFLData* FAntIFL = nullptr;

    TPlannerSelections FSelections;
    std::unique_ptr<TPartList> FStandardOptions;
    std::unique_ptr<TPartList> FStandardSpares;
    TTypeApproved FSizeTypeApprovals;
    TSet<TVynAntennaMotorization> FSizeMotorizations;
    bool FDeIceAvailable = false;
    bool FIFLAvailable = false;
    int FFeedPort = 0;
    bool FPlannerLoading = false;
};

/// Group texts of quote entries.
namespace quote_groups {
inline constexpr const char* kAntenna = "Antenna";
inline constexpr const char* kFeeds = "Feeds";
inline constexpr const char* kMotorization = "Motorization";
inline constexpr const char* kAntennaMount = "Antenna Mount";
inline constexpr const char* kAntennaHeating = "Antenna Heating";
inline constexpr const char* kStandardOptions = "Standard Options";
inline constexpr const char* kStandardSpares = "Standard Spares";
inline constexpr const char* kStandardOptionsAndSpares = "Standard Options and Spares";
inline constexpr const char* kIFL = "IFL Cable and RF Waveguide";
inline constexpr const char* kDehydrators = "Dehydrators";
inline constexpr const char* kOptions = "Options";
}  // namespace quote_groups

/// Order of two quote entries (negative puts `a` first): the fixed group order,
/// then other groups alphabetically, "Options" last, adding order inside a group.
int CompareQuoteEntries(const TLOMQuoteEntry* a, const TLOMQuoteEntry* b);
/// Sorts a quote list with CompareQuoteEntries.
void sortQuote(TQuoteList& list);

/// Registers the planner classes for streaming. Part of startPlanner (planner_startup.h).
void registerPlannerClasses();

}  // namespace vyn
