// planner_session.cpp - the main window's planner image, section rules, status
// texts and file and wizard flows.
#include <rules/planner_session.h>

#include <algorithm>
#include <utility>

#include <container/container_components.h>
#include <container/data_container.h>
#include <rules/wizard_logic.h>
#include <datasets/quote_dataset.h>
#include <framework/base/format.h>
#include <framework/base/platform.h>
#include <framework/properties/string_list.h>
#include <lom/quote_list.h>
#include <planner/planner_controller.h>
#include <planner/planner_file.h>

namespace vyn {

namespace {

/// The hourglass for a scope; the default cursor comes back on every way out.
class BusyCursor {
public:
    // The hourglass goes up at construction and busy_ starts true, so the destructor puts the
    // default cursor back on a normal return, an early return or an exception.
    BusyCursor() { Platform().setCursor(TBusyCursor::crHourGlass); }
    ~BusyCursor() { release(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
    // Lets a flow restore the default cursor before a modal window opens. Because busy_ drops to
    // false, a later release or the destructor does not set the cursor again.
    void release() {
        if (busy_) Platform().setCursor(TBusyCursor::crDefault);
        busy_ = false;
    }

private:
    bool busy_ = true;
};

/// Runs `f` when the scope ends, also while an exception passes.
template <class F> class Finally {
public:
    // The callable is moved in and runs in the destructor. Copying is deleted so that each scope
    // runs it exactly once.
    explicit Finally(F f) : f_(std::move(f)) {}
    ~Finally() { f_(); }
    Finally(const Finally&) = delete;
    Finally& operator=(const Finally&) = delete;

private:
    F f_;
};

// Calling an empty std::function throws std::bad_function_call, so every TSessionHooks member is
// called through here and an unset hook is simply skipped.
void call(const std::function<void()>& hook) {
    if (hook) hook();
}

/// The image as the file steps keep it, and back.
TPlannerDocument documentOf(const TMemoryStream& image, const std::string& fileName, bool treeEnabled) {
    TPlannerDocument doc;
    doc.Image = image.bytes();
    doc.PlannerFileName = fileName;
    doc.SectionTreeEnabled = treeEnabled;
    return doc;
}

// FImage is loaded from a stream built over the new bytes, so the session keeps its own stream
// object rather than taking a new one.
void replaceImage(TMemoryStream& image, const std::string& bytes) {
    TMemoryStream fresh(bytes);
    image.LoadFromStream(fresh);
}

}  // namespace

// Each Index equals the node's position in the vector, which lets FOffered be indexed by
// node.Index. Every Layout string is a layout name that TVynWizardLogic::buildPages registers, so
// NodeLayout results can go to SetLayout.
const std::vector<TSectionNode>& sectionNodes() {
    static const std::vector<TSectionNode> nodes = {
        {0, "Earth Station Antenna Planner", "Default"},
        {1, "Contact Information", "ContactInformation"},
        {2, "Antenna Size Selection", "AntennaSize"},
        {3, "Frequency Band Selection", "FrequencyBand"},
        {4, "Feed Selection", "Feeds"},
        {5, "Motorization Selection", "Motorization"},
        {6, "Antenna Heating Selection", "AntennaHeating"},
        {7, "Std. Options/Spares Selection", "Spares"},
        {8, "IFL Cable Selection", "IFLCable"},
        {9, "Dehydrator Selection", "Dehydrator"},
        {10, "Antenna Selection", "AntennaSelection"},
    };
    return nodes;
}

// FOffered gets one flag per node, all true, so every section is offered before any planner has
// been examined.
TPlannerSession::TPlannerSession(TDataContainer& container, TWizardFactory wizard, TSessionHooks hooks)
    : FContainer(container), FWizard(std::move(wizard)), FHooks(std::move(hooks)), FOffered(sectionNodes().size(), true) {}

TPlannerSession::~TPlannerSession() = default;

// Example: index 8, the IFL cable node, is refused while FIFLSections is false, even if
// FOffered[8] is true. Index 11 fails the range check because there are only eleven nodes.
bool TPlannerSession::CanSelectNode(int index) const {
    if (index < 0 || index >= static_cast<int>(sectionNodes().size())) return false;
    if (!FIFLSections && (index == kIFLCableNode || index == kDehydratorNode)) return false;
    return FOffered[static_cast<std::size_t>(index)];
}

// A node is offered when at least one page of its layout is allowed by the logic's rules. For
// example, "Spares" depends on whether the standard options or standard spares page is included.
// Call this only after the logic's controller holds the planner.
void TPlannerSession::takeOfferedSections(const TVynWizardLogic& logic) {
    FIFLSections = logic.Controller().IFLAvailable();
    for (const TSectionNode& node : sectionNodes())
        FOffered[static_cast<std::size_t>(node.Index)] = logic.LayoutHasPage(node.Layout);
}

void TPlannerSession::offerSectionsOfImage() {
    // The wizard's own rules on the planner as a section run would load it.
    TVynWizardLogic logic(FContainer);
    // With missing catalog links the rules cannot be evaluated, so FOffered and FIFLSections keep
    // their previous values.
    if (logic.MissingLinks().Count() > 0) return;
    // Reading starts at the image's first byte, whatever position earlier loads or saves left the
    // stream at.
    FImage.SetPosition(0);
    try {
        logic.Controller().LoadPlanner(FImage);
    } catch (const std::exception&) {
        // A section run reports what is wrong with the image; until then offer them all.
        std::fill(FOffered.begin(), FOffered.end(), true);
        // FIFLSections is reset as well, so CanSelectNode does not block the IFL cable and
        // dehydrator nodes for an image that could not be read.
        FIFLSections = true;
        return;
    }
    takeOfferedSections(logic);
}

std::string TPlannerSession::NodeLayout(int index) {
    if (index < 0 || index >= static_cast<int>(sectionNodes().size())) return {};
    return sectionNodes()[static_cast<std::size_t>(index)].Layout;
}

// The explanation comes first, and the file name follows on its own line after the CR LF.
std::string TPlannerSession::quotationRefusedText(const std::string& fileName) {
    return "Quotation files open in the LOM explorer, which this version of Vyn Planner does not have yet.\r\n" +
           fileName;
}

void TPlannerSession::changed() const { call(FHooks.Changed); }

// Returns false when the list is empty. Callers then go on to show the wizard.
bool TPlannerSession::reportMissingLinks(const TVynWizardLogic& logic) const {
    const TStringList& missing = logic.MissingLinks();
    if (missing.Count() == 0) return false;
    // One line per missing link; the wizard is not shown.
    Platform().showMessage(missing.Text());
    return true;
}

// Example: a size string "S" and an antenna part number "P" give the panel text "S - P". The file
// panel gets the controller's wizard file name after "Planner File:".
void TPlannerSession::updateStatus(const TVynPlannerController2& controller) {
    FStatusState = "Edit";
    FStatusAntenna =
        Format("%0s - %0s", {controller.AntennaSizeString(), controller.GetPartNumber(kAntennaSelection)});
    FStatusFile = Format("Planner File:%0s", {controller.WizardFileName()});
}

void TPlannerSession::takeWizardResult(TVynWizardLogic& logic) {
    TVynPlannerController2& controller = logic.Controller();
    // The offered sections are taken from the logic's state before the image is replaced, so the
    // tree matches the planner the run produced.
    takeOfferedSections(logic);
    // The new image is complete before it replaces the old one.
    TMemoryStream fresh;
    controller.SaveToStream(fresh);
    FImage.LoadFromStream(fresh);
    // The container's quote dataset is closed while the wizard's quote list is assigned into it,
    // then reopened so it shows the copied list.
    TQuoteDataset& quotes = *FContainer.QuoteDataset();
    quotes.Close();
    quotes.QuoteList().Assign(&logic.QuoteDataset().QuoteList());
    quotes.Open();
    updateStatus(controller);
}

bool TPlannerSession::New() {
    // Without a wizard factory nothing is shown and the result is false.
    if (!FWizard) return false;
    BusyCursor busy;
    std::unique_ptr<IPlannerWizard> wizard = FWizard();
    bool ok = false;
    // With missing links the message replaces the wizard, and New returns false without touching
    // the image.
    if (!reportMissingLinks(wizard->Logic())) {
        wizard->Logic().Controller().InitializePlanner();
        // The cursor is restored before the main window hides and the modal wizard takes over.
        busy.release();
        call(FHooks.HideMain);
        // This is created after HideMain, so the main window comes back and Changed fires even if
        // ShowModal or takeWizardResult throws.
        Finally showMain([this] {
            call(FHooks.ShowMain);
            changed();
        });
        ok = wizard->ShowModal();
        if (ok) {
            call(FHooks.ShowFeedback);
            // Released when the explorer opens on the quote; at once without
            // one, or when taking the quote failed.
            bool keepFeedback = false;
            Finally releaseFeedback([this, &keepFeedback] {
                if (!keepFeedback) call(FHooks.ReleaseFeedback);
            });
            takeWizardResult(wizard->Logic());
            // The tree is enabled only when the run produced a non-empty image. A cancelled run
            // leaves FTreeEnabled as it was.
            if (!ImageEmpty()) FTreeEnabled = true;
            // This is set only after takeWizardResult returned. If that step throws, the Finally
            // above still releases the feedback window.
            keepFeedback = HasExplorer();
        }
        // The wizard is released before the explorer opens on its quote.
        wizard.reset();
        // Called with no file name. ShowExplorer returns at once when there is no explorer
        // factory.
        if (ok) ShowExplorer();
    }
    return ok;
}

bool TPlannerSession::OpenSection(int index) {
    // A disabled tree, an unknown index or a node that is not offered all return false before any
    // wizard is created.
    if (!FWizard || !FTreeEnabled || !CanSelectNode(index)) return false;
    BusyCursor busy;
    std::unique_ptr<IPlannerWizard> wizard = FWizard();
    if (reportMissingLinks(wizard->Logic())) return false;
    TVynWizardLogic& logic = wizard->Logic();
    // The layout is chosen before the planner loads, so the rules that run on loading act on this
    // section's pages.
    logic.SetLayout(NodeLayout(index));
    FImage.SetPosition(0);
    // A read error propagates from here. BusyCursor's destructor still restores the cursor.
    logic.Controller().LoadPlanner(FImage);
    busy.release();
    const bool ok = wizard->ShowModal();
    // A cancelled run leaves the image, tree and status as they were. Changed fires either way.
    if (ok) takeWizardResult(logic);
    changed();
    return ok;
}

bool TPlannerSession::OpenDialog() {
    TFileDialogSettings& dialog = *FContainer.OpenDialog();
    // Quotation files are offered only when an explorer exists to open them.
    dialog.FFilter = FExplorer ? kOpenAllFilter : kOpenFilter;
    const std::string name = Platform().chooseFile(false, "", dialog.FFilter, "");
    // An empty name means the dialog was cancelled.
    if (name.empty()) return false;
    Open(name);
    return true;
}

TFileKind TPlannerSession::Open(const std::string& fileName) {
    // The last opened name is recorded before the file's kind is known, so it is set even for a
    // file that is then refused.
    FLastOpenedName = fileName;
    TPlannerDocument doc = documentOf(FImage, FPlannerFileName, FTreeEnabled);
    TPlannerFileHooks hooks;
    hooks.OpenQuotation = [this](const std::string& name) {
        if (FExplorer) ShowExplorer(name);
        else Platform().showMessage(quotationRefusedText(name));
    };
    hooks.UpdateStatus = [this] { updateStatus(*FContainer.Planner()); };
    const TFileKind kind = OpenFile(doc, *FContainer.Planner(), fileName, hooks);
    // Only planner kinds copy the document back. For other kinds the image, tree flag and planner
    // file name stay as they were.
    if (IsPlannerKind(kind)) {
        replaceImage(FImage, doc.Image);
        FTreeEnabled = doc.SectionTreeEnabled;
        FPlannerFileName = doc.PlannerFileName;
        // Sections are recomputed only for a non-empty image. For an empty one, FOffered keeps its
        // earlier flags.
        if (!ImageEmpty()) offerSectionsOfImage();
    }
    changed();
    return kind;
}

void TPlannerSession::ShowExplorer(const std::string& fileName) {
    if (!FExplorer) return;
    // The feedback of a wizard run goes when the explorer opens, or when it cannot.
    bool released = false;
    Finally releaseFeedback([this, &released] {
        if (!released) call(FHooks.ReleaseFeedback);
    });
    // The quotation loads before the cursor and the window. If it throws, the Finally above still
    // releases the feedback and the cursor is untouched.
    if (!fileName.empty()) FContainer.QuoteDataset()->LoadQuotationFile(fileName);
    BusyCursor busy;
    std::unique_ptr<IExplorerWindow> explorer = FExplorer(*this);
    call(FHooks.HideMain);
    Finally showMain([this] {
        call(FHooks.ShowMain);
        changed();
    });
    explorer->SetFileName(fileName);
    call(FHooks.ReleaseFeedback);
    // Marks the explicit release above as done, so the Finally does not release the feedback a
    // second time.
    released = true;
    busy.release();
    explorer->ShowModal();
    // Read after the modal window closes, so the name reflects any file the user switched to in
    // the explorer.
    FLastOpenedName = explorer->FileName();
}

bool TPlannerSession::Save() { return saveWith(SavePlanner); }

bool TPlannerSession::SaveAs() { return saveWith(SavePlannerAs); }

bool TPlannerSession::saveWith(TPlannerWrite write) {
    // Without a planner there is nothing to write (an empty file would not open again).
    if (ImageEmpty()) {
        Platform().showMessage(kNothingToSaveText);
        return false;
    }
    TPlannerDocument doc = documentOf(FImage, FPlannerFileName, FTreeEnabled);
    TPlannerFileHooks hooks;
    hooks.UpdateStatus = [this] { updateStatus(*FContainer.Planner()); };
    const bool saved = write(doc, *FContainer.Planner(), hooks);
    if (saved) {
        // SavePlannerAs may have changed the name in doc, and Save without a name runs Save As, so
        // the session takes whatever name was written.
        FPlannerFileName = doc.PlannerFileName;
        replaceImage(FImage, doc.Image);
    }
    changed();
    return saved;
}

}  // namespace vyn
