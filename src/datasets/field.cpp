// field.cpp - field definitions and the value conversions of fields.
#include <datasets/field.h>

#include <cmath>

#include <datasets/dataset.h>
#include <framework/base/datetime.h>
#include <framework/base/format.h>
#include <framework/base/numbers.h>
#include <framework/base/text.h>

namespace vyn {

// Maps each kind to its name; ftUnknown breaks out of the switch, so it and any value outside the
// listed enumerators fall through to "Unknown".
const char* fieldTypeName(TFieldType type) {
    switch (type) {
    case TFieldType::ftString: return "String";
    case TFieldType::ftWideString: return "WideString";
    case TFieldType::ftInteger: return "Integer";
    case TFieldType::ftLargeint: return "Largeint";
    case TFieldType::ftFloat: return "Float";
    case TFieldType::ftCurrency: return "Currency";
    case TFieldType::ftBoolean: return "Boolean";
    case TFieldType::ftDateTime: return "DateTime";
    case TFieldType::ftMemo: return "Memo";
    case TFieldType::ftUnknown: break;
    }
    return "Unknown";
}

namespace {
// Shared by the factories below. Kinds without a length keep Size 0, and every other member keeps
// its TFieldDef default.
TFieldDef makeDef(std::string name, TFieldType type, int size = 0) {
    TFieldDef d;
    d.Name = std::move(name);
    d.DataType = type;
    d.Size = size;
    return d;
}
}  // namespace

TFieldDef stringField(std::string name, int size) { return makeDef(std::move(name), TFieldType::ftString, size); }
TFieldDef wideStringField(std::string name, int size) {
    return makeDef(std::move(name), TFieldType::ftWideString, size);
}
TFieldDef integerField(std::string name) { return makeDef(std::move(name), TFieldType::ftInteger); }
TFieldDef largeintField(std::string name) { return makeDef(std::move(name), TFieldType::ftLargeint); }
// Only float fields carry a precision. With the header's default of 15, floatField("Price") gives
// Precision 15.
TFieldDef floatField(std::string name, int precision) {
    TFieldDef d = makeDef(std::move(name), TFieldType::ftFloat);
    d.Precision = precision;
    return d;
}
TFieldDef dateTimeField(std::string name) { return makeDef(std::move(name), TFieldType::ftDateTime); }
TFieldDef memoField(std::string name) { return makeDef(std::move(name), TFieldType::ftMemo); }
TFieldDef booleanField(std::string name) { return makeDef(std::move(name), TFieldType::ftBoolean); }

// The held alternative decides the text and the kind only picks its form. An integer 1 in an
// ftBoolean field gives "True", a number in an ftDateTime field goes through DateTimeToStr, text
// comes back as held, and an empty value gives an empty string.
std::string fieldValueText(const TFieldValue& value, TFieldType type) {
    if (const auto* s = std::get_if<std::string>(&value)) return *s;
    if (const auto* i = std::get_if<std::int64_t>(&value)) {
        if (type == TFieldType::ftBoolean) return *i ? "True" : "False";
        return IntToStr(*i);
    }
    if (const auto* f = std::get_if<long double>(&value)) {
        if (type == TFieldType::ftDateTime) return DateTimeToStr(static_cast<TDateTime>(*f));
        return FloatToStr(*f);
    }
    return {};
}

std::int64_t fieldValueInteger(const TFieldValue& value) {
    if (const auto* i = std::get_if<std::int64_t>(&value)) return *i;
    if (const auto* f = std::get_if<long double>(&value)) return static_cast<std::int64_t>(std::llround(*f));
    if (const auto* s = std::get_if<std::string>(&value)) {
        if (SameText(*s, "True")) return 1;
        if (SameText(*s, "False")) return 0;
        return StrToInt64(Trim(*s));
    }
    return 0;
}

// Blank or all-space text reads as 0 and is not parsed.
long double fieldValueFloat(const TFieldValue& value) {
    if (const auto* f = std::get_if<long double>(&value)) return *f;
    if (const auto* i = std::get_if<std::int64_t>(&value)) return static_cast<long double>(*i);
    if (const auto* s = std::get_if<std::string>(&value)) return Trim(*s).empty() ? 0 : StrToFloat(*s);
    return 0;
}

VYN_IMPLEMENT_CLASS(TField, TObject) {}

TField::TField(TDataSet* dataSet, TFieldDef def, int index)
    : dataSet_(dataSet), def_(std::move(def)), index_(index) {}

// Every read goes back to the dataset, so the value belongs to whatever record is current at call
// time. The field caches nothing.
TFieldValue TField::Value() const { return dataSet_->GetFieldValue(*this); }

bool TField::IsNull() const { return std::holds_alternative<std::monostate>(Value()); }

std::string TField::AsString() const { return fieldValueText(Value(), def_.DataType); }

std::int64_t TField::AsInteger() const { return fieldValueInteger(Value()); }

long double TField::AsFloat() const { return fieldValueFloat(Value()); }

// Text is parsed as a date-time, and a number is taken as already holding one.
long double TField::AsDateTime() const {
    const TFieldValue v = Value();
    if (const auto* s = std::get_if<std::string>(&v)) return StrToDateTime(*s);
    return fieldValueFloat(v);
}

// Goes through the integer form, so "True" is true, 0.4 rounds to 0 and is false, and an empty
// value is false.
bool TField::AsBoolean() const { return fieldValueInteger(Value()) != 0; }

// An empty value gives "". Float and currency kinds holding a number use DisplayFormat first, else
// currency formatting when the def is flagged Currency or the kind is ftCurrency. A float holding
// text skips both. A date-time with a format is formatted, and everything else gets the plain
// text.
std::string TField::DisplayText() const {
    const TFieldValue v = Value();
    if (std::holds_alternative<std::monostate>(v)) return {};
    const bool numeric = def_.DataType == TFieldType::ftFloat || def_.DataType == TFieldType::ftCurrency;
    if (numeric && !std::holds_alternative<std::string>(v)) {
        if (!def_.DisplayFormat.empty()) return FormatFloat(def_.DisplayFormat, fieldValueFloat(v));
        if (def_.Currency || def_.DataType == TFieldType::ftCurrency) return CurrToStrF(fieldValueFloat(v));
    }
    if (def_.DataType == TFieldType::ftDateTime && !def_.DisplayFormat.empty())
        return FormatDateTime(def_.DisplayFormat, static_cast<TDateTime>(AsDateTime()));
    return fieldValueText(v, def_.DataType);
}

// The read-only check runs here, before the dataset is reached, so a rejected write leaves the
// record unchanged.
void TField::SetValue(const TFieldValue& value) {
    if (def_.ReadOnly) throw EDatabaseError(Format("Field '%0s' cannot be modified", {def_.Name}));
    dataSet_->SetFieldValue(*this, value);
}

}  // namespace vyn
