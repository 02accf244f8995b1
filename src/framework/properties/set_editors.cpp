// set_editors.cpp - set text ("[a,b]") and the per-element sub-editors.
#include <framework/properties/set_editors.h>

#include <algorithm>

#include <framework/base/format.h>
#include <framework/base/numbers.h>
#include <framework/base/text.h>
#include <framework/properties/editor_lists.h>

namespace vyn {

VYN_IMPLEMENT_CLASS(TSetProperty, TOrdinalProperty) {}
VYN_IMPLEMENT_CLASS(TSetElementProperty, TRTTIPropertyEditor) {}

namespace {
// Upper bound for an element ordinal, so that every shift of a set mask stays within bits 0..31.
constexpr std::int64_t kHighestSetElement = 31;

bool isMember(std::int64_t bits, std::int64_t element) { return ((bits >> element) & 1) != 0; }
}  // namespace

// ---- TSetProperty ----

void TSetProperty::CreateWithParent(TRTTIPropertyEditor* parent, int propIndex) {
    // The base creation runs first so that GetPropInfo can answer when createElementEditors asks
    // for the element type.
    TOrdinalProperty::CreateWithParent(parent, propIndex);
    createElementEditors();
}

void TSetProperty::CreateForInstance(TObject* instance, PPropInfo prop) {
    TOrdinalProperty::CreateForInstance(instance, prop);
    createElementEditors();
}

// The base list is replaced with a TPropertyEditorList, into which createElementEditors adds the
// element editors.
void TSetProperty::CreateLists() {
    TOrdinalProperty::CreateLists();
    subEditors_ = std::make_unique<TPropertyEditorList>();
}

// Creates one element editor per ordinal from LowElement to HighElement, passing the ordinal as
// propIndex; ownership passes to the list. An element type spanning 2..5 gives four editors, and
// no element type gives none (0 > -1).
void TSetProperty::createElementEditors() {
    for (std::int64_t e = LowElement(); e <= HighElement(); ++e) {
        auto element = std::make_unique<TSetElementProperty>();
        element->CreateWithParent(this, static_cast<int>(e));
        subEditors_->Add(element.release());
    }
}

const TTypeInfo* TSetProperty::ElementType() const { return GetPropInfo()->PropType->CompType; }

std::int64_t TSetProperty::LowElement() const {
    const TTypeInfo* type = ElementType();
    // A negative minimum is clamped to 0, since bit positions start at 0.
    return type ? std::max<std::int64_t>(type->MinValue, 0) : 0;
}

std::int64_t TSetProperty::HighElement() const {
    const TTypeInfo* type = ElementType();
    // With no element type, -1 makes the range 0..-1 empty.
    return type ? std::min(type->MaxValue, kHighestSetElement) : -1;
}

std::string TSetProperty::ElementName(std::int64_t ordinal) const {
    const TTypeInfo* type = ElementType();
    if (type && type->Kind == TTypeKind::tkEnumeration) return GetEnumName(type, ordinal);
    return IntToStr(ordinal);
}

// An enumeration name or a decimal number is converted to an ordinal; any result outside
// LowElement..HighElement becomes -1.
std::int64_t TSetProperty::ElementOrdinal(std::string_view name) const {
    const TTypeInfo* type = ElementType();
    std::int64_t ordinal = -1;
    if (type && type->Kind == TTypeKind::tkEnumeration) ordinal = GetEnumValue(type, name);
    else if (!TryStrToInt64(name, ordinal)) ordinal = -1;
    if (ordinal < LowElement() || ordinal > HighElement()) return -1;
    return ordinal;
}

// Lists members in ascending ordinal order: with names a..d and bits 0b1010 the text is "[b,d]".
// Bits outside the element range are not shown.
std::string TSetProperty::GetValue() const {
    const std::int64_t bits = GetOrdValue();
    std::string text = "[";
    bool first = true;
    for (std::int64_t e = LowElement(); e <= HighElement(); ++e) {
        if (!isMember(bits, e)) continue;
        if (!first) text += ',';
        text += ElementName(e);
        first = false;
    }
    return text + "]";
}

// Strips at most one bracket from each end and splits on spaces and commas: "[b, d]" gives
// (1<<1)|(1<<3) = 10. An unknown name throws before any instance is written.
void TSetProperty::SetValue(const std::string& value) {
    std::string_view s = value;
    if (!s.empty() && s.front() == '[') s.remove_prefix(1);
    if (!s.empty() && s.back() == ']') s.remove_suffix(1);
    auto isSeparator = [](char c) { return c == ' ' || c == ','; };
    std::int64_t bits = 0;
    std::size_t i = 0;
    // Text that starts with a separator, such as "[,a]", yields an empty first name and so sets
    // the empty set.
    while (i < s.size()) {
        std::size_t end = i;
        while (end < s.size() && !isSeparator(s[end])) ++end;
        if (end == i) break;  // an empty name ends the list
        const std::string_view name = s.substr(i, end - i);
        const std::int64_t ordinal = ElementOrdinal(name);
        if (ordinal < 0) throw EPropertyConvertError(Format("Invalid property element: %s", {name}));
        bits |= std::int64_t(1) << ordinal;
        i = end;
        while (i < s.size() && isSeparator(s[i])) ++i;
    }
    // Writes the whole mask to every instance, replacing all of its elements.
    SetOrdValue(bits);
}

TPropertyAttributes TSetProperty::GetAttributes() const {
    return paSubProperties | paMultiSelect | paReadOnly | paRevertable;
}

int TSetProperty::SubPropertyCount() const { return subEditors_->Count(); }

// The set row is listed first, then its element rows, but only while expanded.
void TSetProperty::AddToVisible(TVisiblePropertyEditorList& list) {
    if (!available_) return;
    TOrdinalProperty::AddToVisible(list);
    if (expanded_)
        for (int i = 0; i < subEditors_->Count(); ++i) subEditors_->Items(i)->AddToVisible(list);
}

// ---- TSetElementProperty ----

void TSetElementProperty::CreateWithParent(TRTTIPropertyEditor* parent, int propIndex) {
    // Only a TSetProperty parent is accepted. The pairs are cleared because an element borrows its
    // parent's pairs through GetInstProp; element_ keeps the ordinal, not a property index.
    if (!dynamic_cast<TSetProperty*>(parent))
        throw Exception(Format("Parent is not TSetProperty %0s", {parent ? parent->ClassName() : std::string("nil")}));
    parent_ = parent;
    element_ = propIndex;
    indexes_.clear();
    CreateLists();
}

// Always throws: an element editor cannot exist without a set editor.
void TSetElementProperty::CreateForInstance(TObject*, PPropInfo) {
    throw Exception(Format("Parent is not TSetProperty %0s", {"nil"}));
}

// Delegating makes the element's instances and descriptors exactly those of its set editor.
void TSetElementProperty::GetInstProp(int index, TObject*& instance, PPropInfo& prop) const {
    parent_->GetInstProp(index, instance, prop);
}

int TSetElementProperty::PropCount() const { return parent_ ? parent_->PropCount() : 0; }

std::string TSetElementProperty::GetName() const { return setParent()->ElementName(element_); }

// Reads the first instance's mask, as GetOrdValue does.
std::string TSetElementProperty::GetValue() const { return isMember(GetOrdValue(), element_) ? "True" : "False"; }

// Only "True", in any case, includes the element; any other text excludes it.
void TSetElementProperty::SetValue(const std::string& value) {
    const bool include = SameText(value, "True");
    // Each instance keeps its other elements: only this element changes.
    for (int i = 0; i < PropCount(); ++i) {
        TObject* instance = nullptr;
        PPropInfo prop = nullptr;
        GetInstProp(i, instance, prop);
        // Read-modify-write: including element 2 turns 0b0011 into 0b0111.
        std::int64_t bits = GetOrdProp(instance, prop);
        if (include) bits |= std::int64_t(1) << element_;
        else bits &= ~(std::int64_t(1) << element_);
        SetOrdProp(instance, prop, bits);
    }
}

void TSetElementProperty::GetValues(const TGetStrProc& proc) const {
    proc("False");
    proc("True");
}

TPropertyAttributes TSetElementProperty::GetAttributes() const { return paValueList | paMultiSelect | paSortList; }

// No instances gives false and one gives true; otherwise each instance's membership bit is
// compared with the first instance's.
bool TSetElementProperty::AllEqual() const {
    const int count = PropCount();
    if (count <= 1) return count == 1;
    const bool first = isMember(GetOrdValue(), element_);
    for (int i = 1; i < count; ++i) {
        TObject* instance = nullptr;
        PPropInfo prop = nullptr;
        GetInstProp(i, instance, prop);
        if (isMember(GetOrdProp(instance, prop), element_) != first) return false;
    }
    return true;
}

}  // namespace vyn
