// prop_info_lists.h - descriptor lists of an object or a class, and the
// per-instance lists an editor keeps for the objects it edits.
#pragma once

#include <memory>
#include <vector>

#include <framework/properties/object.h>

namespace vyn {

/// Abstract list: a count and a way to empty it.
class TBaseList : public TObject {
    VYN_CLASS(TBaseList)
public:
    virtual int Count() const = 0;
    virtual void Clear() = 0;
};

/// Abstract descriptor list; item access raises "<class name> Base Class".
class TBasePropInfoList : public TBaseList {
    VYN_CLASS(TBasePropInfoList)
public:
    int Count() const override { return 0; }
    void Clear() override {}
    virtual PPropInfo Items(int index) const;
    /// Position of the first descriptor whose name equals `name` exactly; -1 when none.
    int IndexOfExactName(std::string_view name) const;
};

/// Descriptors kept in name order (shared by the concrete lists below).
class TSortedPropInfoList : public TBasePropInfoList {
    VYN_CLASS(TSortedPropInfoList)
public:
    int Count() const override { return static_cast<int>(props_.size()); }
    void Clear() override { props_.clear(); }
    PPropInfo Items(int index) const override;
    const std::vector<PPropInfo>& props() const { return props_; }

protected:
    void fill(const TClass* cls, TTypeKinds kinds);
    std::vector<PPropInfo> props_;
};

/// Every descriptor of one instance (methods included), in name order.
class TPropInfoList : public TSortedPropInfoList {
    VYN_CLASS(TPropInfoList)
public:
    TPropInfoList() = default;
    explicit TPropInfoList(TObject* instance, TTypeKinds kinds = tkAll);
    TObject* Instance() const { return instance_; }

private:
    TObject* instance_ = nullptr;
};

/// Descriptors of an object's class restricted to a kind set; can be rebuilt for another object.
class TCustomPropInfoList : public TSortedPropInfoList {
    VYN_CLASS(TCustomPropInfoList)
public:
    TCustomPropInfoList() = default;
    TCustomPropInfoList(TObject* instance, TTypeKinds kinds);
    void Rebuild(TObject* instance);
    TObject* Instance() const { return instance_; }
    TTypeKinds Kinds() const { return kinds_; }

private:
    TObject* instance_ = nullptr;
    TTypeKinds kinds_ = tkAny;
};

/// Descriptors of a class (no instance) restricted to a kind set.
class TClassPropInfoList : public TSortedPropInfoList {
    VYN_CLASS(TClassPropInfoList)
public:
    TClassPropInfoList() = default;
    TClassPropInfoList(const TClass* cls, TTypeKinds kinds);
    const TClass* Class() const { return class_; }

private:
    const TClass* class_ = nullptr;
};

/// The instance list of editors without instances: always empty.
class TBaseInstanceList : public TBaseList {
    VYN_CLASS(TBaseInstanceList)
public:
    int Count() const override { return 0; }
    void Clear() override {}
    /// Raises "No items in list".
    virtual TPropInfoList& Items(int index) const;
    /// Position of the list built for `instance`; -1 when none.
    virtual int IndexOfInstance(const TObject* instance) const;
};

/// One descriptor list per edited instance; owns them.
class TInstanceList : public TBaseInstanceList {
    VYN_CLASS(TInstanceList)
public:
    int Count() const override { return static_cast<int>(lists_.size()); }
    void Clear() override { lists_.clear(); }
    TPropInfoList& Items(int index) const override;
    int IndexOfInstance(const TObject* instance) const override;
    int Add(std::unique_ptr<TPropInfoList> list);

private:
    std::vector<std::unique_ptr<TPropInfoList>> lists_;
};

}  // namespace vyn
