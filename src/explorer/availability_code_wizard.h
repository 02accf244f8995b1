// availability_code_wizard.h - TfrmAvailabilityCodeWizard: the window in which the
// user picks a replacement option for every quoted part that has an
// availability code, and the service through which the quote dataset shows it.
// The rules are TAvailabilityWizardModel's; the window shows its state and
// forwards the buttons.
//
//   TAvailabilityWizardWindows windows;   // installed until it goes
#pragma once

#include <QDialog>

#include <functional>

#include <datasets/availability_wizard.h>

class QLabel;
class QPushButton;
class QStackedWidget;
class QTabWidget;

namespace vyn {

class TGroupsListBox;

class TfrmAvailabilityCodeWizard : public QDialog {
    Q_OBJECT
public:
    /// Views `wizard` (not owned), whose codes are already set.
    explicit TfrmAvailabilityCodeWizard(TAvailabilityWizardModel& wizard, QWidget* parent = nullptr);
    ~TfrmAvailabilityCodeWizard() override;

    TAvailabilityWizardModel& Wizard() const { return wizard_; }
    /// The list box of the replacement options.
    TGroupsListBox* GroupsListBox1() const { return replacements_; }
    TGroupsListBox* Original() const { return original_; }
    QStackedWidget* NoteBook() const { return noteBook_; }
    QTabWidget* Tabs() const { return tabs_; }
    QLabel* ExternalNotes() const { return externalNotes_; }
    QPushButton* PreviousButton() const { return previous_; }
    QPushButton* NextButton() const { return next_; }
    QPushButton* CancelButton() const { return cancel_; }
    QPushButton* OKButton() const { return ok_; }

    /// The window's result as a modal result (mrOk, mrCancel).
    int ModalResult() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    /// Shows the model's page, notes and button states.
    void sync();

    TAvailabilityWizardModel& wizard_;
    QStackedWidget* noteBook_;
    QLabel* externalNotes_;
    QTabWidget* tabs_;
    TGroupsListBox* original_;
    TGroupsListBox* replacements_;
    QPushButton* previous_;
    QPushButton* next_;
    QPushButton* cancel_;
    QPushButton* ok_;
};

/// Shows the availability-code wizard as a modal window for the quote datasets
/// while it exists (the previous service comes back when it goes).
class TAvailabilityWizardWindows : public IAvailabilityWizardService {
public:
    TAvailabilityWizardWindows();
    ~TAvailabilityWizardWindows() override;
    TAvailabilityWizardWindows(const TAvailabilityWizardWindows&) = delete;
    TAvailabilityWizardWindows& operator=(const TAvailabilityWizardWindows&) = delete;

    int ShowModal(TAvailabilityWizardModel& wizard) override;

    /// Called once the window is shown and running modally (tests drive it from here).
    std::function<void(TfrmAvailabilityCodeWizard&)> OnShown;

private:
    IAvailabilityWizardService* previous_;
};

}  // namespace vyn
