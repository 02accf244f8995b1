// align_speed_button.cpp - the self-sizing speed button.
#include <controls/align_speed_button.h>

#include <controls/align_p.h>
#include <controls/control_rules.h>
#include <controls/kerrow_panel.h>

#include <QEvent>

namespace vyn {

// Implements a checkable flat tool button whose width can follow its caption, glyph, spacing and
// margin. Each setter that changes one of those inputs calls adjustWidth, and so does a font
// change. adjustWidth resizes the button only while AutoWidth is on, taking the width from
// autoButtonWidth. Alignment is handed to a TKerrowPanel or TKerrowGroupBox parent when there is
// one; otherwise it is stored as a widget property that Align reads back.
TAlignSpeedButton::TAlignSpeedButton(QWidget* parent) : QToolButton(parent) {
    setAutoRaise(true);
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

void TAlignSpeedButton::SetClickDown(bool on) {
    setChecked(on);
    // The click is emitted whenever the button ends up checked, even if it was checked already;
    // turning it off emits nothing.
    if (isChecked()) emit clicked(true);
}

void TAlignSpeedButton::SetAutoEdges(int edges) {
    autoEdges_ = edges;
    adjustWidth();
}

void TAlignSpeedButton::SetAutoWidth(bool on) {
    autoWidth_ = on;
    adjustWidth();
}

TAlign TAlignSpeedButton::Align() const { return detail::childAlign(this); }

void TAlignSpeedButton::SetAlign(TAlign align) {
    // A panel or group box parent handles the alignment itself; with any other parent the value is
    // only stored on the button.
    if (auto* panel = dynamic_cast<TKerrowPanel*>(parentWidget())) {
        panel->SetChildAlign(this, align);
    } else if (auto* box = dynamic_cast<TKerrowGroupBox*>(parentWidget())) {
        box->SetChildAlign(this, align);
    } else {
        setProperty(detail::kAlignProperty, static_cast<int>(align));
    }
}

void TAlignSpeedButton::SetCaption(const QString& caption) {
    setText(caption);
    adjustWidth();
}

void TAlignSpeedButton::SetGlyph(const QPixmap& glyph, int numGlyphs) {
    glyph_ = glyph;
    // At least one image, so the width division below never divides by zero; a 48-pixel strip of 3
    // images shows its first 16 pixels.
    numGlyphs_ = std::max(1, numGlyphs);
    if (glyph_.isNull()) {
        setIcon(QIcon());
    } else {
        const int w = glyph_.width() / numGlyphs_;
        setIcon(QIcon(glyph_.copy(0, 0, w, glyph_.height())));
        setIconSize(QSize(w, glyph_.height()));
    }
    adjustWidth();
}

void TAlignSpeedButton::SetSpacing(int spacing) {
    spacing_ = spacing;
    adjustWidth();
}

void TAlignSpeedButton::SetMargin(int margin) {
    margin_ = margin;
    adjustWidth();
}

int TAlignSpeedButton::AutoWidthValue() const {
    return autoButtonWidth(fontMetrics().horizontalAdvance(text()), glyph_.isNull() ? 0 : glyph_.width(),
                           numGlyphs_, spacing_, margin_, autoEdges_);
}

void TAlignSpeedButton::adjustWidth() {
    if (!autoWidth_) return;
    const int width = AutoWidthValue();
    // Clearing the minimum width first lets resize shrink the button below a minimum set earlier.
    setMinimumWidth(0);
    resize(width, height());
}

void TAlignSpeedButton::changeEvent(QEvent* event) {
    QToolButton::changeEvent(event);
    // The caption's width comes from the font metrics, so a new font changes the automatic width.
    if (event->type() == QEvent::FontChange) adjustWidth();
}

}  // namespace vyn
