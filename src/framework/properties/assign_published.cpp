// assign_published.cpp - copying the properties a class declares.
#include <framework/properties/assign_published.h>

#include <framework/base/format.h>

namespace vyn {

namespace {

// A property qualifies only when it can be both read and written and its kind is neither tkClass
// nor tkMethod; sets, enumerations and every other kind are copied as their TValue.
bool copyable(PPropInfo prop) {
    const TTypeKind kind = prop->kind();
    return prop->readable() && prop->writable() && kind != TTypeKind::tkClass && kind != TTypeKind::tkMethod;
}

// Refuses before anything is written, so that a refused copy or reset changes nothing.
void checkCopyable(const TClass& cls) {
    // Only properties whose Owner is `cls` itself are tested, the same filter the copy and reset
    // loops use, so an inherited property never blocks this class's own.
    for (PPropInfo prop : cls.properties())
        if (prop->Owner == &cls && !copyable(prop))
            throw EPropertyError(Format("Property %s of %s cannot be copied", {prop->Name, cls.name()}));
}

// Enumerations reset to their type's MinValue, so one whose range starts at 2 gets 2; booleans,
// chars and sets fall to integer 0.
TValue emptyValue(PPropInfo prop) {
    switch (prop->kind()) {
        case TTypeKind::tkString:
        case TTypeKind::tkLString:
        case TTypeKind::tkWString:
            return std::string();
        case TTypeKind::tkFloat:
            return static_cast<long double>(0);
        case TTypeKind::tkEnumeration:
            return static_cast<std::int64_t>(prop->PropType->MinValue);
        default:
            return static_cast<std::int64_t>(0);
    }
}

}  // namespace

void CopyDeclaredProperties(TObject& dest, const TObject& source, const TClass& cls) {
    checkCopyable(cls);
    for (PPropInfo prop : cls.properties())
        if (prop->Owner == &cls) prop->Set(&dest, prop->Get(&source));
}

void ResetDeclaredProperties(TObject& object, const TClass& cls) {
    checkCopyable(cls);
    for (PPropInfo prop : cls.properties())
        if (prop->Owner == &cls) prop->Set(&object, emptyValue(prop));
}

}  // namespace vyn
