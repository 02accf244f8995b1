// startup_test.cpp - the entry sequence: the splash follows the lists as they
// load, then the main window opens, or the error window lists the files that
// failed; and the settings written at the end.
#include <shell/startup.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>

#include <container/data_container.h>
#include <controls/kerrow_label.h>
#include <controls/qt_text.h>
#include <framework/base/paths.h>
#include <lom/sales_contact.h>
#include <shell/main_form.h>
#include <shell/message_form.h>
#include <shell/splash.h>

#include "framework/base/write_faults.h"
#include "shell/shell_test_support.h"

namespace vyn {
namespace {

using StartupTest = testing::AppFolderTest;

// The splash sets its size and caption when it is built. ListStart names the file and its place
// among the lists, and it restarts the bar at zero even after the bar was set to 60 by hand.
// Status then gives the progress within that one file.
TEST(SplashTest, ShowsTheFileBeingLoadedAndTheProgressWithinIt) {
    TfrmVynSplash splash;
    EXPECT_EQ(splash.size(), QSize(496, 340));  // 494 x 338 inside a one-pixel border
    EXPECT_EQ(splash.windowTitle(), "Vyn System Planner");
    splash.ProgressBar1()->setValue(60);
    splash.ListStart("Feeds.dat", 6, 23);
    EXPECT_EQ(splash.Label1()->text(), QStringLiteral("Loading : \"Feeds.dat\"  File 6 of 23"));
    EXPECT_EQ(splash.ProgressBar1()->value(), 0);
    struct Case {
        int number, count, percent;
    };
    // The expected percentages drop the remainder of number*100/count. For example, 2 of 3 gives
    // 200/3, which falls to 66 and not 67, and 7 of 400 gives 700/400, which falls to 1.
    for (const Case& c : {Case{1, 3, 33}, Case{2, 3, 66}, Case{3, 3, 100}, Case{7, 400, 1}}) {
        splash.Status(c.number, c.count);
        EXPECT_EQ(splash.ProgressBar1()->value(), c.percent);
    }
}

TEST_F(StartupTest, AllListsLoadedOpenTheMainWindowAfterTheSplash) {
    std::vector<QString> lines;
    QPointer<TfrmVynSplash> splash;
    // The callback runs each time a list starts to load, while the splash is up. Each call records
    // the label text, and each call finds the bar back at zero.
    TStartup start = startVynPlanner({}, [&](TfrmVynSplash& s) {
        splash = &s;
        EXPECT_TRUE(s.isVisible());
        EXPECT_EQ(s.ProgressBar1()->value(), 0);
        lines.push_back(s.Label1()->text());
    });
    // The sample folder has twenty-three lists, so there is one line per list. The first, seventh
    // and last lines show that the order and the count in the label follow the loading.
    ASSERT_EQ(lines.size(), 23u);
    EXPECT_EQ(lines.front(), QStringLiteral("Loading : \"Antenna_Sizes.dat\"  File 1 of 23"));
    EXPECT_EQ(lines[6], QStringLiteral("Loading : \"M_lom.dat\"  File 7 of 23"));
    EXPECT_EQ(lines.back(), QStringLiteral("Loading : \"ant_ifl.dat\"  File 23 of 23"));
    // QPointer clears itself when the splash object is destroyed. A null pointer here means the
    // splash was deleted before startVynPlanner returned.
    EXPECT_TRUE(splash.isNull()) << "the splash is released";
    ASSERT_TRUE(start.MainForm);
    EXPECT_FALSE(start.ErrorForm);
    EXPECT_TRUE(start.MainForm->isVisible());
    EXPECT_EQ(start.MainForm->windowTitle(), "Vyn Planner");
    EXPECT_GT(platform_.processMessagesCalls, 0) << "the splash lets pending events run";
}

TEST_F(StartupTest, ABrokenCatalogFileShowsTheErrorWindowInsteadOfTheMainWindow) {
    // This replaces the sample motors list with one that does not load, which is enough to keep
    // the main window from opening.
    write("data/motors.dat", "Size|MotorSpeed|Voltage|PartNo\r\nx|x|x|x\r\n1.2 Meter Tamsel|Warp|208|M-1\r\n");
    TStartup start = startVynPlanner({});
    EXPECT_FALSE(start.MainForm);
    ASSERT_TRUE(start.ErrorForm);
    TfrmMessage& window = *start.ErrorForm;
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), "Message");
    EXPECT_EQ(window.KerrowLabel1()->Caption(),
              "The following error(s) occured during initialization.  \r\n"
              "Vyn Planner will not able to operate correctly.");
    // The Caption keeps its \r\n line break, but the label displays only \n.
    EXPECT_EQ(window.KerrowLabel1()->text(),
              QStringLiteral("The following error(s) occured during initialization.  \n"
                             "Vyn Planner will not able to operate correctly."));
    // One failed file gives one line in the window, with the same text the container keeps in
    // LoadErrors.
    ASSERT_EQ(window.ListBox1()->count(), 1);
    const TStringList& errors = start.Container->LoadErrors();
    ASSERT_EQ(errors.Count(), 1);
    EXPECT_EQ(window.ListBox1()->item(0)->text(), toQString(errors.Strings(0)));
    EXPECT_FALSE(errors.Strings(0).empty());

    // OK closes the window with result 1; the program ends with it.
    QSignalSpy finished(&window, &QDialog::finished);
    // The first argument of finished is the dialog's result code. OK gives 1.
    window.Button1()->click();
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.at(0).at(0).toInt(), 1);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(StartupTest, SalesContactSettingsThatCannotBeWrittenAtTheEndAreShown) {
    TStartup start = startVynPlanner({});
    ASSERT_TRUE(start.MainForm);
    TSalesContactInformation& contact = *start.Container->SalesContactInformation();
    const std::string ini = contact.IniFilePath();
    contact.SalesContact()->Contact = "Ivy";
    contact.SetModified(true);
    platform_.messages.clear();
    {
        // Until this block ends, every write fails with ENOSPC. The save at the end is reported
        // once through the platform, and no ini file is left behind.
        testing::ScopedWriteFault diskFull(TWriteStep::Write, ENOSPC);
        saveSettingsAtEnd(start);
    }
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_EQ(platform_.messages[0].text, testing::cannotCreateText(ini, ENOSPC));
    EXPECT_FALSE(FileExists(ini));

    // Written, nothing is said, and the end of the container has nothing left to write.
    platform_.messages.clear();
    // With the fault gone, the same call writes the file without a message and clears the modified
    // flag. Nothing is then left for the container to write when it ends.
    saveSettingsAtEnd(start);
    EXPECT_TRUE(platform_.messages.empty());
    EXPECT_FALSE(contact.Modified());
    EXPECT_NE(readFileBytes(ini).find("Contact=Ivy"), std::string::npos);
}

TEST_F(StartupTest, TwoBrokenFilesAreListedInLoadingOrder) {
    // The dehydrators list is written first, but the motors error comes first in the list. The
    // errors follow the container's loading order, not the order in which the files were broken.
    write("data/Dehydrators.dat", "NoSuchColumn|Other\r\nx|x\r\nA|B\r\n");
    write("data/motors.dat", "Size|MotorSpeed|Voltage|PartNo\r\nx|x|x|x\r\n1.2 Meter Tamsel|Warp|208|M-1\r\n");
    TStartup start = startVynPlanner({});
    ASSERT_TRUE(start.ErrorForm);
    const TStringList& errors = start.Container->LoadErrors();
    ASSERT_EQ(start.ErrorForm->ListBox1()->count(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(start.ErrorForm->ListBox1()->item(i)->text(), toQString(errors.Strings(i)));
    // Each error also carries, as its object, the component that loaded the file. MotorData1 at
    // index 0 shows that the motors list loads before the dehydrators list.
    EXPECT_EQ(errors.Objects(0), start.Container->FindComponent("MotorData1"));
}

}  // namespace
}  // namespace vyn
