// class_builder.h - describes a class's published properties in one table.
//
//   VYN_IMPLEMENT_CLASS(TFoo, TYarvPersistent) {
//       b.prop("PartNo", &TFoo::FPartNo, &TFoo::FPartNo, ti::TPartNumber());
//       b.prop("Price", &TFoo::GetPrice, &TFoo::SetPrice);
//       b.prop("Count", &TFoo::FCount, &TFoo::SetCount).def(1);
//   }
//
// Accessors may be data members or member functions; nullptr marks a missing
// access. The C++ type of the value fixes its conversion; the type descriptor
// defaults to the natural one of that C++ type.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace vyn {

namespace detail {

template <class T> struct isTSet : std::false_type {};
template <class E> struct isTSet<TSet<E>> : std::true_type {};
template <class T> struct isTEvent : std::false_type {};
template <class... A> struct isTEvent<TEvent<A...>> : std::true_type {};

std::int64_t valueAsInt(const TValue& v);
long double valueAsFloat(const TValue& v);
const std::string& valueAsString(const TValue& v);
TObject* valueAsObject(const TValue& v);
const TMethod& valueAsMethod(const TValue& v);
[[noreturn]] void raiseWrongClass();
[[noreturn]] void raiseNoType(const std::string& cls, const std::string& prop);

template <class F> TValue toValue(const F& v) {
    if constexpr (std::is_same_v<F, bool>) return std::int64_t(v ? 1 : 0);
    else if constexpr (std::is_same_v<F, char>) return std::int64_t(static_cast<unsigned char>(v));
    else if constexpr (std::is_enum_v<F>) return std::int64_t(static_cast<std::underlying_type_t<F>>(v));
    else if constexpr (std::is_integral_v<F>) return std::int64_t(v);
    else if constexpr (std::is_floating_point_v<F>) return static_cast<long double>(v);
    else if constexpr (isTSet<F>::value) return std::int64_t(v.bits());
    else if constexpr (std::is_same_v<F, std::string>) return v;
    else if constexpr (std::is_pointer_v<F>) return static_cast<TObject*>(const_cast<std::remove_cv_t<std::remove_pointer_t<F>>*>(v));
    else if constexpr (isTEvent<F>::value) return v.method();
    else static_assert(sizeof(F) == 0, "unsupported published property type");
}

template <class F> F fromValue(const TValue& v) {
    if constexpr (std::is_same_v<F, bool>) return valueAsInt(v) != 0;
    else if constexpr (std::is_same_v<F, char>) return static_cast<char>(static_cast<unsigned char>(valueAsInt(v)));
    else if constexpr (std::is_enum_v<F>) return static_cast<F>(valueAsInt(v));
    else if constexpr (std::is_integral_v<F>) return static_cast<F>(valueAsInt(v));
    else if constexpr (std::is_floating_point_v<F>) return static_cast<F>(valueAsFloat(v));
    else if constexpr (isTSet<F>::value) return F::fromBits(static_cast<std::uint32_t>(valueAsInt(v)));
    else if constexpr (std::is_same_v<F, std::string>) return valueAsString(v);
    else if constexpr (std::is_pointer_v<F>) {
        TObject* o = valueAsObject(v);
        if (!o) return nullptr;
        auto* t = dynamic_cast<std::remove_cv_t<std::remove_pointer_t<F>>*>(o);
        if (!t) raiseWrongClass();
        return t;
    } else if constexpr (isTEvent<F>::value) {
        F e;
        e.setMethod(valueAsMethod(v));
        return e;
    } else static_assert(sizeof(F) == 0, "unsupported published property type");
}

template <class F> const TTypeInfo* naturalType() {
    if constexpr (std::is_same_v<F, bool> || std::is_same_v<F, int> || std::is_same_v<F, std::int64_t> ||
                  std::is_same_v<F, char> || std::is_same_v<F, float> || std::is_same_v<F, double> ||
                  std::is_same_v<F, long double> || std::is_same_v<F, std::string> || std::is_enum_v<F> ||
                  isTSet<F>::value)
        return TypeInfo<F>();
    else if constexpr (std::is_pointer_v<F>) return std::remove_cv_t<std::remove_pointer_t<F>>::StaticClass()->typeInfo();
    else if constexpr (std::is_same_v<F, TNotifyEvent>) return ti::TNotifyEvent();
    else return nullptr;
}

template <class C, class G> using getterResult = std::remove_cvref_t<std::invoke_result_t<G, const C&>>;

}  // namespace detail

template <class C> class TClassBuilder {
public:
    /// Fluent settings of the property just added.
    class PropRef {
    public:
        explicit PropRef(TPropInfo& p) : p_(p) {}
        /// The ordinal default (values equal to it are not written to streams).
        template <class V> PropRef& def(V value) {
            p_.Default = std::get<std::int64_t>(detail::toValue(value));
            return *this;
        }
        PropRef& stored(bool always) {
            p_.StoredKind = always ? TStoredKind::Always : TStoredKind::Never;
            return *this;
        }
        PropRef& stored(bool (C::*predicate)() const) {
            p_.StoredKind = TStoredKind::Predicate;
            p_.StoredFn = [predicate](const TObject* o) { return (static_cast<const C*>(o)->*predicate)(); };
            return *this;
        }
        PropRef& stored(std::function<bool(const C&)> predicate) {
            p_.StoredKind = TStoredKind::Predicate;
            p_.StoredFn = [predicate](const TObject* o) { return predicate(*static_cast<const C*>(o)); };
            return *this;
        }

    private:
        TPropInfo& p_;
    };

    /// Creates and describes the class. `slot` is set before the description runs,
    /// so that classes whose properties point at each other resolve one another
    /// (class descriptions run on the main thread at start-up).
    static const TClass* build(const TClass*& slot, const char* name, const TClass* parent,
                               void (*describe)(TClassBuilder&)) {
        auto* cls = new TClass(name, parent);  // classes live for the whole process
        slot = cls;
        TClassBuilder b(cls);
        if constexpr (!std::is_abstract_v<C>) {
            if constexpr (std::is_base_of_v<TComponent, C> && std::is_constructible_v<C, TComponent*>)
                cls->setComponentFactory([](TComponent* owner) -> TObject* { return new C(owner); });
            else if constexpr (std::is_default_constructible_v<C>)
                cls->setFactory([]() -> TObject* { return new C(); });
        }
        describe(b);
        return cls;
    }

    /// A property read through `getter` (data member, const member function or
    /// nullptr) and written through `setter` (data member, member function or nullptr).
    template <class G, class S>
    PropRef prop(std::string name, G getter, S setter, const TTypeInfo* type = nullptr) {
        static_assert(!std::is_same_v<G, std::nullptr_t>, "a property needs a getter to know its type");
        using F = detail::getterResult<C, G>;
        auto p = newProp<F>(std::move(name), type);
        p->Get = [getter](const TObject* o) {
            return detail::toValue<F>(std::invoke(getter, *static_cast<const C*>(o)));
        };
        p->Set = makeSetter<F>(setter);
        return PropRef(cls_->addProperty(std::move(p)));
    }

    /// A property read and written through the same data member (of the class
    /// or of one of its ancestors).
    template <class F, class B>
        requires std::is_base_of_v<B, C>
    PropRef field(std::string name, F B::*member, const TTypeInfo* type = nullptr) {
        F C::*own = member;
        return prop(std::move(name), own, own, type);
    }

    /// An indexed property: getter(index), setter(index, value).
    template <class G, class S>
    PropRef indexed(std::string name, int index, G getter, S setter, const TTypeInfo* type = nullptr) {
        using F = std::remove_cvref_t<std::invoke_result_t<G, const C&, int>>;
        auto p = newProp<F>(std::move(name), type);
        p->Index = index;
        p->Get = [getter, index](const TObject* o) {
            return detail::toValue<F>(std::invoke(getter, *static_cast<const C*>(o), index));
        };
        if constexpr (!std::is_same_v<S, std::nullptr_t>)
            p->Set = [setter, index](TObject* o, const TValue& v) {
                std::invoke(setter, *static_cast<C*>(o), index, detail::fromValue<F>(v));
            };
        return PropRef(cls_->addProperty(std::move(p)));
    }

    /// A property with free-form accessors (either may be empty).
    template <class F>
    PropRef custom(std::string name, std::function<F(const C&)> get, std::function<void(C&, const F&)> set,
                   const TTypeInfo* type = nullptr) {
        auto p = newProp<F>(std::move(name), type);
        if (get) p->Get = [get](const TObject* o) { return detail::toValue<F>(get(*static_cast<const C*>(o))); };
        if (set)
            p->Set = [set](TObject* o, const TValue& v) { set(*static_cast<C*>(o), detail::fromValue<F>(v)); };
        return PropRef(cls_->addProperty(std::move(p)));
    }

    TClass& cls() { return *cls_; }

private:
    explicit TClassBuilder(TClass* cls) : cls_(cls) {}

    template <class F> std::unique_ptr<TPropInfo> newProp(std::string name, const TTypeInfo* type) {
        auto p = std::make_unique<TPropInfo>();
        p->Name = std::move(name);
        p->PropType = type ? type : detail::naturalType<F>();
        if (!p->PropType) detail::raiseNoType(cls_->name(), p->Name);
        return p;
    }

    template <class F, class S> static std::function<void(TObject*, const TValue&)> makeSetter(S setter) {
        if constexpr (std::is_same_v<S, std::nullptr_t>) {
            return {};
        } else if constexpr (std::is_member_object_pointer_v<S>) {
            return [setter](TObject* o, const TValue& v) { static_cast<C*>(o)->*setter = detail::fromValue<F>(v); };
        } else {
            return [setter](TObject* o, const TValue& v) {
                std::invoke(setter, *static_cast<C*>(o), detail::fromValue<F>(v));
            };
        }
    }

    TClass* cls_;
};

}  // namespace vyn
