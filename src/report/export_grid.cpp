// export_grid.cpp - placing printed texts in rows and columns.
#include <report/export_grid.h>

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace vyn::report {

namespace {

// The width of one character of a spreadsheet's default font, in mm.
constexpr double kCharMm = 1.9;

bool parsePlainNumber(const QString& text, double& value) {
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    if (!number.match(text).hasMatch()) return false;
    bool ok = false;
    value = text.toDouble(&ok);
    return ok;
}

// Clusters sorted values: a value within `tolerance` of a cluster's first
// value joins it. Answers the clusters' first values.
std::vector<double> clusters(std::vector<double> values, double tolerance) {
    // The vector arrives by value, so sorting it leaves the caller's copy unchanged. A value is
    // compared with its cluster's first value, not with the last one added, so chains cannot
    // drift: with tolerance 1, {10, 10.8, 11.5, 20} gives {10, 11.5, 20}.
    std::sort(values.begin(), values.end());
    std::vector<double> firsts;
    for (double v : values)
        if (firsts.empty() || v - firsts.back() > tolerance) firsts.push_back(v);
    return firsts;
}

// Gives the index of the last first value not above v. The 1e-9 slack lets v equal to a first
// value land in that cluster. A value below every first value, or an empty list, gives 0. Example:
// firsts {10, 11.5, 20} and v 11 give upper_bound at 11.5 (index 1), minus 1, so cluster 0.
int clusterOf(const std::vector<double>& firsts, double v) {
    auto it = std::upper_bound(firsts.begin(), firsts.end(), v + 1e-9);
    return std::max(0, static_cast<int>(it - firsts.begin()) - 1);
}

}  // namespace

bool parsePriceText(const QString& text, double& value) {
    // "$", an optional minus, then either comma groups of three digits after one to three leading
    // digits, or plain digits, then an optional fraction. "$1,23" fails both forms; "$1,234.50"
    // gives captured(2) "1,234" and captured(4) ".50".
    static const QRegularExpression price(QStringLiteral("^\\$(-?)([0-9]{1,3}(,[0-9]{3})*|[0-9]+)(\\.[0-9]+)?$"));
    const QRegularExpressionMatch m = price.match(text);
    if (!m.hasMatch()) return false;
    QString digits = m.captured(2) + m.captured(4);
    digits.remove(',');
    bool ok = false;
    value = digits.toDouble(&ok);
    // The sign is applied after the conversion, so the digits never carry it. "$-3.00" reads as 3
    // and then becomes -3.
    if (m.captured(1) == "-") value = -value;
    return ok;
}

int priceDecimals(const QString& printed) {
    const int dot = static_cast<int>(printed.lastIndexOf('.'));
    // Counts the characters after the last dot. "$1,234.50" has size 9 and its dot at 6, so 2
    // decimals; with no dot the answer is 0.
    return dot < 0 ? 0 : static_cast<int>(printed.size()) - dot - 1;
}

void checkSheetSize(const TExportGrid& grid, int maxRows, int maxColumns, const std::string& kind) {
    // Rows are checked before columns, so a grid too large in both ways reports only its rows.
    auto check = [&](int needed, int most, const char* what) {
        if (needed > most)
            throw std::runtime_error("the quotation needs " + std::to_string(needed) + " " + what + "; a " + kind +
                                     " sheet holds " + std::to_string(most));
    };
    check(grid.RowCount(), maxRows, "rows");
    check(grid.ColumnCount(), maxColumns, "columns");
}

// Example: 25 mm / 1.9 = 13.157…, times 10 and rounded gives 132, so 13.2 characters. 1 mm gives
// 0.5, which is raised to 1.
double columnChars(double widthMm) { return std::max(1.0, std::round(widthMm / kCharMm * 10) / 10); }

TExportGrid buildExportGrid(const TReportDocument& doc) {
    TExportGrid grid;

    // Columns come from the texts of every page together, so a left edge used on any page makes a
    // column on all pages.
    std::vector<double> lefts;
    for (const TReportPage& page : doc.Pages)
        for (const TTextRun& run : page.Texts) lefts.push_back(run.Box.left());
    grid.ColumnLefts = clusters(lefts, kGridTolerance);

    // Each column reaches to the next; the last as far as its widest text.
    const int columns = grid.ColumnCount();
    grid.ColumnWidths.assign(columns, 0);
    for (int c = 0; c + 1 < columns; ++c) grid.ColumnWidths[c] = grid.ColumnLefts[c + 1] - grid.ColumnLefts[c];
    if (columns > 0) {
        double right = grid.ColumnLefts.back();
        for (const TReportPage& page : doc.Pages)
            for (const TTextRun& run : page.Texts)
                if (clusterOf(grid.ColumnLefts, run.Box.left()) == columns - 1) right = std::max(right, run.Box.right());
        // The last column reaches the furthest right edge among its texts, but is never narrower
        // than one character.
        grid.ColumnWidths.back() = std::max(right - grid.ColumnLefts.back(), kCharMm);
    }

    for (const TReportPage& page : doc.Pages) {
        // Rows are clustered per page, because tops are measured on each page. A page's rows
        // follow those of the pages before it.
        const int firstRow = grid.RowCount();
        grid.PageFirstRow.push_back(firstRow);
        std::vector<double> tops;
        for (const TTextRun& run : page.Texts) tops.push_back(run.Box.top());
        const std::vector<double> rowTops = clusters(tops, kGridTolerance);
        std::vector<double> tallest(rowTops.size(), 0);
        for (const TTextRun& run : page.Texts) {
            const int r = clusterOf(rowTops, run.Box.top());
            tallest[r] = std::max(tallest[r], run.Box.height());
        }
        for (std::size_t r = 0; r < rowTops.size(); ++r) {
            grid.RowTops.push_back(rowTops[r]);
            // Example: tops {20, 26} with tallest texts {4, 5} give heights 6 and 5.
            grid.RowHeights.push_back(r + 1 < rowTops.size() ? rowTops[r + 1] - rowTops[r] : tallest[r]);
            grid.RowLineHeights.push_back(tallest[r]);
        }

        // Keyed by (row, column), so iteration yields cells by row, then column. This is the order
        // that Cells promises, and the span loop below relies on it.
        std::map<std::pair<int, int>, TGridCell> cells;
        for (const TTextRun& run : page.Texts) {
            const int row = firstRow + clusterOf(rowTops, run.Box.top());
            const int col = clusterOf(grid.ColumnLefts, run.Box.left());
            auto [it, added] = cells.try_emplace({row, col});
            TGridCell& cell = it->second;
            if (added) {
                cell.Row = row;
                cell.Col = col;
                cell.Text = run.Text;
                cell.Font = run.Font;
                cell.Align = run.Align;
            } else {
                // A later text in an occupied cell is appended after a space. The cell keeps the
                // first text's font and alignment, but its Right grows to cover both texts.
                cell.Text += ' ' + run.Text;
            }
            cell.Right = std::max(cell.Right, run.Box.right());
        }
        // A rule belongs to the first row at or below it, in the columns it
        // covers at least half of.
        for (const TLineRun& line : page.Lines) {
            // Only horizontal lines, up to 1e-6 mm off level, become cell rules; other lines are
            // ignored here.
            if (std::abs(line.From.y() - line.To.y()) > 1e-6) continue;
            const double y = line.From.y();
            const double x0 = std::min(line.From.x(), line.To.x()), x1 = std::max(line.From.x(), line.To.x());
            // Finds the first row whose top is at most one tolerance above the rule. A rule at y
            // 50 with tops {40, 49.5, 60} goes to the row at 49.5; a rule below every row is
            // dropped.
            auto below = std::lower_bound(rowTops.begin(), rowTops.end(), y - kGridTolerance);
            if (below == rowTops.end()) continue;
            const int row = firstRow + static_cast<int>(below - rowTops.begin());
            for (int c = 0; c < columns; ++c) {
                const double cl = grid.ColumnLefts[c], cr = cl + grid.ColumnWidths[c];
                // Example: a column from 20 to 40 and a rule from 30 to 100 overlap by 10, half
                // the width, so the column is marked.
                if (std::min(cr, x1) - std::max(cl, x0) < (cr - cl) / 2) continue;
                auto [it, added] = cells.try_emplace({row, c});
                if (added) {
                    it->second.Row = row;
                    it->second.Col = c;
                    // A rule-only cell has no text. Its Right equals the next column's left, so
                    // the span loop leaves its span at 1.
                    it->second.Right = cr;
                }
                it->second.TopRule = true;
            }
        }

        for (auto& [place, cell] : cells) {
            // Left-aligned texts always stay text, so a left-aligned "$5.00" remains a label.
            if (cell.Align != TTextAlign::taLeft) {
                if (parsePriceText(cell.Text, cell.Value))
                    cell.Kind = TCellKind::ckAmount;
                else if (parsePlainNumber(cell.Text, cell.Value))
                    cell.Kind = TCellKind::ckNumber;
            }
            grid.Cells.push_back(cell);
        }
    }

    // A text covers the columns its box reaches into, up to the next cell of its row.
    for (std::size_t i = 0; i < grid.Cells.size(); ++i) {
        TGridCell& cell = grid.Cells[i];
        int limit = columns;
        if (i + 1 < grid.Cells.size() && grid.Cells[i + 1].Row == cell.Row) limit = grid.Cells[i + 1].Col;
        // A cell spreads right while the next column starts more than a tolerance left of its
        // text's right edge. It stops at the next cell in its row. Example: col 2, Right 95,
        // lefts[3] 80 and lefts[4] 100 give a span of 2.
        while (cell.Col + cell.ColSpan < limit && grid.ColumnLefts[cell.Col + cell.ColSpan] < cell.Right - kGridTolerance)
            ++cell.ColSpan;
    }
    return grid;
}

}  // namespace vyn::report
