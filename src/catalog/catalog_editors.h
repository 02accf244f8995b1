// catalog_editors.h - the property editors that fix the text forms of catalog
// data files, and the editor family that shows enumerations as readable texts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <framework/properties/enum_lists.h>
#include <framework/properties/ordinal_editors.h>
#include <framework/properties/set_editors.h>

namespace vyn {

/// The general editor of TAntennaSize properties: the size's identifier, or its
/// decimal value when it has none; accepts an identifier (ignoring case) or
/// decimal text within 0..255.
class TAntennaSizeProperty : public TIntegerProperty {
    VYN_CLASS(TAntennaSizeProperty)
public:
    std::string GetValue() const override;
    void SetValue(const std::string& value) override;
};

/// The size columns of catalog files: a size's user-facing name (the Antenna
/// column of the process-wide antenna-sizes table). An unknown name stores 0;
/// nothing happens while no antenna-sizes table is registered.
class TAntennaSizeDataFilePropertyEditor : public TAntennaSizeProperty {
    VYN_CLASS(TAntennaSizeDataFilePropertyEditor)
public:
    /// The size's name when the registered table has it, else as TAntennaSizeProperty.
    std::string GetValue() const override;
    void SetValue(const std::string& value) override;
};

/// Enumerations shown by their readable texts ("Step Track"). Descendants name
/// their enumeration through EnumType and may narrow GetValues.
class TExpandedEnumPropertyEditor : public TEnumProperty {
    VYN_CLASS(TExpandedEnumPropertyEditor)
public:
    TExpandedEnumPropertyEditor();
    ~TExpandedEnumPropertyEditor() override;

    /// The enumeration whose readable texts are used; here the property's type.
    virtual const TTypeInfo* EnumType() const;
    /// The readable texts of EnumType (built on first use, once the property is known).
    const TExpandedEnumList& EnumList() const;
    /// The readable text of an ordinal of EnumType; empty outside its range.
    std::string ReadableText(std::int64_t ordinal) const;

    std::string GetValue() const override;
    /// The ordinal whose readable text equals `value` ignoring case; otherwise
    /// raises "Invalid Value in %0s, %0s" (editor class name, text).
    void SetValue(const std::string& value) override;
    void GetValues(const TGetStrProc& proc) const override;
    TPropertyAttributes GetAttributes() const override { return paValueList | paReadOnly; }

protected:
    /// Ordinal whose readable text equals `text` ignoring case; -1 when none.
    std::int64_t ordinalOfReadable(const std::string& text) const;

private:
    mutable std::unique_ptr<TExpandedEnumList> FEnumList;
};

class TDeIceTypeDataPE : public TExpandedEnumPropertyEditor {
    VYN_CLASS(TDeIceTypeDataPE)
public:
    const TTypeInfo* EnumType() const override;
};

/// Offers no values: the reflector heater is never chosen from a list.
class TReflectorHeaterPE2 : public TExpandedEnumPropertyEditor {
    VYN_CLASS(TReflectorHeaterPE2)
public:
    const TTypeInfo* EnumType() const override;
    void GetValues(const TGetStrProc& proc) const override;
};

class TPipeMountPE : public TExpandedEnumPropertyEditor {
    VYN_CLASS(TPipeMountPE)
public:
    const TTypeInfo* EnumType() const override;
};

/// A motor's speed: empty text is msFixed; "Medium", "High" and "StepTrack"
/// (readable texts without spaces, ignoring case) name the others; anything else
/// raises "here" followed by the text.
class TMotorSpeedDataPropertyEditor : public TExpandedEnumPropertyEditor {
    VYN_CLASS(TMotorSpeedDataPropertyEditor)
public:
    const TTypeInfo* EnumType() const override;
    void SetValue(const std::string& value) override;
};

/// An antenna's speed set: empty text is the empty set, a readable speed text
/// (ignoring case, "Step Track" with its space) a set of that speed, "ALL" every
/// speed; anything else raises "here" followed by the text.
class TMotorSpeedsDataPropertyEditor : public TSetProperty {
    VYN_CLASS(TMotorSpeedsDataPropertyEditor)
public:
    void SetValue(const std::string& value) override;
};

/// Sets read with the platform's set-from-text conversion ("[C,Ku]").
class TBandPropertyEditor : public TSetProperty {
    VYN_CLASS(TBandPropertyEditor)
public:
    void SetValue(const std::string& value) override;
};

class TAntennaDatTypeApprovedPropertyEditor : public TSetProperty {
    VYN_CLASS(TAntennaDatTypeApprovedPropertyEditor)
public:
    void SetValue(const std::string& value) override;
};

/// "380" is mv380Volts, any other text mv208Volts; shown as "208" or "380".
class TMotorVoltagePropertyEditor : public TEnumProperty {
    VYN_CLASS(TMotorVoltagePropertyEditor)
public:
    std::string GetValue() const override;
    void SetValue(const std::string& value) override;
    void GetValues(const TGetStrProc& proc) const override;
};

/// A cable type by its name ("L-Band 75 Ohm", ignoring case); an unknown name changes nothing.
class TCableTypeDFPE : public TEnumProperty {
    VYN_CLASS(TCableTypeDFPE)
public:
    std::string GetValue() const override;
    void SetValue(const std::string& value) override;
    void GetValues(const TGetStrProc& proc) const override;
};

/// A Boolean as "NOTREQUIRED"/"REQUIRED"; other text is read as an integer.
class TRequiredPE : public TBoolProperty {
    VYN_CLASS(TRequiredPE)
public:
    void GetBoolNames(std::string& falseName, std::string& trueName) const override;
};

/// A Boolean as "No"/"Yes"; other text is read as an integer.
class TYesNoPE : public TBoolProperty {
    VYN_CLASS(TYesNoPE)
public:
    void GetBoolNames(std::string& falseName, std::string& trueName) const override;
};

/// The platform's set-from-text conversion: leading "[" and blanks are skipped,
/// element names (letters, digits, "_") are read one after the other, each
/// followed by any run of ",", " " and "]"; reading stops at the first empty
/// name. An unknown name raises EPropertyConvertError "Invalid property element: %s".
std::uint32_t StringToSet(const TTypeInfo* setType, const std::string& text);

}  // namespace vyn
