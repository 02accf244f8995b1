// about_box.cpp - the about box.
#include <shell/about_box.h>

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <container/data_container.h>
#include <shell/artwork.h>

namespace vyn {

// Counts in matched_ how many keys of the Alt+T, E, A, M sequence have matched so far. Only
// presses made with Alt held can move it forward.
bool TCreditsKeys::Key(int key, bool alt) {
    static constexpr int kSequence[] = {Qt::Key_T, Qt::Key_E, Qt::Key_A, Qt::Key_M};
    // Alt, Shift and the like arrive as keys of their own; they neither count nor break the sequence.
    if (key == Qt::Key_Alt || key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Meta) return false;
    // A key typed without Alt starts the count over, so all four keys must be typed with Alt held.
    if (!alt) {
        matched_ = 0;
        return false;
    }
    if (key == kSequence[matched_]) {
        // After the fourth match the count goes back to zero, so typing the sequence again shows
        // the credits again.
        if (++matched_ == 4) {
            matched_ = 0;
            return true;
        }
        return false;
    }
    // A wrong key that is itself the first of the sequence counts as a fresh start. For example,
    // Alt+T, Alt+T, Alt+E, Alt+A, Alt+M: the second T resets the count to 1, and the sequence then
    // completes.
    matched_ = key == kSequence[0] ? 1 : 0;
    return false;
}

TfrmAbout::TfrmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName("frmAbout");
    // Naming the program as its display name does keeps the window system from
    // adding that name to the title a second time.
    setWindowTitle(QStringLiteral("About ") + kApplicationTitle);
    setFixedSize(321, 183);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* strip = new QFrame(this);
    strip->setObjectName("Panel1");
    strip->setGeometry(0, 0, 65, 183);
    strip->setAutoFillBackground(true);
    QPalette shadow = strip->palette();
    shadow.setColor(QPalette::Window, palette().color(QPalette::Dark));
    strip->setPalette(shadow);

    auto* icon = new QLabel(strip);
    icon->setObjectName("ProgramIcon");
    icon->setGeometry(16, 16, 32, 32);
    icon->setPixmap(programIcon().pixmap(32, 32));

    title_ = new QLabel(kApplicationTitle, this);
    title_->setObjectName("ProductName");
    QFont big = title_->font();
    big.setPixelSize(18);
    big.setBold(true);
    title_->setFont(big);
    title_->setGeometry(80, 16, 230, 26);

    auto* line = new QLabel("Earth station antenna planning and quotations", this);
    line->setObjectName("Comments");
    line->setWordWrap(true);
    line->setGeometry(80, 48, 230, 34);

    auto* link = new QLabel(this);
    link->setObjectName("WebLink");
    link->setText("<a href=\"https://www.kerrow-antennas.example/\">www.kerrow-antennas.example</a>");
    link->setTextFormat(Qt::RichText);
    link->setOpenExternalLinks(true);
    link->setGeometry(80, 88, 230, 20);

    ok_ = new QPushButton("&OK", this);
    ok_->setObjectName("OKButton");
    ok_->setDefault(true);
    // The button sits 10 pixels in from the right and 11 from the bottom. Its left edge is 321-85
    // = 236, so it ends at 311; its top is 183-36 = 147, so it ends at 172.
    ok_->setGeometry(321 - 85, 183 - 36, 75, 25);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    credits_ = new QFrame(this);
    credits_->setObjectName("CreditsPanel");
    // The panel covers everything right of the strip down to 44 pixels above the bottom. Its
    // height is 139, which ends above the button's top at 147, so OK stays visible and clickable
    // while the credits show.
    credits_->setGeometry(65, 0, 321 - 65, 183 - 44);
    credits_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    credits_->setAutoFillBackground(true);
    auto* names = new QLabel(credits_);
    names->setObjectName("Credits");
    names->setText("<b>The Vyn Planner team</b><br>"
                   "Planner rules and catalogs: Kerrow sales engineering<br>"
                   "Product database and pricing: Kerrow order desk<br>"
                   "Program: the Kerrow software group");
    names->setTextFormat(Qt::RichText);
    names->setWordWrap(true);
    names->setAlignment(Qt::AlignCenter);
    // The label fills the panel less a 6-pixel border on each side, so the panel's geometry must
    // be set before this line.
    names->setGeometry(6, 6, credits_->width() - 12, credits_->height() - 12);
    credits_->hide();

    // The dialog is centred on the screen's available area; this is skipped when the dialog has no
    // screen.
    if (QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
}

void TfrmAbout::keyPressEvent(QKeyEvent* event) {
    // The event is consumed only when Key reports the sequence complete. Every other key goes to
    // QDialog, so Enter and Escape still close the dialog.
    if (keys_.Key(event->key(), event->modifiers().testFlag(Qt::AltModifier))) {
        credits_->show();
        credits_->raise();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Hiding the credits on every close means a dialog shown again opens without them.
void TfrmAbout::done(int result) {
    credits_->hide();
    QDialog::done(result);
}

}  // namespace vyn
