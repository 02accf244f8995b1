// notice_dispatch.h - handing a component's property-change notice to a control
// by hand, as a container passes the notices it is given on to its children.
#pragma once

class QWidget;

namespace vyn {

class TComponent;

/// Gives `control` the property-changed notice of `notifier` when it is one of
/// the controls that follow a component (property edits, part edits, the
/// planner-bound list view, tree and picture, column group boxes, which pass it
/// on in turn). False when the control takes no such notices.
bool deliverPropertyChanged(QWidget* control, TComponent* notifier, int code);

}  // namespace vyn
