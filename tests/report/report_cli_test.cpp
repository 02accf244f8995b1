// report_cli_test.cpp - `vyn report` end to end: a quotation planned on the
// sample data, written as PDF, read back with pdftotext; and its refusals.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <vector>
#include <string>

#include "framework/base/run_cli.h"
#include "report/office_check.h"

namespace {

#if defined(VYN_CLI) && defined(VYN_TEST_WORK)

namespace fs = std::filesystem;
using nlohmann::json;

bool havePoppler() { return std::system("pdftotext -v >/dev/null 2>&1") == 0; }

// Removes spaces, tabs, carriage returns, newlines and form feeds, so text that pdftotext's layout
// mode splits across columns or lines still matches; for example "ABK- 12\n" becomes "ABK-12".
// Both sides of every comparison go through it.
std::string withoutBlanks(std::string s) {
    std::erase_if(s, [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f'; });
    return s;
}

class ReportCliTest : public ::testing::Test {
protected:
    // Each test gets its own directory from mkdtemp, with app, config and data folders and a copy
    // of the sample data under app/data, so no test sees another's files. mkdtemp rewrites the
    // XXXXXX in the buffer itself, which is why pattern.data() is passed and pattern afterwards
    // holds the real path.
    ReportCliTest() {
        fs::create_directories(VYN_TEST_WORK);
        std::string pattern = std::string(VYN_TEST_WORK) + "/report-XXXXXX";
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        work_ = pattern + "/";
        for (const char* sub : {"app", "config", "data"}) fs::create_directories(work_ + sub);
        fs::copy(std::string(VYN_SOURCE_DIR) + "/sample/data", work_ + "app/data", fs::copy_options::recursive);
    }
    // The error_code overload keeps remove_all from throwing inside a destructor.
    ~ReportCliTest() override {
        std::error_code ec;
        if (!HasFailure()) fs::remove_all(work_, ec);  // kept for a look when a check failed
    }

    // Plain concatenation: work_ already ends with a slash.
    std::string file(const std::string& name) const { return work_ + name; }
    // Every CLI call is pointed at the copied app folder through --root. Callers single-quote
    // their paths because the arguments pass through a shell.
    vyn::testing::CliRun vyn(const std::string& args) const {
        return vyn::testing::runCli(VYN_CLI, work_, "--root '" + file("app") + "' " + args);
    }
    // Runs a whole command line with no extra arguments and keeps only its standard output.
    std::string shell(const std::string& command) const {
        return vyn::testing::runCli(command, work_, "").out;
    }

    // A planned station's quotation; answers its entries.
    json planQuote(const std::string& mzt) {
        // Plans a station with fixed antenna and band settings and two contact fields, and writes
        // the quotation to the given path. Standard output is JSON whose "entries" array lists the
        // quoted lines.
        const auto r = vyn("plan --set AntennaSize='2.4 Meter Tamsel' --set Band=X-Band"
                           " --contact CompanyName='Customer Inc' --contact City=Springfield"
                           " --quote '" + mzt + "'");
        EXPECT_EQ(r.code, 0) << r.err;
        // On failure the EXPECT above records the error and an empty array comes back, so a
        // caller's ASSERT_FALSE(entries.empty()) stops the test instead of parsing bad output.
        return r.code == 0 ? json::parse(r.out)["entries"] : json::array();
    }

    std::string work_;
};

TEST_F(ReportCliTest, ThePdfGivesBackEveryPartNumberTheTotalTheTermsAndThePageNumbers) {
    if (!havePoppler()) GTEST_SKIP() << "pdftotext is not installed";
    const json entries = planQuote(file("station.mzt"));
    ASSERT_FALSE(entries.empty());
    const auto r = vyn("report '" + file("station.mzt") + "' --format pdf -o '" + file("station.pdf") + "'");
    ASSERT_EQ(r.code, 0) << r.err;
    const json out = json::parse(r.out);
    // No --paper option is passed, so this checks the default paper.
    EXPECT_EQ(out["paper"], "Letter");
    const int pages = out["pages"];
    ASSERT_GE(pages, 1);
    const std::string total = out["total"];
    // The total is a formatted string such as "$25,246.00". It is searched for verbatim in the
    // layout text below.
    ASSERT_EQ(total.front(), '$');

    const std::string text = shell("pdftotext -layout '" + file("station.pdf") + "' -");
    const std::string flat = withoutBlanks(text);
    for (const json& e : entries) {
        const std::string part = e["PartNo"];
        EXPECT_NE(flat.find(withoutBlanks(part)), std::string::npos) << part;
    }
    EXPECT_NE(text.find("Total Cost:"), std::string::npos);
    EXPECT_NE(text.find(total), std::string::npos) << total;
    EXPECT_NE(text.find("5. Pricing is valid for thirty (30) days from date of Quotation above."), std::string::npos);
    EXPECT_NE(text.find("Account Manager Name :"), std::string::npos);
    EXPECT_NE(text.find("Customer Inc"), std::string::npos);
    // Both the page numbers and the "of N" count must be right, so every page from 1 to pages is
    // checked.
    for (int p = 1; p <= pages; ++p)
        EXPECT_NE(text.find("Page: " + std::to_string(p)), std::string::npos) << p;
    EXPECT_NE(text.find("of " + std::to_string(pages)), std::string::npos);

    // The fonts travel with the file.
    const std::string fonts = shell("pdffonts '" + file("station.pdf") + "'");
    EXPECT_NE(fonts.find("LiberationSerif"), std::string::npos) << fonts;
    std::istringstream lines(fonts);
    std::string line;
    bool listed = false;
    while (std::getline(lines, line)) {
        // rfind with position 0 only matches at the start, so this is a starts-with test.
        if (line.rfind("---", 0) == 0) {
            listed = true;
            continue;
        }
        if (!listed || line.empty()) continue;
        std::istringstream words(line);
        // Font names and types can contain spaces, for example "Type 1C", so columns are counted
        // from the right. The object ID takes two words, then come uni and sub, which puts emb
        // fifth from the end.
        std::vector<std::string> w{std::istream_iterator<std::string>(words), {}};
        ASSERT_GE(w.size(), 5u) << line;
        EXPECT_EQ(w[w.size() - 5], "yes") << "not embedded: " << line;  // the "emb" column
    }
    // If no dashed rule was seen, no font row was ever checked, so the test fails here instead of
    // passing with nothing checked.
    EXPECT_TRUE(listed) << fonts;
}

TEST_F(ReportCliTest, A4PaperGivesA4Pages) {
    // pdfinfo comes from the same Poppler tools, so the same probe guards it.
    if (!havePoppler()) GTEST_SKIP() << "pdfinfo is not installed";
    planQuote(file("station.mzt"));
    const auto r = vyn("report '" + file("station.mzt") + "' --paper a4 -o '" + file("a4.pdf") + "'");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(json::parse(r.out)["paper"], "A4");
    // pdfinfo's "Page size" line ends with "(A4)" when the pages are A4.
    EXPECT_NE(shell("pdfinfo '" + file("a4.pdf") + "'").find("(A4)"), std::string::npos);
}

// Each refusal must exit with its code, name its cause on standard error, and leave no output file
// behind.
TEST_F(ReportCliTest, RefusalsNameTheirCauseAndWriteNothing) {
    planQuote(file("station.mzt"));
    {
        // The braces close the stream, which flushes "hello" to disk before the CLI reads it.
        std::ofstream(file("not-a-quote.mzt")) << "hello";
    }
    // Unsupported option values (Legal paper, doc format) exit with 2. File problems exit with 1:
    // a missing input, an input that is not a quotation, or an output folder that does not exist.
    struct Case {
        std::string args;
        int code;
        std::string message;
    } cases[] = {
        {"'" + file("station.mzt") + "' --paper Legal -o '" + file("out.pdf") + "'", 2,
         "Paper Size 'Legal' Not Supported"},
        {"'" + file("missing.mzt") + "' -o '" + file("out.pdf") + "'", 1, "missing.mzt"},
        {"'" + file("not-a-quote.mzt") + "' -o '" + file("out.pdf") + "'", 1, "not-a-quote.mzt"},
        {"'" + file("station.mzt") + "' --format doc -o '" + file("out.pdf") + "'", 2, "doc"},
        {"'" + file("station.mzt") + "' -o '" + file("no/such/folder/out.pdf") + "'", 1, "out.pdf"},
    };
    for (const Case& c : cases) {
        const auto r = vyn("report " + c.args);
        EXPECT_EQ(r.code, c.code) << c.args << "\n" << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << "\n" << r.err;
        // Every case writes to the same out.pdf. A file left behind by one case would therefore
        // also fail every case after it.
        EXPECT_FALSE(fs::exists(file("out.pdf"))) << c.args;
    }
}


TEST_F(ReportCliTest, EveryFormatOfThePlannedQuotationOpensInTheOfficeSuite) {
    if (!vyn::testing::haveOffice()) GTEST_SKIP() << "soffice is not installed (scripts/bootstrap office)";
    if (!havePoppler()) GTEST_SKIP() << "pdftotext is not installed";
    const json entries = planQuote(file("station.mzt"));
    ASSERT_FALSE(entries.empty());
    std::vector<std::string> files;
    std::string total;
    // The total is overwritten on each run, so only the last format's value is kept. The PDF is
    // left out of files because it is read with pdftotext, not with the office suite.
    for (const char* format : {"pdf", "html", "rtf", "xls", "xlsx", "wk1", "wq1", "csv"}) {
        const std::string out = file(std::string("station.") + format);
        const auto r = vyn("report '" + file("station.mzt") + "' --format " + format + " -o '" + out + "'");
        ASSERT_EQ(r.code, 0) << format << "\n" << r.err;
        const json j = json::parse(r.out);
        EXPECT_EQ(j["format"], format);
        total = j["total"];
        if (std::string(format) != "pdf") files.push_back(out);
    }

    // Every part number and description word the PDF shows, and the total.
    const std::string pdf = shell("pdftotext -layout '" + file("station.pdf") + "' -");
    // The PDF serves as the reference: what it shows is what every other format must contain.
    vyn::testing::ExpectedContent expected;
    for (const json& e : entries) {
        expected.texts.push_back(e["PartNo"]);
        // ASSERT rather than EXPECT is used here, because comparing the other formats against a
        // PDF that lacks a part number would prove nothing.
        ASSERT_NE(withoutBlanks(pdf).find(withoutBlanks(e["PartNo"])), std::string::npos) << e["PartNo"];
    }
    ASSERT_NE(pdf.find(total), std::string::npos);
    // Every amount the PDF prints ("$25,246.00"), the total among them.
    static const std::regex price(R"(\$-?[0-9][0-9,]*(\.[0-9]+)?)");
    for (auto it = std::sregex_iterator(pdf.begin(), pdf.end(), price); it != std::sregex_iterator(); ++it)
        for (long long c : vyn::testing::amountsIn(it->str())) expected.amounts.push_back(c / 100.0);
    // More than three amounts must be found, so an empty or nearly empty match cannot pass as
    // agreement.
    ASSERT_GT(expected.amounts.size(), 3u);
    // All files are opened in one call. The result maps each path to its text, and at() throws if
    // a file is missing from it.
    const auto opened = vyn::testing::openInOffice(files, work_);
    for (const std::string& f : files) {
        SCOPED_TRACE(f);
        vyn::testing::expectContent(f, opened.at(f), expected);
        // Descriptions wrap differently in each reader: every word of each is there.
        const std::string flatText = vyn::testing::flat(opened.at(f));
        for (const json& e : entries) {
            std::istringstream words(e["Desc"].get<std::string>());
            for (std::string w; words >> w;)
                EXPECT_NE(flatText.find(vyn::testing::flat(w)), std::string::npos) << e["PartNo"] << ": " << w;
        }
    }
}

#endif

}  // namespace
