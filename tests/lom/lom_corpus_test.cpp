// lom_corpus_test.cpp - every seed of the parser's fuzz corpus goes through the
// parser without a crash, and what loads keeps the database's invariants.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <framework/base/text.h>
#include <lom/lom_container.h>

#include "lom_test_support.h"

namespace vyn {
namespace {

TEST(LomCorpus, EverySeedParsesAndKeepsInvariants) {
    const std::filesystem::path folder = std::filesystem::path(VYN_SOURCE_DIR) / "fuzz/corpus/lom";
    int seen = 0;
    for (const auto& item : std::filesystem::directory_iterator(folder)) {
        if (!item.is_regular_file()) continue;
        ++seen;
        std::ifstream in(item.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        SCOPED_TRACE(item.path().filename().string());
        testing::ParsedDb p;
        try {
            p.parse(bytes.str());
        } catch (const ENoLOMData& e) {
            // Only a file without lines or without a usable first line is refused.
            const bool empty = bytes.str().empty() || bytes.str()[0] == '\0';
            EXPECT_EQ(e.Message(), empty ? "The product database \"M_lom.dat\" is empty"
                                         : "The product database \"M_lom.dat\" names no known column in its first line");
            continue;
        }
        TLOMPartList& parts = p.db.Parts();
        for (int i = 0; i < parts.Count(); ++i) {
            TLOMEntry* e = parts.Items(i);
            EXPECT_EQ(e->ListIndex(), i);
            EXPECT_FALSE(e->Desc().empty());
            const int found = parts.IndexOfPartNo(e->PartNo());
            ASSERT_GE(found, 0);
            EXPECT_TRUE(SameText(parts.Items(found)->PartNo(), e->PartNo()));
        }
        for (int i = 0; i < p.db.Count(); ++i) EXPECT_GE(p.db.IndexOfPath(p.db.Nodes(i)->FullName()), 0);
    }
    EXPECT_GE(seen, 4);
}

}  // namespace
}  // namespace vyn
