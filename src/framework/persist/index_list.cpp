// index_list.cpp - TIndexList.
#include <framework/persist/index_list.h>

#include <framework/base/format.h>

namespace vyn {

VYN_IMPLEMENT_CLASS(TIndexObject, TObject) {}
VYN_IMPLEMENT_CLASS(TIndexList, TObject) {}

namespace {

void checkIndex(int index, int count) {
    // Negative and past-the-end indexes both raise; with 3 entries, index 3 gives "List index out
    // of bounds (3)".
    if (index < 0 || index >= count) throw EListError(Format("List index out of bounds (%d)", {index}));
}

}  // namespace

TIndexList::~TIndexList() { Clear(); }

TIndexObject* TIndexList::Items(int index) const {
    checkIndex(index, Count());
    return items_[static_cast<std::size_t>(index)].get();
}

TIndexObject* TIndexList::AddNew() {
    items_.push_back(std::make_unique<TIndexObject>());
    return items_.back().get();
}

void TIndexList::Delete(int index) {
    checkIndex(index, Count());
    // Erasing destroys the entry, so pointers obtained from Items or AddNew for it dangle
    // afterwards, and later entries move down by one index.
    items_.erase(items_.begin() + index);
}

void TIndexList::Clear() { items_.clear(); }

}  // namespace vyn
