// planner_session.h - what the main window does, without the window: the
// in-memory planner image, the section tree's rules, the status bar's texts,
// the File menu's state and the New / open-section / Open / Save / Save As
// flows. The window draws this state and forwards its commands; the wizard is
// reached through IPlannerWizard, so the flows also run headless.
//
//   TPlannerSession session(container, [&] { return makeWizard(container); });
//   session.New();                       // wizard; on Finish the image, tree and status change
//   session.OpenSection(4);              // the "Feeds" section on the image
//   session.Save();
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <framework/streams/stream.h>
#include <planner/planner_file.h>

namespace vyn {

class TDataContainer;
class TVynPlannerController2;
class TVynWizardLogic;

/// One wizard window, created for one run.
class IPlannerWizard {
public:
    virtual ~IPlannerWizard() = default;
    /// The wizard's window-free logic.
    virtual TVynWizardLogic& Logic() = 0;
    /// True when the run ended with OK (Finish).
    virtual bool ShowModal() = 0;
};

using TWizardFactory = std::function<std::unique_ptr<IPlannerWizard>()>;

class TPlannerSession;

/// One LOM explorer window, created for one visit.
class IExplorerWindow {
public:
    virtual ~IExplorerWindow() = default;
    /// The quotation file the window starts on ("" for none).
    virtual void SetFileName(const std::string& fileName) = 0;
    /// The quotation file when the window closed.
    virtual std::string FileName() const = 0;
    virtual void ShowModal() = 0;
};

/// Creates the explorer for a visit; the session is the one whose planner the
/// window's Save Planner commands write.
using TExplorerFactory = std::function<std::unique_ptr<IExplorerWindow>(TPlannerSession&)>;

/// One node of the section tree, by absolute index, with the wizard layout it opens.
struct TSectionNode {
    int Index;
    const char* Text;
    const char* Layout;
};

/// The eleven nodes: the root ("Default") and the ten sections below it.
const std::vector<TSectionNode>& sectionNodes();

/// The nodes that exist only while the selected antenna size needs an IFL section.
inline constexpr int kIFLCableNode = 8;
inline constexpr int kDehydratorNode = 9;

/// What the window shows around the flows. Every hook is optional.
struct TSessionHooks {
    std::function<void()> HideMain, ShowMain;
    /// The "Building Quotation..." window: shown once a wizard run ended with OK,
    /// released when the run's quote is in place.
    std::function<void()> ShowFeedback, ReleaseFeedback;
    /// The tree, status bar or menu state changed.
    std::function<void()> Changed;
};

class TPlannerSession {
public:
    /// The filter the Open command offers without an explorer (planners only).
    static constexpr const char* kOpenFilter = "(Vyn Planner File *.uvk)|*.uvk|(All Files *.*)|*.*";
    /// The filter the Open command offers when quotations open in the explorer.
    static constexpr const char* kOpenAllFilter =
        "(Supported Files *.mzt, *.uvk)|*.mzt;*.uvk|(Kerrow Quotation File *.mzt)|*.mzt|"
        "(Vyn Planner File *.uvk)|*.uvk|(All Files *.*)|*.*";

    TPlannerSession(TDataContainer& container, TWizardFactory wizard, TSessionHooks hooks = {});
    ~TPlannerSession();
    TPlannerSession(const TPlannerSession&) = delete;
    TPlannerSession& operator=(const TPlannerSession&) = delete;

    // ---- state ----
    /// The planner image: exactly the bytes of a planner file (empty at start).
    TMemoryStream& Image() { return FImage; }
    bool ImageEmpty() const { return FImage.bytes().empty(); }
    /// Whether the IFL cable and dehydrator sections may be opened.
    bool IFLSections() const { return FIFLSections; }
    bool TreeEnabled() const { return FTreeEnabled; }
    /// Set by Open of a planner and by Save As; Save writes the image there.
    const std::string& PlannerFileName() const { return FPlannerFileName; }
    const std::string& LastOpenedName() const { return FLastOpenedName; }
    bool HasWizard() const { return static_cast<bool>(FWizard); }
    /// With an explorer, quotation files open in it and New ending with OK opens it.
    void SetExplorer(TExplorerFactory explorer) { FExplorer = std::move(explorer); }
    bool HasExplorer() const { return static_cast<bool>(FExplorer); }

    /// Whether moving the mouse over node `index` may select it (and clicking
    /// it open its section): the node exists and its section has a page for the
    /// planner held (the IFL sections, for one, only while the IFL-sections flag is set).
    bool CanSelectNode(int index) const;
    /// The layout a node opens ("" for an index outside the tree).
    static std::string NodeLayout(int index);

    /// Panel 0: "Inactive" until a planner is shown, then "Edit".
    const std::string& StatusState() const { return FStatusState; }
    /// Panel 1: "<size name> - <antenna part number>".
    const std::string& StatusAntenna() const { return FStatusAntenna; }
    /// Panel 2: "Planner File:<file name>".
    const std::string& StatusFile() const { return FStatusFile; }

    /// "&Save Planner" (and "S&ave Planner As...") are enabled exactly while the image is not empty.
    bool SaveEnabled() const { return !ImageEmpty(); }
    bool SaveAsEnabled() const { return SaveEnabled(); }

    // ---- commands ----
    /// New Planner: a fresh planner in the wizard. True when it ended with OK.
    bool New();
    /// The wizard on the image with the section of node `index`; nothing when
    /// the node may not be opened or the tree is disabled. Read errors of the
    /// image reach the caller. True when it ended with OK.
    bool OpenSection(int index);
    /// Asks for a file (the platform's open dialog) and opens it; false when cancelled.
    bool OpenDialog();
    /// Opens a file by its kind: a planner becomes the image and the file Save
    /// writes; a quotation opens in the explorer (refused with a message when
    /// there is none); a planner that cannot be read or an unknown file is
    /// refused with a message and changes nothing. Answers the kind.
    TFileKind Open(const std::string& fileName);
    /// The LOM explorer, modal while the main window is hidden; with a file the
    /// container's quote dataset loads it first (an error then reaches the
    /// caller and no window opens). The explorer's file name when it closes
    /// becomes the last opened name. Nothing without an explorer.
    void ShowExplorer(const std::string& fileName = {});
    /// Writes the image to the planner file, or runs Save As without one.
    /// False when nothing was written; without a planner the user is told why.
    bool Save();
    /// Asks for a name (offering the planner's current one), renames the planner
    /// and writes it. False when cancelled or without a planner.
    bool SaveAs();

    /// Why Save (and Save As) did nothing without a planner.
    static constexpr const char* kNothingToSaveText =
        "There is no planner to save yet. Start one with New Planner or open a planner file first.";

    /// The message shown when a quotation file is opened.
    static std::string quotationRefusedText(const std::string& fileName);

private:
    /// The wizard's missing links shown as one message; true when there were any.
    bool reportMissingLinks(const TVynWizardLogic& logic) const;
    /// After a wizard run with OK: the flag, the image, the container's quote, the status.
    void takeWizardResult(TVynWizardLogic& logic);
    void updateStatus(const TVynPlannerController2& controller);
    /// Which sections have a page for the planner the logic holds.
    void takeOfferedSections(const TVynWizardLogic& logic);
    /// The same for the image, after it was opened from a file.
    void offerSectionsOfImage();
    void changed() const;
    /// Save and Save As: `write` is SavePlanner or SavePlannerAs.
    using TPlannerWrite = bool (*)(TPlannerDocument&, TVynPlannerController2&, const TPlannerFileHooks&);
    bool saveWith(TPlannerWrite write);

    TDataContainer& FContainer;
    TWizardFactory FWizard;
    TExplorerFactory FExplorer;
    TSessionHooks FHooks;
    TMemoryStream FImage;
    bool FIFLSections = true;
    /// By node: whether its section has a page for the planner held.
    std::vector<bool> FOffered;
    bool FTreeEnabled = false;
    std::string FPlannerFileName, FLastOpenedName;
    std::string FStatusState = "Inactive", FStatusAntenna, FStatusFile;
};

}  // namespace vyn
