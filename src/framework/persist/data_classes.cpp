// data_classes.cpp - class registration of the data-file classes.
#include <framework/persist/data_classes.h>

#include <framework/persist/data_list_component.h>
#include <framework/persist/file_data_list.h>
#include <framework/persist/indexer.h>
#include <framework/persist/list_controller.h>
#include <framework/persist/notification.h>
#include <framework/persist/object_stream.h>
#include <framework/persist/persist_component.h>
#include <framework/persist/persist_strings.h>
#include <framework/persist/persistent.h>

namespace vyn {

// The local static is initialised once and thread-safely, so the registration runs on the first
// call only; later calls just read `done`.
void registerDataFileClasses() {
    static const bool done = [] {
        RegisterClasses({TYARVObjectList::StaticClass(), TYARVFileDataList::StaticClass(),
                         TYARVIndexer::StaticClass(), TYARVIndex::StaticClass(), TPersistStrings::StaticClass(),
                         TYARVBaseListComponent::StaticClass(), TKerrowDataListComponent::StaticClass(),
                         TYARVListController::StaticClass()});
        return true;
    }();
    (void)done;
}

void registerPersistClasses() {
    static const bool done = [] {
        RegisterClasses({TYarvPersistent::StaticClass(), TYarvPersistList::StaticClass(),
                         TYARVPersistComponent::StaticClass(), TYARVComponentPropertyNotification::StaticClass()});
        // The data-file registration is nested in this once-block. Its own guard keeps it from
        // registering twice when it is also called directly, before or after this.
        registerDataFileClasses();
        return true;
    }();
    (void)done;
}

}  // namespace vyn
