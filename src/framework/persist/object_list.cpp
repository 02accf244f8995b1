// object_list.cpp - TYARVObjectList.
#include <framework/persist/object_list.h>

#include <memory>

namespace vyn {

VYN_IMPLEMENT_CLASS(TYARVObjectList, TYarvPersistList) {}

void TYARVObjectList::LoadFromFile(const std::string&) {}

TPersistent* TYARVObjectList::AddNew() {
    const TClass* cls = ItemClass();
    if (!cls) return nullptr;
    std::unique_ptr<TObject> object(cls->create());
    auto* item = as<TPersistent>(object.get());
    // The list hands out its items as persistent objects; anything else cannot be a record.
    if (!item) throw Exception(object->ClassName());
    Add(object.get());
    object.release();  // the list holds it now (and frees it when it owns its items)
    return item;
}

}  // namespace vyn
