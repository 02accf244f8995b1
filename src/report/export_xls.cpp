// export_xls.cpp - the Excel 97 workbook (.XLS): BIFF8 records of our own in
// the "Workbook" stream of an OLE2 compound file written by libgsf. One
// worksheet; texts in the shared string table, amounts as numbers in currency
// format, with the printed fonts, alignment and rules.
#include <report/export_devices_p.h>
#include <report/export_grid.h>

#include <QtEndian>

#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-utils.h>

#include <cmath>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>

namespace vyn::report::detail {

namespace {

constexpr int kMaxRows = 65536;
constexpr int kMaxColumns = 256;
// BIFF8 record data is limited to 8224 bytes; longer content must go on in CONTINUE records.
constexpr int kMaxRecordData = 8224;
// Excel reads a Workbook stream shorter than this badly when it sits in the
// compound file's small-block area.
constexpr int kMinStream = 4096;

enum : quint16 {
    rtBOF = 0x0809,
    rtEOF = 0x000A,
    rtCodepage = 0x0042,
    rtWindow1 = 0x003D,
    rtFont = 0x0031,
    rtFormat = 0x041E,
    rtXF = 0x00E0,
    rtStyle = 0x0293,
    rtBoundSheet = 0x0085,
    rtSST = 0x00FC,
    rtContinue = 0x003C,
    rtDimensions = 0x0200,
    rtColInfo = 0x007D,
    rtLabelSST = 0x00FD,
    rtNumber = 0x0203,
    rtBlank = 0x0201,
    rtWindow2 = 0x023E,
};

class Bytes {
public:
    // Every writer appends little-endian and returns *this so that calls chain.
    Bytes& u8(quint8 v) {
        b_.append(static_cast<char>(v));
        return *this;
    }
    Bytes& u16(quint16 v) {
        char le[2];
        qToLittleEndian(v, le);
        b_.append(le, 2);
        return *this;
    }
    Bytes& u32(quint32 v) {
        char le[4];
        qToLittleEndian(v, le);
        b_.append(le, 4);
        return *this;
    }
    Bytes& f64(double v) {
        quint64 bits;
        std::memcpy(&bits, &v, sizeof bits);
        char le[8];
        qToLittleEndian(bits, le);
        b_.append(le, 8);
        return *this;
    }
    // UTF-16 characters, after a character count of `countBytes` bytes and the
    // option byte (1: uncompressed).
    Bytes& text(const QString& s, int countBytes) {
        // Font and sheet names pass 1 for a one-byte count; shared strings and number formats pass
        // 2.
        if (countBytes == 1)
            u8(static_cast<quint8>(s.size()));
        else
            u16(static_cast<quint16>(s.size()));
        u8(0x01);
        for (QChar ch : s) u16(ch.unicode());
        return *this;
    }
    Bytes& append(const Bytes& other) {
        b_ += other.b_;
        return *this;
    }
    const QByteArray& data() const { return b_; }
    int size() const { return static_cast<int>(b_.size()); }

private:
    QByteArray b_;
};

class Stream {
public:
    // Writes the type, the 16-bit data length, then the data. position is the offset the next
    // record will start at.
    void add(quint16 type, const Bytes& data) {
        Bytes header;
        header.u16(type).u16(static_cast<quint16>(data.size()));
        out_ += header.data();
        out_ += data.data();
    }
    int position() const { return static_cast<int>(out_.size()); }
    QByteArray& bytes() { return out_; }

private:
    QByteArray out_;
};

struct FontKey {
    std::string family;
    double size;
    bool bold, italic;
    auto tie() const { return std::tie(family, size, bold, italic); }
    // Orders keys by all four fields so that identical font settings share one FONT record.
    bool operator<(const FontKey& o) const { return tie() < o.tie(); }
};

struct XfKey {
    int font, format, align;
    bool rule;
    auto tie() const { return std::tie(font, format, align, rule); }
    // Cells that agree in font, number format, alignment and top rule share one XF record.
    bool operator<(const XfKey& o) const { return tie() < o.tie(); }
};


QString currencyFormat(int decimals) {
    // Example: 2 decimals give "$"#,##0.00, and 0 gives "$"#,##0.
    return decimals > 0 ? "\"$\"#,##0." + QString(decimals, '0') : QString("\"$\"#,##0");
}

Bytes xf(int font, int format, quint16 type, quint8 align, quint8 used, bool topRule) {
    Bytes b;
    // The font index, format index and type word, as the callers pass them.
    b.u16(static_cast<quint16>(font)).u16(static_cast<quint16>(format)).u16(type);
    // The alignment byte, two zero bytes, then the flags byte the caller passes.
    b.u8(align).u8(0).u8(0).u8(used);
    // Borders: the top line medium (2) in black (palette index 8).
    b.u32(topRule ? 0x00000200 : 0).u32(topRule ? 8 : 0);
    b.u16(0x20C0);  // no fill: automatic pattern colours
    return b;
}

Bytes font(const FontKey& f) {
    Bytes b;
    // Height in twentieths of a point, so 10 pt is 200. Italic sets flag 0x0002, and bold uses
    // weight 700 against 400.
    b.u16(static_cast<quint16>(std::lround(f.size * 20)));
    b.u16(f.italic ? 0x0002 : 0).u16(0x7FFF).u16(f.bold ? 700 : 400).u16(0).u8(0);
    b.u8(0).u8(0).u8(0);
    b.text(QString::fromStdString(f.family), 1);
    return b;
}

// Writes the shared strings, moving to CONTINUE records so that no string is split.
void addSharedStrings(Stream& s, const std::vector<QString>& strings, quint32 references) {
    // The record starts with the total reference count and the number of distinct strings.
    Bytes record;
    record.u32(references).u32(static_cast<quint32>(strings.size()));
    quint16 type = rtSST;
    for (const QString& str : strings) {
        Bytes one;
        one.text(str, 2);
        // When the next string would push the record past 8224 bytes, the record is written and
        // the next one starts as CONTINUE. Each string stays whole within one record.
        if (record.size() + one.size() > kMaxRecordData) {
            s.add(type, record);
            type = rtContinue;
            record = Bytes();
        }
        record.append(one);
    }
    s.add(type, record);
}

void gsfInitOnce() {
    // A function-local static initialiser, so gsf_init runs once even when several threads export
    // at once.
    static const bool done = [] {
        gsf_init();
        return true;
    }();
    (void)done;
}

// The Workbook stream is written into an OLE outfile over a memory output. The stream and then the
// outfile are closed before the memory bytes are read, and any failed step throws only after
// everything has been released.
QByteArray compoundFile(const QByteArray& workbook) {
    gsfInitOnce();
    GsfOutput* memory = gsf_output_memory_new();
    GsfOutfile* ole = gsf_outfile_msole_new(memory);
    bool ok = ole != nullptr;
    if (ok) {
        GsfOutput* stream = gsf_outfile_new_child(ole, "Workbook", FALSE);
        ok = stream && gsf_output_write(stream, static_cast<size_t>(workbook.size()),
                                        reinterpret_cast<const guint8*>(workbook.constData()));
        if (stream) {
            ok = gsf_output_close(stream) && ok;
            g_object_unref(stream);
        }
        ok = gsf_output_close(GSF_OUTPUT(ole)) && ok;
        g_object_unref(ole);
    }
    QByteArray bytes;
    if (ok) {
        const guint8* data = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory));
        bytes = QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(gsf_output_size(memory)));
    }
    // The memory output is closed only if it is still open.
    if (!gsf_output_is_closed(memory)) gsf_output_close(memory);
    g_object_unref(memory);
    if (!ok) throw std::runtime_error("the compound file could not be written");
    return bytes;
}

// A first pass works out each cell's XF index and string index into cellXf and cellString,
// parallel to grid.Cells. The workbook globals and then the sheet are written from these.
QByteArray encodeXls(const TReportDocument& doc) {
    const TExportGrid grid = buildExportGrid(doc);
    checkSheetSize(grid, kMaxRows, kMaxColumns, ".XLS");

    // Fonts, number formats and cell formats the cells use.
    std::map<FontKey, int> fonts;  // -> font index (index 4 does not exist)
    std::map<int, int> formats;    // decimals -> format index
    std::map<XfKey, int> xfs;      // -> XF index
    std::vector<FontKey> fontList;
    std::vector<XfKey> xfList;
    constexpr int kFirstFont = 5, kFirstFormat = 164, kFirstXf = 16;
    std::vector<int> cellXf;
    std::vector<QString> strings;
    std::map<QString, int> stringIndex;
    quint32 references = 0;
    std::vector<int> cellString;
    for (const TGridCell& cell : grid.Cells) {
        const FontKey fk{cell.Font.Family.toStdString(), cell.Font.PointSize, cell.Font.Bold, cell.Font.Italic};
        // try_emplace takes the next index only for an unseen font. fontList keeps that order, so
        // FONT records written in order get indices from 5 upward.
        auto [fi, newFont] = fonts.try_emplace(fk, kFirstFont + static_cast<int>(fontList.size()));
        if (newFont) fontList.push_back(fk);
        int format = 0;
        if (cell.Kind == TCellKind::ckAmount) {
            const int d = priceDecimals(cell.Text);
            // The first decimal count seen gets 164, the next 165, and so on. Each FORMAT record
            // carries its own index, so writing them in decimals order is fine.
            auto [it, added] = formats.try_emplace(d, kFirstFormat + static_cast<int>(formats.size()));
            format = it->second;
        }
        // Right is written as 3, centre as 2 and left as 1 in the XF's alignment byte.
        const int align = cell.Align == TTextAlign::taRight ? 3 : cell.Align == TTextAlign::taCenter ? 2 : 1;
        const XfKey xk{fi->second, format, align, cell.TopRule};
        auto [xi, newXf] = xfs.try_emplace(xk, kFirstXf + static_cast<int>(xfList.size()));
        if (newXf) xfList.push_back(xk);
        cellXf.push_back(xi->second);
        int si = -1;
        // Only non-empty text cells use the table. references counts each such cell; strings holds
        // each distinct text once. Three "Qty" cells give 3 references and 1 string.
        if (cell.Kind == TCellKind::ckText && !cell.Text.isEmpty()) {
            auto [it, added] = stringIndex.try_emplace(cell.Text, static_cast<int>(strings.size()));
            if (added) strings.push_back(cell.Text);
            si = it->second;
            ++references;
        }
        cellString.push_back(si);
    }

    Stream s;
    auto bof = [&](quint16 kind) {
        Bytes b;
        b.u16(0x0600).u16(kind).u16(0x0DBB).u16(0x07CC).u32(0x00000041).u32(0x00000006);
        s.add(rtBOF, b);
    };
    // 0x0005 opens the workbook globals, and 0x0010 later opens the worksheet.
    bof(0x0005);
    // Code page 1200 declares UTF-16 text.
    s.add(rtCodepage, Bytes().u16(1200));
    s.add(rtWindow1, Bytes().u16(0).u16(0).u16(0x3A5C).u16(0x2328).u16(0x0038).u16(0).u16(0).u16(1).u16(0x0258));
    const FontKey standard{"Arial", 10, false, false};
    // Four standard fonts take indices 0-3; readers skip index 4, so cell fonts start at 5.
    for (int i = 0; i < 4; ++i) s.add(rtFont, font(standard));
    for (const FontKey& f : fontList) s.add(rtFont, font(f));
    for (const auto& [decimals, index] : formats)
        s.add(rtFormat, Bytes().u16(static_cast<quint16>(index)).text(currencyFormat(decimals), 2));
    // Fifteen style XFs (0-14) and one cell XF (15) come before the cells' XFs, so the first of
    // those is 16, matching kFirstXf.
    s.add(rtXF, xf(0, 0, 0xFFF5, 0x20, 0x00, false));
    for (int i = 1; i < 15; ++i) s.add(rtXF, xf(0, 0, 0xFFF5, 0x20, 0xF4, false));
    s.add(rtXF, xf(0, 0, 0x0001, 0x20, 0x00, false));
    for (const XfKey& k : xfList)
        s.add(rtXF, xf(k.font, k.format, 0x0001, static_cast<quint8>(k.align), 0xFC, k.rule));
    s.add(rtStyle, Bytes().u16(0x8000).u8(0).u8(0xFF));
    // The BOUNDSHEET's first data field holds the sheet's stream offset, which is known only after
    // the globals are written, so it starts as 0 and is filled in later.
    const int boundSheetAt = s.position();
    s.add(rtBoundSheet, Bytes().u32(0).u8(0).u8(0).text("Quotation", 1));
    addSharedStrings(s, strings, references);
    s.add(rtEOF, Bytes());

    // The sheet's stream position goes into its BOUNDSHEET record.
    const int sheetAt = s.position();
    // The +4 skips the record header (type and length) to reach the offset field.
    qToLittleEndian(static_cast<quint32>(sheetAt), s.bytes().data() + boundSheetAt + 4);
    bof(0x0010);
    // The first row and column are 0, and the counts are one past the last used row and column.
    s.add(rtDimensions, Bytes()
                            .u32(0)
                            .u32(static_cast<quint32>(grid.RowCount()))
                            .u16(0)
                            .u16(static_cast<quint16>(grid.ColumnCount()))
                            .u16(0));
    for (int c = 0; c < grid.ColumnCount(); ++c) {
        // Width in 1/256 of a character, capped at 255 characters: 13.2 gives 3379.
        const auto width = static_cast<quint16>(std::min(255.0, columnChars(grid.ColumnWidths[c])) * 256);
        s.add(rtColInfo, Bytes().u16(static_cast<quint16>(c)).u16(static_cast<quint16>(c)).u16(width).u16(15).u16(0).u16(0));
    }
    for (std::size_t i = 0; i < grid.Cells.size(); ++i) {
        const TGridCell& cell = grid.Cells[i];
        Bytes b;
        b.u16(static_cast<quint16>(cell.Row)).u16(static_cast<quint16>(cell.Col)).u16(static_cast<quint16>(cellXf[i]));
        // Rule-only cells have no text and are written as BLANK, so that their XF's top border
        // still shows.
        if (cell.Text.isEmpty()) {
            s.add(rtBlank, b);
        } else if (cell.Kind == TCellKind::ckText) {
            s.add(rtLabelSST, b.u32(static_cast<quint32>(cellString[i])));
        } else {
            s.add(rtNumber, b.f64(cell.Value));
        }
    }
    s.add(rtWindow2, Bytes().u16(0x06B6).u16(0).u16(0).u16(0x40).u16(0).u16(0).u16(0).u32(0));
    s.add(rtEOF, Bytes());
    // Streams shorter than kMinStream are padded with zero bytes after the EOF record.
    if (s.position() < kMinStream) s.bytes().append(QByteArray(kMinStream - s.position(), '\0'));
    return compoundFile(s.bytes());
}

}  // namespace

const TExportDevice& excelDevice() {
    // Built once on the first call; later calls return the same device.
    static const TSimpleDevice device("ExcelFile", "Excel files (*.XLT)|*.XLS", "xls", encodeXls);
    return device;
}

}  // namespace vyn::report::detail
