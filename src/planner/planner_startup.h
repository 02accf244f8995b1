// planner_startup.h - the planner layer's start-up, and so every core layer's.
#pragma once

namespace vyn {

/// Starts the datasets layer (and through it the product database, the catalog
/// and the framework), then registers the planner classes and the planner
/// controller's editors. The one call the program, `vyn` and the tests of the
/// upper layers make before anything else; later calls do nothing.
void startPlanner();

}  // namespace vyn
