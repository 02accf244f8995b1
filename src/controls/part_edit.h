// part_edit.h - the part-number edit: a property-edit control several lines tall
// that shows the chosen part's description from the product database under its
// text line, and whose dropped list shows every part with its description.
//
//   auto* feed = new TPartEdit(page);
//   feed->BeginLoading();
//   feed->AttachedProperty().SetComponent(planner);
//   feed->AttachedProperty().SetProp("FeedSystem");
//   feed->SetListOfMaterials(lom);
//   feed->SetErrorMessage("No Matching Part");
//   feed->Loaded();
#pragma once

#include <QStringList>
#include <QStyledItemDelegate>

#include <controls/property_edit.h>
#include <planner/part_edit_logic.h>

namespace vyn {

class TPartEdit;

/// The lines `text` takes when word-wrapped to `width` in `font`, as many as fit
/// in `height`; the last one ends with an ellipsis when the text goes on.
QStringList wrapElided(const QFont& font, const QString& text, int width, int height);

/// Draws `text` word-wrapped in `rect` (no prefix characters), with an end ellipsis.
void drawWrappedElided(QPainter& painter, const QRect& rect, const QString& text);

/// The part edit's dropped list: items as tall as the edit, each a "Part Number"
/// strip over the part's description; it covers the edit's description area.
class TPartPopUp : public TCustomPopUpListBox {
public:
    explicit TPartPopUp(TPartEdit* edit);
    /// The edit's screen left, and its screen top + line height - 1.
    QPoint GetPopUpOrigin() const override;
    /// The items that fit from the origin to the bottom of the screen (up to four fewer when there are fewer).
    int GetPopUpHeight() const override;

private:
    TPartEdit* edit_;
};

class TPartEdit : public TCustomPropertyEdit {
public:
    explicit TPartEdit(QWidget* parent = nullptr);

    TPartEditLogic& PartLogic() const { return static_cast<TPartEditLogic&>(Logic()); }

    QString Description() const;
    void SetDescription(const QString& text);
    QFont DescriptionFont() const { return descriptionFont_; }
    void SetDescriptionFont(const QFont& font);
    QColor DescriptionColor() const { return descriptionColor_; }
    void SetDescriptionColor(const QColor& color);
    TLOMNodeData* ListOfMaterials() const { return PartLogic().ListOfMaterials(); }
    void SetListOfMaterials(TLOMNodeData* value);
    QString ErrorMessage() const;
    void SetErrorMessage(const QString& text);
    TOnFilterPart& OnFilterPart() { return PartLogic().OnFilterPart; }

    /// The client area below the text line, in widget coordinates (empty when the
    /// control is only one line tall).
    QRect DescriptionRect() const;
    /// Height of the text line: the height of a standard one-line edit.
    int LineHeight() const { return lineHeight(); }
    /// The description an item of the list shows for `partNo`.
    QString ItemDescription(const QString& partNo) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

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

protected:
    void CreatePopUp() override;
    void relayout() override;
    void PaintLabel(QPainter& painter) override;

private:
    /// Bottom of the text line (client coordinates, exclusive).
    int textLineBottom() const;

    QFont descriptionFont_;
    QColor descriptionColor_;
};

}  // namespace vyn
