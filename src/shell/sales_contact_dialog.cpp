// sales_contact_dialog.cpp - the sales contact dialog.
#include <shell/sales_contact_dialog.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <controls/kerrow_panel.h>
#include <controls/property_edit.h>
#include <controls/qt_text.h>
#include <framework/base/platform.h>
#include <lom/sales_contact.h>

namespace vyn {

namespace {

/// Top of a field's row on its page.
int rowTop(int row) { return 12 + (row - 1) * TSalesContactDialogLayout::RowStep; }

}  // namespace

// Builds one tab per entry of salesContactPages() and, on each tab, one property edit per field.
// Each edit is bound to the form's information object and to the field's property path. The OK and
// Cancel buttons sit below, to the right.
TfrmSalesContactInformation::TfrmSalesContactInformation(TSalesContactForm& form, QWidget* parent)
    : QDialog(parent) {
    using L = TSalesContactDialogLayout;
    setObjectName("frmSalesContactInformation");
    setWindowTitle(L::Caption);
    setFixedSize(L::Width, L::Height);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->setSpacing(8);

    auto* panel = new TKerrowPanel(this);
    panel->setObjectName("KerrowPanel1");
    panel->SetBevelOuter(bvNone);
    panel->SetInnerBorder(L::PanelBorder);
    pages_ = new QTabWidget(panel);
    pages_->setObjectName("PageControl1");
    panel->SetChildAlign(pages_, alClient);
    layout->addWidget(panel, 1);

    // This is reset for every page, so the tab chain links the fields of one page only and never
    // jumps across tabs.
    QWidget* lastOnPage = nullptr;
    for (const TSalesContactPage& page : salesContactPages()) {
        auto* sheet = new QWidget;
        pages_->addTab(sheet, toQString(page.Caption));
        lastOnPage = nullptr;
        for (const TSalesContactField& field : page.Fields) {
            auto* edit = new TYARVPropertyEdit(sheet);
            edit->BeginLoading();
            // The property path, with its dots turned into underscores, becomes the object name,
            // so a path a.b gives a_b.
            edit->setObjectName(QString::fromLatin1(field.Prop).replace('.', '_'));
            // Fields are placed absolutely: left comes from the table and top from rowTop, so row
            // 1 sits at 12 and row 3 at 12 plus two row steps.
            edit->setGeometry(field.Left, rowTop(field.Row), L::FieldWidth, L::FieldHeight);
            edit->SetCaption(toQString(field.Caption));
            edit->AttachedProperty().SetComponent(form.Information());
            edit->AttachedProperty().SetProp(field.Prop);
            // Values are written back when the field is left, which is why accept clears the focus
            // first.
            edit->SetUpdateOnExit(true);
            edit->Loaded();
            // The dialog watches every field's key presses, and eventFilter turns Enter into OK.
            edit->installEventFilter(this);
            // Tab order follows the table (the fields come in tab order).
            if (lastOnPage) QWidget::setTabOrder(lastOnPage, edit);
            lastOnPage = edit;
            fields_.push_back(edit);
        }
    }

    ok_ = new QPushButton(L::OkCaption, this);
    ok_->setObjectName("OKBtn");
    ok_->setDefault(true);
    cancel_ = new QPushButton(L::CancelCaption, this);
    cancel_->setObjectName("CancelBtn");
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    buttons->addSpacing(8);
    layout->addLayout(buttons);

    if (QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
}

void TfrmSalesContactInformation::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Each time the dialog is shown, the fields load the current property values.
    for (TYARVPropertyEdit* edit : fields_) edit->LoadProperty();
    // A text longer than its field shows its beginning until the field is entered
    // (after the controls' own binding, which was posted when they were created).
    QTimer::singleShot(0, this, [this] {
        // This runs from the event loop after the events already posted, and the focused field
        // keeps its cursor where the user put it.
        for (TYARVPropertyEdit* edit : fields_)
            if (!edit->hasFocus()) edit->setCursorPosition(0);
    });
}

bool TfrmSalesContactInformation::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        auto* edit = qobject_cast<QWidget*>(watched);
        // The keypad flag is masked out, so keypad Enter counts, while Enter with Shift, Ctrl or
        // Alt does not.
        const bool enter = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        for (TYARVPropertyEdit* field : fields_)
            if (enter && field == edit && !field->Logic().PopUpShown()) {
                ok_->click();
                // Returning true consumes the key, so the field never sees it.
                return true;
            }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmSalesContactInformation::accept() {
    // A field writes its value when it is left; Enter on the default button
    // leaves none, so the field being typed in is left first.
    if (QWidget* focused = focusWidget()) focused->clearFocus();
    QDialog::accept();
}

void registerSalesContactDialog() {
    // The registered window runs modally over the active window. It answers mrOk when accepted and
    // mrCancel otherwise, including Escape and the close button.
    RegisterSalesContactWindow("TfrmSalesContactInformation", [](TSalesContactForm& form) {
        TfrmSalesContactInformation dialog(form, QApplication::activeWindow());
        return dialog.exec() == QDialog::Accepted ? static_cast<int>(mrOk) : static_cast<int>(mrCancel);
    });
}

}  // namespace vyn
