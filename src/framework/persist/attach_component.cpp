// attach_component.cpp - attached property bindings.
#include <framework/persist/attach_component.h>

#include <framework/base/platform.h>
#include <framework/persist/notification.h>
#include <framework/persist/properties_path_list.h>

namespace vyn {

namespace ti {
// Prop gets a string type of its own, so its type info marks it as a property path rather than
// plain text.
const TTypeInfo* TPropPath() {
    static const TTypeInfo* info = makeStringType("TPropPath", TTypeKind::tkLString);
    return info;
}
}  // namespace ti

namespace {
// Every failure inside a binding is reported and the binding stays usable.
void report(const std::string& text) { Platform().showMessage(text); }
}  // namespace

VYN_IMPLEMENT_CLASS(TBASEYARVAttachComponent, TPersistent) {}

// The properties are bound to the setters, so a value loaded or assigned by name goes through
// SetComponent and SetProp with their subscription and event side effects.
VYN_IMPLEMENT_CLASS(TYARVAttachComponent, TBASEYARVAttachComponent) {
    b.prop("Component", &TYARVAttachComponent::Component, &TYARVAttachComponent::SetComponent);
    b.prop("Prop", &TYARVAttachComponent::Prop, &TYARVAttachComponent::SetProp, ti::TPropPath());
}

VYN_IMPLEMENT_CLASS(TYARVAttachClassProp, TBASEYARVAttachComponent) {
    b.prop("Component", &TYARVAttachClassProp::Component, &TYARVAttachClassProp::SetComponent);
    b.prop("Prop", &TYARVAttachClassProp::Prop, &TYARVAttachClassProp::SetProp, ti::TPropPath());
}

TBASEYARVAttachComponent::TBASEYARVAttachComponent(TComponent* owner) : owner_(owner) {}

// The owner is unsubscribed from the bound component before the editor is freed.
TBASEYARVAttachComponent::~TBASEYARVAttachComponent() {
    DetachPropNotifier(component_);
    editor_.reset();
}

// Only Prop is copied, through SetProp, so OnPropertyChange fires when it differs; Component is
// not copied.
void TBASEYARVAttachComponent::Assign(const TPersistent* source) {
    if (auto* other = as<TBASEYARVAttachComponent>(source)) {
        SetProp(other->prop_);
        return;
    }
    TPersistent::Assign(source);
}

bool TBASEYARVAttachComponent::ownerDesigning() const { return owner_ && owner_->hasState(csDesigning); }

// The event is suppressed while the owner is designed. An exception from the handler is reported
// and not passed on.
void TBASEYARVAttachComponent::DoPropertyChange() {
    if (ownerDesigning() || !OnPropertyChange) return;
    try {
        OnPropertyChange(this);
    } catch (const std::exception&) {
        report("DoPropertyChange 1" + (component_ ? component_->Name() : std::string()));
    }
}

void TBASEYARVAttachComponent::DetachPropNotifier(TComponent* old) {
    // Designing components were never subscribed (see SetComponent), so there is nothing to undo.
    // Only live TYARVComponentPropertyNotification instances are unsubscribed; one being destroyed
    // is skipped.
    if (!old || old->hasState(csDesigning)) return;
    try {
        if (auto* n = as<TYARVComponentPropertyNotification>(old); n && !n->hasState(csDestroying))
            Unsubscribe(n, owner_);
    } catch (const std::exception&) {
        report("TBASEYARVAttachComponent.DetachPropNotifier - " + componentName_);
    }
}

void TBASEYARVAttachComponent::SetProp(const std::string& prop) {
    try {
        // An unchanged path returns early, so no event fires.
        if (prop == prop_) return;
        prop_ = prop;
        DoPropertyChange();
    } catch (const std::exception&) {
        report("SetProperty");
    }
}

void TBASEYARVAttachComponent::SetComponent(TComponent* component) {
    try {
        if (component == component_) return;
        // The old component is detached before the pointer is replaced, since DetachPropNotifier
        // needs it. FreeNotification then ensures Notification clears the pointer on removal.
        // ComponentName keeps the last name even when the component is set to null, and null still
        // fires the event.
        DetachPropNotifier(component_);
        component_ = component;
        if (component_) {
            if (owner_) component_->FreeNotification(owner_);
            if (owner_ && !component_->hasState(csDesigning)) Subscribe(component_, owner_);
            componentName_ = component_->Name();
        }
        DoPropertyChange();
    } catch (const std::exception&) {
        report("TBASEYARVAttachComponent.SetComponent");
    }
}

// The editor is dropped first, so a failed resolve leaves none. The answer is true even when no
// editor is found for the path.
bool TBASEYARVAttachComponent::Resolve() {
    try {
        editor_.reset();
        if (!component_ || prop_.empty()) return false;
        editor_ = ResolvePathEditor(component_, prop_);
        if (editor_) editor_->Activate();
        return true;
    } catch (const std::exception&) {
        report("TBASEYARVAttachComponent.Load");
        return false;
    }
}

void TBASEYARVAttachComponent::Notification(TComponent* component, TOperation operation) {
    try {
        // Only the removal of the bound component itself counts; other operations, the owner and
        // other components are ignored.
        if (operation != TOperation::opRemove || component == owner_ || !component || component != component_) return;
        component_ = nullptr;
        // The editor edits objects of the removed component: drop it with them.
        editor_.reset();
        DoPropertyChange();
    } catch (const std::exception&) {
        report("TBASEYARVAttachComponent.Notification");
    }
}

void TYARVAttachClassProp::SetProp(const std::string& prop) { TBASEYARVAttachComponent::SetProp(prop); }

// Nothing is unsubscribed here because this binding never subscribes.
void TYARVAttachClassProp::SetComponent(TComponent* component) {
    try {
        if (component == component_) return;
        component_ = component;
        if (component_) {
            // No subscription, but the removal notice keeps the reference from dangling.
            if (owner_) component_->FreeNotification(owner_);
            componentName_ = component_->Name();
        }
        DoPropertyChange();
    } catch (const std::exception&) {
        report("TBASEYARVAttachComponent.SetComponent");
    }
}

}  // namespace vyn
