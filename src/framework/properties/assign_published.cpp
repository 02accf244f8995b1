// assign_published.cpp - copying the properties a class declares.
#include <framework/properties/assign_published.h>

#include <framework/base/format.h>

namespace vyn {

namespace {

bool copyable(PPropInfo prop) {
    const TTypeKind kind = prop->kind();
    return prop->readable() && prop->writable() && kind != TTypeKind::tkClass && kind != TTypeKind::tkMethod;
}

}  // namespace

void CopyDeclaredProperties(TObject& dest, const TObject& source, const TClass& cls) {
    // Refuse before anything is written, so that a refused copy changes nothing.
    for (PPropInfo prop : cls.properties())
        if (prop->Owner == &cls && !copyable(prop))
            throw EPropertyError(Format("Property %s of %s cannot be copied", {prop->Name, cls.name()}));
    for (PPropInfo prop : cls.properties())
        if (prop->Owner == &cls) prop->Set(&dest, prop->Get(&source));
}

}  // namespace vyn
