// lom_bench.cpp - loading, look-ups and discount schedules of the product
// database, against plain baselines: a line scan of the same file for the
// load, a std::unordered_map on the same keys for the look-up.
//
// The databases are written by gen_lom into a temporary folder on first use.
#include <benchmark/benchmark.h>

#include "bench_main.h"

#include <fcntl.h>
#include <malloc.h>
#include <lom/lom_startup.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include <framework/base/paths.h>
#include <framework/base/text.h>
#include <lom/custom_discounts.h>
#include <lom/graphic_files.h>
#include <lom/lom_container.h>
#include <lom/lom_node_data.h>

namespace {

using namespace vyn;

const std::string& databaseFile(int parts) {
    static std::map<int, std::string> files;
    auto it = files.find(parts);
    if (it != files.end()) return it->second;
    const std::string folder = (std::filesystem::temp_directory_path() / "vyn-lom-bench").string();
    std::filesystem::create_directories(folder);
    const std::string file = folder + "/M_lom_" + std::to_string(parts) + ".dat";
    if (!std::filesystem::exists(file)) {
        const std::string command = std::string(GEN_LOM) + " " + std::to_string(parts) + " " + file;
        if (std::system(command.c_str()) != 0) std::abort();
    }
    return files.emplace(parts, file).first->second;
}

// The column list the data container gives the database.
void containerFields(TStrings& fields) {
    TLOMNodeData settings(nullptr);
    applyDataContainerSettings(settings);
    fields.Assign(&settings.LOMFields());
}

std::unique_ptr<TLOMNoLoadContainer> load(const std::string& file) {
    auto db = std::make_unique<TLOMNoLoadContainer>();
    containerFields(db->Fields());
    db->ParseFile(file);
    db->BuildFullNames();
    return db;
}

long peakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Bytes the allocator has handed out and not taken back, whatever it keeps
// for reuse (the resident size does not shrink after a free).
double heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

void BM_Load(benchmark::State& state) {
    const int parts = static_cast<int>(state.range(0));
    const std::string& file = databaseFile(parts);
    const long peakBefore = peakRssKb();
    double held = 0;
    int loaded = 0;
    for (auto _ : state) {
        const double before = heapInUse();
        auto db = load(file);
        held = heapInUse() - before;
        loaded = db->Parts().Count();
        state.PauseTiming();
        db.reset();
        state.ResumeTiming();
    }
    state.counters["parts"] = loaded;
    state.counters["ns_per_part"] =
        benchmark::Counter(static_cast<double>(loaded), benchmark::Counter::kIsIterationInvariantRate |
                                                            benchmark::Counter::kInvert);
    // Peak growth of the whole process while loading; meaningful for the first, largest run.
    state.counters["peak_B_per_part"] = 1024.0 * static_cast<double>(peakRssKb() - peakBefore) / loaded;
    state.counters["held_B_per_part"] = held / loaded;
}
// The largest first, so that its peak is the one the counter shows; the four
// sizes show whether the cost per part stays flat.
BENCHMARK(BM_Load)
    ->Arg(3000000)
    ->Arg(1000000)
    ->Arg(100000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

// Freeing a loaded database (what closing the program pays).
void BM_Unload(benchmark::State& state) {
    const std::string& file = databaseFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto db = load(file);
        state.ResumeTiming();
        db.reset();
    }
}
BENCHMARK(BM_Unload)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// Baseline: read the same file line by line.
void BM_ReadLines(benchmark::State& state) {
    const std::string& file = databaseFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::ifstream in(file, std::ios::binary);
        std::string line;
        long lines = 0;
        while (std::getline(in, line)) ++lines;
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_ReadLines)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Baseline, the floor of any load: what `wc -l` does, in this process. The
// file is read into a buffer and its line ends are counted.
void BM_LineScan(benchmark::State& state) {
    const std::string& file = databaseFile(static_cast<int>(state.range(0)));
    std::vector<char> buffer(1 << 20);
    for (auto _ : state) {
        const int fd = ::open(file.c_str(), O_RDONLY);
        if (fd < 0) {
            state.SkipWithError("cannot open");
            break;
        }
        long lines = 0;
        for (ssize_t n; (n = ::read(fd, buffer.data(), buffer.size())) > 0;) {
            const char* p = buffer.data();
            const char* end = p + n;
            while ((p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p))))) {
                ++lines;
                ++p;
            }
        }
        ::close(fd);
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_LineScan)->Arg(1000000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Baseline: `wc -l` on the same file.
void BM_WcL(benchmark::State& state) {
    const std::string& file = databaseFile(static_cast<int>(state.range(0)));
    const std::string command = "wc -l " + file + " > /dev/null";
    for (auto _ : state)
        if (std::system(command.c_str()) != 0) state.SkipWithError("wc failed");
}
BENCHMARK(BM_WcL)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Half of the keys are part numbers in mixed letter case, half are misses.
struct LookupSet {
    std::unique_ptr<TLOMNoLoadContainer> db;
    std::vector<std::string> keys;
};

LookupSet& lookupSet() {
    static LookupSet set = [] {
        LookupSet s;
        s.db = load(databaseFile(100000));
        std::mt19937 rng(42);
        const int count = s.db->Parts().Count();
        for (int i = 0; i < 1000000; ++i) {
            std::string key(s.db->Parts().Items(static_cast<int>(rng() % static_cast<unsigned>(count)))->PartNo());
            for (char& c : key)
                if (rng() & 1) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (i & 1) key += (rng() & 1) ? "X" : "-9";  // a miss that shares the prefix
            if (i % 4 == 3) key[0] = 'Q';                // a miss from the first character on
            s.keys.push_back(std::move(key));
        }
        return s;
    }();
    return set;
}

void BM_Lookup1M(benchmark::State& state) {
    LookupSet& s = lookupSet();
    TLOMPartList& parts = s.db->Parts();
    parts.IndexOfPartNo("");  // indexes built before timing
    long hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (const std::string& key : s.keys) hits += parts.IndexOfPartNo(key) >= 0;
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = static_cast<double>(hits);
    state.counters["lookups"] = static_cast<double>(s.keys.size());
}
BENCHMARK(BM_Lookup1M)->Unit(benchmark::kMillisecond)->UseRealTime();

// Baseline for the above: a std::unordered_map from the upper-cased part
// numbers to their first position, asked for the same keys upper-cased in
// advance (so it does no case folding of its own, which the database does).
void BM_UnorderedMapLookup1M(benchmark::State& state) {
    LookupSet& s = lookupSet();
    TLOMPartList& parts = s.db->Parts();
    std::unordered_map<std::string, int> map;
    map.reserve(static_cast<std::size_t>(parts.Count()));
    for (int i = 0; i < parts.Count(); ++i) map.emplace(UpperCase(parts.Items(i)->PartNo()), i);
    std::vector<std::string> keys;
    keys.reserve(s.keys.size());
    for (const std::string& key : s.keys) keys.push_back(UpperCase(key));
    long hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (const std::string& key : keys) hits += map.find(key) != map.end();
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = static_cast<double>(hits);
    state.counters["lookups"] = static_cast<double>(keys.size());
}
BENCHMARK(BM_UnorderedMapLookup1M)->Unit(benchmark::kMillisecond)->UseRealTime();

// Part numbers chosen so that the 32-bit hash of the file format cannot tell
// them apart: the blocks "AB" and "B2" hash alike wherever they stand, so every
// string of 17 such blocks has one hash. Beside them, as many random part
// numbers of the same length. The load must cost the same for both.
// The i-th of 17 blocks of two characters: "AB" or "B2" by the bits of i (one
// ELF hash for all), or random ones.
std::string blockKey(int i, bool colliding, std::mt19937_64& rng) {
    const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string key;
    for (int block = 0; block < 17; ++block) {
        if (colliding) {
            key += ((i >> block) & 1) ? "B2" : "AB";
        } else {
            key += alphabet[rng() % 36];
            key += alphabet[rng() % 36];
        }
    }
    return key;
}

std::string collidingDatabase(int parts, bool colliding) {
    std::string text = "PartNo|Desc|USPrice\r\nx|y|z\r\n[Parts]\r\n";
    std::mt19937_64 rng(11);
    for (int i = 0; i < parts; ++i) text += blockKey(i, colliding, rng) + "|Part " + std::to_string(i) + "|1.5\r\n";
    return text;
}

void BM_LoadCollidingPartNumbers(benchmark::State& state) {
    const bool colliding = state.range(1) != 0;
    const std::string text = collidingDatabase(static_cast<int>(state.range(0)), colliding);
    int loaded = 0;
    for (auto _ : state) {
        auto db = std::make_unique<TLOMNoLoadContainer>();
        db->ParseText(text, "M_lom.dat");
        loaded = db->Parts().Count();
        benchmark::DoNotOptimize(db->Parts().IndexOfPartNo(db->Parts().Items(loaded - 1)->PartNo()));
        state.PauseTiming();
        db.reset();
        state.ResumeTiming();
    }
    state.counters["parts"] = loaded;
    state.SetLabel(colliding ? "one hash" : "random");
}
BENCHMARK(BM_LoadCollidingPartNumbers)
    ->Args({131072, 1})
    ->Args({131072, 0})
    ->Args({262144, 1})
    ->Args({262144, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The picture-name table under the same attack: every part names its own
// picture, the names built from "AB" and "B2" (one ELF hash for all), beside
// as many random names. The table is process-wide, so it is emptied before
// each load.
std::string collidingPictures(int parts, bool colliding) {
    std::string text = "PartNo|Desc|GraphicFile\r\nx|y|z\r\n[Parts]\r\n";
    std::mt19937_64 rng(13);
    for (int i = 0; i < parts; ++i)
        text += "P" + std::to_string(i) + "|Part " + std::to_string(i) + "|" + blockKey(i, colliding, rng) + ".gif\r\n";
    return text;
}

void BM_LoadCollidingPictureNames(benchmark::State& state) {
    const bool colliding = state.range(1) != 0;
    const std::string text = collidingPictures(static_cast<int>(state.range(0)), colliding);
    int pictures = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GraphicFiles().Clear();
        state.ResumeTiming();
        auto db = std::make_unique<TLOMNoLoadContainer>();
        db->ParseText(text, "M_lom.dat");
        pictures = GraphicFiles().Count();
        state.PauseTiming();
        db.reset();
        state.ResumeTiming();
    }
    GraphicFiles().Clear();
    state.counters["pictures"] = pictures;
    state.SetLabel(colliding ? "one hash" : "random");
}
BENCHMARK(BM_LoadCollidingPictureNames)
    ->Args({16384, 1})
    ->Args({16384, 0})
    ->Args({32768, 1})
    ->Args({32768, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Per look-up: the index against a linear scan over the same 100,000 parts.
void BM_IndexedLookup(benchmark::State& state) {
    LookupSet& s = lookupSet();
    TLOMPartList& parts = s.db->Parts();
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(parts.IndexOfPartNo(s.keys[i++ % s.keys.size()]));
}
BENCHMARK(BM_IndexedLookup);

void BM_LinearLookup(benchmark::State& state) {
    LookupSet& s = lookupSet();
    TLOMPartList& parts = s.db->Parts();
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(parts.TBasePartList::IndexOfPartNo(s.keys[i++ % s.keys.size()]));
}
BENCHMARK(BM_LinearLookup);

// A 1,000-item schedule as a sales office writes one: 100 node items at every
// level of the tree (some of them whole product lines), 900 part items of which
// one in ten names no part, in random order.
struct ScheduleSet {
    std::unique_ptr<TLOMNoLoadContainer> db;
    std::unique_ptr<TCustomDiscount> schedule;
};

ScheduleSet& scheduleSet() {
    static ScheduleSet set = [] {
        ScheduleSet s;
        s.db = load(databaseFile(100000));
        s.schedule = std::make_unique<TCustomDiscount>();
        s.schedule->SetName("Bench");
        std::mt19937 rng(7);
        const auto nodes = static_cast<unsigned>(s.db->Count());
        const auto parts = static_cast<unsigned>(s.db->Parts().Count());
        for (int i = 0; i < 1000; ++i) {
            const double discount = static_cast<double>(rng() % 40) / 100.0;
            if (i % 10 == 0) {
                s.schedule->AddNodeItem(s.db->Nodes(static_cast<int>(1 + rng() % (nodes - 1)))->FullName(), discount);
            } else {
                std::string partNo(s.db->Parts().Items(static_cast<int>(rng() % parts))->PartNo());
                if (i % 10 == 5) partNo += "-OLD";
                s.schedule->AddPartItem(partNo, discount);
            }
        }
        s.db->Parts().IndexOfPartNo("");  // indexes built before timing
        return s;
    }();
    return set;
}

// What writing the database's Schedule does: every discount reset, then both passes.
void BM_ApplySchedule1000(benchmark::State& state) {
    ScheduleSet& s = scheduleSet();
    for (auto _ : state) {
        s.db->ResetDiscounts();
        s.schedule->Apply(*s.db);
    }
    int discounted = 0;
    for (int i = 0; i < s.db->Parts().Count(); ++i) discounted += s.db->Parts().Items(i)->Discount() > 0;
    state.counters["parts"] = s.db->Parts().Count();
    state.counters["nodes"] = s.db->Count();
    state.counters["discounted"] = discounted;
}
BENCHMARK(BM_ApplySchedule1000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The reset alone, the share of the above that does not depend on the schedule.
void BM_ResetDiscounts(benchmark::State& state) {
    ScheduleSet& s = scheduleSet();
    for (auto _ : state) s.db->ResetDiscounts();
}
BENCHMARK(BM_ResetDiscounts)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return vyn::bench::runAfter(vyn::startLom, argc, argv); }
