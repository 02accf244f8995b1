// quotation_report_fuzz.cpp - libFuzzer entry point for what the printed
// quotation reads: a quotation file loaded as `vyn report` loads it, the
// report prepared and laid out, and the page list encoded by every export
// device (the same bytes the export dialog and the command line write).
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include <QGuiApplication>

#include <container/data_container.h>
#include <datasets/dataset.h>
#include <datasets/quote_dataset.h>
#include <report/export_device.h>
#include <report/quotation_report.h>

#include "fuzz_app.h"

namespace {

/// The application lives to the end of the process and is destroyed then, as
/// the program's own is, so that Qt frees what the font system holds.
struct Gui {
    int argc = 1;
    char name[22] = "quotation_report_fuzz";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QGuiApplication> app;
    Gui() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Qt's notes (a missing runtime folder, fonts) are no finding.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
};

void startGui() { static Gui gui; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vyn;
    startGui();
    TDataContainer& container = fuzz::fuzzContainer();
    static const std::string file = fuzz::fuzzAppFolder() + "quotes/report.mzt";
    fuzz::writeInput(file, data, size);
    fuzz::clearPlatform();

    TQuoteDataset& working = *container.QuoteDataset();
    try {
        working.LoadQuotationFile(file);
    } catch (const std::exception&) {
        working.EmptyDataset();
        return 0;
    }
    {
        report::TQuotationReport quotation({&working, container.ReportDataset(),
                                            container.component<TDataSet>("ContactInfoDataset"),
                                            container.SalesContactInformation()});
        quotation.SetPaperName("A4");
        quotation.Prepare();
        const report::TReportDocument doc = quotation.Generate();
        for (const report::TExportDevice* device : report::exportDevices()) {
            try {
                (void)device->Encode(doc);
            } catch (const std::runtime_error&) {
                // A document a format cannot hold (too many rows) is refused by name.
            }
        }
    }
    working.EmptyDataset();
    return 0;
}
