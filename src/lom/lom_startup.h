// lom_startup.h - the product database layer's start-up.
#pragma once

namespace vyn {

/// Starts the framework and the catalog, then registers the database's entry,
/// schedule, quote, charge and sales-contact classes and its editors. The
/// layer's one start-up call, made before any file is read; later calls do
/// nothing.
void startLom();

}  // namespace vyn
