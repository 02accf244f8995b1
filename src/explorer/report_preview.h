// report_preview.h - the quotation's "Print Preview" page: the button bar, the
// viewer (Qt's print preview painting the report's page list) and the status
// bar, with printing and printer setup. A standalone widget; the explorer
// window hosts it on its preview tab.
#pragma once

#include <QWidget>

#include <functional>
#include <memory>

#include <report/export_device.h>
#include <report/quotation_preview.h>

class QLabel;
class QPrinter;
class QPrintPreviewWidget;
class QToolButton;

namespace vyn {

class TReportPreview : public QWidget {
    Q_OBJECT
public:
    /// The button hints, in the bar's order.
    static const char* const kHints[12];

    TReportPreview(const report::TQuotationReport::Sources& sources, QWidget* parent = nullptr);
    ~TReportPreview() override;

    report::TQuotationPreview& Rules() { return *rules_; }
    /// Prepares the report copy and generates the preview (entering the tab).
    void ShowReport();

    // The buttons' commands, also reached from the explorer's menu.
    void FirstPage();
    void PriorPage();
    void NextPage();
    void LastPage();
    void ActualSize();
    void ZoomToWidth();
    void WholePage();
    void ZoomIn();
    void ZoomOut();
    /// The print dialog, then printing (a PDF file needs no printer).
    void Print();
    /// Paints every page into `printer` (what Print does after its dialog).
    void PrintTo(QPrinter& printer);
    /// The page setup dialog, then the chosen paper (ApplyPaper).
    void PrinterSetup();
    /// Refused while generating; otherwise emits exportRequested, shows the
    /// export dialog and writes the report to the chosen file with the chosen
    /// device. A failed write shows its message (which file and why).
    void Export();
    /// Replaces the export dialog (tests): answers the choice, no device when cancelled.
    std::function<report::TExportChoice()> ChooseExportFile;
    /// The paper chosen in the printer setup, as its name.
    bool ApplyPaper(const QString& paperName);

    QPrintPreviewWidget* Viewer() const { return viewer_; }
    QPrinter* Printer() const { return printer_.get(); }
    QToolButton* Button(int index) const { return buttons_[index]; }
    QString PaperStatus() const;
    QString ViewerStatus() const;
    int CurrentPage() const;
    int PageCount() const;

signals:
    /// Export was asked for and the preview is complete.
    void exportRequested();

private:
    void paint(QPrinter* printer);
    void updateViewerStatus();

    std::unique_ptr<report::TQuotationPreview> rules_;
    std::unique_ptr<QPrinter> printer_;
    QPrintPreviewWidget* viewer_ = nullptr;
    QToolButton* buttons_[12] = {};
    QLabel* paperPanel_ = nullptr;
    QLabel* statusPanel_ = nullptr;
    /// Where the last export went; the dialog opens there.
    QString exportFolder_;
};

}  // namespace vyn
