// list_controller.cpp - loading the data lists at start-up.
#include <framework/persist/list_controller.h>

#include <algorithm>

#include <framework/persist/list_component.h>

namespace vyn {

VYN_IMPLEMENT_CLASS(TYARVListController, TComponent) {
    b.field("MultiThreaded", &TYARVListController::FMultiThreaded);
    b.field("OnStatus", &TYARVListController::OnStatus, ti::TListStatus());
    b.field("OnListStart", &TYARVListController::OnListStart, ti::TListStartLoad());
}

TYARVListController::TYARVListController(TComponent* owner) : TComponent(owner) {
    if (owner)
        for (int i = 0; i < owner->ComponentCount(); ++i)
            if (auto* list = as<TYARVBaseListComponent>(owner->Components(i))) addList(list);
}

TYARVListController::~TYARVListController() {
    // The handlers installed on the lists refer to this controller; a list that
    // outlives it must not call them.
    for (auto* list : FLists) releaseList(list);
}

void TYARVListController::releaseList(TYARVBaseListComponent* list) {
    if (list->OnLoadError.method().Data == this) list->OnLoadError.clear();
    if (list->GetListStartHandler().method().Data == this) list->SetListStartHandler(TListStart());
}

void TYARVListController::addList(TYARVBaseListComponent* list) {
    if (!list || std::find(FLists.begin(), FLists.end(), list) != FLists.end()) return;
    FLists.push_back(list);
    // An owner that destroys its components tells no sibling; the list's own
    // removal notice still reaches this controller.
    list->FreeNotification(this);
}

void TYARVListController::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation == TOperation::opInsert) {
        // A list component being constructed is not one yet; it registers itself.
        if (auto* list = as<TYARVBaseListComponent>(component)) addList(list);
        return;
    }
    // A list component leaving the owner, or destroyed without one.
    std::erase_if(FLists, [component](TYARVBaseListComponent* l) { return l == component; });
    // An error line must not keep pointing at a component that is gone.
    for (int i = 0; i < FLoadErrors.Count(); ++i)
        if (FLoadErrors.Objects(i) == component) FLoadErrors.PutObject(i, nullptr);
}

void TYARVListController::removeList(TYARVBaseListComponent* list) {
    std::erase(FLists, list);
    if (FCurrent == list) FCurrent = nullptr;
}

void TYARVListController::LoadLists() {
    const TYARVListComponents lists = FLists;  // a load may add or remove components
    FFiles = static_cast<int>(std::count_if(lists.begin(), lists.end(), [](auto* l) { return !l->AutoLoad(); }));
    FFileNo = 0;
    for (TYARVBaseListComponent* list : lists) {
        if (std::find(FLists.begin(), FLists.end(), list) == FLists.end()) continue;  // removed meanwhile
        if (list->AutoLoad()) continue;
        ++FFileNo;
        FCurrent = list;
        list->OnLoadError.set(
            [this](TObject* sender, const std::string& msg) { FLoadErrors.AddObject(msg, sender); }, this,
            "ListLoadError");
        list->SetStatusHandler(OnStatus);
        list->SetListStartHandler(TListStart(
            [this, list](const std::string&) { OnListStart(list->FileName(), FFileNo, FFiles); }, this,
            "ListStart"));
        list->Load();
    }
    FCurrent = nullptr;
}

}  // namespace vyn
