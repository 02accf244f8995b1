// properties_path_list.h - dotted property paths of a component
// ('SalesContact.CompanyName') and their resolution to objects and editors.
//
//   TObject* contact = ResolvePathObject(salesComponent, "SalesContact");
//   auto editor = ResolvePathEditor(salesComponent, "salescontact.companyname");
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <framework/properties/object.h>
#include <framework/properties/property_editor.h>

namespace vyn {

/// One listed path. `Instance` is the object owning a leaf property, or for an
/// object-valued property the object it holds; `Owner` is always the object
/// whose class declares `PropInfo`.
struct TPropPathEntry {
    std::string Path;
    TObject* Instance = nullptr;
    PPropInfo PropInfo = nullptr;
    TObject* Owner = nullptr;
};

/// An abstract list of path entries.
class TPropPathList : public TObject {
public:
    int Count() const { return static_cast<int>(entries_.size()); }
    const TPropPathEntry& Items(int index) const { return entries_.at(static_cast<std::size_t>(index)); }
    void Clear() { entries_.clear(); }
    /// First entry whose path equals `path` ignoring case; nullptr when none.
    const TPropPathEntry* Find(std::string_view path) const;

protected:
    std::vector<TPropPathEntry> entries_;
};

/// The readable-and-writable property paths of an instance. Components held by
/// properties are neither listed nor entered.
class TYARVPropertiesList : public TPropPathList {
    VYN_CLASS(TYARVPropertiesList)
public:
    TYARVPropertiesList() = default;
    /// Lists the paths of `instance` (replacing what was listed).
    void Build(TObject* instance);

    /// Filters; both accept everything here.
    virtual bool AcceptProperty(const TPropPathEntry& entry);
    virtual bool AcceptObject(TObject* object);

private:
    void addObject(TObject* instance, const std::string& prefix, std::vector<const TObject*>& visiting);
};

/// The descriptors of a class for a kind set, in name order.
class TTClassPropList : public TObject {
    VYN_CLASS(TTClassPropList)
public:
    TTClassPropList(const TClass* cls, TTypeKinds kinds = tkAny);
    int Count() const { return static_cast<int>(props_.size()); }
    PPropInfo Items(int index) const { return props_.at(static_cast<std::size_t>(index)); }
    /// Position of a property name ignoring case; -1 when absent.
    int IndexOfName(std::string_view name) const;
    bool Contains(std::string_view name) const { return IndexOfName(name) >= 0; }

private:
    std::vector<PPropInfo> props_;
};

/// The object a path designates (for an object-valued property, the object it
/// holds); nullptr when the path is not listed.
TObject* ResolvePathObject(TComponent* component, std::string_view path);
/// A stand-alone editor for the path's leaf property in the object that owns
/// it; nullptr when the path is not listed.
std::unique_ptr<TRTTIPropertyEditor> ResolvePathEditor(TComponent* component, std::string_view path);

}  // namespace vyn
