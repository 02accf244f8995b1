// wizard_window.h - the planner wizard window as the main window runs it: one
// window per run, shown modally, OK when it ended with Finish.
#pragma once

#include <rules/planner_session.h>

namespace vyn {

class TDataContainer;

/// A factory of wizard windows over the container's tables.
TWizardFactory wizardWindows(TDataContainer& container);

}  // namespace vyn
