// export_html.cpp - HTML: each page a table of fixed columns and rows that
// puts every text where the page has it. Tables and inline styles only, so
// that a mail client shows the same as a browser.
#include <report/export_devices_p.h>
#include <report/export_grid.h>

#include <cmath>

namespace vyn::report::detail {

namespace {

constexpr double kPxPerMm = 96 / 25.4;

int px(double mm) { return static_cast<int>(std::lround(mm * kPxPerMm)); }

QString fontStack(const QString& family) {
    if (family.compare("Arial", Qt::CaseInsensitive) == 0) return "Arial,Helvetica,sans-serif";
    if (family.compare("Times New Roman", Qt::CaseInsensitive) == 0) return "'Times New Roman',Times,serif";
    return "'" + QString(family).remove('\'').toHtmlEscaped() + "'";
}

QString cellStyle(const TGridCell& cell) {
    QString s = "padding:0;vertical-align:top;white-space:nowrap;overflow:visible";
    if (!cell.Text.isEmpty()) {
        s += ";font-family:" + fontStack(cell.Font.Family) + ";font-size:" + QString::number(cell.Font.PointSize) + "pt";
        if (cell.Font.Bold) s += ";font-weight:bold";
        if (cell.Font.Italic) s += ";font-style:italic";
        if (cell.Align == TTextAlign::taRight) s += ";text-align:right";
        if (cell.Align == TTextAlign::taCenter) s += ";text-align:center";
    }
    if (cell.TopRule) s += ";border-top:2px solid #000";
    return s;
}

// Empty cells in a tiny font, so that readers which give an empty cell a line
// of their default font do not make short rows taller.
QString emptyCells(int count) {
    if (count <= 0) return {};
    const QString style = " style=\"font-size:1px;line-height:1px\"";
    return count == 1 ? "<td" + style + "></td>" : QString("<td colspan=\"%1\"").arg(count) + style + "></td>";
}

QByteArray encodeHtml(const TReportDocument& doc) {
    const TExportGrid grid = buildExportGrid(doc);
    const double paperW = doc.PaperSize.width(), paperH = doc.PaperSize.height();

    // Column edges in whole pixels from the paper's left edge: a leading
    // column up to the first text, the grid's columns, and the rest of the paper.
    std::vector<double> edges{0};
    for (double left : grid.ColumnLefts) edges.push_back(left);
    edges.push_back(std::max(paperW, edges.back() + (grid.ColumnWidths.empty() ? 0 : grid.ColumnWidths.back())));
    const int totalColumns = static_cast<int>(edges.size()) - 1;

    QString out;
    out += "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n";
    out += "<title>" + doc.Name.toHtmlEscaped() + "</title>\n";
    out += QString("<style>@page{size:%1mm %2mm;margin:0}@media print{.gap{display:none}}</style>\n")
               .arg(paperW)
               .arg(paperH);
    out += "</head>\n<body style=\"margin:0;background:#ffffff;color:#000000\">\n";

    std::size_t next = 0;
    for (std::size_t p = 0; p < grid.PageFirstRow.size(); ++p) {
        const int first = grid.PageFirstRow[p];
        const int end = p + 1 < grid.PageFirstRow.size() ? grid.PageFirstRow[p + 1] : grid.RowCount();
        if (p > 0) out += "<div class=\"gap\" style=\"height:16px;background:#e0e0e0\"></div>\n";
        out += QString("<table role=\"presentation\" cellpadding=\"0\" cellspacing=\"0\" border=\"0\" width=\"%1\" "
                       "style=\"width:%1px;border-collapse:collapse;table-layout:fixed;background:#ffffff%2\">\n")
                   .arg(px(edges.back()))
                   .arg(p + 1 < grid.PageFirstRow.size() ? ";page-break-after:always" : "");
        out += "<colgroup>";
        for (int c = 0; c < totalColumns; ++c) {
            const int w = px(edges[c + 1]) - px(edges[c]);
            out += QString("<col width=\"%1\" style=\"width:%1px\">").arg(w);
        }
        out += "</colgroup>\n";

        double y = 0;  // mm from the page's top, as far as rows reach
        auto spacer = [&](double toMm) {
            const int h = px(toMm) - px(y);
            if (h > 0) out += QString("<tr style=\"height:%1px\">%2</tr>\n").arg(h).arg(emptyCells(totalColumns));
            y = std::max(y, toMm);
        };
        for (int row = first; row < end; ++row) {
            spacer(grid.RowTops[row]);
            const double bottom = grid.RowTops[row] + grid.RowHeights[row];
            out += QString("<tr style=\"height:%1px\">").arg(std::max(1, px(bottom) - px(y)));
            int col = 0;  // the next column to fill, in grid columns
            out += emptyCells(1);
            for (; next < grid.Cells.size() && grid.Cells[next].Row == row; ++next) {
                const TGridCell& cell = grid.Cells[next];
                out += emptyCells(cell.Col - col);
                out += "<td nowrap";
                if (cell.ColSpan > 1) out += QString(" colspan=\"%1\"").arg(cell.ColSpan);
                out += " style=\"" + cellStyle(cell) + "\">" + cell.Text.toHtmlEscaped() + "</td>";
                col = cell.Col + cell.ColSpan;
            }
            out += emptyCells(totalColumns - 1 - col) + "</tr>\n";
            y = std::max(y, bottom);
        }
        spacer(paperH);
        out += "</table>\n";
    }
    out += "</body>\n</html>\n";
    return out.toUtf8();
}

}  // namespace

const TExportDevice& htmlDevice() {
    static const TSimpleDevice device("HTMLFile", "HTML files (*.HTM)|*.HTM", "html", encodeHtml);
    return device;
}

}  // namespace vyn::report::detail
