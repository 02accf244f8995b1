// explorer_window.h - the LOM explorer window as the main window runs it: one
// window per visit, shown modally, its file name read back when it closes.
#pragma once

#include <rules/planner_session.h>

namespace vyn {

class TDataContainer;

/// A factory of explorer windows over the container's quote dataset.
TExplorerFactory explorerWindows(TDataContainer& container);

}  // namespace vyn
