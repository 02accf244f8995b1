// export_office_test.cpp - a quotation with every group rule exported in every
// format and opened in the office suite: each export gives back every part
// number, description line and amount that the PDF shows, and the total.
// Skipped when the office suite (scripts/bootstrap office) is not installed.
#include <gtest/gtest.h>

#include <report/export_device.h>
#include <report/export_grid.h>
#include <report/quotation_report.h>

#include <datasets/quote_dataset.h>
#include <lom/quote_list.h>
#include <lom/sales_contact.h>

#include <QDir>

#include "container/sample_app.h"
#include "framework/base/temp_folder.h"
#include "report/office_check.h"

namespace vyn::report {
namespace {

class ExportOfficeTest : public vyn::testing::SampleContainerSuite {
protected:
    TLOMQuoteEntry* add(const std::string& part, const std::string& group, int quantity, double price,
                        bool main, const std::string& desc) {
        TLOMQuoteEntry* e = container_->QuoteDataset()->QuoteList().AddNew();
        e->SetPartNo(part);
        e->SetDesc(desc);
        e->SetGroup(group);
        e->SetQuantity(quantity);
        e->SetPrice(price);
        e->SetMain(main);
        return e;
    }
};

TEST_F(ExportOfficeTest, EveryFormatOpensWithEveryPartDescriptionAndAmountOfThePdf) {
    if (!vyn::testing::haveOffice()) GTEST_SKIP() << "soffice is not installed (scripts/bootstrap office)";
    if (!vyn::testing::havePdfToText()) GTEST_SKIP() << "pdftotext is not installed";

    TQuoteDataset& working = *container_->QuoteDataset();
    working.Close();
    working.QuoteList().Clear();
    working.QuoteList().SetDescription("Every group rule");
    working.QuoteList().ContactInfo().CompanyName = "Customer Inc";
    // A system group with a main line, one without (its first line carries the sum),
    // standard options and spares merged, options, and a custom group.
    add("ANT-1", "Antenna", 1, 9147, true, "Antenna, 2.4 m, motorized az/el, offset Gregorian optics");
    add("FD-2", "Feeds", 1, 1250.5, false, "Feed system, circular polarization, 2-port");
    add("MTR-1", "Motorization", 1, 25246, false, "Motor drive set, 208 VAC 3 phase");
    add("LMC-2", "Motorization", 2, 410, false, "Local motor control panel, NEMA 4X");
    add("SO-1", "Standard Options", 2, 50, false, "Lightning rod kit, air terminal");
    add("SP-1", "Standard Spares", 1, 30.25, false, "Spare feed window, C family");
    add("OPT-1", "Options", 1, 500, false, "Obstruction light kit")->SetOption(true);
    add("X-1", "Site Extras", 3, 1234.56, false, "Concrete pad, 19\" rack & \"weatherproof\" cover");
    add("X-2", "Site Extras", 4, 2.5, false, "Cable ties, pack of 100");

    TQuotationReport q({&working, container_->ReportDataset(), container_->component<TDataSet>("ContactInfoDataset"),
                        container_->SalesContactInformation()});
    q.Prepare();
    const TReportDocument doc = q.Generate();

    vyn::testing::TempFolder folder;
    const std::string work = folder.path();
    std::vector<std::string> files;
    for (const TExportDevice* d : exportDevices()) {
        const std::string file = work + "quote." + d->Format().toStdString();
        exportReport(*d, doc, QString::fromStdString(file));
        files.push_back(file);
    }

    // What the PDF shows: every part number, description line and amount, and the total.
    vyn::testing::ExpectedContent expected;
    for (const TReportPage& p : doc.Pages)
        for (const TTextRun& r : p.Texts) {
            if (r.Object == "PartNo" || r.Object == "Desc") expected.texts.push_back(r.Text.toStdString());
            double amount = 0;
            if (r.Object == "UnitPrice" || r.Object == "LineTotal" || r.Object == "GroupTotal" || r.Object == "Total") {
                ASSERT_TRUE(parsePriceText(r.Text, amount)) << r.Text.toStdString();
                expected.amounts.push_back(amount);
            }
        }
    ASSERT_EQ(std::count(expected.texts.begin(), expected.texts.end(), "X-2"), 1);
    EXPECT_NEAR(q.Total(), 9147 + 1250.5 + 25246 + 820 + 3703.68 + 10, 1e-6);
    EXPECT_NE(std::find(expected.amounts.begin(), expected.amounts.end(), q.Total()), expected.amounts.end());

    const std::string pdfText = work + "quote.txt";
    ASSERT_EQ(std::system(("pdftotext -layout '" + work + "quote.pdf' '" + pdfText + "'").c_str()), 0);
    vyn::testing::expectContent("pdf", vyn::testing::readText(pdfText), expected);

    files.erase(std::remove(files.begin(), files.end(), work + "quote.pdf"), files.end());
    const auto opened = vyn::testing::openInOffice(files, work);
    for (const std::string& f : files) {
        SCOPED_TRACE(f);
        vyn::testing::expectContent(f, opened.at(f), expected);
    }
}

}  // namespace
}  // namespace vyn::report
