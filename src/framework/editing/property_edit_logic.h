// property_edit_logic.h - what a property-edit control does, without drawing: it
// binds to one published property through an attached property, lists the values
// the property's editor allows, writes the user's choice through that editor and
// reacts to the bound component's change notices. Widgets wrap it and forward input.
//
//   TPropertyEditLogic band(form);
//   band.BeginLoading();
//   band.AttachedProperty().SetComponent(planner);
//   band.AttachedProperty().SetProp("Band");
//   band.Loaded();                         // binds: resolves the editor, LoadProperty
//   band.ChooseValue("Ku-Band");           // as a click in the dropped list
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <framework/persist/attach_component.h>
#include <framework/persist/notification.h>

namespace vyn {

enum TListButtonKind { lbkNone, lbkDropDown, lbkEllipsis, lbkSmallDrop, lbkSpin };

/// (var Part; Parts): the value text about to be shown and the allowed values.
using TPropInit = std::function<void(std::string& part, std::vector<std::string>& parts)>;

/// Key codes the control acts on. F4 also stands for Alt+Down: both drop the list.
enum TEditKey { kKeyEnter = 13, kKeyEscape = 27, kKeySpace = 32, kKeyUp = 38, kKeyDown = 40, kKeyF4 = 115 };

class TPropertyEditLogic : public TComponent, public IPropertyListener {
    VYN_CLASS(TPropertyEditLogic)
public:
    explicit TPropertyEditLogic(TComponent* owner);
    ~TPropertyEditLogic() override;

    // ---- binding ----
    TYARVAttachComponent& AttachedProperty() const { return *attach_; }
    /// Copies Component and Prop.
    void SetAttachedProperty(const TBASEYARVAttachComponent& source);
    /// After the form created everything: binds (the activation step).
    void Loaded() override;
    /// The activation step: resolve the editor, then LoadProperty.
    void Activate();
    TRTTIPropertyEditor* Editor() const { return attach_->Editor(); }

    // ---- what a widget shows ----
    const std::string& Text() const { return text_; }
    const std::vector<std::string>& Values() const { return values_; }
    bool Enabled() const { return enabled_; }
    /// Windows enable and disable controls by their own rules too.
    void SetEnabled(bool on) { enabled_ = on; }
    bool ReadOnly() const { return readOnly_; }
    TListButtonKind ButtonKind() const { return buttonKind_; }
    bool ButtonVisible() const { return buttonVisible_; }
    bool PopUpShown() const { return popUpShown_; }
    /// The selected entry of the dropped list; -1 when none.
    int PopUpIndex() const { return popUpIndex_; }
    /// Set when the control selected all its text (after a dialog or double click).
    bool TextSelected() const { return textSelected_; }

    // ---- settings ----
    int ButtonWidth() const { return buttonWidth_; }
    /// Accepted only from 8 to 100.
    void SetButtonWidth(int width);
    bool DefaultValue = false;
    bool UpdateOnExit = false;
    int Group = -1;
    std::string NoMatchMsg;
    std::string Caption;

    TNotifyEvent OnPropChange;
    TPropInit OnPropInit;
    /// Fired on every text change (the edit's own OnChange).
    TNotifyEvent OnChange;

    // ---- input forwarded by a widget ----
    /// The user typed: the new text of the edit.
    void TextEdited(const std::string& text);
    /// A key press; answers true when the control swallowed it. With the list
    /// dropped: Up and Down move its selection, Enter writes it, Escape and F4 close
    /// it. Otherwise: F4 drops a value list down (Space too when nothing can be
    /// typed), Up and Down step to the previous or next value (a spin control
    /// spins), Enter writes the typed text and is swallowed only when the text was
    /// refused (a written Enter goes on to the window's default button).
    bool KeyDown(int key);
    /// The button (drop-down or ellipsis) was clicked.
    void ButtonClick();
    /// The dropped list's selection moved to `index` (arrow keys): nothing is written.
    void PopUpSelect(int index);
    /// Enter or a click in the dropped list: the selected entry is written.
    void PopUpCommit(int index);
    void ClosePopUp();
    void DoubleClick();
    /// Focus leaves the control; editor errors propagate to the caller, and the
    /// control shows the property's value again.
    void Exit();
    /// One step of a spin half.
    void SpinClick(bool up);
    /// What a user choosing `text` in the list does: PopUpCommit of its entry.
    /// False (nothing written) when the list does not hold it (ignoring case).
    bool ChooseValue(const std::string& text);

    // ---- operations other windows call ----
    /// Shows GetValue again.
    virtual void UpdateText();
    virtual void LoadProperty();

    // ---- the bound component's notices ----
    void propertyChanged(TComponent* notifier, int code) override;
    void propertyInit(TComponent* notifier) override;

    /// Height of the dropped list: item height x entries (at most 8) + 2.
    static int PopUpHeight(int itemHeight, int entries);

protected:
    void Notification(TComponent* component, TOperation operation) override;
    virtual void DoKeyAction(int key);
    virtual void DoPropChange();
    virtual void DoPropInit(std::string& part, std::vector<std::string>& parts);
    virtual void ReloadPopUp();
    virtual void InitPropertyData();
    /// Button and enabled state from the number of listed values.
    void ButtonStateStep();
    /// Clears the list and fills it from GetValues without case-insensitive duplicates.
    void FillValues();
    void SetKind(TListButtonKind kind);
    TListButtonKind KindFromAttributes() const;
    bool HasAttribute(TPropertyAttributes attribute) const;
    bool IsBoundNotice(TComponent* notifier) const;
    /// Up and Down without the list: the previous or next allowed value, or a spin step.
    void StepValue(bool up);
    /// Index of `text` in the list ignoring case; -1 when absent.
    int IndexOfValue(const std::string& text) const;
    void PopUp(const std::string& text);
    /// Reports a failure of a step the way the control does: a message naming the step.
    static void Report(const std::string& step);

    std::string text_;
    std::vector<std::string> values_;
    bool enabled_ = true;
    bool readOnly_ = false;
    TListButtonKind buttonKind_ = lbkDropDown;
    bool buttonVisible_ = true;
    bool popUpShown_ = false;
    int popUpIndex_ = -1;
    bool textSelected_ = false;
    bool enterRefused_ = false;  // the last Enter's text was refused
    int buttonWidth_ = 15;

private:
    void AttachChange(TObject* sender);
    void setText(const std::string& text);
    std::unique_ptr<TYARVAttachComponent> attach_;
};

/// A rectangle in the control's client coordinates (right and bottom exclusive).
struct TEditRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const TEditRect&) const = default;
};

/// Where the caption label, the text and the button go.
struct TPropertyEditLayout {
    TEditRect Label, Text, Button;
};

/// The layout of a property-edit control. `lineHeight` is the height a standard
/// one-line edit with the control's font has, `captionWidth` the caption's width in
/// the caption font; `singleBorder` is a single BorderStyle (border inset 2, else 0);
/// the button takes `buttonWidth` unless its kind is lbkNone.
TPropertyEditLayout layoutPropertyEdit(int clientWidth, int clientHeight, int lineHeight, int captionWidth,
                                       int labelSpace, int buttonWidth, TListButtonKind kind, bool singleBorder);

/// Top of the part edit's description area: one pixel below the text line.
int partDescriptionTop(int lineHeight, bool singleBorder);

/// Height of the part edit's dropped list: `count` items as tall as the edit
/// (`editHeight`), from `top` on a screen `screenHeight` high; at most the items
/// that fit, and only up to four below that.
int partPopUpHeight(int top, int editHeight, int screenHeight, int count);

/// A spin button's press, timer and release. The timer ticks every 100 ms while
/// pressed; each tick steps; a release steps only when no tick has.
class TSpinButtonLogic {
public:
    static constexpr int kRepeatInterval = 100;
    /// `zone` 1 is the upper half (up), 2 the lower half (down).
    void Press(int zone);
    void Tick();
    void Release();
    bool Pressed() const { return pressed_; }
    std::function<void()> OnUp, OnDown;

private:
    void step();
    bool pressed_ = false;
    bool repeated_ = false;
    int zone_ = 0;
};

/// Steps taken by a press at `pressMs` released at `releaseMs` (ticks every 100 ms).
int spinStepsFor(int pressMs, int releaseMs);

}  // namespace vyn
