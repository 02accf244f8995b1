// qt_platform.cpp - the platform services on Qt Widgets.
#include <controls/qt_platform.h>

#include <controls/qt_text.h>

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMessageBox>

namespace vyn {

namespace {

struct ButtonPair {
    TMsgDlgBtn own;
    QMessageBox::StandardButton qt;
    TModalResult result;
};

constexpr ButtonPair kButtons[] = {
    {mbYes, QMessageBox::Yes, mrYes},          {mbNo, QMessageBox::No, mrNo},
    {mbOK, QMessageBox::Ok, mrOk},             {mbCancel, QMessageBox::Cancel, mrCancel},
    {mbAbort, QMessageBox::Abort, mrAbort},    {mbRetry, QMessageBox::Retry, mrRetry},
    {mbIgnore, QMessageBox::Ignore, mrIgnore}, {mbAll, QMessageBox::YesToAll, mrAll},
};

QMessageBox::Icon iconOf(TMsgDlgType type) {
    switch (type) {
    case TMsgDlgType::mtWarning: return QMessageBox::Warning;
    case TMsgDlgType::mtError: return QMessageBox::Critical;
    case TMsgDlgType::mtInformation: return QMessageBox::Information;
    case TMsgDlgType::mtConfirmation: return QMessageBox::Question;
    case TMsgDlgType::mtCustom: break;
    }
    return QMessageBox::NoIcon;
}

/// The caption a box without one shows: the kind of message, else the program's name.
QString captionOf(TMsgDlgType type) {
    switch (type) {
    case TMsgDlgType::mtWarning: return QStringLiteral("Warning");
    case TMsgDlgType::mtError: return QStringLiteral("Error");
    case TMsgDlgType::mtInformation: return QStringLiteral("Information");
    case TMsgDlgType::mtConfirmation: return QStringLiteral("Confirm");
    case TMsgDlgType::mtCustom: break;
    }
    return QApplication::applicationName();
}

}  // namespace

int qtMessageButtons(int buttons) {
    int qt = 0;
    for (const ButtonPair& b : kButtons)
        if (buttons & b.own) qt |= b.qt;
    return qt ? qt : int(QMessageBox::Ok);
}

int modalResultOf(int qtButton) {
    for (const ButtonPair& b : kButtons)
        if (qtButton == b.qt) return b.result;
    return mrCancel;
}

QString qtFileFilter(const std::string& filter) {
    const QStringList parts = toQString(filter).split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
        entries << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
    }
    // A lone description without patterns is no filter.
    return entries.join(QStringLiteral(";;"));
}

TQtPlatform::TQtPlatform(QWidget* parent, std::string registryFile)
    : parent_(parent), registry_(std::move(registryFile)) {}

TQtPlatform::~TQtPlatform() {
    if (busy_) QApplication::restoreOverrideCursor();
}

int TQtPlatform::messageBox(const std::string& text, const std::string& caption, TMsgDlgType type, int buttons) {
    QMessageBox box(iconOf(type), caption.empty() ? captionOf(type) : toQString(caption), toQString(text),
                    QMessageBox::StandardButtons(qtMessageButtons(buttons)), parent_.data());
    // A busy cursor over a question would hide that an answer is awaited.
    const bool wasBusy = busy_;
    if (wasBusy) QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int answer = box.exec();
    if (wasBusy) QApplication::restoreOverrideCursor();
    // Closing the box (Escape, the title bar) answers its escape button, or nothing.
    QAbstractButton* clicked = box.clickedButton();
    return clicked ? modalResultOf(box.standardButton(clicked)) : modalResultOf(answer);
}

void TQtPlatform::setCursor(TBusyCursor cursor) {
    const bool wantBusy = cursor == TBusyCursor::crHourGlass;
    if (wantBusy == busy_) return;
    busy_ = wantBusy;
    if (busy_) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
}

void TQtPlatform::processMessages() { QCoreApplication::processEvents(); }

std::string TQtPlatform::clipboardText() { return fromQString(QGuiApplication::clipboard()->text()); }

void TQtPlatform::setClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(toQString(text));
}

std::string TQtPlatform::chooseFile(bool save, const std::string& title, const std::string& filter,
                                    const std::string& initialFile) {
    const QString qtFilter = qtFileFilter(filter);
    const QString start = QFile::decodeName(QByteArray::fromStdString(initialFile));
    const QString chosen =
        save ? QFileDialog::getSaveFileName(parent_.data(), toQString(title), start, qtFilter)
             : QFileDialog::getOpenFileName(parent_.data(), toQString(title), start, qtFilter);
    // File names are the system's bytes, in and out.
    return QFile::encodeName(chosen).toStdString();
}

}  // namespace vyn
