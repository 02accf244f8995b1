// object_list.h - TYARVObjectList: a persistent list whose items are records of one class.
#pragma once

#include <string>

#include <framework/persist/list_events.h>
#include <framework/persist/persistent.h>

namespace vyn {

class TYARVObjectList : public TYarvPersistList {
    VYN_CLASS(TYARVObjectList)
public:
    explicit TYARVObjectList(bool ownsItems = true) : TYarvPersistList(ownsItems) {}

    /// The record class; none here.
    virtual const TClass* ItemClass() const { return nullptr; }
    /// Reads the records of a text file; nothing here. (Hides the object-stream
    /// LoadFromFile of persistent objects on purpose: these lists read text.)
    virtual void LoadFromFile(const std::string& fileName);
    /// Creates an item of ItemClass, adds it and answers it; null without an item class.
    virtual TPersistent* AddNew();

    /// Called with the file name when a file starts loading.
    TListStart OnListStart;
    /// Progress while a file loads: (Number, Count).
    TListStatus OnStatus;
};

}  // namespace vyn
