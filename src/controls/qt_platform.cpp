// qt_platform.cpp - the platform services on Qt Widgets.
#include <controls/qt_platform.h>

#include <controls/qt_text.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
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

namespace {

/// The description of a filter entry without the patterns it already names:
/// "(Vyn Planner File *.uvk)" reads "Vyn Planner File", since the dialog shows
/// the patterns after it once more.
QString filterDescription(QString text, const QStringList& patterns) {
    text = text.trimmed();
    if (text.startsWith(QLatin1Char('(')) && text.endsWith(QLatin1Char(')'))) text = text.mid(1, text.size() - 2).trimmed();
    // Strip the trailing patterns, in any order and with any separators.
    for (;;) {
        const qsizetype space = text.lastIndexOf(QLatin1Char(' '));
        QString last = text.mid(space + 1);
        while (last.endsWith(QLatin1Char(',')) || last.endsWith(QLatin1Char(';'))) last.chop(1);
        if (space < 0 || !patterns.contains(last)) break;
        text = text.left(space).trimmed();
        while (text.endsWith(QLatin1Char(',')) || text.endsWith(QLatin1Char(';'))) text.chop(1);
    }
    return text.isEmpty() ? patterns.join(QLatin1Char(' ')) : text;
}

}  // namespace

QString documentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

QString qtFileFilter(const std::string& filter) {
    const QStringList parts = toQString(filter).split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        entries << QStringLiteral("%1 (%2)").arg(filterDescription(parts[i], patterns), patterns.join(QLatin1Char(' ')));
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
                    QMessageBox::StandardButtons(qtMessageButtons(buttons)), dialogParent());
    // A busy cursor over a question would hide that an answer is awaited.
    const bool wasBusy = busy_;
    if (wasBusy) QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int answer = box.exec();
    if (wasBusy) QApplication::restoreOverrideCursor();
    // Closing the box (Escape, the title bar) answers its escape button, or nothing.
    QAbstractButton* clicked = box.clickedButton();
    return clicked ? modalResultOf(box.standardButton(clicked)) : modalResultOf(answer);
}

QWidget* TQtPlatform::dialogParent() const {
    if (parent_) return parent_.data();
    // Over the window the user works in (a modal wizard while the main window hides),
    // so the window manager keeps the dialog in front of it.
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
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
    // A name without a folder starts in the user's documents folder.
    QString start = QFile::decodeName(QByteArray::fromStdString(initialFile));
    if (QFileInfo(start).isRelative()) start = QDir(documentsFolder()).filePath(start);
    const QString chosen =
        save ? QFileDialog::getSaveFileName(dialogParent(), toQString(title), start, qtFilter)
             : QFileDialog::getOpenFileName(dialogParent(), toQString(title), start, qtFilter);
    // File names are the system's bytes, in and out.
    return QFile::encodeName(chosen).toStdString();
}

}  // namespace vyn
