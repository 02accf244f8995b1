// set_editors.h - set properties as "[a,b]" text, with one sub-editor per element.
#pragma once

#include <framework/properties/ordinal_editors.h>

namespace vyn {

class TSetProperty : public TOrdinalProperty {
    VYN_CLASS(TSetProperty)
public:
    void CreateWithParent(TRTTIPropertyEditor* parent, int propIndex) override;
    void CreateForInstance(TObject* instance, PPropInfo prop) override;
    void CreateLists() override;

    std::string GetValue() const override;
    void SetValue(const std::string& value) override;
    TPropertyAttributes GetAttributes() const override;

    bool GetExpanded() const override { return expanded_; }
    void SetExpanded(bool expanded) override { expanded_ = expanded; }
    void ToggleExpanded() override { expanded_ = !expanded_; }
    int SubPropertyCount() const override;
    void AddToVisible(TVisiblePropertyEditorList& list) override;

    /// The element type and the ordinals a set of it can hold (0..31 at most).
    const TTypeInfo* ElementType() const;
    std::int64_t LowElement() const;
    std::int64_t HighElement() const;
    std::string ElementName(std::int64_t ordinal) const;
    /// Ordinal of an element name (ignoring case); -1 when it is no element.
    std::int64_t ElementOrdinal(std::string_view name) const;

private:
    void createElementEditors();
    bool expanded_ = false;
};

/// One element of a set: "True" when the element is in the set.
class TSetElementProperty : public TRTTIPropertyEditor {
    VYN_CLASS(TSetElementProperty)
public:
    /// `parent` must be a TSetProperty ("Parent is not TSetProperty %0s");
    /// `propIndex` is the element's ordinal.
    void CreateWithParent(TRTTIPropertyEditor* parent, int propIndex) override;
    void CreateForInstance(TObject* instance, PPropInfo prop) override;

    void GetInstProp(int index, TObject*& instance, PPropInfo& prop) const override;
    int PropCount() const override;
    void CheckInstance(int instanceIndex) override {}
    std::string GetName() const override;

    std::string GetValue() const override;
    void SetValue(const std::string& value) override;
    void GetValues(const TGetStrProc& proc) const override;
    TPropertyAttributes GetAttributes() const override;
    bool AllEqual() const override;

    int Element() const { return element_; }

private:
    TSetProperty* setParent() const { return static_cast<TSetProperty*>(parent_); }
    int element_ = 0;
};

}  // namespace vyn
