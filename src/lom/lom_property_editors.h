// lom_property_editors.h - value editors of the product database and the quote
// clipboard: the discount schedule name, the currency and the copy delimiter.
#pragma once

#include <string>

#include <framework/properties/ordinal_editors.h>
#include <framework/properties/text_editors.h>

namespace vyn {

class TLOMNodeData;
class TStrings;

/// The schedule names `db` offers, in this order: every schedule's Name in list
/// order, "Default", then the linked schedule table's names sorted ignoring case
/// without duplicates. The quote dataset's schedule editor uses the same list.
void GetScheduleNames(const TLOMNodeData& db, TStrings& into);

/// `Schedule` of TLOMNodeData: a read-only value list of GetScheduleNames.
class TSchedulePropertyEditor : public TStringProperty {
    VYN_CLASS(TSchedulePropertyEditor)
public:
    TPropertyAttributes GetAttributes() const override { return paValueList | paReadOnly; }
    /// A list that cannot be built shows a message box with this editor's class name.
    void GetValues(const TGetStrProc& proc) const override;
};

/// `CurrencyType` of TLOMNodeData shown by readable names ("US Dollar",
/// "Great Britain Pound"); a text is looked up ignoring case, and one that
/// matches none raises EPropertyError "Invalid Value in <class>, <text>".
class TCurrencyTypePE : public TEnumProperty {
    VYN_CLASS(TCurrencyTypePE)
public:
    std::string GetValue() const override;
    void SetValue(const std::string& value) override;
    void GetValues(const TGetStrProc& proc) const override;
    TPropertyAttributes GetAttributes() const override { return paValueList | paReadOnly; }
};

/// A delimiter character by name: "<TAB>", "<CR>", "<LF>", "<SPACE>", or the
/// character itself for 33..127; an unknown name stores character 0.
class TDelimeterPE : public TCharProperty {
    VYN_CLASS(TDelimeterPE)
public:
    std::string GetValue() const override;
    void SetValue(const std::string& value) override;
    void GetValues(const TGetStrProc& proc) const override;
    TPropertyAttributes GetAttributes() const override { return paValueList; }
};

/// The name TDelimeterPE shows for a character ("" for one it has no name for).
std::string DelimiterName(char c);
/// The character of a name (ignoring case); 0 when it matches none.
char DelimiterFromName(const std::string& name);

/// Registers the three editors. Part of startLom (lom_startup.h).
void registerLomEditors();

}  // namespace vyn
