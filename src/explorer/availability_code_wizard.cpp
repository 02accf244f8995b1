// availability_code_wizard.cpp - the availability-code wizard window and its service.
#include <explorer/availability_code_wizard.h>

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <controls/qt_text.h>
#include <explorer/groups_list_box.h>

namespace vyn {

namespace {

// The window has a fixed client size. The picture band takes the left 163 pixels, and the rest is
// placed from these numbers: the right edge is 609 - 8 = 601 and the buttons' top is 363 - 8 - 25
// = 330.
constexpr int kClientWidth = 609;
constexpr int kClientHeight = 363;
constexpr int kPictureWidth = 163;
constexpr int kMargin = 8;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;

/// The band on the wizard's left: an old part giving way to a new one.
QPixmap wizardPicture(int w, int h) {
    // Two 68 by 52 rounded boxes, centred across the band at 22% and 58% of its height, are drawn
    // over a vertical gradient and joined by an arrow.
    QPixmap pixmap(w, h);
    QPainter p(&pixmap);
    QLinearGradient band(0, 0, 0, h);
    band.setColorAt(0, QColor(20, 44, 86));
    band.setColorAt(1, QColor(70, 118, 170));
    p.fillRect(0, 0, w, h, band);
    p.setRenderHint(QPainter::Antialiasing);
    const double cx = w / 2.0;
    auto part = [&](double top, const QColor& face, const QColor& edge) {
        const QRectF box(cx - 34, top, 68, 52);
        p.setPen(QPen(edge, 2));
        p.setBrush(face);
        p.drawRoundedRect(box, 6, 6);
        p.setPen(QPen(edge, 1.5));
        for (int i = 0; i < 3; ++i) p.drawLine(QPointF(box.left() + 12, top + 14 + i * 12), QPointF(box.right() - 12, top + 14 + i * 12));
    };
    part(h * 0.22, QColor(150, 160, 175), QColor(90, 100, 115));
    part(h * 0.58, QColor(235, 242, 250), QColor(120, 170, 220));
    // the arrow from the old part down to the new one
    const double y0 = h * 0.22 + 62;
    const double y1 = h * 0.58 - 10;
    p.setPen(QPen(QColor(255, 200, 80), 4, Qt::SolidLine, Qt::RoundCap));
    // The shaft stops 8 pixels short so that the 12-pixel triangular head drawn next covers its
    // end.
    p.drawLine(QPointF(cx, y0), QPointF(cx, y1 - 8));
    QPainterPath head;
    head.moveTo(cx - 10, y1 - 12);
    head.lineTo(cx + 10, y1 - 12);
    head.lineTo(cx, y1);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 200, 80));
    p.drawPath(head);
    return pixmap;
}

QPushButton* button(const char* text, const char* name, int x, QWidget* parent) {
    auto* b = new QPushButton(QString::fromLatin1(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    // Without auto-default, focusing a button does not make it the default, so Enter stays on
    // Next.
    b->setAutoDefault(false);
    // All buttons sit in one row along the bottom margin, at y = 330 for this size.
    b->setGeometry(x, kClientHeight - kMargin - kButtonHeight, kButtonWidth, kButtonHeight);
    return b;
}

TGroupsListBox* groupsBox(TGroupsListBoxModel& model, const char* name, QWidget* parent) {
    auto* box = new TGroupsListBox(parent, &model);
    box->setObjectName(QString::fromLatin1(name));
    box->SetFlat(true);
    box->SetSingleBorder(true);
    return box;
}

}  // namespace

TfrmAvailabilityCodeWizard::TfrmAvailabilityCodeWizard(TAvailabilityWizardModel& wizard, QWidget* parent)
    : QDialog(parent), wizard_(wizard) {
    setObjectName(QStringLiteral("frmAvailabilityCodeWizard"));
    setWindowTitle(QString::fromLatin1(TAvailabilityWizardModel::Caption));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(kClientWidth, kClientHeight);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setGeometry(0, 0, kPictureWidth, kClientHeight);
    picture->setPixmap(wizardPicture(kPictureWidth, kClientHeight));

    const int left = kPictureWidth + kMargin;
    const int right = kClientWidth - kMargin;
    const int buttonsTop = kClientHeight - kMargin - kButtonHeight;
    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    // The bevel sits 8 pixels above the buttons, at y = 330 - 8 - 2 = 320, starting at x = 171 and
    // running 430 pixels wide.
    bevel->setGeometry(left, buttonsTop - kMargin - 2, right - left, 2);

    noteBook_ = new QStackedWidget(this);
    noteBook_->setObjectName(QStringLiteral("Notebook1"));
    // The height is 330 - 16 - 2 - 8 = 304 from y = 8, which ends the notebook 8 pixels above the
    // bevel.
    noteBook_->setGeometry(left, kMargin, right - left, buttonsTop - 2 * kMargin - 2 - kMargin);

    auto* intro = new QWidget;
    intro->setObjectName(QStringLiteral("Introduction"));
    auto* introText = new QLabel(intro);
    introText->setObjectName(QStringLiteral("IntroductionText"));
    QStringList lines;
    for (const char* line : TAvailabilityWizardModel::IntroductionLines) lines << QString::fromLatin1(line);
    introText->setText(lines.join(QLatin1Char('\n')));
    introText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* introLayout = new QVBoxLayout(intro);
    introLayout->setContentsMargins(kMargin, 2 * kMargin, kMargin, kMargin);
    introLayout->addWidget(introText);
    introLayout->addStretch();
    // The introduction is page 0 and the wizard page is 1. sync picks between them by these
    // indices, so the order of the addWidget calls matters.
    noteBook_->addWidget(intro);

    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("Wizard"));
    externalNotes_ = new QLabel(page);
    externalNotes_->setObjectName(QStringLiteral("ExternalNotes"));
    externalNotes_->setWordWrap(true);
    externalNotes_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Keeps room for at least two lines of notes.
    externalNotes_->setMinimumHeight(2 * fontMetrics().height() + 4);
    tabs_ = new QTabWidget(page);
    tabs_->setObjectName(QStringLiteral("PageControl1"));
    // Both list boxes are created without a parent; addTab reparents them into the tab widget.
    original_ = groupsBox(wizard_.Original(), "Original", nullptr);
    replacements_ = groupsBox(wizard_.Replacements(), "GroupsListBox1", nullptr);
    tabs_->addTab(original_, QStringLiteral("Original Part(s)"));
    tabs_->addTab(replacements_, QStringLiteral("Replacement Part(s)"));
    // The options are what the user must choose from.
    tabs_->setCurrentWidget(replacements_);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(4);
    pageLayout->addWidget(externalNotes_);
    pageLayout->addWidget(tabs_, 1);
    noteBook_->addWidget(page);

    // The buttons are placed leftwards from the right edge with 8 pixels between them: OK at 526,
    // Cancel at 443, Next at 360 and Previous at 277.
    previous_ = button("Previous", "PreviousButton", right - 4 * kButtonWidth - 3 * kMargin, this);
    next_ = button("Next", "NextButton", right - 3 * kButtonWidth - 2 * kMargin, this);
    cancel_ = button("Cancel", "CancelButton", right - 2 * kButtonWidth - kMargin, this);
    ok_ = button("OK", "OKButton", right - kButtonWidth, this);
    next_->setDefault(true);

    // Each step goes through the model first; sync then shows the page and button states the model
    // leaves.
    connect(next_, &QPushButton::clicked, this, [this] {
        wizard_.Next();
        sync();
    });
    connect(previous_, &QPushButton::clicked, this, [this] {
        wizard_.Previous();
        sync();
    });
    connect(cancel_, &QPushButton::clicked, this, [this] {
        // The model's result is set before the dialog closes, so it already holds mrOk or mrCancel
        // when exec returns.
        wizard_.ModalResult = mrCancel;
        reject();
    });
    connect(ok_, &QPushButton::clicked, this, [this] {
        wizard_.ModalResult = mrOk;
        accept();
    });
    // A press in either list can change the choices made, and with them whether Next and OK are
    // enabled.
    connect(replacements_, &TGroupsListBox::pressed, this, [this] { sync(); });
    connect(original_, &TGroupsListBox::pressed, this, [this] { sync(); });
    // The first sync shows the model's starting page and button states before the window appears.
    sync();
}

TfrmAvailabilityCodeWizard::~TfrmAvailabilityCodeWizard() = default;

int TfrmAvailabilityCodeWizard::ModalResult() const {
    // Any result other than Accepted reads as mrCancel.
    return result() == QDialog::Accepted ? mrOk : mrCancel;
}

void TfrmAvailabilityCodeWizard::sync() {
    // Any page other than wpWizard shows the introduction.
    noteBook_->setCurrentIndex(wizard_.Page() == TWizardPage::wpWizard ? 1 : 0);
    externalNotes_->setText(toQString(wizard_.ExternalNotes()));
    next_->setEnabled(wizard_.NextEnabled());
    ok_->setEnabled(wizard_.OKEnabled());
    // A disabled default button would leave Enter doing nothing; keep it on Next.
    next_->setDefault(true);
}

void TfrmAvailabilityCodeWizard::keyPressEvent(QKeyEvent* event) {
    // Only a plain Escape goes to the model. Escape with modifiers, and every other key, gets
    // QDialog's default handling.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        wizard_.Escape();
        event->accept();
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

// ---- TAvailabilityWizardWindows ----

TAvailabilityWizardWindows::TAvailabilityWizardWindows() : previous_(setAvailabilityWizardService(this)) {}

// Restores the service that was installed before this one, so nested instances must be destroyed
// in reverse order.
TAvailabilityWizardWindows::~TAvailabilityWizardWindows() { setAvailabilityWizardService(previous_); }

int TAvailabilityWizardWindows::ShowModal(TAvailabilityWizardModel& wizard) {
    // The window is parented to the active window and lives only for this call.
    TfrmAvailabilityCodeWizard window(wizard, QApplication::activeWindow());
    // A zero-delay timer fires only once exec's event loop is running, so OnShown sees the window
    // already shown and modal.
    if (OnShown) QTimer::singleShot(0, &window, [this, &window] { OnShown(window); });
    const int result = window.exec() == QDialog::Accepted ? mrOk : mrCancel;
    // The result is written into the model here as well, which covers closes that bypass the OK
    // and Cancel handlers.
    wizard.ModalResult = result;
    return result;
}

}  // namespace vyn
