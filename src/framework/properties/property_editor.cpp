// property_editor.cpp - TRTTIPropertyEditor, the base of every property editor,
// and TPropertyEditor.
#include <framework/properties/property_editor.h>

#include <framework/base/format.h>
#include <framework/properties/class_editors.h>
#include <framework/properties/editor_lists.h>
#include <framework/properties/plain_editor.h>
#include <framework/properties/prop_info_lists.h>

namespace vyn {

VYN_IMPLEMENT_CLASS(TRTTIPropertyEditor, TObject) {}
VYN_IMPLEMENT_CLASS(TPropertyEditor, TRTTIPropertyEditor) {}

namespace {
// Raises EListError with the bad index in the message; used by the range checks in
// CreateWithParent and GetInstProp.
[[noreturn]] void badIndex(int index) { throw EListError(Format("List index out of bounds (%d)", {index})); }
}  // namespace

// Installs empty base lists so that SubProperty and Instances() always have an object to
// dereference, even before any Create* call.
TRTTIPropertyEditor::TRTTIPropertyEditor() {
    subEditors_ = std::make_unique<TBasePropertyEditorList>();
    instances_ = std::make_unique<TBaseInstanceList>();
}

TRTTIPropertyEditor::~TRTTIPropertyEditor() = default;

void TRTTIPropertyEditor::CreateWithParent(TRTTIPropertyEditor* parent, int propIndex) {
    // Index pairs hold std::uint16_t, so the range check keeps a larger index from being
    // truncated; 65536 would otherwise wrap to 0.
    if (propIndex < 0 || propIndex > 0xFFFF) badIndex(propIndex);
    parent_ = parent;
    indexes_.clear();
    // The first pair always points at the parent's first instance list (instance 0); CheckInstance
    // appends the pairs for further instances.
    indexes_.emplace_back(std::uint16_t(0), static_cast<std::uint16_t>(propIndex));
    // CreateLists is virtual and is run here, not in the constructor, so a subclass such as
    // TSetProperty can install its own sub-editor list.
    CreateLists();
}

void TRTTIPropertyEditor::CreateForInstance(TObject* instance, PPropInfo prop) {
    // A null descriptor is rejected; the copy made next means the editor does not depend on the
    // lifetime of `prop` afterwards.
    if (!prop) throw EPropertyError("Invalid property value");
    instance_ = instance;
    propInfo_ = std::make_unique<TPropInfo>(*prop);
    CreateLists();
}

void TRTTIPropertyEditor::CreateLists() {
    subEditors_ = std::make_unique<TBasePropertyEditorList>();
    instances_ = std::make_unique<TBaseInstanceList>();
}

// Resolves pair `index` to an instance and a descriptor. A child editor looks the pair up in its
// parent's instance lists; a stand-alone editor answers only index 0, with its own instance and
// copied descriptor.
void TRTTIPropertyEditor::GetInstProp(int index, TObject*& instance, PPropInfo& prop) const {
    if (parent_) {
        if (index < 0 || index >= static_cast<int>(indexes_.size())) badIndex(index);
        const auto& [inst, propIndex] = indexes_[static_cast<std::size_t>(index)];
        const TPropInfoList& list = parent_->Instances().Items(inst);
        instance = list.Instance();
        prop = list.Items(propIndex);
        return;
    }
    if (!propInfo_ || index != 0) badIndex(index);
    instance = instance_;
    prop = propInfo_.get();
}

PPropInfo TRTTIPropertyEditor::GetPropInfo() const { return GetPropInfoAt(0); }

PPropInfo TRTTIPropertyEditor::GetPropInfoAt(int index) const {
    TObject* instance = nullptr;
    PPropInfo prop = nullptr;
    GetInstProp(index, instance, prop);
    return prop;
}

std::string TRTTIPropertyEditor::GetName() const {
    // Guarding on PropCount keeps an uninitialised editor from raising in GetInstProp; it just has
    // an empty name.
    if (PropCount() == 0) return {};
    PPropInfo prop = GetPropInfo();
    return prop ? prop->Name : std::string();
}

// A child editor counts its index pairs; a stand-alone editor has one property or none.
int TRTTIPropertyEditor::PropCount() const {
    if (parent_) return static_cast<int>(indexes_.size());
    return propInfo_ ? 1 : 0;
}

TObject* TRTTIPropertyEditor::GetInstance(int index) const {
    TObject* instance = nullptr;
    PPropInfo prop = nullptr;
    GetInstProp(index, instance, prop);
    return instance;
}

void TRTTIPropertyEditor::AddInstance(TObject*) {}

// Narrows a multi-selection. It searches the instance list at `instanceIndex` for a property with
// this editor's name; a same-typed match appends a pair (for example (2, 5)) and raises PropCount
// by one, while a different type or no match leaves the editor hidden.
void TRTTIPropertyEditor::CheckInstance(int instanceIndex) {
    // Editors without paMultiSelect are hidden as soon as a further instance is checked.
    if (!(GetAttributes() & paMultiSelect)) {
        available_ = false;
        return;
    }
    // Once an instance lacked the property the editor stays hidden: its index
    // pairs no longer cover every instance.
    if (!available_ || !parent_) {
        available_ = false;
        return;
    }
    // Reset before the search, so only a matching name and an identical type make the editor
    // available again.
    available_ = false;
    PPropInfo mine = GetPropInfo();
    const TPropInfoList& list = parent_->Instances().Items(instanceIndex);
    for (int i = 0; i < list.Count(); ++i) {
        PPropInfo other = list.Items(i);
        if (other->Name != mine->Name) continue;
        if (other->PropType == mine->PropType) {
            available_ = true;
            indexes_.emplace_back(static_cast<std::uint16_t>(instanceIndex), static_cast<std::uint16_t>(i));
        }
        // The search stops at the first property with the same name, whatever its type, so later
        // entries with that name are never examined.
        break;
    }
}

// ---- typed values ----

std::int64_t TRTTIPropertyEditor::GetOrdValue() const {
    // Getters read pair 0 only, the first instance; AllEqual is what tells whether the other
    // instances differ.
    TObject* instance = nullptr;
    PPropInfo prop = nullptr;
    GetInstProp(0, instance, prop);
    return GetOrdProp(instance, prop);
}

void TRTTIPropertyEditor::SetOrdValue(std::int64_t value) {
    // Setters write the same value through every pair, so after a write all selected instances
    // hold it.
    for (int i = 0; i < PropCount(); ++i) {
        TObject* instance = nullptr;
        PPropInfo prop = nullptr;
        GetInstProp(i, instance, prop);
        SetOrdProp(instance, prop, value);
    }
}

long double TRTTIPropertyEditor::GetFloatValue() const {
    TObject* instance = nullptr;
    PPropInfo prop = nullptr;
    GetInstProp(0, instance, prop);
    return GetFloatProp(instance, prop);
}

void TRTTIPropertyEditor::SetFloatValue(long double value) {
    for (int i = 0; i < PropCount(); ++i) {
        TObject* instance = nullptr;
        PPropInfo prop = nullptr;
        GetInstProp(i, instance, prop);
        SetFloatProp(instance, prop, value);
    }
}

std::string TRTTIPropertyEditor::GetStrValue() const {
    TObject* instance = nullptr;
    PPropInfo prop = nullptr;
    GetInstProp(0, instance, prop);
    return GetStrProp(instance, prop);
}

void TRTTIPropertyEditor::SetStrValue(const std::string& value) {
    for (int i = 0; i < PropCount(); ++i) {
        TObject* instance = nullptr;
        PPropInfo prop = nullptr;
        GetInstProp(i, instance, prop);
        SetStrProp(instance, prop, value);
    }
}

std::int64_t TRTTIPropertyEditor::GetInt64Value() const {
    TObject* instance = nullptr;
    PPropInfo prop = nullptr;
    GetInstProp(0, instance, prop);
    return GetInt64Prop(instance, prop);
}

void TRTTIPropertyEditor::SetInt64Value(std::int64_t value) {
    for (int i = 0; i < PropCount(); ++i) {
        TObject* instance = nullptr;
        PPropInfo prop = nullptr;
        GetInstProp(i, instance, prop);
        SetInt64Prop(instance, prop, value);
    }
}

TObject* TRTTIPropertyEditor::GetObjectValue() const {
    TObject* instance = nullptr;
    PPropInfo prop = nullptr;
    GetInstProp(0, instance, prop);
    return GetObjectProp(instance, prop);
}

TMethod TRTTIPropertyEditor::GetMethodValue() const {
    TObject* instance = nullptr;
    PPropInfo prop = nullptr;
    GetInstProp(0, instance, prop);
    return GetMethodProp(instance, prop);
}

// ---- text form: the base converts nothing ----

std::string TRTTIPropertyEditor::GetValue() const { return "srUnknown"; }

// The base ignores the text; each subclass supplies its own conversion.
void TRTTIPropertyEditor::SetValue(const std::string&) {}

void TRTTIPropertyEditor::GetValues(const TGetStrProc&) const {}

// paMultiSelect here is what lets CheckInstance keep the base editor available across several
// instances.
TPropertyAttributes TRTTIPropertyEditor::GetAttributes() const { return paMultiSelect | paRevertable; }

// One property is trivially equal to itself; with zero or several properties the base answers
// false and leaves the comparison to subclasses.
bool TRTTIPropertyEditor::AllEqual() const { return PropCount() == 1; }

int TRTTIPropertyEditor::GetEditLimit() const { return 255; }

void TRTTIPropertyEditor::Edit() {}

// The base has no step, so spinning returns the current text unchanged.
std::string TRTTIPropertyEditor::SpinUp() { return GetValue(); }

std::string TRTTIPropertyEditor::SpinDown() { return GetValue(); }

// ---- sub-editors and expansion ----

bool TRTTIPropertyEditor::GetExpanded() const { return false; }

void TRTTIPropertyEditor::SetExpanded(bool) {}

void TRTTIPropertyEditor::ToggleExpanded() {}

int TRTTIPropertyEditor::SubPropertyCount() const { return 0; }

TRTTIPropertyEditor* TRTTIPropertyEditor::SubProperty(int index) const { return subEditors_->Items(index); }

void TRTTIPropertyEditor::RebuildVisible() {}

// Filter mode 0 drops method editors, mode 1 keeps only method editors, and any other mode keeps
// all. The test compares exact classes, so a subclass of TMethodProperty counts as a non-method
// editor.
void TRTTIPropertyEditor::AddToVisible(TVisiblePropertyEditorList& list) {
    if (!available_) return;
    const bool isMethod = ClassType() == TMethodProperty::StaticClass();
    switch (list.FilterMode()) {
    case 0:
        if (isMethod) return;
        break;
    case 1:
        if (!isMethod) return;
        break;
    default: break;
    }
    list.Add(this);
}

}  // namespace vyn
