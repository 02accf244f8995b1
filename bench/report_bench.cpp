// report_bench.cpp - the printed quotation of a 500-line quotation: laying out
// its pages (two passes) and writing the PDF, on the sample data container.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <filesystem>
#include <memory>
#include <string>

#include <container/data_container.h>
#include <datasets/dataset.h>
#include <datasets/quote_dataset.h>
#include <framework/base/paths.h>
#include <framework/persist/app_paths.h>
#include <lom/quote_list.h>
#include <planner/planner_startup.h>
#include <report/quotation_report.h>
#include <report/report_render.h>

namespace {

using namespace vyn;

// Builds a 500-line quotation and its report once, shared by the three benchmarks. Planner
// start-up and the framework paths are set before the data container is made, and the report reads
// its datasets from that container.
struct Fixture {
    Fixture() {
        startPlanner();
        initFrameworkPaths(executableFolder());  // the sample folder is copied beside the binaries
        container = std::make_unique<TDataContainer>(nullptr);
        TLOMQuoteList& q = container->QuoteDataset()->QuoteList();
        q.SetDescription("Five hundred lines");
        // A system group, twenty custom groups and options: every group rule runs.
        for (int i = 0; i < 500; ++i) {
            TLOMQuoteEntry* e = q.AddNew();
            e->SetPartNo("BENCH-" + std::to_string(i));
            std::string desc = "Component " + std::to_string(i);
            for (int w = 0; w < i % 17; ++w) desc += " with a longer description";
            e->SetDesc(desc);
            e->SetGroup(i < 10 ? "Antenna" : i >= 490 ? "Options" : "Custom " + std::to_string(i % 20));
            e->SetQuantity(1 + i % 3);
            e->SetPrice(10.0 + i);
        }
        // Needs the container, so it is made after it; the container is held beside it.
        report = std::make_unique<report::TQuotationReport>(report::TQuotationReport::Sources{
            container->QuoteDataset(), container->ReportDataset(),
            container->component<TDataSet>("ContactInfoDataset"), container->SalesContactInformation()});
        pdf = (std::filesystem::temp_directory_path() / "vyn_report_bench.pdf").string();
    }
    std::unique_ptr<TDataContainer> container;
    std::unique_ptr<report::TQuotationReport> report;
    std::string pdf;
};

// A function-local static, so the fixture is built on the first benchmark call, before any timed
// loop.
Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_QuotationLayout500(benchmark::State& state) {
    Fixture& f = fixture();
    std::size_t pages = 0;
    for (auto _ : state) {
        // The report is reused, so each iteration prepares it again before laying it out.
        f.report->Prepare();
        pages = f.report->Generate().Pages.size();
    }
    state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_QuotationLayout500)->Unit(benchmark::kMillisecond);

void BM_QuotationPdf500(benchmark::State& state) {
    Fixture& f = fixture();
    // Layout is done once here, outside the loop, so only the PDF writing is timed.
    f.report->Prepare();
    const report::TReportDocument doc = f.report->Generate();
    for (auto _ : state) report::writePdf(doc, QString::fromStdString(f.pdf));
    // Every iteration overwrites the same file; the counter reads the size of the last one.
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(f.pdf));
}
BENCHMARK(BM_QuotationPdf500)->Unit(benchmark::kMillisecond);

// The whole of `vyn report` after loading: prepare, lay out, write (target: under 1 s).
void BM_QuotationLayoutAndPdf500(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        f.report->Prepare();
        report::writePdf(f.report->Generate(), QString::fromStdString(f.pdf));
    }
}
BENCHMARK(BM_QuotationLayoutAndPdf500)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Set before the application object is made, so Qt uses the offscreen platform and needs no
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Lives until main returns, so all benchmarks run inside one GUI application.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
