// prop_info_lists.cpp - descriptor lists and instance lists.
#include <framework/properties/prop_info_lists.h>

#include <framework/base/format.h>

namespace vyn {

VYN_IMPLEMENT_CLASS(TBaseList, TObject) {}
VYN_IMPLEMENT_CLASS(TBasePropInfoList, TBaseList) {}
VYN_IMPLEMENT_CLASS(TSortedPropInfoList, TBasePropInfoList) {}
VYN_IMPLEMENT_CLASS(TPropInfoList, TSortedPropInfoList) {}
VYN_IMPLEMENT_CLASS(TCustomPropInfoList, TSortedPropInfoList) {}
VYN_IMPLEMENT_CLASS(TClassPropInfoList, TSortedPropInfoList) {}
VYN_IMPLEMENT_CLASS(TBaseInstanceList, TBaseList) {}
VYN_IMPLEMENT_CLASS(TInstanceList, TBaseInstanceList) {}

// The base list has no storage, so every derived list must override Items.
PPropInfo TBasePropInfoList::Items(int) const { throw Exception(ClassName() + " Base Class"); }

// The match is case-sensitive and the scan is linear through the virtual Items. It returns the
// first index found, or -1.
int TBasePropInfoList::IndexOfExactName(std::string_view name) const {
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Name == name) return i;
    return -1;
}

// Indexes run from 0 to Count() - 1; anything else raises EListError naming the index.
PPropInfo TSortedPropInfoList::Items(int index) const {
    if (index < 0 || index >= Count()) throw EListError(Format("List index out of bounds (%d)", {index}));
    return props_[static_cast<std::size_t>(index)];
}

// The list is always sorted by name. A null class leaves it empty.
void TSortedPropInfoList::fill(const TClass* cls, TTypeKinds kinds) {
    props_.clear();
    if (cls) props_ = GetPropList(cls, kinds, true);
}

// A null instance keeps the null instance and produces an empty list.
TPropInfoList::TPropInfoList(TObject* instance, TTypeKinds kinds) : instance_(instance) {
    fill(instance ? instance->ClassType() : nullptr, kinds);
}

TCustomPropInfoList::TCustomPropInfoList(TObject* instance, TTypeKinds kinds) : kinds_(kinds) { Rebuild(instance); }

// The kinds fixed at construction are reused, so only the instance and its class's properties
// change.
void TCustomPropInfoList::Rebuild(TObject* instance) {
    instance_ = instance;
    fill(instance ? instance->ClassType() : nullptr, kinds_);
}

TClassPropInfoList::TClassPropInfoList(const TClass* cls, TTypeKinds kinds) : class_(cls) { fill(cls, kinds); }

// The base list has no entries, so any index raises.
TPropInfoList& TBaseInstanceList::Items(int) const { throw Exception("No items in list"); }

// The base list holds no instance, so every lookup reports not found.
int TBaseInstanceList::IndexOfInstance(const TObject*) const { return -1; }

TPropInfoList& TInstanceList::Items(int index) const {
    if (index < 0 || index >= Count()) throw EListError(Format("List index out of bounds (%d)", {index}));
    return *lists_[static_cast<std::size_t>(index)];
}

// Instances are matched by pointer identity; the first list holding that instance wins.
int TInstanceList::IndexOfInstance(const TObject* instance) const {
    for (std::size_t i = 0; i < lists_.size(); ++i)
        if (lists_[i]->Instance() == instance) return static_cast<int>(i);
    return -1;
}

// The list takes ownership without checking for a second list of the same instance. The new
// entry's index is returned.
int TInstanceList::Add(std::unique_ptr<TPropInfoList> list) {
    lists_.push_back(std::move(list));
    return Count() - 1;
}

}  // namespace vyn
