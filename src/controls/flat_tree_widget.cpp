// flat_tree_widget.cpp - the flat frame of the tree and list views.
#include <controls/flat_tree_widget.h>

#include <controls/flat_border_p.h>

#include <QEvent>
#include <QPainter>

namespace vyn {

// Applies the default fsFlat frame: a plain 2-pixel box, unless the frame shape is NoFrame.
TFlatTreeWidget::TFlatTreeWidget(QWidget* parent) : QTreeWidget(parent) { detail::applyFlatFrame(*this, flat_); }

void TFlatTreeWidget::SetFlat(TFlatStyle flat) {
    // An unchanged style returns early; a new one reapplies the frame room before repainting.
    if (flat == flat_) return;
    flat_ = flat;
    detail::applyFlatFrame(*this, flat_);
    update();
}

void TFlatTreeWidget::SetBorderColor(const QColor& color) {
    if (color == borderColor_) return;
    borderColor_ = color;
    // When repaintAllowed is false, the new colour waits for the next paint.
    if (repaintAllowed()) update();
}

bool TFlatTreeWidget::event(QEvent* e) {
    // The base class paints first; the border is then drawn on the widget itself over its frame
    // area. A frame width of 0 skips it.
    const bool handled = QTreeWidget::event(e);
    // The frame belongs to the view itself (the rows are drawn on the viewport).
    if (e->type() == QEvent::Paint && frameWidth() > 0) {
        QPainter painter(this);
        detail::paintFlatBorder(painter, rect(), flat_, hot_ || hasFocus(), borderColor_, palette());
    }
    return handled;
}

void TFlatTreeWidget::enterEvent(QEnterEvent* e) {
    QTreeWidget::enterEvent(e);
    hot_ = true;
    update();
}

void TFlatTreeWidget::leaveEvent(QEvent* e) {
    QTreeWidget::leaveEvent(e);
    hot_ = false;
    // Subclasses can clear repaintOnLeave_ to keep the hot frame until some other repaint happens.
    if (repaintOnLeave_) update();
}

void TFlatTreeWidget::focusInEvent(QFocusEvent* e) {
    QTreeWidget::focusInEvent(e);
    update();
}

void TFlatTreeWidget::focusOutEvent(QFocusEvent* e) {
    QTreeWidget::focusOutEvent(e);
    // Losing focus also clears hot_, so the frame drops back to the border colour.
    hot_ = false;
    update();
}

}  // namespace vyn
