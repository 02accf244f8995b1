// notebook_control.h - TNoteBookControl: a link to a notebook (a stack of named
// pages) through which the active page is read and set by name or index.
#pragma once

#include <QPointer>
#include <QStackedWidget>
#include <QString>

namespace vyn {

class TNoteBookControl {
public:
    QStackedWidget* NoteBook() const { return noteBook_; }
    /// Not owned; the link clears itself when the notebook goes.
    void SetNoteBook(QStackedWidget* noteBook) { noteBook_ = noteBook; }

    /// The active page's name (its object name); empty without a notebook.
    QString ActivePage() const;
    /// Activates the page of that name; ignored without a notebook or such a page.
    void SetActivePage(const QString& name);
    /// The active page's index; 0 without a notebook.
    int PageIndex() const;
    /// Ignored without a notebook or outside its pages.
    void SetPageIndex(int index);

private:
    QPointer<QStackedWidget> noteBook_;
};

}  // namespace vyn
