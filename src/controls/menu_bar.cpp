// menu_bar.cpp - the bar of menu buttons.
#include <controls/menu_bar.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>

namespace vyn {

// Each button is flat, takes no focus, shows only text and opens its menu at once on press.
TMenuButton::TMenuButton(TMenuBar* bar, QAction* item) : QToolButton(bar), bar_(bar), item_(item) {
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setPopupMode(QToolButton::InstantPopup);
    // A menu bar's items carry no drop-down arrow.
    setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0px; }"));
    setText(item->text());
    // An item without a submenu gets a button with no menu.
    if (item->menu()) setMenu(item->menu());
    setVisible(item->isVisible());
}

void TMenuButton::mousePressEvent(QMouseEvent* event) {
    // OnMenuPop runs before the base handler, which for an instant popup opens the menu.
    if (bar_->OnMenuPop) bar_->OnMenuPop(bar_);
    QToolButton::mousePressEvent(event);
}

TMenuBar::TMenuBar(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The trailing stretch keeps the buttons packed at the left; they are inserted before it.
    layout->addStretch(1);
}

TMenuBar::~TMenuBar() {
    for (const auto& c : connections_) disconnect(c);
    if (menu_) menu_->removeEventFilter(this);
}

void TMenuBar::clearButtons() {
    for (const auto& c : connections_) disconnect(c);
    connections_.clear();
    // The connections are cut first, so no action change reaches MenuChanged while buttons are
    // being deleted.
    for (TMenuButton* b : buttons_) delete b;
    buttons_.clear();
}

void TMenuBar::SetMenu(QMenu* menu) {
    // The filter comes off the old menu before the buttons are rebuilt for the new one.
    if (menu_) menu_->removeEventFilter(this);
    clearButtons();
    menu_ = menu;
    menuObject_ = menu;
    if (!menu_) return;
    // Items added or removed later count as changes of the menu.
    menu_->installEventFilter(this);
    auto* box = static_cast<QHBoxLayout*>(layout());
    for (QAction* item : menu_->actions()) {
        // Separators get no button.
        if (item->isSeparator()) continue;
        auto* button = new TMenuButton(this, item);
        button->setFont(font());
        // Inserting at the current button count keeps menu order and stays ahead of the stretch.
        box->insertWidget(static_cast<int>(buttons_.size()), button);
        buttons_.push_back(button);
        // A change to any item refreshes all the buttons.
        connections_.push_back(connect(item, &QAction::changed, this, [this] { MenuChanged(); }));
    }
}

// Text and visibility are copied from each button's item; this adds no button and removes none.
void TMenuBar::MenuChanged() {
    for (TMenuButton* b : buttons_) {
        QAction* item = b->MenuItem();
        // A button whose item is gone is hidden.
        if (!item) {
            b->setVisible(false);
            continue;
        }
        b->setText(item->text());
        b->setVisible(item->isVisible());
    }
    // Invalidating and then activating lays the bar out at once, so hidden buttons' space closes
    // immediately.
    layout()->invalidate();
    layout()->activate();
}

void TMenuBar::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Buttons follow the bar's font.
    if (event->type() == QEvent::FontChange)
        for (TMenuButton* b : buttons_) b->setFont(font());
}

bool TMenuBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == menuObject_ && (event->type() == QEvent::ActionAdded || event->type() == QEvent::ActionRemoved ||
                             event->type() == QEvent::ActionChanged))
        MenuChanged();
    // The event is passed on, never consumed here.
    return QWidget::eventFilter(watched, event);
}

}  // namespace vyn
