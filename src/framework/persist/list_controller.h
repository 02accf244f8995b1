// list_controller.h - TYARVListController: loads its owner's data-list
// components one after the other and collects their load errors.
#pragma once

#include <vector>

#include <framework/persist/list_events.h>
#include <framework/properties/object.h>
#include <framework/properties/string_list.h>

namespace vyn {

class TYARVBaseListComponent;

/// The data-list components a controller manages, in the owner's order, each once.
using TYARVListComponents = std::vector<TYARVBaseListComponent*>;

class TYARVListController : public TComponent {
    VYN_CLASS(TYARVListController)
public:
    explicit TYARVListController(TComponent* owner);
    ~TYARVListController() override;

    /// Loads every managed list whose AutoLoad is false, in order, on this thread.
    /// Each list's OnLoadError is replaced by a handler that adds the message to
    /// LoadErrors with the list as the line's object.
    void LoadLists();

    const TYARVListComponents& Lists() const { return FLists; }
    /// One line per failed list: its message, with the list component as object.
    TStringList& LoadErrors() { return FLoadErrors; }
    const TStringList& LoadErrors() const { return FLoadErrors; }

    /// Stored only: loading always runs on the calling thread.
    bool MultiThreaded() const { return FMultiThreaded; }
    void SetMultiThreaded(bool on) { FMultiThreaded = on; }

    /// Adds a data-list component of the owner (once); list components call it
    /// when they are created.
    void addList(TYARVBaseListComponent* list);
    /// Forgets a list component; it calls this when it is destroyed.
    void removeList(TYARVBaseListComponent* list);

    TListStatus OnStatus;
    TListStartLoad OnListStart;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    void releaseList(TYARVBaseListComponent* list);

    bool FMultiThreaded = false;
    TYARVListComponents FLists;
    TStringList FLoadErrors;
    int FFiles = 0;
    int FFileNo = 0;
    TYARVBaseListComponent* FCurrent = nullptr;
};

}  // namespace vyn
