// wizard_pages_ui.cpp - the wizard's page contents. Positions are those of the
// window's description where they matter; column pages stack their controls.
#include <wizard/wizard_pages_ui.h>

#include <QApplication>
#include <QFont>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <catalog/image_tables.h>
#include <container/data_container.h>
#include <rules/wizard_logic.h>
#include <controls/ei_db_edit.h>
#include <controls/group_box.h>
#include <controls/kerrow_image.h>
#include <controls/kerrow_label.h>
#include <controls/kerrow_list_view.h>
#include <controls/part_edit.h>
#include <controls/property_edit.h>
#include <controls/qt_text.h>
#include <framework/persist/app_paths.h>
#include <planner/planner_controller.h>
#include <wizard/vyn_wizard.h>

namespace vyn {

namespace {

/// Group captions by page.
const char* const kGroupCaptions[kWizardPageCount] = {
    " Contact Information ",
    " Antenna Size",
    " Frequency Band",
    " Feed Polarization Requirements",
    " Feed Selection ",
    " Motorization ",
    " Motorization (continued) ",
    " Antenna Mount Options ",
    "Antenna Heating ",
    "Antenna Heating (continued) ",
    " Standard Options  ",
    " Standard Spares  ",
    "Interfacility Link Cable and RF Waveguide",
    " Interfacility Link Cable (continued) ",
    " Dehydrators ",
    "Dehydrators (continued) ",
    " Antenna Selection ",
    " Apply Applicable Discounts ",
    " Save Wizard Setup ",
};

/// Pages whose group box stacks its controls in one column.
bool columnPage(int page) {
    // The six pages named here are the only ones whose group box gets column settings in
    // buildPages (top 30, left edge 20, row gap 1); every other page relies purely on the fixed
    // geometries below.
    return page == wpAntennaSize || page == wpFrequencyBand || page == wpSelectAvailableFeed ||
           page == wpMotorizationContinued || page == wpAntennaHeating || page == wpAntennaHeatingContinued;
}

/// Where each property-edit control sits (x, y, width, height) in its group box.
struct Placement {
    // Matched by exact text against a spec's Name in makeControl; a control whose name is not
    // listed keeps whatever size and position it was created with.
    const char* name;
    int x, y, width, height;
};
// Coordinates are relative to the group box the control is created on. makeControl scans the whole
// table for each control, so if a name appeared twice the later row would win. The two
// motorization rows are later shifted by (-190, -30) onto a panel, so (200, 126) ends up at (10,
// 96).
const Placement kPlacements[] = {
    {"propedtAntennaSize", 20, 30, 360, 21},
    {"propedtTypeApproval", 20, 52, 360, 21},
    {"propedtBand", 20, 30, 360, 21},
    {"propedtFeedPolarization", 20, 40, 380, 21},
    {"partedtFeedSelection", 20, 30, 317, 94},
    {"propedtMotorizationUpgradeable", 200, 126, 390, 21},
    {"propedtMotorization", 200, 154, 390, 21},
    {"propedtSatelliteTracking", 20, 30, 330, 21},
    {"propedtMotorVoltage", 20, 52, 330, 21},
    {"propedtMotorSpeed", 20, 74, 330, 21},
    {"propedtControlCableLength", 20, 96, 330, 21},
    {"propedtAntennaMount", 20, 40, 380, 21},
    {"propedtAntennaHeating", 20, 30, 380, 21},
    {"propedtFeedHeater", 20, 52, 380, 21},
    {"propedtDeIcing", 20, 80, 380, 21},
    {"propedtSnowControllerCable", 20, 102, 380, 21},
    {"partedtDeIcingOptions", 20, 124, 380, 60},
    {"partedtAntiIcingController", 20, 186, 380, 60},
    {"propedtDeIcingTypes", 20, 248, 380, 21},
    {"propedtInterfacilityLink", 20, 40, 380, 21},
    {"propedtCableRunType", 16, 62, 220, 21},
    {"propedtLBandCableLength", 242, 62, 70, 21},
    {"propedtRuns50", 318, 62, 100, 21},
    {"propedtTransmitWaveGuide", 16, 148, 296, 21},
    {"propedtRunsTWaveGuide", 318, 148, 100, 21},
    {"propedtDehydrators", 20, 40, 380, 21},
    {"propedtDehydratorVoltage", 20, 40, 380, 21},
    {"propedtTubeLength", 20, 68, 380, 21},
    {"partedtAntennaSelection", 20, 30, 275, 103},
    {"propedtAntennasDiscount", 20, 40, 380, 21},
    {"propedtCableDiscount", 20, 68, 380, 21},
    {"propedtFileName", 20, 40, 420, 21},
};

// Uses the palette of the widget passed in, so colours follow that page's palette rather than a
// fixed value.
QColor btnShadow(const QWidget* w) { return w->palette().color(QPalette::Dark); }
QColor btnFace(const QWidget* w) { return w->palette().color(QPalette::Button); }

// The object name may be empty; contactPage relies on this for its caption labels.
QLabel* label(QWidget* parent, const char* name, const QString& text, QRect geometry) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    return l;
}

/// A heading strip on the IFL page: a shadow-coloured panel with white text.
QLabel* heading(QWidget* parent, const char* name, const char* text, QRect geometry) {
    // Filling the background is what makes the Window colour visible. The text uses the parent's
    // Light role over its Dark role, the same pairing styled() gives the property edits.
    QLabel* l = label(parent, name, text, geometry);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, btnShadow(parent));
    p.setColor(QPalette::WindowText, parent->palette().color(QPalette::Light));
    l->setPalette(p);
    // The group box font is made bold in buildPages and children inherit it, so each label helper
    // explicitly turns bold back off.
    QFont plain = l->font();
    plain.setBold(false);
    l->setFont(plain);
    return l;
}

/// A framed message box with centred, word-wrapped text.
QLabel* message(QWidget* parent, const char* name, const char* text, QRect geometry) {
    // Text is centred and wraps inside the given rectangle; callers create these notes and then
    // hide them.
    QLabel* l = label(parent, name, text, geometry);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    QFont plain = l->font();
    plain.setBold(false);
    l->setFont(plain);
    return l;
}

/// The "Add As Option" column: its check box drawn in the middle of the cell, and
/// toggled by a click on it or by Space.
class TCentredCheckDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Gets the indicator size from the widget's style, or the application style without a widget,
    // and centres it in the cell. paint and editorEvent both use this rectangle, so a click
    // toggles only where the box is drawn.
    static QRect checkRect(const QStyleOptionViewItem& option) {
        const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        QStyleOptionButton box;
        const QSize size = style->subElementRect(QStyle::SE_CheckBoxIndicator, &box, option.widget).size();
        return QStyle::alignedRect(option.direction, Qt::AlignCenter, size, option.rect);
    }

    // Paints the cell in two passes: first the normal item without its check indicator, so the
    // style does not draw one at the left, then the indicator alone in the centred rectangle.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem cell(option);
        initStyleOption(&cell, index);
        const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        cell.features &= ~QStyleOptionViewItem::HasCheckIndicator;
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, option.widget);
        QStyleOptionViewItem check(option);
        check.rect = checkRect(option);
        // Focus is dropped from the indicator's state. Only Checked shows as on, so a partially
        // checked value is drawn as off.
        check.state = (option.state & ~QStyle::State_HasFocus) |
                      (index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &check, painter, option.widget);
    }

    // Returns true when the event was taken and the view should not handle it further. Items that
    // are not user-checkable or are disabled are left entirely to the view.
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override {
        if (!(index.flags() & Qt::ItemIsUserCheckable) || !(index.flags() & Qt::ItemIsEnabled)) return false;
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick: {
                // The press on the box is ours; the release toggles.
                const auto* mouse = static_cast<QMouseEvent*>(event);
                // The press and double-click are swallowed only when they are a left click inside
                // the box, so the matching release is what toggles and one click flips the value
                // once.
                return mouse->button() == Qt::LeftButton && checkRect(option).contains(mouse->position().toPoint());
            }
            case QEvent::MouseButtonRelease: {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                // A release with another button or outside the box leaves the value alone.
                if (mouse->button() != Qt::LeftButton || !checkRect(option).contains(mouse->position().toPoint()))
                    return false;
                break;
            }
            case QEvent::KeyPress: {
                const int key = static_cast<QKeyEvent*>(event)->key();
                // Only Space or Select toggle from the keyboard; every other key goes to the view.
                if (key != Qt::Key_Space && key != Qt::Key_Select) return false;
                break;
            }
            default:
                return false;
        }
        const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        // Flips between Checked and Unchecked. With the QTableWidget model this emits itemChanged,
        // which gridPages forwards to the window's gridItemChanged.
        return model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }
};

}  // namespace

// Pages are the group boxes, not the stacked sheets, so every control built here is a child of a
// group box. The index must lie in 0..18 or the vector's at() throws.
QWidget* TWizardPagesBuilder::page(int index) const { return w_.GroupBox(index); }

// Must run before any other builder step, since page() reads boxes_. Each pass appends to both the
// stack and boxes_, so index i means the same page in each.
void TWizardPagesBuilder::buildPages() {
    for (int i = 0; i < kWizardPageCount; ++i) {
        auto* sheet = new QWidget(w_.stack_);
        auto* box = new TKerrowGroupBox(sheet);
        // The group box fills its page.
        auto* fill = new QVBoxLayout(sheet);
        // No top or bottom margin, so the box takes the full height of the sheet.
        fill->setContentsMargins(6, 0, 6, 0);
        fill->addWidget(box);
        // This loading state is ended for every box by the Loaded loop at the end of
        // buildContents.
        box->BeginLoading();
        // Names run from grpbox1 to grpbox19, one more than the page index.
        box->setObjectName(QString("grpbox%1").arg(i + 1));
        box->setTitle(kGroupCaptions[i]);
        QFont bold = box->font();
        bold.setBold(true);
        box->setFont(bold);
        box->SetBorderWidth(5);
        // The two grid pages get a narrower inner border (6 instead of 10), since their tables are
        // placed at x 12 with a 570 width.
        box->SetInnerBorder(i == wpStandardOptions || i == wpStandardSpares ? 6 : 10);
        if (columnPage(i)) {
            box->ColumnInfo().SetEnabled(true);
            box->ColumnInfo().SetTop(30);
            box->ColumnInfo().SetLeftEdge(20);
            box->ColumnInfo().SetRowGap(1);
        }
        // The stack index equals the page index; buildContents later renames these sheets after
        // the logic's page names.
        w_.stack_->addWidget(sheet);
        w_.boxes_.push_back(box);
    }
}

namespace {

/// The look every property-edit control of the wizard shares.
template <class Edit> Edit* styled(Edit* edit, const QWidget* parent) {
    // The edit takes the group box font with bold removed, for its text and its caption alike.
    QFont plain = parent->font();
    plain.setBold(false);
    edit->setFont(plain);
    edit->SetCaptionFont(plain);
    // Border and label use the Dark role. The text colour is set to Light, so captions read light
    // on that dark label.
    edit->SetFlat(fsBevel);
    edit->SetBorderColor(btnShadow(parent));
    edit->SetLabelColor(btnShadow(parent));
    QPalette palette = edit->palette();
    palette.setColor(QPalette::WindowText, parent->palette().color(QPalette::Light));
    edit->setPalette(palette);
    return edit;
}

}  // namespace

// Builds the control for one spec on that spec's page and records it in edits_ under its name. It
// returns the control's logic object, not the widget. The PartEdit option picks TPartEdit;
// anything else becomes a TYARVPropertyEdit.
TPropertyEditLogic* TWizardPagesBuilder::makeControl(const TWizardControlSpec& spec) {
    QWidget* parent = page(spec.Page);
    TCustomPropertyEdit* edit = nullptr;
    if (spec.Options.PartEdit) {
        auto* part = styled(new TPartEdit(parent), parent);
        // A part edit also gets a Button-coloured description area in the same plain font.
        part->SetDescriptionColor(btnFace(parent));
        part->SetDescriptionFont(part->font());
        edit = part;
    } else {
        edit = styled(new TYARVPropertyEdit(parent), parent);
    }
    edit->BeginLoading();
    edit->SetName(spec.Name);
    for (const Placement& p : kPlacements)
        if (spec.Name == std::string_view(p.name)) edit->setGeometry(p.x, p.y, p.width, p.height);
    // Hidden controls are still created and registered, so later code can look them up by name and
    // show them.
    if (spec.Options.Hidden) edit->hide();
    w_.edits_[spec.Name] = edit;
    return &edit->Logic();
}

// Expects buildPages and the logic's controls to exist already: motorizationPages and iflPage
// fetch controls through Edit and use them without checking.
void TWizardPagesBuilder::buildContents() {
    TVynWizardLogic& logic = w_.Logic();
    // Gives sheet i the logic's name for page i, which ties the stack widgets to the logic's page
    // list.
    for (int i = 0; i < kWizardPageCount; ++i) w_.stack_->widget(i)->setObjectName(toQString(logic.Pages().Page(i).Name));
    // The one antenna picture, moved onto each page that shows it.
    w_.antennaImage_ = new TKerrowImage(page(wpAntennaSize));
    w_.antennaImage_->setObjectName("imgAntenna");
    w_.antennaImage_->SetCenter(true);
    w_.antennaImage_->SetProportional(true);
    w_.antennaImage_->SetImageInfo(logic.Container().Tables().ImageInfo);
    w_.antennaImage_->SetVynController(&logic.Controller());
    w_.antennaImage_->resize(190, 190);
    // Pins the picture to the box's right side; it is created at 190 × 190 so the group box has a
    // size to place.
    w_.GroupBox(wpAntennaSize)->SetChildAlign(w_.antennaImage_, alRight);

    contactPage();
    feedPages();
    motorizationPages();
    heatingPage();
    gridPages();
    iflPage();
    dehydratorPage();
    antennaSelectionPage();
    // Ends the loading begun on each box in buildPages, after every child control has been added.
    for (TKerrowGroupBox* box : w_.boxes_) box->Loaded();
}

// Lays out ten fields in two columns: x is 10 or 320, and y is 36 plus 30 per row. Country (column
// 1, row 2) gets its caption at (320, 98, 104, 17) and its edit at (430, 96, 180, 21).
void TWizardPagesBuilder::contactPage() {
    QWidget* p = page(wpContactInformation);
    struct Field {
        const char* field;
        const char* caption;
        int column, row;
    };
    const Field fields[] = {
        {"CompanyName", "Company Name:", 0, 0}, {"State", "State:", 1, 0},     {"Country", "Country:", 1, 2},
        {"Address1", "Address1:", 0, 1},        {"Address2", "Address2:", 0, 2}, {"City", "City:", 0, 3},
        {"Contact", "Contact:", 0, 4},          {"ZipCode", "Zip:", 1, 1},     {"Fax", "Fax:", 1, 4},
        {"Phone", "Phone:", 1, 3},
    };
    for (const Field& f : fields) {
        // Left-column edits are 190 wide and right-column edits 180. Each edit starts 110 to the
        // right of its caption's left edge, leaving 6 pixels after the 104-wide caption.
        const int x = f.column == 0 ? 10 : 320, y = 36 + f.row * 30;
        QLabel* caption = label(p, "", f.caption, QRect(x, y + 2, 104, 17));
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont plain = caption->font();
        plain.setBold(false);
        caption->setFont(plain);
        auto* edit = new TEIDbEdit(p);
        edit->setObjectName(QString("dbedt") + f.field);
        edit->setFont(plain);
        edit->setGeometry(x + 110, y, f.column == 0 ? 190 : 180, 21);
        edit->Border().SetColor(p->palette().color(QPalette::Base));
        edit->Border().SetFlat(false);
        edit->Border().SetFocused(bsBevel);
        edit->Border().SetUnFocused(bsBevel);
        // Every edit is bound to the logic's contact data source under its own field name.
        edit->setDataSource(&w_.Logic().ContactDataSource());
        edit->setDataField(f.field);
        w_.contactEdits_.push_back(edit);
    }
    // Tab goes in reading order: the left column's address, then the right column.
    QWidget* prior = nullptr;
    for (const char* field : {"CompanyName", "Address1", "Address2", "City", "State", "ZipCode", "Country", "Contact",
                              "Phone", "Fax"}) {
        // A name that cannot be found is skipped, and the chain continues from the last edit that
        // was found.
        auto* edit = p->findChild<TEIDbEdit*>(QString("dbedt") + field);
        if (prior && edit) QWidget::setTabOrder(prior, edit);
        if (edit) prior = edit;
    }
}

void TWizardPagesBuilder::feedPages() {
    QWidget* p4 = page(wpPolarization);
    // The feed picture belongs to the polarization page and, like the antenna picture, is pinned
    // to the box's right.
    w_.feedImage_ = new TKerrowImage(p4);
    w_.feedImage_->setObjectName("Image2");
    w_.feedImage_->SetCenter(true);
    w_.feedImage_->SetProportional(true);
    w_.feedImage_->resize(190, 190);
    w_.GroupBox(wpPolarization)->SetChildAlign(w_.feedImage_, alRight);
    QLabel* note = message(p4, "pnlFeedMessage", "A feed system is included as part of a type approved antenna.",
                           QRect(20, 90, 380, 60));
    // The type-approval note starts hidden.
    note->hide();

    QWidget* p5 = page(wpSelectAvailableFeed);
    w_.feedDescription_ = new QTreeWidget(p5);
    w_.feedDescription_->setObjectName("lvFeedDescription");
    w_.feedDescription_->setHeaderLabels({"Feed Description"});
    w_.feedDescription_->setRootIsDecorated(false);
    // Placed at y 130, just below partedtFeedSelection, which ends at 30 + 94 = 124.
    w_.feedDescription_->setGeometry(20, 130, 380, 150);
    QFont plain = w_.feedDescription_->font();
    plain.setBold(false);
    w_.feedDescription_->setFont(plain);
}

void TWizardPagesBuilder::motorizationPages() {
    QWidget* p6 = page(wpMotorization);
    QFont plain = p6->font();
    plain.setBold(false);
    auto* picture = new TKerrowImage(p6);
    picture->setObjectName("imgMotorizationStrut");
    picture->SetCenter(true);
    picture->SetProportional(true);
    picture->setGeometry(20, 30, 160, 200);
    try {
        // appFolder supplies the base path. A failure to load only leaves the picture empty.
        picture->LoadFromFile(appFolder() + "images/motor.gif");
    } catch (const std::exception&) {
        // Artwork only; the page works without it.
    }
    QLabel* unavailable = label(p6, "grpboxMotorizationLabel",
                                "Motorization is not available according to your system requirements.\n",
                                QRect(200, 30, 390, 50));
    unavailable->setWordWrap(true);
    unavailable->setFont(plain);
    // The panel sits at (190, 30). Its children are laid out relative to it, so hiding the panel
    // hides the question and both controls together.
    auto* panel = new QWidget(p6);
    panel->setObjectName("pnlMotorization");
    panel->setGeometry(190, 30, 410, 250);
    QLabel* question = label(panel, "lblMotorization",
                             "The pedestal will be supplied with AZ/EI Pipe Struts/Manually Adjustable Actuators.  "
                             "Bearings will be installed in the mounts such that the pedestal can meet either "
                             "requirement noted below.  Do you want to be able to upgrade the antenna to be "
                             "motorized?",
                             QRect(10, 0, 390, 90));
    question->setWordWrap(true);
    question->setFont(plain);
    question->hide();
    // The two controls live on the panel so that they hide with it.
    for (const char* name : {"propedtMotorizationUpgradeable", "propedtMotorization"}) {
        // Both controls must already exist from makeControl. Each keeps its size but is shifted by
        // the panel's origin, so the placements in kPlacements stay page-relative.
        TCustomPropertyEdit* edit = w_.Edit(name);
        const QRect g = edit->geometry();
        edit->setParent(panel);
        edit->setGeometry(g.x() - 190, g.y() - 30, g.width(), g.height());
        // Checked once here at build time: a control the logic reports as not visible starts
        // hidden on the panel.
        if (!w_.Logic().Visible(name)) edit->hide();
    }

    QWidget* p7 = page(wpMotorizationContinued);
    w_.motorizationImage_ = new TKerrowImage(p7);
    w_.motorizationImage_->setObjectName("imgMotorization");
    w_.motorizationImage_->SetCenter(true);
    w_.motorizationImage_->SetProportional(true);
    w_.motorizationImage_->resize(190, 190);
    // The page's second picture is pinned to the right edge, the same way the antenna and feed
    // pictures are.
    w_.GroupBox(wpMotorizationContinued)->SetChildAlign(w_.motorizationImage_, alRight);
}

void TWizardPagesBuilder::heatingPage() {
    QWidget* p = page(wpAntennaHeatingContinued);
    w_.deIcingLabel_ = new TKerrowLabel(p);
    w_.deIcingLabel_->setObjectName("lblDeIcing");
    w_.deIcingLabel_->setWordWrap(true);
    QFont plain = p->font();
    plain.setBold(false);
    w_.deIcingLabel_->setFont(plain);
    w_.deIcingLabel_->setGeometry(20, 30, 380, 45);
    // Three captions in a fixed order; the one at index 2 is empty text.
    std::vector<std::string> captions;
    for (const char* c : {"A controller is required with a selection of Anti-icing pads.  Please select a "
                          "controller from the list below.",
                          "A controller is required with the selection of a Walton Snow Shield.  Please specify "
                          "the remote control cable length (in 25 ft. increments).\"",
                          ""})
        captions.push_back(c);
    // Caption 0 is also the label's own text, so the starting index shows it too.
    w_.deIcingLabel_->SetCaption(captions[0]);
    w_.deIcingLabel_->SetCaptions(captions);
    // The label starts on caption 0.
    w_.deIcingLabel_->SetActiveCaption(0);
}

void TWizardPagesBuilder::gridPages() {
    for (TWizardGrid grid : {TWizardGrid::StandardOptions, TWizardGrid::StandardSpares}) {
        const bool options = grid == TWizardGrid::StandardOptions;
        QWidget* p = page(options ? wpStandardOptions : wpStandardSpares);
        // Four columns whose widths add up to 548 inside the 570-wide table. Rows are at least 28
        // pixels high, so a wrapped description makes its row taller rather than being cut off.
        auto* table = new QTableWidget(0, 4, p);
        table->setObjectName(options ? "tblStandardOptions" : "tblStandardSpares");
        table->setHorizontalHeaderLabels({"Part #", "Description", "Price", "Add As Option"});
        table->setFrameShape(QFrame::NoFrame);
        table->verticalHeader()->hide();
        table->verticalHeader()->setDefaultSectionSize(28);
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        // Descriptions wrap onto as many lines as they need (the rows grow when loaded).
        table->setWordWrap(true);
        table->setTextElideMode(Qt::ElideNone);
        table->verticalHeader()->setMinimumSectionSize(28);
        table->setItemDelegateForColumn(3, new TCentredCheckDelegate(table));
        const int widths[] = {92, 273, 81, 102};
        for (int c = 0; c < 4; ++c) table->setColumnWidth(c, widths[c]);
        QFont plain = table->font();
        plain.setBold(false);
        table->setFont(plain);
        // The options table is 230 high so that its radio buttons fit underneath at y 262 (24 +
        // 230 = 254). The spares table has no buttons and takes 265.
        table->setGeometry(12, 24, 570, options ? 230 : 265);
        (options ? w_.optionsGrid_ : w_.sparesGrid_) = table;
        // The builder is gone when the user clicks: the handler holds the window.
        QObject::connect(table, &QTableWidget::itemChanged, &w_, [window = &w_, grid](QTableWidgetItem* item) {
            // Rows and columns are passed one-based: a click in the first row's Add As Option cell
            // arrives as (1, 4). Using the window as the connection's context ends the connection
            // when the window is destroyed.
            window->gridItemChanged(grid, item->row() + 1, item->column() + 1);
        });
        if (!options) continue;
        // The choice buttons under the grid; choosing one changes nothing.
        int x = 40;
        for (const char* caption : {"Add To Quote", "Add As Option", "Do Not Add"}) {
            auto* radio = new QRadioButton(caption, p);
            radio->setFont(plain);
            radio->setGeometry(x, 262, 130, 20);
            // The buttons sit at x 40, 210 and 380, and only the first starts checked. Sharing a
            // parent makes them exclusive with one another.
            radio->setChecked(x == 40);
            x += 170;
        }
    }
}

void TWizardPagesBuilder::iflPage() {
    QWidget* p = page(wpInterfacilityLinkCableContinued);
    QFont plain = p->font();
    plain.setBold(false);
    // Each heading row sits 26 pixels above its controls (36 over 62, 122 over 148), matching the
    // x positions and widths of those controls.
    heading(p, "lblReceiveRFCable", " Receive RF Cable", QRect(16, 36, 220, 20));
    heading(p, "lblLength2", "Length(ft.)", QRect(242, 36, 70, 20));
    heading(p, "lblNumberOfRuns2", "Number of Runs", QRect(318, 36, 100, 20));
    heading(p, "lblTransmitWaveGuide", " Transmit WaveGuide", QRect(16, 122, 220, 20));
    heading(p, "lblLength1", "Length(ft.)", QRect(242, 122, 70, 20));
    heading(p, "lblNumberOfRuns1", "Number of Runs", QRect(318, 122, 100, 20));
    // The waveguide's length sits under its "Length(ft.)" heading, as the receive cable's does.
    auto* waveGuide = static_cast<TYARVPropertyEdit*>(w_.Edit("propedtTransmitWaveGuide"));
    const TCustomPropertyEdit* cable = w_.Edit("propedtLBandCableLength");
    // target is where the cable's text begins, expressed in the waveguide's own coordinates. If
    // the cable's text started 4 pixels into its box, target would be 242 + 4 - 16 = 230; a
    // waveguide whose text then began at 100 would have its label space widened by 130.
    const int target = cable->x() + cable->TextRect().left() - waveGuide->x();
    waveGuide->SetLabelSpace(waveGuide->LabelSpace() + target - waveGuide->TextRect().left());
    // Tab goes along each row: cable type, length, runs; then the waveguide's length and runs.
    QWidget* prior = nullptr;
    for (const char* name : {"propedtCableRunType", "propedtLBandCableLength", "propedtRuns50",
                             "propedtTransmitWaveGuide", "propedtRunsTWaveGuide"}) {
        // Each name must exist, because the controls are passed to setTabOrder unchecked.
        QWidget* edit = w_.Edit(name);
        if (prior) QWidget::setTabOrder(prior, edit);
        prior = edit;
    }
}

void TWizardPagesBuilder::dehydratorPage() {
    QLabel* note = message(page(wpDehydrators), "msgDehydrator",
                           "A dehydrator is only required when transmit waveguide is selected.",
                           QRect(20, 80, 380, 50));
    // Starts hidden, like the feed note.
    note->hide();
}

void TWizardPagesBuilder::antennaSelectionPage() {
    QWidget* p = page(wpAntennaSelection);
    w_.antennaBullets_ = new TKerrowListView(p);
    w_.antennaBullets_->setObjectName("lvAntennaDescription");
    // The columns, node data and controller are all set between BeginLoading and Loaded.
    w_.antennaBullets_->BeginLoading();
    w_.antennaBullets_->SetColumns({"Antenna Description Bullets"});
    w_.antennaBullets_->SetLOMNodeData(w_.Logic().Container().LOMNodeData());
    w_.antennaBullets_->SetVynPlannerController(&w_.Logic().Controller());
    w_.antennaBullets_->Loaded();
    QFont plain = p->font();
    plain.setBold(false);
    w_.antennaBullets_->setFont(plain);
    // Placed at y 140, below partedtAntennaSelection, which ends at 30 + 103 = 133.
    w_.antennaBullets_->setGeometry(20, 140, 380, 140);
}

}  // namespace vyn
