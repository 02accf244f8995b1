// method.h - event values: a callable together with the handler's name and object.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <utility>

namespace vyn {

class TObject;

/// The generic form of an event value, as published properties read and write
/// it. `Name` is what object streams write for a handler of the stream's root.
struct TMethod {
    std::any Code;           // a std::function<void(Args...)> or empty
    TObject* Data = nullptr; // the object the handler belongs to, if any
    std::string Name;

    bool assigned() const { return Code.has_value(); }
    /// Same handler: same object and same name, both assigned or both not.
    friend bool operator==(const TMethod& a, const TMethod& b) {
        return a.assigned() == b.assigned() && a.Data == b.Data && a.Name == b.Name;
    }
};

/// A typed event property value (`TNotifyEvent` is TEvent<TObject*>).
template <class... Args> class TEvent {
public:
    using Function = std::function<void(Args...)>;

    TEvent() = default;
    TEvent(Function f, TObject* data = nullptr, std::string name = {}) { set(std::move(f), data, std::move(name)); }

    void set(Function f, TObject* data = nullptr, std::string name = {}) {
        method_ = TMethod{};
        if (f) method_.Code = std::move(f);
        method_.Data = data;
        method_.Name = std::move(name);
    }
    void clear() { method_ = TMethod{}; }
    explicit operator bool() const { return method_.assigned(); }
    template <class... A> void operator()(A&&... args) const {
        if (auto* f = std::any_cast<Function>(&method_.Code)) (*f)(std::forward<A>(args)...);
    }

    const TMethod& method() const { return method_; }
    /// Takes a generic value; a callable of another signature is refused (left unassigned).
    void setMethod(const TMethod& m) {
        method_ = m;
        if (m.assigned() && !std::any_cast<Function>(&m.Code)) method_.Code.reset();
    }

private:
    TMethod method_;
};

using TNotifyEvent = TEvent<TObject*>;

}  // namespace vyn
