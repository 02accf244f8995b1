// write_failure_test.cpp - every `vyn` command that writes a file, run once as a
// user would and then with the write failing: with a file-size limit (the disk
// filling up half way through) and into a folder that is not there. Each must end
// with exit code 1 and a message naming the file and the reason, and leave the
// previous file byte for byte and no temporary file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "framework/base/run_cli.h"
#include "framework/base/write_faults.h"

namespace {

#if defined(VYN_CLI) && defined(VYN_TEST_WORK) && defined(VYN_SOURCE_DIR)

namespace fs = std::filesystem;

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// `vyn ARGS` through the shell as runCli does, with no file growing beyond
// `limit` bytes (SIGXFSZ ignored, so a write past it fails with EFBIG); answers
// the exit code and what it wrote to standard error (a pipe, which no limit reaches).
vyn::testing::CliRun runWithFileSizeLimit(const std::string& scratch, const std::string& args, rlim_t limit) {
    vyn::testing::CliRun r;
    int err[2];
    if (::pipe(err) != 0) return r;
    const std::string command = std::string(VYN_CLI) + " " + args;
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("XDG_CONFIG_HOME", (scratch + "config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (scratch + "data").c_str(), 1);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(err[1], STDERR_FILENO);
        ::close(err[0]);
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit fileSize{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &fileSize);
        ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(err[1]);
    char buffer[4096];
    for (ssize_t n; (n = ::read(err[0], buffer, sizeof buffer)) > 0;) r.err.append(buffer, static_cast<std::size_t>(n));
    ::close(err[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

class CliWriteFailureTest : public ::testing::Test {
protected:
    CliWriteFailureTest() {
        fs::create_directories(VYN_TEST_WORK);
        std::string pattern = std::string(VYN_TEST_WORK) + "/write-XXXXXX";
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        work_ = pattern + "/";
        for (const char* sub : {"app", "config", "data"}) fs::create_directories(work_ + sub);
        fs::copy(std::string(VYN_SOURCE_DIR) + "/sample/data", work_ + "app/data", fs::copy_options::recursive);
    }
    ~CliWriteFailureTest() override {
        std::error_code ec;
        if (!HasFailure()) fs::remove_all(work_, ec);  // kept for a look when a check failed
    }

    std::string file(const std::string& name) const { return work_ + name; }
    std::string root() const { return "--root '" + file("app") + "' "; }

    std::string work_;
};

TEST_F(CliWriteFailureTest, EveryWritingCommandKeepsThePreviousFileAndSaysWhichAndWhy) {
    std::ofstream(file("plain.bin"), std::ios::binary) << std::string(20000, 'p');
    std::ofstream(file("dealer.csv"), std::ios::binary) << "Name,Dealer\nABK-12,0.1\nABK-18,0.2\nABK-24,0.25\n";
    const std::string station = " --set AntennaSize='2.4 Meter Tamsel' --set Band=X-Band";
    struct Case {
        const char* name;
        // The arguments with OUT where the written file's name goes.
        std::string args;
        std::string out;
    };
    const Case cases[] = {
        {"plan --save", "plan" + station + " --save 'OUT'", "station.uvk"},
        {"plan --quote", "plan" + station + " --quote 'OUT'", "station.mzt"},
        {"quote build --quote", "quote build --from '" + file("station.uvk") + "' --quote 'OUT'", "built.mzt"},
        {"discount compile", "discount compile '" + file("dealer.csv") + "' 'OUT'", "dealer.wkdf"},
        {"envelope encrypt", "envelope encrypt --key k '" + file("plain.bin") + "' 'OUT'", "plain.env"},
        {"report", "report '" + file("station.mzt") + "' --format pdf -o 'OUT'", "station.pdf"},
    };
    auto withOut = [](std::string args, const std::string& out) {
        return args.replace(args.find("OUT"), 3, out);
    };
    // Written as a user would first: the files the later commands read, and each output's size.
    for (const Case& c : cases) {
        const auto r = vyn::testing::runCli(VYN_CLI, work_, root() + withOut(c.args, file(c.out)));
        ASSERT_EQ(r.code, 0) << c.name << "\n" << r.err;
        ASSERT_TRUE(fs::exists(file(c.out))) << c.name;
    }
    // The work folder's files but the captured standard error.
    auto files = [this] {
        auto all = vyn::testing::folderFiles(work_);
        all.erase("stderr.txt");
        return all;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string target = file(c.out);
        const std::string written = readAll(target);
        std::ofstream(target, std::ios::binary | std::ios::trunc) << "previous " << c.name;
        const auto before = files();
        // Half the output fits below the limit.
        const auto full = runWithFileSizeLimit(work_, root() + withOut(c.args, target), written.size() / 2);
        EXPECT_EQ(full.code, 1) << full.err;
        EXPECT_NE(full.err.find("vyn: Cannot create file \"" + target + "\". " + vyn::testing::reasonText(EFBIG) + "\n"),
                  std::string::npos)
            << full.err;
        EXPECT_EQ(files(), before);

        const std::string missing = file("missing/" + c.out);
        const auto r = vyn::testing::runCli(VYN_CLI, work_, root() + withOut(c.args, missing));
        EXPECT_EQ(r.code, 1) << r.err;
        EXPECT_NE(r.err.find("vyn: Cannot create file \"" + missing + "\". " + vyn::testing::reasonText(ENOENT) + "\n"),
                  std::string::npos)
            << r.err;
        EXPECT_EQ(files(), before);
        EXPECT_FALSE(fs::exists(file("missing")));
        std::ofstream(target, std::ios::binary | std::ios::trunc) << written;
    }
}

#endif

}  // namespace
