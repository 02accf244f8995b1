// planner_editors.h - the planner controller's value editors: which values each
// selection may take in the controller's current state, and the words shown for them.
//
//   startPlanner();                                 // once, at start-up
//   auto ed = CreatePropertyEditor(planner, GetPropInfo(planner, "Band"));
//   ed->GetValues([](const std::string& band) { ... });   // "C-Band", "Ku-Band"
#pragma once

#include <string>

#include <catalog/catalog_editors.h>
#include <framework/properties/text_editors.h>

namespace vyn {

class TVynPlannerController2;

/// Shown for NoPolarization, and offered when no feed of the size has the band.
inline constexpr const char* kNoPolarizationText = "No Polarization Feed for Band and AntennaSize";
/// Follows a hot-air de-icing system that includes a feed heater.
inline constexpr const char* kIncludesFeedHeater = "  (Includes Feed Heater)";
/// The snow-shield choice that stores an empty part number.
inline constexpr const char* kNotRequiredText = "Not Required";
/// The de-icing names by TDeIce ordinal.
std::string deIceName(int ordinal);

/// The planner controller an editor edits (its first instance); null for another object.
TVynPlannerController2* editedPlanner(const TRTTIPropertyEditor& editor);

/// The supported sizes of the registered antenna-sizes table, by their names.
class TAntennaSizePropertyEditor : public TAntennaSizeProperty {
    VYN_CLASS(TAntennaSizePropertyEditor)
public:
    std::string GetValue() const override;
    /// A name of the table selects its size; an unknown name changes nothing.
    void SetValue(const std::string& value) override;
    void GetValues(const TGetStrProc& proc) const override;
    TPropertyAttributes GetAttributes() const override { return paValueList | paReadOnly; }
};

/// The size's type approvals by name; NotRequired shows "Not Required".
class TTypeApproval2PropertyEditor : public TEnumProperty {
    VYN_CLASS(TTypeApproval2PropertyEditor)
public:
    std::string GetValue() const override;
    void SetValue(const std::string& value) override;
    void GetValues(const TGetStrProc& proc) const override;
};

/// The bands of the antennas of the size that carry the chosen type approval.
class TVyn2BandPropertyEditor : public TEnumProperty {
    VYN_CLASS(TVyn2BandPropertyEditor)
public:
    std::string GetValue() const override;
    void SetValue(const std::string& value) override;
    void GetValues(const TGetStrProc& proc) const override;
    TPropertyAttributes GetAttributes() const override { return paValueList | paReadOnly; }
};

/// The polarizations of the feeds of the size and band.
class TVyn2Polarization : public TEnumProperty {
    VYN_CLASS(TVyn2Polarization)
public:
    std::string GetValue() const override;
    void SetValue(const std::string& value) override;
    void GetValues(const TGetStrProc& proc) const override;
    TPropertyAttributes GetAttributes() const override { return paValueList | paReadOnly; }
};

/// The feeds of the size, band and polarization (only for sizes that can go without type approval).
class TVyn2Feed : public TStringProperty {
    VYN_CLASS(TVyn2Feed)
public:
    void GetValues(const TGetStrProc& proc) const override;
    TPropertyAttributes GetAttributes() const override { return paValueList | paReadOnly; }
};

/// The antenna models that fit every selection made so far.
class TAntennaSelectionPE : public TStringProperty {
    VYN_CLASS(TAntennaSelectionPE)
public:
    void GetValues(const TGetStrProc& proc) const override;
    TPropertyAttributes GetAttributes() const override { return paValueList | paReadOnly; }
};

/// "Not Required" (the empty part) or a snow shield of the size.
class TSnowShieldPE : public TStringProperty {
    VYN_CLASS(TSnowShieldPE)
public:
    std::string GetValue() const override;
    void SetValue(const std::string& value) override;
    void GetValues(const TGetStrProc& proc) const override;
    TPropertyAttributes GetAttributes() const override { return paValueList | paReadOnly; }
};

/// The speeds of the size's motors, step tracking left out.
class TMotorSpeedPropertyEditor : public TExpandedEnumPropertyEditor {
    VYN_CLASS(TMotorSpeedPropertyEditor)
public:
    void GetValues(const TGetStrProc& proc) const override;
};

/// Tracking and/or non-tracking as the size's motor accessories allow; otherwise "Not Available".
class TMotorTracking2 : public TExpandedEnumPropertyEditor {
    VYN_CLASS(TMotorTracking2)
public:
    void GetValues(const TGetStrProc& proc) const override;
};

/// The voltages of the size's motors of the chosen speed.
class TMotorVoltagePE2 : public TExpandedEnumPropertyEditor {
    VYN_CLASS(TMotorVoltagePE2)
public:
    void GetValues(const TGetStrProc& proc) const override;
};

class TMotorUpdradePE : public TExpandedEnumPropertyEditor {
    VYN_CLASS(TMotorUpdradePE)
};

class TOptionAdd : public TExpandedEnumPropertyEditor {
    VYN_CLASS(TOptionAdd)
};

class TDehydratorVoltagePE : public TExpandedEnumPropertyEditor {
    VYN_CLASS(TDehydratorVoltagePE)
};

/// The motorization is never chosen from a list.
class TMotorSpeedPE : public TExpandedEnumPropertyEditor {
    VYN_CLASS(TMotorSpeedPE)
public:
    void GetValues(const TGetStrProc& proc) const override;
};

/// "No"/"Yes" when the size has a feed heater for the band, else "Not Available For Size And Band".
class TFeedHeaterPE : public TExpandedEnumPropertyEditor {
    VYN_CLASS(TFeedHeaterPE)
public:
    void GetValues(const TGetStrProc& proc) const override;
};

/// The de-icing kinds the size offers, by their de-icing names.
class TDeIcePE : public TExpandedEnumPropertyEditor {
    VYN_CLASS(TDeIcePE)
public:
    std::string GetValue() const override;
    /// A de-icing name (ignoring case); otherwise raises "Invalid Value in %0s, %0s".
    void SetValue(const std::string& value) override;
    void GetValues(const TGetStrProc& proc) const override;
};

/// The hot-air de-icing types of the size.
class TDeIceTypePE : public TExpandedEnumPropertyEditor {
    VYN_CLASS(TDeIceTypePE)
public:
    void GetValues(const TGetStrProc& proc) const override;
};

/// Hot-air systems of the chosen type or anti-icing pads of the size; a hot-air
/// system with a feed heater is followed by "  (Includes Feed Heater)".
class TDeIceOptions : public TStringProperty {
    VYN_CLASS(TDeIceOptions)
public:
    std::string GetValue() const override;
    /// Stores the text up to its first space (the part number).
    void SetValue(const std::string& value) override;
    void GetValues(const TGetStrProc& proc) const override;
    TPropertyAttributes GetAttributes() const override { return paValueList | paReadOnly; }
};

/// The two controllers of the chosen anti-icing pads.
class TAntiIceControllerPE : public TStringProperty {
    VYN_CLASS(TAntiIceControllerPE)
public:
    void GetValues(const TGetStrProc& proc) const override;
    TPropertyAttributes GetAttributes() const override { return paValueList | paReadOnly; }
};

/// The two cable run names (matched exactly).
class TCableRunTypePE : public TEnumProperty {
    VYN_CLASS(TCableRunTypePE)
public:
    std::string GetValue() const override;
    void SetValue(const std::string& value) override;
    void GetValues(const TGetStrProc& proc) const override;
    TPropertyAttributes GetAttributes() const override { return paValueList | paReadOnly; }
};

/// A length in feet, stepped by 25 and never stepped below 25. A typed length is
/// taken when it is a whole number of feet in those steps; otherwise the user is
/// told why and the value stays.
class TCableLengthPropertyEditor : public TIntegerProperty {
    VYN_CLASS(TCableLengthPropertyEditor)
public:
    static constexpr int kStep = 25;
    /// "%0s is not a valid length: ..." with the typed text.
    static constexpr const char* kInvalidLength =
        "%0s is not a valid length: type a whole number of feet in steps of 25, such as 250";
    TPropertyAttributes GetAttributes() const override { return paSpin; }
    void SetValue(const std::string& value) override;
    std::string SpinUp() override;
    std::string SpinDown() override;
};

/// A run count, stepped by one and never below 0.
class TNumberOfRunsPE : public TIntegerProperty {
    VYN_CLASS(TNumberOfRunsPE)
public:
    TPropertyAttributes GetAttributes() const override { return paReadOnly | paSpin; }
    std::string SpinUp() override;
    std::string SpinDown() override;
};

/// A discount fraction shown and typed as a percentage ("12.50").
class TDiscountPropertyEditor : public TFloatProperty {
    VYN_CLASS(TDiscountPropertyEditor)
public:
    std::string GetValue() const override;
    /// The percentage / 100, clamped to 0..1. A text that is not a number shows
    /// "%0s is not a valid entry" and raises EAbort; the value stays.
    void SetValue(const std::string& value) override;
    TPropertyAttributes GetAttributes() const override { return paSpin; }
    std::string SpinUp() override;
    std::string SpinDown() override;
};

/// A planner file name, chosen with the platform's save dialog.
class TSaveFileNamePE : public TStringProperty {
    VYN_CLASS(TSaveFileNamePE)
public:
    TPropertyAttributes GetAttributes() const override { return paDialog; }
    void Edit() override;
};
/// The filter of the planner-file dialog.
inline constexpr const char* kPlannerFileFilter = "(Vyn Planner File *.uvk)|*.uvk|(All Files *.*)|*.*";

/// "Letter" or "A4".
class TPaperSizePE : public TStringProperty {
    VYN_CLASS(TPaperSizePE)
public:
    void GetValues(const TGetStrProc& proc) const override;
    TPropertyAttributes GetAttributes() const override { return paValueList | paReadOnly; }
};

/// Registers the planner controller's editors. Part of startPlanner
/// (planner_startup.h), which registers the catalog's editors first.
void registerPlannerEditors();
/// Registers TPaperSizePE for the "PaperSize" property of the report's scaler class.
void registerPaperSizeEditor(const TClass* scalerClass);

}  // namespace vyn
