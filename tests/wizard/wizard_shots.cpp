// wizard_shots.cpp - saves a picture of every wizard page, as drawn on the sample
// data, for looking at the layout: wizard_shots APP_FOLDER OUT_FOLDER [PROP=TEXT ...]
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStackedWidget>

#include <cstdio>
#include <string>

#include <container/data_container.h>
#include <planner/planner_startup.h>
#include <rules/wizard_logic.h>
#include <controls/property_edit.h>
#include <controls/qt_platform.h>
#include <framework/persist/app_paths.h>
#include <framework/editing/property_edit_logic.h>
#include <planner/planner_controller.h>
#include <wizard/vyn_wizard.h>

// Runs offscreen with the project's Qt platform, starts the planner, sets the framework paths from
// APP_FOLDER, loads the data container, builds the wizard, and applies any PROP=TEXT choices in
// order. It then shows each page, saves it as a numbered PNG in OUT_FOLDER, and tiles the pages
// four to a sheet image.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: wizard_shots APP_FOLDER OUT_FOLDER [PROP=TEXT ...]\n");
        return 2;
    }
    // The offscreen platform is set only when the caller has not chosen one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vyn::TQtPlatform platform;
    vyn::setPlatform(&platform);
    vyn::startPlanner();
    vyn::initFrameworkPaths(argv[1]);
    vyn::TDataContainer container(nullptr);
    // Only the first load error is printed before giving up with exit code 1.
    if (container.LoadErrors().Count() > 0) {
        std::fprintf(stderr, "%s\n", container.LoadErrors().Strings(0).c_str());
        return 1;
    }
    vyn::TfrmVynWizard wizard(container);
    wizard.Logic().Controller().InitializePlanner();
    wizard.show();
    QApplication::processEvents();
    for (int i = 3; i < argc; ++i) {
        const std::string choice = argv[i];
        const std::size_t eq = choice.find('=');
        // Unknown property names are skipped silently; without '=' eq is npos, so eq + 1 wraps to
        // 0 and the whole argument is used as both name and value.
        if (auto* c = wizard.Logic().ControlOf(choice.substr(0, eq))) c->ChooseValue(choice.substr(eq + 1));
        QApplication::processEvents();
    }
    vyn::TWizardPages& pages = wizard.Logic().Pages();
    const std::string out = argv[2];
    QImage sheet;
    for (int page = 0; page < pages.Count(); ++page) {
        // Every page, also those the run leaves out, so each layout can be looked at.
        if (pages.Included(page))
            pages.SetActivePage(page);
        else
            wizard.PageStack()->setCurrentIndex(page);
        QApplication::processEvents();
        char name[16];
        // Page index 0 becomes page01.png.
        std::snprintf(name, sizeof name, "page%02d.png", page + 1);
        const QPixmap shot = wizard.grab();
        shot.save(QString::fromStdString(out + "/" + name));
        // Sheets of four pages, for looking at several at once.
        if (page % 4 == 0) sheet = QImage(shot.width() * 2, shot.height() * 2, QImage::Format_RGB32);
        if (page % 4 == 0) sheet.fill(Qt::white);
        // For example, page 6 has 6 % 2 = 0 and (6 % 4) / 2 = 1, so it goes in the bottom-left
        // quarter.
        QPainter(&sheet).drawPixmap((page % 2) * shot.width(), ((page % 4) / 2) * shot.height(), shot);
        // With 6 pages, sheet1 is saved after page index 3 and sheet2 after index 5, with its last
        // two quarters left white.
        if (page % 4 == 3 || page + 1 == pages.Count()) {
            std::snprintf(name, sizeof name, "sheet%d.png", page / 4 + 1);
            sheet.save(QString::fromStdString(out + "/" + name));
        }
    }
    return 0;
}
