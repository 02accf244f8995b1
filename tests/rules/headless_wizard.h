// headless_wizard.h - the wizard window without a window, for the main window's
// rules: the wizard logic runs, `run` plays the user and answers true to finish.
#pragma once

#include <functional>
#include <utility>

#include <rules/planner_session.h>
#include <rules/wizard_logic.h>

namespace vyn::testing {

class HeadlessWizard : public IPlannerWizard {
public:
    HeadlessWizard(TDataContainer& container, std::function<bool(TVynWizardLogic&)> run)
        : logic_(container), run_(std::move(run)) {}
    TVynWizardLogic& Logic() override { return logic_; }
    bool ShowModal() override {
        const bool ok = run_ && run_(logic_);
        if (ok) logic_.Finish();
        return ok;
    }

private:
    TVynWizardLogic logic_;
    std::function<bool(TVynWizardLogic&)> run_;
};

}  // namespace vyn::testing
