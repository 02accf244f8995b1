// catalog_registration.h - start-up registrations of the catalog: its classes
// (created by name from streams and descriptions) and its field editors.
#pragma once

namespace vyn {

/// Registers every catalog record, list and component class and the catalog
/// editor classes. Runs once; later calls do nothing.
void registerCatalogClasses();

/// Registers the catalog field editors (after the framework's own, which it
/// makes sure of), before any data file is loaded. Runs once.
void registerCatalogEditors();

}  // namespace vyn
