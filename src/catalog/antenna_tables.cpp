// antenna_tables.cpp - records, look-ups and components of the antenna tables.
#include <catalog/antenna_tables.h>

#include <framework/base/text.h>
#include <framework/properties/assign_published.h>

namespace vyn {

// Columns are published in file order; reset values are restored by Clear
// before each record line.

VYN_IMPLEMENT_CLASS(TVynMotorData, TKerrowPart) {
    // PartNo is published last and through TKerrowPart's getter and setter, so a value read from
    // the file goes through SetPartNo and its change notification.
    b.field("Size", &TVynMotorData::FSize);
    b.field("MotorSpeed", &TVynMotorData::FMotorSpeed);
    b.field("Voltage", &TVynMotorData::FVoltage);
    b.prop("PartNo", &TKerrowPart::PartNo, &TKerrowPart::SetPartNo);
}
VYN_IMPLEMENT_CLASS(TVynMotorDataList, TKerrowPartList) {}
VYN_IMPLEMENT_CLASS(TMotorData, TYARVBaseListComponent) {}

void TVynMotorData::Clear() {
    FSize = as12MeterTamsel;
    FMotorSpeed = msFixed;
    FVoltage = mv208Volts;
}

// The base Assign runs first and copies the part number when the source is a TKerrowPart; the
// published fields are then copied whatever AssignPublished returns.
void TVynMotorData::Assign(const TPersistent* source) {
    TKerrowPart::Assign(source);
    AssignPublished(*this, source);
}

// The part number is published here under the column name "Antenna" and in third place, between
// Motorized and Speed, rather than under "PartNo".
VYN_IMPLEMENT_CLASS(TVynAntennaData, TKerrowPart) {
    b.field("Bands", &TVynAntennaData::FBands);
    b.field("Motorized", &TVynAntennaData::FMotorized);
    b.prop("Antenna", &TKerrowPart::PartNo, &TKerrowPart::SetPartNo);
    b.field("Speed", &TVynAntennaData::FSpeed);
    b.field("Size", &TVynAntennaData::FSize);
    b.field("AnchorBoltKit", &TVynAntennaData::FAnchorBoltKit);
    b.field("Template", &TVynAntennaData::FTemplate);
    b.field("TypeApproved", &TVynAntennaData::FTypeApproved);
}
VYN_IMPLEMENT_CLASS(TVynAntennaDataList, TKerrowPartList) {}
VYN_IMPLEMENT_CLASS(TAntennaData, TYARVBaseListComponent) {}

// Empties the band, speed and approval sets and the kit and template texts, and puts the size back
// to the header's default.
void TVynAntennaData::Clear() {
    FBands = {};
    FSpeed = {};
    FSize = as12MeterTamsel;
    FAnchorBoltKit.clear();
    FTemplate.clear();
    FTypeApproved = {};
}

void TVynAntennaData::Assign(const TPersistent* source) {
    TKerrowPart::Assign(source);
    AssignPublished(*this, source);
}

// Matches against the part number, which this record publishes as its Antenna column; the
// comparison ignores case and the first match in file order wins.
int TVynAntennaDataList::indexOfAntenna(const std::string& partNo) const {
    return findFirst([&](const TVynAntennaData& r) { return SameText(r.PartNo(), partNo); });
}

VYN_IMPLEMENT_CLASS(TAxisPolKit, TYarvPersistent) {
    b.field("Size", &TAxisPolKit::FSize);
    b.field("Bands", &TAxisPolKit::FBands);
    b.field("Port", &TAxisPolKit::FPort);
    b.field("XAXIS", &TAxisPolKit::FXAXIS);
    b.field("XPOL", &TAxisPolKit::FXPOL);
}
VYN_IMPLEMENT_CLASS(TAxisPolKitList, TVynDataList) {}
VYN_IMPLEMENT_CLASS(TAxisPolKitData, TYARVBaseListComponent) {}

// Resets to the same values the member initializers give, so a cleared record equals a newly made
// one.
void TAxisPolKit::Clear() {
    FSize = as12MeterTamsel;
    FBands = {};
    FPort = 2;  // files without a Port column describe two-port kits
    FXAXIS.clear();
    FXPOL.clear();
}

// Falls back to TYarvPersistent::Assign only when AssignPublished returns false.
void TAxisPolKit::Assign(const TPersistent* source) {
    if (!AssignPublished(*this, source)) TYarvPersistent::Assign(source);
}

// Nine columns are published; Feed is the one the list searches, through indexOfFeed.
VYN_IMPLEMENT_CLASS(TVynFeedData, TYarvPersistent) {
    b.field("Size", &TVynFeedData::FSize);
    b.field("Band", &TVynFeedData::FBand);
    b.field("Port", &TVynFeedData::FPort);
    b.field("Polarization", &TVynFeedData::FPolarization);
    b.field("Application", &TVynFeedData::FApplication);
    b.field("Feed", &TVynFeedData::FFeed);
    b.field("LNASupportKit1", &TVynFeedData::FLNASupportKit1);
    b.field("LNASupportKit2", &TVynFeedData::FLNASupportKit2);
    b.field("LNA", &TVynFeedData::FLNA);
}
VYN_IMPLEMENT_CLASS(TFeedDataList, TVynDataList) {}
VYN_IMPLEMENT_CLASS(TFeedData, TYARVBaseListComponent) {}

// FPort returns to 0 here, while axis/pol kit records reset theirs to 2; size and band go back to
// as12MeterTamsel and TBand::C.
void TVynFeedData::Clear() {
    FSize = as12MeterTamsel;
    FBand = TBand::C;
    FPort = 0;
    // Files without these columns list circular receive-only feeds.
    FPolarization = TPolarization::Circular;
    FApplication = TReceiveTransmit::RX;
    FFeed.clear();
    FLNASupportKit1.clear();
    FLNASupportKit2.clear();
    FLNA.clear();
}

void TVynFeedData::Assign(const TPersistent* source) {
    if (!AssignPublished(*this, source)) TYarvPersistent::Assign(source);
}

// Case-insensitive match on the Feed column; a later row with the same feed text is never
// returned.
int TFeedDataList::indexOfFeed(const std::string& feed) const {
    return findFirst([&](const TVynFeedData& r) { return SameText(r.FFeed, feed); });
}

VYN_IMPLEMENT_CLASS(TMotorAccessData, TYarvPersistent) {
    b.field("Size", &TMotorAccessData::FSize);
    b.field("SatelliteTracking", &TMotorAccessData::FSatelliteTracking);
    b.field("LocalMotorControlKit", &TMotorAccessData::FLocalMotorControlKit);
    b.field("PolarizationDrive", &TMotorAccessData::FPolarizationDrive);
    b.field("Controller", &TMotorAccessData::FController);
    b.field("ResolveKit", &TMotorAccessData::FResolveKit);
    b.field("RemoteControlCable", &TMotorAccessData::FRemoteControlCable);
}
VYN_IMPLEMENT_CLASS(TMotorAccessDataList, TVynDataList) {}
VYN_IMPLEMENT_CLASS(TMotorAccess, TYARVBaseListComponent) {}

// The reset of every field is left to ResetPublished instead of being written out field by field
// as the records above do.
void TMotorAccessData::Clear() {
    ResetPublished(*this);
}

void TMotorAccessData::Assign(const TPersistent* source) {
    if (!AssignPublished(*this, source)) TYarvPersistent::Assign(source);
}

// Only the size is compared, so a size with just one of its tracking and non-tracking rows still
// counts as present; an empty list gives false.
bool TMotorAccessDataList::hasSize(TAntennaSize size) const {
    return findFirst([&](const TMotorAccessData& r) { return r.FSize == size; }) >= 0;
}

// Publishes size, mount option and part number; the part number here is a plain string field, not
// the TKerrowPart property.
VYN_IMPLEMENT_CLASS(TAntennaMountData, TYarvPersistent) {
    b.field("Size", &TAntennaMountData::FSize);
    b.field("MountOption", &TAntennaMountData::FMountOption);
    b.field("PartNo", &TAntennaMountData::FPartNo);
}
VYN_IMPLEMENT_CLASS(TAntennaMountsList, TVynDataList) {}
VYN_IMPLEMENT_CLASS(TAntennaMounts, TYARVBaseListComponent) {}

void TAntennaMountData::Clear() {
    ResetPublished(*this);
}

void TAntennaMountData::Assign(const TPersistent* source) {
    if (!AssignPublished(*this, source)) TYarvPersistent::Assign(source);
}

// Application defaults to TReceiveTransmit::Unknown in the header, unlike the feed record's RX.
VYN_IMPLEMENT_CLASS(TVynTypeApproved, TYarvPersistent) {
    b.field("Size", &TVynTypeApproved::FSize);
    b.field("Band", &TVynTypeApproved::FBand);
    b.field("Port", &TVynTypeApproved::FPort);
    b.field("Application", &TVynTypeApproved::FApplication);
    b.field("PartNo", &TVynTypeApproved::FPartNo);
}
VYN_IMPLEMENT_CLASS(TTypeApprovedList, TVynDataList) {}
VYN_IMPLEMENT_CLASS(TTypeApprovedData, TYARVBaseListComponent) {}

void TVynTypeApproved::Clear() {
    ResetPublished(*this);
}

void TVynTypeApproved::Assign(const TPersistent* source) {
    if (!AssignPublished(*this, source)) TYarvPersistent::Assign(source);
}

// Uses the same first-match search as the other lists, so duplicate part numbers resolve to the
// earliest row.
int TTypeApprovedList::indexOfPart(const std::string& partNo) const {
    return findFirst([&](const TVynTypeApproved& r) { return SameText(r.FPartNo, partNo); });
}

}  // namespace vyn
