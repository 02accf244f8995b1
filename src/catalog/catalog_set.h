// catalog_set.h - the catalog components as the data container owns them, and
// a headless owner that loads an application folder's catalog like start-up does.
//
//   initFrameworkPaths(root);              // start-up notes the application folder
//   TCatalogSet catalog(nullptr);
//   for (auto& e : catalog.loadAll()) report(e.Message);
//   auto* feeds = catalog.component<TFeedData>("FeedData1")->List();
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <framework/persist/list_component.h>
#include <framework/persist/list_controller.h>
#include <framework/properties/object.h>

namespace vyn {

/// One catalog component of the data container with its settings.
struct TCatalogComponentSpec {
    const char* Name;      // "FeedData1"
    const TClass* (*ComponentClass)();
    const char* FileName;  // "Feeds.dat"
    const char* Path;      // "data\"
    const char* ImagePath; // "images\" for the two picture tables, else null
};

/// The catalog components in the data container's order (which is the loading
/// order): the 21 tables, antenna sizes first, and the options file (which is
/// no data list and loads itself).
const std::vector<TCatalogComponentSpec>& catalogComponentSpecs();

/// Creates one catalog component in `owner` as the container's stored
/// description does: named, its settings applied while loading (list
/// components with AutoLoad false), then Loaded.
TComponent* createCatalogComponent(TComponent* owner, const TCatalogComponentSpec& spec);

/// A list that failed to load, with the message start-up would show.
struct TCatalogLoadError {
    TYARVBaseListComponent* List = nullptr;
    std::string Message;
};

/// Owns the catalog components (named as in the data container) and a list
/// controller, "YARVListController1", that loads them.
class TCatalogSet : public TComponent {
    VYN_CLASS(TCatalogSet)
public:
    explicit TCatalogSet(TComponent* owner);
    ~TCatalogSet() override;

    /// Loads every table from the application folder noted at start-up, in
    /// component order, and answers the load errors in that order.
    std::vector<TCatalogLoadError> loadAll();

    TYARVListController* Controller() const { return FController; }
    /// A component by name (ignoring case) if it is of class T; null otherwise.
    template <class T> T* component(std::string_view name) const { return as<T>(FindComponent(name)); }

private:
    TYARVListController* FController = nullptr;
};

}  // namespace vyn
