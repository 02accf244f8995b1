// settings_crash_test.cpp - the two settings files of bin/ survive the program
// being killed while it writes them: a child process rewrites one in a tight
// loop through its real class and is killed at random moments; after every kill
// the file is one of the complete versions, and the temporary files of killed
// writers do not pile up.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <functional>
#include <initializer_list>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>

#include <framework/base/paths.h>
#include <framework/persist/app_paths.h>
#include <lom/sales_contact.h>
#include <rules/explorer_window_rules.h>

#include "container/sample_app.h"
#include "framework/base/write_faults.h"

namespace vyn {
namespace {

struct SettingsWriter {
    const char* name;
    std::string file;
    /// Writes version `k`; every version has its own bytes and length.
    std::function<void(int k)> write;
    /// The version a file holds, read back by the program's own reader.
    std::function<int()> readVersion;
};

std::string padding(int k) { return std::string(static_cast<std::size_t>(k % 17) * 300, static_cast<char>('a' + k % 26)); }

// The hidden files named after `target` in `folder`: what killed writers left.
std::set<std::string> leftovers(const std::string& folder, const std::string& target) {
    std::set<std::string> names;
    for (const auto& [name, bytes] : testing::folderFiles(folder))
        if (name.rfind("." + target, 0) == 0) names.insert(name);
    return names;
}

// Time passes for the files left behind: long enough to count as forgotten.
void age(const std::string& folder, const std::set<std::string>& names) {
    const timespec times[2] = {{0, UTIME_OMIT}, {std::time(nullptr) - 3600, 0}};
    for (const std::string& name : names) ::utimensat(AT_FDCWD, (folder + name).c_str(), times, 0);
}

TEST(SettingsCrashTest, AWriterKilledAtAnyMomentLeavesACompleteFileAndNoPileOfTemporaries) {
    testing::SampleAppFolder app(std::initializer_list<const char*>{});
    const SettingsWriter writers[] = {
        {"VynPlanner.INI", TExplorerWindowRules::settingsFileName(),
         [](int k) {
             TExplorerSettings s;
             s.Left = k;
             s.Top = -k;
             s.Width = 640 + k;
             s.Height = 480;
             s.PartWidth = 91;
             s.PaperSize = "A4" + padding(k);
             TExplorerWindowRules::WriteSettings(s);
         },
         [] { return TExplorerWindowRules::ReadSettings().Left.value_or(-1); }},
        {"SalesContact.INI", binFolder() + "SalesContact.INI",
         [](int k) {
             TSalesContactInformation info(nullptr);
             info.SetPath("bin\\");
             info.SetFileName("SalesContact.dat");
             info.SetIniFileName("SalesContact.INI");
             info.SalesContact()->Contact = "Salesman " + std::to_string(k);
             info.SalesContact()->Title = padding(k);
             info.SalesEntity()->CompanyName = "Company " + std::to_string(k);
             info.SetModified(true);
             info.SaveSettings();
         },
         [] {
             TSalesContactInformation info(nullptr);
             info.SetPath("bin\\");
             info.SetFileName("SalesContact.dat");
             info.SetIniFileName("SalesContact.INI");
             info.ReadSettings();
             const std::string contact = info.SalesContact()->Contact;
             // Both sections come from the same version.
             if (info.SalesEntity()->CompanyName != "Company " + contact.substr(contact.find(' ') + 1)) return -2;
             return std::stoi(contact.substr(contact.find(' ') + 1));
         }},
    };
    constexpr int kVersions = 40;
    constexpr int kKills = 60;
    const unsigned seed = 20240611;
    std::mt19937 random(seed);
    const pid_t parent = ::getpid();

    for (const SettingsWriter& writer : writers) {
        SCOPED_TRACE(std::string(writer.name) + ", seed " + std::to_string(seed));
        const std::string folder = ExtractFilePath(writer.file);
        const std::string name = ExtractFileName(writer.file);
        ASSERT_EQ(writer.file, binFolder() + name);

        // Every complete version, as the writer itself writes it.
        std::map<std::string, int> versions;
        for (int k = 1; k <= kVersions; ++k) {
            writer.write(k);
            versions[readFileBytes(writer.file)] = k;
            ASSERT_EQ(writer.readVersion(), k);
        }
        ASSERT_EQ(versions.size(), static_cast<std::size_t>(kVersions));

        int killedMidWrite = 0;
        for (int round = 0; round < kKills; ++round) {
            int started[2];
            ASSERT_EQ(::pipe(started), 0);
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::close(started[0]);
                for (int i = 0; i < 100000 && ::getppid() == parent; ++i) {
                    writer.write((round * 7 + i) % kVersions + 1);
                    if (i == 0) {
                        (void)!::write(started[1], "1", 1);
                        ::close(started[1]);
                    }
                }
                ::_exit(0);
            }
            ::close(started[1]);
            // Killed after its first complete write, anywhere in the ones that follow.
            char byte = 0;
            ASSERT_EQ(::read(started[0], &byte, 1), 1);
            ::close(started[0]);
            std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 30000)(random)));
            ASSERT_EQ(::kill(child, SIGKILL), 0);
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round << ": " << status;

            const std::string bytes = readFileBytes(writer.file);
            const auto found = versions.find(bytes);
            ASSERT_TRUE(found != versions.end()) << "round " << round << ": " << bytes.size() << " bytes, no version";
            EXPECT_EQ(writer.readVersion(), found->second) << "round " << round;
            // The child's first write removed what earlier killed writers left,
            // so at most its own temporary file is there.
            const std::set<std::string> left = leftovers(folder, name);
            EXPECT_LE(left.size(), 1u) << "round " << round;
            killedMidWrite += static_cast<int>(left.size());
            age(folder, left);
        }
        RecordProperty(std::string(writer.name) + " kills during a write", killedMidWrite);

        writer.write(1);
        EXPECT_EQ(leftovers(folder, name), std::set<std::string>{});
    }
}

}  // namespace
}  // namespace vyn
