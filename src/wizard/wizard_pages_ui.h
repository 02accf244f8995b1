// wizard_pages_ui.h - builds the wizard window's pages: a group box on each, the
// property-edit controls where the logic asks for them, and the pictures, labels,
// lists, grids and contact edits around them.
#pragma once

#include <string>

class QWidget;

namespace vyn {

class TCustomPropertyEdit;
class TPropertyEditLogic;
class TfrmVynWizard;
struct TWizardControlSpec;

class TWizardPagesBuilder {
public:
    explicit TWizardPagesBuilder(TfrmVynWizard& window) : w_(window) {}
    /// The 19 pages with their group boxes (before the logic exists).
    void buildPages();
    /// One property-edit control on its page; answers the logic it draws.
    TPropertyEditLogic* makeControl(const TWizardControlSpec& spec);
    /// Everything else on the pages (after the logic exists), then the column layouts.
    void buildContents();

private:
    void contactPage();
    void feedPages();
    void motorizationPages();
    void heatingPage();
    void gridPages();
    void iflPage();
    void dehydratorPage();
    void antennaSelectionPage();
    void place(const std::string& control, int x, int y, int width, int height = 21);
    QWidget* page(int index) const;

    TfrmVynWizard& w_;
};

}  // namespace vyn
