// object.h - the object model: classes with published properties, the class
// registry, TObject, TPersistent and TComponent.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <framework/base/exceptions.h>
#include <framework/properties/method.h>
#include <framework/properties/set.h>
#include <framework/properties/typinfo.h>

namespace vyn {

class TObject;
class TComponent;
class TClass;
template <class C> class TClassBuilder;

/// The value of a published property in its canonical form per kind:
/// ordinals (integer, char, enumeration, set) and 64-bit integers as int64,
/// floats as long double, strings as 8-bit text, objects as a pointer, events as TMethod.
using TValue = std::variant<std::int64_t, long double, std::string, TObject*, TMethod>;

enum class TStoredKind : std::uint8_t { Always, Never, Predicate };

/// One published property of a class.
struct TPropInfo {
    std::string Name;
    const TTypeInfo* PropType = nullptr;
    std::function<TValue(const TObject*)> Get;  // empty: no read access
    std::function<void(TObject*, const TValue&)> Set;  // empty: no write access
    TStoredKind StoredKind = TStoredKind::Always;
    std::function<bool(const TObject*)> StoredFn;
    /// Ordinal default; absent for "no default" (always written).
    std::optional<std::int64_t> Default;
    /// Index passed to indexed accessors; absent when not indexed.
    std::optional<int> Index;
    /// Position in the class's declaration order, base classes first.
    int NameIndex = 0;
    const TClass* Owner = nullptr;

    bool readable() const { return static_cast<bool>(Get); }
    bool writable() const { return static_cast<bool>(Set); }
    TTypeKind kind() const { return PropType ? PropType->Kind : TTypeKind::tkUnknown; }
};

using PPropInfo = const TPropInfo*;

/// A class: its name, base, factory and published properties.
class TClass {
public:
    TClass(std::string name, const TClass* parent);

    const std::string& name() const { return name_; }
    const TClass* parent() const { return parent_; }
    bool inheritsFrom(const TClass* other) const;
    /// Every published property, base classes first, in declaration order.
    const std::vector<PPropInfo>& properties() const { return all_; }
    /// Property by name, ignoring ASCII case; nullptr when absent.
    PPropInfo findProperty(std::string_view name) const;
    /// The class-kind type descriptor of this class (for object-valued properties).
    const TTypeInfo* typeInfo() const { return typeInfo_; }

    bool canCreate() const { return static_cast<bool>(factory_) || static_cast<bool>(componentFactory_); }
    bool isComponentClass() const;
    /// Creates an instance through the class's constructor; a component class
    /// receives `owner`. Raises EConvertError when the class has no factory.
    TObject* create(TComponent* owner = nullptr) const;

    // Used by TClassBuilder while the class is described.
    TPropInfo& addProperty(std::unique_ptr<TPropInfo> prop);
    void setFactory(std::function<TObject*()> f) { factory_ = std::move(f); }
    void setComponentFactory(std::function<TObject*(TComponent*)> f) { componentFactory_ = std::move(f); }

private:
    std::string name_;
    const TClass* parent_;
    std::vector<std::unique_ptr<TPropInfo>> own_;
    std::vector<PPropInfo> all_;
    std::function<TObject*()> factory_;
    std::function<TObject*(TComponent*)> componentFactory_;
    const TTypeInfo* typeInfo_;
};

using TPersistentClass = const TClass*;
using TComponentClass = const TClass*;

// ---- class registry ----
void RegisterClass(const TClass* cls);
void RegisterClasses(std::initializer_list<const TClass*> classes);
void UnRegisterClass(const TClass* cls);
/// nullptr when not registered (name compared ignoring ASCII case).
const TClass* GetClass(std::string_view name);
/// Raises EClassNotFound "Class %s not found".
const TClass* FindClass(std::string_view name);

/// Declares the class-describing members of a class deriving from TObject.
#define VYN_CLASS(Name)                                                                          \
public:                                                                                          \
    static const ::vyn::TClass* StaticClass();                                                   \
    const ::vyn::TClass* ClassType() const override { return StaticClass(); }                    \
                                                                                                 \
private:                                                                                         \
    friend class ::vyn::TClassBuilder<Name>;                                                     \
    static void describeClass(::vyn::TClassBuilder<Name>& b);                                    \
                                                                                                 \
public:

/// Defines StaticClass in a .cpp and opens the describing function, whose
/// parameter `b` is the class builder.
#define VYN_IMPLEMENT_CLASS(Name, Base)                                                          \
    const ::vyn::TClass* Name::StaticClass() {                                                   \
        static const ::vyn::TClass* cls = nullptr;                                               \
        if (!cls) ::vyn::TClassBuilder<Name>::build(cls, #Name, Base::StaticClass(), &Name::describeClass); \
        return cls;                                                                              \
    }                                                                                            \
    void Name::describeClass([[maybe_unused]] ::vyn::TClassBuilder<Name>& b)

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;

    static const TClass* StaticClass();
    virtual const TClass* ClassType() const { return StaticClass(); }
    const std::string& ClassName() const { return ClassType()->name(); }
    bool InheritsFrom(const TClass* cls) const { return ClassType()->inheritsFrom(cls); }
    template <class T> bool is() const { return InheritsFrom(T::StaticClass()); }
};

/// dynamic_cast with the registry's notion of class.
template <class T> T* as(TObject* o) { return dynamic_cast<T*>(o); }
template <class T> const T* as(const TObject* o) { return dynamic_cast<const T*>(o); }

class TPersistent : public TObject {
    VYN_CLASS(TPersistent)
public:
    /// Copies `source` into this object; the base asks the source (AssignTo) and
    /// raises EConvertError "Cannot assign a %s to a %s" when nobody can.
    virtual void Assign(const TPersistent* source);

protected:
    virtual void AssignTo(TPersistent* dest) const;
};

enum class TOperation { opInsert, opRemove };

enum TComponentStateFlag : std::uint32_t {
    csLoading = 1u << 0,
    csReading = 1u << 1,
    csWriting = 1u << 2,
    csDestroying = 1u << 3,
    csDesigning = 1u << 4,
    csAncestor = 1u << 5,
    csUpdating = 1u << 6,
    csFixups = 1u << 7,
    csFreeNotification = 1u << 8,
    csInline = 1u << 9,
    csDesignInstance = 1u << 10,
};
using TComponentState = std::uint32_t;

enum TComponentStyleFlag : std::uint32_t {
    csInheritable = 1u << 0,
    csCheckPropAvail = 1u << 1,
    csSubComponent = 1u << 2,
    csTransient = 1u << 3,
};
using TComponentStyle = std::uint32_t;

/// A named object with an owner. The owner owns its components (it deletes them,
/// last first, when it is destroyed). Components that refer to another one ask it
/// for a removal notice with FreeNotification and clear the reference in
/// Notification(..., opRemove).
class TComponent : public TPersistent {
    VYN_CLASS(TComponent)
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;

    const std::string& Name() const { return name_; }
    /// Raises EComponentError "A component named %s already exists" for a duplicate
    /// among the owner's components, and "'%s' is not a valid component name" for
    /// text that is not an identifier.
    virtual void SetName(const std::string& name);
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

    TComponent* Owner() const { return owner_; }
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int index) const { return components_.at(static_cast<std::size_t>(index)); }
    int ComponentIndex() const;
    /// Owned component by name, ignoring ASCII case; nullptr when absent.
    TComponent* FindComponent(std::string_view name) const;

    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);

    TComponentState ComponentState() const { return state_; }
    bool hasState(TComponentStateFlag f) const { return (state_ & f) != 0; }
    void setDesigning(bool on);
    TComponentStyle ComponentStyle() const { return style_; }

    /// `other` will receive Notification(this, opRemove) when this component goes.
    void FreeNotification(TComponent* other);
    void RemoveFreeNotification(TComponent* other);

    /// Enters the loading state (as while read from a stored description).
    virtual void BeginLoading();
    /// Called after the component's stored properties were read; clears csLoading.
    virtual void Loaded();

    /// Destroys every owned component now (derived destructors that must still
    /// see their components' removal notices call it first).
    void DestroyComponents();
    /// Marks this component and its owned ones as being destroyed.
    void Destroying();

protected:
    virtual void Notification(TComponent* component, TOperation operation);
    void setStyle(TComponentStyle style) { style_ = style; }
    void setState(TComponentState state) { state_ = state; }
    void includeState(TComponentStateFlag f) { state_ |= f; }
    void excludeState(TComponentStateFlag f) { state_ &= ~static_cast<std::uint32_t>(f); }

private:
    void insertInto(TComponent* component);
    void removeFrom(TComponent* component);
    void notifyAll(TComponent* component, TOperation operation);
    void removeNotification(TComponent* component);

    std::string name_;
    int tag_ = 0;
    TComponent* owner_ = nullptr;
    std::vector<TComponent*> components_;
    std::vector<TComponent*> freeNotifies_;
    TComponentState state_ = 0;
    TComponentStyle style_ = csInheritable;
};

VYN_EXCEPTION(EComponentError, Exception);

// ---- named containers ----
/// The process-wide list of top-level containers (the data container, open
/// windows) through which a stream resolves a qualified reference such as
/// "DataContainer.FeedData1". A registered component leaves the list when it is
/// destroyed.
void RegisterGlobalComponent(TComponent* component);
void UnregisterGlobalComponent(TComponent* component);
/// The registered container of that name (ignoring ASCII case); nullptr when none.
TComponent* FindGlobalComponent(std::string_view name);

// ---- generic property access (typed views of TPropInfo::Get/Set) ----
/// Raise EPropertyError "Property %s is read-only" / "Property %s is write-only"
/// when the access is missing.
TValue GetPropValue(const TObject* instance, PPropInfo prop);
void SetPropValue(TObject* instance, PPropInfo prop, const TValue& value);
std::int64_t GetOrdProp(const TObject* instance, PPropInfo prop);
void SetOrdProp(TObject* instance, PPropInfo prop, std::int64_t value);
long double GetFloatProp(const TObject* instance, PPropInfo prop);
void SetFloatProp(TObject* instance, PPropInfo prop, long double value);
std::string GetStrProp(const TObject* instance, PPropInfo prop);
void SetStrProp(TObject* instance, PPropInfo prop, const std::string& value);
std::int64_t GetInt64Prop(const TObject* instance, PPropInfo prop);
void SetInt64Prop(TObject* instance, PPropInfo prop, std::int64_t value);
TObject* GetObjectProp(const TObject* instance, PPropInfo prop);
void SetObjectProp(TObject* instance, PPropInfo prop, TObject* value);
TMethod GetMethodProp(const TObject* instance, PPropInfo prop);
void SetMethodProp(TObject* instance, PPropInfo prop, const TMethod& value);
/// The stored condition of a property for an instance.
bool IsStoredProp(const TObject* instance, PPropInfo prop);

/// Published properties of a class whose kinds are in `kinds`, in declaration order
/// or in name order (ascending, ASCII letters folded to upper case).
std::vector<PPropInfo> GetPropList(const TClass* cls, TTypeKinds kinds = tkAny, bool sortedByName = false);
/// Name order comparison used by every property list built from a class.
bool propNameLess(PPropInfo a, PPropInfo b);
/// Property of an object's class by name (ignoring case); nullptr when absent.
PPropInfo GetPropInfo(const TObject* instance, std::string_view name);

}  // namespace vyn

#include <framework/properties/class_builder.h>
