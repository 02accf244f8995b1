// notice_dispatch.cpp - which controls take property-change notices.
#include <controls/notice_dispatch.h>

#include <controls/group_box.h>
#include <controls/kerrow_image.h>
#include <controls/kerrow_list_view.h>
#include <controls/property_edit.h>
#include <controls/vyn_tree_view.h>

namespace vyn {

// The casts are tried in the order written and the first match takes the notice, so a control
// deriving from two of these types is handled only as the earlier one. Edits get it through
// Logic(), the list view, tree and picture through Rules(), the group box through its own method.
// A null control matches no cast and gives false.
bool deliverPropertyChanged(QWidget* control, TComponent* notifier, int code) {
    if (auto* edit = dynamic_cast<TCustomPropertyEdit*>(control)) {
        edit->Logic().propertyChanged(notifier, code);
    } else if (auto* list = dynamic_cast<TKerrowListView*>(control)) {
        list->Rules().propertyChanged(notifier, code);
    } else if (auto* tree = dynamic_cast<TVynTreeView*>(control)) {
        tree->Rules().propertyChanged(notifier, code);
    } else if (auto* image = dynamic_cast<TKerrowImage*>(control)) {
        image->Rules().propertyChanged(notifier, code);
    } else if (auto* box = dynamic_cast<TKerrowGroupBox*>(control)) {
        box->PropertyChanged(notifier, code);
    } else {
        return false;
    }
    return true;
}

}  // namespace vyn
