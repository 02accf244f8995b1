// office_check.h - opening exported files in the office suite, headless:
// spreadsheets converted to CSV, documents to plain text, then searched for the
// texts and amounts the PDF shows.
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace vyn::testing {

inline bool haveOffice() { return std::system("soffice --version >/dev/null 2>&1") == 0; }
inline bool havePdfToText() { return std::system("pdftotext -v >/dev/null 2>&1") == 0; }

inline std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

/// Without blanks, line breaks and the quotes a CSV writer adds: texts compare
/// however a reader wrapped or quoted them.
inline std::string flat(std::string s) {
    std::erase_if(s, [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '"'; });
    return s;
}

/// Every number in a text, reading "$1,234.50", "1234.5" and "-3.00" alike.
inline std::multiset<long long> amountsIn(const std::string& text) {
    std::multiset<long long> cents;
    static const std::regex number(R"((-?)\$?(-?)([0-9]{1,3}(?:,[0-9]{3})+|[0-9]+)(\.[0-9]+)?)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it) {
        std::string digits = (*it)[3].str() + (*it)[4].str();
        std::erase(digits, ',');
        double v = std::stod(digits);
        if ((*it)[1].length() || (*it)[2].length()) v = -v;
        cents.insert(std::llround(v * 100));
    }
    return cents;
}

inline long long cents(double amount) { return std::llround(amount * 100); }

/// Converts `files` with the office suite into `outDir`: spreadsheets to CSV,
/// documents to text. Answers each input's converted text (empty when the
/// conversion failed). One run of the suite per kind, with a profile of its own.
inline std::map<std::string, std::string> openInOffice(const std::vector<std::string>& files, const std::string& work) {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> out;
    struct Kind {
        std::vector<std::string> extensions;
        std::string infilter, convertTo, extension;
    } kinds[] = {
        {{".wk1", ".wq1", ".xls", ".xlsx"}, "", "csv:Text - txt - csv (StarCalc):44,34,76,1", ".csv"},
        {{".csv"}, "CSV:44,34,76,1", "csv:Text - txt - csv (StarCalc):44,34,76,1", ".csv"},
        {{".rtf", ".html"}, "", "txt:Text (encoded):UTF8", ".txt"},
    };
    int run = 0;
    for (const Kind& kind : kinds) {
        std::string args;
        std::vector<std::string> mine;
        const std::string outDir = work + "office" + std::to_string(run) + "/";
        fs::create_directories(outDir);
        for (const std::string& f : files) {
            std::string ext = fs::path(f).extension().string();
            for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            for (const std::string& e : kind.extensions)
                if (ext == e) {
                    // Each input under a name of its own: the outputs are named after the inputs.
                    const std::string copy = outDir + fs::path(f).stem().string() + "_" + ext.substr(1) + ext;
                    fs::copy_file(f, copy, fs::copy_options::overwrite_existing);
                    args += " '" + copy + "'";
                    mine.push_back(f);
                }
        }
        if (mine.empty()) continue;
        const std::string profile = work + "office-profile" + std::to_string(run);
        ++run;
        std::string command = "soffice -env:UserInstallation=file://" + profile + " --headless --norestore";
        if (!kind.infilter.empty()) command += " --infilter='" + kind.infilter + "'";
        command += " --convert-to '" + kind.convertTo + "' --outdir '" + outDir + "'" + args + " >'" + outDir +
                   "log.txt' 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        for (const std::string& f : mine) {
            std::string ext = fs::path(f).extension().string();
            for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            out[f] = readText(outDir + fs::path(f).stem().string() + "_" + ext.substr(1) + kind.extension);
        }
    }
    return out;
}

/// What a reader of an export must find: texts (compared without blanks) and amounts.
struct ExpectedContent {
    std::vector<std::string> texts;
    std::vector<double> amounts;
};

inline void expectContent(const std::string& what, const std::string& text, const ExpectedContent& expected) {
    ASSERT_FALSE(text.empty()) << what << ": nothing came back";
    const std::string f = flat(text);
    for (const std::string& t : expected.texts) EXPECT_NE(f.find(flat(t)), std::string::npos) << what << ": " << t;
    std::multiset<long long> found = amountsIn(text);
    for (double a : expected.amounts) {
        auto it = found.find(cents(a));
        EXPECT_NE(it, found.end()) << what << ": amount " << a;
        if (it != found.end()) found.erase(it);
    }
}

}  // namespace vyn::testing
