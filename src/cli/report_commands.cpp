// report_commands.cpp - `vyn report FILE.mzt --format pdf|html|... -o OUT`:
// the printed quotation written by an export device, headless, on the
// offscreen platform.
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <QGuiApplication>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <cli/cli_context.h>
#include <cli/data_problems.h>
#include <container/data_container.h>
#include <datasets/dataset.h>
#include <datasets/quote_dataset.h>
#include <framework/base/format.h>
#include <framework/base/paths.h>
#include <framework/persist/stream_tokenizer.h>
#include <lom/currency.h>
#include <report/export_device.h>
#include <report/quotation_report.h>

namespace vyn::cli {

namespace {

// The defaults pdf and Letter apply when --format or --paper is omitted; capture_default_str shows
// them in the help.
struct ReportOptions {
    std::string file;
    std::string format = "pdf";
    std::string output;
    std::string paper = "Letter";
};

// The report measures and draws text with QtGui, which needs an application
// object; the offscreen platform needs no display.
class HeadlessGui {
public:
    // At most one Qt application is created; an existing instance is reused as it is. The platform
    // variable is set before construction, since Qt chooses the platform then.
    HeadlessGui() {
        if (QGuiApplication::instance()) return;
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Qt's note about a missing runtime folder is no concern of a script's.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            // Drops Qt's runtime-folder note and every debug message; other messages go to stderr
            // with the vyn prefix.
            if (text.startsWith("QStandardPaths: XDG_RUNTIME_DIR")) return;
            if (type != QtDebugMsg) std::cerr << "vyn: " << text.toStdString() << "\n";
        });
        app_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }

private:
    // argc and argv are members because QGuiApplication needs them to stay valid for its lifetime;
    // declared before app_, they are destroyed after it.
    int argc_ = 1;
    char name_[4] = "vyn";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> app_;
};

void writeReport(const ReportOptions& o) {
    if (!FileExists(o.file)) throw CliError("\"" + o.file + "\" does not exist");
    // The paper is checked before any Qt or data work, and an unsupported name is a usage error.
    const QString paper = report::supportedPaperName(QString::fromStdString(o.paper));
    if (paper.isEmpty()) throw CliError(Format("Paper Size '%0s' Not Supported", {o.paper}), exitUsage);

    HeadlessGui gui;
    TDataContainer container(nullptr);
    refuseDataProblems(dataProblems(container));
    TQuoteDataset& working = *container.QuoteDataset();
    try {
        // A load failure is rethrown as a CliError naming the file, with the text from
        // messageWithoutFile.
        working.LoadQuotationFile(o.file);
    } catch (const std::exception& e) {
        throw CliError("\"" + o.file + "\": " + messageWithoutFile(e, o.file));
    }

    report::TQuotationReport quotation({&working, container.ReportDataset(),
                                        container.component<TDataSet>("ContactInfoDataset"),
                                        container.SalesContactInformation()});
    quotation.SetPaperName(paper);
    quotation.Prepare();
    const report::TReportDocument doc = quotation.Generate();
    try {
        // --format was limited at parse time to exportFormatNames; an export failure becomes a
        // CliError with its message.
        report::exportReport(*report::findExportDevice(QString::fromStdString(o.format)), doc,
                             QString::fromStdString(o.output));
    } catch (const std::exception& e) {
        throw CliError(e.what());
    }
    // The summary is printed only after the export succeeded, with the page count and the
    // formatted total.
    nlohmann::json j;
    j["file"] = o.output;
    j["format"] = o.format;
    j["paper"] = paper.toStdString();
    j["pages"] = doc.Pages.size();
    j["total"] = report::reportPriceText(quotation.Total()).toStdString();
    std::cout << j.dump(2) << "\n";
}

}  // namespace

void addReportCommands(CLI::App& app, CliContext&) {
    auto o = std::make_shared<ReportOptions>();
    CLI::App* cmd = app.add_subcommand(
        "report", "Writes the printed quotation of a quotation file (*.mzt) and prints "
                  "{\"file\", \"format\", \"paper\", \"pages\", \"total\"}");
    cmd->add_option("FILE", o->file, "The .mzt file")->required();
    std::vector<std::string> formats;
    // The format names are read when the command is registered, to build the IsMember check.
    for (const QString& f : report::exportFormatNames()) formats.push_back(f.toStdString());
    cmd->add_option("--format", o->format, "Output format")->check(CLI::IsMember(formats))->capture_default_str();
    cmd->add_option("-o,--output", o->output, "The file to write")->required();
    cmd->add_option("--paper", o->paper, "Letter or A4")->capture_default_str();
    cmd->callback([o] { writeReport(*o); });
}

}  // namespace vyn::cli
