// planner_roundtrip_test.cpp - a saved planner loads back as it was saved: the
// same selections, contact and quote. Seeded random runs of the wizard on the
// sample data (the user's choices in shown, enabled controls of offered pages),
// saved, loaded into a new wizard on a random section, changed again there, and
// read by the main window's controller after another planner.
#include <gtest/gtest.h>

#include <exception>
#include <random>
#include <string>
#include <vector>

#include <container/data_container.h>
#include <datasets/quote_dataset.h>
#include <framework/base/numbers.h>
#include <framework/editing/property_edit_logic.h>
#include <framework/properties/property_editor.h>
#include <framework/streams/stream.h>
#include <lom/contact_info.h>
#include <lom/quote_list.h>
#include <planner/planner_controller.h>
#include <rules/planner_session.h>
#include <rules/wizard_logic.h>

#include "container/sample_app.h"

namespace vyn {
namespace {

/// What a planner is, as the user sees it: every selection's text, the
/// standard parts with their choices, the contact and the quote built from it.
struct PlannerView {
    std::vector<std::string> Selections, Parts, Contact, Quote;
    std::string Description;
};

PlannerView viewOf(TVynPlannerController2& c, TLOMQuoteList& quote) {
    PlannerView v;
    for (PPropInfo p : c.ClassType()->properties()) {
        // Table links, datasets and events are the wiring of the controller, not the planner.
        if (!p->PropType || p->PropType->Kind == TTypeKind::tkMethod || p->PropType->Kind == TTypeKind::tkClass ||
            p->Name == "Name")
            continue;
        v.Selections.push_back(p->Name + "=" + CreatePropertyEditor(&c, p)->GetValue());
    }
    for (const TPartList* list : {&c.StandardOptions(), &c.StandardSpares()})
        for (int i = 0; i < list->Count(); ++i) {
            const TPart& part = *list->Items(i);
            v.Parts.push_back(part.storedPartNumber() + "|" + part.FGroup + "|" +
                              std::to_string(static_cast<int>(part.FOptionAdd)) + "|" + (part.Entry() ? "linked" : "-"));
        }
    const TContactInformation& contact = quote.ContactInfo();
    v.Contact = {contact.CompanyName, contact.Contact, contact.Address1, contact.City, contact.Fax, contact.Phone};
    for (int i = 0; i < quote.Count(); ++i)
        if (const TLOMQuoteEntry* e = quote.Items(i))
            v.Quote.push_back(e->GetPartNo() + "|" + std::string(e->Desc()) + "|" + e->Group() + "|" +
                              std::to_string(e->Quantity()) + "|" + FloatToStr(e->GetPrice()) + "|" +
                              (e->Option() ? "option" : "") + "|" + (e->Main() ? "main" : "") + "|" +
                              std::to_string(e->CableLength()));
    v.Description = quote.Description();
    return v;
}

void expectSame(const PlannerView& saved, const PlannerView& loaded, const std::string& where) {
    EXPECT_EQ(loaded.Selections, saved.Selections) << where;
    EXPECT_EQ(loaded.Parts, saved.Parts) << where;
    EXPECT_EQ(loaded.Contact, saved.Contact) << where;
    EXPECT_EQ(loaded.Quote, saved.Quote) << where;
    EXPECT_EQ(loaded.Description, saved.Description) << where;
}

std::string imageOf(const TVynPlannerController2& c) {
    TMemoryStream stream;
    c.SaveToStream(stream);
    return stream.bytes();
}

/// Plays a user: each step chooses a value in a control the run lets the user
/// use, ticks an option in a grid, or types a contact field.
class RandomUser {
public:
    explicit RandomUser(unsigned seed) : rng_(seed) {}

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    void play(TVynWizardLogic& w, int steps, std::vector<std::string>& log) {
        for (int step = 0; step < steps; ++step) {
            std::vector<TPropertyEditLogic*> usable;
            for (TPropertyEditLogic* c : w.Controls())
                // The file name would make Finish write files; the rest is fair game.
                if (w.WhyNotChoosable(*c).empty() && c->AttachedProperty().Prop() != "WizardFileName")
                    usable.push_back(c);
            const int pick = below(static_cast<int>(usable.size()) + 2);
            if (pick == static_cast<int>(usable.size())) {
                tickOption(w, log);
            } else if (pick == static_cast<int>(usable.size()) + 1) {
                if (w.Pages().Included(wpContactInformation)) {
                    static const char* const names[] = {"", "Acme", "Globex Teleport"};
                    const std::string name = names[below(3)];
                    w.QuoteDataset().QuoteList().ContactInfo().CompanyName = name;
                    log.push_back("CompanyName=" + name);
                }
            } else {
                choose(*usable[static_cast<std::size_t>(pick)], log);
            }
        }
    }

private:
    void choose(TPropertyEditLogic& c, std::vector<std::string>& log) {
        const std::string prop = c.AttachedProperty().Prop();
        if (!c.Values().empty()) {
            const std::string value = c.Values()[static_cast<std::size_t>(below(static_cast<int>(c.Values().size())))];
            log.push_back(prop + "=" + value);
            c.ChooseValue(value);
            return;
        }
        // A number typed and confirmed.
        static const char* const numbers[] = {"0", "1", "2", "25", "75", "100", "150", "275"};
        const std::string text = numbers[below(8)];
        try {
            c.Editor()->SetValue(text);
        } catch (const std::exception&) {
            return;  // refused by the control: nothing was chosen
        }
        log.push_back(prop + "=" + text);
        c.UpdateText();
    }

    void tickOption(TVynWizardLogic& w, std::vector<std::string>& log) {
        const TWizardGrid grid = below(2) == 0 ? TWizardGrid::StandardOptions : TWizardGrid::StandardSpares;
        const int page = grid == TWizardGrid::StandardOptions ? wpStandardOptions : wpStandardSpares;
        const int rows = w.GridList(grid).Count();
        if (!w.Pages().Included(page) || rows == 0) return;
        const int row = below(rows) + 1;
        const char* value = below(2) == 0 ? "True" : "False";
        log.push_back(std::string(grid == TWizardGrid::StandardOptions ? "option " : "spare ") + std::to_string(row) +
                      "=" + value);
        w.EditGridCell(grid, row, 4, value);
    }

    std::mt19937 rng_;
};

std::string joined(const std::vector<std::string>& log) {
    std::string text;
    for (const std::string& s : log) text += "\n  " + s;
    return text;
}

class PlannerRoundTrip : public testing::SampleContainerSuite {
protected:
    /// A wizard on `layout` that loads `image` (a new planner when empty).
    std::unique_ptr<TVynWizardLogic> wizardOn(const std::string& layout, const std::string& image) {
        auto w = std::make_unique<TVynWizardLogic>(*container_);
        w->SetLayout(layout);
        if (image.empty()) {
            w->Controller().InitializePlanner();
        } else {
            TMemoryStream stream(image);
            w->Controller().LoadPlanner(stream);
        }
        return w;
    }

    static PlannerView finished(TVynWizardLogic& w) {
        w.Finish();
        return viewOf(w.Controller(), w.QuoteDataset().QuoteList());
    }
};

TEST_F(PlannerRoundTrip, SaveThenLoadGivesTheSamePlannerForRandomRuns) {
    std::vector<std::string> layouts;
    for (const TSectionNode& node : sectionNodes()) layouts.push_back(node.Layout);
    std::string previous;  // the planner read before, for Open after Open
    for (unsigned seed = 1; seed <= 40; ++seed) {
        RandomUser user(seed);
        std::vector<std::string> log;
        // A new planner, made and saved.
        auto first = wizardOn("Default", "");
        user.play(*first, 1 + user.below(30), log);
        const PlannerView saved = finished(*first);
        const std::string image = imageOf(first->Controller());
        first.reset();

        // Loaded into a new wizard on a section: the same planner, and Finish builds the same quote.
        const std::string section = layouts[static_cast<std::size_t>(user.below(static_cast<int>(layouts.size())))];
        auto second = wizardOn(section, image);
        const std::string where = "seed " + std::to_string(seed) + ", reopened on " + section + joined(log);
        expectSame(saved, finished(*second), where);

        // Changed in that section, saved again, and read once more.
        log.push_back("-- in " + section);
        user.play(*second, 1 + user.below(8), log);
        const PlannerView changed = finished(*second);
        const std::string again = imageOf(second->Controller());
        second.reset();
        auto third = wizardOn("ContactInformation", again);
        expectSame(changed, finished(*third), "seed " + std::to_string(seed) + ", the section's result" + joined(log));
        third.reset();

        // The main window's controller reads it after another planner.
        TVynPlannerController2& shared = *container_->Planner();
        for (const std::string& read : {previous, again}) {
            if (read.empty()) continue;
            TMemoryStream stream(read);
            shared.LoadPlanner(stream);
        }
        shared.BuildQuote();
        PlannerView opened = viewOf(shared, container_->QuoteDataset()->QuoteList());
        expectSame(changed, opened, "seed " + std::to_string(seed) + ", open after open" + joined(log));
        previous = again;
        if (HasFailure()) break;  // one failing run tells it all
    }
}

TEST_F(PlannerRoundTrip, TheMotorChosenAfterTheUpgradeQuestionStays) {
    // No motor but upgradeable, saved; then the motor after all, in the
    // Motorization section; then a look at the contact only.
    auto w = wizardOn("Default", "");
    ASSERT_TRUE(w->ControlOf("AntennaSize")->ChooseValue("3.7 Meter"));
    ASSERT_TRUE(w->ControlOf("IncludeMotorization")->ChooseValue("No"));
    ASSERT_TRUE(w->ControlOf("MotorUpgrade")->ChooseValue("Can Be Upgraded To Motorized"));
    w->Finish();
    std::string image = imageOf(w->Controller());

    w = wizardOn("Motorization", image);
    ASSERT_TRUE(w->ControlOf("IncludeMotorization")->ChooseValue("Yes"));
    const PlannerView motorized = finished(*w);
    const std::string antenna = w->Controller().GetPartNumber(kAntennaSelection);
    EXPECT_EQ(antenna.substr(antenna.size() - 3), "-MT");
    image = imageOf(w->Controller());

    w = wizardOn("ContactInformation", image);
    const PlannerView after = finished(*w);
    EXPECT_EQ(w->Controller().Motorization(), TVynAntennaMotorization::Motorized);
    EXPECT_EQ(w->Controller().GetPartNumber(kAntennaSelection), antenna);
    expectSame(motorized, after, "reopened on the contact");
}

}  // namespace
}  // namespace vyn
