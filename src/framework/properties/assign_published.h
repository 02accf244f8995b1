// assign_published.h - Assign and Clear of a record class from its published-property table.
#pragma once

#include <framework/properties/object.h>

namespace vyn {

/// Copies every published property that `cls` declares itself (not those of
/// its base classes) from `source` to `dest`: read through the property's
/// getter, written through its setter, in declaration order. Both objects are
/// of `cls` or of a class derived from it. A property that cannot be read and
/// written, or that holds an object or a method, raises EPropertyError: such a
/// class says in its own Assign what copying means.
void CopyDeclaredProperties(TObject& dest, const TObject& source, const TClass& cls);

/// The Assign of a class whose copy is exactly its published properties: when
/// `source` is a T, copies the properties T declares and returns true;
/// otherwise returns false and leaves `dest` as it was.
template <class T> bool AssignPublished(T& dest, const TPersistent* source) {
    const T* other = as<T>(source);
    if (!other) return false;
    if (other != &dest) CopyDeclaredProperties(dest, *other, *T::StaticClass());
    return true;
}

/// Sets every published property that `cls` declares itself to its type's
/// empty value, through its setter: the empty text, zero, False, the empty set,
/// the first value of an enumeration. The same properties as
/// CopyDeclaredProperties can be reset; others raise EPropertyError.
void ResetDeclaredProperties(TObject& object, const TClass& cls);

/// The Clear of a class whose reset values are exactly those empty values.
template <class T> void ResetPublished(T& object) { ResetDeclaredProperties(object, *T::StaticClass()); }

}  // namespace vyn
