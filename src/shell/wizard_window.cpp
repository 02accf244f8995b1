// wizard_window.cpp - TfrmVynWizard behind the planner session's wizard interface.
#include <shell/wizard_window.h>

#include <QApplication>

#include <wizard/vyn_wizard.h>

namespace vyn {

namespace {

class TWizardWindow : public IPlannerWizard {
public:
    // Each adapter owns one wizard window, parented to the window that is active when the adapter
    // is made.
    explicit TWizardWindow(TDataContainer& container) : window_(container, QApplication::activeWindow()) {}
    TVynWizardLogic& Logic() override { return window_.Logic(); }
    // Returns true only when the window ended through accept, which the wizard reaches after
    // Finish succeeded.
    bool ShowModal() override { return window_.exec() == QDialog::Accepted; }

private:
    TfrmVynWizard window_;
};

}  // namespace

TWizardFactory wizardWindows(TDataContainer& container) {
    // The container is captured by reference and must outlive the factory; each call makes a fresh
    // window.
    return [&container]() -> std::unique_ptr<IPlannerWizard> { return std::make_unique<TWizardWindow>(container); };
}

}  // namespace vyn
