// report_page.h - a generated report: pages of positioned text runs and lines,
// in millimetres from the paper's top-left corner. The screen, the printer,
// PDF and the export devices all read this one model.
#pragma once

#include <QRectF>
#include <QString>

#include <vector>

namespace vyn::report {

/// A font as the layout names it ("Times New Roman", 9 pt); the renderer maps
/// the family to an installed one (reportFontFamily).
struct TReportFont {
    QString Family = "Times New Roman";
    double PointSize = 10;
    bool Bold = false;
    bool Italic = false;

    bool operator==(const TReportFont&) const = default;
};

enum class TTextAlign { taLeft, taCenter, taRight };

/// One line of text in its box; the text never wraps inside a run (a memo is
/// one run per line).
struct TTextRun {
    QRectF Box;  // mm
    QString Text;
    TReportFont Font;
    TTextAlign Align = TTextAlign::taLeft;
    /// The report object that printed it (for tests and the export devices).
    QString Object;
};

struct TLineRun {
    QPointF From, To;  // mm
    double Weight = 0.26;  // mm
    QString Object;
};

struct TReportPage {
    std::vector<TTextRun> Texts;
    std::vector<TLineRun> Lines;
};

struct TReportDocument {
    QString Name;
    QString PaperName;
    QSizeF PaperSize;  // mm
    double Margin = 0;  // mm, all four sides
    std::vector<TReportPage> Pages;
};

}  // namespace vyn::report
