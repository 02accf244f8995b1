// save_faults_test.cpp - every kind of file the program saves, with each step of
// the write failing in turn: the previous file stays byte for byte, no temporary
// file is left, the error names the file and the reason, and the rules keep the
// names and flags they had (nothing claims a save that did not happen).
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include <container/data_container.h>
#include <framework/base/exceptions.h>
#include <framework/base/paths.h>
#include <framework/base/platform.h>
#include <framework/persist/app_paths.h>
#include <lom/custom_discounts.h>
#include <lom/sales_contact.h>
#include <planner/planner_controller.h>
#include <rules/explorer_window_rules.h>
#include <rules/planner_session.h>
#include <rules/wizard_logic.h>

#include "container/sample_app.h"
#include "framework/base/write_faults.h"
#include "rules/headless_wizard.h"

namespace vyn {
namespace {

using testing::folderFiles;
using testing::kStepFaults;
using testing::namesFileAndReason;
using testing::ScopedWriteFault;

// Runs on the sample container suite, which supplies the app_, container_ and quotesFolder() used
// below.
class SaveFaultsTest : public testing::SampleContainerSuite {};

// One kind of saved file: a name for the trace, the exact path its save writes, the save itself,
// and an optional check of the rules run after each failed save, left empty where nothing in the
// rules can change.
struct Kind {
    std::string name;
    std::string file;
    // A failed write must surface as EFCreateError; any other exception escapes the test.
    std::function<void()> save;
    /// What the rules must still say after the failed save.
    std::function<void()> expectUnchanged;
};

TEST_F(SaveFaultsTest, EveryKindOfFileKeepsItsPreviousVersionWhicheverStepFails) {
    const std::string root = app_->root();
    TRecordingPlatform& platform = app_->platform();
    const std::string station = root + "station.uvk";

    // A planner made by the wizard and saved under a name: Save writes there.
    TPlannerSession session(*container_, [&]() -> std::unique_ptr<IPlannerWizard> {
        return std::make_unique<testing::HeadlessWizard>(*container_, [&](TVynWizardLogic& logic) {
            logic.Controller().SetWizardFileName(station);
            return true;
        });
    });
    ASSERT_TRUE(session.New());
    // The Save As dialog answers with a path without extension; the assertion below shows the
    // session saves it as station.uvk.
    platform.fileAnswers = {root + "station"};
    ASSERT_TRUE(session.SaveAs());
    ASSERT_EQ(session.PlannerFileName(), station);
    // Run after every failed planner save: neither the session nor the controller may take the
    // name a failed Save As tried.
    auto plannerKeepsItsName = [&] {
        EXPECT_EQ(session.PlannerFileName(), station);
        EXPECT_EQ(container_->Planner()->WizardFileName(), station);
    };

    TExplorerWindowRules explorer(*container_, &session);
    explorer.Start();
    const std::string job = quotesFolder() + "job.mzt";
    // Gives the explorer a current file, so Save LOM has a name to write to.
    explorer.SaveLOMTo(job);
    auto explorerKeepsItsFile = [&] { EXPECT_EQ(explorer.FileName(), job); };

    // The schedule saves into Discounts, so the folder must exist before the loop seeds and lists
    // it.
    ForceDirectories(root + "Discounts");
    TCustomDiscount schedule;
    schedule.SetName("Dealer");
    schedule.AddPartItem("ABK-12", 0.25);

    TSalesContactInformation& contact = *container_->SalesContactInformation();
    contact.SalesContact()->Contact = "Ivy";
    TFileRegistryStore registry(root + "config/registry.ini");
    // Each registry save stores the next number, so no two saves write the same value.
    int registryValue = 0;

    const Kind kinds[] = {
        {"planner, Save", station, [&] { session.Save(); }, plannerKeepsItsName},
        {"planner, Save As", root + "copy.uvk",
         [&] {
             // Set inside the lambda, so each run, one per fault and one more at the end, finds
             // the answer ready.
             platform.fileAnswers = {root + "copy"};
             session.SaveAs();
         },
         plannerKeepsItsName},
        {"quotation, Save LOM", job, [&] { explorer.SaveLOM(); }, explorerKeepsItsFile},
        {"quotation, Save LOM As", quotesFolder() + "other.mzt",
         [&] {
             platform.fileAnswers = {quotesFolder() + "other"};
             explorer.SaveLOMAs();
         },
         explorerKeepsItsFile},
        {"schedule", root + "Discounts/Dealer.wkdf", [&] { schedule.SaveToFile(root + "Discounts/Dealer.wkdf"); }, {}},
        {"explorer settings", TExplorerWindowRules::settingsFileName(),
         [&] {
             TExplorerSettings settings;
             settings.Left = 12;
             settings.PaperSize = "A4";
             TExplorerWindowRules::WriteSettings(settings);
         },
         {}},
        {"sales contact settings", contact.IniFilePath(),
         [&] {
             // Marking it modified makes SaveSettings write; a failed write must leave the flag
             // set, and the last successful save must clear it.
             contact.SetModified(true);
             contact.SaveSettings();
         },
         [&] { EXPECT_TRUE(contact.Modified()) << "still to be written"; }},
        {"settings store", root + "config/registry.ini",
         [&] { registry.writeString("Software\\Kerrow\\Test", "Value", std::to_string(++registryValue)); }, {}},
    };

    // For each kind and each failing step: seed the file, list the folder, arm the fault on that
    // file, save, then check the error, the folder and the rules.
    for (const Kind& kind : kinds) {
        const std::string folder = ExtractFilePath(kind.file);
        const std::string previous = "previous " + kind.name;
        for (const auto& fault : kStepFaults) {
            SCOPED_TRACE(kind.name + ", " + fault.name + " fails");
            // Re-seeding before every fault starts each round from the same previous version, such
            // as "previous schedule".
            std::ofstream(kind.file, std::ios::binary | std::ios::trunc) << previous;
            const auto before = folderFiles(folder);
            // The fault is armed only while `failing` lives, so it covers this save alone.
            ScopedWriteFault failing(fault, kind.file);
            try {
                kind.save();
                // Reached only when the save returned without throwing.
                ADD_FAILURE() << "no error";
            } catch (const EFCreateError& e) {
                EXPECT_TRUE(namesFileAndReason(e.Message(), kind.file, fault.error));
            }
            // A count of one shows the armed step was reached exactly once in this save.
            EXPECT_EQ(failing.hits(), 1);
            // folderFiles maps names to contents, so a leftover temporary and a changed byte of
            // the previous file both fail here.
            EXPECT_EQ(folderFiles(folder), before);
            if (kind.expectUnchanged) kind.expectUnchanged();
        }
    }

    // The same saves without a fault write exactly those files, and only them.
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const auto before = folderFiles(ExtractFilePath(kind.file));
        kind.save();
        const auto after = folderFiles(ExtractFilePath(kind.file));
        // The file no longer holds the seeded text, so the save really wrote it.
        EXPECT_NE(after.at(ExtractFileName(kind.file)), "previous " + kind.name);
        // The file existed from the seeding, so an equal count means no extra file, such as a
        // temporary, was left.
        EXPECT_EQ(after.size(), before.size());
    }
    // The successful sales contact save cleared the flag its save set.
    EXPECT_FALSE(contact.Modified());
}

}  // namespace
}  // namespace vyn
