// qt_text.cpp - Windows-1252 <-> QString.
#include <controls/qt_text.h>

#include <framework/base/cp1252.h>

#include <QLineEdit>
#include <QToolTip>
#include <QValidator>

namespace vyn {

namespace {

// Owned by the edit through QValidator's parent, so it is deleted with it; edit_ is kept only to
// place the tool tip under the edit's bottom-left corner.
class Cp1252Validator : public QValidator {
public:
    explicit Cp1252Validator(QLineEdit* edit) : QValidator(edit), edit_(edit) {}

    // Checks the whole candidate text, converted to UTF-8, not just the typed part; returning
    // Invalid makes QLineEdit drop the change, so the text stays as it was.
    State validate(QString& input, int&) const override {
        const std::string refused = charactersOutsideCp1252(input.toStdString());
        if (refused.empty()) return Acceptable;
        // Refused as a whole: a paste is not half taken.
        QToolTip::showText(edit_->mapToGlobal(QPoint(0, edit_->height())),
                           refusedCharactersHint(QString::fromStdString(refused)), edit_);
        return Invalid;
    }

private:
    QLineEdit* edit_;
};

}  // namespace

void refuseTextOutsideCp1252(QLineEdit* edit) { edit->setValidator(new Cp1252Validator(edit)); }

QString refusedCharactersHint(const QString& characters) {
    return QStringLiteral("Not accepted (the files keep Western European text only): ") + characters;
}

QString toQString(const std::string& cp1252) { return QString::fromStdU16String(cp1252ToUtf16(cp1252)); }

std::string fromQString(const QString& text) { return utf8ToCp1252(text.toStdString()); }

}  // namespace vyn
