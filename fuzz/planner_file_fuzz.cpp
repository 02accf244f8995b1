// planner_file_fuzz.cpp - libFuzzer entry point for planner files (.uvk): the
// main window's Open on the data container's planner, then the wizard run on
// what was read, as `vyn plan --from` runs it.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include <container/data_container.h>
#include <datasets/quote_dataset.h>
#include <framework/streams/stream.h>
#include <lom/quote_list.h>
#include <planner/planner_controller.h>
#include <planner/planner_file.h>
#include <rules/wizard_logic.h>

#include "fuzz_app.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vyn;
    TDataContainer& container = fuzz::fuzzContainer();
    static const std::string file = fuzz::fuzzAppFolder() + "quotes/input.uvk";
    fuzz::writeInput(file, data, size);
    fuzz::clearPlatform();

    // Open: a planner that cannot be read leaves the previous one, so every
    // input starts from the planner the last good one left.
    TVynPlannerController2& planner = *container.Planner();
    TPlannerDocument doc;
    TPlannerFileHooks hooks;
    hooks.OpenQuotation = [](const std::string&) {};
    if (!IsPlannerKind(OpenFile(doc, planner, file, hooks)) || doc.PlannerFileName.empty()) return 0;
    container.QuoteDataset()->QuoteList().Recalc();

    // What was read writes out again and reads back.
    TMemoryStream saved;
    planner.SaveToStream(saved);
    saved.SetPosition(0);
    try {
        planner.LoadPlanner(saved);
    } catch (const std::exception&) {
        __builtin_trap();
    }

    // The wizard on the same image: every page it offers, then Finish (which
    // writes no file: the names the planner carried are dropped).
    try {
        TVynWizardLogic wizard(container);
        TMemoryStream image(doc.Image);
        wizard.Controller().LoadPlanner(image);
        wizard.Controller().SetWizardFileName("");
        wizard.Controller().SetQuoteFileName("");
        TWizardPages& pages = wizard.Pages();
        if (pages.ActivePage() < 0 && pages.NextIncluded(-1) >= 0) pages.SetActivePage(pages.NextIncluded(-1));
        for (int guard = 0; guard < 64 && !pages.OnLastPage(); ++guard) pages.Next();
        wizard.Finish();
    } catch (const std::exception&) {
    }
    return 0;
}
