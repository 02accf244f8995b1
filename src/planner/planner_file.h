// planner_file.h - planner files: kind detection and the file steps of the
// main window's Open, Save and Save As, without any window.
//
//   if (IsPlannerKind(DetectFileKind(name))) ...
//   TPlannerDocument doc;
//   OpenFile(doc, container.Planner(), name, hooks);
//   SavePlannerAs(doc, container.Planner(), hooks);
#pragma once

#include <functional>
#include <string>

namespace vyn {

class TVynPlannerController2;

/// A file's kind by its first eight bytes; the numbers are what `vyn filekind`
/// prints.
enum TFileKind {
    fkUnknown = 0,     ///< also missing, unreadable or shorter than 8 bytes
    fkOldPlanner = 1,  ///< "PRJU" AA "JRP"
    fkQuotation = 2,   ///< "LOMU" AA "MOL"
    fkPlanner = 3,     ///< "WIZU" AA "ZIW"
};

/// Both planner kinds open as a planner.
inline bool IsPlannerKind(TFileKind kind) { return kind == fkOldPlanner || kind == fkPlanner; }

TFileKind DetectFileKind(const std::string& fileName);

/// Reads a planner file into `planner` as LoadPlanner reads a stream; a damaged
/// file's error names the file ("job.uvk: Invalid object stream at offset ...").
void LoadPlannerFile(TVynPlannerController2& planner, const std::string& fileName);

/// The main window's planner state: the in-memory planner image and the name
/// Save writes it to.
struct TPlannerDocument {
    std::string Image;
    std::string PlannerFileName;
    bool SectionTreeEnabled = false;
};

/// What the window does around the file steps.
struct TPlannerFileHooks {
    /// Loads a quotation file into the container's quote dataset and shows it.
    std::function<void(const std::string& fileName)> OpenQuotation;
    /// Refreshes the status bar from the container's controller.
    std::function<void()> UpdateStatus;
};

/// The filter of the Save As dialog.
inline constexpr const char* kPlannerSaveFilter = "(Vyn Planner File *.uvk)|*.uvk|(All Files *.*)|*.*";

/// Open: a planner (either planner kind) is loaded into `planner` from a fresh state,
/// its quote is built, it becomes the image and the file Save writes; a planner
/// that cannot be read shows "<reason> : name" and leaves `planner` and `doc` as
/// they were. A quotation goes to OpenQuotation; anything else shows
/// "Unknown File Type : name". Answers the kind.
TFileKind OpenFile(TPlannerDocument& doc, TVynPlannerController2& planner, const std::string& fileName,
             const TPlannerFileHooks& hooks);
/// Save: writes the image to the document's planner file, or runs Save As
/// when it has none. False when Save As was cancelled.
bool SavePlanner(TPlannerDocument& doc, TVynPlannerController2& planner, const TPlannerFileHooks& hooks);
/// Save As: asks for a name (Platform's save dialog), reads the image into `planner`, names
/// it, writes the new image. False when cancelled; a write that fails keeps `doc` and the name.
bool SavePlannerAs(TPlannerDocument& doc, TVynPlannerController2& planner, const TPlannerFileHooks& hooks);

}  // namespace vyn
