// catalog_registration.h - the catalog's start-up: its classes (created by name
// from streams and descriptions) and its field editors.
#pragma once

namespace vyn {

/// Registers the framework's standard editors, then every catalog record, list
/// and component class and the catalog's field editors. The catalog's one
/// start-up call, made before any data file is loaded; later calls do nothing.
void startCatalog();

}  // namespace vyn
