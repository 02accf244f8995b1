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

// Slots emptied during a running broadcast hold null and are left out, so a removed listener never
// shows up here.
std::vector<TObject*> TYARVComponentPropertyNotification::Listeners() const {
    std::vector<TObject*> live;
    for (TObject* l : listeners_)
        if (l) live.push_back(l);
    return live;
}

void TYARVComponentPropertyNotification::removeListener(TObject* listener) {
    if (!listener) return;
    auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    if (it == listeners_.end()) return;
    // During a walk the slot is only nulled, so the indexes used by every running broadcast stay
    // valid; erasing would shift them.
    if (walking_ > 0) *it = nullptr;
    else listeners_.erase(it);
}

template <class F> void TYARVComponentPropertyNotification::broadcast(F tell) {
    // The guard counts nested walks. The outermost one compacts the nulled slots when it ends,
    // also when a listener throws.
    struct Walk {
        TYARVComponentPropertyNotification& n;
        explicit Walk(TYARVComponentPropertyNotification& notifier) : n(notifier) { ++n.walking_; }
        ~Walk() {
            if (--n.walking_ == 0) std::erase(n.listeners_, nullptr);
        }
    } walk(*this);
    // Listeners subscribed while the message goes round hear the next one.
    const std::size_t count = listeners_.size();
    // The count is fixed at the start and slots are never erased mid-walk, so i stays in range.
    // dynamic_cast yields null for nulled slots and for objects that are not listeners, and both
    // are skipped.
    for (std::size_t i = 0; i < count; ++i)
        if (auto* l = dynamic_cast<IPropertyListener*>(listeners_[i])) tell(*l);
}

bool TYARVComponentPropertyNotification::broadcastsSuppressed() const {
    return hasState(csDesigning) || hasState(csLoading) || IsLoading();
}

void TYARVComponentPropertyNotification::PropertyChanged(int code) {
    if (broadcastsSuppressed()) return;
    // OnStartChange fires before depth_ rises, so a nested change made by a listener sees depth_
    // above 0 and does not fire it again.
    if (depth_ == 0) OnStartChange(this);
    ++depth_;
    try {
        broadcast([this, code](IPropertyListener& l) { l.propertyChanged(this, code); });
    } catch (...) {
        --depth_;  // a failing listener must not leave later changes looking nested
        throw;
    }
    // Example: a listener makes one nested change. The outer call raises depth_ to 1, the nested
    // call raises it to 2 and back to 1 and fires only OnChange, then the outer call returns
    // depth_ to 0 and fires OnEndChange and then OnChange.
    if (--depth_ == 0) OnEndChange(this);
    OnChange(this);
}

void TYARVComponentPropertyNotification::PropertyInit() {
    if (broadcastsSuppressed()) return;
    broadcast([this](IPropertyListener& l) { l.propertyInit(this); });
}

void Subscribe(TComponent* notifier, TObject* listener) {
    // A listener may be subscribed several times and then hears each broadcast once per
    // subscription; any other component passed as notifier is ignored.
    if (auto* n = as<TYARVComponentPropertyNotification>(notifier)) n->addListener(listener);
}

void Unsubscribe(TComponent* notifier, TObject* listener) {
    if (auto* n = as<TYARVComponentPropertyNotification>(notifier)) n->removeListener(listener);
}

}  // namespace vyn
