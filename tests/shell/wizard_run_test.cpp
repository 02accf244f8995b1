// wizard_run_test.cpp - the main window with the real wizard window: Cancel
// leaves everything as it was, Finish (after Next through every page) shows the
// planner in the tree and the status bar.
#include <shell/wizard_window.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <container/data_container.h>
#include <controls/property_edit.h>
#include <controls/qt_text.h>
#include <planner/planner_controller.h>
#include <shell/main_form.h>
#include <shell/message_form.h>
#include <shell/startup.h>
#include <wizard/vyn_wizard.h>

#include "shell/shell_test_support.h"

namespace vyn {
namespace {

class WizardRunTest : public testing::AppFolderTest {
protected:
    WizardRunTest() {
        container_ = std::make_unique<TDataContainer>(nullptr);
        form_ = std::make_unique<TfrmVynMainForm>(*container_, wizardWindows(*container_));
        form_->show();
    }
    ~WizardRunTest() override {
        form_.reset();
        container_.reset();
    }

    /// Plays `user` on the wizard window once it shows.
    void whenWizardShows(std::function<void(TfrmVynWizard&)> user) {
        auto* timer = new QTimer(form_.get());
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [this, timer, user] {
            auto* wizard = dynamic_cast<TfrmVynWizard*>(QApplication::activeModalWidget());
            if (!wizard) return;
            timer->stop();
            timer->deleteLater();
            mainHidden_ = !form_->isVisible();
            user(*wizard);
        });
        timer->start();
    }

    std::unique_ptr<TDataContainer> container_;
    std::unique_ptr<TfrmVynMainForm> form_;
    bool mainHidden_ = false;
};

TEST_F(WizardRunTest, CancelLeavesTheMainWindowAsItWas) {
    whenWizardShows([](TfrmVynWizard& wizard) { wizard.CancelButton()->click(); });
    form_->NewClick();
    for (const auto& m : platform_.messages) ADD_FAILURE() << m.text;
    EXPECT_TRUE(mainHidden_);
    EXPECT_TRUE(form_->isVisible());
    EXPECT_FALSE(form_->TreeView1()->isEnabled());
    EXPECT_EQ(form_->StatusPanel(0)->text(), "Inactive");
    EXPECT_TRUE(form_->Session().ImageEmpty());
}

TEST_F(WizardRunTest, FinishAfterEveryPageShowsThePlanner) {
    int pages = 0;
    whenWizardShows([&](TfrmVynWizard& wizard) {
        wizard.Logic().Controller().SetWizardFileName(root_ + "walked");
        // The file name control shows what was set behind its back, as the user would have typed it.
        wizard.Edit("propedtFileName")->UpdateText();
        while (wizard.isVisible() && pages < 40) {
            QApplication::processEvents();  // as between a user's clicks
            wizard.NextClick();
            ++pages;
        }
        if (wizard.isVisible()) wizard.CancelButton()->click();
    });
    form_->NewClick();
    EXPECT_LT(pages, 40) << "Finish was reached";
    EXPECT_TRUE(platform_.messages.empty());
    EXPECT_TRUE(form_->TreeView1()->isEnabled());
    EXPECT_EQ(form_->StatusPanel(0)->text(), "Edit");
    EXPECT_EQ(form_->StatusPanel(2)->text(), toQString("Planner File:" + root_ + "walked.uvk"));
    // The size and antenna of the saved planner.
    const TVynPlannerController2& planner = *container_->Planner();
    container_->Planner()->LoadFromFile(root_ + "walked.uvk");
    EXPECT_EQ(form_->StatusPanel(1)->text(),
              toQString(planner.AntennaSizeString() + " - " + planner.GetPartNumber(kAntennaSelection)));
    EXPECT_FALSE(form_->Session().ImageEmpty());
    // VYN_SHOTS=DIR keeps a picture of the window with a planner, for checking its layout.
    QApplication::processEvents();
    if (const QString shots = qEnvironmentVariable("VYN_SHOTS"); !shots.isEmpty())
        EXPECT_TRUE(form_->grab().save(shots + "/main-planner.png"));
}

/// Counts the requests to end the program and keeps them from ending it, so a
/// test can go on after a request and say how many there were.
class QuitRequests : public QObject {
public:
    QuitRequests() { qApp->installEventFilter(this); }
    ~QuitRequests() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != qApp || event->type() != QEvent::Quit) return false;
        ++count;
        return true;
    }
};

class ProgramEndTest : public testing::AppFolderTest {
protected:
    ~ProgramEndTest() override { QApplication::setQuitOnLastWindowClosed(true); }
};

// The real event loop: the main window hides behind the wizard, dialogs open and
// close over the wizard, and only closing the main window ends the program.
TEST_F(ProgramEndTest, OnlyClosingTheMainWindowEndsTheProgram) {
    TStartup start = startVynPlanner(wizardWindows);
    ASSERT_TRUE(start.MainForm);
    endWithMainWindow(start);
    TfrmVynMainForm& form = *start.MainForm;
    QuitRequests quits;
    bool overHiddenMain = false;
    int quitsOverWizard = -1, quitsAfterWizard = -1;

    auto* watch = new QTimer(&form);
    watch->setInterval(10);
    QObject::connect(watch, &QTimer::timeout, [&, watch] {
        auto* wizard = dynamic_cast<TfrmVynWizard*>(QApplication::activeModalWidget());
        if (!wizard) return;
        watch->stop();
        overHiddenMain = !form.isVisible() && wizard->parentWidget() == &form;
        // A file dialog and a message box over the wizard, each closed by the user;
        // the platform's dialogs may have no parent window at all.
        for (QWidget* parent : {static_cast<QWidget*>(wizard), static_cast<QWidget*>(nullptr)}) {
            QFileDialog files(parent, "Save As");
            files.setOption(QFileDialog::DontUseNativeDialog);
            QTimer::singleShot(0, &files, [&files] { files.reject(); });
            files.exec();
            QMessageBox box(QMessageBox::Critical, "Error", "Cannot create file", QMessageBox::Ok, parent);
            QTimer::singleShot(0, &box, [&box] { box.accept(); });
            box.exec();
        }
        // A posted request to end would arrive meanwhile.
        QTimer::singleShot(50, wizard, [&quits, &quitsOverWizard, wizard] {
            quitsOverWizard = quits.count;
            wizard->CancelButton()->click();
        });
    });
    QTimer::singleShot(0, &form, [&] {
        QApplication::setActiveWindow(&form);
        watch->start();
        form.NewClick();
        QTimer::singleShot(50, &form, [&] {
            quitsAfterWizard = quits.count;
            form.Exit1Click();
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        });
    });
    QCoreApplication::exec();

    EXPECT_TRUE(overHiddenMain) << "the dialogs were shown over the wizard while the main window was hidden";
    EXPECT_EQ(quitsOverWizard, 0);
    EXPECT_EQ(quitsAfterWizard, 0);
    EXPECT_EQ(quits.count, 1) << "Exit ends the program";
}

}  // namespace
}  // namespace vyn
