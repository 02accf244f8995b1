// flat_tree_widget.h - TFlatTreeWidget: a tree widget that paints its own flat
// frame, in the hot style while the mouse is over it or it has the focus. The
// list view and the category tree share it.
#pragma once

#include <controls/property_edit.h>

#include <QColor>
#include <QTreeWidget>

namespace vyn {

class TFlatTreeWidget : public QTreeWidget {
public:
    explicit TFlatTreeWidget(QWidget* parent = nullptr);

    TFlatStyle Flat() const { return flat_; }
    void SetFlat(TFlatStyle flat);
    QColor BorderColor() const { return borderColor_; }
    void SetBorderColor(const QColor& color);
    bool Hot() const { return hot_; }

protected:
    /// False while the owner is loading: a colour change then waits for the next paint.
    virtual bool repaintAllowed() const { return true; }
    /// Whether leaving with the mouse repaints the frame at once.
    bool repaintOnLeave_ = true;

    bool event(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    TFlatStyle flat_ = fsFlat;
    QColor borderColor_;
    bool hot_ = false;
};

}  // namespace vyn
