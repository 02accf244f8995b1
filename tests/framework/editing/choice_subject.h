// choice_subject.h - a bound component for the property-edit control's tests: one
// string property "Choice" whose setter announces like the planner's setters do,
// and a scripted editor for it (its values, attributes, refusals and spins are
// whatever the test sets on the subject).
#pragma once

#include <string>
#include <vector>

#include <framework/base/exceptions.h>
#include <framework/persist/notification.h>
#include <framework/properties/text_editors.h>

namespace vyn {

class TChoiceSubject : public TYARVComponentPropertyNotification {
    VYN_CLASS(TChoiceSubject)
public:
    using TYARVComponentPropertyNotification::TYARVComponentPropertyNotification;
    const std::string& Choice() const { return FChoice; }
    void SetChoice(const std::string& v) {
        ++writes;
        if (v == FChoice) return;
        FChoice = v;
        PropertyChanged(-1);
    }
    /// What the editor offers, in order; "throw" makes the list fail.
    std::vector<std::string> allowed;
    TPropertyAttributes attributes = paValueList | paReadOnly;
    std::string FChoice;
    int writes = 0;
    int edits = 0;
    /// "u" and "d" per spin step, in order.
    std::string spins;
};

/// Offers the subject's allowed values; refuses "bad" (raising, as editors do);
/// its dialog writes "from dialog"; spins append "+" or "-".
class TChoiceEditor : public TStringProperty {
    VYN_CLASS(TChoiceEditor)
public:
    TChoiceSubject* subject() const { return as<TChoiceSubject>(GetInstance(0)); }
    void GetValues(const TGetStrProc& proc) const override {
        for (const std::string& v : subject()->allowed) {
            if (v == "throw") throw Exception("broken list");
            proc(v);
        }
    }
    void SetValue(const std::string& value) override {
        if (value == "bad") throw Exception("refused");
        TStringProperty::SetValue(value);
    }
    TPropertyAttributes GetAttributes() const override { return subject()->attributes; }
    void Edit() override {
        ++subject()->edits;
        SetValue("from dialog");
    }
    std::string SpinUp() override {
        subject()->spins += "u";
        SetValue(GetValue() + "+");
        return GetValue();
    }
    std::string SpinDown() override {
        subject()->spins += "d";
        SetValue(GetValue() + "-");
        return GetValue();
    }
};

/// Registers the standard editors and the choice editor for TChoiceSubject.Choice (once).
void registerChoiceEditor();

}  // namespace vyn
