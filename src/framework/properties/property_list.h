// property_list.h - flattened property paths of an object (TPropertyList) and
// dotted property paths of a class (TClassPropList).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <framework/properties/prop_info_lists.h>

namespace vyn {

/// One leaf property of a flattened object: "Contact.CompanyName" is the
/// property CompanyName of the object held by Contact.
class TProperty : public TObject {
    VYN_CLASS(TProperty)
public:
    TProperty(TTypeKind kind, std::string name, std::string prefix, TObject* instance);

    TTypeKind Kind() const { return kind_; }
    const std::string& Name() const { return name_; }
    const std::string& Prefix() const { return prefix_; }
    TObject* Instance() const { return instance_; }

    /// prefix + "." + name, or the name alone without a prefix.
    std::string FullPath() const;
    /// The full path with words split before capitals ("Contact.Company Name").
    std::string DisplayCaption() const;
    /// The property's text through its registered editor.
    std::string GetValue() const;
    /// Writes the text through the property's registered editor.
    void SetValue(const std::string& text);

private:
    TTypeKind kind_;
    std::string name_;
    std::string prefix_;
    TObject* instance_;
};

/// The leaf properties of an object and of the non-component objects it holds.
class TPropertyList : public TBaseList {
    VYN_CLASS(TPropertyList)
public:
    TPropertyList() = default;
    explicit TPropertyList(TObject* instance) { Build(instance); }

    void Build(TObject* instance);
    int Count() const override { return static_cast<int>(items_.size()); }
    void Clear() override { items_.clear(); }
    TProperty& Items(int index) const;
    /// First item whose full path equals `path` ignoring case; -1 when none.
    int IndexOfPath(std::string_view path) const;

private:
    void addObject(TObject* instance, const std::string& prefix, std::vector<const TObject*>& path);
    std::vector<std::unique_ptr<TProperty>> items_;
};

/// The dotted property paths of a class: properties of non-component classes
/// are listed by their own properties ("Font.Name"), not themselves.
class TClassPropList : public TBaseList {
    VYN_CLASS(TClassPropList)
public:
    TClassPropList() = default;
    explicit TClassPropList(const TClass* cls) { Build(cls); }

    void Build(const TClass* cls);
    int Count() const override { return static_cast<int>(entries_.size()); }
    void Clear() override { entries_.clear(); }
    const std::string& Paths(int index) const;
    PPropInfo PropInfos(int index) const;
    /// Position of a path ignoring case; -1 when none.
    int IndexOf(std::string_view path) const;

private:
    struct Entry {
        std::string path;
        PPropInfo prop;
    };
    void addClass(const TClass* cls, const std::string& prefix, std::vector<const TClass*>& path);
    std::vector<Entry> entries_;
};

/// Caption of a property path: a space before every capital that is not the
/// first character and does not follow a digit; ". " then becomes ".".
std::string propertyPathCaption(std::string_view path);

}  // namespace vyn
