// planner_file.cpp - the planner image (signature, component record, contact
// block), the controller's load and save operations and the window's file steps.
#include <planner/planner_file.h>

#include <array>
#include <fstream>

#include <framework/base/exceptions.h>
#include <framework/base/format.h>
#include <framework/base/paths.h>
#include <framework/base/platform.h>
#include <framework/base/text.h>
#include <framework/persist/stream_tokenizer.h>
#include <framework/streams/stream.h>
#include <planner/planner_controller.h>

namespace vyn {

namespace {

constexpr std::array<unsigned char, 8> kOldPlannerSignature = {0x50, 0x52, 0x4A, 0x55, 0xAA, 0x4A, 0x52, 0x50};
constexpr std::array<unsigned char, 8> kQuotationSignature = {0x4C, 0x4F, 0x4D, 0x55, 0xAA, 0x4D, 0x4F, 0x4C};
constexpr std::array<unsigned char, 8> kPlannerSignature = {0x57, 0x49, 0x5A, 0x55, 0xAA, 0x5A, 0x49, 0x57};

/// Sets the controller's loading flag for a scope.
class LoadingScope {
public:
    explicit LoadingScope(TVynPlannerController2& c) : c_(c) { c_.SetLoadingFlag(true); }
    ~LoadingScope() { c_.SetLoadingFlag(false); }
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;

private:
    TVynPlannerController2& c_;
};

}  // namespace

// ---- the controller's image ----

void TVynPlannerController2::GetSignature(TSignature& signature) const {
    for (std::size_t i = 0; i < signature.size(); ++i) signature[i] = static_cast<char>(kPlannerSignature[i]);
}

void TVynPlannerController2::SaveToStream(TStream& stream) const {
    TBaseVynPlannerController::SaveToStream(stream);
    if (TQuoteDataset* target = FQuoteDataSet) target->QuoteList().ContactInfo().SaveToStream(stream);
}

void TVynPlannerController2::LoadFromStream(TStream& stream) {
    // Something that is not a planner at all is refused before anything is cleared.
    const std::int64_t start = stream.Position();
    TSignature found{}, expected{};
    GetSignature(expected);
    const std::int64_t got = stream.Read(found.data(), static_cast<std::int64_t>(found.size()));
    stream.SetPosition(start);
    if (got != static_cast<std::int64_t>(found.size()) || found != expected)
        throw EInvalidFileSignature(Format("%0s in %0s", {"Invalid File Type", ClassName()}));
    // A planner file leaves out empty texts and zero discounts: read onto a
    // fresh state, or what it leaves out would keep the previous planner's value.
    ClearSelections();
    TBaseVynPlannerController::LoadFromStream(stream);
    // The contact goes to the dataset the record links; its block, like the
    // record, leaves out empty fields, so it too is read onto an empty contact.
    if (TQuoteDataset* target = FQuoteDataSet) {
        TContactInformation& contact = target->QuoteList().ContactInfo();
        contact.Clear();
        if (stream.Position() < stream.Size()) contact.LoadFromStream(stream);
    }
}

void TVynPlannerController2::LoadFromFile(const std::string& fileName) {
    LoadingScope loading(*this);
    try {
        TBaseVynPlannerController::LoadFromFile(fileName);
        RelinkStandardParts();
    } catch (const std::exception&) {
        // A damaged or missing planner leaves what was read so far, silently.
    }
    finishLoading();
}

void TVynPlannerController2::LoadPlanner(TStream& stream) {
    LoadingScope loading(*this);
    LoadFromStream(stream);
    try {
        RelinkStandardParts();
    } catch (const std::exception&) {
    }
    finishLoading();
}

void TVynPlannerController2::SavePlannerFiles() {
    if (!FSelections.WizardFileName.empty()) SaveToFile(FSelections.WizardFileName);
    if (TQuoteDataset* target = FQuoteDataSet; target && !FSelections.QuoteFileName.empty())
        target->SaveQuotationFile(FSelections.QuoteFileName);
}

// ---- file kinds ----

TFileKind DetectFileKind(const std::string& fileName) {
    if (!FileExists(fileName)) return fkUnknown;
    std::ifstream file(fileName, std::ios::binary);
    if (!file) return fkUnknown;
    std::array<unsigned char, 8> head{};
    file.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    if (file.gcount() != static_cast<std::streamsize>(head.size())) return fkUnknown;
    if (head == kOldPlannerSignature) return fkOldPlanner;
    if (head == kQuotationSignature) return fkQuotation;
    if (head == kPlannerSignature) return fkPlanner;
    return fkUnknown;
}

void LoadPlannerFile(TVynPlannerController2& planner, const std::string& fileName) {
    TMemoryStream image;
    image.LoadFromFile(fileName);
    try {
        planner.LoadPlanner(image);
    } catch (EStreamError& e) {
        nameStreamFile(e, fileName);
        throw;
    }
}

// ---- the window's file steps ----

namespace {

/// Reads a planner file into `planner`. When it cannot be read completely the
/// planner goes back to what it held before and the error names the file.
bool readPlannerFile(TVynPlannerController2& planner, const std::string& fileName) {
    TMemoryStream previous;
    planner.SaveToStream(previous);
    try {
        TMemoryStream file;
        file.LoadFromFile(fileName);
        planner.LoadPlanner(file);
        return true;
    } catch (const std::exception& e) {
        previous.SetPosition(0);
        planner.LoadPlanner(previous);
        Platform().showMessage(std::string(e.what()) + " : " + fileName);
        return false;
    }
}

}  // namespace

TFileKind OpenFile(TPlannerDocument& doc, TVynPlannerController2& planner, const std::string& fileName,
             const TPlannerFileHooks& hooks) {
    const TFileKind kind = DetectFileKind(fileName);
    switch (kind) {
    case fkOldPlanner:
    case fkPlanner: {
        if (!readPlannerFile(planner, fileName)) break;
        // The opened file is the one Save writes and a finished wizard run saves
        // to, also when it was copied or renamed since it was saved.
        const std::string stored = planner.WizardFileName();
        planner.SetWizardFileName(fileName);
        planner.BuildQuote();
        if (hooks.UpdateStatus) hooks.UpdateStatus();
        TMemoryStream image;
        if (planner.WizardFileName() == stored) image.LoadFromFile(fileName);
        else planner.SaveToStream(image);
        doc.Image = image.bytes();
        doc.PlannerFileName = fileName;
        doc.SectionTreeEnabled = !doc.Image.empty();
        break;
    }
    case fkQuotation:
        if (hooks.OpenQuotation) hooks.OpenQuotation(fileName);
        break;
    default: Platform().showMessage("Unknown File Type : " + fileName);
    }
    return kind;
}

bool SavePlanner(TPlannerDocument& doc, TVynPlannerController2& planner, const TPlannerFileHooks& hooks) {
    if (Trim(doc.PlannerFileName).empty()) return SavePlannerAs(doc, planner, hooks);
    TMemoryStream image(doc.Image);
    image.SaveToFile(doc.PlannerFileName);
    return true;
}

bool SavePlannerAs(TPlannerDocument& doc, TVynPlannerController2& planner, const TPlannerFileHooks& hooks) {
    {
        LoadingScope loading(planner);
        // A planner without a name stores none; the name of one read before must not stay.
        planner.SetWizardFileName("");
        TMemoryStream image(doc.Image);
        planner.LoadFromStream(image);
    }
    // The dialog offers the planner's current name: its file, else the name its wizard run gave it.
    const std::string current = doc.PlannerFileName.empty() ? planner.WizardFileName() : doc.PlannerFileName;
    const std::string chosen = Platform().chooseFile(true, "", kPlannerSaveFilter, current);
    if (chosen.empty()) return false;
    const std::string target = ChangeFileExt(chosen, ".uvk");
    planner.RelinkStandardParts();
    const std::string previousName = planner.WizardFileName();
    planner.SetWizardFileName(target);
    TMemoryStream fresh;
    planner.SaveToStream(fresh);
    try {
        fresh.SaveToFile(target);
    } catch (...) {
        // Nothing was written: the planner and the document keep the name they had.
        planner.SetWizardFileName(previousName);
        throw;
    }
    doc.PlannerFileName = target;
    doc.Image = fresh.bytes();
    if (hooks.UpdateStatus) hooks.UpdateStatus();
    return true;
}

}  // namespace vyn
