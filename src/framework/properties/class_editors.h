// class_editors.h - editors of object-valued and event properties.
#pragma once

#include <framework/properties/property_editor.h>

namespace vyn {

class TInstanceList;

/// An object-valued property: "(TypeName)" with one sub-editor per property of
/// the object it holds.
class TClassProperty : public TRTTIPropertyEditor {
    VYN_CLASS(TClassProperty)
public:
    /// `parent` must be a TComponentPropertyEditor or a TClassProperty (else an
    /// exception with an empty message); a failure while building the sub-editors
    /// is raised again as "Error at %0d %0s".
    void CreateWithParent(TRTTIPropertyEditor* parent, int propIndex) override;
    void CreateForInstance(TObject* instance, PPropInfo prop) override;
    void CreateLists() override;
    void CheckInstance(int instanceIndex) override;

    std::string GetValue() const override;
    TPropertyAttributes GetAttributes() const override;
    bool AllEqual() const override { return true; }

    bool GetExpanded() const override { return expanded_; }
    void SetExpanded(bool expanded) override;
    void ToggleExpanded() override { expanded_ = !expanded_; }
    int SubPropertyCount() const override;
    void AddToVisible(TVisiblePropertyEditorList& list) override;

    /// True when the first instance held no object.
    bool NoObject() const { return noObject_; }

private:
    void attachObject();
    TInstanceList& objects() const;
    bool noObject_ = false;
    bool expanded_ = false;
};

/// A reference to another component; no text of its own.
class TComponentProperty : public TRTTIPropertyEditor {
    VYN_CLASS(TComponentProperty)
public:
    std::string GetValue() const override { return {}; }
    void SetValue(const std::string&) override {}
    TPropertyAttributes GetAttributes() const override {
        return paValueList | paMultiSelect | paSortList | paRevertable;
    }
    int GetEditLimit() const override { return 127; }
};

/// An event: the parameter count and the raw parameter description.
class TMethodProperty : public TRTTIPropertyEditor {
    VYN_CLASS(TMethodProperty)
public:
    std::string GetValue() const override;
    void SetValue(const std::string&) override {}
    TPropertyAttributes GetAttributes() const override {
        return paValueList | paMultiSelect | paSortList | paRevertable;
    }
    int GetEditLimit() const override { return 63; }
    bool AllEqual() const override;
};

}  // namespace vyn
