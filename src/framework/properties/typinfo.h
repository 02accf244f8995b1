// typinfo.h - shared type descriptors of published properties.
//
// A descriptor is created once per type and compared by identity, so two named
// types with the same representation (TPartNumber and a plain string) stay
// distinct for the editor registry.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vyn {

class TClass;

/// Kinds in registry order; the editor registry's per-kind table is indexed by it.
enum class TTypeKind : std::uint8_t {
    tkUnknown, tkInteger, tkChar, tkEnumeration, tkFloat, tkString, tkSet, tkClass, tkMethod,
    tkWChar, tkLString, tkWString, tkVariant, tkArray, tkRecord, tkInterface, tkInt64, tkDynArray
};
constexpr int kTypeKindCount = 18;

/// A set of kinds, bit k standing for kind k.
using TTypeKinds = std::uint32_t;
constexpr TTypeKinds kindBit(TTypeKind k) { return TTypeKinds(1) << static_cast<int>(k); }
constexpr TTypeKinds kinds(std::initializer_list<TTypeKind> ks) {
    TTypeKinds r = 0;
    for (auto k : ks) r |= kindBit(k);
    return r;
}
/// Every kind except unknown and method.
constexpr TTypeKinds tkAny = ((TTypeKinds(1) << kTypeKindCount) - 1) & ~kindBit(TTypeKind::tkUnknown) &
                             ~kindBit(TTypeKind::tkMethod);
constexpr TTypeKinds tkProperties = tkAny;
constexpr TTypeKinds tkMethods = kindBit(TTypeKind::tkMethod);
constexpr TTypeKinds tkAll = tkAny | tkMethods;
constexpr bool hasKind(TTypeKinds set, TTypeKind k) { return (set & kindBit(k)) != 0; }

enum class TOrdType : std::uint8_t { otSByte, otUByte, otSWord, otUWord, otSLong, otULong };
enum class TFloatType : std::uint8_t { ftSingle, ftDouble, ftExtended, ftComp, ftCurr };

struct TTypeInfo {
    std::string Name;
    TTypeKind Kind = TTypeKind::tkUnknown;
    // integer, character, enumeration
    TOrdType OrdType = TOrdType::otSLong;
    std::int64_t MinValue = 0;
    std::int64_t MaxValue = 0;
    /// Enumerations: the type whose names are used (itself unless a subrange).
    const TTypeInfo* BaseType = nullptr;
    /// Enumerations (base types only): value names from ordinal 0 upward.
    std::vector<std::string> NameList;
    // set
    const TTypeInfo* CompType = nullptr;
    // float
    TFloatType FloatType = TFloatType::ftDouble;
    // short string
    int MaxLength = 255;
    // class
    const TClass* ClassType = nullptr;
    // method
    int ParamCount = 0;
    std::string ParamData;

    bool isOrdinal() const {
        return Kind == TTypeKind::tkInteger || Kind == TTypeKind::tkChar || Kind == TTypeKind::tkEnumeration ||
               Kind == TTypeKind::tkSet || Kind == TTypeKind::tkWChar;
    }
    bool isString() const {
        return Kind == TTypeKind::tkString || Kind == TTypeKind::tkLString || Kind == TTypeKind::tkWString;
    }
    bool isBoolean() const;
};

// ---- building descriptors (each call creates a new, distinct type) ----
const TTypeInfo* makeIntegerType(std::string name, std::int64_t minValue, std::int64_t maxValue,
                                 TOrdType ordType = TOrdType::otSLong);
const TTypeInfo* makeCharType(std::string name);
const TTypeInfo* makeEnumType(std::string name, std::vector<std::string> names);
/// A subrange of an enumeration: names come from `base`.
const TTypeInfo* makeEnumSubrange(std::string name, const TTypeInfo* base, std::int64_t minValue,
                                  std::int64_t maxValue);
const TTypeInfo* makeSetType(std::string name, const TTypeInfo* compType);
const TTypeInfo* makeFloatType(std::string name, TFloatType floatType);
const TTypeInfo* makeStringType(std::string name, TTypeKind kind = TTypeKind::tkLString, int maxLength = 255);
const TTypeInfo* makeMethodType(std::string name, int paramCount, std::string paramData);
const TTypeInfo* makeOtherType(std::string name, TTypeKind kind);

// ---- enumeration names ----
/// Name of an ordinal of an enumeration (subranges read their base's names);
/// empty when outside the names.
std::string GetEnumName(const TTypeInfo* type, std::int64_t value);
/// Ordinal of a name, ignoring ASCII case; -1 when unknown.
std::int64_t GetEnumValue(const TTypeInfo* type, std::string_view name);

// ---- identifiers registered for integer types (written as identifiers in streams) ----
void registerIntegerIdents(const TTypeInfo* type, std::vector<std::pair<std::int64_t, std::string>> idents);
bool IntToIdent(const TTypeInfo* type, std::int64_t value, std::string& ident);
bool IdentToInt(const TTypeInfo* type, std::string_view ident, std::int64_t& value);  // ignoring case
bool hasIntegerIdents(const TTypeInfo* type);

/// Descriptors of the shared and named types.
namespace ti {
const TTypeInfo* Integer();
const TTypeInfo* Cardinal();
const TTypeInfo* ShortInt();
const TTypeInfo* SmallInt();
const TTypeInfo* Byte();
const TTypeInfo* Word();
const TTypeInfo* Int64();
const TTypeInfo* Char();
const TTypeInfo* WideChar();
const TTypeInfo* Boolean();
const TTypeInfo* ByteBool();
const TTypeInfo* WordBool();
const TTypeInfo* LongBool();
const TTypeInfo* Single();
const TTypeInfo* Double();
const TTypeInfo* Extended();
const TTypeInfo* Comp();
const TTypeInfo* Currency();
const TTypeInfo* TDateTime();
const TTypeInfo* TDate();
const TTypeInfo* TTime();
const TTypeInfo* String();       // long string
const TTypeInfo* ShortString();  // string[255]
const TTypeInfo* WideString();
const TTypeInfo* Variant();
const TTypeInfo* TPartNumber();
const TTypeInfo* TFileName();
const TTypeInfo* TFilePath();
const TTypeInfo* TCaption();
const TTypeInfo* TComponentName();
const TTypeInfo* TFontName();
const TTypeInfo* TImeName();
const TTypeInfo* TColor();
const TTypeInfo* TCursor();
const TTypeInfo* TFontCharset();
const TTypeInfo* TShortCut();
const TTypeInfo* TNotifyEvent();
}  // namespace ti

/// `TypeInfo<T>()` for the C++ types that have one natural descriptor:
/// bool, int, std::int64_t, char, float, double, long double, std::string,
/// and every enumeration or set declared with VYN_ENUM_TYPE / VYN_SET_TYPE.
template <class T> const TTypeInfo* TypeInfo();

template <> const TTypeInfo* TypeInfo<bool>();
template <> const TTypeInfo* TypeInfo<int>();
template <> const TTypeInfo* TypeInfo<std::int64_t>();
template <> const TTypeInfo* TypeInfo<char>();
template <> const TTypeInfo* TypeInfo<float>();
template <> const TTypeInfo* TypeInfo<double>();
template <> const TTypeInfo* TypeInfo<long double>();
template <> const TTypeInfo* TypeInfo<std::string>();

}  // namespace vyn

// The three macros below are used inside `namespace vyn`.

/// Declares (in a header) the descriptor of an enumeration or set type.
#define VYN_DECLARE_TYPE(T) template <> const TTypeInfo* TypeInfo<T>()

/// Defines (in a .cpp) the descriptor of enumeration `T` with its value names in order.
#define VYN_ENUM_TYPE(T, ...)                                                                   \
    template <> const TTypeInfo* TypeInfo<T>() {                                                \
        static const TTypeInfo* info = makeEnumType(#T, {__VA_ARGS__});                         \
        return info;                                                                            \
    }

/// Defines (in a .cpp) the descriptor of set type `S` over the enumeration `E`.
#define VYN_SET_TYPE(S, E)                                                                      \
    template <> const TTypeInfo* TypeInfo<S>() {                                                \
        static const TTypeInfo* info = makeSetType(#S, TypeInfo<E>());                          \
        return info;                                                                            \
    }
