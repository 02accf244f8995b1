// vyn_wizard.cpp - the planner wizard window: title strip, pages and buttons,
// drawn from TVynWizardLogic.
#include <wizard/vyn_wizard.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <container/data_container.h>
#include <controls/ei_db_edit.h>
#include <controls/group_box.h>
#include <controls/kerrow_image.h>
#include <controls/kerrow_label.h>
#include <controls/kerrow_list_view.h>
#include <controls/part_edit.h>
#include <controls/property_edit.h>
#include <controls/qt_text.h>
#include <framework/base/exceptions.h>
#include <framework/base/platform.h>
#include <framework/editing/property_edit_logic.h>
#include <wizard/wizard_pages_ui.h>

namespace vyn {

namespace {

// The wizard's starting size is also its minimum size.
constexpr int kClientWidth = 652;
constexpr int kClientHeight = 411;
constexpr int kTitleHeight = 42;

/// The 42 x 42 picture of the title strip: a small dish drawn in the window's colours.
QPixmap titlePicture(const QPalette& palette) {
    QPixmap pixmap(42, 42);
    pixmap.fill(palette.color(QPalette::Window));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(palette.color(QPalette::Dark), 2));
    p.setBrush(palette.color(QPalette::Light));
    // Angles are in sixteenths of a degree: the chord starts at 45 degrees and spans 180, giving a
    // tilted half disc for the dish.
    p.drawChord(QRectF(4, 4, 30, 30), 45 * 16, 180 * 16);
    // Next come the arm from the dish centre (19,19) up to (30,8), the mast down to y 38 and the
    // foot from x 10 to 28.
    p.drawLine(QPointF(19, 19), QPointF(30, 8));
    p.drawLine(QPointF(19, 19), QPointF(19, 38));
    p.drawLine(QPointF(10, 38), QPointF(28, 38));
    return pixmap;
}

}  // namespace

// The order matters. The frame and the pages come first, and the empty page is added after them so
// that page indices match stack indices. The logic is made with a control maker that captures the
// local builder by reference, so that maker is valid only while this constructor runs. The page
// contents and the buttons follow.
TfrmVynWizard::TfrmVynWizard(TDataContainer& container, QWidget* parent) : QDialog(parent) {
    setObjectName("frmVynWizard");
    setWindowTitle("Vyn Planner Wizard");
    buildWindow();
    TWizardPagesBuilder builder(*this);
    builder.buildPages();
    // Shown when no page of the layout is in the sequence: nothing to choose.
    noPage_ = new QWidget(stack_);
    noPage_->setObjectName("wzrdpageNone");
    stack_->addWidget(noPage_);
    logic_ = std::make_unique<TVynWizardLogic>(
        container, [&builder](const TWizardControlSpec& spec) { return builder.makeControl(spec); });
    // The logic bound its controls (the binding runs from the event loop).
    builder.buildContents();
    buildButtons();

    // The logic's change notices are wired only once every widget exists; the destructor unhooks
    // them.
    logic_->Pages().OnChange = [this] { pageChanged(); };
    logic_->Pages().OnSequenceChange = [this] { sequenceChanged(); };
    logic_->OnViewChange = [this] { applyView(); };
    logic_->OnFeedDescriptionChange = [this] {
        // Updates are suspended while the list is rebuilt, so it redraws once.
        feedDescription_->setUpdatesEnabled(false);
        feedDescription_->clear();
        for (const std::string& line : logic_->FeedDescription())
            feedDescription_->addTopLevelItem(new QTreeWidgetItem(QStringList{toQString(line)}));
        feedDescription_->setUpdatesEnabled(true);
    };
    // The starting view and page are drawn once here instead of waiting for a change.
    applyView();
    pageChanged();
    // The controls posted their binding; let it run now, as the message loop would
    // once, so that they follow the selections the caller makes before showing us.
    QCoreApplication::sendPostedEvents();
}

TfrmVynWizard::~TfrmVynWizard() {
    // The contact edits and the bound views refer to the logic's components: detach
    // them before the logic goes, while the widgets still exist.
    for (TEIDbEdit* edit : contactEdits_) edit->setDataSource(nullptr);
    antennaImage_->SetVynController(nullptr);
    antennaBullets_->SetVynPlannerController(nullptr);
    // The callbacks are cleared so that nothing reaches this window while the logic is torn down.
    logic_->Pages().OnChange = nullptr;
    logic_->Pages().OnSequenceChange = nullptr;
    logic_->OnViewChange = nullptr;
    logic_->OnFeedDescriptionChange = nullptr;
    // The logic is destroyed here, after everything that refers to it has been detached.
    logic_.reset();
}

void TfrmVynWizard::buildWindow() {
    resize(kClientWidth, kClientHeight);
    setMinimumSize(kClientWidth, kClientHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* strip = new QWidget(this);
    strip->setObjectName("pnlTitle");
    // The title strip is a fixed 42 pixels high, the size of its picture, and the title stretches
    // between the picture and the page indicator.
    strip->setFixedHeight(kTitleHeight);
    auto* stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(0, 0, 8, 0);
    auto* picture = new QLabel(strip);
    picture->setObjectName("imgTitle");
    picture->setFixedSize(42, 42);
    picture->setPixmap(titlePicture(palette()));
    title_ = new QLabel(strip);
    title_->setObjectName("lblTitle");
    QFont titleFont("Arial");
    titleFont.setPixelSize(16);
    titleFont.setBold(true);
    title_->setFont(titleFont);
    pageIndicator_ = new QLabel(strip);
    pageIndicator_->setObjectName("PageIndicator");
    pageIndicator_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The indicator is hidden, though pageChanged still keeps its text current.
    pageIndicator_->hide();
    stripLayout->addWidget(picture);
    stripLayout->addWidget(title_, 1);
    stripLayout->addWidget(pageIndicator_);
    layout->addWidget(strip);

    stack_ = new QStackedWidget(this);
    stack_->setObjectName("wizardVynPlanner");
    // The page stack takes all the remaining height.
    layout->addWidget(stack_, 1);

}

void TfrmVynWizard::buildButtons() {
    // Made after the pages, so that Tab reaches them after the page's fields.
    auto* buttons = new QWidget(this);
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(8, 6, 8, 8);
    help_ = new QPushButton("&Help", buttons);
    // Help is created but never shown.
    help_->hide();
    back_ = new QPushButton("< &Back", buttons);
    next_ = new QPushButton("Next >", buttons);
    cancel_ = new QPushButton("Cancel", buttons);
    next_->setDefault(true);
    row->addWidget(help_);
    row->addStretch(1);
    row->addWidget(back_);
    row->addWidget(next_);
    row->addSpacing(8);
    row->addWidget(cancel_);
    layout()->addWidget(buttons);
    connect(back_, &QPushButton::clicked, this, [this] { BackClick(); });
    connect(next_, &QPushButton::clicked, this, [this] { NextClick(); });
    // Cancel goes through the reject override, which may ask before discarding.
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

TCustomPropertyEdit* TfrmVynWizard::Edit(const std::string& name) const {
    auto found = edits_.find(name);
    // Returns null for a name that has no property edit.
    return found == edits_.end() ? nullptr : found->second;
}

QTableWidget* TfrmVynWizard::Grid(TWizardGrid grid) const {
    // Any value other than StandardOptions gives the spares grid.
    return grid == TWizardGrid::StandardOptions ? optionsGrid_ : sparesGrid_;
}

void TfrmVynWizard::NextClick() {
    // Does nothing when the sequence cannot advance, even if called while the button is disabled.
    if (!logic_->Pages().CanGoNext()) return;
    // A value typed but not yet confirmed is written as leaving the control would.
    if (QWidget* focus = focusWidget()) focus->clearFocus();
    // On the last page, Next acts as Finish; otherwise the page sequence advances.
    if (logic_->Pages().OnLastPage()) {
        finishClick();
        return;
    }
    logic_->Pages().Next();
}

void TfrmVynWizard::BackClick() { logic_->Pages().Back(); }

void TfrmVynWizard::finishClick() {
    try {
        // A failing Finish is shown, and the window stays open on the same page. Only success
        // accepts, so only then does exec report Accepted.
        logic_->Finish();
    } catch (const std::exception& e) {
        Platform().showMessage(e.what());
        return;
    }
    accept();
}

void TfrmVynWizard::pageChanged() {
    // Page indices are stack indices; a negative index means no page of the layout is in the
    // sequence.
    const int active = logic_->Pages().ActivePage();
    // Never a page outside the sequence, not even the one shown last.
    if (active >= 0) stack_->setCurrentIndex(active);
    else stack_->setCurrentWidget(noPage_);
    // The focus, title, indicator and button states are all refreshed for the new page.
    focusFirstField();
    title_->setText(toQString(logic_->Title()));
    pageIndicator_->setText(toQString(logic_->PageIndicator()));
    sequenceChanged();
}

void TfrmVynWizard::focusFirstField() {
    // Walks the focus chain from the page until it comes back round, skipping widgets outside the
    // page, without Tab focus, disabled or hidden. When none is left, the Next button gets the
    // focus.
    QWidget* page = stack_->currentWidget();
    // The page's fields in tab order: the first one that can take the focus.
    for (QWidget* w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
        // isVisibleTo is relative to the page, so this also works before the dialog itself is
        // shown.
        if (!page->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisibleTo(page))
            continue;
        // Not as Tab does: that would select the whole value and show its end.
        w->setFocus(Qt::OtherFocusReason);
        return;
    }
    next_->setFocus(Qt::TabFocusReason);
}

void TfrmVynWizard::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // What the caller prepared is what Cancel would leave; later changes are the user's.
    if (!answersKept_) logic_->KeepAnswers();
    // This is set once, so showing the window again does not take a new starting point for Cancel.
    answersKept_ = true;
}

void TfrmVynWizard::reject() {
    // A value typed and not yet confirmed counts as a changed answer.
    if (QWidget* focus = focusWidget()) focus->clearFocus();
    // Asks only after the first show and only when an answer differs from what was kept. Answering
    // No leaves the window open, with the focus on the first field.
    if (answersKept_ && logic_->AnswersChanged() &&
        Platform().messageBox(kDiscardQuestion, "", TMsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) {
        focusFirstField();
        return;
    }
    QDialog::reject();
}

void TfrmVynWizard::sequenceChanged() {
    // Back, Next and Next's caption all come from the page sequence; pageChanged calls this too.
    back_->setEnabled(logic_->Pages().CanGoBack());
    next_->setEnabled(logic_->Pages().CanGoNext());
    next_->setText(logic_->Pages().NextCaption());
}

void TfrmVynWizard::showPicture(TKerrowImage* image, const std::string& file, std::string& shown) {
    // The file name is recorded before loading. An empty name or the same file again is skipped,
    // and a file that just failed is not tried or reported again until another file has been
    // shown.
    if (file.empty() || file == shown) return;
    shown = file;
    try {
        image->LoadFromFile(file);
    } catch (const std::exception& e) {
        Platform().showMessage(e.what());
    }
}

void TfrmVynWizard::applyView() {
    // Each element is matched by name. A property edit gets its visibility, and part edits also
    // get their caption, set only when it differs. Any other element is looked up as a child
    // widget with the same object name.
    for (const auto& [name, element] : logic_->Elements()) {
        if (TCustomPropertyEdit* edit = Edit(name)) {
            edit->setVisible(element.Visible);
            if (auto* part = dynamic_cast<TPartEdit*>(edit); part && part->Caption() != toQString(element.Caption))
                part->SetCaption(toQString(element.Caption));
            continue;
        }
        // The de-icing label switches to whichever stored caption equals the element's caption.
        // With several equal captions the last one wins; with none, the active caption stays.
        if (name == "lblDeIcing") {
            const std::vector<std::string>& captions = deIcingLabel_->Captions();
            for (std::size_t i = 0; i < captions.size(); ++i)
                if (captions[i] == element.Caption) deIcingLabel_->SetActiveCaption(static_cast<int>(i));
        }
        if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(name.c_str()))) w->setVisible(element.Visible);
    }
    // Enablement comes from each edit's own logic, not from the elements.
    for (auto& [name, edit] : edits_) edit->setEnabled(edit->Logic().Enabled());

    // The shared pictures follow the page being shown.
    auto moveTo = [this](QWidget* picture, int page) {
        // The shared picture is moved into the group box of the given page and aligned right;
        // nothing happens when it is already there.
        TKerrowGroupBox* box = GroupBox(page);
        if (picture->parentWidget() == box) return;
        picture->setParent(box);
        box->SetChildAlign(picture, alRight);
        picture->show();
        box->AlignControls();
    };
    moveTo(antennaImage_, logic_->AntennaViewerPage());
    moveTo(feedImage_, logic_->FeedPicturePage());
    antennaImage_->update();
    showPicture(feedImage_, logic_->FeedPicture(), feedPictureShown_);
    showPicture(motorizationImage_, logic_->MotorizationPicture(), motorizationPictureShown_);
    // Both grids are reloaded on every view change.
    for (TWizardGrid grid : {TWizardGrid::StandardOptions, TWizardGrid::StandardSpares}) loadGrid(grid);
}

void TfrmVynWizard::loadGrid(TWizardGrid grid) {
    QTableWidget* table = Grid(grid);
    // Logic rows and columns count from 1, table cells from 0, so logic row 2, column 4 is table
    // cell (1, 3).
    const int rows = logic_->GridRowCount(grid);
    // While this is set, gridItemChanged ignores every call, so refilling the table writes nothing
    // back.
    loadingGrid_ = true;
    table->setRowCount(rows);
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= 3; ++c) {
            auto* item = new QTableWidgetItem(toQString(logic_->GridCell(grid, r, c)));
            // Columns 1 to 3 hold text that can be selected but not edited; column 2 is
            // left-aligned and the others are centred.
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setToolTip(item->text());
            item->setTextAlignment(c == 2 ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignCenter));
            table->setItem(r - 1, c - 1, item);
        }
        auto* check = new QTableWidgetItem();
        check->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // The fourth column is a check box, ticked only for the exact text True.
        check->setCheckState(logic_->GridCell(grid, r, 4) == "True" ? Qt::Checked : Qt::Unchecked);
        table->setItem(r - 1, 3, check);
    }
    table->resizeRowsToContents();
    loadingGrid_ = false;
}

void TfrmVynWizard::gridItemChanged(TWizardGrid grid, int row, int column) {
    // Only check box changes go back to the logic, as True or False, with a 1-based row and
    // column.
    if (loadingGrid_ || column != 4) return;
    QTableWidgetItem* item = Grid(grid)->item(row - 1, column - 1);
    logic_->EditGridCell(grid, row, column, item->checkState() == Qt::Checked ? "True" : "False");
}

}  // namespace vyn
