// export_rtf.cpp - RTF: the page's look in a word processor's terms. Each
// printed line is a paragraph placed by its space before and exact line
// height, its texts at tab stops (left, right or centred as printed); each
// page starts on a new page; rules are line shapes at their place on the page.
#include <report/export_devices_p.h>
#include <report/export_grid.h>

#include <framework/base/cp1252.h>

#include <algorithm>
#include <cmath>

namespace vyn::report::detail {

namespace {

// 1440 twips per inch over 25.4 mm: 10 mm is 566.9, so 567 twips. emu uses 36000 per mm, so 0.5 mm
// is 18000.
int twips(double mm) { return static_cast<int>(std::lround(mm * 1440 / 25.4)); }
int emu(double mm) { return static_cast<int>(std::lround(mm * 36000)); }

QString rtfText(const QString& text) {
    QString out;
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        // Backslash and braces are escaped; other printable ASCII passes unchanged.
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += ch;
        } else if (u >= 0x20 && u < 0x7f) {
            out += ch;
        } else {
            // Unicode for every reader that knows it; the Windows-1252 byte for the others.
            const std::string fallback = utf8ToCp1252(QString(ch).toStdString());
            const unsigned char b = fallback.empty() ? '?' : static_cast<unsigned char>(fallback[0]);
            out += QString("\\u%1\\'%2").arg(static_cast<int16_t>(u)).arg(static_cast<uint>(b), 2, 16, QChar(u'0'));
        }
    }
    return out;
}

class RtfWriter {
public:
    // The constructor registers every cell's font family, so the font table is complete before
    // write emits it. Later fontIndex calls then only find existing entries.
    explicit RtfWriter(const TReportDocument& doc) : doc_(doc), grid_(buildExportGrid(doc)) {
        for (const TGridCell& c : grid_.Cells) fontIndex(c.Font.Family);
    }

    QByteArray write() {
        QString out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
        for (int i = 0; i < fonts_.size(); ++i) {
            // Arial is marked as the swiss family; every other font as roman.
            const bool sans = fonts_[i].compare("Arial", Qt::CaseInsensitive) == 0;
            out += QString("{\\f%1\\f%2\\fcharset0 %3;}").arg(i).arg(sans ? "swiss" : "roman").arg(rtfText(fonts_[i]));
        }
        out += "}\n{\\colortbl;\\red0\\green0\\blue0;}\n";
        out += "{\\info{\\title " + rtfText(doc_.Name) + "}}\n";
        // The document's one margin is used on all four sides.
        const int m = twips(doc_.Margin);
        out += QString("\\paperw%1\\paperh%2\\margl%3\\margr%3\\margt%3\\margb%3\\sectd\\pgwsxn%1\\pghsxn%2"
                       "\\marglsxn%3\\margrsxn%3\\margtsxn%3\\margbsxn%3\n")
                   .arg(twips(doc_.PaperSize.width()))
                   .arg(twips(doc_.PaperSize.height()))
                   .arg(m);

        std::size_t next = 0;
        for (std::size_t p = 0; p < grid_.PageFirstRow.size(); ++p) {
            const int first = grid_.PageFirstRow[p];
            const int end = p + 1 < grid_.PageFirstRow.size() ? grid_.PageFirstRow[p + 1] : grid_.RowCount();
            // The flow begins at the top margin, and each paragraph's space before is measured
            // from where the last one ended.
            double y = doc_.Margin;  // where the text flow has reached on this page
            for (int row = first; row < end; ++row) {
                // A row is never placed above where the flow already is. Example: y 20 and a row
                // top of 35 give \sb850 (15 mm). The negative \sl fixes the line height exactly to
                // the row's tallest text.
                const double top = std::max(grid_.RowTops[row], y);
                const double height = grid_.RowLineHeights[row];
                out += "\\pard\\plain";
                // Every page after the first starts with a page break before its first paragraph.
                if (row == first && p > 0) out += "\\pagebb";
                out += QString("\\sb%1\\sa0\\sl-%2\\slmult0").arg(twips(top - y)).arg(std::max(1, twips(height)));
                std::vector<const TGridCell*> cells;
                // Takes this row's cells from the shared cursor, which works because Cells is
                // ordered by row. Empty rule-only cells are skipped.
                for (; next < grid_.Cells.size() && grid_.Cells[next].Row == row; ++next)
                    if (!grid_.Cells[next].Text.isEmpty()) cells.push_back(&grid_.Cells[next]);
                // Tab stops are emitted in position order; the stable sort keeps column order
                // among equal stops.
                std::stable_sort(cells.begin(), cells.end(),
                                 [this](const TGridCell* a, const TGridCell* b) { return stop(*a) < stop(*b); });
                for (const TGridCell* c : cells) {
                    // Tab positions count from the left margin, and a stop left of the margin is
                    // clamped to 0.
                    const double at = stop(*c) - doc_.Margin;
                    if (c->Align == TTextAlign::taRight) out += "\\tqr";
                    if (c->Align == TTextAlign::taCenter) out += "\\tqc";
                    out += QString("\\tx%1").arg(std::max(0, twips(at)));
                }
                out += "\n";
                // Each page's lines are attached to its first paragraph, but placed relative to
                // the page, so they land where printed whatever the text flow does.
                if (row == first) out += lineShapes(doc_.Pages[p]);
                for (const TGridCell* c : cells) {
                    // \fs is in half-points, so 10 pt becomes \fs20.
                    out += QString("\\tab{\\f%1\\fs%2").arg(fontIndex(c->Font.Family)).arg(std::lround(c->Font.PointSize * 2));
                    if (c->Font.Bold) out += "\\b";
                    if (c->Font.Italic) out += "\\i";
                    out += " " + rtfText(c->Text) + "}";
                }
                out += "\\par\n";
                y = top + height;
            }
        }
        out += "}\n";
        // rtfText escapes every non-ASCII character and the rest of the output is ASCII, so the
        // Latin-1 conversion loses nothing.
        return out.toLatin1();
    }

private:
    // The tab stop of a cell, from the paper's left edge.
    double stop(const TGridCell& c) const {
        const double left = grid_.ColumnLefts[c.Col];
        // A right-aligned stop sits at the text's right edge; a centred one midway between the
        // column's left edge and the text's right.
        if (c.Align == TTextAlign::taRight) return c.Right;
        if (c.Align == TTextAlign::taCenter) return (left + c.Right) / 2;
        return left;
    }

    // Linear search; a family's index is its order of first appearance, which is also its \f
    // number in the font table.
    int fontIndex(const QString& family) {
        const int i = fonts_.indexOf(family);
        if (i >= 0) return i;
        fonts_ << family;
        return fonts_.size() - 1;
    }

    // Each line becomes a line shape spanning the box between its ends, with its weight converted
    // to EMU.
    QString lineShapes(const TReportPage& page) const {
        QString out;
        for (const TLineRun& line : page.Lines) {
            out += QString("{\\shp{\\*\\shpinst\\shpleft%1\\shptop%2\\shpright%3\\shpbottom%4"
                           "\\shpbxpage\\shpbxignore\\shpbypage\\shpbyignore\\shpwr3\\shpwrk0\\shpfblwtxt0\\shpz0"
                           "{\\sp{\\sn shapeType}{\\sv 20}}{\\sp{\\sn lineWidth}{\\sv %5}}"
                           "{\\sp{\\sn fLine}{\\sv 1}}}}\n")
                       .arg(twips(std::min(line.From.x(), line.To.x())))
                       .arg(twips(std::min(line.From.y(), line.To.y())))
                       .arg(twips(std::max(line.From.x(), line.To.x())))
                       .arg(twips(std::max(line.From.y(), line.To.y())))
                       .arg(emu(line.Weight));
        }
        return out;
    }

    // A reference, so the writer must not outlive the document; encodeRtf uses it only as a
    // temporary.
    const TReportDocument& doc_;
    TExportGrid grid_;
    QStringList fonts_;
};

QByteArray encodeRtf(const TReportDocument& doc) { return RtfWriter(doc).write(); }

}  // namespace

const TExportDevice& rtfDevice() {
    static const TSimpleDevice device("RTFFile", "RTF files (*.RTF)|*.RTF", "rtf", encodeRtf);
    return device;
}

}  // namespace vyn::report::detail
