// notification.h - components that broadcast property changes to subscribed listeners.
//
//   Subscribe(controller, control);          // control implements IPropertyListener
//   controller->PropertyChanged(-1);         // control->propertyChanged(controller, -1)
#pragma once

#include <vector>

#include <framework/persist/persist_component.h>

namespace vyn {

/// Message numbers of the two broadcasts (kept for logs and interop).
constexpr int YM_PROPERTYCHANGED = 46057;  // 0xB3E9
constexpr int YM_PROPERTYINIT = 46060;     // 0xB3EC

/// What a listener implements to receive the broadcasts; an object that does
/// not implement it may be subscribed and simply ignores them.
class IPropertyListener {
public:
    virtual ~IPropertyListener() = default;
    /// A property of `notifier` changed (`code` is the notifier's change code).
    virtual void propertyChanged(TComponent* notifier, int code) {}
    /// `notifier` was updated as a whole (loaded, reset): re-read everything.
    virtual void propertyInit(TComponent* notifier) {}
};

class TYARVComponentPropertyNotification : public TYARVPersistComponent {
    VYN_CLASS(TYARVComponentPropertyNotification)
public:
    explicit TYARVComponentPropertyNotification(TComponent* owner);

    TNotifyEvent OnChange;
    TNotifyEvent OnStartChange;
    TNotifyEvent OnEndChange;

    /// Broadcasts a change to every listener in subscription order. Nested
    /// changes (made by a listener) complete inside the outer broadcast;
    /// OnStartChange/OnEndChange fire for the outermost only, OnChange for each.
    /// Nothing happens while designed or loading.
    virtual void PropertyChanged(int code);
    /// Broadcasts the init message; no events fire.
    void PropertyInit();

    /// Listeners in subscription order (not owned; duplicates allowed).
    std::vector<TObject*> Listeners() const;
    void addListener(TObject* listener) { listeners_.push_back(listener); }
    /// Removes one subscription of `listener`. During a broadcast the listener
    /// is not told any more (it may be gone by then); the others still are.
    void removeListener(TObject* listener);
    int ChangeDepth() const { return depth_; }

protected:
    bool broadcastsSuppressed() const;

private:
    /// Tells every listener subscribed when the broadcast began, once each.
    template <class F> void broadcast(F tell);

    // A slot emptied during a broadcast stays in place (so the walk of an
    // outer broadcast keeps its positions) and is dropped once none is running.
    std::vector<TObject*> listeners_;
    int walking_ = 0;
    int depth_ = 0;
};

/// Add or remove a listener; nothing unless `notifier` is a notifying component.
void Subscribe(TComponent* notifier, TObject* listener);
void Unsubscribe(TComponent* notifier, TObject* listener);

}  // namespace vyn
