// part_props.cpp - binding a data file's header to record properties and
// applying record lines through the property editors.
#include <framework/persist/part_props.h>

#include <framework/base/format.h>
#include <framework/base/text.h>
#include <framework/persist/persistent.h>

namespace vyn {

// Both classes are registered with empty bodies, so neither declares fields of its own.
VYN_IMPLEMENT_CLASS(TPartProps, TPartStrings) {}
VYN_IMPLEMENT_CLASS(TNoExceptPartProps, TPartProps) {}

namespace {

// First characters of the structure lines of the product database; they carry no record.
bool isStructureLine(const std::string& line) {
    // A line is structure when its first character is one of these marks; an empty line never
    // matches because front() is read only after the emptiness check.
    static constexpr std::string_view kMarks = "#;[^`{~";
    return !line.empty() && kMarks.find(line.front()) != std::string_view::npos;
}

}  // namespace

// Nothing is built here; Count() stays zero until readHeader splits a header, so no field is
// applied before it.
TPartProps::TPartProps(const TClass* recordClass, bool strict) : recordClass_(recordClass), strict_(strict) {}

TPartProps::~TPartProps() {
    // The editor refers to the prototype: it goes first.
    editor_.reset();
    prototype_.reset();
}

void TPartProps::CreatePrototype() {
    // The editor is reset before the prototype, as in the destructor, so a second readHeader
    // replaces both cleanly.
    editor_.reset();
    prototype_.reset();
    if (!recordClass_) throw Exception("No record class to read the file into");
    std::unique_ptr<TObject> object(recordClass_->create());
    // An object that is not a TPersistent raises with its class name, and the unique_ptr still
    // frees it.
    if (!as<TPersistent>(object.get())) throw Exception(object->ClassName());
    prototype_.reset(static_cast<TPersistent*>(object.release()));
}

TRTTIPropertyEditor* TPartProps::EditorAt(int index) const {
    // Indexes outside 0..Count()-1 and columns bound to null both give nullptr.
    if (index < 0 || index >= Count()) return nullptr;
    return dynamic_cast<TRTTIPropertyEditor*>(Objects(index));
}

TRTTIPropertyEditor* TPartProps::findEditor(const std::string& name) const {
    if (!editor_) return nullptr;
    // A negative index means the record class has no property of that name.
    const int index = editor_->IndexOfName(name);
    return index < 0 ? nullptr : editor_->Editors(index);
}

void TPartProps::BindFields() {
    for (int i = 0; i < Count(); ++i) {
        TRTTIPropertyEditor* editor = findEditor(Strings(i));
        // In strict mode the first unknown column raises; otherwise it gets a null object and
        // applyLine skips it.
        if (!editor && strict_) throw EInvalidFieldName(Format("Invalid Field Name - Field \"%0s\"", {Strings(i)}));
        PutObject(i, editor);
    }
}

void TPartProps::readHeader(const std::string& line) {
    // The order matters: findEditor answers null while editor_ is unset, so binding before the
    // editor exists would reject every name in strict mode.
    CreatePrototype();
    editor_ = std::make_unique<TComponentPropertyEditor>();
    editor_->AddInstance(prototype_.get());
    SetLine(line);
    BindFields();
}

bool TPartProps::applyLine(const std::string& line) {
    if (Trim(line).empty() || isStructureLine(line)) return false;
    // A TYarvPersistent prototype is cleared first, so fields missing from this line do not keep
    // the previous record's values.
    if (auto* record = as<TYarvPersistent>(prototype_.get())) record->Clear();
    values_.SetLine(line);
    // A 5-column header with a 3-value line applies 3 fields; a 3-column header with 5 values also
    // applies 3, and the extra values are ignored.
    const int fields = std::min(values_.Count(), Count());
    for (int k = 0; k < fields; ++k) {
        TRTTIPropertyEditor* editor = EditorAt(k);
        if (!editor) continue;
        const std::string& value = values_.Strings(k);
        try {
            editor->SetValue(value);
        } catch (const Exception&) {
            // When not strict, a rejected value is dropped and the remaining fields are still
            // applied.
            if (strict_)
                throw EInvalidFieldValue(Format("Invalid Field Value \"%0s\" = \"%0s\"", {editor->GetName(), value}));
        }
    }
    // True means the line counted as a record, even when no column was bound.
    return true;
}

TNoExceptPartProps::TNoExceptPartProps(const TClass* recordClass, bool strict, const TStrings& permitted)
    : TPartProps(recordClass, strict) {
    // The case sensitivity is copied first so that IndexOf in BindFields compares names the way
    // the caller's list does.
    permitted_.SetCaseSensitive(permitted.CaseSensitive());
    permitted_.Assign(&permitted);
}

void TNoExceptPartProps::BindFields() {
    // Columns outside the permitted list are ignored; the rest bind as usual.
    for (int i = 0; i < Count(); ++i) {
        if (permitted_.IndexOf(Strings(i)) >= 0) {
            TRTTIPropertyEditor* editor = findEditor(Strings(i));
            if (!editor && Strict())
                throw EInvalidFieldName(Format("Invalid Field Name - Field \"%0s\"", {Strings(i)}));
            PutObject(i, editor);
        } else {
            // A column that is not permitted is bound to null even when the record has that
            // property, so strict mode never rejects it.
            PutObject(i, nullptr);
        }
    }
}

}  // namespace vyn
