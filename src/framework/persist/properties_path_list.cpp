// properties_path_list.cpp - listing and resolving property paths.
#include <framework/persist/properties_path_list.h>

#include <framework/base/text.h>

#include <algorithm>

namespace vyn {

// Scans the entries in the order they were listed, so when two paths differ only in case the
// earlier one wins.
const TPropPathEntry* TPropPathList::Find(std::string_view path) const {
    for (const auto& e : entries_)
        if (SameText(e.Path, path)) return &e;
    return nullptr;
}

VYN_IMPLEMENT_CLASS(TYARVPropertiesList, TObject) {}

bool TYARVPropertiesList::AcceptProperty(const TPropPathEntry&) { return true; }

bool TYARVPropertiesList::AcceptObject(TObject*) { return true; }

void TYARVPropertiesList::Build(TObject* instance) {
    // Emptied first, so a second Build replaces the listing rather than adding to it; a null
    // instance leaves the list empty.
    Clear();
    std::vector<const TObject*> visiting;
    if (instance) addObject(instance, "", visiting);
}

void TYARVPropertiesList::addObject(TObject* instance, const std::string& prefix,
                                    std::vector<const TObject*>& visiting) {
    visiting.push_back(instance);
    for (PPropInfo prop : GetPropList(instance->ClassType(), tkAny, true)) {
        // Applies to object-valued properties too, so an object behind a read-only property is
        // neither listed nor entered.
        if (!prop->readable() || !prop->writable()) continue;
        const std::string path = prefix + prop->Name;
        if (prop->kind() == TTypeKind::tkClass) {
            TObject* value = GetObjectProp(instance, prop);
            if (!value || value->is<TComponent>()) continue;
            // An object that holds one of its holders would make the paths endless.
            if (std::find(visiting.begin(), visiting.end(), value) != visiting.end()) continue;
            // An object that AcceptObject refuses is still entered on the next line, so its own
            // properties can still be listed.
            if (AcceptObject(value)) entries_.push_back({path, value, prop, instance});
            addObject(value, path + ".", visiting);
            continue;
        }
        // For a leaf property, `Instance` and `Owner` are both the object that holds it.
        TPropPathEntry entry{path, instance, prop, instance};
        if (AcceptProperty(entry)) entries_.push_back(std::move(entry));
    }
    visiting.pop_back();
}

VYN_IMPLEMENT_CLASS(TTClassPropList, TObject) {}

TTClassPropList::TTClassPropList(const TClass* cls, TTypeKinds kinds) : props_(GetPropList(cls, kinds, true)) {}

// A linear scan ignoring case that returns the first match.
int TTClassPropList::IndexOfName(std::string_view name) const {
    for (std::size_t i = 0; i < props_.size(); ++i)
        if (SameText(props_[i]->Name, name)) return static_cast<int>(i);
    return -1;
}

TObject* ResolvePathObject(TComponent* component, std::string_view path) {
    if (!component) return nullptr;
    // The whole property tree is built again on every call.
    TYARVPropertiesList list;
    list.Build(component);
    const TPropPathEntry* entry = list.Find(path);
    // For a leaf path this is the holder of the property; for an object-valued path it is the held
    // object.
    return entry ? entry->Instance : nullptr;
}

std::unique_ptr<TRTTIPropertyEditor> ResolvePathEditor(TComponent* component, std::string_view path) {
    if (!component) return nullptr;
    TYARVPropertiesList list;
    list.Build(component);
    const TPropPathEntry* entry = list.Find(path);
    if (!entry) return nullptr;
    // The editor works on the object that declares the property, so an
    // object-valued path edits the holder's property, never the held object.
    return CreatePropertyEditor(entry->Owner, entry->PropInfo);
}

}  // namespace vyn
