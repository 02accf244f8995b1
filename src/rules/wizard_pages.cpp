// wizard_pages.cpp - the page sequence of a wizard: layouts, include flags and moves.
#include <rules/wizard_pages.h>

#include <algorithm>

namespace vyn {

// Indexes follow the order of calls, and a new page starts excluded until a layout or SetInclude
// includes it; layouts must come after the pages they name, since AddLayout resolves the names at
// once.
int TWizardPages::AddPage(std::string name, std::string title) {
    pages_.push_back({std::move(name), std::move(title)});
    included_.push_back(false);
    return Count() - 1;
}

void TWizardPages::AddLayout(std::string name, const std::vector<std::string>& pages) {
    std::vector<int> indexes;
    for (const std::string& page : pages) {
        const int i = IndexOf(page);
        // An unknown name throws before anything is stored, so a faulty layout adds nothing.
        if (i < 0) throw EWizardError("Layout \"" + name + "\" names the unknown page \"" + page + "\"");
        indexes.push_back(i);
    }
    layouts_.emplace_back(std::move(name), std::move(indexes));
}

int TWizardPages::IndexOf(const std::string& name) const {
    for (int i = 0; i < Count(); ++i)
        if (pages_[static_cast<std::size_t>(i)].Name == name) return i;
    return -1;
}

std::vector<std::string> TWizardPages::LayoutNames() const {
    std::vector<std::string> names;
    for (const auto& layout : layouts_) names.push_back(layout.first);
    return names;
}

const std::vector<int>& TWizardPages::LayoutPages(const std::string& name) const {
    auto found = std::find_if(layouts_.begin(), layouts_.end(), [&](const auto& l) { return l.first == name; });
    if (found == layouts_.end()) {
        std::string known;
        // Quotes and joins the layout names, e.g. "Default" and "Short" give "Default", "Short"
        // each in quotes.
        for (const auto& l : layouts_) known += (known.empty() ? "\"" : ", \"") + l.first + "\"";
        throw EWizardError("Unknown wizard layout \"" + name + "\"; layouts: " + known);
    }
    return found->second;
}

void TWizardPages::SetLayout(const std::string& name) {
    // LayoutPages throws before any state changes, so an unknown name leaves the current layout,
    // includes and active page as they were.
    layoutPages_ = LayoutPages(name);
    layout_ = name;
    // Every page outside the layout is excluded first, so exactly the layout's pages end up
    // included.
    std::fill(included_.begin(), included_.end(), false);
    for (int i : layoutPages_) included_[static_cast<std::size_t>(i)] = true;
    if (OnSequenceChange) OnSequenceChange();
    // The first page of the layout's list, which need not be its lowest index; an empty layout
    // leaves no active page and skips OnPreActivate, but OnChange still fires.
    activate(layoutPages_.empty() ? -1 : layoutPages_.front());
}

bool TWizardPages::InLayout(int index) const {
    return std::find(layoutPages_.begin(), layoutPages_.end(), index) != layoutPages_.end();
}

void TWizardPages::SetInclude(int index, bool on) {
    // Pages outside the layout and unchanged flags return without firing any callback.
    if (!InLayout(index) || Included(index) == on) return;
    included_.at(static_cast<std::size_t>(index)) = on;
    // With included pages 2, 5 and 7, excluding active 5 moves to 7 and excluding active 7 moves
    // to 5; with no other included page the active page becomes -1.
    if (!on && index == active_) {
        int neighbour = NextIncluded(index);
        if (neighbour < 0) neighbour = PriorIncluded(index);
        activate(neighbour);
    } else if (on && active_ < 0) {
        activate(index);
    }
    if (OnSequenceChange) OnSequenceChange();
}

std::vector<std::string> TWizardPages::IncludedNames() const {
    std::vector<std::string> names;
    for (int i = 0; i < Count(); ++i)
        if (Included(i)) names.push_back(Page(i).Name);
    return names;
}

void TWizardPages::SetActivePage(int index) {
    if (index < 0 || index >= Count() || !Included(index))
        throw EWizardError("Wizard page " + std::to_string(index) + " is not part of the sequence");
    activate(index);
}

int TWizardPages::NextIncluded(int from) const {
    for (int i = from + 1; i < Count(); ++i)
        if (Included(i)) return i;
    return -1;
}

int TWizardPages::PriorIncluded(int from) const {
    // The clamp lets a start past the end search from the last page.
    for (int i = std::min(from, Count()) - 1; i >= 0; --i)
        if (Included(i)) return i;
    return -1;
}

bool TWizardPages::Next() {
    const int next = active_ < 0 ? -1 : NextIncluded(active_);
    if (next < 0) return false;
    activate(next);
    return true;
}

bool TWizardPages::Back() {
    const int prior = active_ < 0 ? -1 : PriorIncluded(active_);
    if (prior < 0) return false;
    activate(prior);
    return true;
}

void TWizardPages::activate(int index) {
    // The page's handler runs before it is shown, so it can move shared pictures onto it.
    if (index >= 0 && OnPreActivate) OnPreActivate(index);
    // Set only after OnPreActivate, so the handler still sees the previous page through
    // ActivePage().
    active_ = index;
    if (OnChange) OnChange();
}

}  // namespace vyn
