// export_test.cpp - the export devices on small hand-made pages: where texts
// land on the grid, each format's bytes read back by a reader of our own, the
// dialog's list and choice, and the atomic write.
#include <gtest/gtest.h>

#include <report/export_device.h>
#include <report/export_grid.h>

#include <framework/base/exceptions.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-utils.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "framework/base/write_faults.h"

namespace vyn::report {
namespace {

// Default font for run(); kBold10 is the heading's bold font, which the HTML and RTF tests look
// for as bold markup.
const TReportFont kTimes8{"Times New Roman", 8};
const TReportFont kBold10{"Times New Roman", 10, true};

// Every run gets the same height of 3.5 and the object name "Object", so only its position, text,
// alignment, width and font tell the grid builder anything.
TTextRun run(double left, double top, const QString& text, TTextAlign align = TTextAlign::taLeft,
             double width = 20, const TReportFont& font = kTimes8) {
    return {QRectF(left, top, width, 3.5), text, font, align, "Object"};
}

// Two pages of a small quotation: a heading, lines with prices, a rule and a total.
TReportDocument smallQuote() {
    // Letter paper in millimetres (8.5 by 11 inches) with a 6.35 margin; the RTF test reads the
    // paper size back in twips.
    TReportDocument doc;
    doc.Name = "Report";
    doc.PaperName = "Letter";
    doc.PaperSize = QSizeF(215.9, 279.4);
    doc.Margin = 6.35;
    TReportPage one;
    // Page one's text tops are 20, 26, 26.1, 29.5 and 34.5; the run at 26.1 is meant to fall into
    // the 26.0 line, giving four rows on this page.
    one.Texts = {
        run(57.45, 20.0, "Custom Rack", TTextAlign::taLeft, 0, kBold10),
        run(8.25, 26.0, "1.0"),
        run(21.65, 26.0, "2", TTextAlign::taCenter, 13.5),
        run(38.1, 26.0, "AB-100"),
        run(71.45, 26.0, "Rack, 19\" \"deep\" \u00b7 caf\u00e9", TTextAlign::taLeft, 79.9),
        run(153.95, 26.0, "$1,234.50", TTextAlign::taRight, 21.2),
        run(181.25, 26.1, "$2,469.00", TTextAlign::taRight, 22.5),
        run(38.1, 29.5, "CD-7"),
        run(71.45, 29.5, "Bolts & <nuts>"),
        run(153.95, 29.5, "$-3.00", TTextAlign::taRight, 21.2),
    };
    // A rule at 33.5 across 165.35 to 205.55, between the 26.1 line and the 34.5 total line, under
    // the total column starting at 181.25.
    one.Lines = {{{165.35, 33.5}, {205.55, 33.5}, 0.53, "TotalRule"}};
    one.Texts.push_back(run(142.65, 34.5, "Total Cost:"));
    one.Texts.push_back(run(181.25, 34.5, "$2,466.00", TTextAlign::taRight, 22.5));
    TReportPage two;
    // Page two holds just two texts, at tops 10 and 260, so it adds two rows and starts at the
    // page's own coordinates.
    two.Texts = {run(6.35, 10.0, "5. Pricing is valid for thirty (30) days."), run(104.75, 260.0, "Page: 2")};
    doc.Pages = {one, two};
    return doc;
}

// Linear search by row and column; nullptr means no text landed in that cell, which the tests use
// to check that a cell stays empty.
const TGridCell* cellAt(const TExportGrid& g, int row, int col) {
    for (const TGridCell& c : g.Cells)
        if (c.Row == row && c.Col == col) return &c;
    return nullptr;
}

// Columns are found by their exact left edge (within 1e-6); -1 means no column starts there, which
// the callers reject with ASSERT_GE.
int columnAt(const TExportGrid& g, double left) {
    for (int c = 0; c < g.ColumnCount(); ++c)
        if (std::abs(g.ColumnLefts[c] - left) < 1e-6) return c;
    return -1;
}

// parsePriceText accepts only a "$", an optional minus, digits with commas in groups of three or
// none, and optional decimals, with nothing after.
TEST(ExportGridTest, PriceTextReadsBackAsItsAmount) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {"$1,234.50", true, 1234.5}, {"$0.00", true, 0},          {"$-3.00", true, -3},
        {"$12", true, 12},           {"$1234.5", true, 1234.5},   {"$1,23.00", false, 0},
        {"1,234.50", false, 0},      {"$", false, 0},             {"$1,234.50 each", false, 0},
        {"Page: 1", false, 0},
    };
    for (const Case& c : cases) {
        // The -99 start value is only compared for accepted texts; for rejected texts just the
        // false result is checked.
        double v = -99;
        EXPECT_EQ(parsePriceText(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        }
    }
}

TEST(ExportGridTest, TextsTakeRowsByLineAndColumnsByLeftEdge) {
    // The grid is built from both pages of smallQuote, whose six rows are its four page-one lines
    // and the two of page two.
    const TExportGrid g = buildExportGrid(smallQuote());
    // Lines at 20, 26 (26.1 joins it), 29.5, 34.5 on page one; 10 and 260 on page two.
    ASSERT_EQ(g.RowCount(), 6);
    // Page one takes rows 0 to 3 and page two starts at row 4.
    EXPECT_EQ(g.PageFirstRow, (std::vector<int>{0, 4}));
    // The joined line keeps the top of its first text, 26.0, not 26.1.
    EXPECT_DOUBLE_EQ(g.RowTops[1], 26.0);
    EXPECT_DOUBLE_EQ(g.RowHeights[1], 3.5);  // to the next line
    // Row 4 is page two's first line, so its top is 10.0 measured on that page, not added to page
    // one's height.
    EXPECT_DOUBLE_EQ(g.RowTops[4], 10.0);

    // Each column is looked up by the left edge of a text placed at it in smallQuote.
    const int part = columnAt(g, 38.1), desc = columnAt(g, 71.45), price = columnAt(g, 153.95),
              total = columnAt(g, 181.25), qty = columnAt(g, 21.65), group = columnAt(g, 8.25);
    for (int c : {part, desc, price, total, qty, group}) ASSERT_GE(c, 0);
    // Column 0 starts at 6.35, the left of page two's text, which the expectation at row 4, column
    // 0 below confirms.
    EXPECT_EQ(g.ColumnLefts.front(), 6.35);
    // A column's width is the distance to the next column's left edge; here the part column runs
    // from 38.1 to the column after it.
    EXPECT_DOUBLE_EQ(g.ColumnWidths[part], g.ColumnLefts[part + 1] - 38.1);

    struct Expect {
        int row, col;
        const char* text;
        TCellKind kind;
        double value;
    } expected[] = {
        {0, columnAt(g, 57.45), "Custom Rack", TCellKind::ckText, 0},
        {1, group, "1.0", TCellKind::ckText, 0},  // left-aligned: stays text
        {1, qty, "2", TCellKind::ckNumber, 2},
        {1, part, "AB-100", TCellKind::ckText, 0},
        {1, price, "$1,234.50", TCellKind::ckAmount, 1234.5},
        {1, total, "$2,469.00", TCellKind::ckAmount, 2469},
        {2, price, "$-3.00", TCellKind::ckAmount, -3},
        {3, columnAt(g, 142.65), "Total Cost:", TCellKind::ckText, 0},
        {3, total, "$2,466.00", TCellKind::ckAmount, 2466},
        {4, 0, "5. Pricing is valid for thirty (30) days.", TCellKind::ckText, 0},
    };
    // Each listed cell must exist and carry its text, its kind and, for numbers and amounts, the
    // parsed value.
    for (const Expect& e : expected) {
        const TGridCell* c = cellAt(g, e.row, e.col);
        ASSERT_NE(c, nullptr) << e.text;
        EXPECT_EQ(c->Text, e.text);
        EXPECT_EQ(c->Kind, e.kind) << e.text;
        EXPECT_DOUBLE_EQ(c->Value, e.value) << e.text;
    }
    // The rule marks the total's cell on the line under it, not the line above.
    EXPECT_TRUE(cellAt(g, 3, total)->TopRule);
    // Row 1's total lies above the rule at 33.5, so it gets no top rule.
    EXPECT_FALSE(cellAt(g, 1, total)->TopRule);
    // The total line has no description, so nothing is stored in that cell.
    EXPECT_EQ(cellAt(g, 3, desc), nullptr);
    // The description reaches over the columns its box covers, up to the price.
    const TGridCell* d = cellAt(g, 1, desc);
    // The description box runs from 71.45 to 151.35 (width 79.9), so its span ends at the price
    // column starting at 153.95.
    EXPECT_EQ(d->Col + d->ColSpan, price);
}

TEST(ExportGridTest, TwoTextsInOneCellAreJoined) {
    TReportDocument doc = smallQuote();
    // Only page one is kept, so row 2 is still the CD-7 line.
    doc.Pages.resize(1);
    // "(spare)" starts 0.5 right of the part column and 0.4 below the CD-7 line, close enough to
    // fall into the same row and column.
    doc.Pages[0].Texts.push_back(run(38.6, 29.9, "(spare)"));
    const TExportGrid g = buildExportGrid(doc);
    // Texts sharing a cell are joined left to right with one space.
    EXPECT_EQ(cellAt(g, 2, columnAt(g, 38.1))->Text, "CD-7 (spare)");
}

// ---- the devices' list and the dialog's choice ----

TEST(ExportDeviceTest, TheDialogOffersTheDevicesInOrderWithTheirFilters) {
    // Each filter is the dialog text, a bar, then the pattern; the order here is the order of
    // exportDevices(), and the dialog's filter index counts in it.
    const std::vector<std::pair<QString, QString>> expected = {
        {"LotusFile", "123 files (*.WK1)|*.WK1"},     {"QuattroFile", "Quattro files (*.WQ1)|*.WQ1"},
        {"ExcelFile", "Excel files (*.XLT)|*.XLS"},   {"HTMLFile", "HTML files (*.HTM)|*.HTM"},
        {"RTFFile", "RTF files (*.RTF)|*.RTF"},       {"PDFFile", "PDF files (*.PDF)|*.PDF"},
        {"XlsxFile", "Excel workbook (*.xlsx)|*.xlsx"}, {"CsvFile", "CSV (*.csv)|*.csv"},
    };
    const auto& devices = exportDevices();
    ASSERT_EQ(devices.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(devices[i]->Name(), expected[i].first);
        EXPECT_EQ(devices[i]->Filter(), expected[i].second);
        // Lookup accepts the lower-case format or the device name, here upper-cased.
        EXPECT_EQ(findExportDevice(devices[i]->Format()), devices[i]);
        EXPECT_EQ(findExportDevice(devices[i]->Name().toUpper()), devices[i]);
    }
    // Format names follow the device order and are lower case.
    EXPECT_EQ(exportFormatNames(), QStringList({"wk1", "wq1", "xls", "html", "rtf", "pdf", "xlsx", "csv"}));
    EXPECT_EQ(findExportDevice("doc"), nullptr);
    // FilterText is the part before the bar, and Extension comes from the filter, as the Excel
    // entry's differing XLT and XLS show.
    EXPECT_EQ(devices[2]->FilterText(), "Excel files (*.XLT)");
    EXPECT_EQ(devices[2]->Extension(), "XLS");
}

TEST(ExportDeviceTest, TheChosenFilterGivesTheDeviceAndAMissingExtension) {
    struct Case {
        int filter;
        QString typed, device, file;
    } cases[] = {
        {0, "/q/quote", "LotusFile", "/q/quote.wk1"},
        {2, "/q/quote", "ExcelFile", "/q/quote.xls"},
        {5, "/q/quote.PDF", "PDFFile", "/q/quote.PDF"},
        {3, "/q/quote.txt", "HTMLFile", "/q/quote.txt"},  // a name with an extension is kept
        {7, "/q.d/quote", "CsvFile", "/q.d/quote.csv"},
    };
    for (const Case& c : cases) {
        // The filter index picks the device; a typed name without an extension gets the device's
        // lower-case format appended, and a dot in a folder name does not count as one.
        const TExportChoice choice = exportChoice(c.filter, c.typed);
        ASSERT_NE(choice.Device, nullptr) << c.filter;
        EXPECT_EQ(choice.Device->Name(), c.device);
        EXPECT_EQ(choice.FileName, c.file);
    }
    // Index 8 is one past the eight devices, and -1 is before the first: neither gives a device.
    EXPECT_EQ(exportChoice(8, "/q/quote").Device, nullptr);
    EXPECT_EQ(exportChoice(-1, "/q/quote").Device, nullptr);
}

// ---- the atomic write ----

QByteArray readAll(const QString& path) {
    // An unreadable or missing file reads as an empty array, so a missing file never equals "old
    // contents".
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(ExportDeviceTest, AFailedExportLeavesNoFileAndSaysWhichAndWhy) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const TReportDocument doc = smallQuote();

    // A folder that does not exist.
    const QString missing = dir.filePath("no/such/quote.csv");
    try {
        exportReport(*findExportDevice("csv"), doc, missing);
        // Reached only if exportReport returned without throwing.
        FAIL() << "no error";
    } catch (const EFCreateError& e) {
        // The message quotes the full path and adds the system's reason.
        EXPECT_EQ(e.Message(), "Cannot create file \"" + missing.toStdString() + "\". No such file or directory");
    }

    // A document the format cannot hold: the old file stays as it was, no temporary file is left.
    const QString target = dir.filePath("quote.wk1");
    {
        // Seed the target so that a failed export can be checked to leave it byte for byte.
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old contents");
    }
    TReportDocument tall = doc;
    // One empty page and 8193 texts at tops 4 apart, each on its own row: one row more than the
    // 8192 a .WK1 sheet holds.
    tall.Pages.assign(1, {});
    for (int i = 0; i < 8193; ++i) tall.Pages[0].Texts.push_back(run(10, i * 4.0, QString::number(i)));
    try {
        exportReport(*findExportDevice("wk1"), tall, target);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        // The limit error names the file, the needed rows and the format's limit.
        EXPECT_EQ(std::string(e.what()), "Cannot write \"" + target.toStdString() +
                                             "\": the quotation needs 8193 rows; a .WK1 sheet holds 8192");
    }
    // The refused export left the previous file untouched.
    EXPECT_EQ(readAll(target), "old contents");
    // The folder holds only the target, so no temporary file stayed behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"quote.wk1"});

    // A good export replaces it.
    exportReport(*findExportDevice("wk1"), doc, target);
    // A WK1 file opens with a BOF record: op 0, length 2, version 0x0406, all little-endian, as
    // the Lotus test reads them.
    EXPECT_TRUE(readAll(target).startsWith(QByteArray("\x00\x00\x02\x00\x06\x04", 6)));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"quote.wk1"});
}

// Every device writes through the one atomic writer: whichever step fails, the
// previous file stays byte for byte, no temporary file is left, and the error
// names the file and the reason.
TEST(ExportDeviceTest, AWriteFailingAtAnyStepKeepsThePreviousExport) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string folder = dir.path().toStdString();
    const TReportDocument doc = smallQuote();
    for (const TExportDevice* device : exportDevices()) {
        // One target per device, named with its lower-case extension.
        const QString target = dir.filePath("quote." + device->Extension().toLower());
        // Each device's seeded contents differ, so a file left by one device cannot pass for
        // another's.
        const std::string previous = "previous " + device->Format().toStdString();
        {
            QFile f(target);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(previous.data(), static_cast<qint64>(previous.size()));
        }
        // The snapshot is taken after seeding, so it includes the previous file.
        const auto before = vyn::testing::folderFiles(folder);
        for (const vyn::testing::StepFault& fault : vyn::testing::kStepFaults) {
            SCOPED_TRACE(device->Format().toStdString() + " " + fault.name);
            // The fault stays active only for this iteration; it is dropped before the next step
            // is tried.
            vyn::testing::ScopedWriteFault failing(fault);
            try {
                exportReport(*device, doc, target);
                ADD_FAILURE() << "written";
            } catch (const std::exception& e) {
                EXPECT_TRUE(vyn::testing::namesFileAndReason(e.what(), target.toStdString(), fault.error));
            }
            // The fault must be reached exactly once, so a step the export never takes cannot pass
            // the test by default.
            EXPECT_EQ(failing.hits(), 1);
            // Unchanged names and contents mean no temporary file is left and the previous export
            // stands.
            EXPECT_EQ(vyn::testing::folderFiles(folder), before);
        }
    }
}

// ---- CSV ----

TEST(ExportCsvTest, OneRecordPerLineQuotedAsRfc4180WithPlainAmounts) {
    const TReportDocument doc = smallQuote();
    const TExportGrid g = buildExportGrid(doc);
    const QString csv = QString::fromUtf8(findExportDevice("csv")->Encode(doc));
    // Records end in CR LF, so splitting leaves an empty last element, which the next line removes
    // and checks.
    QStringList lines = csv.split("\r\n");
    ASSERT_EQ(lines.takeLast(), "");  // every record ends in CR LF
    ASSERT_EQ(lines.size(), g.RowCount());
    // Any LF not preceded by CR would be a bare line break.
    EXPECT_FALSE(csv.contains(QRegularExpression("[^\r]\n")));
    // A record with every field has one comma fewer than the grid has columns.
    const QString fields(g.ColumnCount() - 1, ',');
    EXPECT_EQ(lines[5].count(','), fields.size());  // every record has every field
    // A field holding a comma or quotes is wrapped in quotes, and each inner quote is doubled.
    EXPECT_TRUE(lines[1].contains(",\"Rack, 19\"\" \"\"deep\"\" \u00b7 caf\u00e9\","));
    // Amounts lose the "$" and thousands separators but keep two decimals.
    EXPECT_TRUE(lines[1].contains(",1234.50,"));
    // The total column may be the last field, with no comma after it.
    EXPECT_TRUE(lines[1].endsWith(",2469.00") || lines[1].contains(",2469.00,"));
    EXPECT_TRUE(lines[2].contains(",-3.00,"));
    // A field without a comma or quote stays unquoted, and "&" and "<" pass through as they are.
    EXPECT_TRUE(lines[2].contains(",Bolts & <nuts>,"));
    EXPECT_TRUE(lines[4].startsWith("5. Pricing is valid for thirty (30) days.,"));
}

// ---- WK1 and WQ1 ----

struct SheetRecord {
    // A record's op code and payload, with the 4-byte header removed.
    quint16 op;
    QByteArray data;
};

// Splits bytes into records, each a little-endian 16-bit op, a 16-bit payload length, then the
// payload; readXls uses it for BIFF records too.
std::vector<SheetRecord> lotusRecords(const QByteArray& bytes) {
    std::vector<SheetRecord> out;
    int at = 0;
    while (at + 4 <= bytes.size()) {
        const quint16 op = qFromLittleEndian<quint16>(bytes.constData() + at);
        const quint16 len = qFromLittleEndian<quint16>(bytes.constData() + at + 2);
        // A length reaching past the end is reported once and reading stops.
        if (at + 4 + len > bytes.size()) {
            ADD_FAILURE() << "record " << op << " runs past the end";
            break;
        }
        out.push_back({op, bytes.mid(at + 4, len)});
        at += 4 + len;
    }
    // Every byte must belong to a record, so trailing bytes fail the test.
    EXPECT_EQ(at, bytes.size());
    return out;
}

struct LotusCell {
    // The cell's format byte, its first payload byte.
    quint8 format;
    QByteArray label;  // labels: the bytes after the header, NUL removed
    double number = 0;
};

// Reads number (0x000E) and label (0x000F) records: format byte, column at offset 1, row at offset
// 3, then the value from offset 5.
std::map<std::pair<int, int>, LotusCell> lotusCells(const std::vector<SheetRecord>& records) {
    std::map<std::pair<int, int>, LotusCell> cells;
    for (const SheetRecord& r : records) {
        if (r.op != 0x000E && r.op != 0x000F) continue;
        const int col = qFromLittleEndian<quint16>(r.data.constData() + 1);
        const int row = qFromLittleEndian<quint16>(r.data.constData() + 3);
        LotusCell c{static_cast<quint8>(r.data[0]), {}};
        if (r.op == 0x000F) {
            EXPECT_TRUE(r.data.endsWith('\0'));
            // Drops the 5-byte header and the trailing NUL, hence size minus 6.
            c.label = r.data.mid(5, r.data.size() - 6);
        } else {
            // A number record is the 5-byte header plus one 8-byte double.
            EXPECT_EQ(r.data.size(), 13);
            std::memcpy(&c.number, r.data.constData() + 5, 8);
        }
        // Keyed by row then column, so a later record at the same cell replaces an earlier one.
        cells[{row, col}] = c;
    }
    return cells;
}

// WK1 and WQ1 share the record layout and differ in the BOF version and the label form.
TEST(ExportLotusTest, LabelsNumbersAndWidthsInLotusAndQuattroRecords) {
    const TReportDocument doc = smallQuote();
    const TExportGrid g = buildExportGrid(doc);
    struct Case {
        const char* format;
        quint16 version;
        bool quattro;
    } cases[] = {
        {"wk1", 0x0406, false},
        {"wq1", 0x5120, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        const std::vector<SheetRecord> records = lotusRecords(findExportDevice(c.format)->Encode(doc));
        ASSERT_GE(records.size(), 3u);
        // The file is framed by the BOF record (op 0) and the EOF record (op 1).
        EXPECT_EQ(records.front().op, 0x0000);
        EXPECT_EQ(qFromLittleEndian<quint16>(records.front().data.constData()), c.version);
        EXPECT_EQ(records.back().op, 0x0001);
        EXPECT_EQ(records[1].op, 0x0006);  // the used range
        // The range record holds the last column at offset 4 and the last row at offset 6, both
        // zero-based, hence the counts minus one.
        EXPECT_EQ(qFromLittleEndian<quint16>(records[1].data.constData() + 4), g.ColumnCount() - 1);
        EXPECT_EQ(qFromLittleEndian<quint16>(records[1].data.constData() + 6), g.RowCount() - 1);
        int widths = 0;
        // Counts the width records (op 8): one per grid column.
        for (const SheetRecord& r : records) widths += r.op == 0x0008;
        EXPECT_EQ(widths, g.ColumnCount());

        const auto cells = lotusCells(records);
        const int desc = columnAt(g, 71.45), price = columnAt(g, 153.95), qty = columnAt(g, 21.65);
        // A label: the alignment prefix, in Quattro files the text's length, the text.
        auto label = [&](const QByteArray& text) {
            // For a text of 5 bytes a Quattro label is "'" then byte 5 then the text; a Lotus
            // label is "'" then the text.
            return "'" + (c.quattro ? QByteArray(1, static_cast<char>(text.size())) : QByteArray()) + text;
        };
        // Code page 437: the middle dot is 0xFA, e-acute 0x82.
        EXPECT_EQ(cells.at({1, desc}).label, label("Rack, 19\" \"deep\" \xFA caf\x82"));
        EXPECT_EQ(cells.at({1, price}).format, 0xA2);  // currency, 2 decimals
        EXPECT_DOUBLE_EQ(cells.at({1, price}).number, 1234.5);
        EXPECT_DOUBLE_EQ(cells.at({2, price}).number, -3);
        // The plain quantity carries the format 0xFF, not the currency one.
        EXPECT_EQ(cells.at({1, qty}).format, 0xFF);
        EXPECT_DOUBLE_EQ(cells.at({1, qty}).number, 2);
        EXPECT_EQ(cells.at({4, 0}).label, label("5. Pricing is valid for thirty (30) days."));
        EXPECT_EQ(cells.size(), 14u);  // every text once
    }
}

TEST(ExportLotusTest, RightAndCentredTextsKeepTheirPrefix) {
    TReportDocument doc = smallQuote();
    doc.Pages.resize(1);
    // Tops are all 10, so the three texts make row 0, and their left edges 10, 40 and 80 make
    // columns 0, 1 and 2.
    doc.Pages[0].Texts = {run(10, 10, "Left"), run(40, 10, "Right", TTextAlign::taRight),
                          run(80, 10, "Centre", TTextAlign::taCenter)};
    const auto cells = lotusCells(lotusRecords(findExportDevice("wk1")->Encode(doc)));
    // The label's first byte carries the alignment: "'" left, "\"" right, "^" centred.
    EXPECT_EQ(cells.at({0, 0}).label, "'Left");
    EXPECT_EQ(cells.at({0, 1}).label, "\"Right");
    EXPECT_EQ(cells.at({0, 2}).label, "^Centre");
}


// ---- XLS ----

// The Workbook stream of a compound file, read with libgsf.
QByteArray workbookStream(const QByteArray& file) {
    // libgsf must be initialised before its readers are made.
    gsf_init();
    // The input reads the QByteArray's buffer in place (FALSE: libgsf does not free it), so file
    // must outlive input, which it does here.
    GsfInput* input = gsf_input_memory_new(reinterpret_cast<const guint8*>(file.constData()), file.size(), FALSE);
    GError* error = nullptr;
    // Parses the compound file; on failure ole is null and error holds the reason.
    GsfInfile* ole = gsf_infile_msole_new(input, &error);
    QByteArray bytes;
    if (ole) {
        // Only the stream named "Workbook" is read; a missing stream gives an empty result.
        if (GsfInput* stream = gsf_infile_child_by_name(ole, "Workbook")) {
            const gsf_off_t size = gsf_input_size(stream);
            bytes.resize(static_cast<qsizetype>(size));
            // A failed read clears the bytes, so later lookups fail visibly instead of reading
            // garbage.
            if (!gsf_input_read(stream, static_cast<size_t>(size), reinterpret_cast<guint8*>(bytes.data())))
                bytes.clear();
            g_object_unref(stream);
        }
        g_object_unref(ole);
    } else {
        // The "?" covers a failure that sets no GError.
        ADD_FAILURE() << "not a compound file: " << (error ? error->message : "?");
        if (error) g_error_free(error);
    }
    g_object_unref(input);
    return bytes;
}

// The parts of a BIFF8 workbook the tests check: shared strings, number formats, XF records and
// the cells that point to them.
struct XlsBook {
    std::vector<QString> strings;
    std::map<int, QString> formats;  // index -> format text
    std::vector<int> xfFormat;       // XF index -> format index
    std::vector<bool> xfTopRule;
    struct Cell {
        int xf;
        QString text;
        double number = 0;
        bool isNumber = false;
    };
    std::map<std::pair<int, int>, Cell> cells;
    // Counts worksheet BOF records, so a workbook with one sheet gives 1.
    int sheetBofs = 0;
    // -1 until a DIMENSIONS record is read.
    int rows = -1, columns = -1;
};

// A BIFF8 string: a 1- or 2-byte character count, an options byte, then characters whose width is
// set by bit 0 (two bytes each when set, one otherwise); at ends just past the string.
QString unicodeString(const QByteArray& d, int& at, int countBytes) {
    const int n = countBytes == 1 ? static_cast<quint8>(d[at]) : qFromLittleEndian<quint16>(d.constData() + at);
    at += countBytes;
    const quint8 options = static_cast<quint8>(d[at++]);
    QString s;
    for (int i = 0; i < n; ++i) {
        if (options & 1) {
            s += QChar(qFromLittleEndian<quint16>(d.constData() + at));
            at += 2;
        } else {
            s += QChar(static_cast<quint8>(d[at++]));
        }
    }
    return s;
}

XlsBook readXls(const QByteArray& file) {
    const QByteArray wb = workbookStream(file);
    // Only bytes through the last EOF record (op 0x000A, length 0) are parsed, so lotusRecords'
    // check that every byte is used stops there.
    const std::vector<SheetRecord> records = lotusRecords(wb.left(wb.lastIndexOf(QByteArray("\x0A\x00\x00\x00", 4)) + 4));
    XlsBook book;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const QByteArray& d = records[i].data;
        switch (records[i].op) {
            // A BOF record: version 0x0600 means BIFF8, and type 0x0010 marks a worksheet.
            case 0x0809:
                EXPECT_EQ(qFromLittleEndian<quint16>(d.constData()), 0x0600);
                if (qFromLittleEndian<quint16>(d.constData() + 2) == 0x0010) ++book.sheetBofs;
                break;
            // A FORMAT record: the format index, then its text with a 2-byte count.
            case 0x041E: {
                int at = 2;
                book.formats[qFromLittleEndian<quint16>(d.constData())] = unicodeString(d, at, 2);
                break;
            }
            // An XF record: the format index at offset 2, and the top border style in bits 8 to 11
            // of the 32-bit word at offset 10.
            case 0x00E0:
                book.xfFormat.push_back(qFromLittleEndian<quint16>(d.constData() + 2));
                book.xfTopRule.push_back((qFromLittleEndian<quint32>(d.constData() + 10) & 0x0F00) != 0);
                break;
            // SST (0xFC): total count at offset 0, unique count at 4, strings from 8.
            case 0x00FC: {
                // The strings run on through the CONTINUE records that follow.
                QByteArray all = d;
                std::vector<int> starts{8};
                for (std::size_t j = i + 1; j < records.size() && records[j].op == 0x003C; ++j) {
                    starts.push_back(static_cast<int>(all.size()));
                    all += records[j].data;
                }
                const int unique = static_cast<int>(qFromLittleEndian<quint32>(d.constData() + 4));
                int at = 8;
                // The joined payloads read as one run of strings only if every CONTINUE starts at
                // a whole string; a split string would restart with an options byte and throw the
                // reads off.
                for (int k = 0; k < unique; ++k) book.strings.push_back(unicodeString(all, at, 2));
                // Every joined byte must be used by the unique strings.
                EXPECT_EQ(at, all.size());
                break;
            }
            // DIMENSIONS: the row after the last at offset 4 and the column after the last at
            // offset 10, both equal to the counts.
            case 0x0200:
                book.rows = static_cast<int>(qFromLittleEndian<quint32>(d.constData() + 4));
                book.columns = qFromLittleEndian<quint16>(d.constData() + 10);
                break;
            // LABELSST, NUMBER and BLANK cells share row, column and XF at offsets 0, 2 and 4; a
            // blank keeps empty text.
            case 0x00FD:
            case 0x0203:
            case 0x0201: {
                const int row = qFromLittleEndian<quint16>(d.constData());
                const int col = qFromLittleEndian<quint16>(d.constData() + 2);
                XlsBook::Cell c{qFromLittleEndian<quint16>(d.constData() + 4), {}};
                // at() throws on an index past the read strings.
                if (records[i].op == 0x00FD) c.text = book.strings.at(qFromLittleEndian<quint32>(d.constData() + 6));
                if (records[i].op == 0x0203) {
                    std::memcpy(&c.number, d.constData() + 6, 8);
                    c.isNumber = true;
                }
                book.cells[{row, col}] = c;
                break;
            }
            default: break;
        }
    }
    return book;
}

TEST(ExportXlsTest, ABiff8WorkbookInACompoundFile) {
    const TReportDocument doc = smallQuote();
    const TExportGrid g = buildExportGrid(doc);
    const XlsBook book = readXls(findExportDevice("xls")->Encode(doc));
    EXPECT_EQ(book.sheetBofs, 1);
    EXPECT_EQ(book.rows, g.RowCount());
    EXPECT_EQ(book.columns, g.ColumnCount());
    const int desc = columnAt(g, 71.45), price = columnAt(g, 153.95), total = columnAt(g, 181.25);
    EXPECT_EQ(book.cells.at({1, desc}).text, "Rack, 19\" \"deep\" \u00b7 caf\u00e9");
    const XlsBook::Cell& amount = book.cells.at({1, price});
    ASSERT_TRUE(amount.isNumber);
    EXPECT_DOUBLE_EQ(amount.number, 1234.5);
    // The amount's XF leads to the format index, and that index leads to the currency format text.
    EXPECT_EQ(book.formats.at(book.xfFormat.at(amount.xf)), "\"$\"#,##0.00");
    EXPECT_DOUBLE_EQ(book.cells.at({2, price}).number, -3);
    // The total below the rule has a top border; the line above does not.
    EXPECT_TRUE(book.xfTopRule.at(book.cells.at({3, total}).xf));
    EXPECT_FALSE(book.xfTopRule.at(book.cells.at({1, total}).xf));
    EXPECT_EQ(book.cells.at({4, 0}).text, "5. Pricing is valid for thirty (30) days.");
}

TEST(ExportXlsTest, ManyStringsContinueInWholeStrings) {
    TReportDocument doc = smallQuote();
    doc.Pages.assign(1, {});
    std::vector<QString> texts;
    // 400 texts of varying length come to more than 13,000 bytes of strings, more than one BIFF8
    // record's 8224 bytes, so the SST must continue.
    for (int i = 0; i < 400; ++i) {
        // The numbers make every text unique, so each adds its own SST entry.
        texts.push_back(QString("Line %1 ").arg(i) + QString(i % 37 + 5, QChar(u'x')));
        doc.Pages[0].Texts.push_back(run(10, i * 4.0, texts.back()));
    }
    const XlsBook book = readXls(findExportDevice("xls")->Encode(doc));
    // All 400 unique strings were read across the CONTINUE records.
    ASSERT_EQ(book.strings.size(), texts.size());
    for (int i = 0; i < 400; ++i) EXPECT_EQ(book.cells.at({i, 0}).text, texts[i]);
}

// ---- HTML and RTF ----

TEST(ExportHtmlTest, EachPageATableWithItsTextsEscaped) {
    const TReportDocument doc = smallQuote();
    const QString html = QString::fromUtf8(findExportDevice("html")->Encode(doc));
    EXPECT_TRUE(html.startsWith("<!DOCTYPE html>"));
    EXPECT_TRUE(html.contains("<meta charset=\"utf-8\">"));
    // One table per page, with a page break only between the two pages.
    EXPECT_EQ(html.count("<table "), 2);
    EXPECT_EQ(html.count("page-break-after:always"), 1);
    // Quotes, "&" and "<" become entities, while non-ASCII letters stay as UTF-8.
    EXPECT_TRUE(html.contains(">Rack, 19&quot; &quot;deep&quot; \u00b7 caf\u00e9</td>"));
    EXPECT_TRUE(html.contains(">Bolts &amp; &lt;nuts&gt;</td>"));
    EXPECT_TRUE(html.contains("text-align:right\">$1,234.50</td>"));
    EXPECT_TRUE(html.contains("font-weight:bold\">Custom Rack</td>"));
    // A cell with a top rule gets a 2px black top border.
    EXPECT_TRUE(html.contains("border-top:2px solid #000\">$2,466.00</td>"));
    // Every row of a page holds as many columns as the page's column list.
    const TExportGrid g = buildExportGrid(doc);
    const QRegularExpression rowExp("<tr[^>]*>(.*?)</tr>");
    // Counts td cells, a colspan adding its number; the lazy row pattern keeps each match to one
    // row.
    const QRegularExpression spanExp("<td(?: nowrap)?(?: colspan=\"(\\d+)\")?");
    for (auto rows = rowExp.globalMatch(html); rows.hasNext();) {
        const QString row = rows.next().captured(1);
        int columns = 0;
        for (auto tds = spanExp.globalMatch(row); tds.hasNext();) {
            const auto td = tds.next();
            columns += td.captured(1).isEmpty() ? 1 : td.captured(1).toInt();
        }
        // Every row's cells and spans must add up to the grid's column count plus one.
        EXPECT_EQ(columns, g.ColumnCount() + 1) << row.toStdString();
    }
}

TEST(ExportRtfTest, LinesAsParagraphsAtTabStopsPagesOnNewPages) {
    const TReportDocument doc = smallQuote();
    const QByteArray rtf = findExportDevice("rtf")->Encode(doc);
    const QString text = QString::fromLatin1(rtf);
    EXPECT_TRUE(text.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
    int depth = 0;
    // A backslash skips the next character, so escaped braces do not count towards the nesting
    // depth.
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;
            continue;
        }
        if (text[i] == '{') ++depth;
        if (text[i] == '}') --depth;
        ASSERT_GE(depth, 0);
    }
    EXPECT_EQ(depth, 0);
    // Each grid row ends in exactly one paragraph mark.
    EXPECT_EQ(text.count("\\par\n"), buildExportGrid(doc).RowCount());
    // One page break sits between the two pages.
    EXPECT_EQ(text.count("\\pagebb"), 1);
    // Twips: 8.5 in times 1440 is 12240, and 11 in times 1440 is 15840.
    EXPECT_TRUE(text.contains("\\paperw12240\\paperh15840"));
    EXPECT_TRUE(text.contains("Rack, 19\" \"deep\" \\u183\\'b7 caf\\u233\\'e9}"));
    // Right-aligned texts get right tab stops.
    EXPECT_TRUE(text.contains("\\tqr\\tx"));  // the prices' right-aligned stops
    EXPECT_TRUE(text.contains("\\tqc\\tx"));  // the centred quantity
    EXPECT_TRUE(text.contains("\\b Custom Rack}"));
    EXPECT_TRUE(text.contains("{\\sp{\\sn shapeType}{\\sv 20}}"));  // the rule
    // No NUL bytes, and no byte from 0x80 up: every non-ASCII character must be escaped.
    EXPECT_FALSE(rtf.contains('\0'));
    EXPECT_EQ(std::count_if(rtf.begin(), rtf.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }), 0)
        << "RTF is 7-bit text";
}

}  // namespace
}  // namespace vyn::report
