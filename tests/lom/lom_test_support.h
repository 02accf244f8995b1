// lom_test_support.h - building databases from text in the tests of the product database.
#pragma once

#include <gtest/gtest.h>

#include <framework/base/temp_folder.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include <lom/lom_container.h>

namespace vyn::testing {

/// Joins lines with CR LF, as the database file is written.
inline std::string crlf(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines) text += std::string(line) + "\r\n";
    return text;
}

/// A node container with its load errors collected.
struct ParsedDb {
    TLOMNoLoadContainer db;
    std::vector<std::string> errors;

    ParsedDb() {
        db.OnLoadError.set([this](const std::string& m) { errors.push_back(m); });
    }
    void parse(const std::string& text, const std::string& name = "M_lom.dat") {
        db.ParseText(text, name);
        db.BuildFullNames();
    }
    TLOMEntry* part(const std::string& partNo) {
        const int i = db.Parts().IndexOfPartNo(partNo);
        return i < 0 ? nullptr : db.Parts().Items(i);
    }
    TLOMBaseNode* node(const std::string& path) {
        const int i = db.IndexOfPath(path);
        return i < 0 ? nullptr : db.Nodes(i);
    }
};

}  // namespace vyn::testing
