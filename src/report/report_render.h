// report_render.h - drawing the page list: into any QPainter (screen preview,
// printer) and into a PDF file.
#pragma once

#include <QByteArray>
#include <QString>

#include <report/report_page.h>

class QPainter;
class QPageSize;

namespace vyn::report {

/// Draws `page` with the painter's device origin at the paper's top-left
/// corner, at `dotsPerMm` device pixels per millimetre.
void paintPage(QPainter& painter, const TReportPage& page, double dotsPerMm);

/// The page size of a document's paper ("Letter" and "A4" by their standard
/// sizes, anything else by its dimensions).
QPageSize reportPageSize(const TReportDocument& doc);

/// The document as a PDF file's bytes (vector text, fonts embedded).
QByteArray encodePdf(const TReportDocument& doc);

/// Writes the document as a PDF through a temporary file renamed over
/// `fileName` (exportReport with the PDF device). Raises as exportReport does,
/// naming the file and the reason; a failed write leaves no file.
void writePdf(const TReportDocument& doc, const QString& fileName);

}  // namespace vyn::report
