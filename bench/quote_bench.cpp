// quote_bench.cpp - opening large quotation files: the quote list read from
// its file, and the quote dataset opening it as the explorer does.
//
// The files are written once into a temporary folder: N lines in a few groups,
// with prices, quantities, discounts, optional lines and cables, so that every
// stored property of an entry is read. The time per line must stay flat as N
// grows.
#include <benchmark/benchmark.h>

#include "bench_main.h"

#include <filesystem>
#include <map>
#include <string>

#include <datasets/datasets_startup.h>
#include <datasets/quote_dataset.h>
#include <lom/quote_list.h>

namespace {

using namespace vyn;

const std::string& quotationFile(int lines) {
    static std::map<int, std::string> files;
    auto it = files.find(lines);
    if (it != files.end()) return it->second;
    const auto folder = std::filesystem::temp_directory_path() / "vyn-quote-bench";
    std::filesystem::create_directories(folder);
    const std::string file = (folder / ("quote_" + std::to_string(lines) + ".mzt")).string();
    TLOMQuoteList quote;
    quote.SetDescription("Benchmark station");
    static const char* const groups[] = {"Antenna", "Feed", "Motorization", "IFL", "Options"};
    for (int i = 0; i < lines; ++i) {
        TLOMQuoteEntry* e = quote.AddNew();
        e->SetPartNo("VSA-" + std::to_string(100000 + i) + (i % 3 ? "-KU" : "-C"));
        e->SetDesc("Prime focus antenna part " + std::to_string(i));
        e->SetCurrencyPrice(0, 10.0 + (i % 997) * 3.25);
        e->SetQuantity(1 + i % 7);
        e->SetDiscount((i % 4) * 0.05);
        e->SetGroup(groups[i % 5]);
        e->SetOption(i % 11 == 0);
        if (i % 13 == 0) {
            e->SetIsCable(true);
            e->SetCableLength(50 + i % 200);
            e->SetPricePerFoot(2.5);
            e->SetBaseCablePrice(100);
        }
    }
    quote.SaveToFile(file, {});
    return files.emplace(lines, file).first->second;
}

// The quote list read from its file (LoadFromFile ends with the running totals).
void BM_LoadQuotation(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    const std::string& file = quotationFile(lines);
    int loaded = 0;
    double total = 0;
    for (auto _ : state) {
        TLOMQuoteList quote;
        quote.LoadFromFile(file, {});
        loaded = quote.Count();
        total = quote.Items(loaded - 1)->TotalCost();
        benchmark::DoNotOptimize(total);
    }
    state.counters["lines"] = loaded;
    // Seconds per line: flat as the quotation grows when the load is linear.
    state.counters["s_per_line"] = benchmark::Counter(
        static_cast<double>(loaded), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LoadQuotation)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the explorer does to show a quotation file: the quote dataset loads it,
// recalculates and opens on it.
void BM_OpenQuotationDataset(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    const std::string& file = quotationFile(lines);
    for (auto _ : state) {
        TQuoteDataset dataset(nullptr);
        dataset.LoadQuotationFile(file);
        benchmark::DoNotOptimize(dataset.RecordCount());
    }
    state.counters["lines"] = lines;
}
BENCHMARK(BM_OpenQuotationDataset)->Arg(40000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return vyn::bench::runAfter(vyn::startDatasets, argc, argv); }
