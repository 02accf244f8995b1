// collection.h - TCollection: an owning list of items of one item class.
#pragma once

#include <memory>
#include <vector>

#include <framework/properties/object.h>

namespace vyn {

class TCollection;

/// An element of a TCollection; it knows its collection and its position.
class TCollectionItem : public TPersistent {
    VYN_CLASS(TCollectionItem)
public:
    TCollectionItem() = default;
    TCollection* Collection() const { return collection_; }
    /// Position in the collection; -1 when it belongs to none.
    int Index() const;

private:
    friend class TCollection;
    TCollection* collection_ = nullptr;
};

/// Owns its items; `Add` creates one of the item class.
class TCollection : public TPersistent {
    VYN_CLASS(TCollection)
public:
    explicit TCollection(const TClass* itemClass = TCollectionItem::StaticClass());
    ~TCollection() override;

    const TClass* ItemClass() const { return itemClass_; }
    int Count() const { return static_cast<int>(items_.size()); }
    /// Raises EListError "List index out of bounds (%d)".
    TCollectionItem* Items(int index) const;
    /// Creates, appends and returns an item of the item class.
    TCollectionItem* Add();
    void Delete(int index);
    void Clear();

private:
    const TClass* itemClass_;
    std::vector<std::unique_ptr<TCollectionItem>> items_;
};

}  // namespace vyn
