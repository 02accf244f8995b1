// explorer_shots.cpp - shows the LOM explorer window on a quotation file and
// saves pictures of it, for looking at the layout:
//   explorer_shots APP_FOLDER FILE.mzt OUT_FOLDER [SEARCH] [--stay]
// SEARCH (default "ABK-4") is typed into the search edit. With --stay the window
// stays open (under a desktop session, to try it by hand).
#include <QApplication>
#include <QLineEdit>
#include <QPixmap>

#include <cstdio>
#include <cstring>
#include <string>

#include <container/data_container.h>
#include <controls/qt_platform.h>
#include <controls/x_page_control.h>
#include <datasets/quote_dataset.h>
#include <explorer/lom_explorer_form.h>
#include <framework/persist/app_paths.h>
#include <planner/planner_startup.h>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: explorer_shots APP_FOLDER FILE.mzt OUT_FOLDER [SEARCH] [--stay]\n");
        return 2;
    }
    bool stay = false;
    const char* search = "ABK-4";
    for (int i = 4; i < argc; ++i) {
        if (std::strcmp(argv[i], "--stay") == 0) stay = true;
        else search = argv[i];
    }
    if (!stay && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vyn::TQtPlatform platform;
    vyn::setPlatform(&platform);
    vyn::startPlanner();
    vyn::initFrameworkPaths(argv[1]);
    vyn::TDataContainer container(nullptr);
    container.QuoteDataset()->LoadQuotationFile(argv[2]);
    vyn::TfrmLOMExplorer explorer(container, nullptr);
    explorer.SetFileName(argv[2]);
    explorer.show();
    const std::string out = std::string(argv[3]) + "/";
    auto shoot = [&](const char* name) {
        app.processEvents();
        explorer.grab().save(QString::fromStdString(out + name));
    };
    shoot("explorer.png");
    explorer.SearchEdit()->setText(QString::fromLocal8Bit(search));
    shoot("explorer_search.png");
    explorer.Pages()->setCurrentIndex(vyn::TfrmLOMExplorer::tabPreviewSheet);
    shoot("explorer_preview.png");
    explorer.Pages()->setCurrentIndex(vyn::TfrmLOMExplorer::tabMain);
    if (stay) return app.exec();
    explorer.hide();
    vyn::setPlatform(nullptr);
    return 0;
}
