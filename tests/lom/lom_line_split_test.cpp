// lom_line_split_test.cpp - the database's lines cut into fields, against a
// plain reading of the rule on random lines: control characters, separators,
// bytes above 127 and every kind of line end, at every offset a field can
// start or stop at.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <lom/lom_container.h>

#include "lom_test_support.h"

namespace vyn {
namespace {

using testing::ParsedDb;

// The rule, one character at a time: control characters (1..31) around fields
// are skipped and also end a field; a trailing separator adds no empty field.
std::vector<std::string> referenceFields(std::string_view line) {
    auto skipped = [](char c) { return c >= 1 && c <= 31; };
    std::vector<std::string> out;
    std::size_t p = 0;
    while (p < line.size() && skipped(line[p])) ++p;
    while (p < line.size()) {
        const std::size_t start = p;
        while (p < line.size() && static_cast<unsigned char>(line[p]) > 31 && line[p] != '|') ++p;
        out.emplace_back(line.substr(start, p - start));
        while (p < line.size() && skipped(line[p])) ++p;
        if (p < line.size() && line[p] == '|') {
            ++p;
            while (p < line.size() && skipped(line[p])) ++p;
        }
    }
    return out;
}

bool blank(std::string_view line) {
    for (char c : line)
        if (static_cast<unsigned char>(c) > 32) return false;
    return true;
}

std::string randomLine(std::mt19937& rng) {
    static const std::string pool = "ABCxyz019 -.|||\t\x01\x1f\x7f\xC9\xE9\xFF";
    std::string line;
    // Some lines open with a control character (read the slow way), most with a letter.
    if (rng() % 5 == 0) line += static_cast<char>(1 + rng() % 8);
    const std::size_t length = rng() % 40;
    for (std::size_t i = 0; i < length; ++i) line += pool[rng() % pool.size()];
    return line;
}

TEST(LomLineSplit, FieldsFollowTheRuleOnRandomLines) {
    const char* const ends[] = {"\r\n", "\n", "\r"};
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 rng(seed);
        std::string text = "PartNo|Desc\r\nx|y\r\n[Parts]\r\n";
        std::vector<std::pair<std::string, std::string>> expected;
        for (int n = 0; n < 300; ++n) {
            std::string line = randomLine(rng);
            text += line + ends[rng() % 3];
            const char c = line.empty() ? ' ' : line[0];
            if (c == ' ' || c == ';' || c == '[' || c == '{' || c == '~' || c == '#' || c == '`' || c == '^' ||
                blank(line))
                continue;
            const std::vector<std::string> fields = referenceFields(line);
            if (fields.size() >= 2 && !fields[1].empty()) expected.emplace_back(fields[0], fields[1]);
        }
        if (rng() & 1) text += "LAST|without a line end";
        if (text.ends_with("end")) expected.emplace_back("LAST", "without a line end");
        ParsedDb p;
        p.parse(text);
        TLOMPartList& parts = p.db.Parts();
        ASSERT_EQ(parts.Count(), static_cast<int>(expected.size())) << "seed " << seed;
        for (int i = 0; i < parts.Count(); ++i) {
            ASSERT_EQ(parts.Items(i)->PartNo(), expected[static_cast<std::size_t>(i)].first) << seed << " " << i;
            ASSERT_EQ(parts.Items(i)->Desc(), expected[static_cast<std::size_t>(i)].second) << seed << " " << i;
        }
    }
}

}  // namespace
}  // namespace vyn
