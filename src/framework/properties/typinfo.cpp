// typinfo.cpp - type descriptors, enumeration names and integer identifiers.
#include <framework/properties/typinfo.h>

#include <framework/properties/float_types.h>

#include <framework/base/text.h>

#include <cmath>
#include <map>
#include <memory>

namespace vyn {

namespace {

// Descriptors live for the whole process; keep them in one owner so that
// leak checkers see them as reachable.
std::vector<std::unique_ptr<TTypeInfo>>& allTypes() {
    // Owns every descriptor created through newType; each sits in its own heap block behind a
    // unique_ptr, so the pointers handed out stay valid when the vector grows.
    static std::vector<std::unique_ptr<TTypeInfo>> types;
    return types;
}

// Every make*Type call lands here, so each call yields a fresh descriptor even for a repeated
// name; the returned pointer, not the name, tells types apart.
TTypeInfo* newType(std::string name, TTypeKind kind) {
    auto t = std::make_unique<TTypeInfo>();
    t->Name = std::move(name);
    t->Kind = kind;
    allTypes().push_back(std::move(t));
    return allTypes().back().get();
}

// Picks the narrowest storage for a range, unsigned when the minimum is non-negative. For example
// (0, 3) gives otUByte, while (-1, 200) fails the signed-byte test on 200 and gives otSWord.
TOrdType ordTypeFor(std::int64_t minValue, std::int64_t maxValue) {
    if (minValue >= 0) {
        if (maxValue <= 255) return TOrdType::otUByte;
        if (maxValue <= 65535) return TOrdType::otUWord;
        return TOrdType::otULong;
    }
    if (minValue >= -128 && maxValue <= 127) return TOrdType::otSByte;
    if (minValue >= -32768 && maxValue <= 32767) return TOrdType::otSWord;
    return TOrdType::otSLong;
}

// Identifier tables keyed by descriptor pointer, so TColor and Integer keep separate tables
// although both span the same 32-bit range.
std::map<const TTypeInfo*, std::vector<std::pair<std::int64_t, std::string>>>& intIdents() {
    static std::map<const TTypeInfo*, std::vector<std::pair<std::int64_t, std::string>>> idents;
    return idents;
}

// Each of the four boolean types is its own two-name enumeration, False at ordinal 0 and True at
// 1; isBoolean recognises them by pointer.
const TTypeInfo* boolType(const char* name) { return makeEnumType(name, {"False", "True"}); }

}  // namespace

// Non-finite values never fit; for the rest the magnitude is compared with the point where
// conversion would overflow.
bool floatFits(long double value, TFloatType type) {
    if (!std::isfinite(value)) return false;
    const long double magnitude = std::fabs(value);
    // The largest finite number plus half a unit in its last place rounds up to
    // infinity; anything below it rounds to a finite number.
    switch (type) {
    // The largest finite single is 2^128 - 2^104, with a last-place unit of 2^104; half of that,
    // 2^103, sets the bound. Double follows the same way from 2^1024 - 2^971.
    case TFloatType::ftSingle: return magnitude < std::ldexp(1.0L, 128) - std::ldexp(1.0L, 103);
    case TFloatType::ftDouble: return magnitude < std::ldexp(1.0L, 1024) - std::ldexp(1.0L, 970);
    // Extended is held as long double, the type of the value itself, so any finite value fits.
    case TFloatType::ftExtended: return true;
    // Comp and Currency must fit in a signed 64-bit integer; Currency counts in units of 1/10000,
    // so 1.5 is held as 15000 and the magnitude is scaled before the test.
    case TFloatType::ftComp: return magnitude < std::ldexp(1.0L, 63);
    case TFloatType::ftCurr: return magnitude * 10000.0L < std::ldexp(1.0L, 63);
    }
    return false;
}

const char* floatTypeName(TFloatType type) {
    switch (type) {
    case TFloatType::ftSingle: return "Single";
    case TFloatType::ftDouble: return "Double";
    case TFloatType::ftExtended: return "Extended";
    case TFloatType::ftComp: return "Comp";
    case TFloatType::ftCurr: return "Currency";
    }
    return "float";
}

// Compares BaseType by pointer, so subranges of the four boolean types count as boolean while
// another enumeration that happens to name False and True does not.
bool TTypeInfo::isBoolean() const {
    return Kind == TTypeKind::tkEnumeration &&
           (BaseType == ti::Boolean() || BaseType == ti::ByteBool() || BaseType == ti::WordBool() ||
            BaseType == ti::LongBool());
}

// The range and OrdType are stored as given; nothing checks that OrdType can hold the range.
const TTypeInfo* makeIntegerType(std::string name, std::int64_t minValue, std::int64_t maxValue, TOrdType ordType) {
    auto* t = newType(std::move(name), TTypeKind::tkInteger);
    t->MinValue = minValue;
    t->MaxValue = maxValue;
    t->OrdType = ordType;
    return t;
}

const TTypeInfo* makeCharType(std::string name) {
    auto* t = newType(std::move(name), TTypeKind::tkChar);
    t->MinValue = 0;
    t->MaxValue = 255;
    t->OrdType = TOrdType::otUByte;
    return t;
}

// The ordinal range runs from 0 to the last name, so an empty list gives MaxValue -1. The
// descriptor is its own BaseType, letting the name lookups treat base types and subranges alike.
const TTypeInfo* makeEnumType(std::string name, std::vector<std::string> names) {
    auto* t = newType(std::move(name), TTypeKind::tkEnumeration);
    t->MinValue = 0;
    t->MaxValue = static_cast<std::int64_t>(names.size()) - 1;
    t->OrdType = ordTypeFor(t->MinValue, t->MaxValue);
    t->NameList = std::move(names);
    t->BaseType = t;
    return t;
}

// Takes the base's own BaseType when base is a subrange, so chained subranges point at the
// enumeration owning the names; NameList stays empty and OrdType is copied, not recomputed.
const TTypeInfo* makeEnumSubrange(std::string name, const TTypeInfo* base, std::int64_t minValue,
                                  std::int64_t maxValue) {
    auto* t = newType(std::move(name), TTypeKind::tkEnumeration);
    t->MinValue = minValue;
    t->MaxValue = maxValue;
    t->OrdType = base->OrdType;
    t->BaseType = base->BaseType ? base->BaseType : base;
    return t;
}

// Sets are stored as otULong whatever the component type; the component descriptor keeps the
// element names.
const TTypeInfo* makeSetType(std::string name, const TTypeInfo* compType) {
    auto* t = newType(std::move(name), TTypeKind::tkSet);
    t->CompType = compType;
    t->OrdType = TOrdType::otULong;
    return t;
}

const TTypeInfo* makeFloatType(std::string name, TFloatType floatType) {
    auto* t = newType(std::move(name), TTypeKind::tkFloat);
    t->FloatType = floatType;
    return t;
}

const TTypeInfo* makeStringType(std::string name, TTypeKind kind, int maxLength) {
    auto* t = newType(std::move(name), kind);
    t->MaxLength = maxLength;
    return t;
}

const TTypeInfo* makeMethodType(std::string name, int paramCount, std::string paramData) {
    auto* t = newType(std::move(name), TTypeKind::tkMethod);
    t->ParamCount = paramCount;
    t->ParamData = std::move(paramData);
    return t;
}

const TTypeInfo* makeOtherType(std::string name, TTypeKind kind) { return newType(std::move(name), kind); }

// Bounds come from the base's name list, not a subrange's MinValue and MaxValue. With TFontStyle,
// 2 gives fsUnderline, while 4, -1 or a null type give empty text.
std::string GetEnumName(const TTypeInfo* type, std::int64_t value) {
    if (!type) return {};
    const TTypeInfo* base = type->BaseType ? type->BaseType : type;
    if (value < 0 || value >= static_cast<std::int64_t>(base->NameList.size())) return {};
    return base->NameList[static_cast<std::size_t>(value)];
}

// Case-insensitive linear search where the first match wins; the ordinal is the base's and may lie
// outside a subrange. With TFontStyle, "FSBOLD" gives 0.
std::int64_t GetEnumValue(const TTypeInfo* type, std::string_view name) {
    if (!type) return -1;
    const TTypeInfo* base = type->BaseType ? type->BaseType : type;
    for (std::size_t i = 0; i < base->NameList.size(); ++i)
        if (SameText(base->NameList[i], name)) return static_cast<std::int64_t>(i);
    return -1;
}

// Replaces any table already registered for the same descriptor.
void registerIntegerIdents(const TTypeInfo* type, std::vector<std::pair<std::int64_t, std::string>> idents) {
    intIdents()[type] = std::move(idents);
}

bool hasIntegerIdents(const TTypeInfo* type) { return intIdents().count(type) != 0; }

// Linear search where the first pair with the value wins; ident is left untouched when the result
// is false, including when the type has no table.
bool IntToIdent(const TTypeInfo* type, std::int64_t value, std::string& ident) {
    auto it = intIdents().find(type);
    if (it == intIdents().end()) return false;
    for (auto& [v, name] : it->second)
        if (v == value) {
            ident = name;
            return true;
        }
    return false;
}

// Case-insensitive match on the name, first pair wins; value is left untouched when the result is
// false.
bool IdentToInt(const TTypeInfo* type, std::string_view ident, std::int64_t& value) {
    auto it = intIdents().find(type);
    if (it == intIdents().end()) return false;
    for (auto& [v, name] : it->second)
        if (SameText(name, ident)) {
            value = v;
            return true;
        }
    return false;
}

namespace ti {
// Each accessor builds its descriptor on the first call and returns the same pointer afterwards,
// which keeps identity comparisons valid.
#define VYN_TI(fn, expr)                       \
    const TTypeInfo* fn() {                    \
        static const TTypeInfo* info = (expr); \
        return info;                           \
    }
VYN_TI(Integer, makeIntegerType("Integer", -2147483648LL, 2147483647LL, TOrdType::otSLong))
VYN_TI(Cardinal, makeIntegerType("Cardinal", 0, 4294967295LL, TOrdType::otULong))
VYN_TI(ShortInt, makeIntegerType("ShortInt", -128, 127, TOrdType::otSByte))
VYN_TI(SmallInt, makeIntegerType("SmallInt", -32768, 32767, TOrdType::otSWord))
VYN_TI(Byte, makeIntegerType("Byte", 0, 255, TOrdType::otUByte))
VYN_TI(Word, makeIntegerType("Word", 0, 65535, TOrdType::otUWord))
VYN_TI(Int64, makeOtherType("Int64", TTypeKind::tkInt64))
VYN_TI(Char, makeCharType("Char"))
VYN_TI(WideChar, makeOtherType("WideChar", TTypeKind::tkWChar))
VYN_TI(Boolean, boolType("Boolean"))
VYN_TI(ByteBool, boolType("ByteBool"))
VYN_TI(WordBool, boolType("WordBool"))
VYN_TI(LongBool, boolType("LongBool"))
VYN_TI(Single, makeFloatType("Single", TFloatType::ftSingle))
VYN_TI(Double, makeFloatType("Double", TFloatType::ftDouble))
VYN_TI(Extended, makeFloatType("Extended", TFloatType::ftExtended))
VYN_TI(Comp, makeFloatType("Comp", TFloatType::ftComp))
VYN_TI(Currency, makeFloatType("Currency", TFloatType::ftCurr))
VYN_TI(TDateTime, makeFloatType("TDateTime", TFloatType::ftDouble))
VYN_TI(TDate, makeFloatType("TDate", TFloatType::ftDouble))
VYN_TI(TTime, makeFloatType("TTime", TFloatType::ftDouble))
VYN_TI(String, makeStringType("string", TTypeKind::tkLString))
VYN_TI(ShortString, makeStringType("ShortString", TTypeKind::tkString, 255))
VYN_TI(WideString, makeStringType("WideString", TTypeKind::tkWString))
VYN_TI(Variant, makeOtherType("Variant", TTypeKind::tkVariant))
VYN_TI(TPartNumber, makeStringType("TPartNumber", TTypeKind::tkLString))
VYN_TI(TFileName, makeStringType("TFileName", TTypeKind::tkLString))
VYN_TI(TFilePath, makeStringType("TFilePath", TTypeKind::tkLString))
VYN_TI(TCaption, makeStringType("TCaption", TTypeKind::tkLString))
VYN_TI(TComponentName, makeStringType("TComponentName", TTypeKind::tkLString))
VYN_TI(TFontName, makeStringType("TFontName", TTypeKind::tkLString))
VYN_TI(TImeName, makeStringType("TImeName", TTypeKind::tkLString))
VYN_TI(TColor, makeIntegerType("TColor", -2147483648LL, 2147483647LL, TOrdType::otSLong))
VYN_TI(TCursor, makeIntegerType("TCursor", -32768, 32767, TOrdType::otSWord))
VYN_TI(TFontCharset, makeIntegerType("TFontCharset", 0, 255, TOrdType::otUByte))
VYN_TI(TShortCut, makeIntegerType("TShortCut", 0, 65535, TOrdType::otUWord))
// A value parameter's flags byte is 0, so the description ends at once.
VYN_TI(TNotifyEvent, makeMethodType("TNotifyEvent", 1, std::string("\0\6Sender\7TObject", 15)))
#undef VYN_TI
}  // namespace ti

// int maps to the 32-bit Integer descriptor and std::int64_t to Int64, which carries kind tkInt64
// and no range.
template <> const TTypeInfo* TypeInfo<bool>() { return ti::Boolean(); }
template <> const TTypeInfo* TypeInfo<int>() { return ti::Integer(); }
template <> const TTypeInfo* TypeInfo<std::int64_t>() { return ti::Int64(); }
template <> const TTypeInfo* TypeInfo<char>() { return ti::Char(); }
template <> const TTypeInfo* TypeInfo<float>() { return ti::Single(); }
template <> const TTypeInfo* TypeInfo<double>() { return ti::Double(); }
template <> const TTypeInfo* TypeInfo<long double>() { return ti::Extended(); }
template <> const TTypeInfo* TypeInfo<std::string>() { return ti::String(); }

}  // namespace vyn
