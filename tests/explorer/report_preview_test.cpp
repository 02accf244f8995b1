// report_preview_test.cpp - the preview page on the sample data container: the
// button bar, paging and zoom, the status panels, paper refusals, export and
// printing to a PDF file without any printer.
#include <gtest/gtest.h>

#include <explorer/report_preview.h>

#include <report/export_device.h>

#include <datasets/quote_dataset.h>
#include <lom/quote_list.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "container/sample_app.h"

namespace vyn {
namespace {

// Each test gets a new preview over the sample container, whose quote list is refilled with 90
// lines so the report runs to several pages.
class ReportPreviewTest : public testing::SampleContainerSuite {
protected:
    void SetUp() override {
        // Platform messages are cleared first so every count of messages in a test starts at zero.
        app_->platform().messages.clear();
        TQuoteDataset& working = *container_->QuoteDataset();
        working.Close();
        working.QuoteList().Clear();
        // Parts PART-0 to PART-89; the PDF test looks for PART-89 to show the last line was
        // printed.
        for (int i = 0; i < 90; ++i) {
            TLOMQuoteEntry* e = working.QuoteList().AddNew();
            e->SetPartNo("PART-" + std::to_string(i));
            e->SetDesc("Line " + std::to_string(i));
            // Only the first line is in group "Antenna"; the other 89 are "Site Extras".
            e->SetGroup(i == 0 ? "Antenna" : "Site Extras");
            e->SetQuantity(1);
            e->SetPrice(10);
        }
        // Sources in order: quote dataset, report dataset, the contact dataset looked up by name,
        // and the sales contact information.
        preview_ = std::make_unique<TReportPreview>(report::TQuotationReport::Sources{
            container_->QuoteDataset(), container_->ReportDataset(),
            container_->component<TDataSet>("ContactInfoDataset"), container_->SalesContactInformation()});
        preview_->resize(720, 500);
        preview_->show();
    }
    // Destroying the preview after each test means no widget or hook set by one test reaches the
    // next.
    void TearDown() override { preview_.reset(); }

    std::unique_ptr<TReportPreview> preview_;
};

// Buttons are addressed by index in this order throughout the file, e.g. 2 forward, 3 last page,
// 10 printer setup, 11 export. Letter is the paper before any report is shown.
TEST_F(ReportPreviewTest, TheButtonBarCarriesItsHintsInOrder) {
    const char* hints[] = {"Go to First Page of Quotation", "Go Back One Page", "Go Forward One Page",
                           "Go To Last Page in Quotation", "Show Actual Size", "Zoom to Fit", "Fit Quote on Page",
                           "Zoom In", "Zoom Out", "Print Quotation", "Printer Setup", "Export to File"};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(preview_->Button(i)->toolTip(), hints[i]);
        EXPECT_TRUE(preview_->Button(i)->autoRaise());
    }
    EXPECT_EQ(preview_->PaperStatus(), "Paper Size : Letter");
}

// ShowReport generates the document; PageCount must match its page list, and viewing opens on page
// 1 in fit-to-width mode.
TEST_F(ReportPreviewTest, PagingAndZoomFollowTheButtons) {
    preview_->ShowReport();
    const int pages = static_cast<int>(preview_->Rules().Document().Pages.size());
    ASSERT_GE(pages, 2);
    EXPECT_EQ(preview_->PageCount(), pages);
    EXPECT_EQ(preview_->CurrentPage(), 1);
    EXPECT_EQ(preview_->Viewer()->zoomMode(), QPrintPreviewWidget::FitToWidth);
    preview_->Button(2)->click();
    EXPECT_EQ(preview_->CurrentPage(), 2);
    preview_->Button(3)->click();
    EXPECT_EQ(preview_->CurrentPage(), pages);
    preview_->Button(2)->click();
    // Forward on the last page is a no-op, and the status reads "Page N of N".
    EXPECT_EQ(preview_->CurrentPage(), pages);  // stays on the last
    EXPECT_EQ(preview_->ViewerStatus(), QString("Page %1 of %2").arg(pages).arg(pages));
    preview_->Button(1)->click();
    EXPECT_EQ(preview_->CurrentPage(), pages - 1);
    preview_->Button(0)->click();
    EXPECT_EQ(preview_->CurrentPage(), 1);

    // Actual size sets zoom 1.0; zoom in and out step by 0.1 added or taken away, not multiplied:
    // 1.0 + 0.1 = 1.1, then 1.1 - 0.1 - 0.1 = 0.9, which a factor of 1.1 would miss (1.1 / 1.1 /
    // 1.1 ≈ 0.909).
    preview_->Button(4)->click();
    EXPECT_DOUBLE_EQ(preview_->Viewer()->zoomFactor(), 1.0);
    preview_->Button(7)->click();
    EXPECT_NEAR(preview_->Viewer()->zoomFactor(), 1.1, 1e-9);
    preview_->Button(8)->click();
    preview_->Button(8)->click();
    EXPECT_NEAR(preview_->Viewer()->zoomFactor(), 0.9, 1e-9);
    preview_->Button(6)->click();
    EXPECT_EQ(preview_->Viewer()->zoomMode(), QPrintPreviewWidget::FitInView);
    preview_->Button(5)->click();
    EXPECT_EQ(preview_->Viewer()->zoomMode(), QPrintPreviewWidget::FitToWidth);
}

// A refused paper gives exactly one message and leaves Letter in place; an accepted one updates
// the status, regenerates the pages and returns to page 1.
TEST_F(ReportPreviewTest, OnlyLetterAndA4AreTakenFromThePrinterSetup) {
    preview_->ShowReport();
    EXPECT_FALSE(preview_->ApplyPaper("Legal"));
    ASSERT_EQ(app_->platform().messages.size(), 1u);
    EXPECT_EQ(app_->platform().messages[0].text, "Paper Size 'Legal' Not Supported");
    EXPECT_EQ(preview_->PaperStatus(), "Paper Size : Letter");
    EXPECT_TRUE(preview_->ApplyPaper("A4"));
    EXPECT_EQ(preview_->PaperStatus(), "Paper Size : A4");
    EXPECT_EQ(preview_->PageCount(), static_cast<int>(preview_->Rules().Document().Pages.size()));
    EXPECT_EQ(preview_->CurrentPage(), 1);
}

// The setup button opens an input dialog with paper names only when the printer is not native;
// with a real printer its own dialog would block the test.
TEST_F(ReportPreviewTest, WithoutAPrinterTheSetupButtonOffersPaperSizes) {
    if (preview_->Printer()->outputFormat() == QPrinter::NativeFormat)
        GTEST_SKIP() << "a printer is installed: the setup is the printer's own dialog";
    preview_->ShowReport();
    for (const char* paper : {"Legal", "A4"}) {
        QStringList offered;
        // The zero-delay timer is queued before the click; the click then blocks in the modal
        // dialog, whose event loop runs the timer to read the offered names, choose one and
        // accept. An ASSERT inside the lambda only leaves the lambda.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            offered = dialog->comboBoxItems();
            dialog->setTextValue(paper);
            static_cast<QDialog*>(dialog)->accept();
        });
        preview_->Button(10)->click();
        EXPECT_EQ(offered.mid(0, 3), (QStringList{"Letter", "A4", "Legal"}));
    }
    // Legal is tried first and refused, A4 second and applied, so one message remains and the
    // document itself now carries A4.
    ASSERT_EQ(app_->platform().messages.size(), 1u);
    EXPECT_EQ(app_->platform().messages[0].text, "Paper Size 'Legal' Not Supported");
    EXPECT_EQ(preview_->PaperStatus(), "Paper Size : A4");
    EXPECT_EQ(preview_->Rules().Document().PaperName, "A4");
}

// ChooseExportFile stands in for the file dialog and counts its calls. The page hook presses
// export while page 1 is being generated, that is, inside ShowReport, and records how many
// messages exist at that moment.
TEST_F(ReportPreviewTest, ExportWaitsForTheCompletePreview) {
    QSignalSpy exported(preview_.get(), &TReportPreview::exportRequested);
    int dialogs = 0;
    preview_->ChooseExportFile = [&] {
        ++dialogs;
        return report::TExportChoice{};
    };
    int refused = 0;
    preview_->Rules().OnPageGenerated = [&](int page) {
        if (page != 1) return;
        preview_->Button(11)->click();
        refused = static_cast<int>(app_->platform().messages.size());
    };
    preview_->ShowReport();
    // Inside generation the press gave exactly one refusal message, with no signal and no dialog.
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(app_->platform().messages[0].text, "Cannot Export Until Preview Is Complete");
    EXPECT_EQ(exported.count(), 0);
    EXPECT_EQ(dialogs, 0);
    // After generation one press emits exportRequested once and asks for a file once, even though
    // the empty choice writes nothing.
    preview_->Button(11)->click();
    EXPECT_EQ(exported.count(), 1);
    EXPECT_EQ(dialogs, 1);
}

// PrintTo writes into a QPrinter set to PDF output, so no printer is needed; the file must exceed
// 1000 bytes.
TEST_F(ReportPreviewTest, PrintingToAPdfFileNeedsNoPrinter) {
    preview_->ShowReport();
    const std::string out = ::testing::TempDir() + "preview_print.pdf";
    std::filesystem::remove(out);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(out));
    preview_->PrintTo(printer);
    ASSERT_TRUE(std::filesystem::exists(out));
    EXPECT_GT(std::filesystem::file_size(out), 1000u);
    // The text check runs only if pdftotext starts; without it only existence and size are
    // checked.
    if (std::system("pdftotext -v >/dev/null 2>&1") == 0) {
        const std::string txt = out + ".txt";
        ASSERT_EQ(std::system(("pdftotext '" + out + "' '" + txt + "'").c_str()), 0);
        std::ifstream in(txt);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find("Total Cost:"), std::string::npos);
        EXPECT_NE(text.find("PART-89"), std::string::npos);
    }
}


// Returns up to n leading bytes; shrinking to gcount means a short or missing file gives a shorter
// or empty string instead of one padded with nul bytes.
std::string fileStart(const std::string& path, std::size_t n) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(n, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(n));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// For each format the chooser returns the device found by name and a path; the export must raise
// no message and create the file.
TEST_F(ReportPreviewTest, ExportWritesTheChosenFileWithTheChosenDevice) {
    preview_->ShowReport();
    const std::string dir = ::testing::TempDir() + "preview_export/";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    struct Case {
        const char* format;
        std::string file, start;
    } cases[] = {
        {"xls", dir + "quote.xls", "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"},
        {"pdf", dir + "quote.pdf", "%PDF"},
        {"csv", dir + "quote.csv", ",1.0,"},
    };
    for (const Case& c : cases) {
        preview_->ChooseExportFile = [&] {
            return report::TExportChoice{report::findExportDevice(c.format), QString::fromStdString(c.file)};
        };
        preview_->Button(11)->click();
        // The streamed text is evaluated only when the expectation fails, so messages[0] is read
        // only when there is one.
        EXPECT_TRUE(app_->platform().messages.empty()) << app_->platform().messages[0].text;
        ASSERT_TRUE(std::filesystem::exists(c.file)) << c.file;
        // Binary formats are compared on their leading bytes; the CSV is searched for a fragment
        // within its first 4096 bytes.
        if (std::string(c.format) == "csv")
            EXPECT_NE(fileStart(c.file, 4096).find(c.start), std::string::npos);
        else
            EXPECT_EQ(fileStart(c.file, c.start.size()), c.start);
    }

    // Cancelled: nothing written, nothing said.
    preview_->ChooseExportFile = [] { return report::TExportChoice{}; };
    // An empty choice counts as cancel: no message, and the folder still holds only the three
    // files.
    preview_->Button(11)->click();
    EXPECT_TRUE(app_->platform().messages.empty());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 3);

    // A folder that is not there: the message names the file and why, nothing is left.
    const std::string bad = dir + "gone/quote.rtf";
    // The rtf target sits in a folder that does not exist: one message with the quoted path and
    // the system reason, and the folder is not created.
    preview_->ChooseExportFile = [&] {
        return report::TExportChoice{report::findExportDevice("rtf"), QString::fromStdString(bad)};
    };
    preview_->Button(11)->click();
    ASSERT_EQ(app_->platform().messages.size(), 1u);
    EXPECT_EQ(app_->platform().messages[0].text, "Cannot create file \"" + bad + "\". No such file or directory");
    EXPECT_FALSE(std::filesystem::exists(dir + "gone"));
}

// Drives the real dialog: Export() blocks in a modal QFileDialog, so a repeating 20 ms timer polls
// the top-level widgets until one is visible, then stops itself, records the title and filter
// names, picks the second filter, types a name without extension and accepts.
TEST_F(ReportPreviewTest, TheExportDialogOffersTheDevicesAndWritesWhatIsChosen) {
    preview_->ShowReport();
    const std::string dir = ::testing::TempDir() + "preview_dialog/";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    QString title;
    QStringList shown;
    // Answers the dialog once it is up (it opens inside Export()).
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QFileDialog* dialog = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) dialog = d;
        if (!dialog) return;
        answer.stop();
        title = dialog->windowTitle();
        // The combo is found by object name; if it is absent, shown stays empty and the list
        // comparison below fails.
        if (auto* types = dialog->findChild<QComboBox*>("fileTypeCombo"))
            for (int i = 0; i < types->count(); ++i) shown << types->itemText(i);
        // value(1) gives an empty QString when there are fewer than two filters.
        dialog->selectNameFilter(dialog->nameFilters().value(1));  // Quattro
        dialog->selectFile(QString::fromStdString(dir + "station"));
        static_cast<QDialog*>(dialog)->accept();
    });
    answer.start();
    // Returns only after the timer has answered and closed the dialog.
    preview_->Export();
    // The file written is station.wq1: the extension comes from the chosen filter, in lower case.
    EXPECT_EQ(title, "Export Dialog");
    EXPECT_EQ(shown, QStringList({"123 files (*.WK1)", "Quattro files (*.WQ1)", "Excel files (*.XLT)",
                                  "HTML files (*.HTM)", "RTF files (*.RTF)", "PDF files (*.PDF)",
                                  "Excel workbook (*.xlsx)", "CSV (*.csv)"}));
    EXPECT_TRUE(app_->platform().messages.empty());
    // A Quattro file: its first record says so.
    EXPECT_EQ(fileStart(dir + "station.wq1", 6), std::string("\x00\x00\x02\x00\x20\x51", 6));
}

}  // namespace
}  // namespace vyn
