// artwork.cpp - every picture is painted here, so the program ships no image files
// besides its desktop icon.
#include <shell/artwork.h>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace vyn {

namespace {

/// A dish antenna on its pedestal, facing up and right, its base centred at
/// `base` and `size` pixels tall.
void paintAntenna(QPainter& p, QPointF base, double size, const QColor& dish, const QColor& frame) {
    // Coordinates below are laid out for a size of 100 and scaled by size/100. A size of 190, for
    // example, scales every coordinate by 1.9.
    const double s = size / 100.0;
    // save and restore keep this antenna's translate, scale and rotate out of the caller's
    // painter, which goes on to draw other shapes and antennas.
    p.save();
    p.translate(base);
    p.scale(s, s);
    p.setRenderHint(QPainter::Antialiasing);
    // pedestal and foot
    p.setPen(Qt::NoPen);
    p.setBrush(frame);
    QPainterPath pedestal;
    pedestal.moveTo(-6, -48);
    pedestal.lineTo(-16, 0);
    pedestal.lineTo(16, 0);
    pedestal.lineTo(6, -48);
    pedestal.closeSubpath();
    p.drawPath(pedestal);
    p.drawRect(QRectF(-30, -4, 60, 6));
    // the reflector: a tilted shallow bowl
    p.translate(0, -52);
    p.rotate(-35);
    QPainterPath bowl;
    // Two quadratic curves share their end points. The outer one bulges further than the inner, so
    // the bowl is thickest in the middle and meets itself at the rims.
    bowl.moveTo(-46, -4);
    bowl.quadTo(0, 34, 46, -4);
    bowl.quadTo(0, 8, -46, -4);
    QLinearGradient shade(0, -4, 0, 24);
    shade.setColorAt(0, dish.lighter(125));
    shade.setColorAt(1, dish.darker(130));
    p.setBrush(shade);
    p.setPen(QPen(frame, 1.5));
    p.drawPath(bowl);
    // feed struts and the feed horn
    p.setPen(QPen(frame, 2.2));
    p.drawLine(QPointF(-30, 2), QPointF(0, -40));
    p.drawLine(QPointF(30, 2), QPointF(0, -40));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 60, 50));
    p.drawEllipse(QPointF(0, -42), 4, 4);
    p.restore();
}

// Scatters count dots over area using a linear congruential sequence started from seed. Each star
// takes two steps, one for x and one for y, and the second value also gives its alpha in the range
// 110..249.
void paintStars(QPainter& p, const QRect& area, int count, unsigned seed) {
    p.save();
    p.setPen(Qt::NoPen);
    unsigned x = seed;
    for (int i = 0; i < count; ++i) {
        // A fixed sequence, so the picture is the same on every start.
        x = x * 1103515245u + 12345u;
        // The low 8 bits are shifted away because they repeat with a short period in this kind of
        // sequence. The modulo needs an area wider and taller than zero.
        const int px = area.left() + static_cast<int>((x >> 8) % static_cast<unsigned>(area.width()));
        x = x * 1103515245u + 12345u;
        const int py = area.top() + static_cast<int>((x >> 8) % static_cast<unsigned>(area.height()));
        const int alpha = 110 + static_cast<int>((x >> 4) % 140u);
        p.setBrush(QColor(255, 255, 255, alpha));
        p.drawEllipse(QPointF(px, py), 0.9, 0.9);
    }
    p.restore();
}

// The pixmap is filled with transparency first, so anything the paint function leaves untouched
// stays see-through.
QPixmap painted(int w, int h, void (*paint)(QPainter&, int, int)) {
    QPixmap pixmap(w, h);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    paint(p, w, h);
    return pixmap;
}

void paintSplash(QPainter& p, int w, int h) {
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(8, 14, 38));
    sky.setColorAt(0.7, QColor(24, 52, 98));
    sky.setColorAt(1, QColor(46, 86, 130));
    p.fillRect(0, 0, w, h, sky);
    // Stars fall only in the top two thirds, above the ground drawn later. The fixed seed 7 gives
    // the same stars every time.
    paintStars(p, QRect(0, 0, w, h * 2 / 3), 90, 7u);
    // a satellite's arc
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 160, 220, 90), 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    // Arc angles are in sixteenths of a degree: the arc starts at 30 degrees and spans 120. The
    // ellipse reaches past both sides and the bottom, so only its upper curve shows.
    p.drawArc(QRectF(-w * 0.2, h * 0.1, w * 1.4, h * 1.6), 30 * 16, 120 * 16);
    // the ground
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(18, 30, 44));
    QPainterPath ground;
    ground.moveTo(0, h);
    ground.lineTo(0, h - 38);
    // The ground's top edge runs from 38 pixels above the bottom on the left to 34 on the right,
    // bowing upward between them.
    ground.quadTo(w * 0.5, h - 60, w, h - 34);
    ground.lineTo(w, h);
    ground.closeSubpath();
    p.drawPath(ground);
    // The large antenna is drawn first, so the smaller one drawn after it lies on top wherever
    // they overlap.
    paintAntenna(p, QPointF(w * 0.25, h - 46), 190, QColor(222, 230, 240), QColor(150, 166, 190));
    paintAntenna(p, QPointF(w * 0.08, h - 40), 70, QColor(180, 192, 210), QColor(110, 126, 150));
    // the program's name
    QFont title("Verdana");
    title.setPixelSize(34);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    // TextDontClip lets the 34-pixel bold title spill past its 50-pixel-high box instead of being
    // cut off.
    p.drawText(QRect(w / 2 - 20, 60, w / 2 + 10, 50), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
               "Vyn Planner");
    QFont sub("Verdana");
    sub.setPixelSize(14);
    sub.setItalic(true);
    p.setFont(sub);
    p.setPen(QColor(200, 215, 240));
    p.drawText(QRect(w / 2 - 18, 112, w / 2 + 10, 22), Qt::AlignLeft | Qt::AlignVCenter,
               "Earth Station Antenna Systems");
    p.setPen(QColor(255, 70, 60));
    p.drawText(QRect(w / 2 - 18, 134, w / 2 + 10, 22), Qt::AlignLeft | Qt::AlignVCenter, "Systems Planner");
}

void paintMain(QPainter& p, int w, int h) {
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(196, 218, 240));
    sky.setColorAt(0.75, QColor(238, 244, 250));
    sky.setColorAt(1, QColor(206, 214, 200));
    p.fillRect(0, 0, w, h, sky);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 168, 130));
    QPainterPath hill;
    hill.moveTo(0, h);
    hill.lineTo(0, h - 70);
    hill.quadTo(w * 0.6, h - 100, w, h - 64);
    hill.lineTo(w, h);
    hill.closeSubpath();
    p.drawPath(hill);
    paintAntenna(p, QPointF(w * 0.55, h - 82), 180, QColor(245, 247, 250), QColor(110, 124, 146));
    paintAntenna(p, QPointF(w * 0.13, h - 74), 80, QColor(230, 234, 240), QColor(120, 134, 156));
    // a thin frame, as the picture sits against the window's face
    p.setPen(QPen(QColor(120, 130, 150), 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel offset centres the 1-pixel pen on whole pixels, so the antialiased frame
    // stays sharp. Widths of w-1 and h-1 keep the right and bottom edges inside the pixmap.
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
}

// Draws a 16 x 16 dish on a post: red when active, blue otherwise.
void paintNode(QPainter& p, bool active) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(active ? QColor(150, 20, 20) : QColor(60, 80, 120), 1));
    p.setBrush(active ? QColor(240, 60, 50) : QColor(150, 175, 215));
    QPainterPath bowl;
    bowl.moveTo(2, 5);
    bowl.quadTo(8, 14, 14, 5);
    bowl.closeSubpath();
    p.drawPath(bowl);
    p.drawLine(QPointF(8, 9.5), QPointF(8, 15));
    p.drawLine(QPointF(5, 15), QPointF(11, 15));
    p.drawLine(QPointF(8, 9), QPointF(8, 2));
}

void paintIcon(QPainter& p, int size) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(29, 58, 102));
    // The corner radius is a sixth of the side, for example about 5.3 pixels at size 32.
    p.drawRoundedRect(QRectF(0, 0, size, size), size / 6.0, size / 6.0);
    paintAntenna(p, QPointF(size * 0.45, size * 0.88), size * 0.62, QColor(232, 238, 246), QColor(159, 179, 204));
}

}  // namespace

QPixmap splashPicture() { return painted(494, 310, paintSplash); }

QPixmap mainPicture() { return painted(230, 334, paintMain); }

// Only index 0 gives the active image; any other index, negative ones included, gives the plain
// one.
QPixmap nodeImage(int index) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    paintNode(p, index == 0);
    return pixmap;
}

QIcon programIcon() {
    QIcon icon;
    // Three sizes, 16, 32 and 64, go into the icon so it can use the closest one for each place it
    // appears. p.end() finishes painting before the pixmap is added.
    for (int size : {16, 32, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        paintIcon(p, size);
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace vyn
