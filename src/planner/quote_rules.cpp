// quote_rules.cpp - turning the planner's selections into the quote: the rules
// of each section, the description line and the entry order.
#include <planner/planner_controller.h>

#include <array>

#include <framework/base/format.h>
#include <framework/base/platform.h>
#include <framework/base/text.h>

namespace vyn {

namespace {

constexpr const char* kPartNotFound = "Part Not Found : Call for Price and Availability";
constexpr double kMotorCableBase = 150.0;
constexpr double kMotorCablePerFoot = 3.75;
constexpr double kShieldCableBase = 285.0;
constexpr double kShieldCablePerFoot = 0.4;

bool isOptions(const std::string& group) { return group == quote_groups::kOptions; }

/// Position of a group in the fixed order; -1 when it has none.
int groupPosition(const std::string& group) {
    static constexpr std::array<const char*, 9> order = {
        quote_groups::kAntenna,         quote_groups::kMotorization,   quote_groups::kAntennaMount,
        quote_groups::kAntennaHeating,  quote_groups::kStandardOptions, quote_groups::kStandardSpares,
        quote_groups::kStandardOptionsAndSpares, quote_groups::kIFL,   quote_groups::kDehydrators};
    for (std::size_t i = 0; i < order.size(); ++i)
        if (SameText(group, order[i])) return static_cast<int>(i);
    return -1;
}

int compareSortIndex(const TLOMQuoteEntry* a, const TLOMQuoteEntry* b) {
    if (a->SortIndex() < b->SortIndex()) return -1;
    return a->SortIndex() > b->SortIndex() ? 1 : 0;
}

// The line of a part the product database does not know: a price on request.
TLOMQuoteEntry* addUnknownPart(TLOMQuoteList& list, const std::string& partNo, int quantity,
                               const std::string& group) {
    TLOMQuoteEntry* e = list.AddNew();
    e->SetQuantity(quantity);
    e->SetPartNo(partNo);
    e->SetGroup(group);
    e->SetDesc(kPartNotFound);
    e->SetPrice(0);
    return e;
}

// The additional charge that comes with `partNo`, if the charges table names one.
void addCharge(TLOMQuoteList& list, const TAddChargesData* charges, const std::string& partNo,
               const std::string& group) {
    if (!charges) return;
    const int c = charges->Charges()->IndexOfSourcePart(partNo);
    if (c < 0) return;
    const TAddCharges& charge = *charges->Charges()->Items(c);
    TLOMQuoteEntry* extra = list.AddNew();
    extra->SetQuantity(1);
    extra->SetPartNo(charge.AddPart);
    extra->SetDesc(charge.Description);
    extra->SetPrice(charge.Price);
    extra->SetGroup(group);
}

}  // namespace

int CompareQuoteEntries(const TLOMQuoteEntry* a, const TLOMQuoteEntry* b) {
    if (a == b) return 0;
    const std::string ga = a->Group();
    const std::string gb = b->Group();
    const int pa = groupPosition(ga);
    const int pb = groupPosition(gb);
    if (pa >= 0 && pb < 0) return -1;
    if (pa < 0 && pb >= 0) return 1;
    if (pa >= 0) {
        if (ga == gb || pa == pb) return compareSortIndex(a, b);
        return pa < pb ? -1 : 1;
    }
    const bool oa = isOptions(ga);
    const bool ob = isOptions(gb);
    if (oa != ob) return oa ? 1 : -1;
    if (oa || ga == gb) return compareSortIndex(a, b);
    return CompareText(ga, gb);
}

void sortQuote(TQuoteList& list) {
    list.Sort([](TObject* a, TObject* b) {
        auto* ea = dynamic_cast<TLOMQuoteEntry*>(a);
        auto* eb = dynamic_cast<TLOMQuoteEntry*>(b);
        if (!ea || !eb) return ea ? -1 : (eb ? 1 : 0);
        return CompareQuoteEntries(ea, eb);
    });
}

// ---- adding parts ----

TLOMQuoteEntry* TVynPlannerController2::AddQuotePart(const std::string& partNo, const std::string& group,
                                                     int quantity, double discount) {
    TQuoteDataset* target = FQuoteDataSet;
    if (partNo.empty() || !target) return nullptr;
    TLOMQuoteList& list = target->QuoteList();
    TLOMQuoteEntry* result = nullptr;
    if (FLOMData) {
        if (!findEntry(partNo)) {
            result = addUnknownPart(list, partNo, quantity, group);
        } else if ((result = target->AddLOMPart(findEntry(partNo)->PartNo()))) {
            result->SetGroup(group);
            result->SetQuantity(quantity);
            result->SetDiscount(discount);
            result->SetOption(isOptions(group));
        }
    }
    addCharge(list, FAddCharges, partNo, group);
    return result;
}

void TVynPlannerController2::AddQuoteCablePart(const std::string& searchPattern, const std::string& partNoFormat,
                                               double discount, int length, const std::string& group) {
    TQuoteDataset* target = FQuoteDataSet;
    if (searchPattern.empty() || !target) return;
    TLOMQuoteList& list = target->QuoteList();
    if (FLOMData) {
        if (!findEntry(searchPattern)) {
            addUnknownPart(list, searchPattern, length, group);
        } else if (TLOMQuoteEntry* e = target->AddLOMPart(findEntry(searchPattern)->PartNo())) {
            e->SetPartNo(partNoFormat);
            e->SetGroup(group);
            e->SetQuantity(1);
            e->SetCableLength(length);
            e->SetDiscount(discount);
            e->SetIsCable(true);
            e->SetBaseCablePrice(kMotorCableBase);
            e->SetPricePerFoot(kMotorCablePerFoot);
            e->SetOption(isOptions(group));
        }
    }
    addCharge(list, FAddCharges, searchPattern, group);
}

// ---- the build ----

void TVynPlannerController2::BuildQuote() {
    TQuoteDataset* target = FQuoteDataSet;
    if (!FQuoteStale || !target) return;
    TLOMQuoteList& list = target->QuoteList();

    // A fresh list that keeps the customer.
    TContactInformation contact;
    contact.Assign(&list.ContactInfo());
    target->Close();
    list.Clear();
    list.SetContactInfo(&contact);

    // The application and port of the chosen antenna or feed.
    FApplication = TReceiveTransmit::Unknown;
    FFeedPort = 0;
    if (IsTypeApproved()) {
        if (FTypeApprovedData) {
            const int i = FTypeApprovedData->List()->indexOfPart(FPartNumbers[kAntennaSelection]);
            if (i >= 0) {
                FApplication = FTypeApprovedData->List()->Items(i)->FApplication;
                FFeedPort = FTypeApprovedData->List()->Items(i)->FPort;
            }
        }
    } else if (FFeedData) {
        const int i = FFeedData->List()->indexOfFeed(FPartNumbers[kFeedSystem]);
        if (i >= 0) {
            FApplication = FFeedData->List()->Items(i)->FApplication;
            FFeedPort = FFeedData->List()->Items(i)->FPort;
        }
    }

    addAntenna();
    addFeeds();
    addMotorization();
    addMount();
    addHeating();
    std::vector<std::string> unknown;
    addStandardParts(*FStandardOptions, quote_groups::kStandardOptions, true, unknown);
    addStandardParts(*FStandardSpares, quote_groups::kStandardSpares, false, unknown);
    if (!unknown.empty()) {
        std::string names;
        for (const auto& n : unknown) names += (names.empty() ? "" : ", ") + n;
        Platform().showMessage("Standard parts not in the product database: " + names);
    }
    addInterfacilityLink();
    addDehydrator();

    // The lines in the quotation's order, shown afresh.
    sortQuote(list);
    target->Close();
    target->Open();
    FQuoteStale = false;
    list.SetDescription(QuoteDescription());
}

void TVynPlannerController2::addAntenna() {
    const std::string& selection = FPartNumbers[kAntennaSelection];
    if (TLOMEntry* e = findEntry(selection))
        if (TLOMQuoteEntry* q = AddQuotePart(std::string(e->PartNo()), quote_groups::kAntenna, 1, FAntennasDiscount))
            q->SetMain(true);
    if (FAntennaData) {
        const int i = FAntennaData->List()->indexOfAntenna(selection);
        if (i >= 0) {
            const TVynAntennaData& row = *FAntennaData->List()->Items(i);
            AddQuotePart(row.FAnchorBoltKit, quote_groups::kAntenna, 1, FAntennasDiscount);
            AddQuotePart(row.FTemplate, quote_groups::kAntenna, 1, FAntennasDiscount);
        }
    }
}

void TVynPlannerController2::addFeeds() {
    if (FeedSelectable()) AddQuotePart(FPartNumbers[kFeedSystem], quote_groups::kFeeds, 1, FAntennasDiscount);
    if (!FAxisPolKitData || !FFeedData) return;
    auto* kits = FAxisPolKitData->List();
    for (int i = 0; i < kits->Count(); ++i) {
        const TAxisPolKit& kit = *kits->Items(i);
        if (kit.FPort != FFeedPort || kit.FSize != FAntennaSize || !kit.FBands.contains(FBand)) continue;
        AddQuotePart(kit.FXPOL, quote_groups::kFeeds, 1, FAntennasDiscount);
        AddQuotePart(kit.FXAXIS, quote_groups::kFeeds, 1, FAntennasDiscount);
    }
}

void TVynPlannerController2::addMotorization() {
    using M = TVyn2IncludeMotorization;
    if (FIncludeMotorization == M::No && !UpgradeableSize()) return;
    if (UpgradeableSize() && FIncludeMotorization == M::No && FMotorUpgrade == muCannotBeUpgradedToMotorized) return;
    if (!CanBeMotorized() && FMotorization != TVynAntennaMotorization::SemiFixed) return;
    const std::string group = FIncludeMotorization == M::Yes ? quote_groups::kMotorization : quote_groups::kOptions;
    const bool mainGroup = group == quote_groups::kMotorization;

    if (FMotorData) {
        auto speedMatches = [this](TMotorSpeed rowSpeed) {
            if (FMotorTracking != mtTracking) return rowSpeed == FMotorSpeed;
            if (FMotorSpeed == msMedium) return rowSpeed == msMedium;
            if (FMotorSpeed == msHigh) return rowSpeed == msStepTrack;
            return false;
        };
        auto* motors = FMotorData->List();
        for (int i = 0; i < motors->Count(); ++i) {
            const TVynMotorData& row = *motors->Items(i);
            if (row.FSize != FAntennaSize || row.FVoltage != FMotorVoltage || !speedMatches(row.FMotorSpeed)) continue;
            if (TLOMQuoteEntry* q = AddQuotePart(row.PartNo(), group, 1, FAntennasDiscount))
                if (mainGroup) q->SetMain(true);
            break;
        }
    }

    if (!FMotorAccess || (FMotorTracking != mtTracking && FMotorTracking != mtNonTracking)) return;
    const bool tracking = FMotorTracking == mtTracking;
    auto* rows = FMotorAccess->List();
    for (int i = 0; i < rows->Count(); ++i) {
        const TMotorAccessData& row = *rows->Items(i);
        if (row.FSize != FAntennaSize || row.FSatelliteTracking != tracking) continue;
        AddQuotePart(row.FLocalMotorControlKit, group, 1, FAntennasDiscount);
        if (FPolarization != TPolarization::Circular) AddQuotePart(row.FPolarizationDrive, group, 1, FAntennasDiscount);
        if (row.FRemoteControlCable == "NOTREQUIRED") {
            AddQuotePart(row.FController, group, 1, FAntennasDiscount);
        } else if (row.FRemoteControlCable == "CCK-") {
            AddQuotePart(row.FController, group, 1, FAntennasDiscount);
            AddQuoteCablePart("CCK-(*)", "CCK-%0d", FAntennasDiscount, FMotorCableLength, group);
        } else {
            AddQuoteCablePart(row.FController + "-(*)", row.FController + "-%0d", FAntennasDiscount,
                              FMotorCableLength, group);
        }
        AddQuotePart(row.FResolveKit, group, 1, FAntennasDiscount);
    }
}

void TVynPlannerController2::addMount() {
    if (!MountAvailable() || !FAntennaMount || FPipeMount == pmCustomerToSupplyPipeMount) return;
    auto* rows = FAntennaMount->List();
    for (int i = 0; i < rows->Count(); ++i) {
        const TAntennaMountData& row = *rows->Items(i);
        if (row.FSize == FAntennaSize && row.FMountOption == FPipeMount)
            AddQuotePart(row.FPartNo, quote_groups::kAntennaMount, 1, FAntennasDiscount);
    }
}

void TVynPlannerController2::addHeating() {
    using M = TVyn2IncludeMotorization;
    if (!FDeIceAvailable || FAntennaHeating == M::No) return;
    const bool yes = FAntennaHeating == M::Yes;
    const std::string group = yes ? quote_groups::kAntennaHeating : quote_groups::kOptions;
    const int quantity = yes ? 1 : 0;
    const std::string& deIceOptions = FPartNumbers[kDeIceOptions];

    bool heaterIncluded = false;
    if (FHotAirDeIceData && FDeIce == diHotAirDeicing) {
        const int i = FHotAirDeIceData->List()->indexOfSystem(deIceOptions);
        heaterIncluded = i >= 0 && FHotAirDeIceData->List()->Items(i)->FFeedheater_Incl;
    }
    if (!heaterIncluded && FFeedHeater == fhYes && FFeedHeat) {
        auto* rows = FFeedHeat->List();
        for (int i = 0; i < rows->Count(); ++i) {
            const TFeedHeat& row = *rows->Items(i);
            if (row.FAntennaSize != FAntennaSize || !row.FBands.contains(FBand)) continue;
            if (TLOMQuoteEntry* q = AddQuotePart(row.FPartNo, group, quantity, FAntennasDiscount))
                if (yes) q->SetMain(true);
        }
    }
    const bool snowShield = DeIceOptionIsSnowShield();
    if (FAntennaSize == as24MPrimeFocusTypeApproved && snowShield) {
        AddQuotePart(deIceOptions, group, quantity, FAntennasDiscount);
        const int s = FSnowShieldData->List()->indexOfShield(deIceOptions);
        if (s >= 0) {
            const std::string controller = FSnowShieldData->List()->Items(s)->FController;
            if (TLOMQuoteEntry* q = AddQuotePart(controller, group, 1, FAntennasDiscount)) {
                q->SetPartNo(StringReplace(controller, "(*)", "%0d", true));
                q->SetQuantity(1);
                q->SetCableLength(FDeIceControllerCable);
                q->SetIsCable(true);
                q->SetBaseCablePrice(kShieldCableBase);
                q->SetPricePerFoot(kShieldCablePerFoot);
            }
        }
    }
    if (!snowShield) {
        AddQuotePart(deIceOptions, group, quantity, FAntennasDiscount);
        if (FDeIce == diAntiIcingPads)
            AddQuotePart(FPartNumbers[kAntiIceController], group, quantity, FAntennasDiscount);
    }
}

void TVynPlannerController2::addStandardParts(TPartList& parts, const std::string& group, bool catchFailures,
                                              std::vector<std::string>& unknown) {
    for (int i = 0; i < parts.Count(); ++i) {
        TPart* part = parts.Items(i);
        if (!part || part->FOptionAdd == oaDoNotAdd) continue;
        // A part the current database does not know stays in the planner but not in the quote.
        if (!part->Entry()) {
            unknown.push_back(part->storedPartNumber());
            continue;
        }
        const std::string partGroup = part->FOptionAdd == oaAddAsOption ? quote_groups::kOptions : group;
        if (!catchFailures) {
            AddQuotePart(part->GetPartNumber(), partGroup, 1, 0);
            continue;
        }
        try {
            AddQuotePart(part->GetPartNumber(), partGroup, 1, 0);
        } catch (const std::exception&) {
            Platform().showMessage(part->storedPartNumber());
        }
    }
}

void TVynPlannerController2::addInterfacilityLink() {
    using M = TVyn2IncludeMotorization;
    if (!IsTypeApproved() && FPartNumbers[kFeedSystem].empty()) return;
    if (FInterfacilityLink == M::No || !FIFLCable) return;
    const bool yes = FInterfacilityLink == M::Yes;
    const std::string group = yes ? quote_groups::kIFL : quote_groups::kOptions;
    auto allowed = [this](TCableType t) {
        if (t == ctTransmit) return FApplication == TReceiveTransmit::TX;
        return t == (FCableRunType == cr75Ohm ? ctLBand75Ohm : ctLBand50Ohm);
    };
    auto* rows = FIFLCable->List();
    for (int i = 0; i < rows->Count(); ++i) {
        const TIFLCable& row = *rows->Items(i);
        const int type = static_cast<int>(row.FCableType);
        if (!row.FBand.contains(FBand) || !allowed(row.FCableType) || FRunCounts.at(type) <= 0) continue;
        int runs = IsTypeApproved() ? FFeedPort : FRunCounts.at(type);
        if (!yes) runs = 0;
        AddQuotePart(row.FCable, group, yes ? FCableLengths.at(type) * runs : 0, FCableDiscount);
        AddQuotePart(row.FConnector, group, runs * 2, FCableDiscount);
        AddQuotePart(row.FTool, group, 1, FCableDiscount);
        AddQuotePart(row.FGrounding, group, runs * 2, FCableDiscount);
        AddQuotePart(row.FCableTie, group, runs, FCableDiscount);
        AddQuotePart(row.FAngle_Adpapter_Kit, group, runs, FCableDiscount);
        AddQuotePart(row.FHanger_Kit, group, runs, FCableDiscount);
        AddQuotePart(row.FWallRoof_FeedThru, group, runs, FCableDiscount);
    }
}

void TVynPlannerController2::addDehydrator() {
    using M = TVyn2IncludeMotorization;
    if (FApplication != TReceiveTransmit::TX || FIncludeDehydrator == M::No) return;
    if (!FDehydratorData || FDehydratorData->List()->Count() == 0) return;
    const TDehydrator& row = *FDehydratorData->List()->Items(0);
    const bool yes = FIncludeDehydrator == M::Yes;
    const std::string group = yes ? quote_groups::kDehydrators : quote_groups::kOptions;
    const int quantity = yes ? 1 : 0;
    const std::string& unit = FDehydratorVoltage == dv115Volts ? row.FDehydrator_115V : row.FDehydrator_220V;
    if (TLOMQuoteEntry* q = AddQuotePart(unit, group, quantity, FAntennasDiscount))
        if (yes) q->SetMain(true);
    if (!yes) AddQuotePart(row.FTubing, group, 1, FAntennasDiscount);
    else if (FDehydratorTubeLength > 0) AddQuotePart(row.FTubing, group, FDehydratorTubeLength, FAntennasDiscount);
    for (const std::string* part : {&row.FRegulator, &row.FManifold_4P, &row.FPressureInlet, &row.FDessicator})
        AddQuotePart(*part, group, quantity, FAntennasDiscount);
}

std::string TVynPlannerController2::QuoteDescription() const {
    std::string text = Format("%0s Vyn, %0s,", {AntennaSizeString(), displayText(FBand)});
    text += FApplication == TReceiveTransmit::TX ? "Transmit/Receive" : "Receive";
    if (MotorUpgradeApplies()) text += "," + displayText(FMotorization);
    return text;
}

}  // namespace vyn
