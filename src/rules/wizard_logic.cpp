// wizard_logic.cpp - the planner wizard's rules: which pages a run offers, which
// controls and messages show, which pictures, and what Finish does.
#include <rules/wizard_logic.h>

#include <algorithm>

#include <catalog/accessory_tables.h>
#include <catalog/antenna_tables.h>
#include <catalog/description_tables.h>
#include <catalog/image_tables.h>
#include <container/data_container.h>
#include <datasets/attach_dataset.h>
#include <datasets/data_source.h>
#include <datasets/field_sets.h>
#include <datasets/quote_dataset.h>
#include <framework/base/format.h>
#include <framework/base/numbers.h>
#include <framework/base/text.h>
#include <framework/editing/property_edit_logic.h>
#include <framework/persist/app_paths.h>
#include <framework/properties/enum_lists.h>
#include <framework/streams/stream.h>
#include <lom/contact_info.h>
#include <lom/lom_entry.h>
#include <lom/quote_list.h>
#include <planner/part_edit_logic.h>
#include <planner/planner_controller.h>
#include <planner/planner_editors.h>

namespace vyn {

namespace {

// ActivePage is 0-based and -1 when no page is active. Example: active page 2 with Count 5 reads
// "Screen 3 of 5".
constexpr const char* kPageIndicatorFormat = "Vyn Planner Wizard - Screen %0d of %0d";

struct PageSpec {
    const char* name;
    const char* title;
};

// The array order gives each page its position in pages_, and the 1-based numbers in kLayouts
// count in this order. Example: number 5 is kPages[4], the feed selection page, so the "Feeds"
// layout {4, 5} covers polarization and feed selection.
const PageSpec kPages[kWizardPageCount] = {
    {"wzrdpageContactInformation", "Contact Information"},
    {"wzrdpgeAntennaSize", "Antenna Size"},
    {"wzrdPageFrequencyBand", "Frequency Band"},
    {"wzrdpagePolarization", "Feed Polarization Requirements"},
    {"wzrdpageSelectAvailableFeed", "Feed Selection"},
    {"wzrdpageMotorization", "Motorization Selection"},
    {"wzrdpageMotorizationContinued", "Motorization Selection (continued)"},
    {"wzrdpageAntennaMountScreen", "Antenna Mount Selection"},
    {"wzrdpageAntennaHeating", "Antenna Heating"},
    {"wzrdpageAntennaHeatingContinued", "Antenna Heating (continued)"},
    {"wzrdpageStandardOptions", "Standard Options"},
    {"wzrdpageStandardSpares", "Standard Spares"},
    {"wzrdpageInterfacilityLinkCable", "Interfacility Link Cable and RF Waveguide"},
    {"wzrdpageInterfacilityLinkCableContinued", "Interfacility Link Cable and RF Waveguide (continued)"},
    {"wzrdpageDehydrators", "Dehydrators"},
    {"wzrdpageDehydratorsContinued", "Dehydrators (continued)"},
    {"wzrdpageAntennaSelection", "Antenna Selection"},
    {"wzrdpageApplyApplicableDiscounts", "Apply Applicable Discounts"},
    {"wzrdpageSave", "Save?"},
};

/// Layouts by page number (1-based, as the main window's sections name them).
const std::pair<const char*, std::vector<int>> kLayouts[] = {
    {"Default", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19}},
    {"Motorization", {6, 7, 17}},
    {"AntennaSelection", {17}},
    {"Feeds", {4, 5}},
    {"Spares", {11, 12}},
    {"AntennaSize", {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}},
    {"FrequencyBand", {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}},
    {"AntennaHeating", {9, 10}},
    {"IFLCable", {13, 14}},
    {"Dehydrator", {15, 16}},
    {"ContactInformation", {1}},
};

// Elements other than property-edit controls whose state the rules decide.
constexpr const char* kRunsLabelWaveGuide = "lblNumberOfRuns1";
// These names are keys in elements_ alongside the control names. setVisible and setCaption
// therefore treat labels, panels and controls alike.
constexpr const char* kRunsLabelCable = "lblNumberOfRuns2";
constexpr const char* kDeIcingLabel = "lblDeIcing";
constexpr const char* kFeedMessage = "pnlFeedMessage";
constexpr const char* kMotorizationPanel = "pnlMotorization";
constexpr const char* kMotorizationMessage = "grpboxMotorizationLabel";
constexpr const char* kMotorizationQuestion = "lblMotorization";
constexpr const char* kDehydratorMessage = "msgDehydrator";

/// The three captions of the de-icing label.
const char* const kDeIcingCaptions[] = {
    "A controller is required with a selection of Anti-icing pads.  Please select a controller from the list "
    "below.",
    "A controller is required with the selection of a Walton Snow Shield.  Please specify the remote control "
    "cable length (in 25 ft. increments).\"",
    "",
};

}  // namespace

// Each entry binds a control name to a controller property (Prop) and to the page it sits on.
// createControls builds controls_ in this order, and the Options flags choose part edit, no-match
// text, update on exit and hidden at start.
const std::vector<TWizardControlSpec>& wizardControls() {
    static const std::vector<TWizardControlSpec> controls = {
        {"propedtAntennaSize", "AntennaSize", "Antenna Size:", wpAntennaSize},
        {"propedtTypeApproval", "TypeApproval", "Type Approval:", wpAntennaSize},
        {"propedtBand", "Band", "Frequency Band:", wpFrequencyBand},
        {"propedtFeedPolarization", "Polarization", "Polarization:", wpPolarization, {.NoMatch = kNoPolarizationText}},
        {"partedtFeedSelection", "FeedSystem", "Feed System: ", wpSelectAvailableFeed, {.PartEdit = true}},
        {"propedtMotorizationUpgradeable", "MotorUpgrade", "Motorization Upgradeable:", wpMotorization,
         {.Hidden = true}},
        {"propedtMotorization", "IncludeMotorization", "Motorization:", wpMotorization},
        {"propedtSatelliteTracking", "MotorTracking", "Satellite Tracking:", wpMotorizationContinued},
        {"propedtMotorVoltage", "MotorVoltage", "Motor Voltage:", wpMotorizationContinued},
        {"propedtMotorSpeed", "MotorSpeed", "Motor Speed:", wpMotorizationContinued},
        // Typed lengths are taken on leaving the field too, so a length is never shown but not kept.
        {"propedtControlCableLength", "MotorCableLength", "Control Cable Length:", wpMotorizationContinued,
         {.UpdateOnExit = true}},
        {"propedtAntennaMount", "PipeMount", "Antenna Mount:", wpAntennaMountScreen},
        {"propedtAntennaHeating", "AntennaHeating", "Select Antenna Heating", wpAntennaHeating},
        {"propedtFeedHeater", "FeedHeater", "Feed Heater:", wpAntennaHeating,
         {.NoMatch = "No Feed Heater for Antenna Size"}},
        {"propedtDeIcing", "DeIce", "Reflector Heating:", wpAntennaHeatingContinued},
        {"propedtSnowControllerCable", "DeIceControllerCable", "Controller Cable Length:", wpAntennaHeatingContinued,
         {.UpdateOnExit = true, .Hidden = true}},
        {"partedtDeIcingOptions", "DeIceOptions", "De-Icing Options", wpAntennaHeatingContinued, {.PartEdit = true}},
        {"partedtAntiIcingController", "AntiIceController", "Anit-Icing Controller", wpAntennaHeatingContinued,
         {.PartEdit = true}},
        {"propedtDeIcingTypes", "DeIceType", "De-Icing Types:", wpAntennaHeatingContinued},
        {"propedtInterfacilityLink", "InterfacilityLink", "Interfacility Cable and RF Waveguide:",
         wpInterfacilityLinkCable},
        {"propedtLBandCableLength", "LBandCableLength", "", wpInterfacilityLinkCableContinued, {.UpdateOnExit = true}},
        {"propedtRuns50", "LBandCableRuns", "", wpInterfacilityLinkCableContinued},
        {"propedtTransmitWaveGuide", "TransmitWaveGuide", "Transmit WaveGuide:        ",
         wpInterfacilityLinkCableContinued, {.UpdateOnExit = true}},
        {"propedtRunsTWaveGuide", "TransmitWaveGuideRuns", "", wpInterfacilityLinkCableContinued},
        {"propedtCableRunType", "CableRunType", "", wpInterfacilityLinkCableContinued},
        {"propedtDehydrators", "IncludeDehydrator", "Dehydrators:", wpDehydrators},
        {"propedtDehydratorVoltage", "DehydratorVoltage", "Dehydrator Voltage:", wpDehydratorsContinued},
        {"propedtTubeLength", "DehydratorTubeLength", "Polyethylene Tubing Length", wpDehydratorsContinued,
         {.UpdateOnExit = true}},
        {"partedtAntennaSelection", "AntennaSelection", "Antenna Selection:", wpAntennaSelection, {.PartEdit = true}},
        {"propedtAntennasDiscount", "AntennasDiscount", "Antenna Products:", wpApplyApplicableDiscounts,
         {.UpdateOnExit = true}},
        {"propedtCableDiscount", "CableDiscount", "Cable Products:", wpApplyApplicableDiscounts,
         {.UpdateOnExit = true}},
        {"propedtFileName", "WizardFileName", "File Name:", wpSave, {.UpdateOnExit = true}},
    };
    return controls;
}

// Construction order matters. Elements and page flags exist before the pages are built, the
// components before the handlers, and formCreate runs last so the rules see a fully bound form.
TVynWizardLogic::TVynWizardLogic(TDataContainer& container, TWizardControlFactory makeControl)
    : container_(container), form_(std::make_unique<TComponent>(nullptr)) {
    form_->SetName("frmVynWizard");
    // Every non-control element gets an entry up front, so later visibility and caption checks
    // find it rather than falling back to the defaults for unknown names.
    for (const char* name : {kRunsLabelWaveGuide, kRunsLabelCable, kDeIcingLabel, kFeedMessage, kMotorizationPanel,
                             kMotorizationMessage, kMotorizationQuestion, kDehydratorMessage})
        elements_[name] = {};
    // Created hidden in the window's description.
    elements_[kFeedMessage].Visible = false;
    elements_[kMotorizationQuestion].Visible = false;
    elements_[kDehydratorMessage].Visible = false;
    elements_[kDeIcingLabel].Caption = kDeIcingCaptions[0];
    // Every page counts as allowed until the rules' include calls decide otherwise.
    allowed_.fill(true);
    buildPages();
    createComponents(makeControl);
    formCreate();
}

TVynWizardLogic::~TVynWizardLogic() {
    // The controls listen to the controller; let them go first.
    pages_.OnPreActivate = nullptr;
    pages_.OnChange = nullptr;
    controller_->OnChange = {};
    controller_->OnAntennaChange = {};
    controller_->OnMotorizationChange = {};
    controller_->OnWizardLoaded = {};
    // A window's controls outlive this object by a moment; their handlers must not call back.
    for (TPropertyEditLogic* c : controls_) c->OnPropChange = {};
    form_.reset();
}

void TVynWizardLogic::buildPages() {
    // Pages are added in kPages order, so the n-th page added is kPages[n-1].
    for (const PageSpec& page : kPages) pages_.AddPage(page.name, page.title);
    for (const auto& [name, numbers] : kLayouts) {
        std::vector<std::string> pages;
        for (int n : numbers) pages.push_back(kPages[n - 1].name);
        pages_.AddLayout(name, pages);
    }
    // Each page change runs preActivate, which sets the pictures and grid row counts for the page
    // about to show.
    pages_.OnPreActivate = [this](int page) { preActivate(page); };
}

void TVynWizardLogic::createComponents(const TWizardControlFactory& makeControl) {
    std::vector<TComponent*> pending;
    // Every component starts in loading state and is collected, so Loaded runs on all of them only
    // after everything is created and linked.
    auto begin = [&pending](TComponent* c, const char* name) {
        c->SetName(name);
        c->BeginLoading();
        pending.push_back(c);
    };
    quotes_ = new TQuoteDataset(form_.get());
    begin(quotes_, "QuoteDataset1");
    // These dataset settings are fixed before linking: a '\0' delimiter, a string width of 300,
    // copies made, and no availability check.
    quotes_->SetDelimiter('\0');
    quotes_->SetStringWidth(300);
    quotes_->SetMakeCopies(true);
    quotes_->SetCheckAvailability(false);
    quotes_->SetLOMNodeData(container_.LOMNodeData());
    quotes_->SetFieldSet(QuoteFieldSet());

    contactInfo_ = new TAttachPropDataSet(form_.get());
    begin(contactInfo_, "ContactInfo");
    contactInfo_->SetDelimiter('\0');
    contactInfo_->SetStringWidth(300);
    // The contact dataset is attached to the QuoteList.ContactInfo property of the wizard's own
    // quote dataset, so contact edits land in that quote.
    contactInfo_->AttachClass().SetComponent(quotes_);
    contactInfo_->AttachClass().SetProp("QuoteList.ContactInfo");
    contactInfo_->SetFieldSet(WizardContactFieldSet());
    contactSource_ = new TDataSource(form_.get());
    begin(contactSource_, "ContactDataSource");

    controller_ = new TVynPlannerController2(form_.get());
    controller_->SetName("VynPlannerController21");
    // Catalog tables and both quote datasets are linked before the starting selections are stored
    // and before controls bind to the controller.
    linkToContainer();
    storeStartingSelections();
    createControls(makeControl);
    for (TComponent* c : pending) c->Loaded();
    contactSource_->SetDataSet(contactInfo_);
    // Binding runs once the whole form exists, as a window's controls do.
    for (TPropertyEditLogic* c : controls_) c->Loaded();

    // Handlers are attached only after the starting selections and binding, so those steps fire
    // none of the rules. formCreate then runs the rules once explicitly.
    controller_->OnChange.set([this](TObject*) { controllerChanged(); });
    controller_->OnAntennaChange.set([this](TObject*) { antennaChanged(); });
    controller_->OnMotorizationChange.set([this](TObject*) {
        if (TPropertyEditLogic* upgrade = Control("propedtMotorizationUpgradeable")) upgrade->UpdateText();
    });
    controller_->OnWizardLoaded.set([this](TObject*) { wizardLoaded(); });
    // createControls names each control from its spec, so these lookups by name find their
    // controls.
    Control("partedtFeedSelection")->OnPropChange.set([this](TObject*) { feedSelectionChanged(); });
    Control("propedtSatelliteTracking")->OnPropChange.set([this](TObject*) { trackingChanged(); });
    // A change of de-icing reruns only the de-icing step, not the full controllerChanged pass.
    Control("propedtDeIcing")->OnPropChange.set([this](TObject*) {
        deIcingStep();
        viewChanged();
    });
    Control("partedtDeIcingOptions")->OnPropChange.set([this](TObject*) { deIcingOptionsChanged(); });
    // Type approval makes the station transmit only after its change notice has
    // gone out; without a second look the waveguide and dehydrator controls would
    // keep the receive-only state until some other selection changed.
    Control("propedtTypeApproval")->OnPropChange.set([this](TObject*) { controllerChanged(); });
}

void TVynWizardLogic::linkToContainer() {
    // All planner tables are linked. Any that the container lacks show up later through
    // CheckDataConnections.
    LinkPlannerTables(*controller_, container_.Tables(), TPlannerLinks::All);
    controller_->SetQuoteDataSet(quotes_);
    controller_->SetDestinationQDS(container_.QuoteDataset());
    quotes_->SetAddCharges(container_.Tables().AddCharges);
}

void TVynWizardLogic::storeStartingSelections() {
    TVynPlannerController2& p = *controller_;
    // The selections are set inside BeginLoading and Loaded, so the controller treats them as one
    // load rather than a series of individual changes.
    p.BeginLoading();
    p.SetAntennaSize(as12MeterTamsel);
    p.SetApplication(TReceiveTransmit::Unknown);
    p.SetTypeApproval(TTypeApproval::NotRequired);
    p.SetBand(TBand::C);
    p.SetPolarization(TPolarization::NoPolarization);
    p.SetIncludeMotorization(TVyn2IncludeMotorization::Yes);
    p.SetMotorTracking(mtTracking);
    p.SetMotorization(TVynAntennaMotorization::Motorized);
    p.SetMotorVoltage(mv208Volts);
    p.SetMotorSpeed(msMedium);
    p.SetMotorCableLength(100);
    p.SetMotorUpgrade(muCannotBeUpgradedToMotorized);
    p.SetAntennaHeating(TVyn2IncludeMotorization::Yes);
    p.SetFeedHeater(fhNotAvailableForSizeAndBand);
    p.SetReflectorHeater(rhHalfElectic);
    // The seven standard option slots are all added as options.
    for (int i = 0; i < 7; ++i) p.SetOptionAdd(i, oaAddAsOption);
    p.SetInterfacilityLink(TVyn2IncludeMotorization::Yes);
    p.SetCableLength(kTransmitWaveGuide, 100);
    p.SetCableRunType(cr75Ohm);
    p.SetLBandCableLength(100);
    p.SetLBandCableRuns(2);
    p.SetCableLength(kLBand50Ohm, 100);
    p.SetCableLength(kLBand75Ohm, 100);
    // The three run count slots all start at 2.
    for (int i = 0; i < 3; ++i) p.SetRunCount(i, 2);
    p.SetIncludeDehydrator(TVyn2IncludeMotorization::Yes);
    p.SetDehydratorVoltage(dv115Volts);
    p.SetDehydratorTubeLength(100);
    p.SetPipeMount(pmVerticalPipeMountAndFoot);
    p.SetDeIce(diHotAirDeicing);
    p.SetDeIceType(ditWaltonElectric);
    p.SetDeIceControllerCable(0);
    p.SetPrintToQuote(false);
    p.Loaded();
}

void TVynWizardLogic::createControls(const TWizardControlFactory& makeControl) {
    for (const TWizardControlSpec& spec : wizardControls()) {
        TPropertyEditLogic* control = nullptr;
        // The factory may return nullptr, and then a default control of the kind the spec asks for
        // is created.
        if (makeControl) control = makeControl(spec);
        if (!control)
            control = spec.Options.PartEdit ? new TPartEditLogic(form_.get()) : new TPropertyEditLogic(form_.get());
        if (spec.Options.PartEdit) {
            auto* part = dynamic_cast<TPartEditLogic*>(control);
            // A factory control for a part edit spec must derive from TPartEditLogic, because the
            // list of materials and the part filter are set on it.
            if (!part) throw EWizardError(std::string("The control ") + spec.Name + " must be a part edit");
            part->SetListOfMaterials(container_.LOMNodeData());
            part->ErrorMessage = kNoMatchingPart;
            part->Description = kNoMatchingPart;
            if (std::string_view(spec.Name) == "partedtDeIcingOptions")
                // The "  (Includes Feed Heater)" suffix must not reach the product database.
                part->OnFilterPart = [](std::string& text) { text = text.substr(0, text.find(' ')); };
        } else {
            control->NoMatchMsg = spec.Options.NoMatch;
            control->UpdateOnExit = spec.Options.UpdateOnExit;
        }
        control->SetName(spec.Name);
        control->BeginLoading();
        control->Caption = spec.Caption;
        control->DefaultValue = false;
        control->SetButtonWidth(15);
        control->AttachedProperty().SetComponent(controller_);
        control->AttachedProperty().SetProp(spec.Prop);
        controls_.push_back(control);
        // The element entry is keyed by the control name, so Visible and Caption answer for
        // controls too. Specs marked Hidden start invisible.
        elements_[spec.Name].Visible = !spec.Options.Hidden;
        elements_[spec.Name].Caption = spec.Caption;
    }
}

void TVynWizardLogic::formCreate() {
    // A new wizard starts with empty contact data.
    contactInfo_->Close();
    contactInfo_->EmptyDataset();
    contactInfo_->Open();
    // The readable texts of the option choices (the grids' combo lists).
    optionTexts_ = std::make_unique<TExpandedEnumList>(TypeInfo<TVyn2OptionAdd>());
    // The type-approval control shows its value again.
    Control("propedtTypeApproval")->UpdateText();
    // One line per missing catalog link.
    controller_->CheckDataConnections(missingLinks_);
    // The full layout is set before the rules run, so their include calls apply to the "Default"
    // page set.
    pages_.SetLayout("Default");
    controllerChanged();
    antennaChanged();
}

// A linear search by name that returns nullptr for an unknown name. Callers that dereference the
// result rely on the names in wizardControls.
TPropertyEditLogic* TVynWizardLogic::Control(std::string_view name) const {
    for (TPropertyEditLogic* c : controls_)
        if (c->Name() == name) return c;
    return nullptr;
}

// Finds a control by the controller property it edits, or returns nullptr.
TPropertyEditLogic* TVynWizardLogic::ControlOf(std::string_view prop) const {
    for (TPropertyEditLogic* c : controls_)
        if (c->AttachedProperty().Prop() == prop) return c;
    return nullptr;
}

namespace {

/// The panel a control sits on, when the rules show and hide that panel.
const char* panelOf(std::string_view control) {
    // Only the two motorization controls sit on a panel that the rules hide. Every other control
    // answers nullptr.
    if (control == "propedtMotorizationUpgradeable" || control == "propedtMotorization") return kMotorizationPanel;
    return nullptr;
}

const TWizardControlSpec* specOf(std::string_view control) {
    for (const TWizardControlSpec& spec : wizardControls())
        if (control == spec.Name) return &spec;
    return nullptr;
}

}  // namespace

// Example: propedtMotorization can be visible while pnlMotorization is hidden, and then it is not
// shown.
bool TVynWizardLogic::Shown(const TPropertyEditLogic& control) const {
    if (!Visible(control.Name())) return false;
    const char* panel = panelOf(control.Name());
    return !panel || Visible(panel);
}

bool TVynWizardLogic::PageOffered(const TPropertyEditLogic& control) const {
    const TWizardControlSpec* spec = specOf(control.Name());
    // A control without a spec counts as offered.
    return !spec || pages_.Included(spec->Page);
}

std::string TVynWizardLogic::WhyNotChoosable(const TPropertyEditLogic& control) const {
    // The reasons are checked in order: page first, then visibility, then enabled. An empty string
    // means the control can be chosen. specOf cannot be null here, because PageOffered answers
    // true for a control without a spec.
    if (!PageOffered(control))
        return "its page \"" + pages_.Page(specOf(control.Name())->Page).Title + "\" is not offered";
    if (!Shown(control)) return "its control is hidden";
    if (!control.Enabled()) return "its control is disabled";
    return {};
}

bool TVynWizardLogic::Visible(std::string_view name) const {
    auto found = elements_.find(name);
    // Unknown names count as visible.
    return found == elements_.end() || found->second.Visible;
}

std::string TVynWizardLogic::Caption(std::string_view name) const {
    auto found = elements_.find(name);
    return found == elements_.end() ? std::string() : found->second.Caption;
}

bool TVynWizardLogic::LayoutHasPage(const std::string& name) const {
    const std::vector<int>& pages = pages_.LayoutPages(name);
    // allowed_ is indexed by the page indices the layout lists. The layout qualifies when any one
    // of them is allowed.
    return std::any_of(pages.begin(), pages.end(), [this](int page) { return allowed_[static_cast<std::size_t>(page)]; });
}

void TVynWizardLogic::include(int page, bool on) {
    // allowed_ and the pages' include flags are kept in step, so LayoutHasPage agrees with what
    // the wizard actually shows.
    allowed_[static_cast<std::size_t>(page)] = on;
    pages_.SetInclude(page, on);
}

void TVynWizardLogic::setVisible(const std::string& name, bool on) {
    TWizardElement& element = elements_[name];
    // The view is marked dirty only on a real change, so repeated rule passes notify nothing. Note
    // that elements_[name] adds an entry for an unknown name.
    if (element.Visible == on) return;
    element.Visible = on;
    viewDirty_ = true;
}

void TVynWizardLogic::setCaption(const std::string& name, std::string caption) {
    TWizardElement& element = elements_[name];
    if (element.Caption == caption) return;
    element.Caption = std::move(caption);
    // A control's own caption is kept equal to its element's caption.
    if (TPropertyEditLogic* control = Control(name)) control->Caption = element.Caption;
    viewDirty_ = true;
}

void TVynWizardLogic::viewChanged() {
    if (!viewDirty_) return;
    viewDirty_ = false;
    // One OnViewChange notification covers all the marks made since the last one.
    if (OnViewChange) OnViewChange();
}

void TVynWizardLogic::controllerChanged() {
    TVynPlannerController2& p = *controller_;
    // Example: with type approval NotRequired, the run counts and the polarization control show,
    // the feed message hides, and the feed selection page is included.
    const bool notTypeApproved = p.TypeApproval() == TTypeApproval::NotRequired;
    // Run counts only for stations without type approval.
    for (const char* name : {kRunsLabelWaveGuide, kRunsLabelCable, "propedtRuns50", "propedtRunsTWaveGuide"})
        setVisible(name, notTypeApproved);
    // A snow shield asks for its controller cable.
    const bool snowShield = p.DeIceOptionIsSnowShield();
    setVisible("propedtSnowControllerCable", snowShield);
    setCaption(kDeIcingLabel, kDeIcingCaptions[snowShield ? 1 : 0]);
    // Heating pages.
    include(wpAntennaHeating, p.DeIceAvailable());
    include(wpAntennaHeatingContinued,
                      p.DeIceAvailable() && p.AntennaHeating() != TVyn2IncludeMotorization::No);
    // De-icing types only for hot-air de-icing.
    setVisible("propedtDeIcing", true);
    setVisible("propedtDeIcingTypes", p.DeIce() == diHotAirDeicing);
    // Waveguide and dehydrators only transmit.
    const bool transmit = p.Application() == TReceiveTransmit::TX;
    TPropertyEditLogic* waveGuide = Control("propedtTransmitWaveGuide");
    // Enabling does not go through setVisible, so the view is marked dirty here when the state
    // actually flips.
    if (waveGuide->Enabled() != transmit) viewDirty_ = true;
    waveGuide->SetEnabled(transmit);
    Control("propedtRunsTWaveGuide")->SetEnabled(waveGuide->Enabled());
    setVisible("propedtDehydrators", transmit);
    setVisible(kDehydratorMessage, !transmit);
    // Dehydrator pages follow the size's IFL row.
    const bool ifl = p.IFLAvailable();
    include(wpDehydrators, ifl);
    // This reads the visibility set just above, so it must stay after the setVisible of
    // propedtDehydrators.
    include(wpDehydratorsContinued, ifl && Visible("propedtDehydrators") &&
                                                  p.IncludeDehydrator() != TVyn2IncludeMotorization::No);
    // A type-approved antenna comes with its feed.
    setVisible("propedtFeedPolarization", notTypeApproved);
    setVisible(kFeedMessage, !notTypeApproved);
    // This depends on the feed message visibility set on the line before.
    include(wpSelectAvailableFeed, !Visible(kFeedMessage));
    // Motorization only for sizes with a motorized or semi-fixed antenna.
    setVisible(kMotorizationPanel, p.CanBeMotorized());
    setVisible(kMotorizationMessage, !p.CanBeMotorized());
    // This depends on the panel visibility set just above. A hidden panel drops the continued page
    // whatever IncludeMotorization says.
    include(wpMotorizationContinued,
                      Visible(kMotorizationPanel) && p.IncludeMotorization() != TVyn2IncludeMotorization::No);
    // Option pages only when there is something to choose.
    include(wpStandardOptions, p.StandardOptions().Count() > 0);
    include(wpStandardSpares, p.StandardSpares().Count() > 0);
    // IFL pages.
    include(wpInterfacilityLinkCable, ifl);
    include(wpInterfacilityLinkCableContinued,
                      ifl && p.InterfacilityLink() != TVyn2IncludeMotorization::No);
    // The upgrade question.
    setVisible(kMotorizationQuestion, p.MotorUpgradeApplies());
    setVisible("propedtMotorizationUpgradeable", p.MotorUpgradeApplies());
    // The de-icing controls and the feed picture.
    deIcingStep();
    feedPictureStep();
    // The feed heater follows the de-icing option (its text may have changed with the size).
    deIcingOptionsChanged();
    viewChanged();
}

void TVynWizardLogic::deIcingStep() {
    const TVynPlannerController2& p = *controller_;
    const bool snowShield = p.DeIceOptionIsSnowShield();
    // The label shows for anti-icing pads or a snow shield. The controller list shows only for
    // pads without a snow shield.
    const bool label = p.DeIce() == diAntiIcingPads || snowShield;
    setVisible(kDeIcingLabel, label);
    setVisible("partedtAntiIcingController", label && !snowShield);
    // For DeIce values other than these two, the options caption stays as it was.
    if (p.DeIce() == diAntiIcingPads)
        setCaption("partedtDeIcingOptions", "Anti-Icing Options");
    else if (p.DeIce() == diHotAirDeicing)
        setCaption("partedtDeIcingOptions", "De-Icing Options");
}

void TVynWizardLogic::feedPictureStep() {
    auto* images = container_.Tables().FeedImages;
    // Without the feed images table, or without a row for the band, the previous picture stays.
    if (!images) return;
    const int i = images->List()->indexOfBand(controller_->Band());
    if (i < 0) return;
    const std::string file = images->List()->Items(i)->Image();
    // An unchanged file marks nothing, so re-running the rules does not cause a redraw.
    if (file == feedPicture_) return;
    feedPicture_ = file;
    viewDirty_ = true;
}

void TVynWizardLogic::antennaChanged() {
    // A change of antenna only decides whether the mount page is included.
    include(wpAntennaMountScreen, controller_->MountAvailable());
}

void TVynWizardLogic::wizardLoaded() {
    // When a planner loads, the active page is prepared again so grid row counts and pictures
    // match the loaded selections. The contact dataset is reopened to show the loaded contact
    // data.
    if (pages_.ActivePage() >= 0) preActivate(pages_.ActivePage());
    contactInfo_->Close();
    contactInfo_->Open();
}

void TVynWizardLogic::feedSelectionChanged() {
    // Cleared first so the lines of the previous feed do not linger when the new text has no
    // catalog row.
    feedDescription_.clear();
    const TDescData* descData = controller_->GetDescData();
    const TDescParts* descParts = controller_->GetDescParts();
    const std::string text = Control("partedtFeedSelection")->Text();
    if (descData && descParts) {
        const int i = descData->List()->indexOfPart(text);
        if (i >= 0)
            for (int id : descData->List()->Items(i)->DescIDs()) {
                // The description ids of the feed's row are resolved one by one. Ids with no
                // matching description part are skipped.
                const int part = descParts->List()->indexOfId(id);
                if (part >= 0) feedDescription_.push_back(descParts->List()->Items(part)->FDescDesc);
            }
    }
    if (OnFeedDescriptionChange) OnFeedDescriptionChange();
}

void TVynWizardLogic::trackingChanged() {
    const char* file = nullptr;
    if (controller_->MotorTracking() == mtTracking) file = "images/ORV300 Antenna Controller.gif";
    if (controller_->MotorTracking() == mtNonTracking) file = "images/ORV100 Antenna Controller.gif";
    // Tracking values other than these two keep the previous picture.
    if (!file) return;
    const std::string path = appFolder() + file;
    if (path == motorizationPicture_) return;
    motorizationPicture_ = path;
    viewDirty_ = true;
    viewChanged();
}

void TVynWizardLogic::deIcingOptionsChanged() {
    TPropertyEditLogic* feedHeater = Control("propedtFeedHeater");
    // The feed heater is disabled while the chosen de-icing option's text contains
    // kIncludesFeedHeater, since that option already includes one.
    const bool enabled = Control("partedtDeIcingOptions")->Text().find(kIncludesFeedHeater) == std::string::npos;
    if (feedHeater->Enabled() != enabled) viewDirty_ = true;
    feedHeater->SetEnabled(enabled);
    viewChanged();
}

void TVynWizardLogic::preActivate(int page) {
    switch (page) {
        case wpPolarization:
        case wpSelectAvailableFeed:
            feedPicturePage_ = page;
            viewDirty_ = true;
            break;
        case wpStandardOptions:
            // Row counts are captured when the page activates, so the grid keeps its size while
            // the page is shown. GridCell still checks every row against the list itself.
            optionRows_ = controller_->StandardOptions().Count();
            viewDirty_ = true;
            break;
        case wpStandardSpares:
            spareRows_ = controller_->StandardSpares().Count();
            viewDirty_ = true;
            break;
        case wpContactInformation:
        case wpMotorization:
        case wpMotorizationContinued:
            break;
        // Every page not named above shows the antenna picture, which follows the active page.
        default:
            // The one antenna picture follows the pages that show it.
            antennaViewerPage_ = page;
            viewDirty_ = true;
            break;
    }
    viewChanged();
}

std::string TVynWizardLogic::PageIndicator() const {
    return Format(kPageIndicatorFormat, {pages_.ActivePage() + 1, pages_.Count()});
}

std::string TVynWizardLogic::Title() const {
    return pages_.ActivePage() < 0 ? std::string() : pages_.Page(pages_.ActivePage()).Title;
}

TPartList& TVynWizardLogic::GridList(TWizardGrid grid) const {
    return grid == TWizardGrid::StandardOptions ? controller_->StandardOptions() : controller_->StandardSpares();
}

int TVynWizardLogic::GridRowCount(TWizardGrid grid) const {
    return grid == TWizardGrid::StandardOptions ? optionRows_ : spareRows_;
}

std::string TVynWizardLogic::GridCell(TWizardGrid grid, int row, int column) const {
    const TPartList& list = GridList(grid);
    // Rows are 1-based, so row r shows list item r-1. Row 0, rows past the list and unknown
    // columns give an empty cell.
    if (row < 1 || row > list.Count()) return {};
    const TPart* part = list.Items(row - 1);
    if (!part) return {};
    switch (column) {
        case 1:
            return part->storedPartNumber();
        case 2:
            return part->Entry() ? std::string(part->Entry()->Desc()) : std::string();
        case 3: {
            if (!part->Entry()) return {};
            std::string text = FloatToStrF(part->Entry()->GetPrice(), TFloatFormat::ffCurrency, 15,
                                           FormatSettings().CurrencyDecimals);
            const std::string& symbol = FormatSettings().CurrencyString;
            if (!symbol.empty())
                for (std::size_t at; (at = text.find(symbol)) != std::string::npos;) text.erase(at, symbol.size());
            return text;
        }
        case 4:
            return part->FOptionAdd == oaDoNotAdd ? "False" : "True";
        default:
            return {};
    }
}

void TVynWizardLogic::EditGridCell(TWizardGrid grid, int row, int column, const std::string& value) {
    TPartList& list = GridList(grid);
    // Only column 4, the add-as-option flag, is editable. Any value other than "True" means do not
    // add.
    if (column != 4 || row < 1 || row > list.Count()) return;
    TPart* part = list.Items(row - 1);
    if (!part) return;
    part->FOptionAdd = value == "True" ? oaAddAsOption : oaDoNotAdd;
    // The quote is marked stale because the options it was built from have changed.
    controller_->MarkQuoteStale();
}

std::vector<std::string> TVynWizardLogic::GridComboValues() const {
    std::vector<std::string> values;
    // One readable text per option choice, in the order of the expanded enum list.
    for (int i = 0; i < optionTexts_->Count(); ++i) values.push_back(optionTexts_->ReadableText(i));
    return values;
}

namespace {

/// The selections and the contact data as the planner image holds them.
std::string answersOf(const TVynPlannerController2& controller) {
    // The controller's full image is serialized, so both the selections and the contact data take
    // part in the comparison.
    TMemoryStream image;
    controller.SaveToStream(image);
    return image.bytes();
}

}  // namespace

void TVynWizardLogic::KeepAnswers() { keptAnswers_ = answersOf(*controller_); }

// Compares with the bytes from the last KeepAnswers. Before any KeepAnswers call, keptAnswers_ is
// whatever it was default-initialized to.
bool TVynWizardLogic::AnswersChanged() const { return answersOf(*controller_) != keptAnswers_; }

void TVynWizardLogic::Finish() {
    // The quote is built and its list recalculated before the dataset closes and the planner files
    // are saved.
    controller_->BuildQuote();
    quotes_->QuoteList().Recalc();
    quotes_->Close();
    controller_->SavePlannerFiles();
}

}  // namespace vyn
