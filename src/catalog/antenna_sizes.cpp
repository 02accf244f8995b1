// antenna_sizes.cpp - the antenna-sizes table and its process-wide registration.
#include <catalog/antenna_sizes.h>

#include <framework/base/text.h>
#include <framework/properties/assign_published.h>

namespace vyn {

// Publishes the five record fields under their column names; FSize is the field the list's size
// look-ups compare against.
VYN_IMPLEMENT_CLASS(TDataAntennaSizes, TYarvPersistent) {
    b.field("Antenna", &TDataAntennaSizes::FAntenna);
    b.field("TypeApproved", &TDataAntennaSizes::FTypeApproved);
    b.field("Size", &TDataAntennaSizes::FSize);
    b.field("SortOrder", &TDataAntennaSizes::FSortOrder);
    b.field("Supported", &TDataAntennaSizes::FSupported);
}
VYN_IMPLEMENT_CLASS(TAntennaSizesList, TVynDataList) {}
VYN_IMPLEMENT_CLASS(TAntennaSizesData, TYARVBaseListComponent) {}

namespace {

// A function-local static: one pointer for the whole process, null until a table finishes loading,
// and returned by reference so Loaded and the destructor can assign through it.
TAntennaSizesData*& registeredSizes() {
    static TAntennaSizesData* component = nullptr;
    return component;
}

}  // namespace

void TDataAntennaSizes::Clear() {
    FTypeApproved = {};
    FSize = as12MeterTamsel;
    FSortOrder = 0;
    FSupported = false;
}

void TDataAntennaSizes::Assign(const TPersistent* source) {
    if (!AssignPublished(*this, source)) TYarvPersistent::Assign(source);
}

// Linear search in file order, so when two rows share a size only the first is ever found.
int TAntennaSizesList::indexOfSize(TAntennaSize size) const {
    return findFirst([&](const TDataAntennaSizes& r) { return r.FSize == size; });
}

int TAntennaSizesList::indexOfName(const std::string& name) const {
    return findFirst([&](const TDataAntennaSizes& r) { return SameText(r.FAntenna, name); });
}

std::string TAntennaSizesList::nameOfSize(TAntennaSize size) const {
    const int index = indexOfSize(size);
    return index < 0 ? std::string() : Items(index)->FAntenna;
}

// Clears the registration only when this instance holds it; nothing else is registered in its
// place until another table runs Loaded.
TAntennaSizesData::~TAntennaSizesData() {
    if (registeredSizes() == this) registeredSizes() = nullptr;
}

// Registers before the base Loaded runs; a second table that loads while one is already registered
// stays unregistered.
void TAntennaSizesData::Loaded() {
    if (!registeredSizes()) registeredSizes() = this;
    TCatalogListComponent::Loaded();
}

TAntennaSizesList* antennaSizes() {
    TAntennaSizesData* component = registeredSizes();
    return component ? component->List() : nullptr;
}

TAntennaSizesData* antennaSizesComponent() { return registeredSizes(); }

}  // namespace vyn
