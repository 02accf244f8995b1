// toolkit_types.h - the few GUI-toolkit classes the standard editor
// registrations name: fonts, windowed controls, forms, menus and icons.
// They carry published properties only; drawing lives in the Qt front end.
#pragma once

#include <string>

#include <framework/properties/object.h>

namespace vyn {

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;
VYN_DECLARE_TYPE(TFontStyle);
VYN_DECLARE_TYPE(TFontStyles);

class TFont : public TPersistent {
    VYN_CLASS(TFont)
public:
    std::string FName = "MS Sans Serif";
    int FSize = 8;
    int FColor = -2147483640;  // clWindowText
    int FCharset = 1;          // DEFAULT_CHARSET
    TFontStyles FStyle;

    void Assign(const TPersistent* source) override;
};

class TWinControl : public TComponent {
    VYN_CLASS(TWinControl)
public:
    explicit TWinControl(TComponent* owner) : TComponent(owner) {}
};

class TForm : public TWinControl {
    VYN_CLASS(TForm)
public:
    explicit TForm(TComponent* owner) : TWinControl(owner) {}
    TWinControl* ActiveControl() const { return FActiveControl; }
    void SetActiveControl(TWinControl* control);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    TWinControl* FActiveControl = nullptr;
};

class TMenuItem : public TComponent {
    VYN_CLASS(TMenuItem)
public:
    explicit TMenuItem(TComponent* owner) : TComponent(owner) {}
};

class TPopupMenu : public TComponent {
    VYN_CLASS(TPopupMenu)
public:
    explicit TPopupMenu(TComponent* owner) : TComponent(owner) {}
};

class TMainMenu : public TComponent {
    VYN_CLASS(TMainMenu)
public:
    explicit TMainMenu(TComponent* owner) : TComponent(owner) {}
};

class TIcon : public TPersistent {
    VYN_CLASS(TIcon)
};

/// Registers the classes above with the class registry.
void registerToolkitClasses();

}  // namespace vyn
