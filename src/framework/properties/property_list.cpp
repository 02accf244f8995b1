// property_list.cpp - flattened property paths of objects and classes.
#include <framework/properties/property_list.h>

#include <algorithm>

#include <framework/base/format.h>
#include <framework/base/text.h>
#include <framework/properties/property_editor.h>

namespace vyn {

VYN_IMPLEMENT_CLASS(TProperty, TObject) {}
VYN_IMPLEMENT_CLASS(TPropertyList, TBaseList) {}
VYN_IMPLEMENT_CLASS(TClassPropList, TBaseList) {}

namespace {

// Raises EListError with the bad index; shared by the item accessors below.
[[noreturn]] void badIndex(int index) { throw EListError(Format("List index out of bounds (%d)", {index})); }

// An empty prefix gives the bare name; "Contact" and "Name" give "Contact.Name".
std::string joinPath(const std::string& prefix, const std::string& name) {
    return prefix.empty() ? name : prefix + "." + name;
}

bool isUpperAscii(char c) { return c >= 'A' && c <= 'Z'; }
bool isDigitAscii(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// "Contact.CompanyName" becomes "Contact. Company Name" in the loop, then "Contact.Company Name".
// "Line2Width" is left as it is because 'W' follows a digit, and consecutive capitals are split
// apart, so "ID" becomes "I D".
std::string propertyPathCaption(std::string_view path) {
    std::string spaced;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (i > 0 && isUpperAscii(path[i]) && !isDigitAscii(path[i - 1])) spaced += ' ';
        spaced += path[i];
    }
    // The loop puts a space between a dot and a following capital; this call turns such ". " back
    // into ".".
    return StringReplace(spaced, ". ", ".");
}

// ---- TProperty ----

TProperty::TProperty(TTypeKind kind, std::string name, std::string prefix, TObject* instance)
    : kind_(kind), name_(std::move(name)), prefix_(std::move(prefix)), instance_(instance) {}

std::string TProperty::FullPath() const { return joinPath(prefix_, name_); }

std::string TProperty::DisplayCaption() const { return propertyPathCaption(FullPath()); }

// Each call builds a throw-away editor for the property looked up by name on the holding object,
// not on the root object of the list.
std::string TProperty::GetValue() const {
    return CreatePropertyEditor(instance_, vyn::GetPropInfo(instance_, name_))->GetValue();
}

void TProperty::SetValue(const std::string& text) {
    CreatePropertyEditor(instance_, vyn::GetPropInfo(instance_, name_))->SetValue(text);
}

// ---- TPropertyList ----

void TPropertyList::Build(TObject* instance) {
    // Emptied first, so Build can be repeated; a null instance leaves the list empty.
    Clear();
    std::vector<const TObject*> path;
    if (instance) addObject(instance, "", path);
}

// The leaves of an object (every non-class property) come first, then the objects held by its
// readable class properties, each under the prefix extended by the property name. Class-typed
// properties themselves never become items.
void TPropertyList::addObject(TObject* instance, const std::string& prefix, std::vector<const TObject*>& path) {
    path.push_back(instance);
    const auto props = GetPropList(instance->ClassType(), tkAny, true);
    for (PPropInfo p : props)
        if (p->kind() != TTypeKind::tkClass) items_.push_back(std::make_unique<TProperty>(p->kind(), p->Name, prefix, instance));
    for (PPropInfo p : props) {
        if (p->kind() != TTypeKind::tkClass || !p->readable()) continue;
        TObject* object = GetObjectProp(instance, p);
        // Objects that hold each other would otherwise be flattened forever.
        if (!object || object->is<TComponent>() || std::find(path.begin(), path.end(), object) != path.end())
            continue;
        // `path` holds only the chain of objects currently being flattened (pushed on entry,
        // popped on exit). One object reached along two separate branches is therefore listed
        // twice, and only a cycle is cut.
        addObject(object, joinPath(prefix, p->Name), path);
    }
    path.pop_back();
}

TProperty& TPropertyList::Items(int index) const {
    if (index < 0 || index >= Count()) badIndex(index);
    return *items_[static_cast<std::size_t>(index)];
}

// A linear search that compares case-insensitively; the first match wins.
int TPropertyList::IndexOfPath(std::string_view path) const {
    for (int i = 0; i < Count(); ++i)
        if (SameText(items_[static_cast<std::size_t>(i)]->FullPath(), path)) return i;
    return -1;
}

// ---- TClassPropList ----

void TClassPropList::Build(const TClass* cls) {
    Clear();
    std::vector<const TClass*> path;
    if (cls) addClass(cls, "", path);
}

// Non-class properties and component-class properties become entries. Other class properties are
// replaced by their own properties under the prefix "Name.", so this prefix carries its trailing
// dot; for example, Font's Name becomes "Font.Name".
void TClassPropList::addClass(const TClass* cls, const std::string& prefix, std::vector<const TClass*>& path) {
    path.push_back(cls);
    for (PPropInfo p : GetPropList(cls, tkAny, true)) {
        const TClass* propClass = p->kind() == TTypeKind::tkClass ? p->PropType->ClassType : nullptr;
        if (!propClass || propClass->isComponentClass()) {
            entries_.push_back({prefix + p->Name, p});
            continue;
        }
        // A class that contains itself has no finite list of paths.
        if (std::find(path.begin(), path.end(), propClass) != path.end()) continue;
        // A property whose class is already on the current chain is dropped entirely; it appears
        // neither as an entry nor as a subtree.
        addClass(propClass, prefix + p->Name + ".", path);
    }
    path.pop_back();
}

const std::string& TClassPropList::Paths(int index) const {
    if (index < 0 || index >= Count()) badIndex(index);
    return entries_[static_cast<std::size_t>(index)].path;
}

PPropInfo TClassPropList::PropInfos(int index) const {
    if (index < 0 || index >= Count()) badIndex(index);
    return entries_[static_cast<std::size_t>(index)].prop;
}

// Matches case-insensitively and returns the first hit.
int TClassPropList::IndexOf(std::string_view path) const {
    for (int i = 0; i < Count(); ++i)
        if (SameText(entries_[static_cast<std::size_t>(i)].path, path)) return i;
    return -1;
}

}  // namespace vyn
