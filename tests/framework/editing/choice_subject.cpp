// choice_subject.cpp - the test subject's class descriptions and its editor's registration.
#include "choice_subject.h"

#include <framework/properties/property_editor.h>

namespace vyn {

// Reads "Choice" from FChoice and writes it through SetChoice, so every write the control makes is
// counted in writes and announced.
VYN_IMPLEMENT_CLASS(TChoiceSubject, TYARVComponentPropertyNotification) {
    b.prop("Choice", &TChoiceSubject::FChoice, &TChoiceSubject::SetChoice);
}
VYN_IMPLEMENT_CLASS(TChoiceEditor, TStringProperty) {}

// The static initializer runs the lambda once per process, so calling this from every test's SetUp
// registers the editor once.
void registerChoiceEditor() {
    static const bool registered = [] {
        registerStandardPropertyEditors();
        RegisterClasses({TChoiceEditor::StaticClass()});
        RegisterPropertyEditor(TypeInfo<std::string>(), TChoiceSubject::StaticClass(), "Choice",
                               TChoiceEditor::StaticClass());
        return true;
    }();
    (void)registered;
}

}  // namespace vyn
