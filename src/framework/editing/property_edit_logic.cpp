// property_edit_logic.cpp - the property-edit control's behaviour.
#include <framework/editing/property_edit_logic.h>

#include <framework/base/exceptions.h>
#include <framework/base/format.h>
#include <framework/base/platform.h>
#include <framework/base/text.h>

namespace vyn {

VYN_IMPLEMENT_CLASS(TPropertyEditLogic, TComponent) {
    b.field("DefaultValue", &TPropertyEditLogic::DefaultValue);
    b.field("UpdateOnExit", &TPropertyEditLogic::UpdateOnExit);
    b.field("Group", &TPropertyEditLogic::Group);
    b.field("NoMatchMsg", &TPropertyEditLogic::NoMatchMsg);
}

TPropertyEditLogic::TPropertyEditLogic(TComponent* owner)
    : TComponent(owner), attach_(std::make_unique<TYARVAttachComponent>(this)) {
    // Every change of the bound component or property goes through AttachChange, which resolves
    // the binding again and reloads the text.
    attach_->OnPropertyChange.set([this](TObject* sender) { AttachChange(sender); });
}

// The attach component is destroyed before the other members; Notification checks attach_ for
// null, so notices arriving during teardown are ignored.
TPropertyEditLogic::~TPropertyEditLogic() { attach_.reset(); }

void TPropertyEditLogic::Report(const std::string& step) { Platform().showMessage(step); }

void TPropertyEditLogic::setText(const std::string& text) {
    // OnChange fires only on a real change, so re-setting the same text notifies no one.
    if (text == text_) return;
    text_ = text;
    OnChange(this);
}

void TPropertyEditLogic::SetAttachedProperty(const TBASEYARVAttachComponent& source) {
    attach_->SetComponent(source.Component());
    attach_->SetProp(source.Prop());
}

void TPropertyEditLogic::SetButtonWidth(int width) {
    // Widths outside 8..100 are ignored and the previous width stays.
    if (width >= 8 && width <= 100) buttonWidth_ = width;
}

// ---- binding ----

void TPropertyEditLogic::Loaded() {
    try {
        TComponent::Loaded();
        // The widget posts this to itself so that it runs after the whole form exists.
        Activate();
    } catch (const std::exception&) {
        Report("TCustomPropertyEdit.Loaded;");
    }
}

void TPropertyEditLogic::Activate() {
    try {
        attach_->Resolve();
        LoadProperty();
    } catch (const std::exception&) {
        Report("TCustomPropertyEdit.CMActivate");
    }
}

void TPropertyEditLogic::AttachChange(TObject*) {
    // While the form is loading, Loaded will call Activate once at the end, so earlier change
    // notices are skipped.
    if (hasState(csLoading)) return;
    try {
        attach_->Resolve();
        LoadProperty();
    } catch (const std::exception&) {
        Report("TCustomPropertyEdit.AttachChange");
    }
}

void TPropertyEditLogic::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    try {
        if (attach_) attach_->Notification(component, operation);
    } catch (const std::exception&) {
        Report("TCustomPropertyEdit.Notification;");
    }
}

bool TPropertyEditLogic::HasAttribute(TPropertyAttributes attribute) const {
    // Without an editor every attribute counts as absent.
    return Editor() && (Editor()->GetAttributes() & attribute) != 0;
}

TListButtonKind TPropertyEditLogic::KindFromAttributes() const {
    // The order decides mixed attributes: an editor with both paValueList and paDialog gets the
    // drop-down button.
    if (HasAttribute(paValueList)) return lbkDropDown;
    if (HasAttribute(paDialog)) return lbkEllipsis;
    if (HasAttribute(paSpin)) return lbkSpin;
    return lbkNone;
}

void TPropertyEditLogic::SetKind(TListButtonKind kind) {
    buttonKind_ = kind;
    // Both lbkNone and lbkSmallDrop hide the button.
    buttonVisible_ = kind != lbkNone && kind != lbkSmallDrop;
}

void TPropertyEditLogic::FillValues() {
    values_.clear();
    if (!Editor()) return;
    Editor()->GetValues([this](const std::string& value) {
        // Duplicates are dropped ignoring case, and the first spelling is kept: "Red" then "RED"
        // leaves only "Red".
        if (IndexOfValue(value) < 0) values_.push_back(value);
    });
}

int TPropertyEditLogic::IndexOfValue(const std::string& text) const {
    for (std::size_t i = 0; i < values_.size(); ++i)
        if (SameText(values_[i], text)) return static_cast<int>(i);
    return -1;
}

void TPropertyEditLogic::LoadProperty() {
    TRTTIPropertyEditor* editor = Editor();
    if (!editor) {
        setText("");
        return;
    }
    try {
        SetKind(KindFromAttributes());
        readOnly_ = HasAttribute(paReadOnly);
        FillValues();
        setText(editor->GetValue());
        if (!values_.empty()) {
            // With DefaultValue set, an empty property is given the first listed value and that
            // value is written back.
            if (DefaultValue && text_.empty()) {
                setText(values_.front());
                editor->SetValue(text_);
            }
            // Re-applying the current kind recomputes buttonVisible_ after the list was filled.
            SetKind(buttonKind_);
        }
        DoPropChange();
    } catch (const Exception& e) {
        // Only Exception is caught here; other std::exception types reach Activate or
        // AttachChange, which report their step name instead.
        Platform().showMessage(Format("%0s in %0s", {std::string(e.what()), Name()}));
    }
}

void TPropertyEditLogic::UpdateText() {
    if (Editor()) setText(Editor()->GetValue());
}

void TPropertyEditLogic::DoPropChange() { OnPropChange(this); }

void TPropertyEditLogic::DoPropInit(std::string& part, std::vector<std::string>& parts) {
    if (OnPropInit) OnPropInit(part, parts);
}

// ---- notices ----

bool TPropertyEditLogic::IsBoundNotice(TComponent* notifier) const {
    // Notices count only when they come from the bound component and an editor exists.
    return notifier && notifier == attach_->Component() && Editor();
}

void TPropertyEditLogic::propertyChanged(TComponent* notifier, int) {
    if (!IsBoundNotice(notifier)) return;
    if (HasAttribute(paValueList)) {
        enabled_ = true;
        ReloadPopUp();
        ButtonStateStep();
    }
    if (HasAttribute(paSpin)) UpdateText();
}

void TPropertyEditLogic::ReloadPopUp() {
    try {
        FillValues();
        // Only a text missing from the new list is replaced, by the first value.
        if (!values_.empty() && IndexOfValue(text_) < 0 && values_.front() != text_) {
            setText(values_.front());
            // Writing makes the component announce again; this control re-enters here.
            Editor()->SetValue(text_);
            DoPropChange();
        }
    } catch (const std::exception&) {
        Report("ReloadPopUp");
    }
}

void TPropertyEditLogic::ButtonStateStep() {
    // No values: the button is hidden, the control disabled and NoMatchMsg shown. One value:
    // nothing to choose, so no button but still enabled.
    if (values_.empty()) {
        SetKind(lbkNone);
        enabled_ = false;
        setText(NoMatchMsg);
    } else if (values_.size() == 1) {
        SetKind(lbkNone);
        enabled_ = true;
    } else {
        SetKind(KindFromAttributes());
        enabled_ = true;
    }
}

void TPropertyEditLogic::propertyInit(TComponent* notifier) {
    if (!IsBoundNotice(notifier)) return;
    try {
        if (HasAttribute(paValueList)) {
            InitPropertyData();
            ButtonStateStep();
        } else {
            UpdateText();
        }
    } catch (const std::exception&) {
        Report("TCustomPropertyEdit.CMPropertyInit");
    }
}

void TPropertyEditLogic::InitPropertyData() {
    try {
        if (HasAttribute(paValueList)) FillValues();
        std::string value = Editor()->GetValue();
        // The OnPropInit handler may change both the value and the list before the value is shown.
        DoPropInit(value, values_);
        setText(value);
    } catch (const std::exception&) {
        Report("TCustomPropertyEdit.InitPropertyData;");
    }
}

// ---- input ----

void TPropertyEditLogic::TextEdited(const std::string& text) {
    textSelected_ = false;
    setText(text);
    // With paAutoUpdate every edit is written at once, which is why Enter then writes nothing
    // more.
    if (HasAttribute(paAutoUpdate)) Editor()->SetValue(text_);
}

bool TPropertyEditLogic::KeyDown(int key) {
    // The return value says whether the key was consumed; an open list consumes every key.
    if (popUpShown_) {
        // The dropped list has the keys.
        if (key == kKeyEscape || key == kKeyF4) ClosePopUp();
        else if (key == kKeyEnter && popUpIndex_ >= 0) PopUpCommit(popUpIndex_);
        else if (key == kKeyEnter) ClosePopUp();
        else if (key == kKeyDown && popUpIndex_ + 1 < static_cast<int>(values_.size())) PopUpSelect(popUpIndex_ + 1);
        else if (key == kKeyUp && popUpIndex_ > 0) PopUpSelect(popUpIndex_ - 1);
        return true;
    }
    // F4, or Space in a read-only control, opens the list, but only for an enabled value list.
    if (key == kKeyF4 || (key == kKeySpace && readOnly_)) {
        if (!HasAttribute(paValueList) || !enabled_) return false;
        ButtonClick();
        return true;
    }
    // Only Enter, Up and Down go further; Up and Down are always consumed.
    if (key != kKeyEnter && key != kKeyUp && key != kKeyDown) return false;
    enterRefused_ = false;
    DoKeyAction(key);
    // Enter that wrote the text goes on to the window (its default button); Enter
    // whose text was refused stays here, so the user can correct it.
    return key != kKeyEnter || enterRefused_;
}

void TPropertyEditLogic::DoKeyAction(int key) {
    if (key == kKeyUp || key == kKeyDown) {
        if (enabled_) StepValue(key == kKeyUp);
        return;
    }
    if (key != kKeyEnter || !Editor() || HasAttribute(paAutoUpdate)) return;
    try {
        Editor()->SetValue(text_);
        // Reading back shows the value as the editor stores it, which may differ from what was
        // typed.
        setText(Editor()->GetValue());
    } catch (const std::exception&) {
        // Editors that want the user told have told them already.
        enterRefused_ = true;
        setText(Editor()->GetValue());
    }
}

void TPropertyEditLogic::StepValue(bool up) {
    if (!Editor()) return;
    if (HasAttribute(paValueList)) {
        FillValues();
        if (values_.empty()) return;
        const int index = IndexOfValue(text_);
        // A text not in the list moves to the first value in either direction. With values A, B,
        // C: B up gives A, A up gives -1 and nothing happens, C down gives 3 and nothing happens.
        const int next = index < 0 ? 0 : up ? index - 1 : index + 1;
        if (next < 0 || next >= static_cast<int>(values_.size()) || next == index) return;
        setText(values_[static_cast<std::size_t>(next)]);
        Editor()->SetValue(text_);
        // The text is read back after writing, so the control shows what the editor stored.
        setText(Editor()->GetValue());
        DoPropChange();
    } else if (HasAttribute(paSpin)) {
        SpinClick(up);
    }
}

void TPropertyEditLogic::ButtonClick() {
    if (HasAttribute(paValueList)) {
        // The list is refilled before opening, so it reflects the editor's current values.
        FillValues();
        if (!popUpShown_) PopUp(text_);
    } else if (HasAttribute(paDialog)) {
        Editor()->Edit();
        setText(Editor()->GetValue());
        textSelected_ = true;
    }
}

int TPropertyEditLogic::PopUpHeight(int itemHeight, int entries) {
    // At most 8 rows, plus 2: an itemHeight of 16 gives 50 for 3 entries and 130 for 12.
    return itemHeight * (entries < 8 ? entries : 8) + 2;
}

void TPropertyEditLogic::PopUp(const std::string& text) {
    if (values_.empty() || popUpShown_) return;
    // The highlighted row is the current text's position, or -1 when the text is not listed.
    popUpIndex_ = IndexOfValue(text);
    popUpShown_ = true;
}

void TPropertyEditLogic::ClosePopUp() { popUpShown_ = false; }

void TPropertyEditLogic::PopUpSelect(int index) {
    // Moving the highlight writes nothing, but still announces a property change.
    popUpIndex_ = index;
    DoPropChange();
}

void TPropertyEditLogic::PopUpCommit(int index) {
    popUpIndex_ = index;
    ClosePopUp();
    // An out-of-range index still closes the list and announces a change, without writing.
    if (index >= 0 && index < static_cast<int>(values_.size()) && Editor()) {
        // Show the choice before writing it: the write's change notice reaches this
        // control too, and an old text not in the list would be replaced there.
        setText(values_[static_cast<std::size_t>(index)]);
        Editor()->SetValue(text_);
        setText(Editor()->GetValue());
    }
    DoPropChange();
}

bool TPropertyEditLogic::ChooseValue(const std::string& text) {
    if (!Editor()) return false;
    FillValues();
    const int index = IndexOfValue(text);
    // The text must match a listed value ignoring case; otherwise nothing opens or changes.
    if (index < 0) return false;
    PopUp(text_);
    PopUpCommit(index);
    return true;
}

void TPropertyEditLogic::DoubleClick() {
    if (HasAttribute(paValueList)) {
        if (values_.empty()) {
            setText("");
        } else {
            const int index = IndexOfValue(text_);
            // Double-clicking cycles and wraps: with A, B, C the text C becomes A, and an unlisted
            // text becomes A.
            const std::size_t next = index < 0 ? 0 : static_cast<std::size_t>(index + 1) % values_.size();
            setText(values_[next]);
            Editor()->SetValue(text_);
            DoPropChange();
        }
    }
    // Not an else: an editor with both attributes both cycles the value and opens its dialog.
    if (HasAttribute(paDialog)) {
        Editor()->Edit();
        setText(Editor()->GetValue());
    }
    textSelected_ = true;
}

void TPropertyEditLogic::Exit() {
    if (popUpShown_) ClosePopUp();
    // Writing happens only when UpdateOnExit is set and the shown text differs from the stored
    // value.
    if (UpdateOnExit && Editor() && text_ != Editor()->GetValue()) {
        try {
            Editor()->SetValue(text_);
        } catch (const std::exception&) {
            // Refused: the control shows what the property holds, not the refused text.
            setText(Editor()->GetValue());
            // The text is restored before rethrowing, so the caller sees the refusal and the
            // control shows the stored value.
            throw;
        }
        setText(Editor()->GetValue());
    }
}

void TPropertyEditLogic::SpinClick(bool up) {
    if (!Editor()) return;
    const std::string shown = up ? Editor()->SpinUp() : Editor()->SpinDown();
    // The editor's spin answers the new text; setText already skips an unchanged one.
    if (shown != text_) setText(shown);
}

// ---- layout ----

TPropertyEditLayout layoutPropertyEdit(int clientWidth, int clientHeight, int lineHeight, int captionWidth,
                                       int labelSpace, int buttonWidth, TListButtonKind kind, bool singleBorder) {
    // A single border takes 2 off the top and bottom. With width 200, lineHeight 20, caption 60,
    // labelSpace 6, button 16 and a single border, Text is {66, 1, 184, 16}, Label {0, 0, 63, 17}
    // and Button {184, 0, 200, 16}.
    const int m = singleBorder ? 2 : 0;
    const int button = kind == lbkNone ? 0 : buttonWidth;
    TPropertyEditLayout layout;
    layout.Text = {captionWidth > 0 ? captionWidth + labelSpace : 0, m / 2, clientWidth - button, lineHeight - 2 * m};
    layout.Label = {0, 0, layout.Text.Left - labelSpace / 2, lineHeight - 2 * m + 1};
    layout.Button = {clientWidth - button, 0, clientWidth, lineHeight - 2 * m};
    (void)clientHeight;
    return layout;
}

// With lineHeight 20 and a single border this gives 17, just below the label's bottom.
int partDescriptionTop(int lineHeight, bool singleBorder) { return lineHeight - 2 * (singleBorder ? 2 : 0) + 1; }

int partPopUpHeight(int top, int editHeight, int screenHeight, int count) {
    int fit = 1;
    while (top + (fit + 1) * editHeight < screenHeight) ++fit;
    // Short lists of at most four entries take only their own rows; with fit 4, count 3 gives 62,
    // count 10 gives 82.
    if (count < fit && count <= 4) return count * editHeight + 2;
    return fit * editHeight + 2;
}

// ---- spin button ----

void TSpinButtonLogic::Press(int zone) {
    zone_ = zone;
    pressed_ = true;
    repeated_ = false;
}

void TSpinButtonLogic::Tick() {
    if (!pressed_) return;
    step();
    repeated_ = true;
}

void TSpinButtonLogic::Release() {
    if (!pressed_) return;
    // A press released before any tick steps once; a held press steps once per tick and none at
    // release.
    if (!repeated_) step();
    pressed_ = false;
}

void TSpinButtonLogic::step() {
    // Zone 1 steps up, zone 2 down; any other zone does nothing.
    if (zone_ == 1 && OnUp) OnUp();
    else if (zone_ == 2 && OnDown) OnDown();
}

int spinStepsFor(int pressMs, int releaseMs) {
    int steps = 0;
    TSpinButtonLogic button;
    button.OnUp = [&steps] { ++steps; };
    button.Press(1);
    // Ticks fall at press + interval, press + 2 intervals, and so on before release: a release 2.5
    // intervals after the press gives 2 steps, and one under an interval gives 1.
    for (int t = pressMs + TSpinButtonLogic::kRepeatInterval; t < releaseMs; t += TSpinButtonLogic::kRepeatInterval)
        button.Tick();
    button.Release();
    return steps;
}

}  // namespace vyn
