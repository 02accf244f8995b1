// about_box.h - TfrmAbout: the program's title, a line about it, a link, and a
// credits panel that Alt+T, E, A, M (typed in that order) brings up.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace vyn {

/// The key sequence that shows the credits: each key is typed with Alt held.
class TCreditsKeys {
public:
    /// A key press; answers true when it completed the sequence.
    bool Key(int key, bool alt);

private:
    int matched_ = 0;
};

class TfrmAbout : public QDialog {
public:
    explicit TfrmAbout(QWidget* parent = nullptr);

    QFrame* CreditsPanel() const { return credits_; }
    QLabel* ProductName() const { return title_; }
    QPushButton* OKButton() const { return ok_; }

    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* title_;
    QFrame* credits_;
    QPushButton* ok_;
    TCreditsKeys keys_;
};

}  // namespace vyn
