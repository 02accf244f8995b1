// reference_files.h - the hand-checked files of tests/fixtures/reference and a
// byte comparison that says where two files part.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace vyn::testing {

/// tests/fixtures/reference/<name>, written by make_reference.py there.
inline std::string referenceFile(const std::string& name) {
    return std::string(VYN_FIXTURES) + "/reference/" + name;
}

/// The whole file; empty when it cannot be read.
inline std::string readBytes(const std::string& path) {
    std::string bytes;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        char buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
        std::fclose(f);
    }
    return bytes;
}

/// Success when the bytes are equal; otherwise the first differing offset with
/// up to 16 bytes of each side from there, in hex.
inline ::testing::AssertionResult sameBytes(const std::string& expected, const std::string& actual) {
    if (expected == actual) return ::testing::AssertionSuccess();
    std::size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
    auto digits = [](std::size_t value, int width) {
        std::string out(width, '0');
        for (int i = width - 1; i >= 0; --i, value >>= 4) out[i] = "0123456789ABCDEF"[value & 15];
        return out;
    };
    auto hex = [&](const std::string& s) {
        std::string out;
        for (std::size_t i = at; i < std::min(s.size(), at + 16); ++i)
            out += digits(static_cast<unsigned char>(s[i]), 2) + " ";
        return out.empty() ? std::string("(end)") : out;
    };
    const std::string offset = digits(at, 6);
    return ::testing::AssertionFailure() << "sizes " << expected.size() << " and " << actual.size()
                                         << "; first difference at offset " << offset << ": expected " << hex(expected)
                                         << "| actual " << hex(actual);
}

}  // namespace vyn::testing
