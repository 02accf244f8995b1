// group_box.cpp - the column group box's hooks, alignment and painting.
#include <controls/group_box.h>

#include <controls/align_p.h>
#include <controls/notice_dispatch.h>

#include <QChildEvent>
#include <QPainter>
#include <qdrawutil.h>

#include <algorithm>

namespace vyn {

// Stacks the unaligned visible entries from top, each one its predecessor's height plus rowGap
// below. For example, heights 20, aligned, 22, hidden, 20 with top 30 and gap 1 give tops 30,
// none, 51, none and 74. Entries left empty are never moved, and if there is no column entry, all
// stay empty.
std::vector<std::optional<int>> layoutColumn(const std::vector<TColumnSlot>& entries, int top, int rowGap) {
    std::vector<std::optional<int>> tops(entries.size());
    std::size_t first = 0;
    while (first < entries.size() && (entries[first].Aligned || !entries[first].Visible)) ++first;
    // A lone column control (nothing after it in the order) stays where the form put it.
    if (first + 1 >= entries.size()) return tops;
    tops[first] = top;
    int previousTop = top, previousHeight = entries[first].Height;
    for (std::size_t i = first + 1; i < entries.size(); ++i) {
        if (entries[i].Aligned || !entries[i].Visible) continue;
        previousTop += previousHeight + rowGap;
        previousHeight = entries[i].Height;
        tops[i] = previousTop;
    }
    return tops;
}

// ---- TColumnInfo ----

void TColumnInfo::changed() {
    // Realigns only when the column is enabled, a box exists, and that box is not loading.
    if (enabled_ && box_ && !box_->Loading()) box_->AlignControls();
}

void TColumnInfo::SetEnabled(bool value) {
    if (value == enabled_) return;
    enabled_ = value;
    changed();
}

void TColumnInfo::SetTop(int value) {
    if (value == top_) return;
    top_ = value;
    changed();
}

void TColumnInfo::SetLeftEdge(int value) {
    if (value == leftEdge_) return;
    leftEdge_ = value;
    changed();
}

void TColumnInfo::SetRowGap(int value) {
    if (value == rowGap_) return;
    rowGap_ = value;
    changed();
}

// ---- TKerrowGroupBox ----

namespace {
const char* const kAlignProperty = "vynAlign";

/// Visible unless hidden on purpose: children of a box not shown yet count as visible.
bool visibleInBox(const QWidget* child) {
    return !(child->isHidden() && child->testAttribute(Qt::WA_WState_ExplicitShowHide));
}
}  // namespace

TKerrowGroupBox::TKerrowGroupBox(QWidget* parent) : QGroupBox(parent), columnInfo_(this) {}

TKerrowGroupBox::~TKerrowGroupBox() {
    for (Hook& h : hooks_)
        if (h.control) h.control->removeEventFilter(this);
    hooks_.clear();
}

void TKerrowGroupBox::SetBorderWidth(int value) {
    // The value is clamped to 0..1000 before the comparison, so -5 and 0 both store 0 and the
    // second call does nothing.
    const auto width = static_cast<std::uint16_t>(std::clamp(value, 0, 1000));
    if (width == borderWidth_) return;
    borderWidth_ = width;
    update();
}

void TKerrowGroupBox::SetInnerBorder(int value) {
    // The value is clamped to 0..100. The inner border is part of AlignRect, so the children are
    // realigned as well as repainted.
    const auto inner = static_cast<std::uint8_t>(std::clamp(value, 0, 100));
    if (inner == innerBorder_) return;
    innerBorder_ = inner;
    AlignControls();
    update();
}

TAlign TKerrowGroupBox::ChildAlign(const QWidget* child) const {
    // The alignment is stored as a dynamic property on the child; a child that never had one
    // counts as alNone.
    const QVariant value = child->property(kAlignProperty);
    return value.isValid() ? static_cast<TAlign>(value.toInt()) : alNone;
}

void TKerrowGroupBox::SetChildAlign(QWidget* child, TAlign align) {
    child->setProperty(kAlignProperty, static_cast<int>(align));
    if (!loading_) AlignControls();
}

void TKerrowGroupBox::hook(QWidget* child) {
    // Hooking a child twice is ignored, so each child gets one filter and one slot.
    for (const Hook& h : hooks_)
        if (h.control == child) return;
    child->installEventFilter(this);
    hooks_.push_back({child});
}

void TKerrowGroupBox::unhook(QObject* child) {
    // Entries whose control pointer is empty are dropped as well as the removed child.
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(),
                                [child](const Hook& h) { return !h.control || h.control == child; }),
                 hooks_.end());
}

void TKerrowGroupBox::sortHooks() {
    // Unaligned children come before aligned ones. Unaligned children are sorted by y, and aligned
    // ones by case-insensitive object name; the stable sort keeps ties in hook order.
    std::stable_sort(hooks_.begin(), hooks_.end(), [this](const Hook& a, const Hook& b) {
        const bool alignedA = ChildAlign(a.control) != alNone, alignedB = ChildAlign(b.control) != alNone;
        if (alignedA != alignedB) return !alignedA;
        if (!alignedA) return a.control->y() < b.control->y();
        return a.control->objectName().compare(b.control->objectName(), Qt::CaseInsensitive) < 0;
    });
}

void TKerrowGroupBox::Loaded() {
    // loading_ is cleared first so AlignControls actually runs. loaded_ is set after hooking, so
    // only children added later reach childEvent's hook.
    loading_ = false;
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) hook(child);
    sortHooks();
    loaded_ = true;
    AlignControls();
}

std::vector<QWidget*> TKerrowGroupBox::LayoutOrder() const {
    std::vector<QWidget*> order;
    for (const Hook& h : hooks_)
        if (h.control) order.push_back(h.control);
    return order;
}

QRect TKerrowGroupBox::AlignRect() const {
    // For example, a border width of 5 and an inner border of 10 inset each side by 15 pixels.
    const int inset = borderWidth_ + innerBorder_;
    return contentsRect().adjusted(inset, inset, -inset, -inset);
}

void TKerrowGroupBox::AlignControls() {
    if (loading_) return;
    // While layingOut_ is set, eventFilter ignores the show and hide events caused by the
    // alignment pass itself.
    layingOut_ = true;
    // The standard alignment of the aligned children: the sides first, then the client.
    detail::alignChildren(
        this, AlignRect(), [this](const QWidget* c) { return ChildAlign(c); },
        [](const QWidget* c) { return visibleInBox(c); });
    layingOut_ = false;
    // The column is placed after the aligned children, within whatever space they leave.
    layoutColumnControls();
}

void TKerrowGroupBox::layoutColumnControls() {
    if (!columnInfo_.Enabled() || loading_) {
        visibilityChanged_ = false;
        return;
    }
    layingOut_ = true;
    const std::vector<QWidget*> order = LayoutOrder();
    std::vector<TColumnSlot> entries;
    entries.reserve(order.size());
    // Each slot uses the child's current height, so resizing a column child changes the next
    // layout.
    for (QWidget* c : order) entries.push_back({ChildAlign(c) != alNone, visibleInBox(c), c->height()});
    const std::vector<std::optional<int>> tops = layoutColumn(entries, columnInfo_.Top(), columnInfo_.RowGap());
    for (std::size_t i = 0; i < order.size(); ++i)
        if (tops[i]) order[i]->move(columnInfo_.LeftEdge(), *tops[i]);
    layingOut_ = false;
    visibilityChanged_ = false;
}

void TKerrowGroupBox::PropertyChanged(TComponent* notifier, int code) {
    // Forwards the notice to every direct child, with no filtering.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) deliverPropertyChanged(child, notifier, code);
}

bool TKerrowGroupBox::eventFilter(QObject* watched, QEvent* event) {
    if (!layingOut_ && !loading_ && watched->isWidgetType() && watched->parent() == this) {
        const QEvent::Type type = event->type();
        // A direct child being shown or hidden triggers a realignment, so the column closes or
        // reopens that child's slot.
        if (type == QEvent::ShowToParent || type == QEvent::HideToParent) {
            // The gap a hidden control leaves closes; a shown one takes its slot back.
            visibilityChanged_ = true;
            AlignControls();
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

void TKerrowGroupBox::childEvent(QChildEvent* event) {
    QGroupBox::childEvent(event);
    // Children added before Loaded are not hooked here, because Loaded hooks all direct children
    // at once.
    if (event->type() == QEvent::ChildAdded && loaded_ && event->child()->isWidgetType()) {
        hook(static_cast<QWidget*>(event->child()));  // appended: the order is not sorted again
    } else if (event->type() == QEvent::ChildRemoved) {
        // A removed child loses its filter and its slot, and the box realigns once it is loaded.
        event->child()->removeEventFilter(this);
        unhook(event->child());
        if (loaded_) AlignControls();
    }
}

void TKerrowGroupBox::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    AlignControls();
}

void TKerrowGroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int bw = borderWidth_;
    QRect frame = rect();
    // The frame's top sits half a digit's height down, so the line runs through the middle of the
    // title.
    frame.setTop(metrics.boundingRect(QStringLiteral("0")).height() / 2);
    frame.adjust(bw, bw, -bw, -bw);
    qDrawShadeRect(&painter, frame, palette(), true, 1);
    const QString caption = title();
    if (caption.isEmpty()) return;
    const int width = metrics.horizontalAdvance(caption) + 4;
    // The title box is the text advance plus 4 pixels wide. It sits 8 + border width from the
    // left, or 8 pixels inside the right edge for right-to-left text.
    const int left = layoutDirection() == Qt::RightToLeft ? frame.right() - 8 - width : 8 + bw;
    const QRect text(left, bw, width, metrics.height());
    // Filling the title box with the window colour breaks the frame line behind the text.
    painter.fillRect(text, palette().color(QPalette::Window));
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(text, Qt::AlignCenter | Qt::TextSingleLine, caption);
}

}  // namespace vyn
