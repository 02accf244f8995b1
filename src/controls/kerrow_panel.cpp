// kerrow_panel.cpp - the panel with an inner border.
#include <controls/kerrow_panel.h>

#include <controls/align_p.h>

#include <QChildEvent>
#include <QPainter>
#include <qdrawutil.h>

#include <algorithm>

namespace vyn {

TKerrowPanel::TKerrowPanel(QWidget* parent) : QWidget(parent) {
    // The fill and border colour start as the palette's button colour; the widget does not fill
    // itself unless EraseBkGnd is turned on.
    color_ = palette().color(QPalette::Button);
    setAutoFillBackground(false);
}

void TKerrowPanel::SetTransparent(bool on) {
    transparent_ = on;
    update();
}

void TKerrowPanel::SetInnerBorder(int value) {
    // Out-of-range values are clamped, e.g. 150 becomes 100 and -3 becomes 0.
    innerBorder_ = std::clamp(value, 0, 100);
    // The inset changes, so the children are realigned before the repaint.
    AlignControls();
    update();
}

void TKerrowPanel::SetEraseBkGnd(bool on) {
    eraseBkGnd_ = on;
    // Erasing is the window system filling the background before painting.
    setAutoFillBackground(on);
    update();
}

void TKerrowPanel::SetBevelOuter(TBevelCut cut) {
    bevelOuter_ = cut;
    AlignControls();
    update();
}

void TKerrowPanel::SetBevelInner(TBevelCut cut) {
    bevelInner_ = cut;
    AlignControls();
    update();
}

void TKerrowPanel::SetBevelWidth(int width) {
    // A bevel is at least 1 pixel wide; a border width below 0 is raised to 0 below.
    bevelWidth_ = std::max(1, width);
    AlignControls();
    update();
}

void TKerrowPanel::SetBorderWidth(int width) {
    borderWidth_ = std::max(0, width);
    AlignControls();
    update();
}

void TKerrowPanel::SetColor(const QColor& color) {
    color_ = color;
    update();
}

void TKerrowPanel::SetCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void TKerrowPanel::SetAlignment(Qt::Alignment alignment) {
    // Only the horizontal bits are kept; paintEvent always centres the caption vertically.
    alignment_ = alignment & Qt::AlignHorizontal_Mask;
    update();
}

void TKerrowPanel::SetChildAlign(QWidget* child, TAlign align) {
    // The alignment is kept as an int property on the child, under detail::kAlignProperty, before
    // the children are realigned.
    child->setProperty(detail::kAlignProperty, static_cast<int>(align));
    AlignControls();
}

QRect TKerrowPanel::AlignRect() const {
    // The standard panel aligns inside its bevels; the inner border adds to BorderWidth.
    int inset = borderWidth_ + innerBorder_;
    if (bevelOuter_ != bvNone) inset += bevelWidth_;
    if (bevelInner_ != bvNone) inset += bevelWidth_;
    return rect().adjusted(inset, inset, -inset, -inset);
}

void TKerrowPanel::AlignControls() { detail::alignChildren(this, AlignRect()); }

// paintEvent reaches the same rectangle by its own steps: outer bevel, border, inner bevel, then
// inner border.
QRect TKerrowPanel::CaptionRect() const { return AlignRect(); }

void TKerrowPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    AlignControls();
}

void TKerrowPanel::childEvent(QChildEvent* event) {
    QWidget::childEvent(event);
    // A new child is aligned once it is polished, and removing a child realigns the rest.
    if (event->type() == QEvent::ChildPolished || event->type() == QEvent::ChildRemoved) AlignControls();
}

void TKerrowPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect r = rect();
    // Each bevel is drawn around the current r, then r shrinks by the bevel width, so the outer
    // bevel, the border and the inner bevel nest inward in that order.
    auto bevel = [&](TBevelCut cut) {
        if (cut == bvNone) return;
        qDrawShadePanel(&painter, r, palette(), cut == bvLowered, bevelWidth_, nullptr);
        r.adjust(bevelWidth_, bevelWidth_, -bevelWidth_, -bevelWidth_);
    };
    bevel(bevelOuter_);
    if (borderWidth_ > 0) {
        // The border is a frame in the panel's colour.
        const int b = borderWidth_;
        // Four strips b wide: top, bottom, left, right; bottom() and right() are inclusive, hence
        // the +1.
        painter.fillRect(QRect(r.left(), r.top(), r.width(), b), color_);
        painter.fillRect(QRect(r.left(), r.bottom() + 1 - b, r.width(), b), color_);
        painter.fillRect(QRect(r.left(), r.top(), b, r.height()), color_);
        painter.fillRect(QRect(r.right() + 1 - b, r.top(), b, r.height()), color_);
        r.adjust(b, b, -b, -b);
    }
    bevel(bevelInner_);
    // A transparent panel still draws its bevels and border and only skips the inner fill.
    if (!transparent_) painter.fillRect(r, color_);
    if (caption_.isEmpty()) return;
    r.adjust(innerBorder_, innerBorder_, -innerBorder_, -innerBorder_);
    painter.setFont(font());
    // A disabled panel draws its caption in the disabled colour group.
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    QString text = caption_;
    // Tabs are shown as eight spaces, since the caption is drawn as one line.
    text.replace('\t', QStringLiteral("        "));
    painter.drawText(r, static_cast<int>(alignment_ | Qt::AlignVCenter | Qt::TextSingleLine), text);
}

}  // namespace vyn
