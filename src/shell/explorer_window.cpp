// explorer_window.cpp - TfrmLOMExplorer behind the planner session's explorer interface.
#include <shell/explorer_window.h>

#include <QApplication>

#include <explorer/lom_explorer_form.h>

namespace vyn {

namespace {

// Wraps one modal TfrmLOMExplorer behind IExplorerWindow. The window lives exactly as long as this
// object, and its parent is whichever window is active when the factory runs.
class TExplorerWindow : public IExplorerWindow {
public:
    TExplorerWindow(TDataContainer& container, TPlannerSession& session)
        : window_(container, &session, QApplication::activeWindow()) {}
    void SetFileName(const std::string& fileName) override { window_.SetFileName(fileName); }
    std::string FileName() const override { return window_.FileName(); }
    void ShowModal() override { window_.exec(); }

private:
    TfrmLOMExplorer window_;
};

}  // namespace

TExplorerFactory explorerWindows(TDataContainer& container) {
    // The lambda holds a reference to the container, so the container must outlive the factory and
    // every window it makes.
    return [&container](TPlannerSession& session) -> std::unique_ptr<IExplorerWindow> {
        return std::make_unique<TExplorerWindow>(container, session);
    };
}

}  // namespace vyn
