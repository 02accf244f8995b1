// list_component.cpp - loading a data-list component's file.
#include <framework/persist/list_component.h>

#include <framework/base/format.h>
#include <framework/base/paths.h>
#include <framework/persist/app_paths.h>
#include <framework/persist/list_controller.h>

namespace vyn {

VYN_IMPLEMENT_CLASS(TYARVBaseListComponent, TComponent) {
    b.field("OnLoadError", &TYARVBaseListComponent::OnLoadError, ti::TLoadError());
    b.field("AutoLoad", &TYARVBaseListComponent::FAutoLoad).def(true);
    b.field("FileName", &TYARVBaseListComponent::FFileName, ti::TFileName());
    b.prop("Path", &TYARVBaseListComponent::GetPath, &TYARVBaseListComponent::SetPath);
    b.field("Required", &TYARVBaseListComponent::FRequired).def(false);
}

TYARVBaseListComponent::TYARVBaseListComponent(TComponent* owner) : TComponent(owner) {
    // The owner announced this component before it was one of ours, so tell
    // the owner's list controllers now.
    if (owner)
        for (int i = 0; i < owner->ComponentCount(); ++i)
            if (auto* controller = as<TYARVListController>(owner->Components(i))) controller->addList(this);
}

// removeList also clears the controller's current list if it was this one, so the controller never
// points at a destroyed component.
TYARVBaseListComponent::~TYARVBaseListComponent() {
    if (TComponent* owner = Owner())
        for (int i = 0; i < owner->ComponentCount(); ++i)
            if (auto* controller = as<TYARVListController>(owner->Components(i))) controller->removeList(this);
}

// Without a data list, the getters answer empty events and the setters below drop the handler
// silently.
TListStart TYARVBaseListComponent::GetListStartHandler() const {
    return FList ? FList->OnListStart : TListStart();
}

TListStatus TYARVBaseListComponent::GetStatusHandler() const { return FList ? FList->OnStatus : TListStatus(); }

void TYARVBaseListComponent::SetListStartHandler(const TListStart& handler) {
    if (FList) FList->OnListStart = handler;
}

void TYARVBaseListComponent::SetStatusHandler(const TListStatus& handler) {
    if (FList) FList->OnStatus = handler;
}

void TYARVBaseListComponent::DoStatus(int Number, int Count) {
    if (FList) FList->OnStatus(Number, Count);
}

void TYARVBaseListComponent::DoListStart(const std::string& FileName) {
    if (FList) FList->OnListStart(FileName);
}

std::string TYARVBaseListComponent::GetPath() const { return FPath; }

TYARVObjectList* TYARVBaseListComponent::GetList() const { return FList.get(); }

void TYARVBaseListComponent::DoLoadError(const std::string& Msg) { OnLoadError(this, Msg); }

void TYARVBaseListComponent::Load() {
    TYARVObjectList* list = GetList();
    if (!list) return;  // nothing to read into
    try {
        const std::string path = normalizePath(GetPath());
        // The application-folder candidate is tried first, so a file found there wins over one at
        // the path as given.
        const std::string inAppFolder = appFolder() + path + FFileName;
        const std::string asGiven = path + FFileName;
        if (FileExists(inAppFolder)) {
            list->LoadFromFile(inAppFolder);
            // The load folder changes here only when that folder exists; on the second branch it
            // is set unconditionally.
            if (DirectoryExists(ExtractFilePath(inAppFolder))) FLoadFolder = ExtractFilePath(inAppFolder);
        } else if (FileExists(asGiven)) {
            list->LoadFromFile(asGiven);
            FLoadFolder = ExtractFilePath(asGiven);
        } else {
            // The message names only FileName, not the folders that were tried.
            throw EFOpenError(Format("Cannot Find File \"%0s\"", {FFileName}));
        }
    } catch (const EFOpenError& e) {
        // A list that is not required may simply be absent.
        if (FRequired) DoLoadError(e.Message());
    } catch (const std::exception& e) {
        // Any other error is reported whether or not the list is Required. Records read before the
        // failure stay in the list.
        DoLoadError(e.what());
    }
}

void TYARVBaseListComponent::Loaded() {
    TComponent::Loaded();
    // Properties streamed in are in place by now, so FileName and Path are final when Load reads
    // them.
    if (FAutoLoad && !hasState(csDesigning)) Load();
}

void TYARVBaseListComponent::Assign(const TPersistent* source) {
    auto* other = as<TYARVBaseListComponent>(source);
    if (!other) {
        TComponent::Assign(source);
        return;
    }
    // A self-assignment would otherwise copy FList onto itself.
    if (other == this) return;
    FFileName = other->FFileName;
    FPath = other->FPath;
    FLoadFolder = other->FLoadFolder;
    // Records are copied only when both sides have a list. AutoLoad, Required and OnLoadError are
    // not copied.
    if (FList && other->FList) FList->Assign(other->FList.get());
}

}  // namespace vyn
