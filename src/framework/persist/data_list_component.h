// data_list_component.h - TKerrowDataListComponent: a list component whose folder
// is the application folder or a folder named in the per-user settings.
#pragma once

#include <framework/persist/app_paths.h>
#include <framework/persist/list_component.h>

namespace vyn {

class TKerrowDataListComponent : public TYARVBaseListComponent {
    VYN_CLASS(TKerrowDataListComponent)
public:
    explicit TKerrowDataListComponent(TComponent* owner) : TYARVBaseListComponent(owner) {}

    /// At design time the Path value. At run time: for rpDefaultPath the
    /// application folder followed by Path; otherwise the folder read for
    /// DataPath at start-up (Path is then not used).
    std::string GetPath() const override;
    /// Also copies DataPath from another TKerrowDataListComponent.
    void Assign(const TPersistent* source) override;

    TRegistryPaths DataPath() const { return FDataPath; }
    void SetDataPath(TRegistryPaths path) { FDataPath = path; }

private:
    TRegistryPaths FDataPath = rpDefaultPath;
};

}  // namespace vyn
