// ei_db_edit.h - TEIDbEdit: the data-aware edit with a Border that paints the
// control's frame itself, in one style while focused or hot and another otherwise.
//
//   auto* company = new TEIDbEdit(page);
//   company->setDataSource(&contactSource);  company->setDataField("CompanyName");
//   company->Border().SetFocused(bsBevel);  company->Border().SetUnFocused(bsBevel);
#pragma once

#include <functional>

#include <controls/control_rules.h>
#include <controls/db_edit.h>

#include <QColor>

namespace vyn {

/// The border settings; every change repaints the edit.
class TEIBorder {
public:
    QColor Color() const { return color_; }
    void SetColor(const QColor& color);
    bool Flat() const { return flat_; }
    void SetFlat(bool on);
    TBorderStyle Focused() const { return focused_; }
    void SetFocused(TBorderStyle style);
    TBorderStyle UnFocused() const { return unFocused_; }
    void SetUnFocused(TBorderStyle style);
    void Assign(const TEIBorder& source);

    std::function<void()> OnChange;

private:
    void changed();
    QColor color_{Qt::white};
    bool flat_ = false;
    TBorderStyle focused_ = bsCtl3D;
    TBorderStyle unFocused_ = bsFlat;
};

class TEIDbEdit : public TDbEdit {
    Q_OBJECT
public:
    explicit TEIDbEdit(QWidget* parent = nullptr);
    ~TEIDbEdit() override;

    TEIBorder& Border() { return border_; }
    const TEIBorder& Border() const { return border_; }
    bool Hot() const { return hot_; }
    /// The style the frame is painted in now.
    TBorderStyle StyleInUse() const;
    /// How many times the frame was painted (each repaint of the edit).
    int FramePaints() const { return framePaints_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TEIBorder border_;
    bool hot_ = false;
    int framePaints_ = 0;
};

}  // namespace vyn
