// startup.h - the program's entry sequence after the application object
// exists: the splash while the data container loads the catalog, then the main
// window, or the error window when a catalog file failed.
//
//   TStartup start = startVynPlanner(wizards);
//   endWithMainWindow(start);
//   app.exec();                  // ends when the main (or error) window closes
//   saveSettingsAtEnd(start);
#pragma once

#include <functional>
#include <memory>

#include <rules/planner_session.h>

namespace vyn {

class TDataContainer;
class TfrmMessage;
class TfrmVynMainForm;
class TfrmVynSplash;

/// Makes the wizard factory of the main window once the container exists.
using TWizardFactoryMaker = std::function<TWizardFactory(TDataContainer&)>;

/// What start-up leaves running; the container outlives the windows.
struct TStartup {
    std::unique_ptr<TDataContainer> Container;
    /// The main window, shown; null when a catalog file failed.
    std::unique_ptr<TfrmVynMainForm> MainForm;
    /// The error window listing the load errors, shown; null when all loaded.
    std::unique_ptr<TfrmMessage> ErrorForm;
};

/// Shows the splash, creates the data container on the application folder set
/// up before (initFrameworkPaths), releases the splash and opens the main or the
/// error window. `onSplash` (optional) sees the splash after each list started,
/// for the tests. Any other failure releases the splash and propagates.
TStartup startVynPlanner(const TWizardFactoryMaker& wizards,
                         const std::function<void(TfrmVynSplash&)>& onSplash = {});

/// Makes the program end when the main window closes (Exit or its close button)
/// or, after a failed start, when the error window closes, and only then. While
/// the wizard or the explorer is shown the main window is hidden, so a message or
/// file dialog closing over them leaves no other window visible; that must not
/// end the program.
void endWithMainWindow(TStartup& start);

/// Writes the settings the program keeps until its end (the sales contact
/// information) while the user can still be told: a file that cannot be
/// written is shown in a message naming it and the reason. Called after the
/// last window closed, before the container goes.
void saveSettingsAtEnd(TStartup& start);

}  // namespace vyn
