// record_text.cpp - published values in their default editor forms.
#include <catalog/record_text.h>

#include <framework/properties/property_editor.h>

namespace vyn {

std::string defaultEditorText(TObject* instance, PPropInfo prop) {
    // Without an instance the registry skips every class-specific (catalog file) editor.
    auto editor = NewPropertyEditor(FindEditorClass(nullptr, prop));
    editor->CreateForInstance(instance, prop);
    return editor->GetValue();
}

std::vector<std::pair<std::string, std::string>> publishedTexts(TObject* instance) {
    std::vector<std::pair<std::string, std::string>> texts;
    for (PPropInfo prop : GetPropList(instance->ClassType()))
        if (prop->readable()) texts.emplace_back(prop->Name, defaultEditorText(instance, prop));
    return texts;
}

}  // namespace vyn
