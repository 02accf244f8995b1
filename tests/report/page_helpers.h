// page_helpers.h - reading a generated page list in tests.
#pragma once

#include <vector>

#include <report/report_page.h>

namespace vyn::testing {

// Collects pointers into the page's own Texts, in page order, keeping only runs whose Object
// matches exactly; the pointers stay valid only while that page lives unchanged.
inline std::vector<const report::TTextRun*> runsOf(const report::TReportPage& page, const QString& object) {
    std::vector<const report::TTextRun*> runs;
    for (const report::TTextRun& r : page.Texts)
        if (r.Object == object) runs.push_back(&r);
    return runs;
}

// Same search over every page in page order, so one result can span pages; an empty result means
// no page carries that object.
inline std::vector<const report::TTextRun*> runsOf(const report::TReportDocument& doc, const QString& object) {
    std::vector<const report::TTextRun*> runs;
    for (const report::TReportPage& p : doc.Pages)
        for (const report::TTextRun* r : runsOf(p, object)) runs.push_back(r);
    return runs;
}

}  // namespace vyn::testing
