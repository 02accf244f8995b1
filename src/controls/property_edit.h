// property_edit.h - the property-edit control: a one-line edit with a caption at its
// left, a button at its right and a floating value list, bound to one published
// property. Its rules live in TPropertyEditLogic; these widgets draw and forward input.
//
//   auto* band = new TYARVPropertyEdit(page);
//   band->BeginLoading();
//   band->AttachedProperty().SetComponent(planner);
//   band->AttachedProperty().SetProp("Band");
//   band->SetCaption("Band");
//   band->Loaded();                 // binds from the event loop, after the page exists
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QColor>
#include <QElapsedTimer>
#include <QFont>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaObject>
#include <QTimer>

#include <framework/editing/property_edit_logic.h>

namespace vyn {

enum TFlatStyle { fsFlat, fsBevel, fsCTL3D };

class TCustomPropertyEdit;

/// The button's face and glyph colours; changing either repaints the button.
class TButtonColors {
public:
    QColor Color() const { return color_; }
    void SetColor(const QColor& color);
    QColor GlyphColor() const { return glyphColor_; }
    void SetGlyphColor(const QColor& color);
    void Assign(const TButtonColors& source);
    std::function<void()> OnChange;

private:
    QColor color_{Qt::lightGray};
    QColor glyphColor_{Qt::black};
};

/// The button at the edit's right end: drop-down, ellipsis or spin (two halves).
/// A spin half repeats every 100 ms while held; a held time steps as often as
/// 100 ms boundaries passed, however late the event loop delivers the timer.
class TListButton : public QWidget {
public:
    explicit TListButton(QWidget* parent);
    TListButtonKind Kind() const { return kind_; }
    void SetKind(TListButtonKind kind);
    void setFlat(TFlatStyle flat);
    void setColors(const QColor& face, const QColor& glyph);
    bool Pressed() const { return pressed_; }
    /// Mouse zone: 0 outside, 1 upper half, 2 lower half.
    int Zone() const { return zone_; }
    const QTimer& RepeatTimer() const { return repeat_; }

    std::function<void()> OnPressed, OnClick, OnUp, OnDown;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int zoneAt(const QPoint& pos) const;
    void catchUp();
    void paintGlyph(QPainter& painter, const QRect& rect, TListButtonKind kind, int half) const;

    TListButtonKind kind_ = lbkDropDown;
    TFlatStyle flat_ = fsCTL3D;
    QColor face_{Qt::lightGray}, glyph_{Qt::black};
    bool pressed_ = false;
    int zone_ = 0;
    TSpinButtonLogic spin_;
    QTimer repeat_;
    QElapsedTimer held_;
    int ticks_ = 0;
};

/// The floating value list: a top-most tool window under the edit that never takes
/// the focus; the edit keeps the keys and forwards them to the control's rules.
class TCustomPopUpListBox : public QListWidget {
public:
    explicit TCustomPopUpListBox(TCustomPropertyEdit* edit);
    /// Screen point of the list's top-left corner: the edit's bottom-left.
    virtual QPoint GetPopUpOrigin() const;
    /// Item height times the entries (at most 8) plus the 2-pixel frame.
    virtual int GetPopUpHeight() const;
    /// Fills, places and shows the list with entry `index` selected.
    virtual void PopUp(const std::vector<std::string>& values, int index);
    virtual void ClosePopUp();
    bool Shown() const { return shown_; }
    bool Selecting() const { return selecting_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TCustomPropertyEdit* edit_;
    bool shown_ = false;
    bool selecting_ = false;
};

/// All behaviour of the control; publishes nothing (TYARVPropertyEdit does).
class TCustomPropertyEdit : public QLineEdit {
public:
    /// Builds the rules of a control; they call back into it (see TPropertyEditRules).
    using TLogicFactory = std::function<std::unique_ptr<TPropertyEditLogic>(TCustomPropertyEdit*)>;

    explicit TCustomPropertyEdit(QWidget* parent = nullptr);
    ~TCustomPropertyEdit() override;

    /// The rules this control draws.
    TPropertyEditLogic& Logic() const { return *logic_; }
    TListButton& ListButton() const { return *button_; }
    TCustomPopUpListBox& PopUpList() const { return *popUp_; }

    void BeginLoading();
    /// Lays out and posts the binding to the event loop, so it runs after every
    /// control of the window exists.
    void Loaded();
    void SetName(const std::string& name);

    /// Forces a redisplay of the property's value.
    virtual void UpdateText();
    virtual void LoadProperty();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    /// The caption, text and button rectangles in widget coordinates.
    QRect LabelRect() const;
    QRect TextRect() const;

protected:
    /// For controls with richer rules: `makeLogic` returns a TPropertyEditRules<...>.
    TCustomPropertyEdit(QWidget* parent, const TLogicFactory& makeLogic);

    // The published surface; TYARVPropertyEdit makes it public.
    TYARVAttachComponent& AttachedProperty() const { return logic_->AttachedProperty(); }
    void SetAttachedProperty(const TBASEYARVAttachComponent& source) { logic_->SetAttachedProperty(source); }
    TButtonColors& Button() { return buttonColors_; }
    int ButtonWidth() const { return logic_->ButtonWidth(); }
    void SetButtonWidth(int width);
    QString Caption() const;
    void SetCaption(const QString& caption);
    QFont CaptionFont() const { return captionFont_; }
    void SetCaptionFont(const QFont& font);
    int LabelSpace() const { return labelSpace_; }
    void SetLabelSpace(int space);
    QColor LabelColor() const { return labelColor_; }
    void SetLabelColor(const QColor& color);
    QColor BorderColor() const { return borderColor_; }
    void SetBorderColor(const QColor& color);
    TFlatStyle Flat() const { return flat_; }
    void SetFlat(TFlatStyle flat);
    bool DefaultValue() const { return logic_->DefaultValue; }
    void SetDefaultValue(bool on) { logic_->DefaultValue = on; }
    bool UpdateOnExit() const { return logic_->UpdateOnExit; }
    void SetUpdateOnExit(bool on) { logic_->UpdateOnExit = on; }
    int Group() const { return logic_->Group; }
    void SetGroup(int group) { logic_->Group = group; }
    QString NoMatchMsg() const;
    void SetNoMatchMsg(const QString& text);
    TNotifyEvent& OnPropChange() { return logic_->OnPropChange; }
    TPropInit& OnPropInit() { return logic_->OnPropInit; }

    virtual void PaintLabel(QPainter& painter);
    virtual void PaintBorder(QPainter& painter);
    virtual void CreatePopUp();
    /// Puts `list` in place of the current value list, which is deleted.
    void SetPopUp(TCustomPopUpListBox* list);
    /// Places the caption, the text and the button; controls taller than a line adjust it.
    virtual void relayout();
    int lineHeight() const;
    int frameWidth() const;
    const TPropertyEditLayout& EditLayout() const { return layout_; }

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class TCustomPopUpListBox;
    template <class> friend class TPropertyEditRules;

    /// Runs a step of the rules; an error from the property's editor is shown the
    /// way the application shows unhandled errors, and the control is redrawn.
    void forward(const std::function<void()>& step);
    /// Shows the rules' state: text, read-only, enabled, button and dropped list.
    void sync();
    void listPressed(int row);
    void listReleased(int row);
    void updateCursor(const QPoint& pos);

    std::unique_ptr<TPropertyEditLogic> logic_;
    TListButton* button_ = nullptr;
    TCustomPopUpListBox* popUp_ = nullptr;
    TButtonColors buttonColors_;
    QFont captionFont_;
    int labelSpace_ = 5;
    QColor labelColor_;
    QColor borderColor_;
    TFlatStyle flat_ = fsCTL3D;
    bool hot_ = false;
    bool syncing_ = false;
    bool bound_ = false;
    TPropertyEditLayout layout_;
};

/// The rules of a control, telling the widget to redraw after every step that may
/// change what it shows. `Base` is TPropertyEditLogic or a class derived from it.
template <class Base> class TPropertyEditRules : public Base {
public:
    explicit TPropertyEditRules(TCustomPropertyEdit* edit) : Base(nullptr), edit_(edit) {}

    void Loaded() override {
        try {
            TComponent::Loaded();
            edit_->relayout();
            // Bind from the event loop, after every control of the window exists.
            QMetaObject::invokeMethod(
                edit_, [edit = edit_] { edit->forward([edit] { edit->logic_->Activate(); }); },
                Qt::QueuedConnection);
        } catch (const std::exception&) {
            Base::Report("TCustomPropertyEdit.Loaded;");
        }
    }
    void LoadProperty() override {
        Base::LoadProperty();
        edit_->sync();
    }
    void UpdateText() override {
        Base::UpdateText();
        edit_->sync();
    }
    void propertyChanged(TComponent* notifier, int code) override {
        Base::propertyChanged(notifier, code);
        edit_->sync();
    }
    void propertyInit(TComponent* notifier) override {
        Base::propertyInit(notifier);
        edit_->sync();
    }

protected:
    void DoPropChange() override {
        // Handlers of OnPropChange see the control as it now is.
        edit_->sync();
        Base::DoPropChange();
        edit_->update();
    }

private:
    TCustomPropertyEdit* edit_;
};

class TYARVPropertyEdit : public TCustomPropertyEdit {
public:
    using TCustomPropertyEdit::TCustomPropertyEdit;
    using TCustomPropertyEdit::AttachedProperty;
    using TCustomPropertyEdit::Button;
    using TCustomPropertyEdit::ButtonWidth;
    using TCustomPropertyEdit::Caption;
    using TCustomPropertyEdit::CaptionFont;
    using TCustomPropertyEdit::BorderColor;
    using TCustomPropertyEdit::DefaultValue;
    using TCustomPropertyEdit::Flat;
    using TCustomPropertyEdit::Group;
    using TCustomPropertyEdit::LabelColor;
    using TCustomPropertyEdit::LabelSpace;
    using TCustomPropertyEdit::NoMatchMsg;
    using TCustomPropertyEdit::OnPropChange;
    using TCustomPropertyEdit::OnPropInit;
    using TCustomPropertyEdit::SetAttachedProperty;
    using TCustomPropertyEdit::SetBorderColor;
    using TCustomPropertyEdit::SetButtonWidth;
    using TCustomPropertyEdit::SetCaption;
    using TCustomPropertyEdit::SetCaptionFont;
    using TCustomPropertyEdit::SetDefaultValue;
    using TCustomPropertyEdit::SetFlat;
    using TCustomPropertyEdit::SetGroup;
    using TCustomPropertyEdit::SetLabelColor;
    using TCustomPropertyEdit::SetLabelSpace;
    using TCustomPropertyEdit::SetNoMatchMsg;
    using TCustomPropertyEdit::SetUpdateOnExit;
    using TCustomPropertyEdit::UpdateOnExit;
};

}  // namespace vyn
