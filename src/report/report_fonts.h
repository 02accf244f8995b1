// report_fonts.h - the fonts the report names, mapped to metric-compatible
// installed ones, and text measured in millimetres with exactly those fonts.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <report/report_page.h>

namespace vyn::report {

/// "Times New Roman" -> "Liberation Serif", "Arial" -> "Liberation Sans"
/// (ignoring case); any other family as given.
QString reportFontFamily(const QString& family);

/// The QFont that measures and draws `font` (unhinted, so that widths do not
/// depend on the device's resolution).
QFont reportQFont(const TReportFont& font);

/// Text measurement in millimetres. Needs a QGuiApplication.
class TTextMeasure {
public:
    TTextMeasure();
    ~TTextMeasure();
    TTextMeasure(const TTextMeasure&) = delete;
    TTextMeasure& operator=(const TTextMeasure&) = delete;

    double width(const TReportFont& font, const QString& text);
    /// The distance from one line's top to the next.
    double lineHeight(const TReportFont& font);
    /// `text` broken into lines no wider than `width` mm: at line breaks (CR
    /// LF, LF or CR) and between words; a word wider than the box is broken
    /// between characters. An empty text is one empty line.
    QStringList wrap(const TReportFont& font, const QString& text, double width);

private:
    struct Impl;
    Impl* impl_;
};

}  // namespace vyn::report
