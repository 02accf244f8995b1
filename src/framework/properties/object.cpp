// object.cpp - classes, the class registry, TPersistent and TComponent.
#include <framework/properties/object.h>

#include <framework/base/format.h>
#include <framework/base/numbers.h>
#include <framework/properties/float_types.h>
#include <framework/base/text.h>

#include <algorithm>
#include <map>

namespace vyn {

// ---- TClass ----

TClass::TClass(std::string name, const TClass* parent) : name_(std::move(name)), parent_(parent) {
    // A child class starts with its parent's property pointers, so inherited properties precede
    // its own. A same-named property added later is never found by findProperty, which returns the
    // first match.
    if (parent_) all_ = parent_->all_;
    // Each class gets a class-kind type descriptor that points back to it; editor registrations
    // match class-valued properties by this pointer.
    auto* t = const_cast<TTypeInfo*>(makeOtherType(name_, TTypeKind::tkClass));
    t->ClassType = this;
    typeInfo_ = t;
}

// Walks from this class up the parent chain, so a class inherits from itself; a null `other` is
// never reached and gives false.
bool TClass::inheritsFrom(const TClass* other) const {
    for (const TClass* c = this; c; c = c->parent_)
        if (c == other) return true;
    return false;
}

// Case-insensitive search over own and inherited properties.
PPropInfo TClass::findProperty(std::string_view name) const {
    for (PPropInfo p : all_)
        if (SameText(p->Name, name)) return p;
    return nullptr;
}

bool TClass::isComponentClass() const { return inheritsFrom(TComponent::StaticClass()); }

// The component factory takes precedence and receives the owner; the plain factory ignores the
// owner. A class with neither cannot be created.
TObject* TClass::create(TComponent* owner) const {
    if (componentFactory_) return componentFactory_(owner);
    if (factory_) return factory_();
    throw EConvertError(Format("Cannot create an instance of %s", {name_}));
}

TPropInfo& TClass::addProperty(std::unique_ptr<TPropInfo> prop) {
    prop->Owner = this;
    // NameIndex counts inherited properties too, so it is the property's position in all_.
    prop->NameIndex = static_cast<int>(all_.size());
    all_.push_back(prop.get());
    // Only the class that added a property owns it; all_ also borrows the parents' pointers.
    own_.push_back(std::move(prop));
    return *own_.back();
}

// ---- class registry ----

namespace {
std::map<std::string, const TClass*>& registry() {
    static std::map<std::string, const TClass*> classes;  // key: upper-cased name
    return classes;
}
}  // namespace

// Keys are upper-cased so lookup ignores case; registering a second class with the same name
// replaces the first.
void RegisterClass(const TClass* cls) { registry()[UpperCase(cls->name())] = cls; }

void RegisterClasses(std::initializer_list<const TClass*> classes) {
    for (auto* c : classes) RegisterClass(c);
}

void UnRegisterClass(const TClass* cls) {
    auto it = registry().find(UpperCase(cls->name()));
    // Erases only when the entry is this very class, so unregistering a class that was replaced by
    // a same-named one leaves the newer entry in place.
    if (it != registry().end() && it->second == cls) registry().erase(it);
}

const TClass* GetClass(std::string_view name) {
    auto it = registry().find(UpperCase(name));
    return it == registry().end() ? nullptr : it->second;
}

const TClass* FindClass(std::string_view name) {
    if (auto* c = GetClass(name)) return c;
    // Unlike GetClass, a missing name raises EClassNotFound instead of returning null.
    throw EClassNotFound(Format("Class %s not found", {name}));
}

// ---- TObject, TPersistent ----

const TClass* TObject::StaticClass() {
    // Created once on first use and never freed; the root of every parent chain.
    static const TClass* cls = new TClass("TObject", nullptr);
    return cls;
}

VYN_IMPLEMENT_CLASS(TPersistent, TObject) {}

void TPersistent::Assign(const TPersistent* source) {
    if (source) {
        // Copying is delegated to the source's AssignTo; the base AssignTo below always throws, so
        // a pair of classes must override it to copy.
        source->AssignTo(this);
        return;
    }
    throw EConvertError(Format("Cannot assign a %s to a %s", {"nil", ClassName()}));
}

void TPersistent::AssignTo(TPersistent* dest) const {
    throw EConvertError(Format("Cannot assign a %s to a %s", {ClassName(), dest->ClassName()}));
}

// ---- TComponent ----

VYN_IMPLEMENT_CLASS(TComponent, TPersistent) {
    // Name is never written to streams; Tag counts as default at 0.
    b.prop("Name", &TComponent::name_, &TComponent::SetName, ti::TComponentName()).stored(false);
    b.prop("Tag", &TComponent::tag_, &TComponent::tag_).def(0);
}

TComponent::TComponent(TComponent* owner) {
    // The owner's InsertComponent sets owner_ and sends opInsert to the owner and its other
    // components.
    if (owner) owner->InsertComponent(this);
}

namespace {
std::vector<TComponent*>& globalComponents() {
    static std::vector<TComponent*> list;
    return list;
}
}  // namespace

void RegisterGlobalComponent(TComponent* component) {
    auto& list = globalComponents();
    // Null and duplicate registrations are ignored; FindGlobalComponent returns the first name
    // match ignoring case.
    if (component && std::find(list.begin(), list.end(), component) == list.end()) list.push_back(component);
}

void UnregisterGlobalComponent(TComponent* component) {
    auto& list = globalComponents();
    list.erase(std::remove(list.begin(), list.end(), component), list.end());
}

TComponent* FindGlobalComponent(std::string_view name) {
    if (name.empty()) return nullptr;
    for (TComponent* c : globalComponents())
        if (SameText(c->Name(), name)) return c;
    return nullptr;
}

TComponent::~TComponent() {
    // Dropped from the global list first, so name lookups no longer find it during teardown.
    UnregisterGlobalComponent(this);
    Destroying();
    // Tell everyone who asked for a removal notice, then forget them.
    while (!freeNotifies_.empty()) {
        // Popping before notifying ends the loop even when partners react. The owner is skipped
        // here because RemoveComponent at the end notifies it.
        TComponent* other = freeNotifies_.back();
        freeNotifies_.pop_back();
        if (other != owner_) {
            other->removeNotification(this);
            other->Notification(this, TOperation::opRemove);
        }
    }
    // Owned components are freed last-first. removeFrom clears each one's owner_ first, so its
    // destructor does not call back into this list.
    DestroyComponents();
    if (owner_) owner_->RemoveComponent(this);
}

void TComponent::Destroying() {
    // The csDestroying flag makes repeat calls no-ops and marks the whole owned tree before
    // anything is freed.
    if (state_ & csDestroying) return;
    state_ |= csDestroying;
    for (auto* c : components_) c->Destroying();
}

void TComponent::DestroyComponents() {
    while (!components_.empty()) {
        TComponent* c = components_.back();
        removeFrom(c);
        delete c;
    }
}

void TComponent::SetName(const std::string& name) {
    if (name_ == name) return;
    // An empty name skips all checks. Otherwise the first character must be a letter or '_' and
    // the rest letters, digits or '_': "_x2" passes and "2x" raises EComponentError.
    if (!name.empty()) {
        bool valid = (std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_');
        for (char ch : name)
            valid = valid && (std::isalnum(static_cast<unsigned char>(ch)) || ch == '_');
        if (!valid) throw EComponentError(Format("'%s' is not a valid component name", {name}));
        // Uniqueness is checked only among the owner's components and ignores case; an owner-less
        // component may share a name.
        if (owner_) {
            TComponent* other = owner_->FindComponent(name);
            if (other && other != this)
                throw EComponentError(Format("A component named %s already exists", {name}));
        }
    }
    name_ = name;
}

int TComponent::ComponentIndex() const {
    if (!owner_) return -1;
    auto& v = owner_->components_;
    auto it = std::find(v.begin(), v.end(), this);
    return it == v.end() ? -1 : static_cast<int>(it - v.begin());
}

TComponent* TComponent::FindComponent(std::string_view name) const {
    // An empty name never matches, even a component whose name is empty.
    if (name.empty()) return nullptr;
    for (auto* c : components_)
        if (SameText(c->name_, name)) return c;
    return nullptr;
}

void TComponent::InsertComponent(TComponent* component) {
    // A component moving between owners is first removed from its old owner, which notifies there.
    if (component->owner_) component->owner_->RemoveComponent(component);
    insertInto(component);
    notifyAll(component, TOperation::opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
    // Notification goes out before removal, while the component is still listed.
    notifyAll(component, TOperation::opRemove);
    removeFrom(component);
}

void TComponent::insertInto(TComponent* component) {
    components_.push_back(component);
    component->owner_ = this;
}

void TComponent::removeFrom(TComponent* component) {
    auto it = std::find(components_.begin(), components_.end(), component);
    if (it != components_.end()) components_.erase(it);
    component->owner_ = nullptr;
}

// The owner is told first, then each sibling other than the component itself; a sibling freed by
// an earlier handler is skipped because it is no longer in components_.
void TComponent::notifyAll(TComponent* component, TOperation operation) {
    Notification(component, operation);
    // Copy: a handler may free or insert components.
    std::vector<TComponent*> siblings = components_;
    for (auto* c : siblings)
        if (c != component && std::find(components_.begin(), components_.end(), c) != components_.end())
            c->Notification(component, operation);
}

void TComponent::Notification(TComponent* component, TOperation operation) {
    // Dropping the removed component from the free-notify list keeps the destructor from calling
    // it later.
    if (operation == TOperation::opRemove && component) removeNotification(component);
}

void TComponent::FreeNotification(TComponent* other) {
    if (!other || other == this) return;
    // The link is two-way, with duplicates skipped on each side; only this side gets the
    // csFreeNotification flag.
    if (std::find(freeNotifies_.begin(), freeNotifies_.end(), other) == freeNotifies_.end())
        freeNotifies_.push_back(other);
    if (std::find(other->freeNotifies_.begin(), other->freeNotifies_.end(), this) == other->freeNotifies_.end())
        other->freeNotifies_.push_back(this);
    state_ |= csFreeNotification;
}

void TComponent::RemoveFreeNotification(TComponent* other) {
    // Removes both directions; the csFreeNotification flag stays set.
    removeNotification(other);
    if (other) other->removeNotification(this);
}

void TComponent::removeNotification(TComponent* component) {
    auto it = std::find(freeNotifies_.begin(), freeNotifies_.end(), component);
    if (it != freeNotifies_.end()) freeNotifies_.erase(it);
}

void TComponent::setDesigning(bool on) {
    if (on) state_ |= csDesigning;
    else state_ &= ~static_cast<std::uint32_t>(csDesigning);
    // The design flag is set or cleared on the whole owned tree.
    for (auto* c : components_) c->setDesigning(on);
}

void TComponent::BeginLoading() { state_ |= csLoading; }

// Clears only this component's csLoading bit; unlike setDesigning, it does not recurse.
void TComponent::Loaded() { state_ &= ~static_cast<std::uint32_t>(csLoading); }

// ---- generic property access ----

namespace detail {

std::int64_t valueAsInt(const TValue& v) {
    if (auto* i = std::get_if<std::int64_t>(&v)) return *i;
    // Floats are truncated toward zero: 2.9 gives 2 and -2.9 gives -2. Strings, objects and
    // methods raise EPropertyConvertError.
    if (auto* f = std::get_if<long double>(&v)) return static_cast<std::int64_t>(*f);
    throw EPropertyConvertError("Invalid property value");
}

long double valueAsFloat(const TValue& v) {
    if (auto* f = std::get_if<long double>(&v)) return *f;
    if (auto* i = std::get_if<std::int64_t>(&v)) return static_cast<long double>(*i);
    throw EPropertyConvertError("Invalid property value");
}

const std::string& valueAsString(const TValue& v) {
    // Returns a reference into `v`, valid only while `v` lives; GetStrProp copies it out before
    // its temporary ends.
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    throw EPropertyConvertError("Invalid property value");
}

TObject* valueAsObject(const TValue& v) {
    if (auto* o = std::get_if<TObject*>(&v)) return *o;
    throw EPropertyConvertError("Invalid property value");
}

const TMethod& valueAsMethod(const TValue& v) {
    if (auto* m = std::get_if<TMethod>(&v)) return *m;
    throw EPropertyConvertError("Invalid property value");
}

void raiseWrongClass() { throw EPropertyConvertError("Invalid property value"); }

void raiseNoType(const std::string& cls, const std::string& prop) {
    throw EPropertyError(Format("%s.%s has no type descriptor", {cls, prop}));
}

}  // namespace detail

TValue GetPropValue(const TObject* instance, PPropInfo prop) {
    // A null getter is reported as a write-only property, and a null setter below as read-only.
    if (!prop->Get) throw EPropertyError(Format("Property %s is write-only", {prop->Name}));
    return prop->Get(instance);
}

void SetPropValue(TObject* instance, PPropInfo prop, const TValue& value) {
    if (!prop->Set) throw EPropertyError(Format("Property %s is read-only", {prop->Name}));
    prop->Set(instance, value);
}

std::int64_t GetOrdProp(const TObject* instance, PPropInfo prop) {
    return detail::valueAsInt(GetPropValue(instance, prop));
}
void SetOrdProp(TObject* instance, PPropInfo prop, std::int64_t value) { SetPropValue(instance, prop, value); }
long double GetFloatProp(const TObject* instance, PPropInfo prop) {
    return detail::valueAsFloat(GetPropValue(instance, prop));
}
void SetFloatProp(TObject* instance, PPropInfo prop, long double value) {
    // Whatever the source (text, stream, settings), a float property never takes
    // a number it would turn into infinity or that is none.
    if (prop->PropType && prop->PropType->Kind == TTypeKind::tkFloat && !floatFits(value, prop->PropType->FloatType))
        throw EPropertyError(Format("%s does not fit a %s (%s)",
                                    {FloatToStr(value, 18), floatTypeName(prop->PropType->FloatType), prop->Name}));
    // Non-float kinds skip the fit check and go straight to the setter.
    SetPropValue(instance, prop, value);
}
std::string GetStrProp(const TObject* instance, PPropInfo prop) {
    return detail::valueAsString(GetPropValue(instance, prop));
}
void SetStrProp(TObject* instance, PPropInfo prop, const std::string& value) {
    SetPropValue(instance, prop, value);
}
// 64-bit values take the same path as ordinals, floats included.
std::int64_t GetInt64Prop(const TObject* instance, PPropInfo prop) { return GetOrdProp(instance, prop); }
void SetInt64Prop(TObject* instance, PPropInfo prop, std::int64_t value) { SetPropValue(instance, prop, value); }
TObject* GetObjectProp(const TObject* instance, PPropInfo prop) {
    return detail::valueAsObject(GetPropValue(instance, prop));
}
void SetObjectProp(TObject* instance, PPropInfo prop, TObject* value) { SetPropValue(instance, prop, value); }
TMethod GetMethodProp(const TObject* instance, PPropInfo prop) {
    return detail::valueAsMethod(GetPropValue(instance, prop));
}
void SetMethodProp(TObject* instance, PPropInfo prop, const TMethod& value) { SetPropValue(instance, prop, value); }

bool IsStoredProp(const TObject* instance, PPropInfo prop) {
    switch (prop->StoredKind) {
    case TStoredKind::Always: return true;
    case TStoredKind::Never: return false;
    case TStoredKind::Predicate: return prop->StoredFn(instance);
    }
    // Reached only for a StoredKind outside the three listed, which counts as stored.
    return true;
}

bool propNameLess(PPropInfo a, PPropInfo b) { return CompareText(a->Name, b->Name) < 0; }

// Keeps properties whose kind is in `kinds`; the stable sort, case-insensitive through
// propNameLess, keeps names equal apart from case in their original order.
std::vector<PPropInfo> GetPropList(const TClass* cls, TTypeKinds kinds, bool sortedByName) {
    std::vector<PPropInfo> out;
    for (PPropInfo p : cls->properties())
        if (hasKind(kinds, p->kind())) out.push_back(p);
    if (sortedByName) std::stable_sort(out.begin(), out.end(), propNameLess);
    return out;
}

PPropInfo GetPropInfo(const TObject* instance, std::string_view name) {
    // A null instance gives null rather than raising.
    return instance ? instance->ClassType()->findProperty(name) : nullptr;
}

}  // namespace vyn
