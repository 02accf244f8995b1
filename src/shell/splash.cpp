// splash.cpp - the splash window.
#include <shell/splash.h>

#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

#include <container/data_container.h>
#include <controls/qt_text.h>
#include <framework/base/platform.h>
#include <shell/artwork.h>

namespace vyn {

// A frameless splash window: a picture, one text line and a meter, stacked with no spacing inside
// a one-pixel margin.
TfrmVynSplash::TfrmVynSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName("frmVynSplash");
    setWindowTitle("Vyn System Planner");
    // The picture covers the window; nothing is erased under it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);

    auto* layout = new QVBoxLayout(this);
    // A one-pixel black border around the client area.
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);

    picture_ = new QLabel(this);
    picture_->setObjectName("Image1");
    // The three heights add up to kClientHeight: 310 + 13 + 15 = 338, at the width kClientWidth,
    // 494. With the one-pixel margins the window is 496 x 340.
    picture_->setFixedSize(494, 310);
    picture_->setPixmap(splashPicture());
    layout->addWidget(picture_);

    label_ = new QLabel(this);
    label_->setObjectName("Label1");
    label_->setFixedSize(494, 13);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The label paints its own white strip over the black window background.
    label_->setAutoFillBackground(true);
    QPalette labelColors = label_->palette();
    labelColors.setColor(QPalette::Window, Qt::white);
    labelColors.setColor(QPalette::WindowText, Qt::black);
    label_->setPalette(labelColors);
    QFont small = label_->font();
    small.setPixelSize(11);
    label_->setFont(small);
    layout->addWidget(label_);

    meter_ = new QProgressBar(this);
    meter_->setObjectName("ProgressBar1");
    meter_->setFixedSize(494, 15);
    meter_->setMinimum(0);
    meter_->setMaximum(100);
    meter_->setValue(0);
    meter_->setTextVisible(false);
    meter_->setStyleSheet("QProgressBar { border: 0; background: #1a1a1a; }"
                          "QProgressBar::chunk { background: #2f6fd0; }");
    layout->addWidget(meter_);

    // Sizes itself to its content.
    setFixedSize(kClientWidth + 2, kClientHeight + 2);
    if (QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
}

void TfrmVynSplash::ListStart(const std::string& fileName, int fileNo, int files) {
    // The text comes from listStartText, and the meter starts again at 0. The label is repainted
    // at once instead of waiting for the event loop, which the loading keeps busy.
    label_->setText(toQString(listStartText(fileName, fileNo, files)));
    meter_->setValue(0);
    label_->repaint();
    Platform().processMessages();
}

void TfrmVynSplash::Status(int number, int count) {
    // Only the meter is set and repainted; unlike ListStart, no pending events run here.
    meter_->setValue(listStatusPercent(number, count));
    meter_->repaint();
}

void TfrmVynSplash::paintEvent(QPaintEvent*) {
    // Fills the whole window black. The children cover everything but the one-pixel margin, which
    // remains as the border.
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
}

}  // namespace vyn
