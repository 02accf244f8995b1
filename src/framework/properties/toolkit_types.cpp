// toolkit_types.cpp - published properties of the toolkit classes.
#include <framework/properties/toolkit_types.h>

namespace vyn {

// Names must follow the enumerators' order, since GetEnumName indexes them by ordinal: fsBold is 0
// and fsStrikeOut is 3.
VYN_ENUM_TYPE(TFontStyle, "fsBold", "fsItalic", "fsUnderline", "fsStrikeOut")
VYN_SET_TYPE(TFontStyles, TFontStyle)

VYN_IMPLEMENT_CLASS(TFont, TPersistent) {
    // Charset and Color name their descriptors so that streams can write the identifiers
    // registered for TFontCharset and TColor instead of bare numbers.
    b.field("Charset", &TFont::FCharset, ti::TFontCharset());
    b.field("Color", &TFont::FColor, ti::TColor());
    b.field("Name", &TFont::FName, ti::TFontName());
    b.field("Size", &TFont::FSize);
    b.field("Style", &TFont::FStyle);
}

// Copies all five fields from another TFont; any other source goes to TPersistent::Assign.
void TFont::Assign(const TPersistent* source) {
    if (auto* font = as<TFont>(source)) {
        FName = font->FName;
        FSize = font->FSize;
        FColor = font->FColor;
        FCharset = font->FCharset;
        FStyle = font->FStyle;
        return;
    }
    TPersistent::Assign(source);
}

VYN_IMPLEMENT_CLASS(TWinControl, TComponent) {}

VYN_IMPLEMENT_CLASS(TForm, TWinControl) {
    b.prop("ActiveControl", &TForm::ActiveControl, &TForm::SetActiveControl);
}

// Registering for free notification lets Notification clear the pointer when the control is
// removed; the early return skips that work when the control is already active.
void TForm::SetActiveControl(TWinControl* control) {
    if (FActiveControl == control) return;
    FActiveControl = control;
    if (control) control->FreeNotification(this);
}

// Clears the active control once it is removed, so the form does not keep a pointer to a removed
// control.
void TForm::Notification(TComponent* component, TOperation operation) {
    TWinControl::Notification(component, operation);
    if (operation == TOperation::opRemove && component == FActiveControl) FActiveControl = nullptr;
}

VYN_IMPLEMENT_CLASS(TMenuItem, TComponent) {}
VYN_IMPLEMENT_CLASS(TPopupMenu, TComponent) {}
VYN_IMPLEMENT_CLASS(TMainMenu, TComponent) {}
VYN_IMPLEMENT_CLASS(TIcon, TPersistent) {}

void registerToolkitClasses() {
    RegisterClasses({TFont::StaticClass(), TWinControl::StaticClass(), TForm::StaticClass(),
                     TMenuItem::StaticClass(), TPopupMenu::StaticClass(), TMainMenu::StaticClass(),
                     TIcon::StaticClass()});
}

}  // namespace vyn
