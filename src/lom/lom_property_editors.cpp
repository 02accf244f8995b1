// lom_property_editors.cpp - the schedule, currency and delimiter editors.
#include <lom/lom_property_editors.h>

#include <framework/base/format.h>
#include <framework/base/platform.h>
#include <framework/base/text.h>
#include <framework/properties/enum_lists.h>
#include <framework/properties/string_list.h>
#include <lom/currency.h>
#include <lom/lom_node_data.h>

namespace vyn {

VYN_IMPLEMENT_CLASS(TSchedulePropertyEditor, TStringProperty) {}
VYN_IMPLEMENT_CLASS(TCurrencyTypePE, TEnumProperty) {}
VYN_IMPLEMENT_CLASS(TDelimeterPE, TCharProperty) {}

// Appends without clearing `into`: the custom schedules in their order, then "Default", then the
// table's names sorted with duplicates dropped. A name found in two groups still appears twice.
void GetScheduleNames(const TLOMNodeData& db, TStrings& into) {
    const TCustomDiscounts& schedules = db.CustomDiscounts();
    for (int i = 0; i < schedules.Count(); ++i) into.Add(schedules.Items(i)->Name());
    into.Add("Default");
    if (TDiscountSchedule* table = db.DiscountSchedule()) {
        TStringList names;
        names.SetSorted(true);
        names.SetDuplicates(TDuplicates::dupIgnore);
        names.AddStrings(table->ScheduleNames());
        into.AddStrings(names);
    }
}

void TSchedulePropertyEditor::GetValues(const TGetStrProc& proc) const {
    TStringList names;
    // Names are gathered in a local list first, so `proc` is never called with a partial set. Any
    // failure shows a message and offers no values.
    try {
        auto* db = as<TLOMNodeData>(GetInstance(0));
        if (!db) throw Exception("no database");
        GetScheduleNames(*db, names);
    } catch (const std::exception&) {
        Platform().showMessage(ClassName());
        return;
    }
    for (int i = 0; i < names.Count(); ++i) proc(names.Strings(i));
}

// ---- currency ----

std::string TCurrencyTypePE::GetValue() const { return ExpandEnumName(TEnumProperty::GetValue()); }

void TCurrencyTypePE::SetValue(const std::string& value) {
    const TExpandedEnumList names(GetPropInfo()->PropType);
    const int index = names.IndexOfReadable(value);
    // Only the readable names listed for the enum are accepted; anything else raises instead of
    // storing a value.
    if (index < 0) throw EPropertyError(Format("Invalid Value in %0s, %0s", {ClassName(), value}));
    SetOrdValue(names.Ordinal(index));
}

void TCurrencyTypePE::GetValues(const TGetStrProc& proc) const {
    const TExpandedEnumList names(GetPropInfo()->PropType);
    for (int i = 0; i < names.Count(); ++i) proc(names.ReadableText(i));
}

// ---- delimiter ----

namespace {

struct NamedChar {
    const char* name;
    char c;
};
// Characters that cannot be shown are given by name; the look-ups check these before the
// single-character forms.
constexpr NamedChar kNamedChars[] = {{"<TAB>", 9}, {"<CR>", 13}, {"<LF>", 10}, {"<SPACE>", 32}};

}  // namespace

// Example: ';' gives ";", 9 gives "<TAB>", and code 0 gives an empty string.
std::string DelimiterName(char c) {
    for (const NamedChar& n : kNamedChars)
        if (n.c == c) return n.name;
    const auto code = static_cast<unsigned char>(c);
    if (code >= 33 && code <= 127) return std::string(1, c);
    return {};
}

// Names compare ignoring case, so "<tab>" gives 9. A name that matches nothing gives 0.
char DelimiterFromName(const std::string& name) {
    for (const NamedChar& n : kNamedChars)
        if (SameText(name, n.name)) return n.c;
    for (int code = 33; code <= 127; ++code)
        if (SameText(name, std::string(1, static_cast<char>(code)))) return static_cast<char>(code);
    return 0;
}

std::string TDelimeterPE::GetValue() const { return DelimiterName(static_cast<char>(GetOrdValue())); }

void TDelimeterPE::SetValue(const std::string& value) {
    // An unknown name stores 0.
    SetOrdValue(static_cast<unsigned char>(DelimiterFromName(value)));
}

void TDelimeterPE::GetValues(const TGetStrProc& proc) const {
    for (const NamedChar& n : kNamedChars) proc(n.name);
    // Four named entries, then one entry for each code from 33 to 127, in that order.
    for (int code = 33; code <= 127; ++code) proc(std::string(1, static_cast<char>(code)));
}

// The delimiter editor is only registered as a class here and is not bound to a property. The
// schedule editor is bound to the property type read from the class's published Schedule property.
void registerLomEditors() {
    const TClass* db = TLOMNodeData::StaticClass();
    RegisterClasses({TSchedulePropertyEditor::StaticClass(), TCurrencyTypePE::StaticClass(),
                     TDelimeterPE::StaticClass()});
    RegisterPropertyEditor(db->findProperty("Schedule")->PropType, db, "Schedule",
                           TSchedulePropertyEditor::StaticClass());
    RegisterPropertyEditor(TypeInfo<TCurrencyType>(), db, "CurrencyType", TCurrencyTypePE::StaticClass());
}

}  // namespace vyn
