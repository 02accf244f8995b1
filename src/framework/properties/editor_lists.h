// editor_lists.h - lists of property editors: the owning sub-editor list and
// the visible list, which only refers to editors.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <framework/properties/prop_info_lists.h>
#include <framework/properties/property_editor.h>

namespace vyn {

/// Abstract editor list; the base is empty and owns nothing. Item access and
/// Add raise "<class name> Base Class".
class TBasePropertyEditorList : public TBaseList {
    VYN_CLASS(TBasePropertyEditorList)
public:
    int Count() const override { return 0; }
    void Clear() override {}
    virtual TRTTIPropertyEditor* Items(int index) const;
    /// Appends an editor; an owning list takes it over.
    virtual int Add(TRTTIPropertyEditor* editor);
    /// First editor whose GetName equals `name` ignoring case; -1 when none.
    int IndexOfName(std::string_view name) const;
};

/// Owns its editors.
class TPropertyEditorList : public TBasePropertyEditorList {
    VYN_CLASS(TPropertyEditorList)
public:
    int Count() const override { return static_cast<int>(editors_.size()); }
    void Clear() override { editors_.clear(); }
    TRTTIPropertyEditor* Items(int index) const override;
    int Add(TRTTIPropertyEditor* editor) override;  // takes ownership
    int Add(std::unique_ptr<TRTTIPropertyEditor> editor);

private:
    std::vector<std::unique_ptr<TRTTIPropertyEditor>> editors_;
};

/// Refers to editors owned elsewhere; clearing frees nothing. Holds the filter mode
/// the editors consult in AddToVisible.
class TVisiblePropertyEditorList : public TBasePropertyEditorList {
    VYN_CLASS(TVisiblePropertyEditorList)
public:
    int Count() const override { return static_cast<int>(editors_.size()); }
    void Clear() override { editors_.clear(); }
    TRTTIPropertyEditor* Items(int index) const override;
    int Add(TRTTIPropertyEditor* editor) override;
    int FilterMode() const { return filterMode_; }
    void SetFilterMode(int mode) { filterMode_ = mode; }

private:
    std::vector<TRTTIPropertyEditor*> editors_;
    int filterMode_ = 0;
};

}  // namespace vyn
