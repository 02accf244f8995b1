// quarn_align_edit.cpp - the aligned flat edit.
#include <controls/quarn_align_edit.h>

#include <controls/align_p.h>
#include <controls/flat_border_p.h>
#include <controls/kerrow_panel.h>

namespace vyn {

TQuarnAlignEdit::TQuarnAlignEdit(QWidget* parent) : QLineEdit(parent) {}

TAlign TQuarnAlignEdit::Align() const { return detail::childAlign(this); }

// A TKerrowPanel or TKerrowGroupBox parent takes the alignment itself; under any other parent the
// value is only kept as a dynamic property of the edit.
void TQuarnAlignEdit::SetAlign(TAlign align) {
    if (auto* panel = dynamic_cast<TKerrowPanel*>(parentWidget())) {
        panel->SetChildAlign(this, align);
    } else if (auto* box = dynamic_cast<TKerrowGroupBox*>(parentWidget())) {
        box->SetChildAlign(this, align);
    } else {
        setProperty(detail::kAlignProperty, static_cast<int>(align));
    }
}

void TQuarnAlignEdit::SetFlat(bool on) {
    flat_ = on;
    update();
}

void TQuarnAlignEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    // The flat frame is painted over the standard one only when the edit has a frame and flat is
    // on: a button-face line, then a sunken one.
    if (!hasFrame() || !flat_) return;
    QPainter painter(this);
    QRect r = rect();
    detail::drawFrameLine(painter, r, flBtnFace, palette(), QColor());
    detail::drawFrameLine(painter, r, flSunken, palette(), QColor());
}

void TQuarnAlignEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    // Repaints the whole edit so a frame drawn at the old size does not linger.
    update();
}

}  // namespace vyn
