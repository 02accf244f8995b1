// quote_rules.cpp - turning the planner's selections into the quote: the rules
// of each section, the description line and the entry order.
#include <planner/quote_rules.h>

#include <planner/planner_controller.h>

#include <array>

#include <framework/base/format.h>
#include <framework/base/platform.h>
#include <framework/base/text.h>

namespace vyn {

namespace {

// Description of a line whose part number the product database does not know; addUnknownPart
// prices such a line at 0.
constexpr const char* kPartNotFound = "Part Not Found : Call for Price and Availability";
// Base price and per-foot price stored on each motor control cable line that AddQuoteCablePart
// builds, next to the cable length it records.
constexpr double kMotorCableBase = 150.0;
constexpr double kMotorCablePerFoot = 3.75;
// Base and per-foot prices for the snow shield controller cable that addHeating builds.
constexpr double kShieldCableBase = 285.0;
constexpr double kShieldCablePerFoot = 0.4;

// Exact comparison, unlike the SameText match in groupPosition; it decides both an entry's Option
// flag and that Options lines sort last.
bool isOptions(const std::string& group) { return group == quote_groups::kOptions; }

/// Position of a group in the fixed order; -1 when it has none.
int groupPosition(const std::string& group) {
    // Index in this array is the group's rank in the quote. Neither kOptions nor kFeeds is among
    // these constants, so their lines fall among the groups that CompareQuoteEntries places after
    // all listed ones.
    static constexpr std::array<const char*, 9> order = {
        quote_groups::kAntenna,         quote_groups::kMotorization,   quote_groups::kAntennaMount,
        quote_groups::kAntennaHeating,  quote_groups::kStandardOptions, quote_groups::kStandardSpares,
        quote_groups::kStandardOptionsAndSpares, quote_groups::kIFL,   quote_groups::kDehydrators};
    for (std::size_t i = 0; i < order.size(); ++i)
        if (SameText(group, order[i])) return static_cast<int>(i);
    return -1;
}

// Three-way result on SortIndex alone; equal indexes give 0.
int compareSortIndex(const TLOMQuoteEntry* a, const TLOMQuoteEntry* b) {
    if (a->SortIndex() < b->SortIndex()) return -1;
    return a->SortIndex() > b->SortIndex() ? 1 : 0;
}

// The line of a part the product database does not know: a price on request.
TLOMQuoteEntry* addUnknownPart(TLOMQuoteList& list, const std::string& partNo, int quantity,
                               const std::string& group) {
    // The quantity is whatever the caller passes; for a cable search pattern that is the cable
    // length.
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
    // Nothing is added without a charges table or when no charge row has `partNo` as its source
    // part.
    if (!charges) return;
    const int c = charges->Charges()->IndexOfSourcePart(partNo);
    if (c < 0) return;
    const TAddCharges& charge = *charges->Charges()->Items(c);
    // The charge line always has quantity 1, even when the part it follows was added with quantity
    // 0 as an option.
    TLOMQuoteEntry* extra = list.AddNew();
    extra->SetQuantity(1);
    extra->SetPartNo(charge.AddPart);
    extra->SetDesc(charge.Description);
    extra->SetPrice(charge.Price);
    extra->SetGroup(group);
}

}  // namespace

// Listed groups come first, in their array order, with ties broken by SortIndex. Unlisted groups
// other than Options follow, ordered by CompareText and then SortIndex, and Options come last. For
// example, an Antenna line (0) against an IFL line (7) gives -1.
int CompareQuoteEntries(const TLOMQuoteEntry* a, const TLOMQuoteEntry* b) {
    if (a == b) return 0;
    const std::string ga = a->Group();
    const std::string gb = b->Group();
    const int pa = groupPosition(ga);
    const int pb = groupPosition(gb);
    if (pa >= 0 && pb < 0) return -1;
    if (pa < 0 && pb >= 0) return 1;
    if (pa >= 0) {
        // pa == pb also covers two group names that SameText matches to one array entry although
        // == tells them apart.
        if (ga == gb || pa == pb) return compareSortIndex(a, b);
        return pa < pb ? -1 : 1;
    }
    const bool oa = isOptions(ga);
    const bool ob = isOptions(gb);
    // Of two unlisted groups, the Options one sorts after the other.
    if (oa != ob) return oa ? 1 : -1;
    if (oa || ga == gb) return compareSortIndex(a, b);
    return CompareText(ga, gb);
}

// Objects that are not TLOMQuoteEntry sort after every entry, and two of them compare as equal.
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
    // An empty part number or no quote dataset adds nothing, not even the part's additional
    // charge.
    TQuoteDataset* target = FQuoteDataSet;
    if (partNo.empty() || !target) return nullptr;
    TLOMQuoteList& list = target->QuoteList();
    TLOMQuoteEntry* result = nullptr;
    // Without FLOMData no part line is made, but the charge lookup below still runs.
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
    // The charge is keyed by `partNo` as given and is added even when the part was unknown or no
    // part line was made.
    addCharge(list, FAddCharges, partNo, group);
    return result;
}

// `searchPattern` (e.g. "CCK-(*)") finds the database entry, and the new line's part number is
// replaced by `partNoFormat` (e.g. "CCK-%0d"). The line then has quantity 1, with the length held
// as its cable length.
void TVynPlannerController2::AddQuoteCablePart(const std::string& searchPattern, const std::string& partNoFormat,
                                               double discount, int length, const std::string& group) {
    TQuoteDataset* target = FQuoteDataSet;
    if (searchPattern.empty() || !target) return;
    TLOMQuoteList& list = target->QuoteList();
    if (FLOMData) {
        if (!findEntry(searchPattern)) {
            // An unknown cable's line takes the search pattern as its part number and the length
            // as its quantity.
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
    // Charges are looked up by the search pattern, not by the formatted part number.
    addCharge(list, FAddCharges, searchPattern, group);
}

// ---- the build ----

void TVynPlannerController2::BuildQuote() {
    TQuoteDataset* target = FQuoteDataSet;
    // Only a stale quote is rebuilt. With no dataset the flag stays set, so a later call rebuilds.
    if (!FQuoteStale || !target) return;
    TLOMQuoteList& list = target->QuoteList();

    // A fresh list that keeps the customer.
    TContactInformation contact;
    // The contact is copied out before Clear and put back afterwards, so the rebuilt list keeps
    // the customer.
    contact.Assign(&list.ContactInfo());
    target->Close();
    list.Clear();
    list.SetContactInfo(&contact);

    // If Build throws, FQuoteStale stays true and the list is left cleared or partly filled.
    TQuoteBuilder(*this).Build();

    // The lines in the quotation's order, shown afresh.
    sortQuote(list);
    target->Close();
    target->Open();
    FQuoteStale = false;
    // QuoteDescription reads the FApplication that Build has just worked out.
    list.SetDescription(QuoteDescription());
}

void TQuoteBuilder::Build() {
    TVynPlannerController2& p = planner_;
    const TPlannerSelections& sel = p.FSelections;
    // The application and port of the chosen antenna or feed.
    p.FApplication = TReceiveTransmit::Unknown;
    p.FFeedPort = 0;
    // A type-approved antenna is looked up by its antenna part number, any other antenna by its
    // chosen feed system.
    if (p.IsTypeApproved()) {
        if (p.FTypeApprovedData) {
            const int i = p.FTypeApprovedData->List()->indexOfPart(sel.PartNumbers[kAntennaSelection]);
            if (i >= 0) {
                p.FApplication = p.FTypeApprovedData->List()->Items(i)->FApplication;
                p.FFeedPort = p.FTypeApprovedData->List()->Items(i)->FPort;
            }
        }
    } else if (p.FFeedData) {
        const int i = p.FFeedData->List()->indexOfFeed(sel.PartNumbers[kFeedSystem]);
        if (i >= 0) {
            p.FApplication = p.FFeedData->List()->Items(i)->FApplication;
            p.FFeedPort = p.FFeedData->List()->Items(i)->FPort;
        }
    }

    // The application and port must be set before these calls: addFeeds matches kits on FFeedPort,
    // and the link and dehydrator sections test FApplication.
    addAntenna();
    addFeeds();
    addMotorization();
    addMount();
    addHeating();
    // Unknown parts from both lists are gathered and reported in one message, e.g. "A, B".
    std::vector<std::string> unknown;
    addStandardParts(*p.FStandardOptions, quote_groups::kStandardOptions, true, unknown);
    // Spares are added without a catch, so an exception from a spare leaves Build and BuildQuote.
    addStandardParts(*p.FStandardSpares, quote_groups::kStandardSpares, false, unknown);
    if (!unknown.empty()) {
        std::string names;
        for (const auto& n : unknown) names += (names.empty() ? "" : ", ") + n;
        Platform().showMessage("Standard parts not in the product database: " + names);
    }
    addInterfacilityLink();
    addDehydrator();
}

void TQuoteBuilder::addAntenna() {
    TVynPlannerController2& p = planner_;
    const TPlannerSelections& sel = p.FSelections;
    const std::string& selection = sel.PartNumbers[kAntennaSelection];
    // The main flag is set only when the antenna is in the database and AddQuotePart made a line
    // for it.
    if (TLOMEntry* e = p.findEntry(selection))
        if (TLOMQuoteEntry* q =
                p.AddQuotePart(std::string(e->PartNo()), quote_groups::kAntenna, 1, sel.AntennasDiscount))
            q->SetMain(true);
    if (p.FAntennaData) {
        const int i = p.FAntennaData->List()->indexOfAntenna(selection);
        if (i >= 0) {
            const TVynAntennaData& row = *p.FAntennaData->List()->Items(i);
            // Empty kit or template part numbers add nothing, because AddQuotePart ignores empty
            // part numbers.
            p.AddQuotePart(row.FAnchorBoltKit, quote_groups::kAntenna, 1, sel.AntennasDiscount);
            p.AddQuotePart(row.FTemplate, quote_groups::kAntenna, 1, sel.AntennasDiscount);
        }
    }
}

void TQuoteBuilder::addFeeds() {
    TVynPlannerController2& p = planner_;
    const TPlannerSelections& sel = p.FSelections;
    if (p.FeedSelectable()) p.AddQuotePart(sel.PartNumbers[kFeedSystem], quote_groups::kFeeds, 1, sel.AntennasDiscount);
    if (!p.FAxisPolKitData || !p.FFeedData) return;
    auto* kits = p.FAxisPolKitData->List();
    for (int i = 0; i < kits->Count(); ++i) {
        const TAxisPolKit& kit = *kits->Items(i);
        // A kit must match the feed port, antenna size and band. Each matching kit adds both its
        // XPOL and XAXIS parts.
        if (kit.FPort != p.FFeedPort || kit.FSize != p.FAntennaSize || !kit.FBands.contains(sel.Band)) continue;
        p.AddQuotePart(kit.FXPOL, quote_groups::kFeeds, 1, sel.AntennasDiscount);
        p.AddQuotePart(kit.FXAXIS, quote_groups::kFeeds, 1, sel.AntennasDiscount);
    }
}

void TQuoteBuilder::addMotorization() {
    TVynPlannerController2& p = planner_;
    const TPlannerSelections& sel = p.FSelections;
    using M = TVyn2IncludeMotorization;
    // With IncludeMotorization No, motor parts are added only for an upgradeable size whose
    // upgrade is allowed, and they then go to Options.
    if (sel.IncludeMotorization == M::No && !p.UpgradeableSize()) return;
    if (p.UpgradeableSize() && sel.IncludeMotorization == M::No && sel.MotorUpgrade == muCannotBeUpgradedToMotorized)
        return;
    // An antenna that cannot be motorized still gets motor parts when its motorization is
    // SemiFixed.
    if (!p.CanBeMotorized() && sel.Motorization != TVynAntennaMotorization::SemiFixed) return;
    // Only Yes puts the lines in the Motorization group and marks the motor as main; Optional and
    // an allowed upgrade use Options.
    const std::string group = sel.IncludeMotorization == M::Yes ? quote_groups::kMotorization : quote_groups::kOptions;
    const bool mainGroup = group == quote_groups::kMotorization;

    if (p.FMotorData) {
        auto speedMatches = [&sel](TMotorSpeed rowSpeed) {
            // Without tracking the row's speed must equal the chosen one. With tracking, Medium
            // takes a Medium row and High takes a StepTrack row, and any other speed takes none.
            if (sel.MotorTracking != mtTracking) return rowSpeed == sel.MotorSpeed;
            if (sel.MotorSpeed == msMedium) return rowSpeed == msMedium;
            if (sel.MotorSpeed == msHigh) return rowSpeed == msStepTrack;
            return false;
        };
        auto* motors = p.FMotorData->List();
        for (int i = 0; i < motors->Count(); ++i) {
            const TVynMotorData& row = *motors->Items(i);
            if (row.FSize != p.FAntennaSize || row.FVoltage != sel.MotorVoltage || !speedMatches(row.FMotorSpeed))
                continue;
            if (TLOMQuoteEntry* q = p.AddQuotePart(row.PartNo(), group, 1, sel.AntennasDiscount))
                if (mainGroup) q->SetMain(true);
            // Only the first matching motor row is used, even when AddQuotePart returned null for
            // it.
            break;
        }
    }

    // Accessories need a known tracking state, so mtNotAvailable adds none.
    if (!p.FMotorAccess || (sel.MotorTracking != mtTracking && sel.MotorTracking != mtNonTracking)) return;
    const bool tracking = sel.MotorTracking == mtTracking;
    auto* rows = p.FMotorAccess->List();
    for (int i = 0; i < rows->Count(); ++i) {
        const TMotorAccessData& row = *rows->Items(i);
        // Every row with the antenna's size and the chosen tracking state adds its full set of
        // accessories.
        if (row.FSize != p.FAntennaSize || row.FSatelliteTracking != tracking) continue;
        p.AddQuotePart(row.FLocalMotorControlKit, group, 1, sel.AntennasDiscount);
        // Circular polarization takes no polarization drive.
        if (sel.Polarization != TPolarization::Circular)
            p.AddQuotePart(row.FPolarizationDrive, group, 1, sel.AntennasDiscount);
        // "NOTREQUIRED" adds the controller alone, and "CCK-" adds the controller and a CCK cable
        // of the chosen length. Any other value makes the controller itself a cable: controller
        // "C" is looked up as "C-(*)" and quoted as "C-%0d".
        if (row.FRemoteControlCable == "NOTREQUIRED") {
            p.AddQuotePart(row.FController, group, 1, sel.AntennasDiscount);
        } else if (row.FRemoteControlCable == "CCK-") {
            p.AddQuotePart(row.FController, group, 1, sel.AntennasDiscount);
            p.AddQuoteCablePart("CCK-(*)", "CCK-%0d", sel.AntennasDiscount, sel.MotorCableLength, group);
        } else {
            p.AddQuoteCablePart(row.FController + "-(*)", row.FController + "-%0d", sel.AntennasDiscount,
                              sel.MotorCableLength, group);
        }
        // The resolver kit is added for every matching row, whichever cable case applied.
        p.AddQuotePart(row.FResolveKit, group, 1, sel.AntennasDiscount);
    }
}

void TQuoteBuilder::addMount() {
    TVynPlannerController2& p = planner_;
    const TPlannerSelections& sel = p.FSelections;
    // No mount is added when none is available, the table is missing, or the customer supplies the
    // pipe mount; otherwise every row matching size and mount option is added.
    if (!p.MountAvailable() || !p.FAntennaMount || sel.PipeMount == pmCustomerToSupplyPipeMount) return;
    auto* rows = p.FAntennaMount->List();
    for (int i = 0; i < rows->Count(); ++i) {
        const TAntennaMountData& row = *rows->Items(i);
        if (row.FSize == p.FAntennaSize && row.FMountOption == sel.PipeMount)
            p.AddQuotePart(row.FPartNo, quote_groups::kAntennaMount, 1, sel.AntennasDiscount);
    }
}

void TQuoteBuilder::addHeating() {
    TVynPlannerController2& p = planner_;
    const TPlannerSelections& sel = p.FSelections;
    using M = TVyn2IncludeMotorization;
    // Heating needs de-icing to be available and AntennaHeating to be Yes or Optional.
    if (!p.FDeIceAvailable || sel.AntennaHeating == M::No) return;
    const bool yes = sel.AntennaHeating == M::Yes;
    const std::string group = yes ? quote_groups::kAntennaHeating : quote_groups::kOptions;
    // Optional heating lines go to Options with quantity 0, apart from the snow shield controller
    // cable, which always has quantity 1.
    const int quantity = yes ? 1 : 0;
    const std::string& deIceOptions = sel.PartNumbers[kDeIceOptions];

    // A hot-air system that includes a feed heater stops a separate feed heater from being added
    // below.
    bool heaterIncluded = false;
    if (p.FHotAirDeIceData && sel.DeIce == diHotAirDeicing) {
        const int i = p.FHotAirDeIceData->List()->indexOfSystem(deIceOptions);
        heaterIncluded = i >= 0 && p.FHotAirDeIceData->List()->Items(i)->FFeedheater_Incl;
    }
    if (!heaterIncluded && sel.FeedHeater == fhYes && p.FFeedHeat) {
        auto* rows = p.FFeedHeat->List();
        for (int i = 0; i < rows->Count(); ++i) {
            const TFeedHeat& row = *rows->Items(i);
            // Each feed heater row matching the antenna size and band is added, and marked main
            // when heating is Yes.
            if (row.FAntennaSize != p.FAntennaSize || !row.FBands.contains(sel.Band)) continue;
            if (TLOMQuoteEntry* q = p.AddQuotePart(row.FPartNo, group, quantity, sel.AntennasDiscount))
                if (yes) q->SetMain(true);
        }
    }
    const bool snowShield = p.DeIceOptionIsSnowShield();
    // Only the type-approved 2.4 m prime focus size with a snow shield adds the shield and its
    // controller cable; a snow shield on any other size adds nothing in this method.
    if (p.FAntennaSize == as24MPrimeFocusTypeApproved && snowShield) {
        p.AddQuotePart(deIceOptions, group, quantity, sel.AntennasDiscount);
        const int s = p.FSnowShieldData->List()->indexOfShield(deIceOptions);
        if (s >= 0) {
            const std::string controller = p.FSnowShieldData->List()->Items(s)->FController;
            if (TLOMQuoteEntry* q = p.AddQuotePart(controller, group, 1, sel.AntennasDiscount)) {
                // The controller's "(*)" becomes "%0d", e.g. "X-(*)" becomes "X-%0d", and the
                // chosen cable length is held on the line.
                q->SetPartNo(StringReplace(controller, "(*)", "%0d", true));
                q->SetQuantity(1);
                q->SetCableLength(sel.DeIceControllerCable);
                q->SetIsCable(true);
                q->SetBaseCablePrice(kShieldCableBase);
                q->SetPricePerFoot(kShieldCablePerFoot);
            }
        }
    }
    // A de-ice option that is not a snow shield is quoted itself, and anti-icing pads also add
    // their controller.
    if (!snowShield) {
        p.AddQuotePart(deIceOptions, group, quantity, sel.AntennasDiscount);
        if (sel.DeIce == diAntiIcingPads)
            p.AddQuotePart(sel.PartNumbers[kAntiIceController], group, quantity, sel.AntennasDiscount);
    }
}

void TQuoteBuilder::addStandardParts(TPartList& parts, const std::string& group, bool catchFailures,
                                     std::vector<std::string>& unknown) {
    TVynPlannerController2& p = planner_;
    for (int i = 0; i < parts.Count(); ++i) {
        TPart* part = parts.Items(i);
        // Null parts and parts marked oaDoNotAdd are skipped.
        if (!part || part->FOptionAdd == oaDoNotAdd) continue;
        // A part the current database does not know stays in the planner but not in the quote.
        if (!part->Entry()) {
            unknown.push_back(part->storedPartNumber());
            continue;
        }
        // oaAddAsOption moves the part to Options; oaAddToQuote keeps the section's group. Every
        // part has quantity 1 and no discount.
        const std::string partGroup = part->FOptionAdd == oaAddAsOption ? quote_groups::kOptions : group;
        if (!catchFailures) {
            p.AddQuotePart(part->GetPartNumber(), partGroup, 1, 0);
            continue;
        }
        try {
            p.AddQuotePart(part->GetPartNumber(), partGroup, 1, 0);
        } catch (const std::exception&) {
            // With catchFailures, a failing part shows its stored part number and the loop goes on
            // to the next part.
            Platform().showMessage(part->storedPartNumber());
        }
    }
}

void TQuoteBuilder::addInterfacilityLink() {
    TVynPlannerController2& p = planner_;
    const TPlannerSelections& sel = p.FSelections;
    using M = TVyn2IncludeMotorization;
    // A link is quoted only for a type-approved antenna or when a feed system is chosen.
    if (!p.IsTypeApproved() && sel.PartNumbers[kFeedSystem].empty()) return;
    if (sel.InterfacilityLink == M::No || !p.FIFLCable) return;
    const bool yes = sel.InterfacilityLink == M::Yes;
    const std::string group = yes ? quote_groups::kIFL : quote_groups::kOptions;
    // A transmit cable is allowed only for a TX application. Any other cable must be the L-band
    // type that matches the run type (75 or 50 ohm).
    auto allowed = [&p, &sel](TCableType t) {
        if (t == ctTransmit) return p.FApplication == TReceiveTransmit::TX;
        return t == (sel.CableRunType == cr75Ohm ? ctLBand75Ohm : ctLBand50Ohm);
    };
    auto* rows = p.FIFLCable->List();
    for (int i = 0; i < rows->Count(); ++i) {
        const TIFLCable& row = *rows->Items(i);
        const int type = static_cast<int>(row.FCableType);
        // RunCounts and CableLengths are indexed by the cable type's value; a type with no runs is
        // skipped.
        if (!row.FBand.contains(sel.Band) || !allowed(row.FCableType) || sel.RunCounts.at(type) <= 0) continue;
        // A type-approved antenna uses its feed port as the run count, and Optional sets runs to
        // 0. For example, Yes with 2 runs of 100 gives cable 200, connectors and grounding 4 each,
        // one tool and 2 of each kit.
        int runs = p.IsTypeApproved() ? p.FFeedPort : sel.RunCounts.at(type);
        if (!yes) runs = 0;
        p.AddQuotePart(row.FCable, group, yes ? sel.CableLengths.at(type) * runs : 0, sel.CableDiscount);
        p.AddQuotePart(row.FConnector, group, runs * 2, sel.CableDiscount);
        // The tool is always quantity 1, even for an optional link.
        p.AddQuotePart(row.FTool, group, 1, sel.CableDiscount);
        p.AddQuotePart(row.FGrounding, group, runs * 2, sel.CableDiscount);
        p.AddQuotePart(row.FCableTie, group, runs, sel.CableDiscount);
        p.AddQuotePart(row.FAngle_Adpapter_Kit, group, runs, sel.CableDiscount);
        p.AddQuotePart(row.FHanger_Kit, group, runs, sel.CableDiscount);
        p.AddQuotePart(row.FWallRoof_FeedThru, group, runs, sel.CableDiscount);
    }
}

void TQuoteBuilder::addDehydrator() {
    TVynPlannerController2& p = planner_;
    const TPlannerSelections& sel = p.FSelections;
    using M = TVyn2IncludeMotorization;
    // A dehydrator needs a TX application and IncludeDehydrator Yes or Optional. Only the table's
    // first row is used.
    if (p.FApplication != TReceiveTransmit::TX || sel.IncludeDehydrator == M::No) return;
    if (!p.FDehydratorData || p.FDehydratorData->List()->Count() == 0) return;
    const TDehydrator& row = *p.FDehydratorData->List()->Items(0);
    const bool yes = sel.IncludeDehydrator == M::Yes;
    const std::string group = yes ? quote_groups::kDehydrators : quote_groups::kOptions;
    const int quantity = yes ? 1 : 0;
    const std::string& unit = sel.DehydratorVoltage == dv115Volts ? row.FDehydrator_115V : row.FDehydrator_220V;
    if (TLOMQuoteEntry* q = p.AddQuotePart(unit, group, quantity, sel.AntennasDiscount))
        if (yes) q->SetMain(true);
    // Optional quotes tubing with quantity 1. Yes quotes the tube length as the quantity, and no
    // tubing when that length is 0 or less.
    if (!yes) p.AddQuotePart(row.FTubing, group, 1, sel.AntennasDiscount);
    else if (sel.DehydratorTubeLength > 0)
        p.AddQuotePart(row.FTubing, group, sel.DehydratorTubeLength, sel.AntennasDiscount);
    // Regulator, manifold, pressure inlet and desiccator each take quantity 1 for Yes and 0 for
    // Optional.
    for (const std::string* part : {&row.FRegulator, &row.FManifold_4P, &row.FPressureInlet, &row.FDessicator})
        p.AddQuotePart(*part, group, quantity, sel.AntennasDiscount);
}

std::string TVynPlannerController2::QuoteDescription() const {
    // The result has the form "SIZE Vyn, BAND,Transmit/Receive"; no space follows the second
    // comma, and ",MOTORIZATION" is appended when a motor upgrade applies.
    std::string text = Format("%0s Vyn, %0s,", {AntennaSizeString(), displayText(FSelections.Band)});
    text += FApplication == TReceiveTransmit::TX ? "Transmit/Receive" : "Receive";
    if (MotorUpgradeApplies()) text += "," + displayText(FSelections.Motorization);
    return text;
}

}  // namespace vyn
