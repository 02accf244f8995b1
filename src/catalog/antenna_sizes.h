// antenna_sizes.h - the antenna-sizes table ("Antenna_Sizes.dat") and its
// process-wide registration, through which sizes turn into names and back.
#pragma once

#include <string>

#include <catalog/catalog_base.h>
#include <catalog/catalog_types.h>

namespace vyn {

/// One antenna size: its user-facing name, type approvals and whether it is offered.
class TDataAntennaSizes : public TYarvPersistent {
    VYN_CLASS(TDataAntennaSizes)
public:
    void Clear() override;
    void Assign(const TPersistent* source) override;

    std::string FAntenna;
    TTypeApproved FTypeApproved;
    TAntennaSize FSize = as12MeterTamsel;
    int FSortOrder = 0;
    bool FSupported = false;
};

class TAntennaSizesList : public TCatalogList<TDataAntennaSizes> {
    VYN_CLASS(TAntennaSizesList)
public:
    /// Index of the first row of `size`; -1 when none.
    int indexOfSize(TAntennaSize size) const;
    /// Index of the first row whose Antenna equals `name` ignoring case; -1 when none.
    int indexOfName(const std::string& name) const;
    /// Antenna of the row of `size`; empty when there is none.
    std::string nameOfSize(TAntennaSize size) const;
};

/// The first one to finish loading its stored properties becomes the
/// process-wide antenna-sizes table until it is destroyed.
class TAntennaSizesData : public TCatalogListComponent<TAntennaSizesList> {
    VYN_CLASS(TAntennaSizesData)
public:
    explicit TAntennaSizesData(TComponent* owner) : TCatalogListComponent(owner) {}
    ~TAntennaSizesData() override;

    void Loaded() override;
};

/// The registered antenna-sizes table; null while none is registered.
TAntennaSizesList* antennaSizes();
/// The component whose table is registered; null while none is.
TAntennaSizesData* antennaSizesComponent();

}  // namespace vyn
