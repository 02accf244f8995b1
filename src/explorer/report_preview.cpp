// report_preview.cpp - the preview page's widgets around TQuotationPreview.
#include <explorer/report_preview.h>

#include <explorer/export_dialog.h>

#include <report/dataset_pipeline.h>
#include <report/report_render.h>

#include <framework/base/platform.h>

#include <QFileInfo>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace vyn {

const char* const TReportPreview::kHints[12] = {
    "Go to First Page of Quotation", "Go Back One Page", "Go Forward One Page", "Go To Last Page in Quotation",
    "Show Actual Size",              "Zoom to Fit",      "Fit Quote on Page",   "Zoom In",
    "Zoom Out",                      "Print Quotation",  "Printer Setup",       "Export to File",
};

namespace {

// Short captions for the flat buttons; the hints say what they do.
const char* const kCaptions[12] = {"|<", "<", ">", ">|", "1:1", "Width", "Page", "+", "-", "Print", "Setup",
                                   "Export"};

// The papers offered when there is no printer's own setup dialog.
const QStringList kSetupPapers = {"Letter", "A4", "Legal", "Executive", "A3", "A5", "B5"};

QPageSize::PageSizeId pageSizeId(const QString& paper) {
    return paper == "A4" ? QPageSize::A4 : QPageSize::Letter;
}

}  // namespace

TReportPreview::TReportPreview(const report::TQuotationReport::Sources& sources, QWidget* parent)
    : QWidget(parent),
      rules_(std::make_unique<report::TQuotationPreview>(sources)),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    // Full page with zero margins puts the report's origin at the paper's corner; Letter holds
    // only until OnGenerated applies the report's own paper.
    printer_->setFullPage(true);
    printer_->setPageSize(QPageSize(QPageSize::Letter));
    printer_->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    printer_->setDocName("Report");

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(2, 2, 2, 2);
    bar->setSpacing(1);
    // Member pointers in the same order as kHints and kCaptions, so button i runs commands[i] and
    // shows hint i.
    void (TReportPreview::*commands[12])() = {
        &TReportPreview::FirstPage, &TReportPreview::PriorPage,   &TReportPreview::NextPage,
        &TReportPreview::LastPage,  &TReportPreview::ActualSize,  &TReportPreview::ZoomToWidth,
        &TReportPreview::WholePage, &TReportPreview::ZoomIn,      &TReportPreview::ZoomOut,
        &TReportPreview::Print,     &TReportPreview::PrinterSetup, &TReportPreview::Export};
    for (int i = 0; i < 12; ++i) {
        auto* b = new QToolButton(this);
        b->setAutoRaise(true);
        b->setText(kCaptions[i]);
        b->setToolTip(kHints[i]);
        b->setStatusTip(kHints[i]);
        connect(b, &QToolButton::clicked, this, commands[i]);
        bar->addWidget(b);
        buttons_[i] = b;
        // Extra space after the last-page button (3) and the zoom-out button (8) splits the bar
        // into navigation, zoom, and print/setup/export groups.
        if (i == 3 || i == 8) bar->addSpacing(8);
    }
    bar->addStretch();

    // The viewer draws nothing itself: each refresh emits paintRequested, and paint supplies the
    // pages.
    viewer_ = new QPrintPreviewWidget(printer_.get(), this);
    viewer_->setZoomMode(QPrintPreviewWidget::FitToWidth);
    connect(viewer_, &QPrintPreviewWidget::paintRequested, this, &TReportPreview::paint);
    // After each regeneration, previewChanged replaces the generation's "Page n" text with "Page x
    // of y".
    connect(viewer_, &QPrintPreviewWidget::previewChanged, this, &TReportPreview::updateViewerStatus);

    auto* status = new QStatusBar(this);
    status->setSizeGripEnabled(false);
    paperPanel_ = new QLabel(this);
    paperPanel_->setFixedWidth(120);
    statusPanel_ = new QLabel(this);
    statusPanel_->setFixedWidth(100);
    status->addWidget(paperPanel_);
    status->addWidget(statusPanel_);
    paperPanel_->setText(report::reportText(rules_->PaperStatusText()));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(bar);
    layout->addWidget(viewer_, 1);
    layout->addWidget(status);

    // The report drives the status panels through these callbacks: the panel is cleared on reset,
    // shows progress per generated page, and after generation the printer takes the report's paper
    // and the viewer repaints from page 1.
    rules_->OnResetViewer = [this] { statusPanel_->clear(); };
    rules_->OnPageGenerated = [this](int page) { statusPanel_->setText(QString("Page %1").arg(page)); };
    rules_->OnGenerated = [this] {
        const QString paper = rules_->Quotation().PaperName();
        // The report's paper name must be set on the printer before updatePreview, or the preview
        // pages keep the previous size.
        printer_->setPageSize(QPageSize(pageSizeId(paper)));
        printer_->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        viewer_->updatePreview();
        viewer_->setCurrentPage(1);
        updateViewerStatus();
    };
    rules_->OnPaperStatus = [this](const std::string& text) { paperPanel_->setText(report::reportText(text)); };
}

TReportPreview::~TReportPreview() = default;

void TReportPreview::ShowReport() { rules_->Show(); }

// Pages after the first each start with newPage. With an empty page list the painter is never
// opened and nothing is drawn.
void TReportPreview::paint(QPrinter* printer) {
    const report::TReportDocument& doc = rules_->Document();
    if (doc.Pages.empty()) return;
    QPainter painter(printer);
    // Report pages are measured in millimetres; at 1200 dpi this gives 1200 / 25.4 ≈ 47.24 device
    // dots per millimetre.
    const double dotsPerMm = printer->resolution() / 25.4;
    for (std::size_t i = 0; i < doc.Pages.size(); ++i) {
        if (i > 0) printer->newPage();
        report::paintPage(painter, doc.Pages[i], dotsPerMm);
    }
}

// With no pages the panel keeps whatever the generation callbacks last wrote.
void TReportPreview::updateViewerStatus() {
    if (PageCount() > 0) statusPanel_->setText(QString("Page %1 of %2").arg(CurrentPage()).arg(PageCount()));
}

int TReportPreview::CurrentPage() const { return viewer_->currentPage(); }
int TReportPreview::PageCount() const { return viewer_->pageCount(); }
QString TReportPreview::PaperStatus() const { return paperPanel_->text(); }
QString TReportPreview::ViewerStatus() const { return statusPanel_->text(); }

void TReportPreview::FirstPage() { viewer_->setCurrentPage(1); updateViewerStatus(); }
// Clamped to the first page: on page 1, max(1, 0) stays 1.
void TReportPreview::PriorPage() { viewer_->setCurrentPage(std::max(1, CurrentPage() - 1)); updateViewerStatus(); }
void TReportPreview::NextPage() {
    // Clamped to the last page: on page 3 of 3, min(3, 4) stays 3.
    viewer_->setCurrentPage(std::min(PageCount(), CurrentPage() + 1));
    updateViewerStatus();
}
void TReportPreview::LastPage() { viewer_->setCurrentPage(PageCount()); updateViewerStatus(); }

void TReportPreview::ActualSize() {
    // Custom zoom mode must be set first, or the fixed factor would not hold.
    viewer_->setZoomMode(QPrintPreviewWidget::CustomZoom);
    viewer_->setZoomFactor(1.0);
}
// Both switch the viewer to Qt's fit modes, which recompute the zoom on resize.
void TReportPreview::ZoomToWidth() { viewer_->fitToWidth(); }
void TReportPreview::WholePage() { viewer_->fitInView(); }
// Ten percentage points a step, never below ten percent.
void TReportPreview::ZoomIn() {
    viewer_->setZoomMode(QPrintPreviewWidget::CustomZoom);
    viewer_->setZoomFactor(viewer_->zoomFactor() + 0.1);
}
void TReportPreview::ZoomOut() {
    viewer_->setZoomMode(QPrintPreviewWidget::CustomZoom);
    viewer_->setZoomFactor(std::max(0.1, viewer_->zoomFactor() - 0.1));
}

// A cancelled dialog prints nothing; PrintTo then resets the paper chosen in the dialog to the
// report's own.
void TReportPreview::Print() {
    QPrintDialog dialog(printer_.get(), this);
    dialog.setWindowTitle("Print Quotation");
    if (dialog.exec() != QDialog::Accepted) return;
    PrintTo(*printer_);
}

// Whatever printer is passed gets the report's paper, full page and zero margins, so its pages
// match the preview's geometry.
void TReportPreview::PrintTo(QPrinter& printer) {
    const QString paper = rules_->Quotation().PaperName();
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(pageSizeId(paper)));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    printer.setDocName("Report");
    paint(&printer);
}

void TReportPreview::PrinterSetup() {
    QString name;
    if (printer_->outputFormat() == QPrinter::NativeFormat) {
        QPageSetupDialog dialog(printer_.get(), this);
        if (dialog.exec() != QDialog::Accepted) return;
        const QPageSize chosen = printer_->pageLayout().pageSize();
        // Letter and A4 map to the names pageSizeId knows; any other size passes on its Qt
        // page-size name.
        name = chosen.id() == QPageSize::Letter ? "Letter" : chosen.id() == QPageSize::A4 ? "A4" : chosen.name();
    } else {
        // Without an installed printer Qt has no page setup dialog (it prints to
        // PDF files): the paper is chosen from a list instead.
        bool ok = false;
        const QStringList papers = kSetupPapers;
        // The list starts on the report's paper; a name not in the list gives indexOf -1, clamped
        // to 0 (Letter).
        name = QInputDialog::getItem(this, "Printer Setup", "Paper Size", papers,
                                     std::max<int>(0, papers.indexOf(rules_->Quotation().PaperName())), false, &ok);
        if (!ok) return;
    }
    // If the report refuses the name, the printer goes back to the report's current paper, so the
    // printer and the report stay in step.
    if (!ApplyPaper(name)) {
        // The printer keeps the report's paper.
        printer_->setPageSize(QPageSize(pageSizeId(rules_->Quotation().PaperName())));
    }
}

// The result is the report's own verdict on the name.
bool TReportPreview::ApplyPaper(const QString& paperName) {
    return rules_->ApplyPaperName(paperName.toStdString());
}

void TReportPreview::Export() {
    // While exporting is not allowed, the command does nothing: no signal and no dialog.
    if (!rules_->CanExport()) return;
    emit exportRequested();
    // A test hook, when set, replaces the dialog; otherwise the dialog opens in the folder of the
    // last export.
    const report::TExportChoice choice = ChooseExportFile ? ChooseExportFile() : runExportDialog(this, exportFolder_);
    if (!choice.Device) return;
    // The folder is remembered before the write, so the next dialog opens there even when this
    // write fails.
    exportFolder_ = QFileInfo(choice.FileName).absolutePath();
    try {
        report::exportReport(*choice.Device, rules_->Document(), choice.FileName);
    } catch (const std::exception& e) {
        // A failed export is only reported in an error box; the exception goes no further.
        Platform().messageBox(e.what(), "", TMsgDlgType::mtError, mbOK);
    }
}

}  // namespace vyn
