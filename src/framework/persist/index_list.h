// index_list.h - TIndexList: an owning list of TIndexObject entries.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <framework/properties/object.h>

namespace vyn {

/// One entry of an index; its users add what they need to find again.
class TIndexObject : public TObject {
    VYN_CLASS(TIndexObject)
public:
    TIndexObject() = default;

    std::string Name;
    int Index = 0;
};

/// Owns its entries: Delete and Clear free them.
class TIndexList : public TObject {
    VYN_CLASS(TIndexList)
public:
    TIndexList() = default;
    ~TIndexList() override;

    int Count() const { return static_cast<int>(items_.size()); }
    /// Raises EListError "List index out of bounds (%d)".
    TIndexObject* Items(int index) const;
    /// Creates an entry, appends it and answers it.
    TIndexObject* AddNew();
    void Delete(int index);
    void Clear();

private:
    std::vector<std::unique_ptr<TIndexObject>> items_;
};

}  // namespace vyn
