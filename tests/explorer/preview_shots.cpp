// preview_shots.cpp - shows the quotation's preview page on a quotation file and
// saves pictures of it, for looking at the layout:
//   preview_shots APP_FOLDER FILE.mzt OUT_FOLDER [--stay]
// With --stay the window stays open (under a desktop session, to try the buttons).
#include <QApplication>
#include <QPixmap>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <string>

#include <container/data_container.h>
#include <controls/qt_platform.h>
#include <datasets/dataset.h>
#include <datasets/quote_dataset.h>
#include <explorer/report_preview.h>
#include <framework/persist/app_paths.h>
#include <planner/planner_startup.h>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: preview_shots APP_FOLDER FILE.mzt OUT_FOLDER [--stay]\n");
        return 2;
    }
    const bool stay = argc > 4 && std::strcmp(argv[4], "--stay") == 0;
    if (!stay && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vyn::TQtPlatform platform;
    vyn::setPlatform(&platform);
    vyn::startPlanner();
    vyn::initFrameworkPaths(argv[1]);
    vyn::TDataContainer container(nullptr);
    container.QuoteDataset()->LoadQuotationFile(argv[2]);
    vyn::TReportPreview preview({container.QuoteDataset(), container.ReportDataset(),
                                 container.component<vyn::TDataSet>("ContactInfoDataset"),
                                 container.SalesContactInformation()});
    preview.setWindowTitle("Print Preview");
    preview.resize(721, 526);
    preview.show();
    preview.ShowReport();
    const std::string out = std::string(argv[3]) + "/";
    auto shoot = [&](const char* name) {
        app.processEvents();
        preview.grab().save(QString::fromStdString(out + name));
    };
    shoot("preview_width.png");
    preview.WholePage();
    shoot("preview_page.png");
    preview.LastPage();
    shoot("preview_last.png");
    preview.ActualSize();
    preview.FirstPage();
    shoot("preview_actual.png");
    preview.ZoomToWidth();
    if (stay) return app.exec();
    vyn::setPlatform(nullptr);
    return 0;
}
