// export_grid.h - the generated pages laid on a grid of cells, as the
// spreadsheet devices and the HTML page write them: one row per printed line,
// one column per left edge that texts start at, amounts read back as numbers.
#pragma once

#include <QString>

#include <string>

#include <vector>

#include <report/report_page.h>

namespace vyn::report {

enum class TCellKind {
    ckText,
    ckNumber,  // a plain number (a quantity)
    ckAmount,  // price text: the amount, shown with the currency format
};

struct TGridCell {
    int Row = 0, Col = 0;
    /// The columns the printed text covers, this one included, up to the next
    /// cell of the row (at least 1).
    int ColSpan = 1;
    QString Text;  // as printed
    TCellKind Kind = TCellKind::ckText;
    double Value = 0;  // ckNumber and ckAmount
    TReportFont Font;
    TTextAlign Align = TTextAlign::taLeft;
    /// A printed rule runs along the top of this cell.
    bool TopRule = false;
    /// The right edge of the printed text's box, in mm.
    double Right = 0;
};

struct TExportGrid {
    /// Column left edges and widths, in millimetres from the paper's left edge.
    std::vector<double> ColumnLefts, ColumnWidths;
    /// Each row's top on its page and its height (to the next row of the page,
    /// or the height of its tallest text for a page's last row), in mm.
    std::vector<double> RowTops, RowHeights;
    /// The height of each row's tallest text (one line of its font), in mm.
    std::vector<double> RowLineHeights;
    /// The first row of each page (pages follow each other, nothing between).
    std::vector<int> PageFirstRow;
    /// Ordered by row, then column; at most one cell per place.
    std::vector<TGridCell> Cells;

    int RowCount() const { return static_cast<int>(RowTops.size()); }
    int ColumnCount() const { return static_cast<int>(ColumnLefts.size()); }
};

/// Texts whose tops lie within this distance share a row; left edges within it share a column (mm).
inline constexpr double kGridTolerance = 1.0;

/// Lays the document's texts on a grid: texts on one line of a page share a
/// row, texts starting at one left edge share a column (a right-aligned or
/// centred text by its box's left edge, as the layout placed it). Two texts in
/// one cell are joined with a space. Price text ("$1,234.50") that is not
/// left-aligned becomes an amount, a plain number that is not left-aligned a
/// number; everything else stays text. A horizontal rule marks the cells
/// under it in the row that follows it on its page.
TExportGrid buildExportGrid(const TReportDocument& doc);

/// Price text as printed ("$1,234.50", "$-3.00") read back as its amount;
/// false for any other text.
bool parsePriceText(const QString& text, double& value);

/// The number of decimals of printed price text ("$1,234.50" has 2).
int priceDecimals(const QString& printed);

/// Raises std::runtime_error when the grid needs more rows or columns than a
/// sheet of the format `kind` (".WK1") holds, saying how many of each.
void checkSheetSize(const TExportGrid& grid, int maxRows, int maxColumns, const std::string& kind);

/// A column's width in characters of a spreadsheet's default font (about
/// 1.9 mm each), at least 1.
double columnChars(double widthMm);

}  // namespace vyn::report
