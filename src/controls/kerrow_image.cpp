// kerrow_image.cpp - the antenna picture.
#include <controls/kerrow_image.h>

#include <controls/control_rules.h>
#include <controls/qt_text.h>
#include <framework/base/format.h>

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace vyn {

// The rules object reaches this widget only through these two callbacks: a file it names is loaded
// with LoadFromFile, and a clear request goes to ClearPicture.
TKerrowImage::TKerrowImage(QWidget* parent) : QWidget(parent) {
    rules_.OnLoadPicture = [this](const std::string& fileName) { LoadFromFile(fileName); };
    rules_.OnClearPicture = [this] { ClearPicture(); };
}

TKerrowImage::~TKerrowImage() {
    // The rules member is destroyed after this body runs, so emptying the callbacks first leaves
    // it holding no lambda bound to this widget while it is torn down.
    rules_.OnLoadPicture = nullptr;
    rules_.OnClearPicture = nullptr;
}

void TKerrowImage::LoadFromFile(const std::string& fileName) {
    const QString name = toQString(fileName);
    // The extension says what the file holds, as the picture loader expects.
    QImageReader reader(name, QFileInfo(name).suffix().toLower().toLatin1());
    // With content sniffing off, a file whose bytes don't match its extension fails to read
    // instead of being decoded under another format.
    reader.setDecideFormatFromContent(false);
    QImage image = reader.read();
    // Throwing here leaves picture_ and loads_ untouched, so the previous picture stays shown.
    if (image.isNull())
        throw EInvalidGraphic("Cannot load the picture \"" + fileName + "\": " + fromQString(reader.errorString()));
    picture_ = QPixmap::fromImage(std::move(image));
    // Only successful reads reach this count.
    ++loads_;
    update();
}

void TKerrowImage::ClearPicture() {
    // Clearing an already empty picture skips the repaint.
    if (picture_.isNull()) return;
    picture_ = QPixmap();
    update();
}

void TKerrowImage::SetStretch(bool on) {
    stretch_ = on;
    update();
}

void TKerrowImage::SetProportional(bool on) {
    proportional_ = on;
    update();
}

void TKerrowImage::SetCenter(bool on) {
    center_ = on;
    update();
}

// Without a picture the hint is a fixed 105 by 105 square; otherwise it is the picture's own pixel
// size.
QSize TKerrowImage::sizeHint() const { return picture_.isNull() ? QSize(105, 105) : picture_.size(); }

void TKerrowImage::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The target rectangle comes from the widget size, the picture size and the stretch,
    // proportional and center flags; drawPixmap scales the picture into it, smoothly because of
    // the render hint.
    const TPictureRect r = pictureRect(width(), height(), picture_.width(), picture_.height(), stretch_,
                                       proportional_, center_);
    painter.drawPixmap(QRect(r.Left, r.Top, r.Width, r.Height), picture_);
}

}  // namespace vyn
