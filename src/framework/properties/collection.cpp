// collection.cpp - TCollection and TCollectionItem.
#include <framework/properties/collection.h>

#include <framework/base/format.h>

#include <algorithm>

namespace vyn {

VYN_IMPLEMENT_CLASS(TCollectionItem, TPersistent) {}
VYN_IMPLEMENT_CLASS(TCollection, TPersistent) {}

// Finds the position by a linear search for this pointer in the owning collection, so the cost
// grows with Count; -1 also covers an item its collection no longer holds.
int TCollectionItem::Index() const {
    if (!collection_) return -1;
    for (int i = 0; i < collection_->Count(); ++i)
        if (collection_->Items(i) == this) return i;
    return -1;
}

TCollection::TCollection(const TClass* itemClass) : itemClass_(itemClass) {}

TCollection::~TCollection() = default;

TCollectionItem* TCollection::Items(int index) const {
    if (index < 0 || index >= Count()) throw EListError(Format("List index out of bounds (%d)", {index}));
    return items_[static_cast<std::size_t>(index)].get();
}

// The item-class factory's result is held by a unique_ptr until the cast succeeds. A class that is
// not a TCollectionItem is freed and reported as EConvertError. Ownership then passes to items_,
// and the back pointer is set so Index and Collection work.
TCollectionItem* TCollection::Add() {
    std::unique_ptr<TObject> created(itemClass_->create());
    auto* item = dynamic_cast<TCollectionItem*>(created.get());
    if (!item) throw EConvertError(Format("%s is not a collection item class", {itemClass_->name()}));
    created.release();
    item->collection_ = this;
    items_.emplace_back(item);
    return item;
}

void TCollection::Delete(int index) {
    // Called only for its bounds check, so a bad index raises EListError before erase runs;
    // erasing destroys the item.
    Items(index);
    items_.erase(items_.begin() + index);
}

void TCollection::Clear() { items_.clear(); }

}  // namespace vyn
