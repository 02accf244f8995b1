// part_edit.cpp - drawing of the part-number edit and its dropped list.
#include <controls/part_edit.h>

#include <controls/qt_text.h>

#include <QFontMetrics>
#include <QPainter>
#include <QScreen>
#include <QTextLayout>

#include <algorithm>

namespace vyn {

// Breaks lines with QTextLayout at word boundaries, or anywhere inside a word too long for width;
// maxLines is how many whole lineSpacing rows fit in height. Example: lineSpacing 15 and height 40
// give 2, so the first line is stored as laid out and the second takes everything after it,
// elided.
QStringList wrapElided(const QFont& font, const QString& text, int width, int height) {
    QStringList lines;
    const QFontMetrics metrics(font);
    const int maxLines = metrics.lineSpacing() > 0 ? height / metrics.lineSpacing() : 0;
    if (maxLines <= 0 || width <= 0 || text.isEmpty()) return lines;
    QString flowing = text;
    // Hard newlines become line separators so the layout breaks there within one paragraph; each
    // stored piece then drops them again.
    flowing.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(flowing, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(width);
        const int start = line.textStart();
        // Tested before appending, so with maxLines 1 the very first line already takes the whole
        // text, elided.
        if (lines.size() + 1 == maxLines) {
            // The last line that fits takes the rest of the text, cut with an ellipsis.
            QString rest = flowing.mid(start);
            rest.replace(QChar::LineSeparator, QLatin1Char(' '));
            lines << metrics.elidedText(rest.simplified(), Qt::ElideRight, width);
            break;
        }
        QString piece = flowing.mid(start, line.textLength());
        piece.remove(QChar::LineSeparator);
        // trimmed drops the spaces a word-boundary break leaves at the end of the line.
        lines << piece.trimmed();
    }
    layout.endLayout();
    return lines;
}

// Wraps in the painter's current font, so callers set the font first; each line gets its own box
// one lineSpacing tall, drawn single-line so it never wraps again.
void drawWrappedElided(QPainter& painter, const QRect& rect, const QString& text) {
    const QFontMetrics metrics(painter.font());
    int y = rect.top();
    for (const QString& line : wrapElided(painter.font(), text, rect.width(), rect.height())) {
        painter.drawText(QRect(rect.left(), y, rect.width(), metrics.lineSpacing()),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, line);
        y += metrics.lineSpacing();
    }
}

namespace {

/// Draws an item of the part list: the "Part Number" strip, then the description.
class TPartItemDelegate : public QStyledItemDelegate {
public:
    explicit TPartItemDelegate(TPartEdit* edit, QObject* parent) : QStyledItemDelegate(parent), edit_(edit) {}

    // Every item is the edit's size whatever the row holds; the list sets uniform item sizes, so
    // this hint counts for all rows.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return QSize(edit_->width(), edit_->height());
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QRect r = option.rect;
        const QString part = index.data(Qt::DisplayRole).toString();
        // Clamped so an item shorter than a text line leaves a body of zero height rather than a
        // negative one.
        const int strip = std::min(edit_->LineHeight(), r.height());
        painter->save();
        const QRect top(r.left(), r.top(), r.width(), strip);
        painter->fillRect(top, edit_->LabelColor());
        painter->setFont(edit_->CaptionFont());
        painter->setPen(edit_->palette().color(QPalette::WindowText));
        painter->drawText(top.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          QStringLiteral("Part Number: %1").arg(part));

        // Only the body follows the selection colours; the strip always keeps the label colour,
        // and the description uses the edit's font, not its description font.
        const QRect body(r.left(), r.top() + strip, r.width(), r.height() - strip);
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette& colors = edit_->palette();
        painter->fillRect(body, colors.color(selected ? QPalette::Highlight : QPalette::Base));
        painter->setPen(colors.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(edit_->font());
        drawWrappedElided(*painter, body.adjusted(2, 2, -2, -2), edit_->ItemDescription(part));
        painter->restore();
    }

private:
    TPartEdit* edit_;
};

}  // namespace

// ---- TPartPopUp ----

TPartPopUp::TPartPopUp(TPartEdit* edit) : TCustomPopUpListBox(edit), edit_(edit) {
    // Parented to the list, so the delegate is deleted with it.
    setItemDelegate(new TPartItemDelegate(edit, this));
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
}

// One pixel above the bottom of the text line, whereas the base list starts below the whole edit.
QPoint TPartPopUp::GetPopUpOrigin() const { return edit_->mapToGlobal(QPoint(0, edit_->LineHeight() - 1)); }

int TPartPopUp::GetPopUpHeight() const {
    const QScreen* screen = edit_->screen();
    // The screen's exclusive bottom edge is passed as its height; without a screen, eight edit
    // heights are used.
    const int screenHeight = screen ? screen->geometry().bottom() + 1 : edit_->height() * 8;
    return partPopUpHeight(GetPopUpOrigin().y(), edit_->height(), screenHeight, count());
}

// ---- TPartEdit ----

TPartEdit::TPartEdit(QWidget* parent)
    : TCustomPropertyEdit(parent, [](TCustomPropertyEdit* edit) {
          // The logic is made as TPartEditLogic, which is what lets PartLogic() cast Logic()
          // statically.
          return std::make_unique<TPropertyEditRules<TPartEditLogic>>(edit);
      }) {
    descriptionFont_ = font();
    descriptionColor_ = palette().color(QPalette::Base);
    // The base class built a plain list while this control did not exist yet.
    CreatePopUp();
    // The base constructor's relayout ran as the base version, since virtual calls there do not
    // reach this class; this call moves the text and button to the top line.
    relayout();
}

void TPartEdit::CreatePopUp() { SetPopUp(new TPartPopUp(this)); }

QString TPartEdit::Description() const { return toQString(PartLogic().Description); }

void TPartEdit::SetDescription(const QString& text) {
    PartLogic().Description = fromQString(text);
    update();
}

void TPartEdit::SetDescriptionFont(const QFont& font) {
    descriptionFont_ = font;
    update();
}

void TPartEdit::SetDescriptionColor(const QColor& color) {
    descriptionColor_ = color;
    update();
}

void TPartEdit::SetListOfMaterials(TLOMNodeData* value) {
    PartLogic().SetListOfMaterials(value);
    update();
}

QString TPartEdit::ErrorMessage() const { return toQString(PartLogic().ErrorMessage); }

void TPartEdit::SetErrorMessage(const QString& text) { PartLogic().ErrorMessage = fromQString(text); }

QString TPartEdit::ItemDescription(const QString& partNo) const {
    return toQString(PartLogic().ItemDescription(fromQString(partNo)));
}

int TPartEdit::textLineBottom() const { return EditLayout().Text.Bottom; }

// Example: frame 2 and height 60 give bottom 58; the rect spans the client width from top to 58,
// and is empty once nothing is left below top.
QRect TPartEdit::DescriptionRect() const {
    const int fw = frameWidth();
    const int top = fw + partDescriptionTop(lineHeight(), hasFrame());
    const int bottom = height() - fw;
    if (bottom <= top) return {};
    return QRect(fw, top, std::max(0, width() - 2 * fw), bottom - top);
}

QSize TPartEdit::sizeHint() const {
    return QSize(TCustomPropertyEdit::sizeHint().width(), lineHeight() + 2 * QFontMetrics(descriptionFont_).lineSpacing() + 6);
}

QSize TPartEdit::minimumSizeHint() const { return QSize(TCustomPropertyEdit::minimumSizeHint().width(), lineHeight()); }

// The base layout spans the whole client height; the extra bottom margin then keeps the text on
// the top line. Example: client height 60 and line bottom 19 give a bottom margin of 41 and a
// button 19 tall.
void TPartEdit::relayout() {
    TCustomPropertyEdit::relayout();
    // The text and the button take the top line only; the description lies below.
    const int fw = frameWidth();
    const int clientHeight = std::max(0, height() - 2 * fw);
    // Clamped so a control shorter than its text line gets no negative margin.
    const int line = std::min(clientHeight, textLineBottom());
    QMargins margins = textMargins();
    margins.setBottom(std::max(0, clientHeight - line));
    setTextMargins(margins);
    const TEditRect& b = EditLayout().Button;
    ListButton().setGeometry(fw + b.Left, fw, b.Right - b.Left, line);
}

// A control with no room for a description is painted like a plain edit.
void TPartEdit::PaintLabel(QPainter& painter) {
    const QRect description = DescriptionRect();
    if (description.isEmpty()) {
        TCustomPropertyEdit::PaintLabel(painter);
        return;
    }
    // The caption belongs to the text line, not to the whole control's height.
    const QRect label = LabelRect();
    if (label.width() > 0) {
        // Stops one row above the description so the separator line drawn next is not painted
        // over.
        const QRect line(label.left(), label.top(), label.width(), description.top() - 1 - label.top());
        painter.save();
        painter.fillRect(line, LabelColor());
        painter.setFont(CaptionFont());
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        painter.drawText(line.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, Caption());
        painter.restore();
    }
    painter.save();
    painter.setPen(BorderColor());
    painter.drawLine(description.left(), description.top() - 1, description.right(), description.top() - 1);
    painter.fillRect(description, descriptionColor_);
    painter.setFont(descriptionFont_);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    // The description text is inset 2 pixels on each side.
    drawWrappedElided(painter, description.adjusted(2, 2, -2, -2), Description());
    painter.restore();
}

}  // namespace vyn
