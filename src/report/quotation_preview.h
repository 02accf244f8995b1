// quotation_preview.h - the rules of the quotation's preview tab without its
// widgets: preparing and generating (while pending messages run), the paper
// size chosen in the printer setup, the stored paper size, the status text and
// the refusal to export before the preview is complete.
//
//   TQuotationPreview preview(sources);
//   preview.OnResetViewer = [&] { viewer.clear(); };
//   preview.Show();                                // on entering the tab
//   if (preview.CanExport()) exportDialog(preview.Document());
#pragma once

#include <functional>
#include <string>

#include <report/quotation_report.h>

namespace vyn::report {

class TQuotationPreview {
public:
    explicit TQuotationPreview(const TQuotationReport::Sources& sources);

    TQuotationReport& Quotation() { return quotation_; }
    /// The last generated document (no pages before the first).
    const TReportDocument& Document() const { return document_; }
    bool Generating() const { return quotation_.Generating(); }

    /// Entering the preview: prepares the report copy; then, unless a
    /// generation is running, resets the viewer and generates from the first
    /// page; while one runs, only resets the viewer.
    void Show();
    /// Export: while generating, the information "Cannot Export Until Preview
    /// Is Complete" and false; otherwise true.
    bool CanExport();
    /// The paper chosen in the printer setup: "Letter" or "A4" (ignoring case)
    /// resets the viewer, closes the working dataset, rescales, reopens it at
    /// its first record, updates the status and regenerates; any other paper
    /// shows "Paper Size '%0s' Not Supported" and changes nothing.
    bool ApplyPaperName(const std::string& paper);
    /// "Paper Size : %0s" with the report's paper name.
    std::string PaperStatusText() const;
    /// The settings value "PaperSize": the report's paper name.
    std::string StoredPaperSize() const;
    /// A non-empty stored value becomes the paper (status updated, report rescaled).
    void RestorePaperSize(const std::string& stored);

    std::function<void()> OnResetViewer;
    /// A new document is ready (after each generation).
    std::function<void()> OnGenerated;
    /// The paper-size status text changed.
    std::function<void(const std::string&)> OnPaperStatus;
    /// (page) a page of the final pass is laid out; pending messages have run.
    std::function<void(int)> OnPageGenerated;

private:
    void generate();
    void resetViewer();

    TQuotationReport::Sources sources_;
    TQuotationReport quotation_;
    TReportDocument document_;
};

}  // namespace vyn::report
