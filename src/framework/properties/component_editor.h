// component_editor.h - the root editor: holds the instances being edited and
// one sub-editor per editable property, plus the filtered visible list.
//
//   TComponentPropertyEditor ed;
//   ed.AddInstance(record);
//   ed.Editors(ed.IndexOfName("PartNo"))->SetValue("X1");
#pragma once

#include <functional>
#include <string_view>

#include <framework/properties/property_editor.h>

namespace vyn {

class TComponentPropertyEditor : public TRTTIPropertyEditor {
    VYN_CLASS(TComponentPropertyEditor)
public:
    /// Filter modes of the visible list.
    enum { fmProperties = 0, fmEvents = 1, fmAll = 2 };

    TComponentPropertyEditor();
    ~TComponentPropertyEditor() override;

    void CreateLists() override;
    /// Adds an object to edit and (re)builds the editors; an object already held
    /// is ignored.
    void AddInstance(TObject* instance) override;
    void GetInstProp(int index, TObject*& instance, PPropInfo& prop) const override;
    int PropCount() const override;

    /// Sub-editors (in property name order).
    int EditorCount() const;
    TRTTIPropertyEditor* Editors(int index) const;
    /// First sub-editor whose GetName equals `name` ignoring case; -1 when none.
    int IndexOfName(std::string_view name) const;

    int FilterMode() const { return filterMode_; }
    void SetFilterMode(int mode);
    TVisiblePropertyEditorList& Visible() const { return *visible_; }
    void RebuildVisible() override;

    /// (sender, old mode, visible count, new mode)
    std::function<void(TObject*, int, int, int)> OnFilterChange;
    /// (sender)
    std::function<void(TObject*)> OnBeforeRebuild;
    /// (sender, instance count, visible count)
    std::function<void(TObject*, int, int)> OnAfterRebuild;

private:
    int filterMode_ = fmProperties;
    std::unique_ptr<TVisiblePropertyEditorList> visible_;
};

}  // namespace vyn
