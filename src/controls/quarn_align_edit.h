// quarn_align_edit.h - TQuarnAlignEdit: a line edit that can be aligned in its
// container and draws a flat frame (a button-face line around a thin sunken one).
#pragma once

#include <QLineEdit>

#include <controls/group_box.h>

namespace vyn {

class TQuarnAlignEdit : public QLineEdit {
public:
    explicit TQuarnAlignEdit(QWidget* parent = nullptr);

    TAlign Align() const;
    void SetAlign(TAlign align);
    bool Flat() const { return flat_; }
    void SetFlat(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool flat_ = true;
};

}  // namespace vyn
