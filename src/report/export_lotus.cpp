// export_lotus.cpp - the DOS spreadsheet formats: Lotus 1-2-3 (.WK1) and
// Quattro Pro (.WQ1). Both are little-endian records (opcode, length, data);
// each printed text is a label, each amount a number in currency format.
// Text is in code page 437, the code page these programs ran under and the
// one readers of the formats decode.
#include <report/export_devices_p.h>
#include <report/export_grid.h>

#include <QtEndian>

#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

namespace vyn::report::detail {

namespace {

// The row and column limits go to checkSheetSize; kMaxLabel limits bytes after the code page
// conversion.
constexpr int kMaxRows = 8192;
constexpr int kMaxColumns = 256;
constexpr int kMaxLabel = 240;

// Unicode of the code page's bytes 0x80-0xFF.
constexpr char16_t kCp437High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// Each UTF-16 unit becomes exactly one byte, so the byte count equals the text's length. ASCII
// passes unchanged. Other units are found by linear search of the table and become 0x80 plus their
// index. Anything not in the table, surrogate halves included, becomes '?'.
std::string toCp437(const QString& text) {
    std::string out;
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80) {
            out += static_cast<char>(u);
            continue;
        }
        char byte = '?';
        for (int i = 0; i < 128; ++i)
            if (kCp437High[i] == u) {
                byte = static_cast<char>(0x80 + i);
                break;
            }
        out += byte;
    }
    return out;
}

enum : quint16 {
    opBOF = 0x0000,
    opEOF = 0x0001,
    opRange = 0x0006,
    opColumnWidth = 0x0008,
    opNumber = 0x000E,
    opLabel = 0x000F,
};
// Format bytes: protection bit, format type in bits 4-6, decimals in bits 0-3.
constexpr quint8 kDefaultFormat = 0xFF;
// The top bit and 2 in bits 4-6 are set, leaving bits 0-3 empty so that encodeSheet can OR in the
// decimals.
constexpr quint8 kCurrencyFormat = 0xA0;

// Written little-endian whatever the host's byte order.
void put16(QByteArray& b, quint16 v) {
    char le[2];
    qToLittleEndian(v, le);
    b.append(le, 2);
}

// Copies the double's bit pattern into an integer so that its eight bytes can be written
// little-endian.
void putDouble(QByteArray& b, double v) {
    quint64 bits;
    std::memcpy(&bits, &v, sizeof bits);
    char le[8];
    qToLittleEndian(bits, le);
    b.append(le, 8);
}

// Each record is its opcode, a 16-bit data length and then the data itself.
void addRecord(QByteArray& out, quint16 op, const QByteArray& data) {
    put16(out, op);
    put16(out, static_cast<quint16>(data.size()));
    out += data;
}


// `quattroLabels`: a Quattro Pro label has the text's length in a byte between
// the alignment prefix and the text.
QByteArray encodeSheet(const TReportDocument& doc, quint16 version, const std::string& kind, bool quattroLabels) {
    const TExportGrid grid = buildExportGrid(doc);
    // Throws before any byte is written when the grid is too large for the format.
    checkSheetSize(grid, kMaxRows, kMaxColumns, kind);
    QByteArray out, d;
    // The version word is chosen by encodeWk1 or encodeWq1.
    put16(d, version);
    addRecord(out, opBOF, d);
    d.clear();
    put16(d, 0);
    put16(d, 0);
    // The range holds the last column and row; an empty grid gives 0 rather than -1.
    put16(d, static_cast<quint16>(std::max(0, grid.ColumnCount() - 1)));
    put16(d, static_cast<quint16>(std::max(0, grid.RowCount() - 1)));
    addRecord(out, opRange, d);
    for (int c = 0; c < grid.ColumnCount(); ++c) {
        d.clear();
        put16(d, static_cast<quint16>(c));
        // Example: 13.2 characters rounds up to a width byte of 14; widths are capped at 240.
        d.append(static_cast<char>(std::min(240.0, std::ceil(columnChars(grid.ColumnWidths[c])))));
        addRecord(out, opColumnWidth, d);
    }
    for (const TGridCell& cell : grid.Cells) {
        // Rule-only cells have no text and write no record, so rules do not appear in these
        // formats.
        if (cell.Text.isEmpty()) continue;
        d.clear();
        if (cell.Kind == TCellKind::ckText) {
            const std::string text = toCp437(cell.Text);
            if (static_cast<int>(text.size()) > kMaxLabel)
                throw std::runtime_error("the text \"" + cell.Text.toStdString() + "\" is longer than the " +
                                         std::to_string(kMaxLabel) + " characters a " + kind + " cell holds");
            d.append(static_cast<char>(kDefaultFormat));
            put16(d, static_cast<quint16>(cell.Col));
            put16(d, static_cast<quint16>(cell.Row));
            // Right-aligned labels get '"', centred ones '^', and all others an apostrophe.
            const char prefix = cell.Align == TTextAlign::taRight    ? '"'
                                : cell.Align == TTextAlign::taCenter ? '^'
                                                                     : '\'';
            d.append(prefix);
            // The Quattro length byte always fits, because labels over 240 bytes have already
            // thrown.
            if (quattroLabels) d.append(static_cast<char>(text.size()));
            d.append(text.data(), static_cast<qsizetype>(text.size()));
            d.append('\0');
            addRecord(out, opLabel, d);
        } else {
            // Amounts take the currency format with their printed decimals, capped at 15 to fit
            // four bits: "$1,234.50" gives 0xA0 | 2. Plain numbers keep the default format.
            const quint8 format = cell.Kind == TCellKind::ckAmount
                                      ? static_cast<quint8>(kCurrencyFormat | std::min(15, priceDecimals(cell.Text)))
                                      : kDefaultFormat;
            d.append(static_cast<char>(format));
            put16(d, static_cast<quint16>(cell.Col));
            put16(d, static_cast<quint16>(cell.Row));
            putDouble(d, cell.Value);
            addRecord(out, opNumber, d);
        }
    }
    addRecord(out, opEOF, {});
    return out;
}

// The two formats differ only in version word, the name used in messages, and the label length
// byte.
QByteArray encodeWk1(const TReportDocument& doc) { return encodeSheet(doc, 0x0406, ".WK1", false); }
QByteArray encodeWq1(const TReportDocument& doc) { return encodeSheet(doc, 0x5120, ".WQ1", true); }

}  // namespace

const TExportDevice& lotusDevice() {
    // A function-local static, built on the first call; each later call returns the same object.
    static const TSimpleDevice device("LotusFile", "123 files (*.WK1)|*.WK1", "wk1", encodeWk1);
    return device;
}

const TExportDevice& quattroDevice() {
    static const TSimpleDevice device("QuattroFile", "Quattro files (*.WQ1)|*.WQ1", "wq1", encodeWq1);
    return device;
}

}  // namespace vyn::report::detail
