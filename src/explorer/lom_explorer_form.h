// lom_explorer_form.h - TfrmLOMExplorer, "LOM Explorer and Print Preview": the
// product tree and part list above the quotation grid on "Explorer View", the
// printed quotation on "Print Preview", with the menus, the tool strip and the
// popups. It works on the data container's quote dataset; its rules are
// TExplorerWindowRules (rules/explorer_window_rules.h).
//
//   TfrmLOMExplorer explorer(container, &session);
//   explorer.SetFileName(name);
//   explorer.exec();
//   name = explorer.FileName();
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <rules/explorer_window_rules.h>

#include <QDialog>

class QAction;
class QLineEdit;
class QMenu;
class QToolButton;

namespace vyn {

class TDataContainer;
class TLOMExplorer;
class TMenuBar;
class TPlannerSession;
class TQuoteGrid;
class TQuoteGridFooter;
class TQuoteGridModel;
class TReportPreview;
class TXPageControl;
class TKerrowImageList;

class TfrmLOMExplorer : public QDialog {
public:
    static constexpr int kWidth = 721, kHeight = 526;
    enum TTab { tabMain, tabPreviewSheet };

    TfrmLOMExplorer(TDataContainer& container, TPlannerSession* session, QWidget* parent = nullptr);
    ~TfrmLOMExplorer() override;

    TExplorerWindowRules& Rules() { return *rules_; }
    std::string FileName() const { return rules_->FileName(); }
    void SetFileName(const std::string& name) { rules_->SetFileName(name); }

    // ---- commands ----
    /// "Add to LOM": the group menu just below the button.
    void AddToQuoteClick();
    /// The selected parts to `group`, then the last line current and every group open.
    void AddToGroup(const std::string& group);
    /// "Add to Custom Group...": asks for a group name.
    void AddToCustomGroup();
    /// Deletes the grid's selected lines after confirmation.
    void DeleteSelectedClick();
    void ClearQuotationClick();
    void ExpandNodes();
    void ContractNodes();
    void OpenLOMClick();
    void SaveLOMClick();
    void SaveLOMAsClick();
    void SavePlannerClick();
    void SavePlannerAsClick();
    void VynPlannerClick();
    void ExitClick();
    /// The menu items' state, as when a menu opens.
    void MenuBarMenuPop();

    // ---- parts, for the tests and the screenshots ----
    TLOMExplorer* Explorer() const { return explorer_; }
    TQuoteGrid* Grid() const { return grid_; }
    TQuoteGridModel* GridModel() const { return gridModel_.get(); }
    TQuoteGridFooter* Footer() const { return footer_; }
    QLineEdit* SearchEdit() const { return searchEdit_; }
    TXPageControl* Pages() const { return pages_; }
    TReportPreview* Preview() const { return preview_; }
    TMenuBar* MenuBar() const { return menuBar_; }
    QMenu* MainMenu() const { return mainMenu_.get(); }
    QMenu* ExplorerMenu() const { return explorerMenu_; }
    QMenu* AddToGroupMenu() const { return addToGroupMenu_; }
    QMenu* GridMenu() const { return gridMenu_; }
    QMenu* AddToQuoteSpeedMenu() const { return addToQuoteMenu_; }
    QToolButton* ToolButton(const QString& objectName) const;
    /// A menu item by its caption (with its "&").
    QAction* Action(const QString& caption) const;

    /// Asks for a custom group's name; nullopt when cancelled. The window asks
    /// with "New Group Entry" / "Group Name"; the tests answer themselves.
    std::function<std::optional<std::string>()> AskGroupName;

protected:
    void done(int result) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormCreate();
    void buildMenus();
    void buildExplorerPage(QWidget* page);
    void readSettings();
    void writeSettings();
    void pageChanged(int index);
    void guarded(const std::function<void()>& command);
    void rebuildAddToGroupMenu();
    void showLastLine();

    std::unique_ptr<TExplorerWindowRules> rules_;
    std::unique_ptr<QMenu> mainMenu_;
    std::unique_ptr<TQuoteGridModel> gridModel_;
    TMenuBar* menuBar_ = nullptr;
    TXPageControl* pages_ = nullptr;
    TLOMExplorer* explorer_ = nullptr;
    TKerrowImageList* images_ = nullptr;
    TQuoteGrid* grid_ = nullptr;
    TQuoteGridFooter* footer_ = nullptr;
    QLineEdit* searchEdit_ = nullptr;
    TReportPreview* preview_ = nullptr;
    QMenu* explorerMenu_ = nullptr;
    QMenu* addToGroupMenu_ = nullptr;
    QMenu* gridMenu_ = nullptr;
    QMenu* addToQuoteMenu_ = nullptr;
    /// Set once the page control's guard let the user leave "Explorer View".
    bool leaveApproved_ = false;
    bool switching_ = false;
};

}  // namespace vyn
