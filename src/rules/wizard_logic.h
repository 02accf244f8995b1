// wizard_logic.h - TVynWizardLogic: the planner wizard without its window. It owns
// the wizard's own controller, quote dataset and contact dataset linked to the data
// container, the logic of every property-edit control in creation order, the page
// sequence with its layouts, and the state of the window's other elements (which
// labels, panels and controls show, which pictures). The desktop window draws this
// state; the command line and the tests run it headless.
//
//   TVynWizardLogic wizard(container);           // the window's creation steps
//   if (wizard.MissingLinks().Count() > 0) ...    // refuse to run
//   wizard.Controller().InitializePlanner();      // or SetLayout(...) + LoadPlanner(image)
//   wizard.Pages().Next();  ...
//   wizard.Finish();                              // build, close the quote dataset, save files
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <rules/wizard_pages.h>
#include <framework/properties/object.h>
#include <framework/properties/string_list.h>

namespace vyn {

class TAttachPropDataSet;
class TDataContainer;
class TDataSource;
class TExpandedEnumList;
class TPartList;
class TPropertyEditLogic;
class TQuoteDataset;
class TVynPlannerController2;

/// The wizard's pages in page order (indexes into TWizardPages).
enum TVynWizardPage : int {
    wpContactInformation = 0, wpAntennaSize, wpFrequencyBand, wpPolarization, wpSelectAvailableFeed,
    wpMotorization, wpMotorizationContinued, wpAntennaMountScreen, wpAntennaHeating, wpAntennaHeatingContinued,
    wpStandardOptions, wpStandardSpares, wpInterfacilityLinkCable, wpInterfacilityLinkCableContinued,
    wpDehydrators, wpDehydratorsContinued, wpAntennaSelection, wpApplyApplicableDiscounts, wpSave
};
constexpr int kWizardPageCount = 19;

/// One property-edit control of the wizard, in creation order.
struct TWizardControlOptions {
    bool PartEdit = false;      // a part-number edit instead of a value list
    const char* NoMatch = "";   // shown when the typed text fits no value
    bool UpdateOnExit = false;  // typed text is taken on leaving the field too
    bool Hidden = false;        // created hidden
};
struct TWizardControlSpec {
    const char* Name;     // the control's name in the window
    const char* Prop;     // the controller property it is bound to
    const char* Caption;  // its caption label
    int Page;             // TVynWizardPage
    TWizardControlOptions Options = {};
};
const std::vector<TWizardControlSpec>& wizardControls();

/// Makes the logic of one control; a window hands in its widgets' logics (it
/// keeps owning them), the headless wizard lets the logic create its own.
using TWizardControlFactory = std::function<TPropertyEditLogic*(const TWizardControlSpec&)>;

/// Shown state of one named element of the window (a control, label, panel or box).
struct TWizardElement {
    bool Visible = true;
    std::string Caption;
};

/// The two option grids of the window.
enum class TWizardGrid { StandardOptions, StandardSpares };

class TVynWizardLogic {
public:
    /// Creates and links the wizard's components and runs the window's creation
    /// steps (empty contact data, the option texts, the missing-links list).
    explicit TVynWizardLogic(TDataContainer& container, TWizardControlFactory makeControl = {});
    ~TVynWizardLogic();
    TVynWizardLogic(const TVynWizardLogic&) = delete;
    TVynWizardLogic& operator=(const TVynWizardLogic&) = delete;

    TDataContainer& Container() const { return container_; }
    TVynPlannerController2& Controller() const { return *controller_; }
    TQuoteDataset& QuoteDataset() const { return *quotes_; }
    TAttachPropDataSet& ContactInfo() const { return *contactInfo_; }
    TDataSource& ContactDataSource() const { return *contactSource_; }
    /// One line per catalog link of the controller that is not set.
    const TStringList& MissingLinks() const { return missingLinks_; }

    TWizardPages& Pages() { return pages_; }
    const TWizardPages& Pages() const { return pages_; }
    /// Sets the page layout (a section of the main window); raises EWizardError when
    /// unknown. The page rules apply to it with the next change of the selections
    /// (loading a planner is one).
    void SetLayout(const std::string& name) { pages_.SetLayout(name); }
    /// Whether the rules allow any page of the layout for the current selections.
    /// A section without one has nothing to show and is not offered. Raises
    /// EWizardError for an unknown layout.
    bool LayoutHasPage(const std::string& name) const;

    /// The control logics in creation order (the order of wizardControls()).
    const std::vector<TPropertyEditLogic*>& Controls() const { return controls_; }
    /// The control of that name ("propedtBand"); null when there is none.
    TPropertyEditLogic* Control(std::string_view name) const;
    /// The control bound to that controller property ("Band"); null when none.
    TPropertyEditLogic* ControlOf(std::string_view prop) const;

    /// Whether a control is on screen once its page is: its own element and the
    /// panel holding it are visible.
    bool Shown(const TPropertyEditLogic& control) const;
    /// Whether the run offers the control's page (its layout holds it and the
    /// rules include it).
    bool PageOffered(const TPropertyEditLogic& control) const;
    /// Why a user cannot choose in `control` now, or "" when they can: its page
    /// is not offered by the layout and the rules, it is hidden, or disabled.
    std::string WhyNotChoosable(const TPropertyEditLogic& control) const;

    /// Every element whose shown state the window's rules decide, by name.
    const std::map<std::string, TWizardElement, std::less<>>& Elements() const { return elements_; }
    bool Visible(std::string_view name) const;
    std::string Caption(std::string_view name) const;

    /// "Vyn Planner Wizard - Screen %0d of %0d" for the active page.
    std::string PageIndicator() const;
    /// The active page's title (the title strip's label).
    std::string Title() const;
    /// The page that holds the antenna picture now, and the one that holds the feed picture.
    int AntennaViewerPage() const { return antennaViewerPage_; }
    int FeedPicturePage() const { return feedPicturePage_; }
    /// Picture files to show: the feed picture of the band, the motor controller's.
    const std::string& FeedPicture() const { return feedPicture_; }
    const std::string& MotorizationPicture() const { return motorizationPicture_; }
    /// The feed's description lines (the feed description list).
    const std::vector<std::string>& FeedDescription() const { return feedDescription_; }

    /// Rows of an option grid: set when its page is activated.
    int GridRowCount(TWizardGrid grid) const;
    /// Text of a cell; row and column count from 1 as on screen.
    std::string GridCell(TWizardGrid grid, int row, int column) const;
    /// An edit of the check-box column: "True" adds as option, anything else does not add.
    void EditGridCell(TWizardGrid grid, int row, int column, const std::string& value);
    /// The value list of a column's combo: the readable option-choice texts.
    std::vector<std::string> GridComboValues() const;
    TPartList& GridList(TWizardGrid grid) const;

    /// Remembers the answers as they stand (the selections and the contact data),
    /// so that AnswersChanged tells whether the user changed any since.
    void KeepAnswers();
    bool AnswersChanged() const;

    /// Finish: builds the quote when a selection changed, closes the quote dataset,
    /// saves the planner and quotation files named by the controller.
    void Finish();

    /// After any rule changed the elements or the pictures (the window redraws them).
    std::function<void()> OnViewChange;
    /// After the feed description list was refilled.
    std::function<void()> OnFeedDescriptionChange;

private:
    void createComponents(const TWizardControlFactory& makeControl);
    void linkToContainer();
    void storeStartingSelections();
    void createControls(const TWizardControlFactory& makeControl);
    void buildPages();
    void formCreate();
    void controllerChanged();
    void deIcingStep();
    void feedPictureStep();
    void antennaChanged();
    void wizardLoaded();
    void feedSelectionChanged();
    void trackingChanged();
    void deIcingOptionsChanged();
    void preActivate(int page);
    /// A page rule: remembered for every layout, applied to the current one.
    void include(int page, bool on);
    void setVisible(const std::string& name, bool on);
    void setCaption(const std::string& name, std::string caption);
    void viewChanged();

    TDataContainer& container_;
    std::unique_ptr<TComponent> form_;
    TVynPlannerController2* controller_ = nullptr;
    TQuoteDataset* quotes_ = nullptr;
    TAttachPropDataSet* contactInfo_ = nullptr;
    TDataSource* contactSource_ = nullptr;
    std::vector<TPropertyEditLogic*> controls_;
    std::unique_ptr<TExpandedEnumList> optionTexts_;
    TStringList missingLinks_;
    TWizardPages pages_;
    /// What the page rules decided for each page, whatever the layout.
    std::array<bool, kWizardPageCount> allowed_{};
    std::map<std::string, TWizardElement, std::less<>> elements_;
    std::string feedPicture_;
    std::string motorizationPicture_;
    std::vector<std::string> feedDescription_;
    int antennaViewerPage_ = wpAntennaSize;
    int feedPicturePage_ = wpPolarization;
    int optionRows_ = 0;
    int spareRows_ = 0;
    bool viewDirty_ = false;
    std::string keptAnswers_;
};

}  // namespace vyn
