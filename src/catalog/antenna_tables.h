// antenna_tables.h - catalog tables of antennas and what fits each size: motors,
// antenna models, axis/polarization kits, feeds, motor accessories, mounts and
// type-approved systems.
#pragma once

#include <string>

#include <catalog/catalog_base.h>
#include <catalog/catalog_types.h>

namespace vyn {

// ---- "motors.dat" ----

class TVynMotorData : public TKerrowPart {
    VYN_CLASS(TVynMotorData)
public:
    void Clear() override;
    void Assign(const TPersistent* source) override;

    TAntennaSize FSize = as12MeterTamsel;
    TMotorSpeed FMotorSpeed = msFixed;
    TMotorVoltage FVoltage = mv208Volts;
};

class TVynMotorDataList : public TCatalogList<TVynMotorData, TKerrowPartList> {
    VYN_CLASS(TVynMotorDataList)
};

class TMotorData : public TCatalogListComponent<TVynMotorDataList> {
    VYN_CLASS(TMotorData)
public:
    using TCatalogListComponent::TCatalogListComponent;
};

// ---- "Antennas.dat" ----

/// An antenna model; its part number is the antenna's part number (column Antenna).
class TVynAntennaData : public TKerrowPart {
    VYN_CLASS(TVynAntennaData)
public:
    void Clear() override;
    void Assign(const TPersistent* source) override;

    TBands FBands;
    TVynAntennaMotorization FMotorized = TVynAntennaMotorization::Motorized;
    TMotorSpeeds FSpeed;
    TAntennaSize FSize = as12MeterTamsel;
    std::string FAnchorBoltKit;
    std::string FTemplate;
    TTypeApproved FTypeApproved;
};

class TVynAntennaDataList : public TCatalogList<TVynAntennaData, TKerrowPartList> {
    VYN_CLASS(TVynAntennaDataList)
public:
    /// Index of the first antenna whose part number equals `partNo` ignoring case; -1 when none.
    int indexOfAntenna(const std::string& partNo) const;
};

class TAntennaData : public TCatalogListComponent<TVynAntennaDataList> {
    VYN_CLASS(TAntennaData)
public:
    using TCatalogListComponent::TCatalogListComponent;
};

// ---- "Axis_pol_kits.dat" ----

class TAxisPolKit : public TYarvPersistent {
    VYN_CLASS(TAxisPolKit)
public:
    void Clear() override;
    void Assign(const TPersistent* source) override;

    TAntennaSize FSize = as12MeterTamsel;
    TBands FBands;
    int FPort = 2;
    std::string FXAXIS;
    std::string FXPOL;
};

class TAxisPolKitList : public TCatalogList<TAxisPolKit> {
    VYN_CLASS(TAxisPolKitList)
};

class TAxisPolKitData : public TCatalogListComponent<TAxisPolKitList> {
    VYN_CLASS(TAxisPolKitData)
public:
    using TCatalogListComponent::TCatalogListComponent;
};

// ---- "Feeds.dat" ----

class TVynFeedData : public TYarvPersistent {
    VYN_CLASS(TVynFeedData)
public:
    void Clear() override;
    void Assign(const TPersistent* source) override;

    TAntennaSize FSize = as12MeterTamsel;
    TBand FBand = TBand::C;
    int FPort = 0;
    TPolarization FPolarization = TPolarization::Circular;
    TReceiveTransmit FApplication = TReceiveTransmit::RX;
    std::string FFeed;
    std::string FLNASupportKit1;
    std::string FLNASupportKit2;
    std::string FLNA;
};

class TFeedDataList : public TCatalogList<TVynFeedData> {
    VYN_CLASS(TFeedDataList)
public:
    /// Index of the first feed whose Feed equals `feed` ignoring case; -1 when none.
    int indexOfFeed(const std::string& feed) const;
};

class TFeedData : public TCatalogListComponent<TFeedDataList> {
    VYN_CLASS(TFeedData)
public:
    using TCatalogListComponent::TCatalogListComponent;
};

// ---- "MotorAccess.dat" ----

/// Motor accessories of a size, one row for the tracking and one for the non-tracking set.
class TMotorAccessData : public TYarvPersistent {
    VYN_CLASS(TMotorAccessData)
public:
    void Clear() override;
    void Assign(const TPersistent* source) override;

    TAntennaSize FSize = as12MeterTamsel;
    bool FSatelliteTracking = false;
    std::string FLocalMotorControlKit;
    std::string FPolarizationDrive;
    std::string FController;
    std::string FResolveKit;
    std::string FRemoteControlCable;
};

class TMotorAccessDataList : public TCatalogList<TMotorAccessData> {
    VYN_CLASS(TMotorAccessDataList)
public:
    /// Whether some row is for `size`.
    bool hasSize(TAntennaSize size) const;
};

class TMotorAccess : public TCatalogListComponent<TMotorAccessDataList> {
    VYN_CLASS(TMotorAccess)
public:
    using TCatalogListComponent::TCatalogListComponent;
};

// ---- "Ant_Mount.dat" ----

class TAntennaMountData : public TYarvPersistent {
    VYN_CLASS(TAntennaMountData)
public:
    void Clear() override;
    void Assign(const TPersistent* source) override;

    TAntennaSize FSize = as12MeterTamsel;
    TPipeMount FMountOption = pmVerticalPipeMountAndFoot;
    std::string FPartNo;
};

class TAntennaMountsList : public TCatalogList<TAntennaMountData> {
    VYN_CLASS(TAntennaMountsList)
};

class TAntennaMounts : public TCatalogListComponent<TAntennaMountsList> {
    VYN_CLASS(TAntennaMounts)
public:
    using TCatalogListComponent::TCatalogListComponent;
};

// ---- "typeapproved.dat" ----

class TVynTypeApproved : public TYarvPersistent {
    VYN_CLASS(TVynTypeApproved)
public:
    void Clear() override;
    void Assign(const TPersistent* source) override;

    TAntennaSize FSize = as12MeterTamsel;
    TBand FBand = TBand::C;
    int FPort = 0;
    TReceiveTransmit FApplication = TReceiveTransmit::Unknown;
    std::string FPartNo;
};

class TTypeApprovedList : public TCatalogList<TVynTypeApproved> {
    VYN_CLASS(TTypeApprovedList)
public:
    /// Index of the first row whose PartNo equals `partNo` ignoring case; -1 when none.
    int indexOfPart(const std::string& partNo) const;
};

class TTypeApprovedData : public TCatalogListComponent<TTypeApprovedList> {
    VYN_CLASS(TTypeApprovedData)
public:
    using TCatalogListComponent::TCatalogListComponent;
};

}  // namespace vyn
