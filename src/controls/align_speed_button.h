// align_speed_button.h - TAlignSpeedButton: a flat tool button that can size
// itself to its caption and be aligned in its container; ClickDown presses it
// and clicks it in one step.
//
//   auto* open = new TAlignSpeedButton(toolbar);
//   open->SetAutoEdges(3);
//   open->SetAutoWidth(true);
//   open->SetCaption("Open");       // the width follows the caption
#pragma once

#include <QPixmap>
#include <QString>
#include <QToolButton>

#include <controls/group_box.h>

namespace vyn {

class TAlignSpeedButton : public QToolButton {
public:
    explicit TAlignSpeedButton(QWidget* parent = nullptr);

    /// The Down state.
    bool ClickDown() const { return isChecked(); }
    /// Sets Down; when the button is then down, clicks it.
    void SetClickDown(bool on);
    QString TagString() const { return tagString_; }
    void SetTagString(const QString& text) { tagString_ = text; }
    int AutoEdges() const { return autoEdges_; }
    void SetAutoEdges(int edges);
    bool AutoWidth() const { return autoWidth_; }
    void SetAutoWidth(bool on);
    TAlign Align() const;
    /// Aligns the button in its container (a TKerrowPanel or TKerrowGroupBox).
    void SetAlign(TAlign align);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    /// A glyph holding `numGlyphs` images side by side; the first is shown.
    void SetGlyph(const QPixmap& glyph, int numGlyphs = 1);
    int NumGlyphs() const { return numGlyphs_; }
    int Spacing() const { return spacing_; }
    void SetSpacing(int spacing);
    int Margin() const { return margin_; }
    void SetMargin(int margin);

    /// The width AutoWidth gives the button.
    int AutoWidthValue() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void adjustWidth();

    QString tagString_;
    int autoEdges_ = 0;
    bool autoWidth_ = false;
    QPixmap glyph_;
    int numGlyphs_ = 1;
    int spacing_ = 4;
    int margin_ = -1;
};

}  // namespace vyn
