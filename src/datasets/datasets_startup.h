// datasets_startup.h - the datasets layer's start-up.
#pragma once

namespace vyn {

/// Starts the product database layer, then registers the availability and
/// dataset classes and the quote dataset's schedule editor. The layer's one
/// start-up call; later calls do nothing.
void startDatasets();

}  // namespace vyn
