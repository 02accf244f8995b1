// report_render.cpp - painting pages and writing PDF files.
#include <report/report_render.h>

#include <report/export_devices_p.h>
#include <report/report_fonts.h>

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <stdexcept>

namespace vyn::report {

namespace {

// The PDF writer's resolution; encodePdf derives its scale from it, so at 1200 dpi one millimetre
// is 1200 / 25.4 ≈ 47.24 device dots.
constexpr int kPdfDpi = 1200;

// Maps the run's alignment to a horizontal Qt flag; taLeft falls through the switch to the
// AlignLeft return.
Qt::Alignment alignment(TTextAlign align) {
    switch (align) {
        case TTextAlign::taCenter: return Qt::AlignHCenter;
        case TTextAlign::taRight: return Qt::AlignRight;
        case TTextAlign::taLeft: break;
    }
    return Qt::AlignLeft;
}

// Scales position and size alike, e.g. a box (10, 20, 30, 5) mm at 47.24 dots/mm becomes about
// (472.4, 944.9, 1417.3, 236.2).
QRectF scaled(const QRectF& r, double k) { return QRectF(r.x() * k, r.y() * k, r.width() * k, r.height() * k); }

}  // namespace

void paintPage(QPainter& painter, const TReportPage& page, double dotsPerMm) {
    // Saved here and restored at the end, so the caller's pen, font and render hints are unchanged
    // afterwards.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const TLineRun& line : page.Lines) {
        QPen pen(Qt::black);
        pen.setWidthF(line.Weight * dotsPerMm);
        // Flat caps end each line exactly at From and To instead of extending it by half the pen
        // width.
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        painter.drawLine(line.From * dotsPerMm, line.To * dotsPerMm);
    }
    painter.setPen(Qt::black);
    // The last font set, compared by value, so a new QFont is built only when a run's font differs
    // from the one before.
    const TReportFont* current = nullptr;
    for (const TTextRun& run : page.Texts) {
        if (!current || !(*current == run.Font)) {
            painter.setFont(reportQFont(run.Font));
            current = &run.Font;
        }
        // AlignTop with TextDontClip draws from the box's top and lets text wider than the box run
        // past it.
        painter.drawText(scaled(run.Box, dotsPerMm),
                         alignment(run.Align) | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, run.Text);
    }
    painter.restore();
}

// "Letter" and "A4" match in any case; any other name takes PaperSize in millimetres and keeps the
// name as the page size's name.
QPageSize reportPageSize(const TReportDocument& doc) {
    if (doc.PaperName.compare("Letter", Qt::CaseInsensitive) == 0) return QPageSize(QPageSize::Letter);
    if (doc.PaperName.compare("A4", Qt::CaseInsensitive) == 0) return QPageSize(QPageSize::A4);
    return QPageSize(doc.PaperSize, QPageSize::Millimeter, doc.PaperName);
}

QByteArray encodePdf(const TReportDocument& doc) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer and painter live in an inner block, so both are gone before the bytes are
        // returned.
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfDpi);
        writer.setPageSize(reportPageSize(doc));
        // Zero margins put the painter's origin at the paper's corner, the origin paintPage
        // expects.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        writer.setTitle(doc.Name);
        writer.setCreator("Vyn Planner");
        QPainter painter;
        if (!painter.begin(&writer)) throw std::runtime_error("the PDF writer did not start");
        const double dotsPerMm = writer.resolution() / 25.4;
        for (std::size_t i = 0; i < doc.Pages.size(); ++i) {
            // The writer starts with one page, so newPage comes only between pages; a document
            // without pages paints nothing.
            if (i > 0) writer.newPage();
            paintPage(painter, doc.Pages[i], dotsPerMm);
        }
        painter.end();
    }
    return bytes;
}

void writePdf(const TReportDocument& doc, const QString& fileName) {
    exportReport(*findExportDevice("pdf"), doc, fileName);
}

namespace detail {

const TExportDevice& pdfDevice() {
    // A function-local static, built at the first call, that encodes with encodePdf.
    static const TSimpleDevice device("PDFFile", "PDF files (*.PDF)|*.PDF", "pdf", encodePdf);
    return device;
}

}  // namespace detail

}  // namespace vyn::report
