// feedback.cpp - the feedback window: one panel with its caption.
#include <shell/feedback.h>

#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace vyn {

// A frameless tool window with no title bar. The zero layout margins and the matching fixed 303 x
// 37 sizes make the single panel fill the whole window.
TfrmFeedBack::TfrmFeedBack(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName("frmFeedBack");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QLabel(kCaption, this);
    panel->setObjectName("Panel1");
    panel->setFixedSize(303, 37);
    panel->setAlignment(Qt::AlignCenter);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    QFont bold("Arial");
    bold.setPixelSize(19);
    bold.setBold(true);
    panel->setFont(bold);
    panel->setAutoFillBackground(true);
    layout->addWidget(panel);
    setFixedSize(303, 37);
    // Centring uses rect(), which already has the fixed size set above, so the final 303 x 37
    // window is what gets centred.
    if (QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
}

}  // namespace vyn
