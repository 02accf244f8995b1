// export_csv.cpp - CSV (RFC 4180): one record per printed line, one field per
// grid column, UTF-8, CR LF line ends, amounts as plain numbers.
#include <report/export_devices_p.h>
#include <report/export_grid.h>

namespace vyn::report::detail {

namespace {

QString csvField(const QString& text) {
    if (!text.contains(',') && !text.contains('"') && !text.contains('\n') && !text.contains('\r')) return text;
    QString quoted = text;
    quoted.replace("\"", "\"\"");
    return '"' + quoted + '"';
}

// The amount as printed, without the currency sign and thousands separators.
QString plainAmount(const QString& printed) {
    QString plain = printed.mid(1);
    plain.remove(',');
    return plain;
}

QByteArray encodeCsv(const TReportDocument& doc) {
    const TExportGrid grid = buildExportGrid(doc);
    QString out;
    std::size_t next = 0;
    for (int row = 0; row < grid.RowCount(); ++row) {
        QStringList fields(grid.ColumnCount());
        for (; next < grid.Cells.size() && grid.Cells[next].Row == row; ++next) {
            const TGridCell& cell = grid.Cells[next];
            fields[cell.Col] = csvField(cell.Kind == TCellKind::ckAmount ? plainAmount(cell.Text) : cell.Text);
        }
        out += fields.join(',') + "\r\n";
    }
    return out.toUtf8();
}

}  // namespace

const TExportDevice& csvDevice() {
    static const TSimpleDevice device("CsvFile", "CSV (*.csv)|*.csv", "csv", encodeCsv);
    return device;
}

}  // namespace vyn::report::detail
