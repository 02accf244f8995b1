// explorer_window_rules_test.cpp - the explorer window's rules on the sample
// data container: groups offered, adding parts, quotation files, the tab guard,
// the menu state and the stored settings.
#include <rules/explorer_window_rules.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <container/container_components.h>
#include <datasets/quote_dataset.h>
#include <framework/base/paths.h>
#include <lom/lom_entry.h>
#include <lom/lom_node_data.h>
#include <lom/quote_list.h>
#include <planner/planner_file.h>

#include "container/sample_app.h"

namespace vyn {
namespace {

class ExplorerWindowRulesTest : public testing::SampleContainerSuite {
protected:
    // The sample container is shared by every test, so each test first clears the recorded
    // messages, the queued file-dialog answers and the quotation lines, then starts a new rules
    // object.
    void SetUp() override {
        app_->platform().messages.clear();
        app_->platform().fileAnswers.clear();
        quotes().EmptyDataset();
        rules_ = std::make_unique<TExplorerWindowRules>(*container_);
        rules_->Start();
    }

    static TQuoteDataset& quotes() { return *container_->QuoteDataset(); }
    static TLOMQuoteList& lines() { return quotes().QuoteList(); }
    // Both lookups return nullptr when the part number is not in the list.
    static TLOMEntry* part(const std::string& partNo) {
        TLOMPartList& parts = container_->LOMNodeData()->Parts();
        const int i = parts.IndexOfPartNo(partNo);
        return i < 0 ? nullptr : parts.Items(i);
    }
    static const TLOMQuoteEntry* line(const std::string& partNo) {
        const int i = lines().IndexOfPartNo(partNo);
        return i < 0 ? nullptr : lines().Items(i);
    }
    // The texts of the message boxes the test platform has recorded so far.
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const auto& m : app_->platform().messages) texts.push_back(m.text);
        return texts;
    }

    std::unique_ptr<TExplorerWindowRules> rules_;
};

// Only the exact group name "Options" marks a line as an option; "options" in lower case does not.
TEST_F(ExplorerWindowRulesTest, OnlyTheExactOptionsGroupMarksOptions) {
    struct Case {
        const char* group;
        const char* part;
        bool option;
    };
    const Case cases[] = {{"Options", "ABK-12", true}, {"options", "ABK-18", false}, {"Feed Components", "ABK-24", false}};
    for (const Case& c : cases) {
        rules_->AddToGroup({part(c.part)}, c.group);
        const TLOMQuoteEntry* added = line(c.part);
        ASSERT_NE(added, nullptr) << c.part;
        EXPECT_EQ(added->Group(), c.group);
        EXPECT_EQ(added->Option(), c.option) << c.group;
        EXPECT_EQ(added->Quantity(), 1);
        // The dataset stands at the line just added.
        EXPECT_EQ(quotes().RecNo(), quotes().RecordCount());
    }
}

// ABK-12 is already quoted, so it keeps its group, its quantity of 4 and its non-option flag. Only
// ABK-18 is added.
TEST_F(ExplorerWindowRulesTest, APartAlreadyQuotedKeepsItsLineAndQuantity) {
    rules_->AddToGroup({part("ABK-12")}, "Antenna Components");
    lines().Items(0)->SetQuantity(4);
    rules_->AddToGroup({part("ABK-12"), part("ABK-18")}, "Options");
    ASSERT_EQ(lines().Count(), 2);
    EXPECT_EQ(line("ABK-12")->Group(), "Antenna Components");
    EXPECT_EQ(line("ABK-12")->Quantity(), 4);
    EXPECT_FALSE(line("ABK-12")->Option());
    EXPECT_TRUE(line("ABK-18")->Option());
}

// Adding ANT93-C-MT also brings in its charge line CHG-CRT-93, in the same group, for two lines in
// all.
TEST_F(ExplorerWindowRulesTest, AdditionalChargesComeWithTheirParts) {
    rules_->AddToGroup({part("ANT93-C-MT")}, "Antenna Components");
    ASSERT_NE(line("CHG-CRT-93"), nullptr);
    EXPECT_EQ(line("CHG-CRT-93")->Group(), "Antenna Components");
    EXPECT_EQ(lines().Count(), 2);
}

// AddToLOMGroups offers the sample data's four groups, sorted. AddToGroupItems offers "Options",
// then the groups in use, sorted, each once even though Zeta holds two parts.
TEST_F(ExplorerWindowRulesTest, TheGroupsOfferedAreSortedAndDistinct) {
    EXPECT_EQ(rules_->AddToLOMGroups(), (std::vector<std::string>{"Antenna Components", "Feed Components",
                                                                  "Motorization Components", "Optional Components"}));
    EXPECT_EQ(rules_->AddToGroupItems(), std::vector<std::string>{"Options"});
    rules_->AddToGroup({part("ABK-12"), part("ABK-18")}, "Zeta");
    rules_->AddToGroup({part("ABK-24")}, "Alpha");
    rules_->AddToGroup({part("ABK-30")}, "Options");
    EXPECT_EQ(rules_->AddToGroupItems(), (std::vector<std::string>{"Alpha", "Options", "Zeta"}));
}

// An empty name adds no line and no entry to StringContainer1.
TEST_F(ExplorerWindowRulesTest, ACustomGroupNeedsAName) {
    auto* names = container_->component<TStringContainer>("StringContainer1");
    const int before = names->Strings().Count();
    EXPECT_FALSE(rules_->AddToCustomGroup({part("ABK-12")}, ""));
    EXPECT_EQ(lines().Count(), 0);
    EXPECT_EQ(names->Strings().Count(), before);

    EXPECT_TRUE(rules_->AddToCustomGroup({part("ABK-12")}, "Options"));
    ASSERT_NE(line("ABK-12"), nullptr);
    EXPECT_EQ(line("ABK-12")->Group(), "Options");
    EXPECT_FALSE(line("ABK-12")->Option()) << "a custom group never marks options";
    const std::vector<std::string> offered = rules_->AddToLOMGroups();
    EXPECT_NE(std::find(offered.begin(), offered.end(), "Options"), offered.end());
    // The container is shared, so the added name is removed again; otherwise later tests would see
    // it offered.
    names->Strings().Delete(names->Strings().IndexOf("Options"));
}

TEST_F(ExplorerWindowRulesTest, SavingUnderAnotherExtensionWritesAQuotationFile) {
    rules_->AddToGroup({part("ABK-12")}, "Antenna Components");
    struct Case {
        std::string answer, written;
    };
    const std::string dir = app_->root();
    // The extension is always replaced by lower-case .mzt. Only the last extension is dropped:
    // job.txt → job.mzt, plain → plain.mzt, upper.MZT → upper.mzt, dotted.name.uvk →
    // dotted.name.mzt.
    const Case cases[] = {{dir + "job.txt", dir + "job.mzt"},
                          {dir + "plain", dir + "plain.mzt"},
                          {dir + "upper.MZT", dir + "upper.mzt"},
                          {dir + "dotted.name.uvk", dir + "dotted.name.mzt"}};
    for (const Case& c : cases) {
        app_->platform().fileAnswers = {c.answer};
        ASSERT_TRUE(rules_->SaveLOMAs());
        EXPECT_EQ(rules_->FileName(), c.written);
        EXPECT_EQ(DetectFileKind(c.written), fkQuotation) << c.written;
        // A name that differs from the one written must not exist on disk.
        EXPECT_FALSE(FileExists(c.answer) && c.answer != c.written) << c.answer;
    }
    // Cancelled: nothing changes.
    app_->platform().fileAnswers = {};
    EXPECT_FALSE(rules_->SaveLOMAs());
    EXPECT_EQ(rules_->FileName(), dir + "dotted.name.mzt");
    // Save LOM without a name asks like Save As.
    TExplorerWindowRules fresh(*container_);
    app_->platform().fileAnswers = {dir + "asked"};
    EXPECT_TRUE(fresh.SaveLOM());
    EXPECT_EQ(fresh.FileName(), dir + "asked.mzt");
}

TEST_F(ExplorerWindowRulesTest, SavedQuotationsOpenWithTheSameLines) {
    TLOMPartList& parts = container_->LOMNodeData()->Parts();
    const std::vector<std::string> groups = {"Options", "Antenna Components", "Site", "options"};
    // Fixed seeds make every round trip repeatable. Parts are drawn at random, so repeats happen,
    // and the group list includes lower-case "options" to test the option flag both ways.
    for (unsigned seed = 1; seed <= 25; ++seed) {
        std::mt19937 random(seed);
        rules_->ClearLOM();
        const int count = 1 + static_cast<int>(random() % 12);
        for (int i = 0; i < count; ++i) {
            TLOMEntry* p = parts.Items(static_cast<int>(random() % static_cast<unsigned>(parts.Count())));
            rules_->AddToGroup({p}, groups[random() % groups.size()]);
        }
        // Quantities run from 1 to 50. Recalc recomputes the extended amounts and the total before
        // the snapshot.
        for (int i = 0; i < lines().Count(); ++i) lines().Items(i)->SetQuantity(1 + static_cast<int>(random() % 50));
        lines().Recalc();
        struct Line {
            std::string partNo, group;
            int quantity;
            bool option;
            double extended;
            bool operator==(const Line&) const = default;
        };
        auto snapshot = [] {
            std::vector<Line> out;
            for (int i = 0; i < lines().Count(); ++i) {
                const TLOMQuoteEntry* e = lines().Items(i);
                out.push_back({e->GetPartNo(), e->Group(), e->Quantity(), e->Option(), e->Extended()});
            }
            return out;
        };
        const std::vector<Line> saved = snapshot();
        // The total is read from the last line's TotalCost.
        const double total = lines().Items(lines().Count() - 1)->TotalCost();
        app_->platform().fileAnswers = {app_->root() + "seed" + std::to_string(seed)};
        ASSERT_TRUE(rules_->SaveLOMAs());
        rules_->ClearLOM();
        TExplorerWindowRules reopened(*container_);
        // A new rules object opens the file into the cleared list, so the lines can only come from
        // the file.
        ASSERT_TRUE(reopened.OpenLOMFile(rules_->FileName())) << seed;
        EXPECT_TRUE(snapshot() == saved) << "seed " << seed;
        EXPECT_DOUBLE_EQ(lines().Items(lines().Count() - 1)->TotalCost(), total) << seed;
    }
}

TEST_F(ExplorerWindowRulesTest, AFileThatIsNotAQuotationIsRefusedAndTheNameStays) {
    const std::string planner = app_->root() + "station.uvk";
    // The file holds bytes that do not form a quotation, so the open below must refuse it.
    std::ofstream(planner, std::ios::binary) << std::string("WIZU\xAAZIW", 8) << "planner bytes";
    rules_->SetFileName(app_->root() + "kept.mzt");
    rules_->AddToGroup({part("ABK-12")}, "Antenna Components");
    app_->platform().fileAnswers = {planner};
    // OpenLOM returns true because the dialog was answered, even though the file is refused. The
    // refusal shows as a message naming the path, while the file name and the lines stay as they
    // were.
    EXPECT_TRUE(rules_->OpenLOM());
    EXPECT_EQ(messages(), std::vector<std::string>{"Invalid File Format for " + planner});
    EXPECT_EQ(rules_->FileName(), app_->root() + "kept.mzt");
    EXPECT_EQ(lines().Count(), 1) << "the quotation shown stays";
    EXPECT_EQ(container_->OpenDialog()->FFilter, TExplorerWindowRules::kQuotationFilter);
    // Cancelled: nothing at all.
    app_->platform().messages.clear();
    EXPECT_FALSE(rules_->OpenLOM());
    EXPECT_TRUE(messages().empty());
}

TEST_F(ExplorerWindowRulesTest, ThePreviewNeedsAnOpenQuotationWithALine) {
    EXPECT_FALSE(rules_->CanLeaveExplorerView());
    rules_->AddToGroup({part("ABK-12")}, "Site");
    quotes().Close();
    EXPECT_FALSE(rules_->CanLeaveExplorerView());
    // The same message appears once for an empty list and once for a closed dataset.
    EXPECT_EQ(messages(), std::vector<std::string>(2, "List of Materials is Empty"));
    quotes().Open();
    EXPECT_TRUE(rules_->CanLeaveExplorerView());

    // Preparing sorts in the quotation order ("Options" last) and keeps the dataset open.
    rules_->AddToGroup({part("ABK-18")}, "Options");
    rules_->AddToGroup({part("ABK-24")}, "Antenna");
    // Lines sort in quotation order, which puts "Options" last.
    rules_->PreparePreview();
    EXPECT_TRUE(quotes().Active());
    EXPECT_EQ(lines().Items(lines().Count() - 1)->Group(), "Options");
}

TEST_F(ExplorerWindowRulesTest, MenuStateFollowsTheTabAndThePreview) {
    struct Case {
        bool preview, complete;
        bool print, exportable, vynPlanner;
    };
    // Print and PrinterSetup follow the preview. Export needs both the preview and a complete
    // quotation. VynPlanner is offered only outside the preview.
    const Case cases[] = {
        {false, false, false, false, true}, {false, true, false, false, true},
        {true, false, true, false, false},  {true, true, true, true, false},
    };
    for (const Case& c : cases) {
        const TExplorerMenuState s = rules_->MenuState(c.preview, c.complete);
        EXPECT_EQ(s.Print, c.print);
        EXPECT_EQ(s.PrinterSetup, c.print);
        EXPECT_EQ(s.Export, c.exportable);
        EXPECT_EQ(s.VynPlanner, c.vynPlanner);
        // No planner session: nothing to save.
        EXPECT_FALSE(s.SavePlanner);
        EXPECT_FALSE(s.SavePlannerAs);
    }
}

TEST_F(ExplorerWindowRulesTest, SettingsComeBackFromTheSetupSection) {
    // With no settings file, every value is absent and PaperSize is empty.
    TExplorerSettings none = TExplorerWindowRules::ReadSettings();
    EXPECT_FALSE(none.Left.has_value());
    EXPECT_TRUE(none.PaperSize.empty());
    TExplorerSettings written;
    written.Left = 12;
    written.Top = -4;
    written.Width = 800;
    written.Height = 600;
    written.PartWidth = 90;
    written.TotalWidth = 70;
    written.NetPriceWidth = 66;
    written.QuantityWidth = 50;
    written.PaperSize = "A4";
    TExplorerWindowRules::WriteSettings(written);
    EXPECT_EQ(TExplorerWindowRules::settingsFileName(), binFolder() + "VynPlanner.INI");
    const TExplorerSettings read = TExplorerWindowRules::ReadSettings();
    EXPECT_EQ(read.Left, 12);
    EXPECT_EQ(read.Top, -4);
    EXPECT_EQ(read.Width, 800);
    EXPECT_EQ(read.QuantityWidth, 50);
    EXPECT_EQ(read.NetPriceWidth, 66);
    EXPECT_EQ(read.PaperSize, "A4");
    // A value that is no number is left out.
    std::ofstream(TExplorerWindowRules::settingsFileName()) << "[Setup]\r\nLeft=abc\r\nWidth=640\r\n";
    const TExplorerSettings damaged = TExplorerWindowRules::ReadSettings();
    EXPECT_FALSE(damaged.Left.has_value());
    EXPECT_EQ(damaged.Width, 640);
    // The file is removed so that later tests again start with no settings.
    std::remove(TExplorerWindowRules::settingsFileName().c_str());
}

TEST_F(ExplorerWindowRulesTest, GridPricesAndTheFooterSum) {
    const std::pair<double, const char*> prices[] = {
        {0, "$0.00"}, {1234.5, "$1,234.50"}, {0.005, "$0.01"}, {1234567.891, "$1,234,567.89"}, {-5, "$(5.00)"}};
    for (const auto& [amount, text] : prices) EXPECT_EQ(TExplorerWindowRules::gridPriceText(amount), text) << amount;
    const std::pair<double, const char*> sums[] = {{0, "$0.00"}, {1234.567, "$1,234.57"}, {1e6, "$1,000,000.00"}};
    for (const auto& [amount, text] : sums) EXPECT_EQ(TExplorerWindowRules::gridSumText(amount), text) << amount;
}

}  // namespace
}  // namespace vyn
