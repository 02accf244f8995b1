// export_device.h - the export devices: each turns the generated page list
// into the bytes of one file format. The export dialog offers them in order;
// the command line finds them by their format name.
//
//   const TExportDevice* d = findExportDevice("wk1");
//   exportReport(*d, doc, "quote.wk1");  // atomic: the whole file or none
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

#include <report/report_page.h>

namespace vyn::report {

class TExportDevice {
public:
    virtual ~TExportDevice() = default;

    /// The device's name ("LotusFile").
    virtual QString Name() const = 0;
    /// The export dialog's filter entry ("123 files (*.WK1)|*.WK1").
    virtual QString Filter() const = 0;
    /// The command line's format name ("wk1").
    virtual QString Format() const = 0;
    /// The file's bytes. Raises std::runtime_error when the document does not
    /// fit the format (too many rows, say).
    virtual QByteArray Encode(const TReportDocument& doc) const = 0;

    /// The filter's text before "|" ("123 files (*.WK1)").
    QString FilterText() const;
    /// The filter's extension ("WK1").
    QString Extension() const;
};

/// Every device, in the export dialog's order: Lotus, Quattro, Excel, HTML,
/// RTF, PDF, then the Excel workbook and CSV.
const std::vector<const TExportDevice*>& exportDevices();

/// The device whose format name or device name is `name` (ignoring case), or null.
const TExportDevice* findExportDevice(const QString& name);

/// The format names, in the dialog's order ("wk1", "wq1", ...).
QStringList exportFormatNames();

/// Encodes the document and writes it with writeFileAtomically: a failed export leaves
/// no half file and an existing file untouched. A document the format cannot hold
/// raises std::runtime_error "Cannot write \"FILE\": REASON", a file that cannot be
/// written EFCreateError "Cannot create file \"FILE\". REASON".
void exportReport(const TExportDevice& device, const TReportDocument& doc, const QString& fileName);

/// The export dialog's choice: the device of the chosen filter entry, and the
/// file name with that device's extension (in lower case) added when the name
/// typed has none.
struct TExportChoice {
    const TExportDevice* Device = nullptr;
    QString FileName;
};
TExportChoice exportChoice(int filterIndex, const QString& typedName);

}  // namespace vyn::report
