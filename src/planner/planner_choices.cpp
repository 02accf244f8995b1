// planner_choices.cpp - what each planner selection may take, from the tables.
#include <planner/planner_choices.h>

#include <catalog/accessory_tables.h>
#include <catalog/antenna_tables.h>
#include <planner/planner_controller.h>
#include <planner/planner_editors.h>

namespace vyn {

// Returns the union of the bands of every antenna of the chosen size approved for the chosen type
// approval. It is empty when there is no antenna data or no match.
TBands bandChoices(const TVynPlannerController2& planner) {
    TBands bands;
    if (!planner.AntennaData()) return bands;
    const TVynAntennaDataList& antennas = *planner.AntennaData()->List();
    for (int i = 0; i < antennas.Count(); ++i) {
        const TVynAntennaData& a = *antennas.Items(i);
        if (a.FSize == planner.AntennaSize() && a.FTypeApproved.contains(planner.TypeApproval()))
            bands = bands + a.FBands;
    }
    return bands;
}

// When feed data exists but no feed fits the size and band, NoPolarization is offered, so the set
// is then never empty. Without feed data it is empty.
TSet<TPolarization> polarizationChoices(const TVynPlannerController2& planner) {
    TSet<TPolarization> found;
    if (!planner.FeedData()) return found;
    const TFeedDataList& feeds = *planner.FeedData()->List();
    for (int i = 0; i < feeds.Count(); ++i) {
        const TVynFeedData& f = *feeds.Items(i);
        if (f.FSize == planner.AntennaSize() && f.FBand == planner.Band()) found.include(f.FPolarization);
    }
    if (found.empty()) found.include(TPolarization::NoPolarization);
    return found;
}

std::vector<std::string> feedChoices(const TVynPlannerController2& planner) {
    std::vector<std::string> out;
    // The result is empty unless the size's type approvals include NotRequired.
    if (!planner.FeedData() || !planner.SizeTypeApprovals().contains(TTypeApproval::NotRequired)) return out;
    const TFeedDataList& feeds = *planner.FeedData()->List();
    for (int i = 0; i < feeds.Count(); ++i) {
        const TVynFeedData& f = *feeds.Items(i);
        if (f.FBand == planner.Band() && f.FSize == planner.AntennaSize() &&
            f.FPolarization == planner.Polarization())
            out.push_back(f.FFeed);
    }
    return out;
}

// A candidate matches size, type approval and band. A motorized candidate must also support the
// chosen motor speed.
std::vector<std::string> antennaChoices(const TVynPlannerController2& planner) {
    std::vector<std::string> out;
    if (!planner.AntennaData()) return out;
    const TVynAntennaDataList& antennas = *planner.AntennaData()->List();
    auto candidate = [&planner](const TVynAntennaData& a) {
        return a.FSize == planner.AntennaSize() && a.FTypeApproved.contains(planner.TypeApproval()) &&
               a.FBands.contains(planner.Band());
    };
    // Upgradeable sizes offer exactly the chosen motorization. Other sizes do so
    // too when they have such a model: a size with fixed and motorized models
    // would otherwise quote a fixed antenna with the motor the user asked for.
    bool matchMotorization = planner.UpgradeableSize();
    // Stops at the first candidate with the chosen motorization. If neither this nor
    // UpgradeableSize holds, every candidate is offered whatever its motorization.
    for (int i = 0; i < antennas.Count() && !matchMotorization; ++i)
        matchMotorization = candidate(*antennas.Items(i)) && antennas.Items(i)->FMotorized == planner.Motorization();
    for (int i = 0; i < antennas.Count(); ++i) {
        const TVynAntennaData& a = *antennas.Items(i);
        if (!candidate(a)) continue;
        if (matchMotorization && a.FMotorized != planner.Motorization()) continue;
        // For example, a motorized antenna whose FSpeed lacks MotorSpeed() is skipped, even when
        // it matches everything else.
        if (a.FMotorized == TVynAntennaMotorization::Motorized && !a.FSpeed.contains(planner.MotorSpeed())) continue;
        out.push_back(a.PartNo());
    }
    return out;
}

// Snow shields are filtered by antenna size only.
std::vector<std::string> snowShieldChoices(const TVynPlannerController2& planner) {
    std::vector<std::string> out;
    if (!planner.SnowShieldData()) return out;
    const TSnowShieldsList& shields = *planner.SnowShieldData()->List();
    for (int i = 0; i < shields.Count(); ++i)
        if (shields.Items(i)->FSize == planner.AntennaSize()) out.push_back(shields.Items(i)->FSnowShield);
    return out;
}

// For example, a size whose motors give {msLow, msMedium, msStepTrack} becomes {msMedium, msHigh}
// when tracking. Without tracking it becomes {msLow, msMedium}, because step-track is always
// removed at the end.
TMotorSpeeds motorSpeedChoices(const TVynPlannerController2& planner) {
    TMotorSpeeds speeds;
    if (!planner.MotorData()) return speeds;
    const TVynMotorDataList& motors = *planner.MotorData()->List();
    for (int i = 0; i < motors.Count(); ++i)
        if (motors.Items(i)->FSize == planner.AntennaSize()) speeds.include(motors.Items(i)->FMotorSpeed);
    if (planner.MotorTracking() == mtTracking) {
        // A tracking station takes a medium-speed motor, or a step-track one for
        // high speed; any other speed would quote no motor at all.
        TMotorSpeeds tracking;
        if (speeds.contains(msMedium)) tracking.include(msMedium);
        if (speeds.contains(msStepTrack)) tracking.include(msHigh);
        speeds = tracking;
    }
    speeds.exclude(msStepTrack);
    return speeds;
}

// When access data exists but has no row for the size, mtNotAvailable is the only choice.
TSet<TVyn2MotorTracking> motorTrackingChoices(const TVynPlannerController2& planner) {
    TSet<TVyn2MotorTracking> tracking;
    if (!planner.MotorAccess()) return tracking;
    const TMotorAccessDataList& access = *planner.MotorAccess()->List();
    for (int i = 0; i < access.Count(); ++i)
        if (access.Items(i)->FSize == planner.AntennaSize())
            tracking.include(access.Items(i)->FSatelliteTracking ? mtTracking : mtNonTracking);
    if (tracking.empty()) tracking.include(mtNotAvailable);
    return tracking;
}

// When tracking, high speed selects the step-track motors, medium stays medium, and any other
// speed gives no voltages.
TSet<TMotorVoltage> motorVoltageChoices(const TVynPlannerController2& planner) {
    TSet<TMotorVoltage> voltages;
    if (!planner.MotorData()) return voltages;
    // Tracking antennas run high speed on the step-track motors.
    TMotorSpeed wanted = planner.MotorSpeed();
    if (planner.MotorTracking() == mtTracking) {
        if (wanted == msHigh) wanted = msStepTrack;
        else if (wanted != msMedium) return voltages;
    }
    const TVynMotorDataList& motors = *planner.MotorData()->List();
    for (int i = 0; i < motors.Count(); ++i) {
        const TVynMotorData& m = *motors.Items(i);
        if (m.FSize == planner.AntennaSize() && m.FMotorSpeed == wanted) voltages.include(m.FVoltage);
    }
    return voltages;
}

// Without feed-heat data the list is empty. Otherwise it is either fhNo and fhYes, or only
// fhNotAvailableForSizeAndBand.
std::vector<TVyn2FeedHeater> feedHeaterChoices(const TVynPlannerController2& planner) {
    if (!planner.FeedHeat()) return {};
    if (planner.FeedHeat()->List()->heaterAvailable(planner.AntennaSize(), planner.Band())) return {fhNo, fhYes};
    return {fhNotAvailableForSizeAndBand};
}

// Hot-air de-icing is listed before anti-icing pads when both are available for the size.
std::vector<TDeIce> deIceChoices(const TVynPlannerController2& planner) {
    std::vector<TDeIce> out;
    if (planner.HotAirDeIceData() && planner.HotAirDeIceData()->List()->hasSize(planner.AntennaSize()))
        out.push_back(diHotAirDeicing);
    if (planner.AntiIcingData() && planner.AntiIcingData()->List()->hasSize(planner.AntennaSize()))
        out.push_back(diAntiIcingPads);
    return out;
}

TSet<TVyn2DeIceType> deIceTypeChoices(const TVynPlannerController2& planner) {
    TSet<TVyn2DeIceType> types;
    if (!planner.HotAirDeIceData()) return types;
    const THotAirDeIceList& systems = *planner.HotAirDeIceData()->List();
    for (int i = 0; i < systems.Count(); ++i)
        if (systems.Items(i)->FSize == planner.AntennaSize()) types.include(systems.Items(i)->FDeIce_Type);
    return types;
}

// Hot-air options are filtered by size and de-ice type, and those that include a feed heater get
// kIncludesFeedHeater appended. Pad options are filtered by size alone.
std::vector<std::string> deIceOptionChoices(const TVynPlannerController2& planner) {
    std::vector<std::string> out;
    if (planner.DeIce() == diHotAirDeicing && planner.HotAirDeIceData()) {
        const THotAirDeIceList& systems = *planner.HotAirDeIceData()->List();
        for (int i = 0; i < systems.Count(); ++i) {
            const THotAirDeIce& s = *systems.Items(i);
            if (s.FSize == planner.AntennaSize() && s.FDeIce_Type == planner.DeIceType())
                out.push_back(s.FFeedheater_Incl ? s.FHotair_deicing + kIncludesFeedHeater : s.FHotair_deicing);
        }
    } else if (planner.DeIce() == diAntiIcingPads && planner.AntiIcingData()) {
        const TAntiIceList& pads = *planner.AntiIcingData()->List();
        for (int i = 0; i < pads.Count(); ++i)
            if (pads.Items(i)->FSize == planner.AntennaSize()) out.push_back(pads.Items(i)->FAnti_Ice);
    }
    return out;
}

// The two controllers come from the pad row whose pads match the part number currently chosen
// under kDeIceOptions. Both are returned as stored.
std::vector<std::string> antiIceControllerChoices(const TVynPlannerController2& planner) {
    if (!planner.AntiIcingData()) return {};
    const TAntiIceList& pads = *planner.AntiIcingData()->List();
    const int index = pads.indexOfPads(planner.GetPartNumber(kDeIceOptions));
    if (index < 0) return {};
    return {pads.Items(index)->FAI_Controller1, pads.Items(index)->FAI_Controller2};
}

}  // namespace vyn
