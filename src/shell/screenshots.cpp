// screenshots.cpp - the windows drawn into PNG files.
#include <shell/screenshots.h>

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <container/data_container.h>
#include <explorer/lom_explorer_form.h>
#include <framework/properties/string_list.h>
#include <lom/sales_contact.h>
#include <shell/about_box.h>
#include <shell/feedback.h>
#include <shell/main_form.h>
#include <shell/message_form.h>
#include <shell/sales_contact_dialog.h>
#include <shell/splash.h>
#include <shell/startup.h>

namespace vyn {

namespace {

// Shows the widget and lets pending events run twice, so work posted during the first pass is also
// done. It then grabs the widget, writes the PNG to folder/name and returns whether that write
// succeeded.
bool save(QWidget& widget, const QString& folder, const QString& name) {
    widget.show();
    QApplication::processEvents();
    QApplication::processEvents();
    return widget.grab().save(QDir(folder).filePath(name));
}

}  // namespace

bool writeScreenshots(const QString& folder, TStartup& start) {
    // The folder and any missing parents are created; a failure here surfaces as failing saves.
    QDir().mkpath(folder);
    // Every picture is attempted even after one fails, and &= keeps ok false from the first
    // failure on.
    bool ok = true;

    TfrmVynSplash splash;
    // Sample progress: file 8 of 23, then 40 of 100 within that file.
    splash.ListStart("M_lom.dat", 8, 23);
    splash.Status(40, 100);
    ok &= save(splash, folder, "splash.png");
    splash.close();

    // This happens only when start-up reached the main window, which is null after a load error.
    if (start.MainForm) ok &= save(*start.MainForm, folder, "main.png");

    TfrmAbout about;
    ok &= save(about, folder, "about.png");
    // Alt+T, Alt+E, Alt+A and Alt+M are sent to the OK button before the second picture, which is
    // saved as the credits view.
    for (int key : {Qt::Key_T, Qt::Key_E, Qt::Key_A, Qt::Key_M}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::AltModifier);
        QApplication::sendEvent(about.OKButton(), &press);
    }
    ok &= save(about, folder, "about-credits.png");
    about.close();

    if (start.Container) {
        // A form of its own carries the container's contact and entity plus sample names, so the
        // dialog shows filled fields.
        TSalesContactForm form(nullptr);
        TSalesContactInformation* own = form.Information();
        own->SetSalesContact(start.Container->SalesContactInformation()->SalesContact());
        own->SetSalesEntity(start.Container->SalesContactInformation()->SalesEntity());
        own->SalesContact()->CompanyName = "Northern Uplink Services";
        own->SalesContact()->Contact = "Dana Whitfield";
        own->SalesContact()->Title = "Regional Sales Manager";
        TfrmSalesContactInformation dialog(form);
        ok &= save(dialog, folder, "sales-contact.png");
        // The second tab gives the entity picture.
        dialog.PageControl1()->setCurrentIndex(1);
        ok &= save(dialog, folder, "sales-entity.png");
        dialog.close();
    }

    if (start.Container) {
        // The explorer on the quote as it is, with one category listed.
        TfrmLOMExplorer explorer(*start.Container, nullptr);
        // A search text is entered before the grab, so the picture shows a filtered list.
        explorer.SearchEdit()->setText("ABK-4");
        ok &= save(explorer, folder, "explorer.png");
        explorer.hide();
    }

    TfrmMessage message;
    TStringList errors;
    errors.Add("Feeds.dat: line 4: 'x1' is not a valid integer value");
    errors.Add("motors.dat: line 9: unknown antenna size 'Hexa'");
    // Two sample errors fill the list, as a failed load would.
    message.SetErrors(errors);
    ok &= save(message, folder, "message.png");
    message.close();

    TfrmFeedBack feedback;
    ok &= save(feedback, folder, "feedback.png");
    feedback.close();
    return ok;
}

}  // namespace vyn
