// wizard_pages.h - TWizardPages: the paged dialog behind a wizard window, without
// the window. Pages have names, titles and include flags; named layouts choose
// which pages a run offers; Next and Back walk the included pages in page order.
//
//   TWizardPages pages;
//   pages.AddPage("pgSize", "Antenna Size");  ...
//   pages.AddLayout("Default", {"pgSize", "pgBand"});
//   pages.SetLayout("Default");          // includes exactly those pages, activates the first
//   pages.SetInclude(1, false);          // only pages of the current layout can be included
//   pages.Next();                        // fires OnPreActivate(page), then OnChange
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <framework/base/exceptions.h>

namespace vyn {

VYN_EXCEPTION(EWizardError, EYarvException);

struct TWizardPage {
    std::string Name;
    std::string Title;
};

class TWizardPages {
public:
    /// Appends a page; returns its index (its position in page order).
    int AddPage(std::string name, std::string title);
    /// A named layout: the pages it offers, by name. Raises EWizardError for an unknown page.
    void AddLayout(std::string name, const std::vector<std::string>& pages);

    int Count() const { return static_cast<int>(pages_.size()); }
    const TWizardPage& Page(int index) const { return pages_.at(static_cast<std::size_t>(index)); }
    /// Index of the page called `name`; -1 when there is none.
    int IndexOf(const std::string& name) const;
    std::vector<std::string> LayoutNames() const;

    /// The pages a layout offers, in its order. Raises EWizardError naming the
    /// layouts for an unknown name.
    const std::vector<int>& LayoutPages(const std::string& name) const;
    const std::string& Layout() const { return layout_; }
    /// Includes exactly the layout's pages and activates the first page of its
    /// list. Raises EWizardError naming the layouts for an unknown name.
    void SetLayout(const std::string& name);
    bool InLayout(int index) const;

    bool Included(int index) const { return included_.at(static_cast<std::size_t>(index)); }
    /// Takes effect only for pages of the current layout. Excluding the active
    /// page moves to the next included page, or else to the previous one.
    void SetInclude(int index, bool on);
    /// The included pages' names in page order.
    std::vector<std::string> IncludedNames() const;

    /// -1 when no page is included.
    int ActivePage() const { return active_; }
    /// Activates an included page (fires OnPreActivate, then OnChange).
    void SetActivePage(int index);
    /// The next or previous included page of `from` in page order; -1 when none.
    int NextIncluded(int from) const;
    int PriorIncluded(int from) const;

    bool CanGoBack() const { return active_ >= 0 && PriorIncluded(active_) >= 0; }
    /// Next (or Finish) needs a page being shown; with none there is nothing to confirm.
    bool CanGoNext() const { return active_ >= 0; }
    /// True when no included page follows the active one: Next reads "&Finish".
    bool OnLastPage() const { return active_ < 0 || NextIncluded(active_) < 0; }
    /// The caption of the Next button for the current state.
    const char* NextCaption() const { return OnLastPage() ? "&Finish" : "Next >"; }
    /// Moves to the next / previous included page; false when there is none.
    bool Next();
    bool Back();

    /// Before a page is shown (also when it is shown again by a move).
    std::function<void(int)> OnPreActivate;
    /// After every change of the active page.
    std::function<void()> OnChange;
    /// After include flags changed the sequence (the buttons may read differently).
    std::function<void()> OnSequenceChange;

private:
    void activate(int index);

    std::vector<TWizardPage> pages_;
    std::vector<std::pair<std::string, std::vector<int>>> layouts_;
    std::vector<bool> included_;
    std::vector<int> layoutPages_;
    std::string layout_;
    int active_ = -1;
};

}  // namespace vyn
