// gen_lom.cpp - writes a synthetic M_lom.dat: `gen_lom PARTS OUT`.
//
// Product families under frequency bands and sub-assemblies, six header
// levels, part numbers of the shipped shapes (family prefix, digits, band
// suffix), descriptions of 25-60 characters, prices with cents. Deterministic.
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <framework/base/numbers.h>

namespace {

struct Rng {
    std::uint64_t s = 0x9E3779B97F4A7C15ull;
    std::uint64_t next() {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return s;
    }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
};

const char* kFamilies[] = {"VSA", "VPL", "ESA", "FD",  "FH",  "MT",  "MC",  "DH",  "WG",  "IFL", "KIT", "SPR",
                           "ACM", "RX",  "TX",  "LNB", "BUC", "OMT", "PLX", "HTR", "DCE", "CBL", "CON", "ADP",
                           "1134", "2210", "3380", "4410", "5570", "7720", "8801", "9930"};
const char* kBands[] = {"C", "KU", "KA", "X", "L", "S"};
const char* kNouns[] = {"Antenna",  "Feed",   "Horn",     "Motor",   "Controller", "Dehydrator", "Waveguide",
                        "Cable",    "Kit",    "Mount",    "Heater",  "Reflector",  "Polarizer",  "Transition",
                        "Flange",   "Bracket", "De-Ice",  "Shield",  "Amplifier",  "Converter"};
const char* kAdjectives[] = {"Prime focus", "Cassegrain", "Gregorian", "Linear",     "Circular",  "Motorized",
                             "Manual",      "Pressurized", "Flexible", "Rigid",      "Weatherproof", "Outdoor",
                             "Rack mount",  "Dual band",  "Tri band",  "Heavy duty", "Low loss",  "High power"};
const char* kCategories[] = {"Antennas", "Feeds", "Motorization", "Options", "Spares", "IFL", "RF", ""};
const char* kLevels = "[{~#`^";

std::string closeOf(char open) { return open == '[' ? "]" : open == '{' ? "}" : std::string(1, open); }

std::string price(Rng& rng) {
    const int dollars = 5 + rng.below(250000);
    const int cents = rng.below(100);
    return std::to_string(dollars) + "." + (cents < 10 ? "0" : "") + std::to_string(cents);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: gen_lom PARTS OUT\n";
        return 2;
    }
    long long parts = 0;
    std::int64_t parsed = 0;
    if (!vyn::TryStrToInt64(argv[1], parsed) || parsed < 0) {
        std::cerr << "gen_lom: PARTS must be a non-negative integer\n";
        return 2;
    }
    parts = parsed;
    std::ofstream out(argv[2], std::ios::binary);
    if (!out) {
        std::cerr << "gen_lom: cannot write " << argv[2] << "\n";
        return 1;
    }
    Rng rng;
    out << "Avail_Code|BegFreq|Desc|Description|EndingFreq|GraphicFile|PartNo|Price|ProdCat|SmartPartNo|USPrice\r\n";
    out << "A|GHz|Description|Long description|GHz|Picture|Part number|Price|Category|Smart|US price\r\n";
    out << "; synthetic product database\r\n";

    long long written = 0;
    long long serial = 0;
    int top = 0;
    while (written < parts) {
        // A top-level product line, bands below it, assemblies below those.
        const int depth = 2 + rng.below(5);  // 2..6 levels
        out << kLevels[0] << "Product Line " << ++top << closeOf(kLevels[0]) << "\r\n";
        for (int level = 1; level < depth && written < parts; ++level) {
            out << kLevels[level] << kBands[rng.below(6)] << "-Band " << kNouns[rng.below(20)] << "s "
                << top << '.' << level << closeOf(kLevels[level]) << "\r\n";
            const int count = 5 + rng.below(40);
            for (int k = 0; k < count && written < parts; ++k, ++written) {
                const char* family = kFamilies[rng.below(32)];
                const char* band = kBands[rng.below(6)];
                const long long n = serial++;
                std::string partNo = std::string(family) + "-" + std::to_string(1000 + n % 9000) +
                                     std::to_string(n / 9000) + "-" + band;
                std::string desc = std::string(kAdjectives[rng.below(18)]) + " " + kNouns[rng.below(20)] + " " +
                                   band + "-band " + std::to_string(1 + rng.below(160)) + "." +
                                   std::to_string(rng.below(10)) + " m";
                const std::string us = price(rng);
                out << (rng.below(10) == 0 ? "B" : "A") << '|' << (rng.below(2) ? "3.625" : "10.95") << '|' << desc
                    << '|' << '|' << (rng.below(2) ? "4.200" : "12.75") << '|'
                    << (rng.below(4) == 0 ? kNouns[rng.below(20)] : "") << '|' << partNo << '|' << us << '|'
                    << kCategories[rng.below(8)] << '|' << '|' << us << "\r\n";
            }
        }
    }
    return out ? 0 : 1;
}
