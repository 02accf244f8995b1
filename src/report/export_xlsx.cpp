// export_xlsx.cpp - the Excel workbook (.xlsx) through libxlsxwriter: the
// grid's texts as strings, amounts as numbers in currency format, with the
// printed fonts, alignment and rules.
#include <report/export_devices_p.h>
#include <report/export_grid.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>

namespace vyn::report::detail {

namespace {

// The row limit handed to checkSheetSize; the column limit is the library's own LXW_COL_MAX, so an
// oversized grid is refused before any file is made.
constexpr int kMaxRows = 1048576;
constexpr double kMmPerInch = 25.4;

// The currency format of an amount printed with `decimals` decimals.
std::string currencyFormat(int decimals) {
    // For example, 2 decimals gives "$"#,##0.00 and 0 gives "$"#,##0 with no decimal point.
    return decimals > 0 ? "\"$\"#,##0." + std::string(decimals, '0') : "\"$\"#,##0";
}


// Gives one lxw_format per distinct look, so cells that share font, alignment, decimals and rule
// also share a single format in the workbook instead of adding one per cell.
class Formats {
public:
    explicit Formats(lxw_workbook* book) : book_(book) {}

    lxw_format* of(const TGridCell& cell) {
        // -1 marks a cell with no number format; an amount takes the decimals it was printed with,
        // as priceDecimals reads them from its text.
        const int decimals = cell.Kind == TCellKind::ckAmount ? priceDecimals(cell.Text) : -1;
        // Every property that changes the format is in the key; leaving one out would let two
        // different looks share the first format created.
        const Key key{cell.Font.Family.toStdString(), cell.Font.PointSize, cell.Font.Bold, cell.Font.Italic,
                      static_cast<int>(cell.Align), decimals, cell.TopRule};
        auto it = formats_.find(key);
        if (it != formats_.end()) return it->second;
        lxw_format* f = workbook_add_format(book_);
        format_set_font_name(f, std::get<0>(key).c_str());
        format_set_font_size(f, cell.Font.PointSize);
        if (cell.Font.Bold) format_set_bold(f);
        if (cell.Font.Italic) format_set_italic(f);
        if (cell.Align == TTextAlign::taRight) format_set_align(f, LXW_ALIGN_RIGHT);
        if (cell.Align == TTextAlign::taCenter) format_set_align(f, LXW_ALIGN_CENTER);
        // Every cell is top-aligned, matching the printed rows, whose stretched memos grow
        // downward.
        format_set_align(f, LXW_ALIGN_VERTICAL_TOP);
        if (decimals >= 0) format_set_num_format(f, currencyFormat(decimals).c_str());
        if (cell.TopRule) format_set_top(f, LXW_BORDER_MEDIUM);
        formats_.emplace(key, f);
        return f;
    }

private:
    using Key = std::tuple<std::string, double, bool, bool, int, int, bool>;
    lxw_workbook* book_;
    std::map<Key, lxw_format*> formats_;
};

// Turns a library status into an exception carrying the library's own message; LXW_NO_ERROR
// passes.
void check(lxw_error error) {
    if (error != LXW_NO_ERROR) throw std::runtime_error(lxw_strerror(error));
}

// Builds the grid, writes the workbook to a temporary file by name, then reads that file back. The
// temporary folder and its file are removed when `work` goes out of scope.
QByteArray encodeXlsx(const TReportDocument& doc) {
    const TExportGrid grid = buildExportGrid(doc);
    checkSheetSize(grid, kMaxRows, LXW_COL_MAX, ".xlsx");

    // The library writes to a file by name: a private folder of our own.
    QTemporaryDir work(QDir::tempPath() + "/vyn-xlsx-XXXXXX");
    if (!work.isValid()) throw std::runtime_error("no temporary folder: " + work.errorString().toStdString());
    const QByteArray path = QFile::encodeName(work.filePath("quotation.xlsx"));
    const QByteArray tmpdir = QFile::encodeName(work.path());

    lxw_workbook_options options{};
    // The library keeps its own working files in the same private folder. The pointer stays valid
    // because `tmpdir` outlives the workbook.
    options.tmpdir = const_cast<char*>(tmpdir.constData());
    lxw_workbook* book = workbook_new_opt(path.constData(), &options);
    if (!book) throw std::runtime_error("the workbook could not be started");
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Quotation");
    if (!sheet) {
        // The workbook is closed even on this failure, so it is released before the exception
        // leaves.
        workbook_close(book);
        throw std::runtime_error("the worksheet could not be added");
    }
    const QByteArray title = doc.Name.toUtf8();
    lxw_doc_properties properties{};
    properties.title = const_cast<char*>(title.constData());
    workbook_set_properties(book, &properties);

    lxw_error error = LXW_NO_ERROR;
    // Records only the first failing write; the rest still run, so the workbook is always closed
    // before anything is thrown.
    auto keep = [&](lxw_error e) {
        if (error == LXW_NO_ERROR) error = e;
    };
    // "A4" in any letter case selects paper code 9; every other name selects code 1.
    worksheet_set_paper(sheet, doc.PaperName.compare("A4", Qt::CaseInsensitive) == 0 ? 9 : 1);
    // Millimetres to inches: the report's 6.35 mm margin becomes 0.25 on every side.
    const double m = doc.Margin / kMmPerInch;
    worksheet_set_margins(sheet, m, m, m, m);
    // Columns and rows as wide and tall as on the page (96 pixels to the inch).
    auto pixels = [](double mm) { return static_cast<uint32_t>(std::max(1L, std::lround(mm * 96 / kMmPerInch))); };
    // For example, a 21.2 mm column is 21.2 × 96 / 25.4 ≈ 80.1, which rounds to 80 pixels. Any
    // size rounds to at least 1 pixel.
    for (int c = 0; c < grid.ColumnCount(); ++c)
        keep(worksheet_set_column_pixels(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                                         pixels(grid.ColumnWidths[c]), nullptr));
    // A row takes the larger of its two heights, so it is never shorter than the lines of text it
    // holds.
    for (int r = 0; r < grid.RowCount(); ++r)
        keep(worksheet_set_row_pixels(sheet, static_cast<lxw_row_t>(r),
                                      pixels(std::max(grid.RowHeights[r], grid.RowLineHeights[r])), nullptr));
    Formats formats(book);
    for (const TGridCell& cell : grid.Cells) {
        const auto row = static_cast<lxw_row_t>(cell.Row);
        const auto col = static_cast<lxw_col_t>(cell.Col);
        lxw_format* f = formats.of(cell);
        // An empty cell is still written, as a blank, so that its format (for example a top rule)
        // shows. Amounts are written from Value, not from their text.
        if (cell.Text.isEmpty())
            keep(worksheet_write_blank(sheet, row, col, f));
        else if (cell.Kind == TCellKind::ckText)
            keep(worksheet_write_string(sheet, row, col, cell.Text.toUtf8().constData(), f));
        else
            keep(worksheet_write_number(sheet, row, col, cell.Value, f));
    }
    // Close first so the file is complete and the workbook freed, then report a write error ahead
    // of a close error.
    const lxw_error closed = workbook_close(book);
    check(error);
    check(closed);

    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error(file.errorString().toStdString());
    return file.readAll();
}

}  // namespace

const TExportDevice& xlsxDevice() {
    // Created once, on first use, and shared by every later call.
    static const TSimpleDevice device("XlsxFile", "Excel workbook (*.xlsx)|*.xlsx", "xlsx", encodeXlsx);
    return device;
}

}  // namespace vyn::report::detail
