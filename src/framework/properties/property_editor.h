// property_editor.h - property editors: the text form of one published property
// of one or more instances, and the registry that chooses an editor class.
//
// Typical use (a stand-alone editor for one property of one object):
//   auto ed = CreatePropertyEditor(record, GetPropInfo(record, "Price"));
//   ed->SetValue("1.5");  std::string t = ed->GetValue();
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <framework/properties/object.h>

namespace vyn {

enum TPropertyAttribute : std::uint16_t {
    paValueList = 1u << 0,
    paSubProperties = 1u << 1,
    paDialog = 1u << 2,
    paMultiSelect = 1u << 3,
    paAutoUpdate = 1u << 4,
    paSortList = 1u << 5,
    paReadOnly = 1u << 6,
    paRevertable = 1u << 7,
    paSpin = 1u << 8,
};
using TPropertyAttributes = std::uint16_t;

using TGetStrProc = std::function<void(const std::string&)>;

class TRTTIPropertyEditor;
class TBasePropertyEditorList;
class TBaseInstanceList;
class TVisiblePropertyEditorList;
class TPropInfoList;

/// (instance index, property index) pairs locating an editor's property in its
/// parent's instances.
using TInstPropIndexes = std::vector<std::pair<std::uint16_t, std::uint16_t>>;
using TPropertyEditorClass = const TClass*;

/// Base of every editor. Editors are created by class (the registry answers a
/// class) and then initialised by one of the Create* operations, which play the
/// part of the four constructors.
class TRTTIPropertyEditor : public TObject {
    VYN_CLASS(TRTTIPropertyEditor)
public:
    TRTTIPropertyEditor();
    ~TRTTIPropertyEditor() override;

    // -- construction --
    /// As a sub-editor of `parent` for the parent's first instance's property at `propIndex`.
    virtual void CreateWithParent(TRTTIPropertyEditor* parent, int propIndex);
    /// Stand-alone, for one property of one instance (the descriptor is copied).
    virtual void CreateForInstance(TObject* instance, PPropInfo prop);
    virtual void CreateLists();

    // -- the property and its instances --
    virtual void GetInstProp(int index, TObject*& instance, PPropInfo& prop) const;
    virtual PPropInfo GetPropInfo() const;
    virtual PPropInfo GetPropInfoAt(int index) const;
    virtual std::string GetName() const;
    virtual int PropCount() const;
    TObject* GetInstance(int index) const;
    virtual void AddInstance(TObject* instance);
    virtual void CheckInstance(int instanceIndex);

    // -- typed values: read from the first instance, written to every instance --
    virtual std::int64_t GetOrdValue() const;
    virtual void SetOrdValue(std::int64_t value);
    long double GetFloatValue() const;
    void SetFloatValue(long double value);
    std::string GetStrValue() const;
    void SetStrValue(const std::string& value);
    std::int64_t GetInt64Value() const;
    void SetInt64Value(std::int64_t value);
    TObject* GetObjectValue() const;
    TMethod GetMethodValue() const;

    // -- text form --
    virtual std::string GetValue() const;
    virtual void SetValue(const std::string& value);
    virtual void GetValues(const TGetStrProc& proc) const;
    virtual TPropertyAttributes GetAttributes() const;
    virtual bool AllEqual() const;
    virtual int GetEditLimit() const;
    virtual void Edit();
    virtual std::string SpinUp();
    virtual std::string SpinDown();
    /// Called when an attached property has resolved this editor; nothing here.
    virtual void Activate() {}

    // -- sub-editors and expansion --
    virtual bool GetExpanded() const;
    virtual void SetExpanded(bool expanded);
    virtual void ToggleExpanded();
    virtual int SubPropertyCount() const;
    TRTTIPropertyEditor* SubProperty(int index) const;
    virtual void RebuildVisible();
    virtual void AddToVisible(TVisiblePropertyEditorList& list);

    TRTTIPropertyEditor* Parent() const { return parent_; }
    bool Available() const { return available_; }
    void SetAvailable(bool on) { available_ = on; }
    const TInstPropIndexes& IndexPairs() const { return indexes_; }
    TBasePropertyEditorList& SubEditors() const { return *subEditors_; }
    TBaseInstanceList& Instances() const { return *instances_; }

protected:
    TObject* instance_ = nullptr;
    std::unique_ptr<TPropInfo> propInfo_;
    TRTTIPropertyEditor* parent_ = nullptr;
    TInstPropIndexes indexes_;
    std::unique_ptr<TBasePropertyEditorList> subEditors_;
    std::unique_ptr<TBaseInstanceList> instances_;
    bool available_ = true;
};

// ---- registry ----

/// Appends a registration; later registrations are preferred over earlier ones.
/// `componentClass` may be nullptr (any class), `propertyName` empty (any name).
void RegisterPropertyEditor(const TTypeInfo* propertyType, const TClass* componentClass,
                            const std::string& propertyName, TPropertyEditorClass editorClass);
/// The editor class for one property of one object (four passes over the
/// registrations, then the kind's default); raises "Unknown Class %0s".
TPropertyEditorClass FindEditorClass(const TObject* instance, PPropInfo prop);
/// FindEditorClass, then a stand-alone editor of that class for the instance.
std::unique_ptr<TRTTIPropertyEditor> CreatePropertyEditor(TObject* instance, PPropInfo prop);
/// Creates an editor object of an editor class (not yet initialised).
std::unique_ptr<TRTTIPropertyEditor> NewPropertyEditor(TPropertyEditorClass editorClass);

/// The registrations made when the framework starts; runs once, later calls do nothing.
void registerStandardPropertyEditors();

}  // namespace vyn
