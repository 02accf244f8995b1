// record_text.h - a record's published values as text in their types' default
// editor forms (what a dump of a catalog table shows).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <framework/properties/object.h>

namespace vyn {

/// The text of one property through the editor registered for its type alone
/// (no class, no name), else its kind's default editor: enumerations by value
/// name, sets as "[a,b]", Booleans "True"/"False", sizes by identifier.
std::string defaultEditorText(TObject* instance, PPropInfo prop);

/// (name, text) of every readable published property, in declaration order.
std::vector<std::pair<std::string, std::string>> publishedTexts(TObject* instance);

}  // namespace vyn
