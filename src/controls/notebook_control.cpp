// notebook_control.cpp - the notebook link.
#include <controls/notebook_control.h>

namespace vyn {

// Returns empty both when the notebook has been destroyed (the QPointer then reads null) and when
// it has no current page.
QString TNoteBookControl::ActivePage() const {
    if (!noteBook_ || !noteBook_->currentWidget()) return {};
    return noteBook_->currentWidget()->objectName();
}

void TNoteBookControl::SetActivePage(const QString& name) {
    if (!noteBook_) return;
    // Pages are searched in index order, so of several pages sharing a name the first one is
    // activated.
    for (int i = 0; i < noteBook_->count(); ++i) {
        if (noteBook_->widget(i)->objectName() == name) {
            noteBook_->setCurrentIndex(i);
            return;
        }
    }
}

int TNoteBookControl::PageIndex() const { return noteBook_ ? noteBook_->currentIndex() : 0; }

void TNoteBookControl::SetPageIndex(int index) {
    if (noteBook_ && index >= 0 && index < noteBook_->count()) noteBook_->setCurrentIndex(index);
}

}  // namespace vyn
