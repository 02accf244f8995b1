// property_edit.cpp - drawing and input forwarding of the property-edit control.
#include <controls/property_edit.h>

#include <controls/qt_text.h>

#include <framework/base/exceptions.h>
#include <framework/base/platform.h>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QStyle>
#include <qdrawutil.h>

#include <algorithm>

namespace vyn {

// ---- TButtonColors ----

void TButtonColors::SetColor(const QColor& color) {
    // The setters return early on an equal colour, so OnChange fires only on a real change.
    if (color == color_) return;
    color_ = color;
    if (OnChange) OnChange();
}

void TButtonColors::SetGlyphColor(const QColor& color) {
    if (color == glyphColor_) return;
    glyphColor_ = color;
    if (OnChange) OnChange();
}

// Unlike the setters, Assign notifies even when nothing changed.
void TButtonColors::Assign(const TButtonColors& source) {
    color_ = source.color_;
    glyphColor_ = source.glyphColor_;
    if (OnChange) OnChange();
}

// ---- TListButton ----

TListButton::TListButton(QWidget* parent) : QWidget(parent) {
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
    // The button never takes focus; OnPressed hands the focus to the edit instead.
    setFocusPolicy(Qt::NoFocus);
    repeat_.setInterval(TSpinButtonLogic::kRepeatInterval);
    repeat_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&repeat_, &QTimer::timeout, this, [this] { catchUp(); });
    spin_.OnUp = [this] {
        if (OnUp) OnUp();
    };
    spin_.OnDown = [this] {
        if (OnDown) OnDown();
    };
}

void TListButton::SetKind(TListButtonKind kind) {
    if (kind == kind_) return;
    kind_ = kind;
    update();
}

void TListButton::setFlat(TFlatStyle flat) {
    flat_ = flat;
    update();
}

void TListButton::setColors(const QColor& face, const QColor& glyph) {
    face_ = face;
    glyph_ = glyph;
    update();
}

int TListButton::zoneAt(const QPoint& pos) const {
    if (!rect().contains(pos)) return 0;
    // Example: height 21 gives half 10, so y 0 to 9 is the upper zone 1 and 10 to 20 the lower
    // zone 2; outside the button the zone is 0.
    return pos.y() < height() / 2 ? 1 : 2;
}

void TListButton::catchUp() {
    if (!spin_.Pressed()) return;
    // One step per 100 ms boundary the press has passed, so a busy event loop
    // that delivers the timer late does not lose steps.
    const qint64 due = held_.elapsed() / TSpinButtonLogic::kRepeatInterval;
    // Example: held 350 ms with a 100 ms interval gives due 3; if one tick has run, two more run
    // now. Pressed is tested again before each step.
    while (spin_.Pressed() && ticks_ < due) {
        ++ticks_;
        spin_.Tick();
    }
}

void TListButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // OnPressed runs first, so the edit holds the focus before any spin step reaches it.
    if (OnPressed) OnPressed();
    pressed_ = true;
    zone_ = zoneAt(event->position().toPoint());
    if (kind_ == lbkSpin) {
        // A spin press restarts the step count and the clock, hands Press its zone and starts the
        // repeat timer.
        ticks_ = 0;
        held_.start();
        spin_.Press(zone_);
        repeat_.start();
    }
    update();
}

void TListButton::mouseMoveEvent(QMouseEvent* event) {
    const int zone = zoneAt(event->position().toPoint());
    if (zone != zone_) {
        zone_ = zone;
        // Only a pressed face depends on the zone, so a move without a press needs no repaint.
        if (pressed_) update();
    }
}

void TListButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    if (kind_ == lbkSpin) {
        // Steps already due are run before the timer stops, so a late timer loses none at release.
        catchUp();
        repeat_.stop();
        spin_.Release();  // steps once when no tick has; a spin button never clicks
    } else if (rect().contains(event->position().toPoint()) && OnClick) {
        OnClick();
    }
    update();
}

// Shapes are fixed pixel offsets around the rect's centre; a spin's half 1 gets the up triangle,
// half 2 the same down triangle as the drop-down, and any other kind or half draws nothing.
void TListButton::paintGlyph(QPainter& painter, const QRect& rect, TListButtonKind kind, int half) const {
    const QPoint c = rect.center();
    painter.setPen(Qt::NoPen);
    painter.setBrush(glyph_);
    if (kind == lbkDropDown) {
        painter.drawPolygon(QPolygon({QPoint(c.x() - 3, c.y() - 1), QPoint(c.x() + 4, c.y() - 1), QPoint(c.x(), c.y() + 3)}));
    } else if (kind == lbkEllipsis) {
        for (int dx : {-4, -1, 2}) painter.drawRect(c.x() + dx, c.y() + 1, 2, 2);
    } else if (kind == lbkSpin && half == 1) {
        painter.drawPolygon(QPolygon({QPoint(c.x() - 3, c.y() + 2), QPoint(c.x() + 4, c.y() + 2), QPoint(c.x(), c.y() - 2)}));
    } else if (kind == lbkSpin && half == 2) {
        painter.drawPolygon(QPolygon({QPoint(c.x() - 3, c.y() - 1), QPoint(c.x() + 4, c.y() - 1), QPoint(c.x(), c.y() + 3)}));
    }
}

void TListButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A sunken CTL3D face gets a black outline, a raised flat face a Base-coloured one, and every
    // other case a shaded panel; the glyph moves one pixel down and right when sunken.
    auto face = [&](const QRect& r, bool sunken, int half) {
        painter.fillRect(r, face_);
        if (sunken && flat_ == fsCTL3D) {
            painter.setPen(Qt::black);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(r.adjusted(0, 0, -1, -1));
        } else if (!sunken && flat_ == fsFlat) {
            painter.setPen(palette().color(QPalette::Base));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(r.adjusted(0, 0, -1, -1));
        } else {
            qDrawShadePanel(&painter, r, palette(), sunken, 1);
        }
        paintGlyph(painter, sunken ? r.translated(1, 1) : r, kind_, half);
    };
    if (kind_ == lbkSpin) {
        // Split at the same height / 2 as zoneAt, so each half looks pressed exactly where it is
        // hit; the lower half takes the odd row.
        const int mid = height() / 2;
        face(QRect(0, 0, width(), mid), pressed_ && zone_ == 1, 1);
        face(QRect(0, mid, width(), height() - mid), pressed_ && zone_ == 2, 2);
    } else {
        face(rect(), pressed_ && zone_ != 0, 0);
    }
}

// ---- TCustomPopUpListBox ----

TCustomPopUpListBox::TCustomPopUpListBox(TCustomPropertyEdit* edit) : QListWidget(edit), edit_(edit) {
    // A frameless tool window that stays on top and is shown without activation or focus, so the
    // edit keeps the keyboard while the list is dropped.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setMouseTracking(false);
    QPalette colors = palette();
    // Base and text colours follow the edit's, so the list reads as part of it.
    colors.setColor(QPalette::Base, edit->palette().color(QPalette::Base));
    colors.setColor(QPalette::Text, edit->palette().color(QPalette::Text));
    setPalette(colors);
    hide();
}

QPoint TCustomPopUpListBox::GetPopUpOrigin() const { return edit_->mapToGlobal(QPoint(0, edit_->height())); }

int TCustomPopUpListBox::GetPopUpHeight() const {
    // Item height comes from the first row, or from the font when the list is empty.
    const int itemHeight = count() > 0 ? sizeHintForRow(0) : fontMetrics().height();
    return TPropertyEditLogic::PopUpHeight(itemHeight, count());
}

void TCustomPopUpListBox::PopUp(const std::vector<std::string>& values, int index) {
    // Items are rebuilt from values on each call; index -1 leaves no current row and skips the
    // scroll.
    clear();
    for (const std::string& v : values) addItem(toQString(v));
    setCurrentRow(index);
    const QPoint origin = GetPopUpOrigin();
    // As wide as the edit, at the origin and height a subclass may override.
    setGeometry(origin.x(), origin.y(), edit_->width(), GetPopUpHeight());
    show();
    raise();
    if (index >= 0) scrollToItem(item(index));
    shown_ = true;
}

void TCustomPopUpListBox::ClosePopUp() {
    hide();
    shown_ = false;
    selecting_ = false;
}

void TCustomPopUpListBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // selecting_ lets a drag keep choosing rows until release; a press or move over the current
    // row sends nothing.
    selecting_ = true;
    const int row = indexAt(event->position().toPoint()).row();
    if (row >= 0 && row != currentRow()) edit_->listPressed(row);
}

void TCustomPopUpListBox::mouseMoveEvent(QMouseEvent* event) {
    if (!selecting_) return;
    const int row = indexAt(event->position().toPoint()).row();
    if (row >= 0 && row != currentRow()) edit_->listPressed(row);
}

void TCustomPopUpListBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !selecting_) return;
    selecting_ = false;
    const int row = indexAt(event->position().toPoint()).row();
    // Release commits any row under the pointer, the current one too; outside every row nothing is
    // committed.
    if (row >= 0) edit_->listReleased(row);
}

void TCustomPopUpListBox::keyPressEvent(QKeyEvent* event) {
    // The edit owns the keys while the list is shown.
    QCoreApplication::sendEvent(edit_, event);
}

// ---- TCustomPropertyEdit ----

TCustomPropertyEdit::TCustomPropertyEdit(QWidget* parent)
    : TCustomPropertyEdit(parent, [](TCustomPropertyEdit* edit) {
          return std::make_unique<TPropertyEditRules<TPropertyEditLogic>>(edit);
      }) {}

TCustomPropertyEdit::TCustomPropertyEdit(QWidget* parent, const TLogicFactory& makeLogic)
    : QLineEdit(parent), logic_(makeLogic(this)) {
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    labelColor_ = palette().color(QPalette::Button);
    borderColor_ = palette().color(QPalette::Base);
    // OnChange is not set yet, so these two setters notify nothing; the colours reach the button
    // just below.
    buttonColors_.SetColor(palette().color(QPalette::Button));
    buttonColors_.SetGlyphColor(palette().color(QPalette::ButtonText));
    captionFont_ = font();

    button_ = new TListButton(this);
    button_->setColors(buttonColors_.Color(), buttonColors_.GlyphColor());
    buttonColors_.OnChange = [this] {
        button_->setColors(buttonColors_.Color(), buttonColors_.GlyphColor());
        update();
    };
    button_->OnPressed = [this] { setFocus(Qt::MouseFocusReason); };
    button_->OnClick = [this] {
        // Every call into the logic goes through forward, which reports errors and then syncs the
        // widget.
        forward([this] { logic_->ButtonClick(); });
        // selectAll is applied after the logic has run, when the logic asks for the text to be
        // selected.
        if (logic_->TextSelected()) selectAll();
    };
    button_->OnUp = [this] { forward([this] { logic_->SpinClick(true); }); };
    button_->OnDown = [this] { forward([this] { logic_->SpinClick(false); }); };
    // In this constructor the call reaches only this class's version; a subclass replaces the list
    // from its own constructor.
    CreatePopUp();

    refuseTextOutsideCp1252(this);
    // textEdited fires only for the user's edits, not for setText, so sync showing a value does
    // not loop back into the logic.
    QObject::connect(this, &QLineEdit::textEdited, this,
                     [this](const QString& text) { forward([&] { logic_->TextEdited(fromQString(text)); }); });
    relayout();
}

TCustomPropertyEdit::~TCustomPropertyEdit() {
    // The application-wide filter is installed while the list is dropped; it is taken off here in
    // case the list still is.
    if (qApp) qApp->removeEventFilter(this);
    // The rules call back into the widget; end them while it is whole.
    logic_.reset();
}

void TCustomPropertyEdit::CreatePopUp() { SetPopUp(new TCustomPopUpListBox(this)); }

void TCustomPropertyEdit::SetPopUp(TCustomPopUpListBox* list) {
    // Setting the current list again deletes nothing; a new list deletes the old one.
    if (list == popUp_) return;
    delete popUp_;
    popUp_ = list;
}

void TCustomPropertyEdit::BeginLoading() { logic_->BeginLoading(); }

void TCustomPropertyEdit::Loaded() { logic_->Loaded(); }

void TCustomPropertyEdit::SetName(const std::string& name) {
    logic_->SetName(name);
    setObjectName(toQString(name));
}

void TCustomPropertyEdit::UpdateText() { logic_->UpdateText(); }

void TCustomPropertyEdit::LoadProperty() { logic_->LoadProperty(); }

void TCustomPropertyEdit::forward(const std::function<void()>& step) {
    try {
        // EAbort is swallowed and any other std::exception is shown in an error box; either way
        // sync runs afterwards, so the widget follows whatever state the logic was left in.
        step();
    } catch (const EAbort&) {
        // The editor told the user already.
    } catch (const std::exception& e) {
        // Nothing above this handler could catch it: tell the user as the
        // application does with any unhandled error, and keep running.
        Platform().messageBox(e.what(), "", TMsgDlgType::mtError, mbOK);
    }
    sync();
}

void TCustomPropertyEdit::sync() {
    // syncing_ stops re-entry from events its own changes raise, such as the focus leaving a
    // control being disabled; the null checks cover the widget while it is built or torn down.
    if (syncing_ || !logic_ || !button_ || !popUp_) return;
    syncing_ = true;
    const QString shown = toQString(logic_->Text());
    if (text() != shown) {
        // A value shown from the property (not one being typed, which the rules already
        // hold) starts at its beginning, also in the focused control.
        setText(shown);
        setCursorPosition(0);
    }
    setReadOnly(logic_->ReadOnly());
    setEnabled(logic_->Enabled());
    // The layout is redone only when the button's kind or visibility changed, not on every sync.
    if (button_->Kind() != logic_->ButtonKind() || (!button_->isHidden()) != logic_->ButtonVisible()) {
        button_->SetKind(logic_->ButtonKind());
        button_->setVisible(logic_->ButtonVisible());
        relayout();
    }
    if (logic_->PopUpShown()) {
        const std::vector<std::string>& values = logic_->Values();
        // The list is rebuilt, and the application filter installed, only when its items differ
        // from the logic's values; otherwise just the current row moves and the scroll position
        // stays.
        bool same = popUp_->Shown() && popUp_->count() == static_cast<int>(values.size());
        for (int i = 0; same && i < popUp_->count(); ++i) same = popUp_->item(i)->text() == toQString(values[i]);
        if (!same) {
            popUp_->PopUp(values, logic_->PopUpIndex());
            qApp->installEventFilter(this);
        } else if (popUp_->currentRow() != logic_->PopUpIndex()) {
            popUp_->setCurrentRow(logic_->PopUpIndex());
        }
    } else if (popUp_->Shown()) {
        popUp_->ClosePopUp();
        qApp->removeEventFilter(this);
    }
    syncing_ = false;
}

int TCustomPropertyEdit::frameWidth() const {
    // Zero without a frame, so every client rectangle then starts at the widget's edge.
    return hasFrame() ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) : 0;
}

int TCustomPropertyEdit::lineHeight() const {
    // A standard one-line edit: the font's height plus the border units.
    return fontMetrics().height() + (hasFrame() ? 8 : 6);
}

void TCustomPropertyEdit::relayout() {
    const int fw = frameWidth();
    const int clientWidth = std::max(0, width() - 2 * fw);
    const int clientHeight = std::max(0, height() - 2 * fw);
    const QString caption = Caption();
    const int captionWidth = caption.isEmpty() ? 0 : QFontMetrics(captionFont_).horizontalAdvance(caption);
    // The layout splits the client width into label, text and button spans; the margins then
    // confine QLineEdit's own text to the text span. Example: client width 200 and a text span of
    // 60 to 180 give margins of 60 left and 20 right.
    layout_ = layoutPropertyEdit(clientWidth, clientHeight, lineHeight(), captionWidth, labelSpace_,
                                 logic_->ButtonWidth(), logic_->ButtonKind(), hasFrame());
    setTextMargins(layout_.Text.Left, 0, clientWidth - layout_.Text.Right, 0);
    button_->setGeometry(fw + layout_.Button.Left, fw, layout_.Button.Right - layout_.Button.Left, clientHeight);
    update();
}

QRect TCustomPropertyEdit::LabelRect() const {
    const int fw = frameWidth();
    // A QRect built from two corners includes both, hence the -1 on the right and bottom; the
    // label covers the whole client height.
    return QRect(QPoint(fw + layout_.Label.Left, fw), QPoint(fw + layout_.Label.Right - 1, height() - fw - 1));
}

QRect TCustomPropertyEdit::TextRect() const {
    const int fw = frameWidth();
    return QRect(QPoint(fw + layout_.Text.Left, fw), QPoint(fw + layout_.Text.Right - 1, height() - fw - 1));
}

QSize TCustomPropertyEdit::sizeHint() const {
    const QString caption = Caption();
    const int captionWidth = caption.isEmpty() ? 0 : QFontMetrics(captionFont_).horizontalAdvance(caption) + labelSpace_;
    return QSize(QLineEdit::sizeHint().width() + captionWidth, lineHeight());
}

QSize TCustomPropertyEdit::minimumSizeHint() const {
    return QSize(QLineEdit::minimumSizeHint().width(), lineHeight());
}

void TCustomPropertyEdit::SetButtonWidth(int width) {
    logic_->SetButtonWidth(width);
    relayout();
}

QString TCustomPropertyEdit::Caption() const { return toQString(logic_->Caption); }

void TCustomPropertyEdit::SetCaption(const QString& caption) {
    logic_->Caption = fromQString(caption);
    // The caption's width moves the text span and sizeHint depends on it, hence both calls.
    relayout();
    updateGeometry();
}

void TCustomPropertyEdit::SetCaptionFont(const QFont& font) {
    captionFont_ = font;
    relayout();
    updateGeometry();
}

void TCustomPropertyEdit::SetLabelSpace(int space) {
    labelSpace_ = space;
    relayout();
}

void TCustomPropertyEdit::SetLabelColor(const QColor& color) {
    labelColor_ = color;
    update();
}

void TCustomPropertyEdit::SetBorderColor(const QColor& color) {
    borderColor_ = color;
    update();
}

void TCustomPropertyEdit::SetFlat(TFlatStyle flat) {
    flat_ = flat;
    button_->setFlat(flat);
    update();
}

QString TCustomPropertyEdit::NoMatchMsg() const { return toQString(logic_->NoMatchMsg); }

void TCustomPropertyEdit::SetNoMatchMsg(const QString& text) { logic_->NoMatchMsg = fromQString(text); }

// ---- painting ----

void TCustomPropertyEdit::paintEvent(QPaintEvent* event) {
    // QLineEdit paints first; the label and border are drawn over its result.
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    PaintLabel(painter);
    PaintBorder(painter);
}

void TCustomPropertyEdit::PaintLabel(QPainter& painter) {
    const QRect label = LabelRect();
    if (label.width() <= 0) return;
    painter.fillRect(label, labelColor_);
    painter.setFont(captionFont_);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(label.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, Caption());
}

void TCustomPropertyEdit::PaintBorder(QPainter& painter) {
    // With no frame, or in CTL3D style, QLineEdit's own frame is left as painted.
    if (!hasFrame() || flat_ == fsCTL3D) return;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(palette().color(QPalette::Button));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const QRect inner = rect().adjusted(1, 1, -2, -2);
    // Bevel draws dark top and left lines and light bottom and right ones; otherwise a plain inner
    // rect turns Base coloured while hovered or focused.
    if (flat_ == fsBevel) {
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(inner.topLeft(), inner.topRight());
        painter.drawLine(inner.topLeft(), inner.bottomLeft());
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(inner.bottomLeft(), inner.bottomRight());
        painter.drawLine(inner.topRight(), inner.bottomRight());
    } else {
        painter.setPen(hot_ || hasFocus() ? palette().color(QPalette::Base) : borderColor_);
        painter.drawRect(inner);
    }
}

void TCustomPropertyEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    relayout();
}

void TCustomPropertyEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    // Font and style changes alter the line height and frame width the layout uses.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) relayout();
}

// ---- input ----

void TCustomPropertyEdit::keyPressEvent(QKeyEvent* event) {
    // Mapped keys get logic codes; all others map to 0, as do Alt+Up with no list dropped and
    // Space with any modifier.
    int key = 0;
    const bool alt = event->modifiers() & Qt::AltModifier;
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: key = kKeyEnter; break;
        case Qt::Key_Escape: key = kKeyEscape; break;
        // Alt+Down drops the list as F4 does; Alt+Up closes a dropped one.
        case Qt::Key_Up: key = !alt ? kKeyUp : logic_->PopUpShown() ? kKeyF4 : 0; break;
        case Qt::Key_Down: key = alt ? kKeyF4 : kKeyDown; break;
        case Qt::Key_F4: key = kKeyF4; break;
        case Qt::Key_Space: key = event->modifiers() == Qt::NoModifier ? kKeySpace : 0; break;
        default: break;
    }
    bool swallowed = false;
    // The logic sees mapped keys always and every key while the list is dropped, then with code 0;
    // whatever it does not swallow goes on to QLineEdit as typing.
    if (key != 0 || logic_->PopUpShown()) forward([&] { swallowed = logic_->KeyDown(key); });
    if (swallowed) event->accept();
    else QLineEdit::keyPressEvent(event);
}

void TCustomPropertyEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    // The base handler runs first, so its word selection is in place before the logic may replace
    // it with selectAll.
    QLineEdit::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton) return;
    forward([this] { logic_->DoubleClick(); });
    if (logic_->TextSelected()) selectAll();
}

void TCustomPropertyEdit::updateCursor(const QPoint& pos) {
    // The I-beam shows only over the text span of a focused edit; elsewhere, and whenever
    // unfocused, the arrow.
    setCursor(hasFocus() && TextRect().contains(pos) ? Qt::IBeamCursor : Qt::ArrowCursor);
}

void TCustomPropertyEdit::mouseMoveEvent(QMouseEvent* event) {
    QLineEdit::mouseMoveEvent(event);
    updateCursor(event->position().toPoint());
}

void TCustomPropertyEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    update();
}

void TCustomPropertyEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    hot_ = false;
    update();
    // Disabling the control while showing a notice moves the focus away; that is
    // not the user leaving it.
    if (syncing_) return;
    // Focus lost to another window or to a popup only closes the list; any other reason runs Exit.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) {
        forward([this] { logic_->ClosePopUp(); });
    } else {
        forward([this] { logic_->Exit(); });
    }
}

void TCustomPropertyEdit::enterEvent(QEnterEvent* event) {
    QLineEdit::enterEvent(event);
    hot_ = true;
    update();
}

void TCustomPropertyEdit::leaveEvent(QEvent* event) {
    QLineEdit::leaveEvent(event);
    hot_ = false;
    update();
}

bool TCustomPropertyEdit::eventFilter(QObject* watched, QEvent* event) {
    // While the list is dropped, a click anywhere but this control and its list closes it.
    if (event->type() == QEvent::MouseButtonPress && popUp_->Shown() && watched->isWidgetType()) {
        auto* target = static_cast<QWidget*>(watched);
        // Clicks on the edit, its button or the list, or on their children, leave the list open.
        const bool ours = target == this || isAncestorOf(target) || target == popUp_ || popUp_->isAncestorOf(target);
        if (!ours) forward([this] { logic_->ClosePopUp(); });
    }
    // The filter never consumes the event, so the outside click still reaches its target after the
    // list closes.
    return QLineEdit::eventFilter(watched, event);
}

// Pressing or dragging over a row selects it; releasing over a row commits it.
void TCustomPropertyEdit::listPressed(int row) { forward([this, row] { logic_->PopUpSelect(row); }); }

void TCustomPropertyEdit::listReleased(int row) { forward([this, row] { logic_->PopUpCommit(row); }); }

}  // namespace vyn
