// main.cpp - vynplanner, the desktop program: application title, splash, data
// container, then the main window (or the error window) until it closes.
//
//   vynplanner [--root DIR] [FILE]     FILE (.uvk or .mzt) is opened as the Open command opens it
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QMessageBox>
#include <QTimer>

#include <container/data_container.h>
#include <controls/qt_platform.h>
#include <controls/qt_text.h>
#include <explorer/availability_code_wizard.h>
#include <framework/base/paths.h>
#include <framework/persist/app_paths.h>
#include <planner/planner_startup.h>
#include <shell/explorer_window.h>
#include <shell/main_form.h>
#include <shell/message_form.h>
#include <shell/sales_contact_dialog.h>
#include <shell/screenshots.h>
#include <shell/startup.h>
#include <shell/wizard_window.h>

#ifndef VYN_VERSION
#define VYN_VERSION "0.0.0"
#endif

int main(int argc, char** argv) {
    using namespace vyn;
    QApplication app(argc, argv);
    QApplication::setApplicationName(kApplicationTitle);
    QApplication::setApplicationDisplayName(kApplicationTitle);
    QApplication::setApplicationVersion(VYN_VERSION);
    QApplication::setDesktopFileName("vynplanner");

    QCommandLineParser args;
    args.setApplicationDescription("Vyn Planner - earth station antenna planning and quotations");
    args.addHelpOption();
    args.addVersionOption();
    QCommandLineOption root("root", "Application folder (holding data/, images/, Discounts/).", "DIR");
    args.addOption(root);
    // Writes pictures of the windows into DIR and ends; used to check their layout.
    QCommandLineOption screenshots("screenshot", "", "DIR");
    screenshots.setFlags(QCommandLineOption::HiddenFromHelp);
    args.addOption(screenshots);
    args.addPositionalArgument("file", "A planner (.uvk) or quotation (.mzt) file to open.", "[file]");
    args.process(app);

    TQtPlatform platform;
    setPlatform(&platform);
    // A quote dataset whose availability check is on shows its wizard as a window.
    TAvailabilityWizardWindows availabilityWizard;
    int code = 0;
    try {
        const std::string folder = args.isSet(root)
                                       ? IncludeTrailingPathDelimiter(normalizePath(fromQString(
                                             QDir(args.value(root)).absolutePath())))
                                       : executableFolder();
        initFrameworkPaths(folder);
        startPlanner();
        registerSalesContactDialog();

        TStartup start = startVynPlanner(wizardWindows);
        if (start.MainForm) start.MainForm->SetExplorer(explorerWindows(*start.Container));
        if (args.isSet(screenshots)) {
            code = writeScreenshots(args.value(screenshots), start) ? 0 : 1;
        } else {
            endWithMainWindow(start);
            const QStringList files = args.positionalArguments();
            if (start.MainForm && !files.isEmpty()) {
                TfrmVynMainForm* form = start.MainForm.get();
                const std::string file = fromQString(QDir::current().absoluteFilePath(files.first()));
                QTimer::singleShot(0, form, [form, file] { form->OpenFile(file); });
            }
            code = app.exec();
            saveSettingsAtEnd(start);
        }
        start.MainForm.reset();
        start.ErrorForm.reset();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, kApplicationTitle, toQString(e.what()));
        code = 1;
    }
    setPlatform(nullptr);
    return code;
}
