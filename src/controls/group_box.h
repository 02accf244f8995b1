// group_box.h - the column group box: a group box that stacks its unaligned child
// controls in one column and closes the gap a hidden control leaves.
//
//   auto* page = new TKerrowGroupBox(parent);
//   page->BeginLoading();
//   ... create the child controls at their form positions ...
//   page->ColumnInfo().SetTop(30);
//   page->ColumnInfo().SetRowGap(1);
//   page->ColumnInfo().SetEnabled(true);
//   page->Loaded();                 // hooks the children and lays them out
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QGroupBox>
#include <QPointer>

namespace vyn {

class TComponent;
class TKerrowGroupBox;

/// How a child control is aligned in its parent's client area.
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

/// One control of the column, in layout order.
struct TColumnSlot {
    bool Aligned = false;
    bool Visible = true;
    int Height = 0;
};

/// The tops the column layout gives the controls of `entries` (in layout order); no
/// value for a control that stays where it is. The first visible unaligned control
/// goes to `top`, every later visible unaligned one `rowGap` below the one before;
/// nothing moves when that first control is the last of the order.
std::vector<std::optional<int>> layoutColumn(const std::vector<TColumnSlot>& entries, int top, int rowGap);

/// The column settings of a TKerrowGroupBox; a change realigns an enabled column.
class TColumnInfo {
public:
    explicit TColumnInfo(TKerrowGroupBox* box) : box_(box) {}
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value);
    int Top() const { return top_; }
    void SetTop(int value);
    int LeftEdge() const { return leftEdge_; }
    void SetLeftEdge(int value);
    int RowGap() const { return rowGap_; }
    void SetRowGap(int value);

private:
    void changed();
    TKerrowGroupBox* box_;
    bool enabled_ = false;
    int top_ = 0, leftEdge_ = 0, rowGap_ = 0;
};

class TKerrowGroupBox : public QGroupBox {
public:
    explicit TKerrowGroupBox(QWidget* parent = nullptr);
    ~TKerrowGroupBox() override;

    TColumnInfo& ColumnInfo() { return columnInfo_; }
    std::uint16_t BorderWidth() const { return borderWidth_; }
    /// 0 to 1000; repaints, the new inset applies at the next alignment.
    void SetBorderWidth(int value);
    std::uint8_t InnerBorder() const { return innerBorder_; }
    /// 0 to 100; realigns and repaints.
    void SetInnerBorder(int value);

    void BeginLoading() { loading_ = true; }
    /// Hooks every child control in layout order and aligns them.
    void Loaded();
    bool Loading() const { return loading_; }

    /// A child's alignment; aligned children fill the client area's sides and are
    /// never moved by the column.
    TAlign ChildAlign(const QWidget* child) const;
    void SetChildAlign(QWidget* child, TAlign align);

    /// The hooked children in layout order.
    std::vector<QWidget*> LayoutOrder() const;
    /// The area the children are aligned in: the contents inset by BorderWidth and InnerBorder.
    QRect AlignRect() const;
    /// Standard alignment of the aligned children, then the column layout.
    void AlignControls();
    /// A property-changed notice given to the box goes on to each child control,
    /// in child order.
    void PropertyChanged(TComponent* notifier, int code);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void childEvent(QChildEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Hook {
        QPointer<QWidget> control;
        TAlign align = alNone;
    };
    void hook(QWidget* child);
    void unhook(QObject* child);
    void sortHooks();
    void layoutColumnControls();

    TColumnInfo columnInfo_;
    std::vector<Hook> hooks_;
    std::uint16_t borderWidth_ = 0;
    std::uint8_t innerBorder_ = 0;
    bool loading_ = false;
    bool loaded_ = false;
    bool layingOut_ = false;
    bool visibilityChanged_ = false;
};

}  // namespace vyn
