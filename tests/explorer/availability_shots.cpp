// availability_shots.cpp - opens a quotation with the availability check turned
// on (the tables of tests/fixtures/explorer/availability) and saves pictures of
// the availability-code wizard at each step, for looking at the layout:
//   availability_shots APP_FOLDER OUT_FOLDER [--stay]
// With --stay the window is left to the user (under a desktop session); the
// quote afterwards is printed, one line per part.
#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include <container/data_container.h>
#include <controls/qt_platform.h>
#include <datasets/availability.h>
#include <datasets/quote_dataset.h>
#include <explorer/availability_code_wizard.h>
#include <explorer/groups_list_box.h>
#include <framework/persist/app_paths.h>
#include <lom/obsolete_parts.h>
#include <lom/quote_list.h>
#include <planner/planner_startup.h>

namespace {

/// Presses the middle of a rectangle of a label, as the pointer would.
void press(vyn::TCustomGroupLabel* label, const QRect& r) {
    // Only a press event is sent, with no release. The press is made at the centre of the
    // rectangle, in the label's own coordinates.
    const QPointF at = r.center();
    // The event carries the same point twice: once local to the label and once mapped to screen
    // coordinates.
    QMouseEvent down(QEvent::MouseButtonPress, at, label->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(label, &down);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: availability_shots APP_FOLDER OUT_FOLDER [--stay]\n");
        return 2;
    }
    // --stay is recognised only as the exact third argument. Anything else there is ignored.
    const bool stay = argc > 3 && std::strcmp(argv[3], "--stay") == 0;
    // Without --stay, the offscreen platform lets the program run without a display. A
    // QT_QPA_PLATFORM the caller already set is kept. With --stay the normal platform is used, so
    // the window can be worked by hand.
    if (!stay && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The platform object must outlive every call that uses it. It is installed before
    // startPlanner and detached again before main returns.
    vyn::TQtPlatform platform;
    vyn::setPlatform(&platform);
    vyn::startPlanner();
    vyn::initFrameworkPaths(argv[1]);
    vyn::TDataContainer container(nullptr);
    const std::string fixtures = std::string(VYN_FIXTURES) + "/explorer/availability/";
    vyn::TObsoleteParts obsolete(nullptr);
    // The availability codes are given the obsolete parts and the LOM data before their table is
    // loaded and Prepare is called. The obsolete table is therefore loaded first.
    obsolete.Parts()->LoadFromFile(fixtures + "Obsolete.dat");
    vyn::TAvailabilityCodes codes(nullptr);
    codes.SetObsoleteParts(&obsolete);
    codes.SetLOMData(container.LOMNodeData());
    codes.Codes().LoadFromFile(fixtures + "Avl_Code.dat");
    codes.Prepare();

    // A separate dataset builds the quote and saves it to a file. Loading that file into the
    // container's dataset, which has the check turned on, is what opens the wizard.
    vyn::TQuoteDataset source(nullptr);
    for (const char* part : {"XF-18-OLD", "FHT18-KU", "XF-KIT-OLD", "MNT-OLD", "PAD-OLD"}) {
        vyn::TLOMQuoteEntry* e = source.QuoteList().AddNew();
        e->SetPartNo(part);
        e->SetQuantity(2);
    }
    const std::string out = std::string(argv[2]) + "/";
    const std::string quote = out + "availability.mzt";
    source.SaveQuotationFile(quote);

    // The standalone box pictures are taken only in the picture run. With --stay the user gets the
    // wizard alone.
    if (!stay) {
        // The box on its own: as created, and wider with room for descriptions.
        for (int width : {185, 300}) {
            vyn::TGroupsListBox box;
            box.SetShowChecks(true);
            box.SetShowHeader(true);
            box.SetShowSavings(true);
            box.SetListType(vyn::ltReplacement);
            box.SetCodes(codes.Codes());
            box.SetActiveIndex(0);
            // Width 185 keeps the size the box has as created. Any other width resizes it to that
            // width and 240 high.
            if (width != 185) box.resize(width, 240);
            box.show();
            // Pending layout and paint events are handled before grab, so the picture shows the
            // box as laid out.
            QApplication::processEvents();
            box.grab().save(QString::fromStdString(out + "box_" + std::to_string(width) + ".png"));
        }
    }

    vyn::TQuoteDataset& qds = *container.QuoteDataset();
    qds.SetAvailability(&codes);
    qds.SetCheckAvailability(true);
    // OnShown is the hook run when the wizard window appears. It is set only without --stay.
    // Otherwise the hook stays empty and the user drives the window.
    vyn::TAvailabilityWizardWindows windows;
    if (!stay)
        windows.OnShown = [&](vyn::TfrmAvailabilityCodeWizard& w) {
            auto shoot = [&](const char* name) {
                QApplication::processEvents();
                w.grab().save(QString::fromStdString(out + name));
            };
            // Each call switches to the replacements tab and processes events before returning the
            // labels. That way, label rectangles are read from the tab while it is shown.
            auto replacements = [&] {
                w.Tabs()->setCurrentWidget(w.GroupsListBox1());
                QApplication::processEvents();
                return w.GroupsListBox1()->Labels();
            };
            shoot("avail_intro.png");
            w.NextButton()->click();
            shoot("avail_record1.png");
            // The header press chooses option 1. The check press then toggles entry 1 of that
            // option, so the picture shows a chosen option with one entry changed.
            press(replacements()[1], replacements()[1]->HeaderRect());
            press(replacements()[1], replacements()[1]->CheckRect(1));
            shoot("avail_record1_chosen.png");
            // Scrolls the replacements to the bottom, to picture the lower options of the first
            // record.
            w.GroupsListBox1()->verticalScrollBar()->setValue(w.GroupsListBox1()->verticalScrollBar()->maximum());
            shoot("avail_record1_scrolled.png");
            w.Tabs()->setCurrentWidget(w.Original());
            QApplication::processEvents();
            press(w.Original()->Labels()[0], w.Original()->Labels()[0]->HeaderRect());
            press(w.Original()->Labels()[0], w.Original()->Labels()[0]->CheckRect(1));
            shoot("avail_record1_original.png");
            // Next moves to the second record, where option 2 is chosen. The next Next moves to
            // the third record, where option 0 is chosen.
            w.NextButton()->click();
            press(replacements()[2], replacements()[2]->HeaderRect());
            shoot("avail_record2.png");
            w.NextButton()->click();
            press(replacements()[0], replacements()[0]->HeaderRect());
            shoot("avail_record3.png");
            // OK ends the wizard with the choices made. This returns control to LoadQuotationFile
            // below.
            w.OKButton()->click();
        };
    // The wizard, and so the OnShown hook above, runs inside this call. The printed list below is
    // the quote after the wizard has finished.
    qds.LoadQuotationFile(quote);
    const vyn::TLOMQuoteList& list = qds.QuoteList();
    for (int i = 0; i < list.Count(); ++i)
        std::cout << list.Items(i)->GetPartNo() << " x" << list.Items(i)->Quantity() << "\n";
    // The platform is detached before the local platform object is destroyed at the end of main.
    vyn::setPlatform(nullptr);
    return 0;
}
