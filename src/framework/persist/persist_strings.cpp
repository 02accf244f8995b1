// persist_strings.cpp - TPersistStrings.
#include <framework/persist/persist_strings.h>

namespace vyn {

// Path and FileName are published as fields of the class, next to the inherited lines.
VYN_IMPLEMENT_CLASS(TPersistStrings, TStringList) {
    b.field("Path", &TPersistStrings::FPath);
    b.field("FileName", &TPersistStrings::FFileName);
}

void TPersistStrings::Assign(const TPersistent* source) {
    TStringList::Assign(source);
    // Path and FileName are copied only from another TPersistStrings; any other source leaves them
    // as they were.
    if (auto* other = as<TPersistStrings>(source)) {
        FPath = other->FPath;
        FFileName = other->FFileName;
    }
}

}  // namespace vyn
