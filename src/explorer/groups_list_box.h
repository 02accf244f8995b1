// groups_list_box.h - TGroupsListBox: a scrolling stack of group labels, one per
// group of the active availability record, each drawn with its header band,
// its parts (with check boxes to tick them) and its total. The rules (which
// record, which groups, what a press selects) are TGroupsListBoxModel's; the
// widgets measure, paint and forward presses.
//
//   TGroupsListBox box(parent, &wizard.Replacements());   // or its own model
//   box.SetCodes(codes); box.SetActiveIndex(0);
#pragma once

#include <QRect>
#include <QScrollArea>
#include <QWidget>

#include <memory>
#include <vector>

#include <datasets/availability_wizard.h>

namespace vyn {

class TGroupsListBox;

/// The measures of `font` and of the style's check-box indicator as the group
/// layout asks for them.
class TQtGroupLabelMetrics : public IGroupLabelMetrics {
public:
    TQtGroupLabelMetrics(const QFont& font, const QWidget* widget);
    int textWidth(const std::string& text) const override;
    int textHeight(const std::string& text) const override;
    int wrappedTextHeight(const std::string& text, int width) const override;
    int checkBitmapWidth() const override { return checkWidth_ * 4; }
    int checkBitmapHeight() const override { return checkHeight_ * 3; }

private:
    QFont font_;
    int checkWidth_;
    int checkHeight_;
};

/// One group of the active record. Holds copies of the box's ShowChecks,
/// ShowHeader and ShowSavings and whether the pointer is over something it can
/// press (hot: the hand cursor).
class TCustomGroupLabel : public QWidget {
    Q_OBJECT
public:
    TCustomGroupLabel(TGroupsListBox* box, int groupIndex, QWidget* parent);

    int GroupIndex() const { return groupIndex_; }
    TGroup* Group() const;
    bool Hot() const { return hot_; }
    bool ShowChecks() const { return showChecks_; }
    bool ShowHeader() const { return showHeader_; }
    bool ShowSavings() const { return showSavings_; }

    /// The height the layout gives the label at `width`.
    int MeasuredHeight(int width) const;
    /// Where the header band is; empty without a header.
    QRect HeaderRect() const;
    /// The radio button of the header band; empty without check boxes.
    QRect RadioRect() const { return radioRect_; }
    /// The check box of an entry; empty without check boxes.
    QRect CheckRect(int entry) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Row {
        QRect check, part, desc, price;
    };
    void relayout();
    /// Sets the header/entry hit state of a pointer position and the cursor.
    void hitTest(const QPoint& pos);

    TGroupsListBox* box_;
    int groupIndex_;
    bool showChecks_;
    bool showHeader_;
    bool showSavings_;
    bool hot_ = false;
    bool headerHit_ = false;
    int entryHit_ = -1;
    TGroupLabelLayout layout_;
    QRect radioRect_;
    std::vector<Row> rows_;
    std::vector<QRect> andRows_;
    QRect totalRow_;
};

/// Created 185 x 41 with a single border; scrolls vertically with the bar tracking.
class TGroupsListBox : public QScrollArea {
    Q_OBJECT
public:
    /// Shows `model` (not owned; it must outlive the box), or a model of its own.
    explicit TGroupsListBox(QWidget* parent = nullptr, TGroupsListBoxModel* model = nullptr);
    ~TGroupsListBox() override;

    TGroupsListBoxModel& Model() const { return *model_; }

    void SetCodes(const TAvailabilityCodeList& List) { model_->SetCodes(List); }
    void SetActiveIndex(int Index) { model_->SetActiveIndex(Index); }
    int ActiveIndex() const { return model_->ActiveIndex(); }
    TAvailabilityCode* ActiveCode() const { return model_->ActiveCode(); }

    bool ShowChecks() const { return model_->ShowChecks; }
    void SetShowChecks(bool on);
    bool ShowHeader() const { return model_->ShowHeader; }
    void SetShowHeader(bool on);
    bool ShowSavings() const { return model_->ShowSavings; }
    void SetShowSavings(bool on);
    bool AddNoneGroup() const { return model_->AddNoneGroup; }
    void SetAddNoneGroup(bool on) { model_->AddNoneGroup = on; }
    TListType ListType() const { return model_->ListType; }
    void SetListType(TListType value) { model_->ListType = value; }
    bool Flat() const { return flat_; }
    void SetFlat(bool on);
    bool SingleBorder() const { return singleBorder_; }
    void SetSingleBorder(bool on);

    /// The labels of the active record's groups, top to bottom.
    const std::vector<TCustomGroupLabel*>& Labels() const { return labels_; }

signals:
    /// A press reached the model (a group or an entry may have changed).
    void pressed();

protected:
    bool viewportEvent(QEvent* event) override;

private:
    friend class TCustomGroupLabel;
    void modelChanged();
    void rebuildLabels();
    void stackLabels();
    void applyBorder();

    std::unique_ptr<TGroupsListBoxModel> ownModel_;
    TGroupsListBoxModel* model_;
    QWidget* content_;
    std::vector<TCustomGroupLabel*> labels_;
    /// What the labels were made for; another record or group count remakes them.
    const TGroupList* shownGroups_ = nullptr;
    int shownCount_ = -1;
    bool flat_ = false;
    bool singleBorder_ = true;
};

}  // namespace vyn
