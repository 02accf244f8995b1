// data_list_component.cpp - TKerrowDataListComponent.
#include <framework/persist/data_list_component.h>

#include <framework/base/paths.h>

namespace vyn {

// Implements the registration of the class; DataPath is the one field it adds to the base's
// published fields.
VYN_IMPLEMENT_CLASS(TKerrowDataListComponent, TYARVBaseListComponent) {
    b.field("DataPath", &TKerrowDataListComponent::FDataPath);
}

std::string TKerrowDataListComponent::GetPath() const {
    if (hasState(csDesigning)) return PathValue();
    // For rpDefaultPath the stored Path is normalized and appended to the application folder. Any
    // other DataPath ignores Path completely and answers the folder registryPath gives for that
    // value.
    if (FDataPath == rpDefaultPath) return appFolder() + normalizePath(PathValue());
    return registryPath(FDataPath);
}

void TKerrowDataListComponent::Assign(const TPersistent* source) {
    TYARVBaseListComponent::Assign(source);
    // The base copies FileName, Path, load folder and records. DataPath is copied only when the
    // source is also a data-list component; otherwise it keeps its own value.
    if (auto* other = as<TKerrowDataListComponent>(source)) FDataPath = other->FDataPath;
}

}  // namespace vyn
