// menu_bar.h - TMenuBar: a bar of flat buttons, one per top-level item of a menu;
// each button shows its item's caption and drops down the item's submenu. Hiding
// an item hides its button.
//
//   QMenu main;  main.addMenu("&File")->addAction("Open");
//   auto* bar = new TMenuBar(window);
//   bar->OnMenuPop = [](TMenuBar*) { ... };   // before a button's menu drops down
//   bar->SetMenu(&main);
#pragma once

#include <functional>
#include <vector>

#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <QWidget>

namespace vyn {

class TMenuBar;

/// A button of the bar, linked to one top-level menu item.
class TMenuButton : public QToolButton {
public:
    TMenuButton(TMenuBar* bar, QAction* item);
    QAction* MenuItem() const { return item_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    TMenuBar* bar_;
    QPointer<QAction> item_;
};

class TMenuBar : public QWidget {
public:
    explicit TMenuBar(QWidget* parent = nullptr);
    ~TMenuBar() override;

    QMenu* Menu() const { return menu_; }
    /// Builds one button per top-level item in item order; null removes them all.
    void SetMenu(QMenu* menu);
    const std::vector<TMenuButton*>& Buttons() const { return buttons_; }

    /// Fired (Sender the bar) when a mouse button goes down on one of the buttons,
    /// before its menu drops down.
    std::function<void(TMenuBar* sender)> OnMenuPop;

    /// The menu changed: each button follows its item's visibility and caption,
    /// then the buttons are laid out again.
    void MenuChanged();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void clearButtons();

    QPointer<QMenu> menu_;
    QObject* menuObject_ = nullptr;  // compared only: the menu may be half destroyed
    std::vector<TMenuButton*> buttons_;
    std::vector<QMetaObject::Connection> connections_;
};

}  // namespace vyn
