// startup.cpp - splash, data container, main or error window.
#include <shell/startup.h>

#include <QApplication>

#include <container/data_container.h>
#include <framework/base/platform.h>
#include <lom/sales_contact.h>
#include <shell/main_form.h>
#include <shell/message_form.h>
#include <shell/splash.h>

namespace vyn {

TStartup startVynPlanner(const TWizardFactoryMaker& wizards, const std::function<void(TfrmVynSplash&)>& onSplash) {
    TStartup start;
    // The splash lives only while the lists load; every way out releases it.
    auto splash = std::make_unique<TfrmVynSplash>();
    splash->show();
    splash->repaint();
    QApplication::processEvents();

    // A plain pointer is used for the callbacks. They run only while the container is being built,
    // and the splash lives until after that.
    TfrmVynSplash* shown = splash.get();
    TListStartLoad listStart([shown, &onSplash](const std::string& fileName, int fileNo, int files) {
        shown->ListStart(fileName, fileNo, files);
        if (onSplash) onSplash(*shown);
    });
    TListStatus status([shown](int number, int count) { shown->Status(number, count); });
    // The container's constructor loads the catalog and reports each list's start and progress
    // through the two callbacks; LoadErrors is read right after.
    start.Container = std::make_unique<TDataContainer>(nullptr, listStart, status);

    if (start.Container->LoadErrors().Count() == 0) {
        // Without a maker, the main window gets an empty wizard factory, so New and the sections
        // stay unusable.
        start.MainForm = std::make_unique<TfrmVynMainForm>(
            *start.Container, wizards ? wizards(*start.Container) : TWizardFactory{});
        splash.reset();
        start.MainForm->show();
        start.MainForm->raise();
        start.MainForm->activateWindow();
    } else {
        splash.reset();
        start.ErrorForm = std::make_unique<TfrmMessage>();
        start.ErrorForm->SetErrors(start.Container->LoadErrors());
        start.ErrorForm->show();
    }
    return start;
}

void endWithMainWindow(TStartup& start) {
    // Qt would otherwise quit when the last visible window closes, so quitting is made explicit
    // instead.
    QApplication::setQuitOnLastWindowClosed(false);
    if (start.MainForm) start.MainForm->OnClosed = [] { QCoreApplication::quit(); };
    // The error dialog's finished signal, sent by OK or by closing the dialog, ends the event
    // loop.
    if (start.ErrorForm)
        QObject::connect(start.ErrorForm.get(), &QDialog::finished, qApp, [] { QCoreApplication::quit(); });
}

void saveSettingsAtEnd(TStartup& start) {
    if (!start.Container) return;
    // A save failure is shown in an error box and not thrown further, so the program still ends
    // normally.
    try {
        start.Container->SalesContactInformation()->SaveSettings();
    } catch (const std::exception& e) {
        Platform().messageBox(e.what(), "", TMsgDlgType::mtError, mbOK);
    }
}

}  // namespace vyn
