// plain_editor.h - TPropertyEditor, the editor without conversions (wide
// characters and variants get it by default).
#pragma once

#include <framework/properties/property_editor.h>

namespace vyn {

class TPropertyEditor : public TRTTIPropertyEditor {
    VYN_CLASS(TPropertyEditor)
};

}  // namespace vyn
