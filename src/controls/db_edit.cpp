// db_edit.cpp - the data-aware line edit.
#include <controls/db_edit.h>

#include <controls/qt_text.h>
#include <framework/base/platform.h>

namespace vyn {

TDbEdit::TDbEdit(QWidget* parent) : QLineEdit(parent) {
    refuseTextOutsideCp1252(this);
    connect(this, &QLineEdit::editingFinished, this, [this] { updateRecord(); });
    reload();
}

TDbEdit::~TDbEdit() {
    if (source_) source_->removeListener(this);
}

void TDbEdit::setDataSource(TDataSource* source) {
    if (source == source_) return;
    if (source_) source_->removeListener(this);
    source_ = source;
    if (source_) source_->addListener(this);
    reload();
}

void TDbEdit::setDataField(const std::string& name) {
    fieldName_ = name;
    reload();
}

TField* TDbEdit::field() const {
    TDataSet* ds = source_ ? source_->DataSet() : nullptr;
    if (!ds || !ds->Active() || fieldName_.empty()) return nullptr;
    return ds->FindField(fieldName_);
}

void TDbEdit::reload() {
    TField* f = field();
    const bool hasRecord = f && !f->DataSet()->IsEmpty();
    const QString value = hasRecord ? toQString(f->AsString()) : QString();
    // Another value read from the field starts at its beginning, focused or not (a
    // long company name shows its start); the same value read back after our own
    // write keeps the cursor where the user left it.
    const int cursor = value == text() && hasFocus() ? cursorPosition() : 0;
    setText(value);
    setReadOnly(!hasRecord || f->ReadOnly());
    const bool isText = f && (f->DataType() == TFieldType::ftString || f->DataType() == TFieldType::ftWideString);
    setMaxLength(isText && f->Size() > 0 ? f->Size() : 32767);
    setCursorPosition(cursor);  // setting the length puts the cursor at the end again
    setModified(false);
}

void TDbEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    const int length = static_cast<int>(text().size());
    if (length > 0 && selectedText().size() == length) setSelection(length, -length);
}

void TDbEdit::recordChanged(TDataSet&, TField* changed) {
    // Our own write shows the stored value once it is complete.
    if (writing_) return;
    if (!changed || changed == field()) reload();
}

bool TDbEdit::updateRecord() {
    TField* f = field();
    if (!f || !isModified() || isReadOnly()) return true;
    TDataSet* ds = f->DataSet();
    const bool startedEdit = ds->State() != TDataSetState::dsEdit;
    writing_ = true;
    try {
        if (startedEdit) ds->Edit();
        f->SetAsString(fromQString(text()));
        if (startedEdit) ds->Post();
    } catch (const std::exception& e) {
        if (startedEdit && ds->Active()) ds->Cancel();
        writing_ = false;
        reload();
        Platform().messageBox(e.what(), "", TMsgDlgType::mtError, mbOK);
        return false;
    }
    writing_ = false;
    reload();
    return true;
}

}  // namespace vyn
