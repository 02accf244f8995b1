// ei_db_edit.cpp - the bordered data-aware edit.
#include <controls/ei_db_edit.h>

#include <controls/flat_border_p.h>

#include <QPainter>

namespace vyn {

// Every setter calls this even when the value is unchanged, and Assign calls it once for all four
// fields.
void TEIBorder::changed() {
    if (OnChange) OnChange();
}

void TEIBorder::SetColor(const QColor& color) {
    color_ = color;
    changed();
}

void TEIBorder::SetFlat(bool on) {
    flat_ = on;
    changed();
}

void TEIBorder::SetFocused(TBorderStyle style) {
    focused_ = style;
    changed();
}

void TEIBorder::SetUnFocused(TBorderStyle style) {
    unFocused_ = style;
    changed();
}

void TEIBorder::Assign(const TEIBorder& source) {
    color_ = source.color_;
    flat_ = source.flat_;
    focused_ = source.focused_;
    unFocused_ = source.unFocused_;
    changed();
}

// SetColor runs before OnChange is assigned, so construction triggers no update; after this, each
// border change repaints the edit.
TEIDbEdit::TEIDbEdit(QWidget* parent) : TDbEdit(parent) {
    border_.SetColor(palette().color(QPalette::Base));
    border_.OnChange = [this] { update(); };
}

// Clearing OnChange stops the lambda that captures this from ever running once the edit is being
// destroyed.
TEIDbEdit::~TEIDbEdit() { border_.OnChange = nullptr; }

TBorderStyle TEIDbEdit::StyleInUse() const {
    return borderStyleInUse(border_.Focused(), border_.UnFocused(), border_.Flat(), false, hasFocus(), hot_);
}

void TEIDbEdit::paintEvent(QPaintEvent* event) {
    TDbEdit::paintEvent(event);
    // Only an edit with the single border gets the painted frame.
    if (!hasFrame()) return;
    ++framePaints_;
    QPainter painter(this);
    QRect r = rect();
    // Each drawFrameLine call shrinks r by one pixel, so every following line is drawn inside the
    // previous one.
    for (TFrameLine line : borderFrameLines(StyleInUse()))
        detail::drawFrameLine(painter, r, line, palette(), border_.Color());
}

void TEIDbEdit::enterEvent(QEnterEvent* event) {
    TDbEdit::enterEvent(event);
    // hot_ feeds StyleInUse, so entering and leaving repaint the frame in the matching style.
    hot_ = true;
    update();
}

void TEIDbEdit::leaveEvent(QEvent* event) {
    TDbEdit::leaveEvent(event);
    hot_ = false;
    update();
}

void TEIDbEdit::focusInEvent(QFocusEvent* event) {
    TDbEdit::focusInEvent(event);
    update();
}

void TEIDbEdit::focusOutEvent(QFocusEvent* event) {
    TDbEdit::focusOutEvent(event);
    update();
}

void TEIDbEdit::resizeEvent(QResizeEvent* event) {
    TDbEdit::resizeEvent(event);
    update();
}

}  // namespace vyn
