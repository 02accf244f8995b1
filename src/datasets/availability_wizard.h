// availability_wizard.h - the rules of the availability-code wizard without a
// window: the groups list box (which record and which groups it shows, how a
// press selects), the wizard's Next/Previous/OK rules, the service that shows
// the wizard, and applying the user's choices to a quote list.
#pragma once

#include <memory>
#include <string>

#include <datasets/availability.h>
#include <framework/base/platform.h>
#include <framework/properties/object.h>

namespace vyn {

class TQuoteList;

/// What a groups list box shows and does; the widget draws it and forwards presses.
class TGroupsListBoxModel : public TObject {
    VYN_CLASS(TGroupsListBoxModel)
public:
    TGroupsListBoxModel();
    ~TGroupsListBoxModel() override;

    /// The box's list becomes a copy of List; with AddNoneGroup every record's
    /// replacement groups are prepared.
    void SetCodes(const TAvailabilityCodeList& List);
    TAvailabilityCodeList& Codes() const { return *FCodes; }
    /// An index inside the list becomes active (its record presents ListType,
    /// OnActiveCodeChange); OnLastEntry when it is the last. Others are ignored.
    void SetActiveIndex(int Index);
    int ActiveIndex() const { return FActiveIndex; }
    TAvailabilityCode* ActiveCode() const { return FActiveCode; }
    /// The groups the active record presents; null without an active record.
    TGroupList* Groups() const { return FActiveCode ? &FActiveCode->PresentedGroups() : nullptr; }

    /// Whether a press there would do something (a header or a check box, with ShowChecks).
    bool IsHot(bool headerHit, int entryIndex) const { return ShowChecks && (headerHit || entryIndex >= 0); }
    /// A press on group `group`: the header selects an unselected group (only
    /// one is selected at a time); a check box of the selected group flips its
    /// entry; a header press raises OnGroupSelected.
    void Press(int group, bool headerHit, int entryIndex);
    /// "Option %0d", or with ShowSavings and a cheaper ordinary group
    /// "Option %0d - Represents savings of  %0m"; a none group's caption.
    std::string HeaderText(int group) const;
    /// The total of the active record's first own group (0 without one).
    double OriginalTotal() const;

    bool ShowChecks = false;
    bool ShowHeader = false;
    bool ShowSavings = false;
    bool AddNoneGroup = true;
    TListType ListType = ltOriginal;

    TNotifyEvent OnGroupSelected;
    TNotifyEvent OnActiveCodeChange;
    TNotifyEvent OnLastEntry;
    /// Kept for the control's users; nothing raises it.
    TNotifyEvent OnFirstEntry;
    /// The groups changed and the box must repaint.
    TNotifyEvent OnInvalidate;

private:
    std::unique_ptr<TAvailabilityCodeList> FCodes;
    int FActiveIndex = -1;
    TAvailabilityCode* FActiveCode = nullptr;
};

/// Text measures of the font and check-box bitmap a group label is drawn with;
/// the widget supplies them, the layout below uses them.
class IGroupLabelMetrics {
public:
    virtual ~IGroupLabelMetrics() = default;
    virtual int textWidth(const std::string& text) const = 0;
    virtual int textHeight(const std::string& text) const = 0;
    /// The height of `text` word-wrapped to `width`.
    virtual int wrappedTextHeight(const std::string& text, int width) const = 0;
    /// The system's check-box bitmap, which holds 4 x 3 boxes.
    virtual int checkBitmapWidth() const = 0;
    virtual int checkBitmapHeight() const = 0;
};

/// Where a group label puts things, and how tall it is.
struct TGroupLabelLayout {
    int TextHeight = 0;    // h: the height of "W"
    int RowHeight = 0;     // H = 3h/2: the header band and each "AND" row
    int CheckWidth = 0;    // one check box of the bitmap
    int CheckHeight = 0;
    int PartColumn = 0;
    int PriceColumn = 0;
    int DescColumn = 0;
    int Height = 0;
};

/// The group total as a price text in the currency of the group's first entry.
std::string GroupTotalText(const TGroup& group);
/// Measures a label of `group` that is `clientWidth` wide.
TGroupLabelLayout MeasureGroupLabel(const TGroup& group, bool showHeader, int clientWidth,
                                    const IGroupLabelMetrics& metrics);

/// A "Do Nothing" group in front of the replacement options (a deleted-part
/// group instead when a "D" code has none), then the options renumbered.
void PrepareReplacementGroups(TAvailabilityCode& code);

enum class TWizardPage { wpIntroduction, wpWizard };

/// The wizard's state: the replacement box leads, the original box follows.
class TAvailabilityWizardModel : public TObject {
    VYN_CLASS(TAvailabilityWizardModel)
public:
    TAvailabilityWizardModel();

    static constexpr const char* Caption = "Availability Code Wizard";
    /// The introduction page, one line each.
    static const char* const IntroductionLines[6];

    /// Passes Codes to the replacement box, then to Original.
    void SetCodes(const TAvailabilityCodeList& Codes);
    void Next();
    void Previous();
    /// Esc.
    void Escape() { ModalResult = mrCancel; }

    TGroupsListBoxModel& Replacements() { return FReplacements; }
    TGroupsListBoxModel& Original() { return FOriginal; }
    TWizardPage Page() const { return FPage; }
    bool NextEnabled() const { return FNextEnabled; }
    bool OKEnabled() const { return FOKEnabled; }
    bool LastReached() const { return FLastReached; }
    /// "Group %0d of %0d : %0s".
    const std::string& ExternalNotes() const { return FExternalNotes; }

    int ModalResult = mrNone;

private:
    void updateNext();

    TGroupsListBoxModel FReplacements;
    TGroupsListBoxModel FOriginal;
    TWizardPage FPage = TWizardPage::wpIntroduction;
    bool FNextEnabled = true;
    bool FOKEnabled = false;
    bool FLastReached = false;
    std::string FExternalNotes;
};

/// Shows the wizard modally and answers its modal result.
class IAvailabilityWizardService {
public:
    virtual ~IAvailabilityWizardService() = default;
    virtual int ShowModal(TAvailabilityWizardModel& wizard) = 0;
};

/// Without a window: goes through every record choosing its first option
/// ("Do Nothing" or the deleted-part choice), so the quote stays as it is;
/// answers OK when the wizard allows it, Cancel otherwise.
class THeadlessAvailabilityWizard : public IAvailabilityWizardService {
public:
    int ShowModal(TAvailabilityWizardModel& wizard) override;
};

/// The service in use (the headless one unless another was installed).
IAvailabilityWizardService& availabilityWizardService();
/// Installs a service (null: the headless one); answers the previous one.
IAvailabilityWizardService* setAvailabilityWizardService(IAvailabilityWizardService* service);

/// Empty Codes: 0, nothing shown. Otherwise shows the wizard with Codes and,
/// on OK, copies the original box's list to Originals and the replacement
/// box's list (with the choices) to Replacements.
int ShowAvailabilityWizard(const TAvailabilityCodeList& Codes, TAvailabilityCodeList& Originals,
                           TAvailabilityCodeList& Replacements);

/// Removes the ticked original parts of every record whose chosen option is a
/// real replacement, then appends the ticked parts of every chosen option with
/// quantity 1.
void ApplyAvailabilityChoices(TQuoteList& quote, const TAvailabilityCodeList& Originals,
                              const TAvailabilityCodeList& Replacements);

}  // namespace vyn
