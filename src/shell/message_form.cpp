// message_form.cpp - the error window of the start-up.
#include <shell/message_form.h>

#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <container/data_container.h>
#include <controls/qt_text.h>
#include <framework/base/format.h>
#include <framework/properties/string_list.h>
#include <controls/kerrow_label.h>

namespace vyn {

// Builds the heading, the error list and a centred OK button in one vertical layout. FormCreate
// runs last because it rewrites the heading that was just set. The window is then centred on the
// available area of its screen.
TfrmMessage::TfrmMessage(QWidget* parent) : QDialog(parent) {
    setObjectName("frmMessage");
    setWindowTitle("Message");
    resize(424, 285);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);

    heading_ = new TKerrowLabel(this);
    heading_->setObjectName("KerrowLabel1");
    // The caption, the alternative captions and the active index are all set between BeginLoading
    // and Loaded.
    heading_->BeginLoading();
    QFont bold("Arial");
    bold.setPixelSize(16);
    bold.setBold(true);
    heading_->setFont(bold);
    heading_->setAlignment(Qt::AlignCenter);
    heading_->setWordWrap(true);
    heading_->SetCaption(kHeading);
    // The stored alternative line; ActiveCaption keeps its initial 0, so it is never shown.
    heading_->SetCaptions({"Initialization errors"});
    heading_->SetActiveCaption(0);
    heading_->Loaded();
    layout->addWidget(heading_);

    list_ = new QListWidget(this);
    list_->setObjectName("ListBox1");
    layout->addWidget(list_, 1);

    ok_ = new QPushButton("OK", this);
    ok_->setObjectName("Button1");
    ok_->setDefault(true);
    // OK ends the dialog with result 1. Start-up connects the dialog's finished signal to quitting
    // the application.
    connect(ok_, &QPushButton::clicked, this, [this] { done(1); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addStretch();
    layout->addLayout(buttons);

    FormCreate();
    if (QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
}

void TfrmMessage::FormCreate() {
    // Formats whatever caption is current, so it must run once, after the constructor has set
    // kHeading.
    heading_->SetCaption(Format(heading_->Caption(), {std::string(kApplicationTitle)}));
}

void TfrmMessage::SetErrors(const TStrings& errors) {
    // Clearing first makes a second call replace the list instead of appending to it; an empty
    // TStrings leaves the box empty.
    list_->clear();
    for (int i = 0; i < errors.Count(); ++i) list_->addItem(toQString(errors.Strings(i)));
}

}  // namespace vyn
