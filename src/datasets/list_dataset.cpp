// list_dataset.cpp - fields from published properties, the write path through
// the prototype, and the clip field list.
#include <datasets/list_dataset.h>

#include <framework/base/datetime.h>
#include <framework/base/format.h>
#include <framework/base/numbers.h>
#include <framework/base/paths.h>
#include <framework/base/text.h>
#include <framework/persist/app_paths.h>
#include <framework/properties/plain_editor.h>
#include <framework/properties/string_list.h>

namespace vyn {

namespace ti {
// Built on the first call and kept in a function-local static, so every caller gets the same
// type-info pointer for the four-parameter method type.
const TTypeInfo* TFieldChangingEvent() {
    static const TTypeInfo* info = makeMethodType(
        "TFieldChangingEvent", 4, "ARecord: TPersistent; Field: TField; const Old: String; const New: String");
    return info;
}
}  // namespace ti

// ---- TClipStrings ----

VYN_IMPLEMENT_CLASS(TClipStrings, TPersistStrings) {
    // Publishes the field list as "Fields". The getter strips const because the property is typed
    // as a mutable TStringList pointer.
    b.custom<TStringList*>(
        "Fields", [](const TClipStrings& c) { return const_cast<TStringList*>(&c.Fields()); },
        [](TClipStrings& c, TStringList* const& v) { c.SetFields(v); });
}

TClipStrings::TClipStrings(TBaseListDataset* dataSet) : FDataSet(dataSet) {}

// Saves the list to its file on destruction. This is skipped while the owning dataset is designing
// or when there is no file name.
TClipStrings::~TClipStrings() {
    const bool designing = FDataSet && FDataSet->hasState(csDesigning);
    if (designing || FileName().empty()) return;
    try {
        writeFileAtomically(filePath(), FFields.Text());
    } catch (const std::exception&) {
        // The list is a convenience; failing to keep it must not stop the program.
    }
}

// The path is normalized and placed under the application folder before the file name is appended.
std::string TClipStrings::filePath() const { return appFolder() + normalizePath(Path()) + FileName(); }

// A missing name or file leaves the current list as it is rather than clearing it.
void TClipStrings::LoadFields() {
    if (FileName().empty() || !FileExists(filePath())) return;
    FFields.SetText(readFileBytes(filePath()));
}

// A null list clears the fields instead of being ignored.
void TClipStrings::SetFields(TStringList* value) {
    if (value) FFields.Assign(value);
    else FFields.Clear();
}

// The field list is copied only when the source is also a TClipStrings; other sources update just
// the base part.
void TClipStrings::Assign(const TPersistent* source) {
    TPersistStrings::Assign(source);
    if (const auto* other = as<TClipStrings>(source)) FFields.Assign(&other->FFields);
}

// ---- TBaseListDataset ----

namespace {
bool isDateTimeType(const TTypeInfo* t) { return t == ti::TDateTime() || t == ti::TDate() || t == ti::TTime(); }

// A failed lookup becomes null, so ensureEditors falls back to the plain editor and does not
// raise.
const TClass* editorClassOrNull(TObject* instance, PPropInfo prop) {
    try {
        return FindEditorClass(instance, prop);
    } catch (const Exception&) {
        return nullptr;
    }
}

std::unique_ptr<TRTTIPropertyEditor> plainEditor(TObject* instance, PPropInfo prop) {
    auto editor = NewPropertyEditor(TPropertyEditor::StaticClass());
    editor->CreateForInstance(instance, prop);
    return editor;
}

// Checks both that the class pointer exists and that it descends from TStrings; these properties
// become memo fields.
bool isStringsClass(PPropInfo prop) {
    return prop->kind() == TTypeKind::tkClass && prop->PropType->ClassType &&
           prop->PropType->ClassType->inheritsFrom(TStrings::StaticClass());
}
}  // namespace


// StringWidth, default 128, sets the length of long-string fields; AutoCalcFields defaults to
// true.
VYN_IMPLEMENT_CLASS(TBaseListDataset, TDataSet) {
    using D = TBaseListDataset;
    b.custom<TClipStrings*>(
        "ClipFields", [](const D& d) { return &d.ClipFields(); },
        [](D& d, TClipStrings* const& v) { d.SetClipFields(v); });
    b.prop("Delimiter", &D::Delimiter, &D::SetDelimiter);
    b.field("OnFieldChanging", &D::OnFieldChanging, ti::TFieldChangingEvent());
    b.field("OnFieldChanged", &D::OnFieldChanged, ti::TDataChangeEvent());
    b.prop("StringWidth", &D::StringWidth, &D::SetStringWidth).def(128);
    b.prop("AutoCalcFields", &D::AutoCalcFields, &D::SetAutoCalcFields).def(true);
    b.field("OnCalcFields", &D::OnCalcFields, ti::TDataSetNotifyEvent());
}

TBaseListDataset::TBaseListDataset(TComponent* owner)
    : TDataSet(owner), FClipFields(std::make_unique<TClipStrings>(this)) {}

TBaseListDataset::~TBaseListDataset() = default;

// Without an item list the dataset counts as empty.
int TBaseListDataset::RecordCount() const {
    const TYarvPersistList* list = ItemList();
    return list ? list->Count() : 0;
}

// The clip field list is read from its file only at run time, after the base has finished loading.
void TBaseListDataset::Loaded() {
    TDataSet::Loaded();
    if (!hasState(csDesigning)) FClipFields->LoadFields();
}

// Clearing both the bindings and the prototype marker drops the cache, so the next ensureEditors
// rebuilds the editors.
void TBaseListDataset::resetEditors() {
    FBindings.clear();
    FEditorsFor = nullptr;
}

// Editors are made for the prototype object, not for the list items. They are rebuilt when the
// prototype changes or none exist. Each binding's position is the index that bindField stores, so
// field bindings refer to this list's order.
void TBaseListDataset::ensureEditors() {
    TPersistent* proto = Prototype();
    if (proto == FEditorsFor && !FBindings.empty()) return;
    FBindings.clear();
    FEditorsFor = proto;
    if (!proto) return;
    for (PPropInfo prop : GetPropList(proto->ClassType(), tkAny)) {
        Binding b;
        b.Prop = prop;
        // Kinds without an editor of their own (64-bit integers) are read and
        // written through the plain editor's typed access.
        if (editorClassOrNull(proto, prop)) b.Editor = CreatePropertyEditor(proto, prop);
        else b.Editor = plainEditor(proto, prop);
        FBindings.push_back(std::move(b));
    }
}


// Makes one definition per property of a kind that has a field, in property-list order. Floats get
// precision 2 unless they are date-times, and enumerations become 255-character texts.
std::vector<TFieldDef> TBaseListDataset::buildFieldDefs() {
    ensureEditors();
    std::vector<TFieldDef> defs;
    for (const Binding& b : FBindings) {
        const PPropInfo p = b.Prop;
        switch (p->kind()) {
        case TTypeKind::tkInteger: defs.push_back(integerField(p->Name)); break;
        case TTypeKind::tkEnumeration: defs.push_back(stringField(p->Name, 255)); break;
        case TTypeKind::tkFloat:
            defs.push_back(isDateTimeType(p->PropType) ? dateTimeField(p->Name) : floatField(p->Name, 2));
            break;
        case TTypeKind::tkString: defs.push_back(stringField(p->Name, 255)); break;
        case TTypeKind::tkLString: defs.push_back(stringField(p->Name, FStringWidth)); break;
        case TTypeKind::tkWString: defs.push_back(wideStringField(p->Name, FStringWidth)); break;
        case TTypeKind::tkInt64: defs.push_back(largeintField(p->Name)); break;
        case TTypeKind::tkClass:
            if (isStringsClass(p)) defs.push_back(memoField(p->Name));
            break;
        default: break;  // characters, sets, other classes and events have no field
        }
    }
    return defs;
}

// Compares names ignoring case and stores the position of the first match. A field whose name
// matches no property raises EDatabaseError.
void TBaseListDataset::bindField(TField& field) {
    ensureEditors();
    for (std::size_t i = 0; i < FBindings.size(); ++i)
        if (SameText(FBindings[i].Prop->Name, field.FieldName())) {
            field.SetBinding(static_cast<int>(i));
            return;
        }
    throw EDatabaseError(Format("Field '%0s' not found", {field.FieldName()}));
}

// Null for an unbound field (Binding -1) or an index outside the bindings.
PPropInfo TBaseListDataset::FieldProperty(const TField& field) const {
    const int i = field.Binding();
    return i >= 0 && i < static_cast<int>(FBindings.size()) ? FBindings[static_cast<std::size_t>(i)].Prop : nullptr;
}

// Reads go through the prototype: the current item is copied into it so the editors, made for the
// prototype, see the current record. Without a prototype this answers null; without a list the
// prototype is returned without being loaded.
TPersistent* TBaseListDataset::loadCurrent() {
    TPersistent* proto = Prototype();
    TYarvPersistList* list = ItemList();
    if (proto && list) proto->Assign(list->Items(CurrentIndex()));
    return proto;
}

// Copies the prototype back into the current item. Until this runs, the editor writes in
// writeValue touch only the prototype.
void TBaseListDataset::storeCurrent(TPersistent* record) {
    if (TYarvPersistList* list = ItemList()) list->Items(CurrentIndex())->Assign(record);
}

// Memos give their string list's text, 64-bit integers their decimal text, and every other kind
// the editor's display text. writeValue compares these forms before and after a write.
std::string TBaseListDataset::propertyText(const Binding& b) {
    if (isStringsClass(b.Prop)) {
        const auto* strings = as<TStrings>(GetObjectProp(b.Editor->GetInstance(0), b.Prop));
        return strings ? strings->Text() : std::string();
    }
    if (b.Prop->kind() == TTypeKind::tkInt64) return IntToStr(b.Editor->GetInt64Value());
    return b.Editor->GetValue();
}

// An unbound field or a missing prototype reads as nothing. Integers come back as int64, floats
// and date-times as long double, and all other kinds as text.
TFieldValue TBaseListDataset::readValue(const TField& field) {
    const int i = field.Binding();
    if (i < 0 || i >= static_cast<int>(FBindings.size()) || !loadCurrent()) return {};
    const Binding& b = FBindings[static_cast<std::size_t>(i)];
    switch (b.Prop->kind()) {
    case TTypeKind::tkInteger: return b.Editor->GetOrdValue();
    case TTypeKind::tkInt64: return b.Editor->GetInt64Value();
    case TTypeKind::tkFloat: return b.Editor->GetFloatValue();
    default: return propertyText(b);
    }
}

// The stream holds a copy of the field's current text.
std::unique_ptr<TMemoryStream> TBaseListDataset::CreateBlobStream(const TField& field) {
    return std::make_unique<TMemoryStream>(field.AsString());
}

// Loads the current item into the prototype and keeps the old text. It then writes through the
// editor and copies the prototype back into the item. Finally it raises OnFieldChanging with the
// old and new text, tells the listeners, and raises OnFieldChanged. Unbound fields are ignored.
void TBaseListDataset::writeValue(TField& field, const TFieldValue& value) {
    const int i = field.Binding();
    if (i < 0 || i >= static_cast<int>(FBindings.size())) return;
    const Binding& b = FBindings[static_cast<std::size_t>(i)];
    // Text written into a memo's stream is not stored back into the item.
    if (isStringsClass(b.Prop)) return;
    TPersistent* record = loadCurrent();
    if (!record) return;
    const std::string oldText = propertyText(b);
    switch (b.Prop->kind()) {
    case TTypeKind::tkInteger: b.Editor->SetOrdValue(fieldValueInteger(value)); break;
    case TTypeKind::tkInt64: b.Editor->SetInt64Value(fieldValueInteger(value)); break;
    case TTypeKind::tkFloat:
        // Text written to a date-time property is parsed as a date-time. Other values take the
        // numeric conversion, so "12.5" written to a float gives 12.5.
        if (const auto* s = std::get_if<std::string>(&value); s && isDateTimeType(b.Prop->PropType))
            b.Editor->SetFloatValue(StrToDateTime(*s));
        else
            b.Editor->SetFloatValue(fieldValueFloat(value));
        break;
    // Enumerations and strings receive the field's text form, which the editor then parses.
    default: b.Editor->SetValue(fieldValueText(value, field.DataType())); break;
    }
    storeCurrent(record);
    const std::string newText = propertyText(b);
    OnFieldChanging(record, &field, oldText, newText);
    notifyFieldChanged(field);
    OnFieldChanged(this, &field);
}

void TBaseListDataset::deleteRecord() {
    // Removes the item at the current index and does nothing without a list.
    if (TYarvPersistList* list = ItemList()) list->Delete(CurrentIndex());
}

}  // namespace vyn
