// sub_editors_p.h - building the sub-editors of a root or class editor
// (shared by component_editor.cpp and class_editors.cpp only).
#pragma once

#include <framework/properties/editor_lists.h>
#include <framework/properties/prop_info_lists.h>

namespace vyn::detail {

/// For each readable and writable descriptor of `props`, in list order: finds the
/// editor class, creates the editor under `owner` with the property's index and
/// keeps it when it passes the property check. A property whose editor cannot be
/// found or created is skipped.
void buildSubEditors(TRTTIPropertyEditor* owner, const TPropInfoList& props, TBasePropertyEditorList& into);

/// A component asking for property checks (csCheckPropAvail) accepts an editor
/// only when writing back the editor's own text succeeds; other objects accept all.
bool passesPropertyCheck(const TObject* instance, TRTTIPropertyEditor& editor);

}  // namespace vyn::detail
