// export_dialog.h - the export dialog: a save dialog titled "Export Dialog"
// offering the export devices' filter entries in order.
#pragma once

#include <QString>
#include <QStringList>

#include <report/export_device.h>

class QWidget;

namespace vyn {

/// The dialog's name filters, one per device in order. Each shows the
/// device's filter text as it stands ("Excel files (*.XLT)") and filters on
/// the files the device writes, in either letter case.
QStringList exportNameFilters();

/// Shows the dialog in `directory`; answers the device of the chosen filter and
/// the file name (with the device's extension when none was typed), or a
/// choice without a device when it was cancelled.
report::TExportChoice runExportDialog(QWidget* parent, const QString& directory = {});

}  // namespace vyn
