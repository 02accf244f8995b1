// export_device.cpp - the list of devices and the export through the atomic write.
#include <report/export_device.h>

#include <report/export_devices_p.h>

#include <framework/base/paths.h>

#include <QFile>
#include <QFileInfo>

#include <stdexcept>
#include <string_view>

namespace vyn::report {

// For "123 files (*.WK1)|*.WK1" this gives "123 files (*.WK1)".
QString TExportDevice::FilterText() const { return Filter().section('|', 0, 0); }

QString TExportDevice::Extension() const {
    // The pattern after the first "|" is cut after its last ".", e.g. "*.WK1" gives "WK1"; a
    // filter without "|" gives "".
    const QString pattern = Filter().section('|', 1, 1);
    return pattern.section('.', -1);
}

const std::vector<const TExportDevice*>& exportDevices() {
    // The order here is the filter index that exportChoice receives.
    static const std::vector<const TExportDevice*> devices = {
        &detail::lotusDevice(), &detail::quattroDevice(), &detail::excelDevice(), &detail::htmlDevice(),
        &detail::rtfDevice(),   &detail::pdfDevice(),     &detail::xlsxDevice(),  &detail::csvDevice(),
    };
    return devices;
}

const TExportDevice* findExportDevice(const QString& name) {
    // The first device whose format name or device name matches wins.
    for (const TExportDevice* d : exportDevices())
        if (d->Format().compare(name, Qt::CaseInsensitive) == 0 || d->Name().compare(name, Qt::CaseInsensitive) == 0)
            return d;
    return nullptr;
}

QStringList exportFormatNames() {
    QStringList names;
    for (const TExportDevice* d : exportDevices()) names << d->Format();
    return names;
}

void exportReport(const TExportDevice& device, const TReportDocument& doc, const QString& fileName) {
    QByteArray bytes;
    try {
        // Encoding finishes before any file is touched, so a failure here writes nothing.
        bytes = device.Encode(doc);
    } catch (const std::exception& e) {
        const QString why = QString::fromStdString(e.what());
        // The error is raised again with the file name added. Exceptions that do not derive from
        // std::exception pass through unchanged.
        throw std::runtime_error(("Cannot write \"" + fileName + "\": " + why).toStdString());
    }
    // The same atomic write as every other file the program saves; file names are the system's bytes.
    writeFileAtomically(QFile::encodeName(fileName).toStdString(), std::string_view(bytes.constData(), bytes.size()));
}

TExportChoice exportChoice(int filterIndex, const QString& typedName) {
    const auto& devices = exportDevices();
    TExportChoice choice;
    // An index outside the list gives a null Device and an empty FileName.
    if (filterIndex < 0 || filterIndex >= static_cast<int>(devices.size())) return choice;
    choice.Device = devices[filterIndex];
    choice.FileName = typedName;
    // An extension is added only to a non-empty name without a suffix, e.g. "quote" with the Lotus
    // device gives "quote.wk1".
    if (!typedName.isEmpty() && QFileInfo(typedName).suffix().isEmpty())
        choice.FileName += "." + choice.Device->Extension().toLower();
    return choice;
}

}  // namespace vyn::report
