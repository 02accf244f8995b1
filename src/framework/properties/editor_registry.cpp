// editor_registry.cpp - which editor class edits a property: the registrations
// (later ones preferred) and the per-kind defaults.
#include <framework/properties/property_editor.h>

#include <framework/base/format.h>
#include <framework/properties/class_editors.h>
#include <framework/properties/component_editor.h>
#include <framework/properties/ordinal_editors.h>
#include <framework/properties/plain_editor.h>
#include <framework/properties/set_editors.h>
#include <framework/properties/text_editors.h>
#include <framework/properties/toolkit_editors.h>
#include <framework/properties/toolkit_idents.h>
#include <framework/properties/toolkit_types.h>

namespace vyn {

namespace {

// One registration: a null ComponentClass matches any instance and an empty PropertyName matches
// any property; PropertyType is compared by pointer.
struct TPropClassRec {
    const TTypeInfo* PropertyType;
    const TClass* ComponentClass;  // nullptr: any class
    std::string PropertyName;      // empty: any name
    TPropertyEditorClass EditorClass;
};

/// The registry (TPropClassList), in registration order.
std::vector<TPropClassRec>& propClassList() {
    // A function-local static, so the list exists whenever the first registration runs.
    static std::vector<TPropClassRec> list;
    return list;
}

// Fallback by type kind when no registration matches. tkWChar and tkVariant get the plain
// TPropertyEditor; any other unlisted kind yields nullptr, and FindEditorClass then throws.
TPropertyEditorClass defaultEditorFor(TTypeKind kind) {
    switch (kind) {
    case TTypeKind::tkInteger: return TIntegerProperty::StaticClass();
    case TTypeKind::tkChar: return TCharProperty::StaticClass();
    case TTypeKind::tkEnumeration: return TEnumProperty::StaticClass();
    case TTypeKind::tkFloat: return TFloatProperty::StaticClass();
    case TTypeKind::tkString:
    case TTypeKind::tkLString:
    case TTypeKind::tkWString: return TStringProperty::StaticClass();
    case TTypeKind::tkSet: return TSetProperty::StaticClass();
    case TTypeKind::tkClass: return TClassProperty::StaticClass();
    case TTypeKind::tkMethod: return TMethodProperty::StaticClass();
    case TTypeKind::tkWChar:
    case TTypeKind::tkVariant: return TPropertyEditor::StaticClass();
    default: return nullptr;
    }
}

}  // namespace

void RegisterPropertyEditor(const TTypeInfo* propertyType, const TClass* componentClass,
                            const std::string& propertyName, TPropertyEditorClass editorClass) {
    // Appends without removing duplicates; a later registration wins because FindEditorClass
    // searches from the end.
    propClassList().push_back({propertyType, componentClass, propertyName, editorClass});
}

TPropertyEditorClass FindEditorClass(const TObject* instance, PPropInfo prop) {
    // A missing property or type descriptor is reported as "Unknown Class nil".
    if (!prop || !prop->PropType) throw Exception(Format("Unknown Class %0s", {"nil"}));
    const TTypeInfo* type = prop->PropType;
    const std::string& name = prop->Name;
    const auto& list = propClassList();
    // A class-bound registration needs a non-null instance that inherits from its class, so a null
    // instance can only match class-free registrations.
    auto classMatches = [&](const TPropClassRec& r) {
        return r.ComponentClass && instance && instance->InheritsFrom(r.ComponentClass);
    };
    // Four passes, each from the last registration to the first.
    const std::function<bool(const TPropClassRec&)> passes[] = {
        [&](const TPropClassRec& r) { return classMatches(r) && r.PropertyName == name; },
        [&](const TPropClassRec& r) { return classMatches(r) && r.PropertyName.empty(); },
        [&](const TPropClassRec& r) { return !r.ComponentClass && r.PropertyName.empty(); },
        [&](const TPropClassRec& r) { return !r.ComponentClass && r.PropertyName == name; },
    };
    // Pass order outranks recency: a generic registration for a type (pass three) beats a
    // name-only one (pass four). A TWinControl property named FocusControl on a TForm matches no
    // class-bound record, so pass four yields TComponentProperty; ActiveControl on a TForm
    // descendant already matches in pass one.
    for (const auto& pass : passes)
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            if (it->PropertyType == type && pass(*it)) return it->EditorClass;
    // Kind defaults apply only after all four passes fail; an unknown kind throws with the type's
    // name.
    if (TPropertyEditorClass cls = defaultEditorFor(type->Kind)) return cls;
    throw Exception(Format("Unknown Class %0s", {type->Name}));
}

std::unique_ptr<TRTTIPropertyEditor> NewPropertyEditor(TPropertyEditorClass editorClass) {
    // The class must exist, descend from TRTTIPropertyEditor and be creatable. Any failure is
    // reported as "Unknown Class" with its name, or "nil".
    if (!editorClass || !editorClass->inheritsFrom(TRTTIPropertyEditor::StaticClass()) || !editorClass->canCreate())
        throw Exception(Format("Unknown Class %0s", {editorClass ? editorClass->name() : std::string("nil")}));
    std::unique_ptr<TObject> object(editorClass->create());
    // Guards against a factory that returns another class; the unique_ptr frees that object on the
    // throw below.
    auto* editor = dynamic_cast<TRTTIPropertyEditor*>(object.get());
    if (!editor) throw Exception(Format("Unknown Class %0s", {editorClass->name()}));
    object.release();
    return std::unique_ptr<TRTTIPropertyEditor>(editor);
}

std::unique_ptr<TRTTIPropertyEditor> CreatePropertyEditor(TObject* instance, PPropInfo prop) {
    // Builds a stand-alone editor bound straight to one instance and property, unlike sub-editors,
    // which are created through CreateWithParent.
    auto editor = NewPropertyEditor(FindEditorClass(instance, prop));
    editor->CreateForInstance(instance, prop);
    return editor;
}

void registerStandardPropertyEditors() {
    // The flag is set before any work, so a second or re-entrant call returns at once instead of
    // registering everything twice.
    static bool done = false;
    if (done) return;
    done = true;

    // Registers the editor classes by name, so GetClass and FindClass can resolve them from text.
    RegisterClasses({TRTTIPropertyEditor::StaticClass(), TPropertyEditor::StaticClass(),
                     TComponentPropertyEditor::StaticClass(), TOrdinalProperty::StaticClass(),
                     TIntegerProperty::StaticClass(), TCharProperty::StaticClass(), TEnumProperty::StaticClass(),
                     TBoolProperty::StaticClass(), TFloatProperty::StaticClass(), TStringProperty::StaticClass(),
                     TSetProperty::StaticClass(), TSetElementProperty::StaticClass(),
                     TClassProperty::StaticClass(), TComponentProperty::StaticClass(),
                     TMethodProperty::StaticClass(), TDateTimeProperty::StaticClass(),
                     TComponentNameProperty::StaticClass(), TCaptionProperty::StaticClass(),
                     TFontNameProperty::StaticClass(), TImeNameProperty::StaticClass(),
                     TFontCharsetProperty::StaticClass(), TColorProperty::StaticClass(),
                     TCursorProperty::StaticClass(), TShortCutProperty::StaticClass(),
                     TFontProperty::StaticClass()});
    registerToolkitClasses();
    registerToolkitIdents();

    // Class-valued properties are matched through the type descriptor each TClass makes for
    // itself. Matching is by pointer, so a registration for TWinControl does not cover a property
    // declared with a descendant class type.
    auto type = [](const TClass* cls) { return cls->typeInfo(); };
    RegisterPropertyEditor(ti::TDateTime(), nullptr, "", TDateTimeProperty::StaticClass());
    RegisterPropertyEditor(type(TFont::StaticClass()), nullptr, "", TFontProperty::StaticClass());
    RegisterPropertyEditor(ti::TCursor(), nullptr, "", TCursorProperty::StaticClass());
    RegisterPropertyEditor(ti::TComponentName(), nullptr, "", TComponentNameProperty::StaticClass());
    // Bound to TForm and one property name, so it applies only to ActiveControl on TForm
    // descendants.
    RegisterPropertyEditor(type(TWinControl::StaticClass()), TForm::StaticClass(), "ActiveControl",
                           TComponentProperty::StaticClass());
    RegisterPropertyEditor(type(TWinControl::StaticClass()), nullptr, "FocusControl",
                           TComponentProperty::StaticClass());
    for (const TClass* cls : {TPopupMenu::StaticClass(), TMenuItem::StaticClass(), TMainMenu::StaticClass(),
                              TIcon::StaticClass()})
        RegisterPropertyEditor(type(cls), nullptr, "", TComponentProperty::StaticClass());
    RegisterPropertyEditor(ti::TFontName(), nullptr, "", TFontNameProperty::StaticClass());
    RegisterPropertyEditor(ti::TFontCharset(), nullptr, "", TFontCharsetProperty::StaticClass());
    RegisterPropertyEditor(ti::TImeName(), nullptr, "", TImeNameProperty::StaticClass());
    RegisterPropertyEditor(ti::TCaption(), nullptr, "", TCaptionProperty::StaticClass());
    RegisterPropertyEditor(ti::TShortCut(), nullptr, "", TShortCutProperty::StaticClass());
    RegisterPropertyEditor(ti::TColor(), nullptr, "", TColorProperty::StaticClass());
    // All four boolean types take TBoolProperty rather than their kind's default editor.
    for (const TTypeInfo* t : {ti::Boolean(), ti::ByteBool(), ti::WordBool(), ti::LongBool()})
        RegisterPropertyEditor(t, nullptr, "", TBoolProperty::StaticClass());
}

}  // namespace vyn
