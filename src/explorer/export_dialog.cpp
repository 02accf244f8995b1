// export_dialog.cpp - the export dialog over Qt's file dialog.
#include <explorer/export_dialog.h>

#include <QFileDialog>

namespace vyn {

QStringList exportNameFilters() {
    QStringList filters;
    for (const report::TExportDevice* d : report::exportDevices()) {
        const QString ext = d->Extension();
        // The dialog hides the trailing pattern list, which leaves the device's own text.
        filters << d->FilterText() + " (*." + ext.toUpper() + " *." + ext.toLower() + ")";
    }
    return filters;
}

report::TExportChoice runExportDialog(QWidget* parent, const QString& directory) {
    QFileDialog dialog(parent, "Export Dialog", directory);
    dialog.setObjectName("ExportDialog");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    dialog.setSizeGripEnabled(true);
    const QStringList filters = exportNameFilters();
    dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    // The dialog may answer the filter as shown, without its hidden pattern list.
    const QString selected = dialog.selectedNameFilter();
    int index = static_cast<int>(filters.indexOf(selected));
    const auto& devices = report::exportDevices();
    for (int i = 0; index < 0 && i < static_cast<int>(devices.size()); ++i)
        if (devices[i]->FilterText() == selected) index = i;
    return report::exportChoice(index, dialog.selectedFiles().constFirst());
}

}  // namespace vyn
