// accessory_tables.cpp - records, look-ups and components of the accessory tables.
#include <catalog/accessory_tables.h>

#include <framework/base/text.h>
#include <framework/properties/assign_published.h>

namespace vyn {

// Tables with a reset column restore those values in Clear before each line;
// the others keep the previous line's values for columns a line leaves out.

VYN_IMPLEMENT_CLASS(TFeedHeat, TYarvPersistent) {
    // A feed-heater row publishes three fields under these quoted names; the list and component
    // classes after it register none of their own.
    b.field("AntennaSize", &TFeedHeat::FAntennaSize);
    b.field("Bands", &TFeedHeat::FBands);
    b.field("PartNo", &TFeedHeat::FPartNo);
}
VYN_IMPLEMENT_CLASS(TFeedHeatList, TVynDataList) {}
VYN_IMPLEMENT_CLASS(TFeedHeatData, TYARVBaseListComponent) {}

// AssignPublished copies the published fields when it accepts the source; only when it returns
// false does TYarvPersistent::Assign handle the source instead. Every Assign in this file follows
// this pattern.
void TFeedHeat::Assign(const TPersistent* source) {
    if (!AssignPublished(*this, source)) TYarvPersistent::Assign(source);
}

// findFirst gives the index of the first row meeting the test, and any index of zero or more means
// a match. Example: rows (size A, bands {B1}) and (size A, bands {B2}) give true for (A, B2)
// through the second row, and false for (C, B1) since no row has size C.
bool TFeedHeatList::heaterAvailable(TAntennaSize size, TBand band) const {
    return findFirst([&](const TFeedHeat& r) { return r.FAntennaSize == size && r.FBands.contains(band); }) >= 0;
}

// Published as Size here, where the feed-heater row uses AntennaSize for the same kind of value.
VYN_IMPLEMENT_CLASS(TSTDOptionsData, TYarvPersistent) {
    b.field("Size", &TSTDOptionsData::FSize);
    b.field("Bands", &TSTDOptionsData::FBands);
    b.field("PartNo", &TSTDOptionsData::FPartNo);
}
VYN_IMPLEMENT_CLASS(TSTDOptionsDataList, TVynDataList) {}
VYN_IMPLEMENT_CLASS(TSTDOptions, TYARVBaseListComponent) {}

// Unlike TFeedHeat, this row resets itself: ResetPublished is applied to the whole record.
void TSTDOptionsData::Clear() {
    ResetPublished(*this);
}

void TSTDOptionsData::Assign(const TPersistent* source) {
    if (!AssignPublished(*this, source)) TYarvPersistent::Assign(source);
}

// Only two columns: the size and its text of spare categories.
VYN_IMPLEMENT_CLASS(TSTDSparesData, TYarvPersistent) {
    b.field("Size", &TSTDSparesData::FSize);
    b.field("Lom_Spare_Cats", &TSTDSparesData::FLom_Spare_Cats);
}
VYN_IMPLEMENT_CLASS(TSTDSparesDataList, TVynDataList) {}
VYN_IMPLEMENT_CLASS(TSTDSpares, TYARVBaseListComponent) {}

void TSTDSparesData::Clear() {
    ResetPublished(*this);
}

void TSTDSparesData::Assign(const TPersistent* source) {
    if (!AssignPublished(*this, source)) TYarvPersistent::Assign(source);
}

// Returns the first row with this size; later rows of the same size are never reached by this
// lookup.
int TSTDSparesDataList::indexOfSize(TAntennaSize size) const {
    return findFirst([&](const TSTDSparesData& r) { return r.FSize == size; });
}

// Ten published fields; Band holds a TBands set, so one cable row can cover several bands.
VYN_IMPLEMENT_CLASS(TIFLCable, TYarvPersistent) {
    b.field("CableType", &TIFLCable::FCableType);
    b.field("Band", &TIFLCable::FBand);
    b.field("Cable", &TIFLCable::FCable);
    b.field("Connector", &TIFLCable::FConnector);
    b.field("Tool", &TIFLCable::FTool);
    b.field("Grounding", &TIFLCable::FGrounding);
    b.field("CableTie", &TIFLCable::FCableTie);
    b.field("Angle_Adpapter_Kit", &TIFLCable::FAngle_Adpapter_Kit);
    b.field("Hanger_Kit", &TIFLCable::FHanger_Kit);
    b.field("WallRoof_FeedThru", &TIFLCable::FWallRoof_FeedThru);
}
VYN_IMPLEMENT_CLASS(TIFLCableList, TVynDataList) {}
VYN_IMPLEMENT_CLASS(TIFLCableData, TYARVBaseListComponent) {}

void TIFLCable::Clear() {
    ResetPublished(*this);
}

void TIFLCable::Assign(const TPersistent* source) {
    if (!AssignPublished(*this, source)) TYarvPersistent::Assign(source);
}

// Seven text columns and no size or band, so nothing here selects a dehydrator row by antenna.
VYN_IMPLEMENT_CLASS(TDehydrator, TYarvPersistent) {
    b.field("Dehydrator_115V", &TDehydrator::FDehydrator_115V);
    b.field("Dehydrator_220V", &TDehydrator::FDehydrator_220V);
    b.field("Tubing", &TDehydrator::FTubing);
    b.field("Regulator", &TDehydrator::FRegulator);
    b.field("Manifold_4P", &TDehydrator::FManifold_4P);
    b.field("PressureInlet", &TDehydrator::FPressureInlet);
    b.field("Dessicator", &TDehydrator::FDessicator);
}
VYN_IMPLEMENT_CLASS(TDehydratorList, TVynDataList) {}
VYN_IMPLEMENT_CLASS(TDehydratorData, TYARVBaseListComponent) {}

// Rows of this table are reset through ResetPublished, as the STD options, spares and IFL cable
// rows are.
void TDehydrator::Clear() {
    ResetPublished(*this);
}

void TDehydrator::Assign(const TPersistent* source) {
    if (!AssignPublished(*this, source)) TYarvPersistent::Assign(source);
}

// The SnowShields, AntiIce, HotAirDeIce and AntennaIFL rows have no Clear override here, so they
// keep whatever the base class does.
VYN_IMPLEMENT_CLASS(TSnowShields, TYarvPersistent) {
    b.field("Size", &TSnowShields::FSize);
    b.field("SnowShield", &TSnowShields::FSnowShield);
    b.field("Controller", &TSnowShields::FController);
}
VYN_IMPLEMENT_CLASS(TSnowShieldsList, TVynDataList) {}
VYN_IMPLEMENT_CLASS(TSnowShieldsData, TYARVBaseListComponent) {}

void TSnowShields::Assign(const TPersistent* source) {
    if (!AssignPublished(*this, source)) TYarvPersistent::Assign(source);
}

// Compares with SameText, so "ab-1" finds a row holding "AB-1"; only the SnowShield column is
// searched, not Controller.
int TSnowShieldsList::indexOfShield(const std::string& partNo) const {
    return findFirst([&](const TSnowShields& r) { return SameText(r.FSnowShield, partNo); });
}

VYN_IMPLEMENT_CLASS(TAntiIce, TYarvPersistent) {
    b.field("Size", &TAntiIce::FSize);
    b.field("Anti_Ice", &TAntiIce::FAnti_Ice);
    b.field("AI_Controller1", &TAntiIce::FAI_Controller1);
    b.field("AI_Controller2", &TAntiIce::FAI_Controller2);
}
VYN_IMPLEMENT_CLASS(TAntiIceList, TVynDataList) {}
VYN_IMPLEMENT_CLASS(TAntiIceData, TYARVBaseListComponent) {}

void TAntiIce::Assign(const TPersistent* source) {
    if (!AssignPublished(*this, source)) TYarvPersistent::Assign(source);
}

// True when any row has this size; the pads and controller columns play no part.
bool TAntiIceList::hasSize(TAntennaSize size) const {
    return findFirst([&](const TAntiIce& r) { return r.FSize == size; }) >= 0;
}

int TAntiIceList::indexOfPads(const std::string& partNo) const {
    return findFirst([&](const TAntiIce& r) { return SameText(r.FAnti_Ice, partNo); });
}

VYN_IMPLEMENT_CLASS(THotAirDeIce, TYarvPersistent) {
    b.field("Size", &THotAirDeIce::FSize);
    b.field("Hotair_deicing", &THotAirDeIce::FHotair_deicing);
    b.field("Feedheater_Incl", &THotAirDeIce::FFeedheater_Incl);
    b.field("DeIce_Type", &THotAirDeIce::FDeIce_Type);
}
VYN_IMPLEMENT_CLASS(THotAirDeIceList, TVynDataList) {}
VYN_IMPLEMENT_CLASS(THotAirDeIceData, TYARVBaseListComponent) {}

void THotAirDeIce::Assign(const TPersistent* source) {
    if (!AssignPublished(*this, source)) TYarvPersistent::Assign(source);
}

// Same test as TAntiIceList::hasSize, over the hot-air table.
bool THotAirDeIceList::hasSize(TAntennaSize size) const {
    return findFirst([&](const THotAirDeIce& r) { return r.FSize == size; }) >= 0;
}

int THotAirDeIceList::indexOfSystem(const std::string& partNo) const {
    return findFirst([&](const THotAirDeIce& r) { return SameText(r.FHotair_deicing, partNo); });
}

// One row per size stating, through the IFLCable bool, whether that size has an IFL section.
VYN_IMPLEMENT_CLASS(TAntennaIFL, TYarvPersistent) {
    b.field("Size", &TAntennaIFL::FSize);
    b.field("IFLCable", &TAntennaIFL::FIFLCable);
}
VYN_IMPLEMENT_CLASS(TAntennaIFLList, TVynDataList) {}
VYN_IMPLEMENT_CLASS(TAntennaIFLData, TYARVBaseListComponent) {}

void TAntennaIFL::Assign(const TPersistent* source) {
    if (!AssignPublished(*this, source)) TYarvPersistent::Assign(source);
}

// First row of this size, as in TSTDSparesDataList::indexOfSize.
int TAntennaIFLList::indexOfSize(TAntennaSize size) const {
    return findFirst([&](const TAntennaIFL& r) { return r.FSize == size; });
}

// Only the record is registered; no list or component class for it appears in this file.
VYN_IMPLEMENT_CLASS(TAntHeatData, TYarvPersistent) {
    b.field("AntennaSize", &TAntHeatData::FAntennaSize);
    b.field("FeedHeatIncl", &TAntHeatData::FFeedHeatIncl);
    b.field("ReflectorHeater", &TAntHeatData::FReflectorHeater);
}

// Copies the three heating fields by the same published-first rule.
void TAntHeatData::Assign(const TPersistent* source) {
    if (!AssignPublished(*this, source)) TYarvPersistent::Assign(source);
}

}  // namespace vyn
