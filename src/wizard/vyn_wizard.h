// vyn_wizard.h - TfrmVynWizard: the planner wizard window. Its rules live in
// TVynWizardLogic; the window builds the 19 pages with their controls, draws the
// logic's state (pages, shown controls, pictures, grids) and forwards the buttons.
//
//   TfrmVynWizard wizard(container);
//   if (wizard.Logic().MissingLinks().Count() > 0) ...   // refuse to run
//   wizard.Logic().Controller().InitializePlanner();
//   if (wizard.exec() == QDialog::Accepted) ...          // Finish built and saved
#pragma once

#include <QDialog>
#include <QPointer>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <rules/wizard_logic.h>

class QLabel;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QTreeWidget;

namespace vyn {

class TCustomPropertyEdit;
class TDataContainer;
class TEIDbEdit;
class TKerrowGroupBox;
class TKerrowImage;
class TKerrowLabel;
class TKerrowListView;

class TfrmVynWizard : public QDialog {
public:
    explicit TfrmVynWizard(TDataContainer& container, QWidget* parent = nullptr);
    ~TfrmVynWizard() override;

    TVynWizardLogic& Logic() const { return *logic_; }

    // ---- what tests and the main window look at ----
    QStackedWidget* PageStack() const { return stack_; }
    TKerrowGroupBox* GroupBox(int page) const { return boxes_.at(static_cast<std::size_t>(page)); }
    /// The property-edit control of that name ("propedtBand").
    TCustomPropertyEdit* Edit(const std::string& name) const;
    QPushButton* BackButton() const { return back_; }
    QPushButton* NextButton() const { return next_; }
    QPushButton* CancelButton() const { return cancel_; }
    QTableWidget* Grid(TWizardGrid grid) const;
    QLabel* TitleLabel() const { return title_; }
    TKerrowImage* AntennaImage() const { return antennaImage_; }
    TKerrowImage* FeedImage() const { return feedImage_; }
    TKerrowImage* MotorizationImage() const { return motorizationImage_; }
    QTreeWidget* FeedDescription() const { return feedDescription_; }
    const std::vector<TEIDbEdit*>& ContactEdits() const { return contactEdits_; }

    /// Asked before Cancel (or Escape, or closing the window) discards answers the user changed.
    static constexpr const char* kDiscardQuestion = "Discard the answers you changed in this wizard?";

    /// The buttons' actions (also what a click does).
    void NextClick();
    void BackClick();
    /// Cancel, Escape and closing the window: asks first when the user changed an answer.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    friend class TWizardPagesBuilder;

    void buildWindow();
    void buildButtons();
    /// Gives the focus to the shown page's first field (the Next button on a page without one).
    void focusFirstField();
    void pageChanged();
    void sequenceChanged();
    void applyView();
    void loadGrid(TWizardGrid grid);
    void gridItemChanged(TWizardGrid grid, int row, int column);
    void showPicture(TKerrowImage* image, const std::string& file, std::string& shown);
    void finishClick();

    std::unique_ptr<TVynWizardLogic> logic_;
    QStackedWidget* stack_ = nullptr;
    QWidget* noPage_ = nullptr;
    std::vector<TKerrowGroupBox*> boxes_;
    std::map<std::string, TCustomPropertyEdit*, std::less<>> edits_;
    std::vector<TEIDbEdit*> contactEdits_;
    QLabel* title_ = nullptr;
    QLabel* pageIndicator_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* help_ = nullptr;
    QTableWidget* optionsGrid_ = nullptr;
    QTableWidget* sparesGrid_ = nullptr;
    TKerrowImage* antennaImage_ = nullptr;
    TKerrowImage* feedImage_ = nullptr;
    TKerrowImage* motorizationImage_ = nullptr;
    TKerrowLabel* deIcingLabel_ = nullptr;
    TKerrowListView* antennaBullets_ = nullptr;
    QTreeWidget* feedDescription_ = nullptr;
    std::string feedPictureShown_;
    std::string motorizationPictureShown_;
    bool loadingGrid_ = false;
    bool answersKept_ = false;
};

}  // namespace vyn
