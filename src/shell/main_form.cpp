// main_form.cpp - the main window: menu, tool bar, picture, headings, section
// tree and status bar over the planner session.
#include <shell/main_form.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <container/data_container.h>
#include <controls/qt_text.h>
#include <framework/base/datetime.h>
#include <framework/base/platform.h>
#include <lom/sales_contact.h>
#include <shell/about_box.h>
#include <shell/artwork.h>
#include <shell/feedback.h>

namespace vyn {

namespace {

// Each tree item keeps its section's index under this role, so the index can be read back from the
// item itself.
constexpr int kIndexRole = Qt::UserRole + 1;

// A null item gives -1, which TreeView1Click treats as no node.
int nodeIndex(const QTreeWidgetItem* item) { return item ? item->data(0, kIndexRole).toInt() : -1; }

}  // namespace

/// The section tree: hovering selects a node the session allows, a click opens
/// the selected node, and nothing collapses.
class TSectionTree : public QTreeWidget {
public:
    // Mouse tracking delivers mouseMoveEvent without a button held, which is how hovering selects.
    // Items can neither be collapsed nor edited.
    TSectionTree(QWidget* parent, const TPlannerSession& session) : QTreeWidget(parent), session_(session) {
        setMouseTracking(true);
        setItemsExpandable(false);
        setExpandsOnDoubleClick(false);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setSelectionBehavior(QAbstractItemView::SelectRows);
        setSelectionMode(QAbstractItemView::SingleSelection);
        setHeaderHidden(true);
        setRootIsDecorated(false);
        setColumnCount(1);
        setCursor(Qt::PointingHandCursor);
    }

    // mouseReleaseEvent calls this; the main window sets it to TreeView1Click.
    std::function<void()> OnClick;

protected:
    void mouseMoveEvent(QMouseEvent* event) override {
        QTreeWidgetItem* item = itemAt(event->position().toPoint());
        // A hovered node the session refuses leaves the selection where it was, so the selection
        // only ever lands on nodes the session allows.
        if (item && session_.CanSelectNode(nodeIndex(item))) setCurrentItem(item);
        // A hand cursor appears only over the selected item, that is, the node a click would open.
        viewport()->setCursor(item && item->isSelected() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    // Selection follows the mouse only; a press does not select.
    void mousePressEvent(QMouseEvent* event) override {
        // The press is accepted without reaching QTreeWidget, so the base class never selects on a
        // press; focus is taken here instead.
        setFocus(Qt::MouseFocusReason);
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        QTreeWidgetItem* item = itemAt(event->position().toPoint());
        // A section opens only on a left-button release over the selected item. Releasing over a
        // refused node does nothing, because hovering never selected it.
        if (event->button() == Qt::LeftButton && item && item->isSelected() && OnClick) OnClick();
        event->accept();
    }
    // Double clicks are swallowed, so they neither expand, edit nor activate items through the
    // base class.
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }

private:
    const TPlannerSession& session_;
};

// The session is built first because TSectionTree and refresh both read it. Its hooks call back
// into this window to hide and show it, to show a feedback window made on first use, to drop that
// window, and to refresh after any change.
TfrmVynMainForm::TfrmVynMainForm(TDataContainer& container, TWizardFactory wizard, QWidget* parent)
    : QMainWindow(parent), container_(container) {
    TSessionHooks hooks;
    hooks.HideMain = [this] { hide(); };
    hooks.ShowMain = [this] { show(); };
    hooks.ShowFeedback = [this] {
        // repaint draws the feedback window at once rather than waiting for the event loop, so its
        // caption shows while the session keeps working.
        if (!feedback_) feedback_ = std::make_unique<TfrmFeedBack>();
        feedback_->show();
        feedback_->repaint();
    };
    // Resetting destroys the feedback window; the next ShowFeedback makes a new one.
    hooks.ReleaseFeedback = [this] { feedback_.reset(); };
    hooks.Changed = [this] { refresh(); };
    session_ = std::make_unique<TPlannerSession>(container, std::move(wizard), std::move(hooks));

    setObjectName("frmVynMainForm");
    setWindowTitle(kApplicationTitle);
    setWindowIcon(programIcon());
    // There is no maximize button, and with the fixed size set below the window cannot be resized.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    buildMenu();
    buildToolBar();
    buildClient();
    // 624 x 430 is the outer size with a title bar and frame; the window system
    // adds those, so the client is as wide and as tall as the band, the picture
    // and the status bar.
    setFixedSize(kWidth, menuBar()->sizeHint().height() + findChild<QToolBar*>("ToolBar1")->sizeHint().height() +
                             kPictureHeight + statusBar()->sizeHint().height());
    // FormCreate runs after the build steps because it uses the tree, date label and status panels
    // they made.
    FormCreate();
    // Centring comes after setFixedSize, so it is the final size that gets centred.
    if (QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
}

TfrmVynMainForm::~TfrmVynMainForm() = default;

void TfrmVynMainForm::buildMenu() {
    fileMenu_ = menuBar()->addMenu("&File");
    // new_ is kept so refresh can enable it only while the session has a wizard.
    new_ = fileMenu_->addAction("&New Planner...", this, [this] { NewClick(); });
    fileMenu_->addSeparator();
    fileMenu_->addAction("&Open...", this, [this] { OpenClick(); });
    save_ = fileMenu_->addAction("&Save Planner", this, [this] { Save1Click(); });
    saveAs_ = fileMenu_->addAction("S&ave Planner As...", this, [this] { SaveAs1Click(); });
    fileMenu_->addSeparator();
    fileMenu_->addAction("E&xit", this, [this] { Exit1Click(); });
    // Save and Save As are checked again every time the File menu opens, as well as on each
    // refresh.
    connect(fileMenu_, &QMenu::aboutToShow, this, [this] { MenuBar1MenuPop(); });

    QMenu* setup = menuBar()->addMenu("&Setup");
    setup->addAction("&Vyn Planner...", this, [this] { VynPlanner1Click(); });

    QMenu* help = menuBar()->addMenu("&Help");
    help->addAction("Vyn Planner Help...")->setVisible(false);
    help->addAction("About...", this, [this] { About1Click(); });
}

// The caption doubles as the object name, which is how ToolButton(caption) finds the button. The
// button has no parent until the tool bar's addWidget takes it.
QToolButton* TfrmVynMainForm::addToolButton(const QString& caption, const QString& hint) {
    auto* button = new QToolButton;
    button->setObjectName(caption);
    button->setText(caption);
    button->setToolTip(hint);
    button->setStatusTip(hint);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setFixedSize(55, 22);
    return button;
}

void TfrmVynMainForm::buildToolBar() {
    auto* bar = addToolBar("ToolBar1");
    bar->setObjectName("ToolBar1");
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    // The band's background, with the captions in bold white on it.
    bar->setStyleSheet("QToolBar { border: 0; spacing: 0; padding: 1px;"
                       "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #34598c, stop:1 #142b4e); }"
                       "QToolButton { color: white; font-weight: bold; font-size: 12px; text-align: left;"
                       "  border: 1px solid transparent; padding-left: 3px; }"
                       "QToolButton:hover { border-color: #9fb3cc; }"
                       "QToolButton:pressed { background: #0c1d38; }"
                       "QToolButton:disabled { color: #8090a8; }");
    // visible defaults to true, and a button whose click is empty is left unconnected.
    struct Button {
        const char* caption;
        const char* hint;
        std::function<void()> click;
        bool visible = true;
    };
    const Button buttons[] = {
        {"New", "New Planner", [this] { NewClick(); }},
        {"Open", "Open File", [this] { OpenClick(); }},
        {"Save", "Save Planner", [this] { Save1Click(); }},
        {"LOM", "Show List of Materials", [this] { LOMClick(); }},
        {"Setup", "Edit Sales Contact Information", [this] { VynPlanner1Click(); }},
        {"Help", "", {}, false},
        {"About", "", [this] { About1Click(); }},
    };
    for (const Button& b : buttons) {
        QToolButton* button = addToolButton(b.caption, b.hint);
        if (b.click) connect(button, &QToolButton::clicked, this, b.click);
        // addWidget returns the button's QAction. Hiding that action is what hides a widget placed
        // in a tool bar.
        bar->addWidget(button)->setVisible(b.visible);
    }
}

void TfrmVynMainForm::buildClient() {
    auto* client = new QWidget(this);
    client->setObjectName("Client");
    setCentralWidget(client);

    auto* picture = new QLabel(client);
    picture->setObjectName("Image1");
    // kPictureHeight sets the picture's height, bounds the tree's height, and goes into the
    // window's fixed height.
    picture->setGeometry(0, 0, 230, kPictureHeight);
    picture->setPixmap(mainPicture());

    auto* heading = new QLabel("EARTH STATION ANTENNA", client);
    heading->setObjectName("Label1");
    QFont italic("Verdana");
    italic.setPixelSize(21);
    italic.setItalic(true);
    heading->setFont(italic);
    QPalette black = heading->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    heading->setPalette(black);
    heading->setGeometry(240, 6, 380, 28);

    auto* planner = new QLabel("SYSTEMS PLANNER", client);
    planner->setObjectName("Label2");
    QFont plain("Verdana");
    plain.setPixelSize(21);
    planner->setFont(plain);
    QPalette red = planner->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    planner->setPalette(red);
    planner->setGeometry(240, 32, 380, 28);

    date_ = new QLabel(client);
    date_->setObjectName("lblDate");
    date_->setGeometry(242, 62, 370, 16);

    tree_ = new TSectionTree(client, *session_);
    tree_->setObjectName("TreeView1");
    QFont arial("Arial");
    arial.setPixelSize(12);
    tree_->setFont(arial);
    // A disabled tree: the window's colour behind grey text, the selection included.
    QPalette colors = tree_->palette();
    const QColor face = colors.color(QPalette::Active, QPalette::Window);
    const QColor grey = colors.color(QPalette::Disabled, QPalette::WindowText);
    colors.setColor(QPalette::Disabled, QPalette::Base, face);
    colors.setColor(QPalette::Disabled, QPalette::Text, grey);
    colors.setColor(QPalette::Disabled, QPalette::Highlight, face);
    colors.setColor(QPalette::Disabled, QPalette::HighlightedText, grey);
    tree_->setPalette(colors);
    tree_->OnClick = [this] { TreeView1Click(); };

    QIcon rootIcon(nodeImage(0));
    QIcon nodeIcon(nodeImage(1));
    // Non-root nodes show image 1 normally and image 0 when selected, so a selected node looks
    // like the root.
    nodeIcon.addPixmap(nodeImage(0), QIcon::Selected);
    QTreeWidgetItem* root = nullptr;
    // The first section node becomes the single top-level root and every later node its child, in
    // list order. Node(i) returns child i-1, so the later nodes' indices must run 1, 2, 3 in list
    // order.
    for (const TSectionNode& node : sectionNodes()) {
        auto* item = root ? new QTreeWidgetItem(root) : new QTreeWidgetItem(tree_);
        item->setText(0, node.Text);
        item->setData(0, kIndexRole, node.Index);
        item->setIcon(0, root ? nodeIcon : rootIcon);
        if (!root) root = item;
    }
    // The client area below the tool band, less the status bar, holds the tree with a 13-pixel margin.
    constexpr int treeLeft = 230 + 13, treeTop = 84;
    // With the tree at (243, 84), its width is kWidth - 256 and its height kPictureHeight - 97,
    // leaving 13 pixels to the right and below.
    tree_->setGeometry(treeLeft, treeTop, kWidth - treeLeft - 13, kPictureHeight - treeTop - 13);

    QStatusBar* bar = statusBar();
    bar->setObjectName("StatusBar1");
    bar->setSizeGripEnabled(false);
    QFont small = bar->font();
    small.setPixelSize(11);
    bar->setFont(small);
    // The first two widths are fixed, though refresh later resizes the antenna panel to fit its
    // text. The third width is only a minimum.
    const int widths[] = {50, 220, 220};
    for (int i = 0; i < 3; ++i) {
        panels_[i] = new QLabel(bar);
        panels_[i]->setObjectName(QString("Panel%1").arg(i));
        panels_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // The file panel takes the rest of the bar, so a long path is not cut while room is left.
        if (i < 2) panels_[i]->setFixedWidth(widths[i]);
        else panels_[i]->setMinimumWidth(widths[i]);
        bar->addWidget(panels_[i], i == 2 ? 1 : 0);
    }
}

void TfrmVynMainForm::FormCreate() {
    tree_->expandAll();
    // The date the program was built (its file's last change), in the short date format.
    const QDate built = QFileInfo(QCoreApplication::applicationFilePath()).lastModified().date();
    // If the file's time cannot be read, the date is invalid and the label shows only "Created On
    // : ".
    const std::string when = built.isValid() ? DateToStr(EncodeDate(built.year(), built.month(), built.day())) : "";
    date_->setText(toQString("Created On : " + when));
    refresh();
}

// FormShow runs on every show, including each time the ShowMain hook brings the window back, so
// every return resets the selection to the root.
void TfrmVynMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    FormShow();
}

void TfrmVynMainForm::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    // OnClosed runs only when the close was accepted, not when it was refused.
    if (event->isAccepted() && OnClosed) OnClosed();
}

void TfrmVynMainForm::FormShow() {
    tree_->setCurrentItem(Node(0));
    refresh();
}

QTreeWidget* TfrmVynMainForm::TreeView1() const { return tree_; }

// Index 0 is the root, and index n is the root's child n-1. Any index out of range, or a tree with
// no root, gives null: with three children, Node(3) is the last child and Node(4) is null.
QTreeWidgetItem* TfrmVynMainForm::Node(int index) const {
    QTreeWidgetItem* root = tree_->topLevelItem(0);
    if (index == 0) return root;
    return root && index > 0 && index <= root->childCount() ? root->child(index - 1) : nullptr;
}

QToolButton* TfrmVynMainForm::ToolButton(const QString& caption) const {
    return findChild<QToolButton*>(caption);
}

// Reads all visible state back from the session: whether the tree is enabled, which nodes are
// offered, the three status panels, and whether New, LOM, Save and Save As are enabled. The
// Changed hook calls this after each session change.
void TfrmVynMainForm::refresh() {
    tree_->setEnabled(session_->TreeEnabled());
    // A section with nothing to choose for the planner is drawn as not offered.
    for (const TSectionNode& node : sectionNodes())
        if (QTreeWidgetItem* item = Node(node.Index)) {
            const bool offered = session_->CanSelectNode(node.Index);
            // Clearing ItemIsEnabled greys the node out. If a node that loses the flag is
            // selected, the selection returns to the root so no unavailable section stays current.
            item->setFlags(offered ? item->flags() | Qt::ItemIsEnabled : item->flags() & ~Qt::ItemIsEnabled);
            if (!offered && item->isSelected()) tree_->setCurrentItem(Node(0));
        }
    panels_[0]->setText(toQString(session_->StatusState()));
    const QString antenna = toQString(session_->StatusAntenna());
    panels_[1]->setText(antenna);
    // The antenna panel is sized to its text plus 6 pixels for the frame. An empty text keeps the
    // previous width.
    if (!antenna.isEmpty()) panels_[1]->setFixedWidth(statusBar()->fontMetrics().horizontalAdvance(antenna) + 6);
    panels_[2]->setText(toQString(session_->StatusFile()));
    // The tooltip repeats the full path, which still shows if the panel is too narrow for it.
    panels_[2]->setToolTip(panels_[2]->text());
    new_->setEnabled(session_->HasWizard());
    if (QToolButton* button = ToolButton("New")) button->setEnabled(session_->HasWizard());
    if (QToolButton* button = ToolButton("LOM")) button->setEnabled(session_->HasExplorer());
    MenuBar1MenuPop();
}

void TfrmVynMainForm::MenuBar1MenuPop() {
    save_->setEnabled(session_->SaveEnabled());
    saveAs_->setEnabled(session_->SaveAsEnabled());
}

// Runs a session command and turns any std::exception into an error box. It then restores the
// normal cursor, shows the window again in case HideMain hid it, and refreshes so the controls
// match the state the session was left in.
void TfrmVynMainForm::guarded(const std::function<void()>& command) {
    try {
        command();
    } catch (const std::exception& e) {
        Platform().setCursor(TBusyCursor::crDefault);
        Platform().messageBox(e.what(), "", TMsgDlgType::mtError, mbOK);
        if (isHidden()) show();
        refresh();
    }
}

void TfrmVynMainForm::NewClick() {
    guarded([this] { session_->New(); });
}

void TfrmVynMainForm::OpenClick() {
    guarded([this] { session_->OpenDialog(); });
}

// The lambda captures fileName by reference, which holds because guarded runs the lambda before
// returning.
void TfrmVynMainForm::OpenFile(const std::string& fileName) {
    guarded([this, &fileName] { session_->Open(fileName); });
}

void TfrmVynMainForm::SetExplorer(TExplorerFactory explorer) {
    session_->SetExplorer(std::move(explorer));
    refresh();
}

void TfrmVynMainForm::LOMClick() {
    guarded([this] { session_->ShowExplorer(); });
}

void TfrmVynMainForm::Save1Click() {
    guarded([this] { session_->Save(); });
}

void TfrmVynMainForm::SaveAs1Click() {
    guarded([this] { session_->SaveAs(); });
}

void TfrmVynMainForm::VynPlanner1Click() {
    guarded([this] { container_.SalesContactInformation()->Edit(); });
}

void TfrmVynMainForm::About1Click() {
    // A new dialog on the stack each time, so its credits start hidden and its key sequence starts
    // at zero.
    TfrmAbout about(this);
    about.exec();
}

void TfrmVynMainForm::Exit1Click() { close(); }

// Opens the current item's section only while that item is selected. A missing item gives index -1
// and returns before currentItem() is used.
void TfrmVynMainForm::TreeView1Click() {
    const int index = nodeIndex(tree_->currentItem());
    if (index < 0 || !tree_->currentItem()->isSelected()) return;
    guarded([this, index] { session_->OpenSection(index); });
}

}  // namespace vyn
