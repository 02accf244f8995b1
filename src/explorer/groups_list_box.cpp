// groups_list_box.cpp - the group labels and the scrolling box that stacks them.
#include <explorer/groups_list_box.h>

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

#include <controls/qt_text.h>

namespace vyn {

namespace {

// The layout's description column leaves 10 pixels beside the columns: the
// one-pixel frame on each side, one pixel inside each frame, four between the
// part number and its description and two before the price.
constexpr int kLeft = 2;
constexpr int kPartGap = 4;
constexpr int kPriceGap = 2;

}  // namespace

// ---- TQtGroupLabelMetrics ----

TQtGroupLabelMetrics::TQtGroupLabelMetrics(const QFont& font, const QWidget* widget)
    : font_(font),
      checkWidth_(widget->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, widget)),
      checkHeight_(widget->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, widget)) {}

int TQtGroupLabelMetrics::textWidth(const std::string& text) const {
    return QFontMetrics(font_).horizontalAdvance(toQString(text));
}

// The height is one line of the font, whatever the text.
int TQtGroupLabelMetrics::textHeight(const std::string&) const { return QFontMetrics(font_).height(); }

int TQtGroupLabelMetrics::wrappedTextHeight(const std::string& text, int width) const {
    const QFontMetrics fm(font_);
    // Without room for a description (a narrow box) the row keeps one line.
    if (text.empty() || width <= 0) return fm.height();
    // The 2^20-pixel height lets the text wrap freely, so only the width limits it. The result is
    // never less than one line.
    const QRect r = fm.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, toQString(text));
    return std::max(r.height(), fm.height());
}

// ---- TCustomGroupLabel ----

TCustomGroupLabel::TCustomGroupLabel(TGroupsListBox* box, int groupIndex, QWidget* parent)
    : QWidget(parent),
      box_(box),
      groupIndex_(groupIndex),
      showChecks_(box->ShowChecks()),
      showHeader_(box->ShowHeader()),
      showSavings_(box->ShowSavings()) {
    // Labels are numbered from 1 in their object names, so group 0 is GroupLabel1.
    setObjectName(QStringLiteral("GroupLabel%1").arg(groupIndex + 1));
    setMouseTracking(true);
    // paintEvent fills the whole rectangle, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TGroup* TCustomGroupLabel::Group() const {
    const TGroupList* groups = box_->Model().Groups();
    // The index is checked against the live list because the model's groups may shrink before the
    // labels are rebuilt; an index out of range gives null.
    return groups && groupIndex_ < groups->Count() ? groups->Items(groupIndex_) : nullptr;
}

int TCustomGroupLabel::MeasuredHeight(int width) const {
    const TGroup* group = Group();
    if (!group) return 0;
    // A label with no group measures 0, so stackLabels gives it no space.
    return MeasureGroupLabel(*group, showHeader_, width, TQtGroupLabelMetrics(font(), this)).Height;
}

QRect TCustomGroupLabel::HeaderRect() const {
    if (!showHeader_) return {};
    // One row tall and inside the one-pixel frame. The rectangle is null without a header, so
    // hitTest never finds the header then.
    return QRect(1, 1, width() - 2, layout_.RowHeight);
}

QRect TCustomGroupLabel::CheckRect(int entry) const {
    // Null when checks are off or the index is outside the rows laid out, so a contains test on it
    // is false.
    if (!showChecks_ || entry < 0 || entry >= static_cast<int>(rows_.size())) return {};
    return rows_[static_cast<std::size_t>(entry)].check;
}

void TCustomGroupLabel::relayout() {
    // Everything is cleared first so that a label whose group is gone keeps no rectangles to paint
    // or hit.
    rows_.clear();
    andRows_.clear();
    totalRow_ = {};
    radioRect_ = {};
    const TGroup* group = Group();
    if (!group) return;
    const TQtGroupLabelMetrics metrics(font(), this);
    layout_ = MeasureGroupLabel(*group, showHeader_, width(), metrics);
    const int h = layout_.TextHeight;
    const int H = layout_.RowHeight;
    if (showHeader_ && showChecks_) {
        const int rw = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, this);
        const int rh = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, this);
        // The radio button sits 5 pixels in from the left, centred vertically in the header row.
        radioRect_ = QRect(5, 1 + (H - rh) / 2, rw, rh);
    }
    // The none group has no entry rows; paintEvent writes its caption instead.
    if (group->IsNoneGroup()) return;
    // Rows start 2 pixels below the header, or 2 pixels from the top when there is no header.
    int y = (showHeader_ ? H : 0) + 2;
    const int partX = kLeft;
    // For example, a PartColumn of 60 and a DescColumn of 100 put the description at x = 66 and
    // the price at x = 168.
    const int descX = partX + layout_.PartColumn + kPartGap;
    const int priceX = descX + layout_.DescColumn + kPriceGap;
    const TLOMEntries& entries = group->Entries();
    for (int i = 0; i < entries.Count(); ++i) {
        if (i > 0) {
            // Between two entries a full row of height H is kept for the AND that paintEvent
            // draws.
            andRows_.push_back(QRect(1, y, width() - 2, H));
            y += H;
        }
        // Each row is as tall as its wrapped description plus 2. The part number and price keep
        // one line of height h at the row's top.
        const int rowHeight = metrics.wrappedTextHeight(std::string(entries.Items(i)->Desc()), layout_.DescColumn) + 2;
        Row row;
        // The check box sits at the column's left, the part number at its right:
        // the column's spare pixels keep them apart.
        if (showChecks_)
            row.check = QRect(partX, y + 1 + (h - layout_.CheckHeight) / 2, layout_.CheckWidth, layout_.CheckHeight);
        row.part = QRect(partX, y + 1, layout_.PartColumn, h);
        row.desc = QRect(descX, y + 1, std::max(layout_.DescColumn, 0), rowHeight - 2);
        row.price = QRect(priceX, y + 1, layout_.PriceColumn, h);
        rows_.push_back(row);
        y += rowHeight;
    }
    // The total row exists only for a group of two or more entries, directly after the last row.
    if (entries.Count() > 1) totalRow_ = QRect(priceX, y, layout_.PriceColumn, h);
}

void TCustomGroupLabel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    relayout();
}

void TCustomGroupLabel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A font or style change alters the metrics. The rows are laid out again and the box restacks
    // the labels, whose heights may have changed.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        relayout();
        box_->stackLabels();
    }
}

void TCustomGroupLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPalette& pal = palette();
    const QRect all = rect();
    // The whole label is filled first, as the opaque-paint attribute requires.
    p.fillRect(all, pal.color(QPalette::Base));
    const TGroup* group = Group();
    if (group) {
        const int H = layout_.RowHeight;
        const QColor shadow = pal.color(QPalette::Dark);
        int bodyTop = 1;
        if (showHeader_) {
            // The band ends one pixel above the separator line drawn at y = H.
            const QRect band(1, 1, all.width() - 2, H - 1);
            p.fillRect(band, pal.color(QPalette::Button));
            p.setPen(shadow);
            p.drawLine(1, H, all.width() - 2, H);
            QFont bold = font();
            bold.setBold(true);
            p.setFont(bold);
            p.setPen(pal.color(QPalette::ButtonText));
            // Centred on the band, clear of the radio button on its left; in a
            // band too narrow for it the text starts there and is cut short.
            const int inset = radioRect_.isNull() ? 2 : radioRect_.right() + 4;
            const QRect textRect = band.adjusted(inset, 0, -inset, 0);
            const QString header = toQString(box_->Model().HeaderText(groupIndex_));
            const QFontMetrics bm(bold);
            if (bm.horizontalAdvance(header) <= textRect.width())
                p.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, header);
            else
                p.drawText(band.adjusted(inset, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                           bm.elidedText(header, Qt::ElideRight, band.width() - inset - 2));
            p.setFont(font());
            if (!radioRect_.isNull()) {
                QStyleOptionButton radio;
                radio.initFrom(this);
                radio.rect = radioRect_;
                // The header's radio button shows whether this group is the selected one.
                radio.state = QStyle::State_Enabled | (group->Selected() ? QStyle::State_On : QStyle::State_Off);
                style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &radio, &p, this);
            }
            bodyTop = H + 1;
        }
        p.setPen(pal.color(QPalette::Text));
        if (group->IsNoneGroup()) {
            p.drawText(QRect(1, bodyTop, all.width() - 2, all.height() - bodyTop - 1),
                       Qt::AlignCenter | Qt::TextWordWrap, toQString(group->Caption()));
        } else {
            const TLOMEntries& entries = group->Entries();
            // The loop is bounded by both the laid-out rows and the current entries, since the
            // group may have changed since the last relayout.
            for (int i = 0; i < static_cast<int>(rows_.size()) && i < entries.Count(); ++i) {
                const Row& row = rows_[static_cast<std::size_t>(i)];
                const TLOMAvailEntry* entry = entries.Items(i);
                if (!row.check.isNull()) {
                    QStyleOptionButton check;
                    check.initFrom(this);
                    check.rect = row.check;
                    // Ticks count only in the selected group: the others show greyed boxes.
                    check.state = (entry->Selected() ? QStyle::State_On : QStyle::State_Off) |
                                  (group->Selected() ? QStyle::State_Enabled : QStyle::State_None);
                    if (!group->Selected()) check.palette.setCurrentColorGroup(QPalette::Disabled);
                    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &check, &p, this);
                }
                p.setPen(pal.color(QPalette::Text));
                p.drawText(row.part, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine,
                           toQString(std::string(entry->PartNo())));
                p.drawText(row.desc, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                           toQString(std::string(entry->Desc())));
                p.drawText(row.price, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, toQString(entry->PriceText()));
            }
            p.setPen(shadow);
            // The AND rows and the line above the total use the darker shadow colour.
            for (const QRect& r : andRows_) p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("AND"));
            if (!totalRow_.isNull()) {
                p.drawLine(totalRow_.left(), totalRow_.top(), totalRow_.right(), totalRow_.top());
                p.setPen(pal.color(QPalette::Text));
                p.drawText(totalRow_, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine,
                           toQString(GroupTotalText(*group)));
            }
        }
    }
    p.setPen(pal.color(QPalette::Dark));
    p.setBrush(Qt::NoBrush);
    // The border is drawn last, over the band and rows. The -1 adjustment keeps its right and
    // bottom edges inside the widget.
    p.drawRect(all.adjusted(0, 0, -1, -1));
}

void TCustomGroupLabel::hitTest(const QPoint& pos) {
    // The header takes precedence: when it is hit, no check box is tested.
    headerHit_ = HeaderRect().contains(pos);
    entryHit_ = -1;
    if (!headerHit_)
        for (int i = 0; i < static_cast<int>(rows_.size()); ++i)
            if (CheckRect(i).contains(pos)) {
                entryHit_ = i;
                break;
            }
    // The model decides whether the spot reacts, and the hand cursor shows only when it does.
    hot_ = box_->Model().IsHot(headerHit_, entryHit_);
    if (hot_)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void TCustomGroupLabel::mouseMoveEvent(QMouseEvent* event) {
    hitTest(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

void TCustomGroupLabel::mousePressEvent(QMouseEvent* event) {
    // The hit is recomputed from the press position itself, not taken from the last move.
    hitTest(event->position().toPoint());
    if (!hot_) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    // The press reaches the model before pressed is emitted, so a listener such as the wizard's
    // sync sees the new state. The model's change can rebuild the labels, which deletes this one
    // later.
    box_->Model().Press(groupIndex_, headerHit_, entryHit_);
    emit box_->pressed();
}

void TCustomGroupLabel::mouseReleaseEvent(QMouseEvent* event) {
    // The press did the work; the release ends it here.
    if (hot_) event->accept();
    else QWidget::mouseReleaseEvent(event);
}

void TCustomGroupLabel::leaveEvent(QEvent* event) {
    // Clears the hover state and cursor once the pointer leaves.
    hot_ = false;
    headerHit_ = false;
    entryHit_ = -1;
    unsetCursor();
    QWidget::leaveEvent(event);
}

// ---- TGroupsListBox ----

TGroupsListBox::TGroupsListBox(QWidget* parent, TGroupsListBoxModel* model) : QScrollArea(parent) {
    // Without a model the box creates and owns one; a model that is passed in is not owned.
    if (!model) {
        ownModel_ = std::make_unique<TGroupsListBoxModel>();
        model = ownModel_.get();
    }
    model_ = model;
    setObjectName(QStringLiteral("GroupsListBox"));
    content_ = new QWidget;
    content_->setObjectName(QStringLiteral("Groups"));
    setWidget(content_);
    // The content's size is set by stackLabels, not by the scroll area.
    setWidgetResizable(false);
    // Labels always take the viewport's width, so only vertical scrolling is needed.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalScrollBar()->setTracking(true);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    content_->setBackgroundRole(QPalette::Base);
    content_->setAutoFillBackground(true);
    applyBorder();
    // A starting size, kept until a layout or the caller sets another.
    resize(185, 41);
    // The model keeps one invalidate handler. modelChanged decides between rebuilding the labels
    // and repainting them.
    model_->OnInvalidate.set([this](TObject*) { modelChanged(); });
    modelChanged();
}

// A model passed in may outlive the box, so its handler into this box is removed here.
TGroupsListBox::~TGroupsListBox() { model_->OnInvalidate.clear(); }

void TGroupsListBox::SetShowChecks(bool on) {
    // Labels copy these flags when they are constructed, so a change rebuilds all of them; an
    // unchanged value does nothing.
    if (on == model_->ShowChecks) return;
    model_->ShowChecks = on;
    rebuildLabels();
}

void TGroupsListBox::SetShowHeader(bool on) {
    if (on == model_->ShowHeader) return;
    model_->ShowHeader = on;
    rebuildLabels();
}

void TGroupsListBox::SetShowSavings(bool on) {
    if (on == model_->ShowSavings) return;
    model_->ShowSavings = on;
    rebuildLabels();
}

void TGroupsListBox::SetFlat(bool on) {
    flat_ = on;
    applyBorder();
}

void TGroupsListBox::SetSingleBorder(bool on) {
    singleBorder_ = on;
    applyBorder();
}

void TGroupsListBox::applyBorder() {
    // There are three looks: no frame; a flat one-pixel box drawn in the palette's Dark colour; or
    // the style's sunken panel.
    if (!singleBorder_) {
        setFrameStyle(QFrame::NoFrame);
    } else if (flat_) {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
        QPalette pal = palette();
        pal.setColor(QPalette::WindowText, pal.color(QPalette::Dark));
        setPalette(pal);
    } else {
        setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    }
}

void TGroupsListBox::modelChanged() {
    const TGroupList* groups = model_->Groups();
    const int count = groups ? groups->Count() : 0;
    // Labels are rebuilt only when the group list or its count changes. Otherwise each label just
    // repaints and keeps its layout.
    if (groups != shownGroups_ || count != shownCount_)
        rebuildLabels();
    else
        for (TCustomGroupLabel* label : labels_) label->update();
}

void TGroupsListBox::rebuildLabels() {
    // A label may be handling the press that got here; it goes once that is done.
    for (TCustomGroupLabel* label : labels_) {
        label->hide();
        // hide takes the label off screen at once, and deleteLater frees it after the current
        // event.
        label->deleteLater();
    }
    labels_.clear();
    const TGroupList* groups = model_->Groups();
    shownGroups_ = groups;
    shownCount_ = groups ? groups->Count() : 0;
    for (int i = 0; i < shownCount_; ++i) {
        auto* label = new TCustomGroupLabel(this, i, content_);
        labels_.push_back(label);
        label->show();
    }
    stackLabels();
    // A new set of groups is shown from the top.
    verticalScrollBar()->setValue(0);
}

void TGroupsListBox::stackLabels() {
    const int width = viewport()->width();
    int y = 0;
    for (TCustomGroupLabel* label : labels_) {
        // Each label is as wide as the viewport and as tall as it measures at that width. For
        // example, heights 40 and 65 place two labels at y = 0 and y = 40 and make the content 105
        // tall.
        const int height = label->MeasuredHeight(width);
        label->setGeometry(0, y, width, height);
        y += height;
    }
    content_->resize(width, y);
    // One scroll step moves one line of text.
    if (!labels_.empty()) verticalScrollBar()->setSingleStep(std::max(1, fontMetrics().height()));
}

bool TGroupsListBox::viewportEvent(QEvent* event) {
    const bool handled = QScrollArea::viewportEvent(event);
    // A new viewport width changes the wrapping and so every label's height. The base handles the
    // event first.
    if (event->type() == QEvent::Resize) stackLabels();
    return handled;
}

}  // namespace vyn
