// message_form.h - TfrmMessage: the window that lists the catalog files that
// failed to load; closing it ends the program.
#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

namespace vyn {

class TKerrowLabel;
class TStrings;

class TfrmMessage : public QDialog {
public:
    /// The heading as stored; its "%0s" becomes the application title when the window is created.
    static constexpr const char* kHeading =
        "The following error(s) occured during initialization.  \r\n%0s will not able to operate correctly.";

    explicit TfrmMessage(QWidget* parent = nullptr);

    /// Copies every line of `errors` into the list box.
    void SetErrors(const TStrings& errors);

    TKerrowLabel* KerrowLabel1() const { return heading_; }
    QListWidget* ListBox1() const { return list_; }
    QPushButton* Button1() const { return ok_; }

private:
    void FormCreate();

    TKerrowLabel* heading_;
    QListWidget* list_;
    QPushButton* ok_;
};

}  // namespace vyn
