// x_page_control.h - TXPageControl: a tab widget with a flat look whose disabled
// pages cannot be chosen with the mouse or the arrow keys.
//
//   auto* pages = new TXPageControl(window);
//   pages->addTab(preview, "Preview");
//   preview->setEnabled(false);      // its tab can no longer be chosen
//   pages->SetFlat(true);
#pragma once

#include <functional>

#include <QTabWidget>

namespace vyn {

class TXPageControl : public QTabWidget {
public:
    explicit TXPageControl(QWidget* parent = nullptr);

    bool Flat() const { return flat_; }
    /// Flat: tabs at the top, the page frame's left, bottom and right edges painted over.
    void SetFlat(bool on);
    /// The tab the last mouse move or key press pointed at; -1 none.
    int RecordedTab() const { return recorded_; }
    /// Whether the user may move to the recorded tab now.
    bool CanChange() const;

    /// The window's own answer (the standard change guard); true when unset.
    std::function<bool()> OnChanging;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool flat_ = false;
    int recorded_ = -1;
};

}  // namespace vyn
