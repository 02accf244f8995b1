// class_editors.cpp - object-valued properties with sub-editors, component
// references and events.
#include <framework/properties/class_editors.h>

#include <framework/base/format.h>
#include <framework/base/numbers.h>
#include <framework/properties/component_editor.h>
#include <framework/properties/editor_lists.h>
#include <framework/properties/prop_info_lists.h>
#include <framework/properties/sub_editors_p.h>

namespace vyn {

VYN_IMPLEMENT_CLASS(TClassProperty, TRTTIPropertyEditor) {}
VYN_IMPLEMENT_CLASS(TComponentProperty, TRTTIPropertyEditor) {}
VYN_IMPLEMENT_CLASS(TMethodProperty, TRTTIPropertyEditor) {}

// ---- TClassProperty ----

void TClassProperty::CreateWithParent(TRTTIPropertyEditor* parent, int propIndex) {
    // The parent must be a component editor or another class property; any other parent throws an
    // Exception with an empty message.
    if (!dynamic_cast<TComponentPropertyEditor*>(parent) && !dynamic_cast<TClassProperty*>(parent))
        throw Exception("");
    TRTTIPropertyEditor::CreateWithParent(parent, propIndex);
    // A failure while attaching the object is replaced by "Error at <index> <name>"; the inner try
    // leaves the name empty when GetName itself throws.
    try {
        attachObject();
    } catch (const std::exception&) {
        std::string name;
        try {
            name = GetName();
        } catch (const std::exception&) {
        }
        throw Exception(Format("Error at %0d %0s", {propIndex, name}));
    }
}

void TClassProperty::CreateForInstance(TObject* instance, PPropInfo prop) {
    TRTTIPropertyEditor::CreateForInstance(instance, prop);
    attachObject();
}

void TClassProperty::CreateLists() {
    subEditors_ = std::make_unique<TPropertyEditorList>();
    instances_ = std::make_unique<TInstanceList>();
}

// Valid only after CreateLists, since it downcasts instances_ to the TInstanceList made there.
TInstanceList& TClassProperty::objects() const { return static_cast<TInstanceList&>(*instances_); }

// With no object, noObject_ is set and no sub-editors are built. Otherwise the object's property
// list becomes entry 0 of objects() and the sub-editors are built from it.
void TClassProperty::attachObject() {
    TObject* object = GetObjectValue();
    if (!object) {
        noObject_ = true;
        return;
    }
    objects().Add(std::make_unique<TPropInfoList>(object));
    detail::buildSubEditors(this, objects().Items(0), *subEditors_);
}

// For each further instance, the object of the last instance's property is added to objects(), and
// every sub-editor is checked against that new index.
void TClassProperty::CheckInstance(int instanceIndex) {
    TRTTIPropertyEditor::CheckInstance(instanceIndex);
    if (!available_ || noObject_) return;
    TObject* instance = nullptr;
    PPropInfo prop = nullptr;
    GetInstProp(PropCount() - 1, instance, prop);
    TObject* object = GetObjectProp(instance, prop);
    if (!object) {
        // The sub-editors cannot reach an instance without an object.
        available_ = false;
        return;
    }
    const int index = objects().Add(std::make_unique<TPropInfoList>(object));
    for (int i = 0; i < subEditors_->Count(); ++i) subEditors_->Items(i)->CheckInstance(index);
}

// A property whose type is named TFont shows "(TFont)".
std::string TClassProperty::GetValue() const { return "(" + GetPropInfo()->PropType->Name + ")"; }

TPropertyAttributes TClassProperty::GetAttributes() const { return paSubProperties | paMultiSelect | paReadOnly; }

// Sub-editors receive the same state, so nested sub-editors follow their parent.
void TClassProperty::SetExpanded(bool expanded) {
    expanded_ = expanded;
    for (int i = 0; i < subEditors_->Count(); ++i) subEditors_->Items(i)->SetExpanded(expanded);
}

int TClassProperty::SubPropertyCount() const { return subEditors_->Count(); }

// When unavailable, neither this editor nor any sub-editor is listed; sub-editors are listed only
// when expanded.
void TClassProperty::AddToVisible(TVisiblePropertyEditorList& list) {
    if (!available_) return;
    TRTTIPropertyEditor::AddToVisible(list);
    if (expanded_)
        for (int i = 0; i < subEditors_->Count(); ++i) subEditors_->Items(i)->AddToVisible(list);
}

// ---- TMethodProperty ----

std::string TMethodProperty::GetValue() const {
    const TTypeInfo* type = GetPropInfo()->PropType;
    const std::string& data = type->ParamData;
    // Only the text before the first NUL is shown: with ParamCount 2 and data "Sender\0x", the
    // result is "2 Sender".
    return IntToStr(type->ParamCount) + " " + data.substr(0, data.find('\0'));
}

bool TMethodProperty::AllEqual() const {
    const int count = PropCount();
    // No instance gives false and one instance gives true; otherwise each instance's method is
    // compared with the first.
    if (count <= 1) return count == 1;
    const TMethod first = GetMethodValue();
    for (int i = 1; i < count; ++i) {
        TObject* instance = nullptr;
        PPropInfo prop = nullptr;
        GetInstProp(i, instance, prop);
        if (!(GetMethodProp(instance, prop) == first)) return false;
    }
    return true;
}

}  // namespace vyn
