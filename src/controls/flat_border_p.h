// flat_border_p.h - frame drawing shared by the controls of this folder.
#pragma once

#include <controls/control_rules.h>
#include <controls/property_edit.h>

#include <QColor>
#include <QFrame>
#include <QPainter>
#include <QPalette>
#include <QRect>

namespace vyn::detail {

/// Draws one one-pixel frame line along the edge of `r` and shrinks `r` inside it.
inline void drawFrameLine(QPainter& painter, QRect& r, TFrameLine line, const QPalette& palette,
                          const QColor& color) {
    painter.setBrush(Qt::NoBrush);
    // A rectangle outline covers one pixel more than its size; lines take the
    // corner pixels themselves.
    const QRect edge = r.adjusted(0, 0, -1, -1);
    auto twoTone = [&](const QColor& topLeft, const QColor& bottomRight) {
        painter.setPen(topLeft);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    };
    switch (line) {
        case flBtnFace: painter.setPen(palette.color(QPalette::Button)); painter.drawRect(edge); break;
        case flColor: painter.setPen(color); painter.drawRect(edge); break;
        case flSunken: twoTone(palette.color(QPalette::Dark), palette.color(QPalette::Light)); break;
        case flRaised: twoTone(palette.color(QPalette::Light), palette.color(QPalette::Dark)); break;
    }
    r.adjust(1, 1, -1, -1);
}

/// The flat border of the property-edit family: a button-face frame, then a
/// sunken frame (fsBevel) or one in the window colour while hot or focused, else
/// in `borderColor` (fsFlat). fsCTL3D keeps the standard frame.
inline void paintFlatBorder(QPainter& painter, QRect r, TFlatStyle flat, bool hotOrFocused,
                            const QColor& borderColor, const QPalette& palette) {
    if (flat == fsCTL3D) return;
    drawFrameLine(painter, r, flBtnFace, palette, borderColor);
    if (flat == fsBevel)
        drawFrameLine(painter, r, flSunken, palette, borderColor);
    else
        drawFrameLine(painter, r, flColor, palette, hotOrFocused ? palette.color(QPalette::Base) : borderColor);
}

/// Gives a framed view the room its flat border is painted in: two pixels outside
/// the viewport, or the style's own frame for fsCTL3D. A view without a frame keeps none.
inline void applyFlatFrame(QFrame& frame, TFlatStyle flat) {
    if (frame.frameShape() == QFrame::NoFrame) return;
    if (flat == fsCTL3D) {
        frame.setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    } else {
        frame.setFrameStyle(QFrame::Box | QFrame::Plain);
        frame.setLineWidth(2);
    }
}

}  // namespace vyn::detail
