// notification.cpp - property-change broadcasts.
#include <framework/persist/notification.h>

#include <algorithm>

namespace vyn {

VYN_IMPLEMENT_CLASS(TYARVComponentPropertyNotification, TYARVPersistComponent) {
    b.field("OnChange", &TYARVComponentPropertyNotification::OnChange);
    b.field("OnStartChange", &TYARVComponentPropertyNotification::OnStartChange);
    b.field("OnEndChange", &TYARVComponentPropertyNotification::OnEndChange);
}

TYARVComponentPropertyNotification::TYARVComponentPropertyNotification(TComponent* owner)
    : TYARVPersistComponent(owner) {}

void TYARVComponentPropertyNotification::removeListener(TObject* listener) {
    auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    if (it != listeners_.end()) listeners_.erase(it);
}

bool TYARVComponentPropertyNotification::broadcastsSuppressed() const {
    return hasState(csDesigning) || hasState(csLoading) || IsLoading();
}

void TYARVComponentPropertyNotification::PropertyChanged(int code) {
    if (broadcastsSuppressed()) return;
    if (depth_ == 0) OnStartChange(this);
    ++depth_;
    try {
        // By index over the live list: a listener may unsubscribe while it is told.
        for (std::size_t i = 0; i < listeners_.size(); ++i)
            if (auto* l = dynamic_cast<IPropertyListener*>(listeners_[i])) l->propertyChanged(this, code);
    } catch (...) {
        --depth_;  // a failing listener must not leave later changes looking nested
        throw;
    }
    if (--depth_ == 0) OnEndChange(this);
    OnChange(this);
}

void TYARVComponentPropertyNotification::PropertyInit() {
    if (broadcastsSuppressed()) return;
    for (std::size_t i = 0; i < listeners_.size(); ++i)
        if (auto* l = dynamic_cast<IPropertyListener*>(listeners_[i])) l->propertyInit(this);
}

void Subscribe(TComponent* notifier, TObject* listener) {
    if (auto* n = as<TYARVComponentPropertyNotification>(notifier)) n->addListener(listener);
}

void Unsubscribe(TComponent* notifier, TObject* listener) {
    if (auto* n = as<TYARVComponentPropertyNotification>(notifier)) n->removeListener(listener);
}

}  // namespace vyn
