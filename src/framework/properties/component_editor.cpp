// component_editor.cpp - the root editor: instances, sub-editors, the visible
// list and its filter.
#include <framework/properties/component_editor.h>

#include <framework/properties/editor_lists.h>
#include <framework/properties/prop_info_lists.h>
#include <framework/properties/sub_editors_p.h>

namespace vyn {

VYN_IMPLEMENT_CLASS(TComponentPropertyEditor, TRTTIPropertyEditor) {}

namespace detail {

// Only components whose style has csCheckPropAvail are tested. The test writes the editor's
// current text back through SetValue, and any exception from that round trip means the property is
// left out.
bool passesPropertyCheck(const TObject* instance, TRTTIPropertyEditor& editor) {
    const auto* component = as<TComponent>(instance);
    if (!component || !(component->ComponentStyle() & csCheckPropAvail)) return true;
    try {
        editor.SetValue(editor.GetValue());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void buildSubEditors(TRTTIPropertyEditor* owner, const TPropInfoList& props, TBasePropertyEditorList& into) {
    for (int i = 0; i < props.Count(); ++i) {
        PPropInfo prop = props.Items(i);
        // Properties without both a getter and a setter never get a sub-editor.
        if (!prop->readable() || !prop->writable()) continue;
        try {
            // `i` is the property's position in the instance's property list, passed so the
            // sub-editor can locate its property; a failing lookup, construction or
            // CreateWithParent throws and is swallowed below.
            auto editor = NewPropertyEditor(FindEditorClass(props.Instance(), prop));
            editor->CreateWithParent(owner, i);
            // The editor is released into the owning list only after the check passes; otherwise
            // the unique_ptr frees it here.
            if (passesPropertyCheck(props.Instance(), *editor)) into.Add(editor.release());
        } catch (const std::exception&) {
            // A property without a usable editor is not edited.
        }
    }
}

}  // namespace detail

TComponentPropertyEditor::TComponentPropertyEditor() { CreateLists(); }

TComponentPropertyEditor::~TComponentPropertyEditor() = default;

// Runs from the constructor; the new visible list copies the current filter mode so the editors'
// AddToVisible sees it from the start.
void TComponentPropertyEditor::CreateLists() {
    subEditors_ = std::make_unique<TPropertyEditorList>();
    instances_ = std::make_unique<TInstanceList>();
    visible_ = std::make_unique<TVisiblePropertyEditorList>();
    visible_->SetFilterMode(filterMode_);
}

void TComponentPropertyEditor::AddInstance(TObject* instance) {
    if (!instance) return;
    auto& instances = static_cast<TInstanceList&>(*instances_);
    // A null or already held instance changes nothing and triggers no rebuild.
    if (instances.IndexOfInstance(instance) >= 0) return;
    const int index = instances.Add(std::make_unique<TPropInfoList>(instance, tkAll));
    // The first instance decides which sub-editors exist. Each later instance is only offered to
    // the existing editors through CheckInstance with its new index.
    if (instances.Count() == 1) detail::buildSubEditors(this, instances.Items(0), *subEditors_);
    else
        for (int i = 0; i < subEditors_->Count(); ++i) subEditors_->Items(i)->CheckInstance(index);
    RebuildVisible();
}

// The root editor edits whole objects, so it reports the instance and no property.
void TComponentPropertyEditor::GetInstProp(int index, TObject*& instance, PPropInfo& prop) const {
    instance = instances_->Items(index).Instance();
    prop = nullptr;
}

int TComponentPropertyEditor::PropCount() const { return instances_->Count(); }

int TComponentPropertyEditor::EditorCount() const { return subEditors_->Count(); }

TRTTIPropertyEditor* TComponentPropertyEditor::Editors(int index) const { return subEditors_->Items(index); }

int TComponentPropertyEditor::IndexOfName(std::string_view name) const { return subEditors_->IndexOfName(name); }

void TComponentPropertyEditor::SetFilterMode(int mode) {
    if (mode == filterMode_) return;
    const int oldMode = filterMode_;
    filterMode_ = mode;
    visible_->SetFilterMode(mode);
    // Without instances there is nothing to rebuild; the mode applies from the first one.
    if (instances_->Count() == 0) return;
    // Every sub-editor is collapsed before the rebuild, so the new visible list is built from
    // collapsed editors.
    for (int i = 0; i < subEditors_->Count(); ++i) subEditors_->Items(i)->SetExpanded(false);
    RebuildVisible();
    // OnFilterChange fires only for a real mode change with at least one instance, after the
    // rebuild, so it gets the new visible count.
    if (OnFilterChange) OnFilterChange(this, oldMode, visible_->Count(), mode);
}

// The visible list is rebuilt from scratch in sub-editor order, between the before and after
// hooks.
void TComponentPropertyEditor::RebuildVisible() {
    if (OnBeforeRebuild) OnBeforeRebuild(this);
    visible_->Clear();
    for (int i = 0; i < subEditors_->Count(); ++i) subEditors_->Items(i)->AddToVisible(*visible_);
    if (OnAfterRebuild) OnAfterRebuild(this, PropCount(), visible_->Count());
}

}  // namespace vyn
