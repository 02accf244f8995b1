// lom_explorer_form.cpp - the LOM explorer window.
#include <explorer/lom_explorer_form.h>

#include <explorer/lom_explorer.h>
#include <explorer/quote_grid.h>
#include <explorer/report_preview.h>

#include <container/data_container.h>
#include <controls/kerrow_image_list.h>
#include <controls/menu_bar.h>
#include <controls/vyn_tree_view.h>
#include <controls/qt_text.h>
#include <controls/x_page_control.h>
#include <datasets/dataset.h>
#include <datasets/quote_dataset.h>
#include <framework/base/platform.h>
#include <lom/lom_node_data.h>
#include <lom/sales_contact.h>

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include <bitset>

namespace vyn {

namespace {

QToolButton* flatButton(QWidget* parent, const char* name, const char* caption, const char* hint) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolTip(hint);
    button->setStatusTip(hint);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

}  // namespace

// The order here matters: the menus are built before the menu bar takes them, and both pages are
// built before readSettings, because readSettings sets grid column widths and the preview's paper
// size. The window first gets the default size and is centred on its screen's available area;
// readSettings then replaces that place only when the stored one is usable. FormCreate runs last,
// when every widget exists.
TfrmLOMExplorer::TfrmLOMExplorer(TDataContainer& container, TPlannerSession* session, QWidget* parent)
    : QDialog(parent),
      rules_(std::make_unique<TExplorerWindowRules>(container, session)),
      mainMenu_(std::make_unique<QMenu>()) {
    setObjectName("frmLOMExplorer");
    setWindowTitle(TExplorerWindowRules::kCaption);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    // The default asker shows a modal text dialog; a cancelled dialog gives nullopt, and an
    // accepted one gives its text as typed. Tests replace this member to answer without a dialog.
    AskGroupName = [this]() -> std::optional<std::string> {
        QInputDialog ask(this);
        ask.setWindowTitle("New Group Entry");
        ask.setLabelText("Group Name");
        ask.setInputMode(QInputDialog::TextInput);
        // Wide enough for its title and a long group name.
        ask.setMinimumWidth(320);
        if (ask.exec() != QDialog::Accepted) return std::nullopt;
        return fromQString(ask.textValue());
    };

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildMenus();
    menuBar_ = new TMenuBar(this);
    menuBar_->setObjectName("MenuBar1");
    // Opening the bar's menu refreshes which items are enabled, as the File and Setup menus do
    // through aboutToShow.
    menuBar_->OnMenuPop = [this](TMenuBar*) { MenuBarMenuPop(); };
    menuBar_->SetMenu(mainMenu_.get());
    layout->addWidget(menuBar_);

    pages_ = new TXPageControl(this);
    pages_->setObjectName("XPageControl1");
    pages_->SetFlat(true);
    auto* main = new QWidget;
    main->setObjectName("tabMain");
    buildExplorerPage(main);
    pages_->addTab(main, "Explorer View");
    const TDataContainer& c = rules_->Container();
    // The preview prints from the quote dataset, the report dataset, the container's
    // "ContactInfoDataset" component and the sales contact information, all taken from the same
    // data container.
    preview_ = new TReportPreview(report::TQuotationReport::Sources{c.QuoteDataset(), c.ReportDataset(),
                                                                    c.component<TDataSet>("ContactInfoDataset"),
                                                                    c.SalesContactInformation()});
    preview_->setObjectName("tabPreviewSheet");
    pages_->addTab(preview_, "Print Preview");
    // The answer is kept in leaveApproved_ so pageChanged does not ask the rules a second time for
    // the same switch. For example, a click on "Print Preview" is approved here, which sets
    // leaveApproved_; pageChanged then sees the flag and clears it.
    pages_->OnChanging = [this] {
        // Only leaving "Explorer View" is guarded.
        if (pages_->currentIndex() != tabMain) return true;
        leaveApproved_ = rules_->CanLeaveExplorerView();
        return leaveApproved_;
    };
    connect(pages_, &QTabWidget::currentChanged, this, [this](int index) { pageChanged(index); });
    layout->addWidget(pages_, 1);

    resize(kWidth, kHeight);
    if (QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
    readSettings();
    FormCreate();
}

TfrmLOMExplorer::~TfrmLOMExplorer() {
    // The views go before the model they show.
    grid_->setModel(nullptr);
}

void TfrmLOMExplorer::buildMenus() {
    QMenu* file = mainMenu_->addMenu("&File");
    file->setObjectName("File1");
    file->addAction("&Open LOM...", this, [this] { OpenLOMClick(); });
    file->addSeparator();
    file->addAction("Save &Planner", this, [this] { SavePlannerClick(); });
    file->addAction("Save Planner &As", this, [this] { SavePlannerAsClick(); });
    file->addSeparator();
    file->addAction("&Save LOM", this, [this] { SaveLOMClick(); });
    file->addAction("S&ave LOM As...", this, [this] { SaveLOMAsClick(); });
    file->addSeparator();
    // Print, printer setup and export run under guarded, so a preview error is shown in a message
    // box and does not leave the menu command.
    file->addAction("Print...", this, [this] { guarded([this] { preview_->Print(); }); });
    file->addAction("Printer Setup...", this, [this] { guarded([this] { preview_->PrinterSetup(); }); });
    file->addAction("&Export...", this, [this] { guarded([this] { preview_->Export(); }); });
    file->addSeparator();
    file->addAction("E&xit", this, [this] { ExitClick(); });
    connect(file, &QMenu::aboutToShow, this, [this] { MenuBarMenuPop(); });

    QMenu* edit = mainMenu_->addMenu("&Edit");
    // The Edit menu is created but hidden, so it takes no place on the menu bar.
    edit->menuAction()->setVisible(false);

    QMenu* setup = mainMenu_->addMenu("&Setup");
    setup->addAction("Vyn Planner...", this, [this] { VynPlannerClick(); });
    QAction* discounts = setup->addAction("&Discount Editor...", this, [this] {
        guarded([this] {
            // After the editor closes, the quote lines' discounts are refreshed first and the
            // explorer's discount images second, so both show the new discounts. The action is
            // created hidden but can still be found and triggered through Action.
            rules_->Container().LOMNodeData()->EditDiscounts(0, std::bitset<256>().set(), nullptr);
            rules_->Quotes().RefreshDiscounts();
            explorer_->RefreshDiscountImages();
        });
    });
    discounts->setVisible(false);
    connect(setup, &QMenu::aboutToShow, this, [this] { MenuBarMenuPop(); });
}

void TfrmLOMExplorer::buildExplorerPage(QWidget* page) {
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* strip = new QWidget(page);
    strip->setObjectName("ToolStrip");
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);
    // The object names given here are the keys ToolButton looks up; AddToQuoteClick finds its own
    // button by "AddToQuote".
    QToolButton* add = flatButton(strip, "AddToQuote", "Add to LOM", "Add Selected Parts To Quotation");
    QToolButton* remove = flatButton(strip, "DeleteSelected", "Delete Selected", "Delete All Part Numbers with a Zero Quantity");
    QToolButton* clear = flatButton(strip, "ClearQuotation", "Clear LOM", "Clear The Quotation");
    connect(add, &QToolButton::clicked, this, [this] { AddToQuoteClick(); });
    connect(remove, &QToolButton::clicked, this, [this] { DeleteSelectedClick(); });
    connect(clear, &QToolButton::clicked, this, [this] { ClearQuotationClick(); });
    auto* label = new QLabel("  Search:", strip);
    label->setObjectName("Label1");
    searchEdit_ = new QLineEdit(strip);
    searchEdit_->setObjectName("SearchEdit");
    label->setBuddy(searchEdit_);
    connect(searchEdit_, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Every change of the text searches at once; there is no delay or minimum length.
        guarded([this, &text] { explorer_->Search(text); });
    });
    row->addWidget(add);
    row->addWidget(remove);
    row->addWidget(clear);
    row->addWidget(label);
    row->addWidget(searchEdit_, 1);
    column->addWidget(strip);

    auto* split = new QSplitter(Qt::Vertical, page);
    split->setObjectName("Splitter1");
    split->setChildrenCollapsible(false);
    split->setHandleWidth(4);

    // The explorer menu becomes the part list's popup. Its "Add To Group" submenu is emptied and
    // refilled from the rules every time the menu opens, so it lists the groups as they are at
    // that moment.
    explorerMenu_ = new QMenu(this);
    explorerMenu_->setObjectName("ExplorerMenu");
    addToGroupMenu_ = explorerMenu_->addMenu("Add To Group");
    explorerMenu_->addAction("Add to Custom Group...", this, [this] { AddToCustomGroup(); });
    connect(explorerMenu_, &QMenu::aboutToShow, this, [this] { rebuildAddToGroupMenu(); });

    explorer_ = new TLOMExplorer(split);
    // Properties are set between BeginLoading and Loaded, and Loaded comes last because it builds
    // the tree once the data, layout and columns are in place. The images are filled before the
    // list gets them, and white is turned into the window's base colour.
    explorer_->BeginLoading();
    images_ = new TKerrowImageList(this);
    addExplorerImages(*images_, palette().color(QPalette::Base));
    explorer_->SetListViewSmallImages(images_);
    explorer_->SetLOMData(rules_->Container().LOMNodeData());
    explorer_->SetLayout(lVertical);
    explorer_->SetAutoSizeListView(true);
    explorer_->SetListColumns({{"Part #", 80}, {"Description", 341}, {"Price ", 80}});
    explorer_->SetPopUpList(explorerMenu_);
    explorer_->SetSplitterWidth(3);
    explorer_->Loaded();
    split->addWidget(explorer_);

    auto* panel = new QFrame(split);
    panel->setObjectName("Panel1");
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* gridColumn = new QVBoxLayout(panel);
    gridColumn->setContentsMargins(1, 1, 1, 1);
    gridColumn->setSpacing(0);
    grid_ = new TQuoteGrid(panel);
    // The model listens to the container's quote dataset. A regroup expands every group and refits
    // the columns; a change of totals only refits, because the widest price text may have changed.
    // The footer repaints on both.
    gridModel_ = std::make_unique<TQuoteGridModel>(rules_->Container().QuoteDataset());
    grid_->setModel(gridModel_.get());
    // These defaults are the columns' minimum widths; readSettings may replace four of them.
    for (int i = 0; i < TQuoteGridModel::kColumnCount; ++i) grid_->setBaseWidth(i, TQuoteGridModel::kDefaultWidths[i]);
    // The description column stretches to fill the width, which is why fitColumns leaves it alone.
    grid_->header()->setSectionResizeMode(TQuoteGridModel::colDesc, QHeaderView::Stretch);
    grid_->header()->setMinimumSectionSize(24);
    connect(gridModel_.get(), &TQuoteGridModel::regrouped, grid_, [this] {
        grid_->expandAll();
        grid_->fitColumns();
    });
    connect(gridModel_.get(), &TQuoteGridModel::totalsChanged, grid_, [this] { grid_->fitColumns(); });
    footer_ = new TQuoteGridFooter(grid_, panel);
    connect(gridModel_.get(), &TQuoteGridModel::regrouped, footer_, [this] { footer_->update(); });
    connect(gridModel_.get(), &TQuoteGridModel::totalsChanged, footer_, [this] { footer_->update(); });
    gridColumn->addWidget(grid_, 1);
    gridColumn->addWidget(footer_);
    split->addWidget(panel);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);
    // Both halves of the splitter start at the same height and grow equally.
    split->setSizes({220, 220});

    gridMenu_ = new QMenu(this);
    gridMenu_->setObjectName("GridMenu");
    // These captions are also the keys Action searches for, so they must be looked up exactly as
    // written here.
    gridMenu_->addAction("Deleted Selected", this, [this] { DeleteSelectedClick(); });
    gridMenu_->addAction("Clear List of Materials", this, [this] { ClearQuotationClick(); });
    gridMenu_->addAction("Expand Nodes", this, [this] { ExpandNodes(); });
    gridMenu_->addAction("ContractNodes", this, [this] { ContractNodes(); });
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { gridMenu_->popup(grid_->viewport()->mapToGlobal(at)); });

    // The speed menu starts empty; AddToQuoteClick fills it every time the button is pressed.
    addToQuoteMenu_ = new QMenu(this);
    addToQuoteMenu_->setObjectName("AddToQuoteSpeedMenu");
    column->addWidget(split, 1);

    // The tab order of the page: the tool strip, the search, the tree, the list, the grid.
    setTabOrder(searchEdit_, explorer_->Tree());
    setTabOrder(explorer_->Tree(), explorer_->List());
    setTabOrder(explorer_->List(), grid_);
}

void TfrmLOMExplorer::FormCreate() {
    pages_->setCurrentIndex(tabMain);
    // guarded catches an error from Start, so the grid is expanded and fitted even when Start
    // fails.
    guarded([this] { rules_->Start(); });
    grid_->expandAll();
    grid_->fitColumns();
}

void TfrmLOMExplorer::readSettings() {
    const TExplorerSettings s = TExplorerWindowRules::ReadSettings();
    // All four values must be stored, and the size must be at least 200 by 150; otherwise the
    // centred default stays. For example, a stored 180 by 400 window is ignored.
    if (s.Left && s.Top && s.Width && s.Height && *s.Width >= 200 && *s.Height >= 150) {
        QRect placed(*s.Left, *s.Top, *s.Width, *s.Height);
        // A place on no screen of this desktop is not taken.
        if (QScreen* screen = this->screen(); screen && screen->virtualGeometry().intersects(placed)) {
            resize(placed.size());
            move(placed.topLeft());
        }
    }
    // A stored column width is used only within 16 to 2000 pixels; a missing or out-of-range value
    // leaves that column's default.
    auto width = [this](int column, const std::optional<int>& value) {
        if (value && *value >= 16 && *value <= 2000) grid_->setBaseWidth(column, *value);
    };
    width(TQuoteGridModel::colPartNo, s.PartWidth);
    width(TQuoteGridModel::colExtended, s.TotalWidth);
    width(TQuoteGridModel::colPrice, s.NetPriceWidth);
    width(TQuoteGridModel::colQuantity, s.QuantityWidth);
    if (!s.PaperSize.empty()) preview_->Rules().RestorePaperSize(s.PaperSize);
}

void TfrmLOMExplorer::writeSettings() {
    TExplorerSettings s;
    // The frame's place and the client's size: restoring them puts the window where it was.
    s.Left = x();
    s.Top = y();
    s.Width = width();
    s.Height = height();
    // These are the drawn widths, which fitColumns may have made wider than the base widths, so
    // the next session starts from the wider width.
    s.PartWidth = grid_->columnWidth(TQuoteGridModel::colPartNo);
    s.TotalWidth = grid_->columnWidth(TQuoteGridModel::colExtended);
    s.NetPriceWidth = grid_->columnWidth(TQuoteGridModel::colPrice);
    s.QuantityWidth = grid_->columnWidth(TQuoteGridModel::colQuantity);
    s.PaperSize = preview_->Rules().StoredPaperSize();
    TExplorerWindowRules::WriteSettings(s);
}

void TfrmLOMExplorer::keyPressEvent(QKeyEvent* event) {
    // Escape cancels an edit or a menu, never the whole window (E&xit and the close button do).
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Only a bare Escape is swallowed; with any modifier the key goes on to QDialog.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmLOMExplorer::done(int result) {
    // The window always closes; settings that cannot be written are reported.
    guarded([this] { writeSettings(); });
    QDialog::done(result);
}

void TfrmLOMExplorer::guarded(const std::function<void()>& command) {
    // Only std::exception and its subclasses are caught; anything else leaves the command. The
    // cursor goes back to the default first, in case the failed command set a busy cursor.
    try {
        command();
    } catch (const std::exception& e) {
        Platform().setCursor(TBusyCursor::crDefault);
        Platform().messageBox(e.what(), "", TMsgDlgType::mtError, mbOK);
    }
}

QToolButton* TfrmLOMExplorer::ToolButton(const QString& objectName) const {
    // The search goes through every descendant, not only the tool strip; the result is null when
    // no button has that name.
    return findChild<QToolButton*>(objectName);
}

QAction* TfrmLOMExplorer::Action(const QString& caption) const {
    // The caption must match exactly, "&" included, and the first match wins: the main menu's
    // submenus are searched first, then the explorer and grid menus. The items of the "Add To
    // Group" submenu and of the speed menu are not searched. The result is null when nothing
    // matches.
    for (QMenu* menu : mainMenu_->findChildren<QMenu*>())
        for (QAction* action : menu->actions())
            if (action->text() == caption) return action;
    for (QMenu* menu : {explorerMenu_, gridMenu_})
        for (QAction* action : menu->actions())
            if (action->text() == caption) return action;
    return nullptr;
}

void TfrmLOMExplorer::MenuBarMenuPop() {
    const bool preview = pages_->currentIndex() == tabPreviewSheet;
    // Printing and exporting count as complete only on the preview page, once the report has
    // finished generating and has at least one page.
    const bool complete = preview && !preview_->Rules().Generating() && preview_->PageCount() > 0;
    const TExplorerMenuState state = rules_->MenuState(preview, complete);
    // Each caption here must match one in buildMenus, because the result of Action is used without
    // a null check.
    Action("Save &Planner")->setEnabled(state.SavePlanner);
    Action("Save Planner &As")->setEnabled(state.SavePlannerAs);
    Action("Print...")->setEnabled(state.Print);
    Action("Printer Setup...")->setEnabled(state.PrinterSetup);
    Action("&Export...")->setEnabled(state.Export);
    Action("Vyn Planner...")->setEnabled(state.VynPlanner);
}

void TfrmLOMExplorer::pageChanged(int index) {
    // switching_ is set only while this method itself puts the page control back on "Explorer
    // View", so the currentChanged signal raised by that call is ignored.
    if (switching_) return;
    if (index == tabPreviewSheet) {
        // A change the page control did not ask about (a shortcut key) is checked here.
        const bool allowed = leaveApproved_ || rules_->CanLeaveExplorerView();
        // The approval is cleared on every entry to the preview, so the next switch is checked
        // again.
        leaveApproved_ = false;
        if (!allowed) {
            switching_ = true;
            pages_->setCurrentIndex(tabMain);
            switching_ = false;
            return;
        }
        // The preview is prepared before the report is shown; an error in either is reported and
        // leaves the preview page open.
        guarded([this] {
            rules_->PreparePreview();
            preview_->ShowReport();
        });
    } else {
        // Coming back to "Explorer View" opens every group again.
        grid_->expandAll();
    }
    MenuBarMenuPop();
}

void TfrmLOMExplorer::rebuildAddToGroupMenu() {
    addToGroupMenu_->clear();
    for (const std::string& group : rules_->AddToGroupItems())
        addToGroupMenu_->addAction(toQString(group), this, [this, group] { AddToGroup(group); });
}

void TfrmLOMExplorer::AddToQuoteClick() {
    addToQuoteMenu_->clear();
    // The menu is rebuilt on every click: first the groups the rules offer, then the custom entry.
    // It opens at the button's bottom-left corner.
    for (const std::string& group : rules_->AddToLOMGroups())
        addToQuoteMenu_->addAction(toQString(group), this, [this, group] { AddToGroup(group); });
    addToQuoteMenu_->addAction("Add to Custom Group...", this, [this] { AddToCustomGroup(); });
    QToolButton* button = ToolButton("AddToQuote");
    addToQuoteMenu_->popup(button->mapToGlobal(QPoint(0, button->height())));
}

void TfrmLOMExplorer::showLastLine() {
    grid_->expandAll();
    TQuoteDataset& quotes = rules_->Quotes();
    // The grid shows the quote dataset's current record, if there is one, as current and scrolls
    // to it. Nothing more happens when the dataset is inactive or empty, or when that record has
    // no place in the grid.
    if (!quotes.Active() || quotes.RecordCount() == 0) return;
    const QModelIndex last = gridModel_->indexOfRecord(quotes.CurrentIndex());
    if (!last.isValid()) return;
    grid_->setCurrentIndex(last);
    grid_->scrollTo(last);
}

void TfrmLOMExplorer::AddToGroup(const std::string& group) {
    guarded([this, &group] { rules_->AddToGroup(explorer_->SelectedParts(), group); });
    // showLastLine runs even when guarded has caught an error from the rules.
    showLastLine();
}

void TfrmLOMExplorer::AddToCustomGroup() {
    // With no asker set, or a cancelled question, nothing is added, but the grid is still
    // expanded.
    const std::optional<std::string> answer = AskGroupName ? AskGroupName() : std::nullopt;
    if (answer) guarded([this, &answer] { rules_->AddToCustomGroup(explorer_->SelectedParts(), *answer); });
    showLastLine();
}

void TfrmLOMExplorer::DeleteSelectedClick() {
    // The record numbers come sorted in ascending order, and group rows are left out. With none
    // selected, nothing is asked.
    const std::vector<int> records = grid_->selectedRecords();
    if (records.empty()) return;
    const std::string question = records.size() == 1 ? "Delete record?" : "Delete all selected records?";
    if (Platform().messageBox(question, "Confirm", TMsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;
    guarded([this, &records] { rules_->DeleteRecords(records); });
}

void TfrmLOMExplorer::ClearQuotationClick() {
    // Clearing asks no confirmation.
    guarded([this] { rules_->ClearLOM(); });
}

void TfrmLOMExplorer::ExpandNodes() { grid_->expandAll(); }

void TfrmLOMExplorer::ContractNodes() { grid_->collapseAll(); }

void TfrmLOMExplorer::OpenLOMClick() {
    guarded([this] {
        // A false result from OpenLOM ends the command without changing the page.
        if (!rules_->OpenLOM()) return;
        // A quotation opened over the preview is shown where it can be edited.
        if (pages_->currentIndex() != tabMain) pages_->setCurrentIndex(tabMain);
        grid_->expandAll();
    });
}

void TfrmLOMExplorer::SaveLOMClick() {
    guarded([this] { rules_->SaveLOM(); });
}

void TfrmLOMExplorer::SaveLOMAsClick() {
    guarded([this] { rules_->SaveLOMAs(); });
}

void TfrmLOMExplorer::SavePlannerClick() {
    guarded([this] { rules_->SavePlanner(); });
}

void TfrmLOMExplorer::SavePlannerAsClick() {
    guarded([this] { rules_->SavePlannerAs(); });
}

void TfrmLOMExplorer::VynPlannerClick() {
    guarded([this] { rules_->EditSalesContact(); });
}

// reject goes through done, so exiting also writes the settings.
void TfrmLOMExplorer::ExitClick() { reject(); }

}  // namespace vyn
