// accessory_tables.h - catalog tables of accessories: feed heaters, standard
// options and spares, interfacility-link cables, dehydrators, snow shields,
// anti-icing pads, hot-air de-icing and the sizes offering an IFL section.
#pragma once

#include <string>

#include <catalog/catalog_base.h>
#include <catalog/catalog_types.h>

namespace vyn {

// ---- "FeedHeat.dat" ----

class TFeedHeat : public TYarvPersistent {
    // VYN_CLASS pairs with the VYN_IMPLEMENT_CLASS block in accessory_tables.cpp that lists this
    // class's published fields.
    VYN_CLASS(TFeedHeat)
public:
    void Assign(const TPersistent* source) override;

    // Starts as as12MeterTamsel; TFeedHeat declares no Clear, so any reset between rows is left to
    // the base class.
    TAntennaSize FAntennaSize = as12MeterTamsel;
    // A set of bands; heaterAvailable asks whether it contains one band.
    TBands FBands;
    std::string FPartNo;
};

// TCatalogList supplies findFirst, on which the lookup below is built.
class TFeedHeatList : public TCatalogList<TFeedHeat> {
    VYN_CLASS(TFeedHeatList)
public:
    /// Whether a row of `size` has `band` among its Bands.
    bool heaterAvailable(TAntennaSize size, TBand band) const;
};

// Component wrapper around the list; it takes its base class's constructors unchanged.
class TFeedHeatData : public TCatalogListComponent<TFeedHeatList> {
    VYN_CLASS(TFeedHeatData)
public:
    using TCatalogListComponent::TCatalogListComponent;
};

// ---- "STD_Options.dat" ----

class TSTDOptionsData : public TYarvPersistent {
    VYN_CLASS(TSTDOptionsData)
public:
    // Of the rows in this header, only this one, TSTDSparesData, TIFLCable and TDehydrator
    // override Clear.
    void Clear() override;
    void Assign(const TPersistent* source) override;

    // Published as Size, not AntennaSize as in TFeedHeat, though both hold a TAntennaSize.
    TAntennaSize FSize = as12MeterTamsel;
    TBands FBands;
    std::string FPartNo;
};

// Adds no lookup to TCatalogList.
class TSTDOptionsDataList : public TCatalogList<TSTDOptionsData> {
    VYN_CLASS(TSTDOptionsDataList)
};

class TSTDOptions : public TCatalogListComponent<TSTDOptionsDataList> {
    VYN_CLASS(TSTDOptions)
public:
    using TCatalogListComponent::TCatalogListComponent;
};

// ---- "STD_Spares.dat" ----

class TSTDSparesData : public TYarvPersistent {
    VYN_CLASS(TSTDSparesData)
public:
    void Clear() override;
    void Assign(const TPersistent* source) override;

    // Key for indexOfSize; rows sharing a size are matched only at the first.
    TAntennaSize FSize = as12MeterTamsel;
    /// Comma-separated category names below the size's node of the product database.
    std::string FLom_Spare_Cats;
};

class TSTDSparesDataList : public TCatalogList<TSTDSparesData> {
    VYN_CLASS(TSTDSparesDataList)
public:
    // Index of the first row with this size, by findFirst; none found gives a negative result.
    int indexOfSize(TAntennaSize size) const;
};

class TSTDSpares : public TCatalogListComponent<TSTDSparesDataList> {
    VYN_CLASS(TSTDSpares)
public:
    using TCatalogListComponent::TCatalogListComponent;
};

// ---- "IFL_Cable.dat" ----

class TIFLCable : public TYarvPersistent {
    VYN_CLASS(TIFLCable)
public:
    void Clear() override;
    void Assign(const TPersistent* source) override;

    // Starts as ctTransmit until the CableType column sets it.
    TCableType FCableType = ctTransmit;
    // Named in the singular but typed as a set, so one row can list several bands.
    TBands FBand;
    std::string FCable;
    std::string FConnector;
    std::string FTool;
    std::string FGrounding;
    std::string FCableTie;
    std::string FAngle_Adpapter_Kit;
    std::string FHanger_Kit;
    std::string FWallRoof_FeedThru;
};

class TIFLCableList : public TCatalogList<TIFLCable> {
    VYN_CLASS(TIFLCableList)
};

class TIFLCableData : public TCatalogListComponent<TIFLCableList> {
    VYN_CLASS(TIFLCableData)
public:
    using TCatalogListComponent::TCatalogListComponent;
};

// ---- "Dehydrators.dat" ----

class TDehydrator : public TYarvPersistent {
    VYN_CLASS(TDehydrator)
public:
    void Clear() override;
    void Assign(const TPersistent* source) override;

    // All seven columns are plain strings; the record carries no size or band key.
    std::string FDehydrator_115V;
    std::string FDehydrator_220V;
    std::string FTubing;
    std::string FRegulator;
    std::string FManifold_4P;
    std::string FPressureInlet;
    std::string FDessicator;
};

class TDehydratorList : public TCatalogList<TDehydrator> {
    VYN_CLASS(TDehydratorList)
};

class TDehydratorData : public TCatalogListComponent<TDehydratorList> {
    VYN_CLASS(TDehydratorData)
public:
    using TCatalogListComponent::TCatalogListComponent;
};

// ---- "SnowShields.dat" ----

class TSnowShields : public TYarvPersistent {
    VYN_CLASS(TSnowShields)
public:
    void Assign(const TPersistent* source) override;

    // Published as Size; not searched by indexOfShield, which matches on FSnowShield only.
    TAntennaSize FSize = as12MeterTamsel;
    std::string FSnowShield;
    /// Part-number pattern of the shield's controller cable (holds "(*)").
    std::string FController;
};

class TSnowShieldsList : public TCatalogList<TSnowShields> {
    VYN_CLASS(TSnowShieldsList)
public:
    // First row whose SnowShield equals partNo ignoring case, via SameText.
    int indexOfShield(const std::string& partNo) const;
};

class TSnowShieldsData : public TCatalogListComponent<TSnowShieldsList> {
    VYN_CLASS(TSnowShieldsData)
public:
    using TCatalogListComponent::TCatalogListComponent;
};

// ---- "Anti_Ice.dat" ----

class TAntiIce : public TYarvPersistent {
    VYN_CLASS(TAntiIce)
public:
    void Assign(const TPersistent* source) override;

    // The only field hasSize looks at.
    TAntennaSize FSize = as12MeterTamsel;
    std::string FAnti_Ice;
    std::string FAI_Controller1;
    std::string FAI_Controller2;
};

class TAntiIceList : public TCatalogList<TAntiIce> {
    VYN_CLASS(TAntiIceList)
public:
    // Whether any row has this size.
    bool hasSize(TAntennaSize size) const;
    /// Index of the first row whose Anti_Ice equals `partNo` ignoring case; -1 when none.
    int indexOfPads(const std::string& partNo) const;
};

class TAntiIceData : public TCatalogListComponent<TAntiIceList> {
    VYN_CLASS(TAntiIceData)
public:
    using TCatalogListComponent::TCatalogListComponent;
};

// ---- "HotAir_DeIce.dat" ----

class THotAirDeIce : public TYarvPersistent {
    VYN_CLASS(THotAirDeIce)
public:
    void Assign(const TPersistent* source) override;

    TAntennaSize FSize = as12MeterTamsel;
    std::string FHotair_deicing;
    // Published as Feedheater_Incl; false until a row sets it.
    bool FFeedheater_Incl = false;
    // Published as DeIce_Type, starting at ditWaltonElectric.
    TVyn2DeIceType FDeIce_Type = ditWaltonElectric;
};

class THotAirDeIceList : public TCatalogList<THotAirDeIce> {
    VYN_CLASS(THotAirDeIceList)
public:
    // Whether any row has this size; FHotair_deicing and the other columns are ignored.
    bool hasSize(TAntennaSize size) const;
    /// Index of the first row whose Hotair_deicing equals `partNo` ignoring case; -1 when none.
    int indexOfSystem(const std::string& partNo) const;
};

class THotAirDeIceData : public TCatalogListComponent<THotAirDeIceList> {
    VYN_CLASS(THotAirDeIceData)
public:
    using TCatalogListComponent::TCatalogListComponent;
};

// ---- "ant_ifl.dat" ----

class TAntennaIFL : public TYarvPersistent {
    VYN_CLASS(TAntennaIFL)
public:
    void Assign(const TPersistent* source) override;

    // The key for indexOfSize, matched by equality at the first row found.
    TAntennaSize FSize = as12MeterTamsel;
    // Published as IFLCable: whether this size offers an IFL section; false unless set.
    bool FIFLCable = false;
};

class TAntennaIFLList : public TCatalogList<TAntennaIFL> {
    VYN_CLASS(TAntennaIFLList)
public:
    // Same first-match rule as TSTDSparesDataList::indexOfSize.
    int indexOfSize(TAntennaSize size) const;
};

class TAntennaIFLData : public TCatalogListComponent<TAntennaIFLList> {
    VYN_CLASS(TAntennaIFLData)
public:
    using TCatalogListComponent::TCatalogListComponent;
};

/// Antenna heating per size. It has no table of its own; its fields carry
/// catalog editor registrations.
class TAntHeatData : public TYarvPersistent {
    VYN_CLASS(TAntHeatData)
public:
    void Assign(const TPersistent* source) override;

    // Published as AntennaSize, as in TFeedHeat, not Size.
    TAntennaSize FAntennaSize = as12MeterTamsel;
    bool FFeedHeatIncl = false;
    // Starts as rhHalfElectic until a ReflectorHeater value is assigned.
    TVyn2ReflectorHeater FReflectorHeater = rhHalfElectic;
};

}  // namespace vyn
