// editor_lists.cpp - owning and referring lists of property editors.
#include <framework/properties/editor_lists.h>

#include <framework/base/format.h>
#include <framework/base/text.h>

namespace vyn {

VYN_IMPLEMENT_CLASS(TBasePropertyEditorList, TBaseList) {}
VYN_IMPLEMENT_CLASS(TPropertyEditorList, TBasePropertyEditorList) {}
VYN_IMPLEMENT_CLASS(TVisiblePropertyEditorList, TBasePropertyEditorList) {}

namespace {
[[noreturn]] void badIndex(int index) { throw EListError(Format("List index out of bounds (%d)", {index})); }
}  // namespace

// The base list has no storage, so item access and Add always throw "<class name> Base Class";
// each concrete list must override both.
TRTTIPropertyEditor* TBasePropertyEditorList::Items(int) const { throw Exception(ClassName() + " Base Class"); }

int TBasePropertyEditorList::Add(TRTTIPropertyEditor*) { throw Exception(ClassName() + " Base Class"); }

// Uses the virtual Count and Items, so it serves both lists. On the base class Count is 0 and the
// result is -1; with duplicate names the lowest index wins.
int TBasePropertyEditorList::IndexOfName(std::string_view name) const {
    for (int i = 0; i < Count(); ++i)
        if (SameText(Items(i)->GetName(), name)) return i;
    return -1;
}

TRTTIPropertyEditor* TPropertyEditorList::Items(int index) const {
    if (index < 0 || index >= Count()) badIndex(index);
    return editors_[static_cast<std::size_t>(index)].get();
}

int TPropertyEditorList::Add(TRTTIPropertyEditor* editor) {
    // The raw pointer is wrapped at once; from here the list deletes the editor, and the caller
    // must not.
    return Add(std::unique_ptr<TRTTIPropertyEditor>(editor));
}

int TPropertyEditorList::Add(std::unique_ptr<TRTTIPropertyEditor> editor) {
    editors_.push_back(std::move(editor));
    // The new editor is always last, so its index is Count() - 1.
    return Count() - 1;
}

TRTTIPropertyEditor* TVisiblePropertyEditorList::Items(int index) const {
    if (index < 0 || index >= Count()) badIndex(index);
    return editors_[static_cast<std::size_t>(index)];
}

int TVisiblePropertyEditorList::Add(TRTTIPropertyEditor* editor) {
    // Stores the pointer only; the owning list must keep the editor alive while it is listed here.
    editors_.push_back(editor);
    return Count() - 1;
}

}  // namespace vyn
