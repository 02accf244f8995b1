// x_page_control.cpp - the flat page control.
#include <controls/x_page_control.h>

#include <controls/control_rules.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

#include <algorithm>

namespace vyn {

TXPageControl::TXPageControl(QWidget* parent) : QTabWidget(parent) {
    // Mouse tracking makes the tab bar send MouseMove events with no button pressed, so recorded_
    // follows the pointer. The filter lets this control see, and possibly swallow, the bar's mouse
    // and key events before the bar acts on them.
    tabBar()->setMouseTracking(true);
    tabBar()->installEventFilter(this);
}

void TXPageControl::SetFlat(bool on) {
    // Setting the same value returns early and skips the repaint.
    if (on == flat_) return;
    flat_ = on;
    // Only switching the flat look on forces the tabs to the top with rounded shape; switching it
    // off leaves position and shape as they were.
    if (flat_) {
        setTabPosition(QTabWidget::North);
        setTabShape(QTabWidget::Rounded);
    }
    update();
}

bool TXPageControl::CanChange() const {
    std::vector<bool> enabled;
    // One flag per page in tab order, so index i of the list matches tab i and recorded_ can be
    // checked against it.
    for (int i = 0; i < count(); ++i) enabled.push_back(widget(i)->isEnabled());
    // An unset OnChanging counts as true; the decision itself is made by pageChangeAllowed from
    // that answer, the recorded tab and the page flags.
    return pageChangeAllowed(!OnChanging || OnChanging(), recorded_, enabled);
}

bool TXPageControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == tabBar()) {
        switch (event->type()) {
            case QEvent::MouseMove:
                // Hovering only records the tab under the pointer; it never blocks anything.
                recorded_ = tabBar()->tabAt(static_cast<QMouseEvent*>(event)->position().toPoint());
                break;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick: {
                recorded_ = tabBar()->tabAt(static_cast<QMouseEvent*>(event)->position().toPoint());
                // A press on empty bar space (-1) or on the current tab passes through; only a
                // press that would change the page is checked, and returning true swallows it so
                // the bar never switches.
                if (recorded_ >= 0 && recorded_ != currentIndex() && !CanChange()) return true;
                break;
            }
            case QEvent::KeyPress: {
                const int key = static_cast<QKeyEvent*>(event)->key();
                // Only Left and Right are told apart; every other key is tkOther, and
                // recordedTabForKey turns the key, current index and count into the tab the key
                // would select.
                const TTabKey tabKey = key == Qt::Key_Left ? tkLeft : key == Qt::Key_Right ? tkRight : tkOther;
                recorded_ = recordedTabForKey(tabKey, currentIndex(), count());
                // Then the standard key handling runs, unless the change is refused.
                if (recorded_ >= 0 && !CanChange()) return true;
                break;
            }
            default: break;
        }
    }
    // Events that are not swallowed, and all events of other watched objects, go on to the base
    // filter.
    return QTabWidget::eventFilter(watched, event);
}

void TXPageControl::paintEvent(QPaintEvent* event) {
    QTabWidget::paintEvent(event);
    // Only the flat look paints over the frame, and with no pages there is no page area to frame.
    if (!flat_ || count() == 0) return;
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    const QRect pane = style()->subElementRect(QStyle::SE_TabWidgetTabPane, &option, this);
    QWidget* page = currentWidget();
    // With no current page, the page area is taken as the pane shrunk by 2 pixels on each side.
    const QRect client = page ? QRect(page->mapTo(this, QPoint(0, 0)), page->size()) : pane.adjusted(2, 2, -2, -2);
    // The frame's left, bottom and right edges (between the pages and the frame's
    // outside), from 4 pixels above the page area down; the line under the tabs stays.
    QPainter painter(this);
    const QColor face = palette().color(QPalette::Button);
    // The strips start at the later of pane.top + 1 and 4 pixels above the page. With pane top 30
    // and page top 32 they start at 31, so the line at pane.top under the tabs stays visible.
    const int top = std::max(pane.top() + 1, client.top() - 4);
    painter.fillRect(QRect(QPoint(pane.left(), top), QPoint(client.left() - 1, pane.bottom())), face);
    painter.fillRect(QRect(QPoint(client.right() + 1, top), QPoint(pane.right(), pane.bottom())), face);
    // The bottom strip spans the whole pane width, so it also covers both lower corners.
    painter.fillRect(QRect(QPoint(pane.left(), client.bottom() + 1), QPoint(pane.right(), pane.bottom())), face);
}

}  // namespace vyn
