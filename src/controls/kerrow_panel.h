// kerrow_panel.h - TKerrowPanel: a panel with bevels, a border in its colour, an
// inner border that further insets its caption and its aligned children, and
// optional transparency and background erasing.
//
//   auto* message = new TKerrowPanel(page);
//   message->SetCaption("A feed system is included as part of a type approved antenna.");
//   message->SetAlignment(Qt::AlignHCenter);
//   message->SetInnerBorder(4);
#pragma once

#include <controls/group_box.h>

#include <QColor>
#include <QWidget>

namespace vyn {

enum TBevelCut { bvNone, bvLowered, bvRaised };

class TKerrowPanel : public QWidget {
public:
    explicit TKerrowPanel(QWidget* parent = nullptr);

    bool Transparent() const { return transparent_; }
    /// A transparent panel leaves what lies under it visible (no fill).
    void SetTransparent(bool on);
    int InnerBorder() const { return innerBorder_; }
    /// 0 to 100; realigns the children.
    void SetInnerBorder(int value);
    bool EraseBkGnd() const { return eraseBkGnd_; }
    /// Whether the background is erased before painting.
    void SetEraseBkGnd(bool on);

    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut cut);
    TBevelCut BevelInner() const { return bevelInner_; }
    void SetBevelInner(TBevelCut cut);
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int width);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int width);
    QColor Color() const { return color_; }
    void SetColor(const QColor& color);
    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    /// Horizontal alignment of the caption: left, right or centre.
    Qt::Alignment Alignment() const { return alignment_; }
    void SetAlignment(Qt::Alignment alignment);

    void SetChildAlign(QWidget* child, TAlign align);
    /// The area aligned children fill: the panel inset by BorderWidth and InnerBorder.
    QRect AlignRect() const;
    void AlignControls();
    /// The rectangle the caption is drawn in.
    QRect CaptionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void childEvent(QChildEvent* event) override;

private:
    bool transparent_ = false;
    int innerBorder_ = 0;
    bool eraseBkGnd_ = false;
    TBevelCut bevelOuter_ = bvRaised;
    TBevelCut bevelInner_ = bvNone;
    int bevelWidth_ = 1;
    int borderWidth_ = 0;
    QColor color_;
    QString caption_;
    Qt::Alignment alignment_ = Qt::AlignHCenter;
};

}  // namespace vyn
