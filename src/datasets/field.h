// field.h - dataset fields: their definitions (name, kind, size, flags, display)
// and the field objects through which a view reads and writes the current record.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include <framework/base/exceptions.h>
#include <framework/properties/object.h>

namespace vyn {

class TDataSet;

VYN_EXCEPTION(EDatabaseError, Exception);

enum class TFieldType : std::uint8_t {
    ftUnknown, ftString, ftWideString, ftInteger, ftLargeint, ftFloat, ftCurrency, ftBoolean, ftDateTime, ftMemo
};

/// The text name of a kind ("String", "Integer", ...), for views and logs.
const char* fieldTypeName(TFieldType type);

/// A field value as the record holds it: nothing, an integer, a number
/// (floats and date-times) or text.
using TFieldValue = std::variant<std::monostate, std::int64_t, long double, std::string>;

/// The declaration of one field.
struct TFieldDef {
    std::string Name;
    TFieldType DataType = TFieldType::ftUnknown;
    int Size = 0;
    bool Required = false;
    bool ReadOnly = false;
    /// Float fields shown as currency amounts.
    bool Currency = false;
    int Precision = 0;
    std::string DisplayLabel;
    /// A FormatFloat / FormatDateTime pattern; empty for the plain text.
    std::string DisplayFormat;

    TFieldDef& readOnly(bool on = true) { ReadOnly = on; return *this; }
    TFieldDef& required(bool on = true) { Required = on; return *this; }
    TFieldDef& currency(bool on = true) { Currency = on; return *this; }
};

TFieldDef stringField(std::string name, int size);
TFieldDef wideStringField(std::string name, int size);
TFieldDef integerField(std::string name);
TFieldDef largeintField(std::string name);
TFieldDef floatField(std::string name, int precision = 15);
TFieldDef dateTimeField(std::string name);
TFieldDef memoField(std::string name);
TFieldDef booleanField(std::string name);

/// A field of an open dataset. Reads and writes go to the dataset's current
/// record; conversions between the kinds follow the value held.
class TField : public TObject {
    VYN_CLASS(TField)
public:
    TField(TDataSet* dataSet, TFieldDef def, int index);

    TDataSet* DataSet() const { return dataSet_; }
    const TFieldDef& Def() const { return def_; }
    const std::string& FieldName() const { return def_.Name; }
    TFieldType DataType() const { return def_.DataType; }
    int Size() const { return def_.Size; }
    bool ReadOnly() const { return def_.ReadOnly; }
    bool Required() const { return def_.Required; }
    /// The label, or the name when no label was given.
    const std::string& DisplayLabel() const { return def_.DisplayLabel.empty() ? def_.Name : def_.DisplayLabel; }
    int Index() const { return index_; }

    TFieldValue Value() const;
    bool IsNull() const;
    std::string AsString() const;
    std::int64_t AsInteger() const;
    long double AsFloat() const;
    long double AsDateTime() const;
    bool AsBoolean() const;
    /// The text a view shows: currency amounts and display formats applied.
    std::string DisplayText() const;

    /// Writes raise EDatabaseError "Field '%s' cannot be modified" on a
    /// read-only field.
    void SetValue(const TFieldValue& value);
    void SetAsString(const std::string& text) { SetValue(text); }
    void SetAsInteger(std::int64_t v) { SetValue(v); }
    void SetAsFloat(long double v) { SetValue(v); }
    void SetAsDateTime(long double v) { SetValue(v); }
    void SetAsBoolean(bool v) { SetValue(std::string(v ? "True" : "False")); }

    /// The dataset's binding (a property index for the list datasets).
    int Binding() const { return binding_; }
    void SetBinding(int binding) { binding_ = binding; }

private:
    TDataSet* dataSet_;
    TFieldDef def_;
    int index_;
    int binding_ = -1;
};

/// Text and number forms of a value, shared by fields and datasets.
std::string fieldValueText(const TFieldValue& value, TFieldType type);
std::int64_t fieldValueInteger(const TFieldValue& value);
long double fieldValueFloat(const TFieldValue& value);

}  // namespace vyn
