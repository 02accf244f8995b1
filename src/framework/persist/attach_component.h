// attach_component.h - a binding of a control or dataset to a component and a
// property path inside it, resolved to a property editor.
//
//   attach = std::make_unique<TYARVAttachComponent>(this);   // this: the control
//   attach->SetComponent(controller); attach->SetProp("Band");
//   if (attach->Resolve() && attach->Editor()) show(attach->Editor()->GetValue());
// The owner forwards its Notification(component, operation) to the binding.
#pragma once

#include <memory>
#include <string>

#include <framework/properties/object.h>
#include <framework/properties/property_editor.h>

namespace vyn {

/// The property-path type of `Prop`.
namespace ti {
const TTypeInfo* TPropPath();
}  // namespace ti

class TBASEYARVAttachComponent : public TPersistent {
    VYN_CLASS(TBASEYARVAttachComponent)
public:
    /// `owner` is the control or dataset that holds the binding and listens.
    explicit TBASEYARVAttachComponent(TComponent* owner = nullptr);
    /// Unsubscribes the owner from the bound component and frees the editor.
    ~TBASEYARVAttachComponent() override;

    /// Copies `Prop`.
    void Assign(const TPersistent* source) override;

    virtual void SetProp(const std::string& prop);
    virtual void SetComponent(TComponent* component);
    /// Frees the editor and, when both Component and Prop are set, resolves a new
    /// one (which may be none for an unknown path) and answers true.
    virtual bool Resolve();
    /// Forwarded by the owner: a removed bound component is forgotten.
    virtual void Notification(TComponent* component, TOperation operation);

    TComponent* Owner() const { return owner_; }
    const std::string& Prop() const { return prop_; }
    TComponent* Component() const { return component_; }
    const std::string& ComponentName() const { return componentName_; }
    TRTTIPropertyEditor* Editor() const { return editor_.get(); }

    /// Called (sender: this object) after every change of Component or Prop.
    TNotifyEvent OnPropertyChange;

protected:
    /// Calls OnPropertyChange unless the owner is being designed.
    void DoPropertyChange();
    /// Removes the owner from the old component's listeners.
    void DetachPropNotifier(TComponent* old);
    bool ownerDesigning() const;

    TComponent* owner_;
    std::string componentName_;
    std::unique_ptr<TRTTIPropertyEditor> editor_;
    std::string prop_;
    TComponent* component_ = nullptr;
};

/// Binds and subscribes the owner to the component's change broadcasts.
class TYARVAttachComponent : public TBASEYARVAttachComponent {
    VYN_CLASS(TYARVAttachComponent)
public:
    using TBASEYARVAttachComponent::TBASEYARVAttachComponent;
};

/// Binds without subscribing.
class TYARVAttachClassProp : public TBASEYARVAttachComponent {
    VYN_CLASS(TYARVAttachClassProp)
public:
    using TBASEYARVAttachComponent::TBASEYARVAttachComponent;
    void SetProp(const std::string& prop) override;
    void SetComponent(TComponent* component) override;
};

}  // namespace vyn
