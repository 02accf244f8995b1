// ordinal_editors.h - editors of integer, character, enumeration and boolean properties.
#pragma once

#include <framework/properties/property_editor.h>

namespace vyn {

/// Ordinal editors compare every instance's ordinal with the first.
class TOrdinalProperty : public TRTTIPropertyEditor {
    VYN_CLASS(TOrdinalProperty)
public:
    bool AllEqual() const override;
    int GetEditLimit() const override { return 63; }
};

/// Decimal text; "$" introduces hexadecimal; checked against the type's range.
class TIntegerProperty : public TOrdinalProperty {
    VYN_CLASS(TIntegerProperty)
public:
    std::string GetValue() const override;
    void SetValue(const std::string& value) override;

protected:
    /// Writes `value` after checking it against the property type's minimum and
    /// maximum (EPropertyError "Value must be between %d and %d").
    void setCheckedOrdValue(std::int64_t value);
};

/// The character itself for codes 33..127, else "#" and the decimal code.
class TCharProperty : public TOrdinalProperty {
    VYN_CLASS(TCharProperty)
public:
    std::string GetValue() const override;
    void SetValue(const std::string& value) override;
};

/// Value names of the enumeration, compared ignoring case.
class TEnumProperty : public TOrdinalProperty {
    VYN_CLASS(TEnumProperty)
public:
    std::string GetValue() const override;
    void SetValue(const std::string& value) override;
    void GetValues(const TGetStrProc& proc) const override;
    TPropertyAttributes GetAttributes() const override;
};

/// "False"/"True"; other text is read as an integer.
class TBoolProperty : public TEnumProperty {
    VYN_CLASS(TBoolProperty)
public:
    std::string GetValue() const override;
    void SetValue(const std::string& value) override;
    void GetValues(const TGetStrProc& proc) const override;
    /// The texts of false and true.
    virtual void GetBoolNames(std::string& falseName, std::string& trueName) const;
};

/// Checks an ordinal against a type's range: EPropertyError "Value must be between %d and %d".
void checkOrdinalRange(const TTypeInfo* type, std::int64_t value);

}  // namespace vyn
