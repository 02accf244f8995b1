// planner_editors.cpp - the planner controller's value editors and their registrations.
#include <planner/planner_editors.h>

#include <algorithm>
#include <array>

#include <catalog/antenna_sizes.h>
#include <framework/base/exceptions.h>
#include <framework/base/format.h>
#include <framework/base/numbers.h>
#include <framework/base/platform.h>
#include <framework/base/text.h>
#include <planner/planner_choices.h>
#include <planner/planner_controller.h>

namespace vyn {

// Each line pairs an editor class with the base class named second, and RegisterClasses in
// registerPlannerEditors lists these same 25 classes, with TPaperSizePE also registered by
// registerPaperSizeEditor.
VYN_IMPLEMENT_CLASS(TAntennaSizePropertyEditor, TAntennaSizeProperty) {}
VYN_IMPLEMENT_CLASS(TTypeApproval2PropertyEditor, TEnumProperty) {}
VYN_IMPLEMENT_CLASS(TVyn2BandPropertyEditor, TEnumProperty) {}
VYN_IMPLEMENT_CLASS(TVyn2Polarization, TEnumProperty) {}
VYN_IMPLEMENT_CLASS(TVyn2Feed, TStringProperty) {}
VYN_IMPLEMENT_CLASS(TAntennaSelectionPE, TStringProperty) {}
VYN_IMPLEMENT_CLASS(TSnowShieldPE, TStringProperty) {}
VYN_IMPLEMENT_CLASS(TMotorSpeedPropertyEditor, TExpandedEnumPropertyEditor) {}
VYN_IMPLEMENT_CLASS(TMotorTracking2, TExpandedEnumPropertyEditor) {}
VYN_IMPLEMENT_CLASS(TMotorVoltagePE2, TExpandedEnumPropertyEditor) {}
VYN_IMPLEMENT_CLASS(TMotorUpdradePE, TExpandedEnumPropertyEditor) {}
VYN_IMPLEMENT_CLASS(TOptionAdd, TExpandedEnumPropertyEditor) {}
VYN_IMPLEMENT_CLASS(TDehydratorVoltagePE, TExpandedEnumPropertyEditor) {}
VYN_IMPLEMENT_CLASS(TMotorSpeedPE, TExpandedEnumPropertyEditor) {}
VYN_IMPLEMENT_CLASS(TFeedHeaterPE, TExpandedEnumPropertyEditor) {}
VYN_IMPLEMENT_CLASS(TDeIcePE, TExpandedEnumPropertyEditor) {}
VYN_IMPLEMENT_CLASS(TDeIceTypePE, TExpandedEnumPropertyEditor) {}
VYN_IMPLEMENT_CLASS(TDeIceOptions, TStringProperty) {}
VYN_IMPLEMENT_CLASS(TAntiIceControllerPE, TStringProperty) {}
VYN_IMPLEMENT_CLASS(TCableRunTypePE, TEnumProperty) {}
VYN_IMPLEMENT_CLASS(TCableLengthPropertyEditor, TIntegerProperty) {}
VYN_IMPLEMENT_CLASS(TNumberOfRunsPE, TIntegerProperty) {}
VYN_IMPLEMENT_CLASS(TDiscountPropertyEditor, TFloatProperty) {}
VYN_IMPLEMENT_CLASS(TSaveFileNamePE, TStringProperty) {}
VYN_IMPLEMENT_CLASS(TPaperSizePE, TStringProperty) {}

namespace {

/// Yields the members of a set of up to 32 ordinals, lowest first.
template <class E, class F> void eachMember(TSet<E> set, F yield) {
    // Only ordinals 0 to 31 are probed, so an enumerator with ordinal 32 or higher is never
    // yielded even when the set contains it.
    for (int i = 0; i < 32; ++i)
        if (set.contains(static_cast<E>(i))) yield(static_cast<E>(i));
}

}  // namespace

// Maps a de-icing ordinal to its display name: 0 gives "Hot Air De-Icing", 1 gives "Anti-Icing
// Pads", and any other value, negative included, gives an empty string instead of indexing outside
// the array.
std::string deIceName(int ordinal) {
    static constexpr std::array<const char*, 2> names = {"Hot Air De-Icing", "Anti-Icing Pads"};
    return ordinal >= 0 && ordinal < 2 ? names[static_cast<std::size_t>(ordinal)] : "";
}

// Casts the first instance being edited to the planner controller; every GetValues below returns
// early and lists nothing when this yields null.
TVynPlannerController2* editedPlanner(const TRTTIPropertyEditor& editor) {
    return as<TVynPlannerController2>(editor.GetInstance(0));
}

// ---- antenna size ----

std::string TAntennaSizePropertyEditor::GetValue() const {
    // Without a size list the editor shows an empty string rather than the ordinal.
    if (const TAntennaSizesList* sizes = antennaSizes())
        return sizes->nameOfSize(static_cast<TAntennaSize>(GetOrdValue()));
    return {};
}

void TAntennaSizePropertyEditor::SetValue(const std::string& value) {
    const TAntennaSizesList* sizes = antennaSizes();
    if (!sizes) return;
    // A name not found in the list gives a negative index and leaves the stored size unchanged,
    // with no message.
    const int index = sizes->indexOfName(value);
    if (index >= 0) SetOrdValue(sizes->Items(index)->FSize);
}

void TAntennaSizePropertyEditor::GetValues(const TGetStrProc& proc) const {
    const TAntennaSizesList* sizes = antennaSizes();
    if (!sizes) return;
    // Only sizes flagged FSupported are offered, and they are listed by FAntenna, the same text
    // SetValue later looks up with indexOfName.
    for (int i = 0; i < sizes->Count(); ++i)
        if (sizes->Items(i)->FSupported) proc(sizes->Items(i)->FAntenna);
}

// ---- type approval ----

std::string TTypeApproval2PropertyEditor::GetValue() const {
    const auto value = static_cast<TTypeApproval>(GetOrdValue());
    // NotRequired uses its display text, while every other approval shows the RTTI enumerator
    // name.
    if (value == TTypeApproval::NotRequired) return displayText(value);
    return GetEnumName(TypeInfo<TTypeApproval>(), static_cast<int>(value));
}

void TTypeApproval2PropertyEditor::SetValue(const std::string& value) {
    // Input is matched against the display text of ordinals 0 through APSTAR with SameText; text
    // that matches none of them leaves the value unchanged.
    for (int i = 0; i <= static_cast<int>(TTypeApproval::APSTAR); ++i)
        if (SameText(displayText(static_cast<TTypeApproval>(i)), value)) {
            SetOrdValue(i);
            return;
        }
}

void TTypeApproval2PropertyEditor::GetValues(const TGetStrProc& proc) const {
    const TVynPlannerController2* planner = editedPlanner(*this);
    if (!planner) return;
    // Offers only the approvals in the planner's SizeTypeApprovals set, lowest ordinal first.
    eachMember(planner->SizeTypeApprovals(), [&](TTypeApproval a) { proc(displayText(a)); });
}

// ---- band ----

std::string TVyn2BandPropertyEditor::GetValue() const { return displayText(static_cast<TBand>(GetOrdValue())); }

void TVyn2BandPropertyEditor::SetValue(const std::string& value) {
    // The scan covers ordinals 0 through Uku and stops at the first display text that SameText
    // matches; text that matches nothing changes nothing.
    for (int i = 0; i <= static_cast<int>(TBand::Uku); ++i)
        if (SameText(displayText(static_cast<TBand>(i)), value)) {
            SetOrdValue(i);
            return;
        }
}

void TVyn2BandPropertyEditor::GetValues(const TGetStrProc& proc) const {
    const TVynPlannerController2* planner = editedPlanner(*this);
    if (!planner) return;
    // The bands offered come from bandChoices for the edited planner, not from the whole enum.
    eachMember(bandChoices(*planner), [&](TBand b) { proc(displayText(b)); });
}

// ---- polarization ----

std::string TVyn2Polarization::GetValue() const {
    const auto value = static_cast<TPolarization>(GetOrdValue());
    // NoPolarization shows kNoPolarizationText, so SetValue has to recognise that same text to
    // store NoPolarization.
    return value == TPolarization::NoPolarization ? kNoPolarizationText : displayText(value);
}

void TVyn2Polarization::SetValue(const std::string& value) {
    // The exact kNoPolarizationText is checked first; any other text goes to the inherited enum
    // handling.
    if (value == kNoPolarizationText) SetOrdValue(static_cast<int>(TPolarization::NoPolarization));
    else TEnumProperty::SetValue(value);
}

void TVyn2Polarization::GetValues(const TGetStrProc& proc) const {
    const TVynPlannerController2* planner = editedPlanner(*this);
    if (!planner) return;
    eachMember(polarizationChoices(*planner), [&](TPolarization p) {
        // Lists the same texts GetValue produces, so a picked entry round-trips through SetValue.
        proc(p == TPolarization::NoPolarization ? std::string(kNoPolarizationText) : displayText(p));
    });
}

// ---- feed and antenna ----

void TVyn2Feed::GetValues(const TGetStrProc& proc) const {
    const TVynPlannerController2* planner = editedPlanner(*this);
    if (!planner) return;
    for (const std::string& feed : feedChoices(*planner)) proc(feed);
}

void TAntennaSelectionPE::GetValues(const TGetStrProc& proc) const {
    const TVynPlannerController2* planner = editedPlanner(*this);
    if (!planner) return;
    for (const std::string& antenna : antennaChoices(*planner)) proc(antenna);
}

// ---- snow shield ----

std::string TSnowShieldPE::GetValue() const {
    const std::string value = GetStrValue();
    // An empty stored string is shown as kNotRequiredText.
    return value.empty() ? kNotRequiredText : value;
}

// Choosing kNotRequiredText stores an empty string, the form GetValue turns back into
// kNotRequiredText.
void TSnowShieldPE::SetValue(const std::string& value) { SetStrValue(value == kNotRequiredText ? "" : value); }

void TSnowShieldPE::GetValues(const TGetStrProc& proc) const {
    // The not-required entry comes first and is listed even when no planner is found.
    proc(kNotRequiredText);
    const TVynPlannerController2* planner = editedPlanner(*this);
    if (!planner) return;
    for (const std::string& shield : snowShieldChoices(*planner)) proc(shield);
}

// ---- motorization ----

void TMotorSpeedPropertyEditor::GetValues(const TGetStrProc& proc) const {
    const TVynPlannerController2* planner = editedPlanner(*this);
    if (!planner) return;
    // Offers only the speeds in motorSpeedChoices, each shown through ReadableText.
    eachMember(motorSpeedChoices(*planner), [&](TMotorSpeed s) { proc(ReadableText(s)); });
}

void TMotorTracking2::GetValues(const TGetStrProc& proc) const {
    const TVynPlannerController2* planner = editedPlanner(*this);
    if (!planner) return;
    eachMember(motorTrackingChoices(*planner), [&](TVyn2MotorTracking t) { proc(ReadableText(t)); });
}

void TMotorVoltagePE2::GetValues(const TGetStrProc& proc) const {
    const TVynPlannerController2* planner = editedPlanner(*this);
    if (!planner) return;
    eachMember(motorVoltageChoices(*planner), [&](TMotorVoltage v) { proc(ReadableText(v)); });
}

// Lists no values at all.
void TMotorSpeedPE::GetValues(const TGetStrProc&) const {}

// ---- heating ----

void TFeedHeaterPE::GetValues(const TGetStrProc& proc) const {
    const TVynPlannerController2* planner = editedPlanner(*this);
    if (!planner) return;
    // Feed heaters come from a sequence that is iterated directly rather than a set, so its own
    // order is kept.
    for (TVyn2FeedHeater h : feedHeaterChoices(*planner)) proc(ReadableText(h));
}

// An ordinal outside 0 to 1 shows as an empty string via deIceName.
std::string TDeIcePE::GetValue() const { return deIceName(static_cast<int>(GetOrdValue())); }

void TDeIcePE::SetValue(const std::string& value) {
    for (int i = 0; i < 2; ++i)
        if (SameText(deIceName(i), value)) {
            SetOrdValue(i);
            return;
        }
    // Unlike the other enum editors here, unmatched text raises an Exception naming the editor
    // class and the rejected text, instead of being ignored.
    throw Exception(Format("Invalid Value in %0s, %0s", {ClassName(), value}));
}

void TDeIcePE::GetValues(const TGetStrProc& proc) const {
    const TVynPlannerController2* planner = editedPlanner(*this);
    if (!planner) return;
    // Each choice converts to int for deIceName, so an ordinal other than 0 or 1 would be listed
    // as an empty entry.
    for (TDeIce d : deIceChoices(*planner)) proc(deIceName(d));
}

void TDeIceTypePE::GetValues(const TGetStrProc& proc) const {
    const TVynPlannerController2* planner = editedPlanner(*this);
    if (!planner) return;
    eachMember(deIceTypeChoices(*planner), [&](TVyn2DeIceType t) { proc(ReadableText(t)); });
}

std::string TDeIceOptions::GetValue() const {
    std::string value = GetStrValue();
    const TVynPlannerController2* planner = editedPlanner(*this);
    // The suffix check needs three things: de-icing is hot air, hot-air data exists, and the
    // stored system name is found in its list.
    if (planner && planner->DeIce() == diHotAirDeicing && planner->HotAirDeIceData()) {
        const THotAirDeIceList& systems = *planner->HotAirDeIceData()->List();
        const int index = systems.indexOfSystem(value);
        // kIncludesFeedHeater is appended only for display; the stored string is unchanged.
        if (index >= 0 && systems.Items(index)->FFeedheater_Incl) value += kIncludesFeedHeater;
    }
    return value;
}

// Keeps the text before the first space, which drops a suffix that GetValue appended after a
// space; with no space, find returns npos and the whole string is stored.
void TDeIceOptions::SetValue(const std::string& value) { SetStrValue(value.substr(0, value.find(' '))); }

void TDeIceOptions::GetValues(const TGetStrProc& proc) const {
    const TVynPlannerController2* planner = editedPlanner(*this);
    if (!planner) return;
    for (const std::string& option : deIceOptionChoices(*planner)) proc(option);
}

void TAntiIceControllerPE::GetValues(const TGetStrProc& proc) const {
    const TVynPlannerController2* planner = editedPlanner(*this);
    if (!planner) return;
    for (const std::string& controller : antiIceControllerChoices(*planner)) proc(controller);
}

// ---- cables ----

std::string TCableRunTypePE::GetValue() const { return displayText(static_cast<TCableRunType>(GetOrdValue())); }

void TCableRunTypePE::SetValue(const std::string& value) {
    for (int i = 0; i < 2; ++i)
        if (displayText(static_cast<TCableRunType>(i)) == value) {
            SetOrdValue(i);
            return;
        }
}

void TCableRunTypePE::GetValues(const TGetStrProc& proc) const {
    // The 75-ohm entry is listed before the 50-ohm one.
    proc(displayText(cr75Ohm));
    proc(displayText(cr50Ohm));
}

void TCableLengthPropertyEditor::SetValue(const std::string& value) {
    std::int64_t feet = 0;
    // Accepted lengths are whole multiples of kStep from kStep up to 1000000 after trimming, so
    // non-numeric text, zero, negatives and off-step values all fail here.
    if (!TryStrToInt64(Trim(value), feet) || feet < kStep || feet % kStep != 0 || feet > 1000000) {
        const std::string message = Format(kInvalidLength, {value});
        Platform().showMessage(message);
        // The user has been told; the caller only needs to know the value was refused.
        throw EAbort(message);
    }
    // Only a value that passed every check above reaches storage.
    SetOrdValue(feet);
}

std::string TCableLengthPropertyEditor::SpinUp() {
    // Each spin adds 25, with no upper limit.
    SetOrdValue(GetOrdValue() + 25);
    return GetValue();
}

std::string TCableLengthPropertyEditor::SpinDown() {
    const std::int64_t value = GetOrdValue();
    // Steps down by 25 but not below 25, so 40 becomes 25 and 25 stays 25; a negative value is
    // left as it is.
    if (value >= 0) SetOrdValue(std::max<std::int64_t>(value - 25, 25));
    return GetValue();
}

std::string TNumberOfRunsPE::SpinUp() {
    const std::int64_t value = GetOrdValue();
    // A negative count is left unchanged instead of being stepped toward zero.
    if (value >= 0) SetOrdValue(value + 1);
    return GetValue();
}

std::string TNumberOfRunsPE::SpinDown() {
    const std::int64_t value = GetOrdValue();
    // Stops at zero: 1 becomes 0, and 0 stays 0.
    if (value > 0) SetOrdValue(value - 1);
    return GetValue();
}

// ---- discounts ----

std::string TDiscountPropertyEditor::GetValue() const { return Format("%0f", {GetFloatValue() * 100}); }

// The text is read as a percentage: "15" stores 0.15, while "150" and "-5" are clamped to 1 and 0.
void TDiscountPropertyEditor::SetValue(const std::string& value) {
    long double percent = 0;
    // Failed parsing leaves the stored value untouched and reports through a message box and
    // EAbort.
    if (!TryStrToFloat(Trim(value), percent)) {
        const std::string message = Format("%0s is not a valid entry", {value});
        Platform().showMessage(message);
        // The user has been told; the caller only needs to know the value was refused.
        throw EAbort(message);
    }
    SetFloatValue(std::clamp<long double>(percent / 100, 0, 1));
}

std::string TDiscountPropertyEditor::SpinUp() {
    const long double value = GetFloatValue();
    // The step of 0.001 on the stored fraction is 0.1 on the percentage shown; 0.9995 rises to 1,
    // not 1.0005.
    if (value < 1) SetFloatValue(std::min<long double>(value + 0.001L, 1));
    return GetValue();
}

std::string TDiscountPropertyEditor::SpinDown() {
    const long double value = GetFloatValue();
    // The mirror of SpinUp: the value drops by 0.001 but stays at 0 or above.
    if (value > 0) SetFloatValue(std::max<long double>(value - 0.001L, 0));
    return GetValue();
}

// ---- file names and paper ----

void TSaveFileNamePE::Edit() {
    // The current file name is passed as the starting choice.
    const std::string chosen = Platform().chooseFile(true, "", kPlannerFileFilter, GetStrValue());
    // An empty result, as from a cancelled dialog, leaves the file name unchanged.
    if (!chosen.empty()) SetValue(chosen);
}

void TPaperSizePE::GetValues(const TGetStrProc& proc) const {
    // Only these two paper sizes are offered, Letter first.
    proc("Letter");
    proc("A4");
}

// ---- registrations ----

void registerPaperSizeEditor(const TClass* scalerClass) {
    // The editor class is registered before it is attached to the PaperSize string property of the
    // class passed in.
    RegisterClasses({TPaperSizePE::StaticClass()});
    RegisterPropertyEditor(ti::String(), scalerClass, "PaperSize", TPaperSizePE::StaticClass());
}

void registerPlannerEditors() {
    // The class list is registered before any RegisterPropertyEditor call that names these
    // editors.
    RegisterClasses({
        TAntennaSizePropertyEditor::StaticClass(), TTypeApproval2PropertyEditor::StaticClass(),
        TVyn2BandPropertyEditor::StaticClass(), TVyn2Polarization::StaticClass(), TVyn2Feed::StaticClass(),
        TAntennaSelectionPE::StaticClass(), TSnowShieldPE::StaticClass(),
        TMotorSpeedPropertyEditor::StaticClass(), TMotorTracking2::StaticClass(),
        TMotorVoltagePE2::StaticClass(), TMotorUpdradePE::StaticClass(), TOptionAdd::StaticClass(),
        TDehydratorVoltagePE::StaticClass(), TMotorSpeedPE::StaticClass(), TFeedHeaterPE::StaticClass(),
        TDeIcePE::StaticClass(), TDeIceTypePE::StaticClass(), TDeIceOptions::StaticClass(),
        TAntiIceControllerPE::StaticClass(), TCableRunTypePE::StaticClass(),
        TCableLengthPropertyEditor::StaticClass(), TNumberOfRunsPE::StaticClass(),
        TDiscountPropertyEditor::StaticClass(), TSaveFileNamePE::StaticClass(), TPaperSizePE::StaticClass(),
    });
    const TClass* planner = TVynPlannerController2::StaticClass();
    // Every registration below targets properties of the planner controller class, keyed by type
    // and property name.
    auto reg = [planner](const TTypeInfo* type, const char* name, const TClass* editor) {
        RegisterPropertyEditor(type, planner, name, editor);
    };
    // Several string-like properties share the part-number type, so the property name is what
    // picks their editor.
    const TTypeInfo* part = ti::TPartNumber();
    reg(part, "SnowShield", TSnowShieldPE::StaticClass());
    reg(TypeInfo<TTypeApproval>(), "TypeApproval", TTypeApproval2PropertyEditor::StaticClass());
    reg(TypeInfo<TBand>(), "Band", TVyn2BandPropertyEditor::StaticClass());
    reg(TypeInfo<TPolarization>(), "Polarization", TVyn2Polarization::StaticClass());
    reg(part, "FeedSystem", TVyn2Feed::StaticClass());
    // These int properties all get the cable length editor, so each accepts only multiples of
    // kStep up to 1000000.
    for (const char* name : {"MotorCableLength", "DeIceControllerCable", "TransmitWaveGuide", "ReceiveRFCable",
                             "LBand50Ohm", "LBand75Ohm", "LBandCableLength", "DehydratorTubeLength"})
        reg(TypeInfo<int>(), name, TCableLengthPropertyEditor::StaticClass());
    // These two registrations give no property name, unlike the others here.
    reg(ti::TFileName(), "", TSaveFileNamePE::StaticClass());
    reg(TypeInfo<double>(), "", TDiscountPropertyEditor::StaticClass());
    reg(TypeInfo<TDeIce>(), "DeIce", TDeIcePE::StaticClass());
    reg(part, "DeIceOptions", TDeIceOptions::StaticClass());
    reg(part, "AntiIceController", TAntiIceControllerPE::StaticClass());
    // All seven add-on options share the TVyn2OptionAdd type and one editor.
    for (const char* name : {"LightningRod", "OceanPackaging", "EmergencyLight", "LNASupportKit", "FeedWindow",
                             "LMKDSSpareKit", "MKHXSpareMotor"})
        reg(TypeInfo<TVyn2OptionAdd>(), name, TOptionAdd::StaticClass());
    reg(TypeInfo<TPipeMount>(), "PipeMount", TPipeMountPE::StaticClass());
    reg(TypeInfo<TVyn2DeIceType>(), "DeIceType", TDeIceTypePE::StaticClass());
    reg(TypeInfo<TVynAntennaMotorization>(), "Motorization", TMotorSpeedPE::StaticClass());
    reg(TypeInfo<TDehydratorVoltage>(), "DehydratorVoltage", TDehydratorVoltagePE::StaticClass());
    reg(TypeInfo<TVyn2MotorTracking>(), "MotorTracking", TMotorTracking2::StaticClass());
    reg(TypeInfo<TMotorVoltage>(), "MotorVoltage", TMotorVoltagePE2::StaticClass());
    reg(TypeInfo<TVyn2ReflectorHeater>(), "ReflectorHeater", TReflectorHeaterPE2::StaticClass());
    reg(TypeInfo<TVyn2MotorUpgrade>(), "MotorUpgrade", TMotorUpdradePE::StaticClass());
    reg(TypeInfo<TVyn2FeedHeater>(), "FeedHeater", TFeedHeaterPE::StaticClass());
    reg(TypeInfo<bool>(), "PrintToQuote", TYesNoPE::StaticClass());
    reg(part, "AntennaSelection", TAntennaSelectionPE::StaticClass());
    // Run counts are int properties too, kept apart from the cable lengths only by name.
    for (const char* name : {"TransmitWaveGuideRuns", "LBand50OhmRuns", "LBand75OhmRuns", "LBandCableRuns"})
        reg(TypeInfo<int>(), name, TNumberOfRunsPE::StaticClass());
    reg(TypeInfo<TAntennaSize>(), "AntennaSize", TAntennaSizePropertyEditor::StaticClass());
    reg(TypeInfo<TMotorSpeed>(), "MotorSpeed", TMotorSpeedPropertyEditor::StaticClass());
    // The 75-ohm and 50-ohm run types are the only two this editor lists or accepts.
    reg(TypeInfo<TCableRunType>(), "CableRunType", TCableRunTypePE::StaticClass());
}

}  // namespace vyn
