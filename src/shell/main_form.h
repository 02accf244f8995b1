// main_form.h - TfrmVynMainForm: the main window. Its menu and tool bar run the
// planner session's commands; its section tree reopens the wizard on one section;
// its status bar shows the planner's antenna and file. The rules are the
// session's (rules/planner_session.h); this window draws them.
#pragma once

#include <functional>
#include <memory>

#include <QMainWindow>

#include <rules/planner_session.h>

class QAction;
class QLabel;
class QMenu;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vyn {

class TDataContainer;
class TfrmFeedBack;
class TSectionTree;

class TfrmVynMainForm : public QMainWindow {
public:
    static constexpr int kWidth = 624, kHeight = 430;
    static constexpr int kPictureHeight = 334;

    /// `wizard` creates the wizard window of each run; without one, New and the
    /// sections cannot be used.
    TfrmVynMainForm(TDataContainer& container, TWizardFactory wizard, QWidget* parent = nullptr);
    ~TfrmVynMainForm() override;

    TPlannerSession& Session() { return *session_; }
    /// Quotations open in the explorer windows `explorer` creates; the "LOM" button needs one.
    void SetExplorer(TExplorerFactory explorer);

    // ---- the commands (menu and tool bar) ----
    void NewClick();
    void OpenClick();
    /// Opens a file as Open does after its dialog (also for a file named on the command line).
    void OpenFile(const std::string& fileName);
    void Save1Click();
    void SaveAs1Click();
    /// The LOM explorer on the quotation as it is.
    void LOMClick();
    void VynPlanner1Click();
    void About1Click();
    void Exit1Click();
    /// Opens the section of the selected node.
    void TreeView1Click();

    // ---- parts, for the tests and the screenshots ----
    QTreeWidget* TreeView1() const;
    QTreeWidgetItem* Node(int index) const;
    QMenu* FileMenu() const { return fileMenu_; }
    QAction* SavePlannerAction() const { return save_; }
    QAction* SaveAsAction() const { return saveAs_; }
    QToolButton* ToolButton(const QString& caption) const;
    QLabel* StatusPanel(int index) const { return panels_[index]; }
    QLabel* DateLabel() const { return date_; }
    TfrmFeedBack* FeedBack() const { return feedback_.get(); }

    /// After the window closed (Exit, or the window's close button): the program ends then.
    std::function<void()> OnClosed;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void MenuBar1MenuPop();
    /// Shows the session's tree state, status texts and menu state.
    void refresh();
    /// Runs a command; an error is shown as the application shows errors.
    void guarded(const std::function<void()>& command);
    QToolButton* addToolButton(const QString& caption, const QString& hint);
    void buildMenu();
    void buildToolBar();
    void buildClient();

    TDataContainer& container_;
    std::unique_ptr<TPlannerSession> session_;
    QMenu* fileMenu_ = nullptr;
    QAction* new_ = nullptr;
    QAction* save_ = nullptr;
    QAction* saveAs_ = nullptr;
    TSectionTree* tree_ = nullptr;
    QLabel* panels_[3] = {};
    QLabel* date_ = nullptr;
    std::unique_ptr<TfrmFeedBack> feedback_;
};

}  // namespace vyn
