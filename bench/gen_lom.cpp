// gen_lom.cpp - writes a synthetic product database.
//
//   gen_lom PARTS OUT                    a synthetic M_lom.dat of PARTS parts
//   gen_lom PARTS --app DIR --sample S   an application folder DIR: the catalog,
//                                        pictures and schedules of the sample folder S,
//                                        and an M_lom.dat holding S's product database
//                                        followed by synthetic product lines up to
//                                        PARTS parts, so every catalog row still finds
//                                        its parts (benchmarks of the whole program)
//
// Product families under frequency bands and sub-assemblies, six header
// levels, part numbers of the shipped shapes (family prefix, digits, band
// suffix), descriptions of 25-60 characters, prices with cents. Deterministic.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <framework/base/numbers.h>

namespace {

// A xorshift generator with shifts 13, 7 and 17 and a fixed nonzero seed, so every run and every
// call of writeProductLines draws the same sequence; a zero state would stay zero for ever.
struct Rng {
    std::uint64_t s = 0x9E3779B97F4A7C15ull;
    std::uint64_t next() {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return s;
    }
    // Reduces by modulo, so n must be positive; for example below(6) gives 0..5, the index range
    // of kBands.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
};

// 32 prefixes, matching the below(32) draw in writeProductLines; the counts of kBands (6), kNouns
// (20), kAdjectives (18) and kCategories (8) likewise match their draws.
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
// The empty last entry leaves about one part in eight with no category.
const char* kCategories[] = {"Antennas", "Feeds", "Motorization", "Options", "Spares", "IFL", "RF", ""};
// One opening character per header level, index 0 for the top product line and 1..5 for the levels
// below it.
const char* kLevels = "[{~#`^";

// Brackets close with their partner and every other level character closes with itself, so level 2
// gives "~Feeds 1.2~".
std::string closeOf(char open) { return open == '[' ? "]" : open == '{' ? "}" : std::string(1, open); }

// Dollars run 5..250004 and cents are padded to two digits, so 1234 and 7 give "1234.07".
std::string price(Rng& rng) {
    const int dollars = 5 + rng.below(250000);
    const int cents = rng.below(100);
    return std::to_string(dollars) + "." + (cents < 10 ? "0" : "") + std::to_string(cents);
}

const std::vector<std::string> kSyntheticColumns = {"Avail_Code", "BegFreq",  "Desc",    "Description",
                                                    "EndingFreq", "GraphicFile", "PartNo", "Price",
                                                    "ProdCat",    "SmartPartNo", "USPrice"};

// Always returns at least one field: an empty line gives one empty field and "a||b" gives "a", ""
// and "b". Carriage returns are dropped wherever they stand.
std::vector<std::string> splitBars(const std::string& line) {
    std::vector<std::string> out(1);
    for (char c : line) {
        if (c == '|') out.emplace_back();
        else if (c != '\r') out.back() += c;
    }
    return out;
}

// Writes synthetic product lines until `parts` lines are written, each in the
// column order of `columns` (names of the header line).
void writeProductLines(std::ostream& out, long long parts, const std::vector<std::string>& columns, bool pictures) {
    // A fresh generator per call, so the same part count always yields the same lines.
    Rng rng;
    long long written = 0;
    long long serial = 0;
    int top = 0;
    // Reused for every part; each of its eleven keys is overwritten before the row is written.
    std::map<std::string, std::string> record;
    // Only part rows count towards `parts`; header rows do not. With zero parts nothing is
    // written, not even a header.
    while (written < parts) {
        // A top-level product line, bands below it, assemblies below those.
        const int depth = 2 + rng.below(5);  // 2..6 levels
        out << kLevels[0] << "Product Line " << ++top << closeOf(kLevels[0]) << "\r\n";
        // Both inner loops also test `written`, so output can stop midway through a level once the
        // count is reached.
        for (int level = 1; level < depth && written < parts; ++level) {
            out << kLevels[level] << kBands[rng.below(6)] << "-Band " << kNouns[rng.below(20)] << "s "
                << top << '.' << level << closeOf(kLevels[level]) << "\r\n";
            const int count = 5 + rng.below(40);
            for (int k = 0; k < count && written < parts; ++k, ++written) {
                const char* family = kFamilies[rng.below(32)];
                const char* band = kBands[rng.below(6)];
                const long long n = serial++;
                // The four-digit block is 1000 + n % 9000 and the quotient n / 9000 follows it, so
                // each serial gets distinct digits: n = 9001 gives "10011", n = 1 gives "10010".
                std::string partNo = std::string(family) + "-" + std::to_string(1000 + n % 9000) +
                                     std::to_string(n / 9000) + "-" + band;
                std::string desc = std::string(kAdjectives[rng.below(18)]) + " " + kNouns[rng.below(20)] + " " +
                                   band + "-band " + std::to_string(1 + rng.below(160)) + "." +
                                   std::to_string(rng.below(10)) + " m";
                const std::string us = price(rng);
                record["Avail_Code"] = rng.below(10) == 0 ? "B" : "A";
                record["BegFreq"] = rng.below(2) ? "3.625" : "10.95";
                record["Desc"] = desc;
                record["Description"] = "";
                record["EndingFreq"] = rng.below(2) ? "4.200" : "12.75";
                // The noun is drawn only on a one-in-four hit, and the draw happens even when
                // pictures are off, so both modes consume the generator identically.
                const char* picture = rng.below(4) == 0 ? kNouns[rng.below(20)] : "";
                record["GraphicFile"] = pictures ? picture : "";
                record["PartNo"] = partNo;
                record["Price"] = us;
                record["ProdCat"] = kCategories[rng.below(8)];
                record["SmartPartNo"] = "";
                record["USPrice"] = us;
                // Fields follow the header's order; a column with no record key is left empty, and
                // record keys the header lacks are not written.
                for (std::size_t c = 0; c < columns.size(); ++c) {
                    if (c > 0) out << '|';
                    auto it = record.find(columns[c]);
                    if (it != record.end()) out << it->second;
                }
                out << "\r\n";
            }
        }
    }
}

// A row whose first character opens any of the six header levels.
bool isNodeLine(const std::string& line) {
    return !line.empty() && std::string(kLevels).find(line[0]) != std::string::npos;
}

// The sample folder's catalog, pictures and schedules, and its product database
// grown to `parts` parts.
int writeApplicationFolder(long long parts, const std::filesystem::path& app, const std::filesystem::path& sample) {
    namespace fs = std::filesystem;
    // Opened before anything is copied, so a missing sample database fails with status 1 and
    // leaves no folder behind.
    std::ifstream in(sample / "data" / "M_lom.dat", std::ios::binary);
    if (!in) {
        std::cerr << "gen_lom: cannot read " << (sample / "data" / "M_lom.dat").string() << "\n";
        return 1;
    }
    std::error_code ec;
    fs::create_directories(app / "data", ec);
    // Absent folders are skipped; present ones are copied recursively over existing files. The
    // copied data/M_lom.dat is then replaced by the truncating write below.
    for (const char* folder : {"data", "images", "Discounts"}) {
        if (!fs::exists(sample / folder)) continue;
        fs::copy(sample / folder, app / folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
        if (ec) {
            std::cerr << "gen_lom: cannot copy " << (sample / folder).string() << ": " << ec.message() << "\n";
            return 1;
        }
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        // Lines are stored without their carriage return and written back with CRLF, so the
        // sample's rows keep their CRLF endings.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    // Row 0 supplies the column names used for the synthetic rows; at least two rows are required
    // before any counting.
    if (lines.size() < 2) {
        std::cerr << "gen_lom: the sample's M_lom.dat has no header\n";
        return 1;
    }
    long long sampleParts = 0;
    // Counting starts after the first two rows; blank rows, ';' comments and header rows are not
    // parts.
    for (std::size_t i = 2; i < lines.size(); ++i)
        if (!lines[i].empty() && lines[i][0] != ';' && !isNodeLine(lines[i])) ++sampleParts;
    std::ofstream out(app / "data" / "M_lom.dat", std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines) out << line << "\r\n";
    // Only the shortfall is added: 1000 requested over a 300-part sample adds 700, and a sample at
    // or over the target adds none.
    writeProductLines(out, parts > sampleParts ? parts - sampleParts : 0, splitBars(lines[0]), false);
    // A failed write reports 1.
    return out ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Folder mode needs exactly six arguments with the two flags in their places; anything else
    // but three arguments prints usage and exits with 2.
    const bool folder = argc == 6 && std::string(argv[2]) == "--app" && std::string(argv[4]) == "--sample";
    if (argc != 3 && !folder) {
        std::cerr << "usage: gen_lom PARTS OUT\n       gen_lom PARTS --app DIR --sample SAMPLE_FOLDER\n";
        return 2;
    }
    std::int64_t parts = 0;
    // Text that does not parse as an integer, or a negative count, exits with 2.
    if (!vyn::TryStrToInt64(argv[1], parts) || parts < 0) {
        std::cerr << "gen_lom: PARTS must be a non-negative integer\n";
        return 2;
    }
    if (folder) return writeApplicationFolder(parts, argv[3], argv[5]);
    std::ofstream out(argv[2], std::ios::binary);
    if (!out) {
        std::cerr << "gen_lom: cannot write " << argv[2] << "\n";
        return 1;
    }
    // Column names, then a caption row, then a ';' comment row, which writeApplicationFolder's
    // counting would skip.
    out << "Avail_Code|BegFreq|Desc|Description|EndingFreq|GraphicFile|PartNo|Price|ProdCat|SmartPartNo|USPrice\r\n";
    out << "A|GHz|Description|Long description|GHz|Picture|Part number|Price|Category|Smart|US price\r\n";
    out << "; synthetic product database\r\n";
    writeProductLines(out, parts, kSyntheticColumns, true);
    return out ? 0 : 1;
}
