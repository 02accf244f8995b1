// quotation_report_test.cpp - the printed quotation on the sample data
// container: the report copy's groups and totals, the group rules of the
// layout, paper sizes and page numbers, read from the generated page list.
#include <gtest/gtest.h>

#include <report/quotation_preview.h>
#include <report/quotation_report.h>
#include <report/report_fonts.h>

#include <datasets/attach_dataset.h>
#include <datasets/quote_dataset.h>
#include <lom/quote_list.h>
#include <lom/sales_contact.h>

#include "container/sample_app.h"
#include "report/page_helpers.h"

namespace vyn::report {
namespace {

using testing::runsOf;

// Left offset added to every expected horizontal position; positions share the units of the A4
// paper size, 210 by 297.
constexpr double kMargin = 6.35;
// Tolerance for position comparisons, and also for deciding that two runs share a row because
// their tops are equal.
constexpr double kEps = 1e-6;

// Each test starts from an emptied working quotation with fixed customer and seller values, which
// the header and terms tests read back.
class QuotationReportTest : public vyn::testing::SampleContainerSuite {
protected:
    // The working dataset is closed before its list is cleared and refilled; the preview test
    // later expects it reopened at its first record after a paper change.
    void SetUp() override {
        working().Close();
        working().QuoteList().Clear();
        working().QuoteList().SetDescription("Earth station for Springfield");
        TContactInformation& c = working().QuoteList().ContactInfo();
        c.CompanyName = "Customer Inc";
        c.Address1 = "1 Main Street";
        c.City = "Springfield";
        c.State = "IL";
        c.ZipCode = "62701";
        c.Contact = "Jo Buyer";
        c.Phone = "555-0100";
        c.Fax = "555-0101";
        // The seller comes from the container's sales contact information, not from the quotation;
        // the header test expects these two values in the account manager lines.
        TSalesContact& seller = *container_->SalesContactInformation()->SalesContact();
        seller.Contact = "Pat Seller";
        seller.Title = "Regional Manager";
    }

    // The working quotation, which printing must leave unchanged in order, groups and prices.
    TQuoteDataset& working() { return *container_->QuoteDataset(); }

    // Appends a line to the working quotation; an empty desc becomes "Description of" plus the
    // part number, and main sets the line's main mark, which decides how a system group prints.
    TLOMQuoteEntry* add(const std::string& part, const std::string& group, int quantity, double price,
                        bool main = false, const std::string& desc = "") {
        TLOMQuoteEntry* e = working().QuoteList().AddNew();
        e->SetPartNo(part);
        e->SetDesc(desc.empty() ? "Description of " + part : desc);
        e->SetGroup(group);
        e->SetQuantity(quantity);
        e->SetPrice(price);
        e->SetMain(main);
        return e;
    }

    // A fresh report over four sources: the working quotation, the report dataset that receives
    // the sorted copy, the contact dataset looked up by name, and the sales contact information.
    std::unique_ptr<TQuotationReport> makeReport() {
        return std::make_unique<TQuotationReport>(TQuotationReport::Sources{
            container_->QuoteDataset(), container_->ReportDataset(),
            container_->component<TDataSet>("ContactInfoDataset"), container_->SalesContactInformation()});
    }

    // Prepare runs before Generate; tests read Groups and Total after it, and later call Generate
    // alone to lay the same prepared data out again under another paper size.
    TReportDocument print(TQuotationReport& q) {
        q.Prepare();
        return q.Generate();
    }

    // The run of `object` on the same line as the part number `part` (null when none).
    static const TTextRun* onRowOf(const TReportDocument& doc, const QString& part, const QString& object) {
        // A row is found through its PartNo run; a run belongs to it only when it lies on the same
        // page and its top matches within kEps, and the first match wins, so a wrapped
        // description's later lines never match.
        for (const TReportPage& p : doc.Pages)
            for (const TTextRun* pn : runsOf(p, "PartNo"))
                if (pn->Text == part)
                    for (const TTextRun* r : runsOf(p, object))
                        if (std::abs(r->Box.top() - pn->Box.top()) < kEps) return r;
        // Null lets a test assert that an object is absent from a row.
        return nullptr;
    }

    // Keeps the runs' order, so comparing lists checks both contents and order.
    static QStringList texts(const std::vector<const TTextRun*>& runs) {
        QStringList out;
        for (const TTextRun* r : runs) out << r->Text;
        return out;
    }
};

TEST_F(QuotationReportTest, StandardOptionsAndSparesPrintUnderOneHeadingOutsideTheTotal) {
    add("ANT-1", "Antenna", 1, 1000, true);
    add("SO-1", "Standard Options", 2, 50);
    add("SP-1", "standard spares", 1, 30);
    auto q = makeReport();
    const TReportDocument doc = print(*q);

    // Standard Options and the lower-case standard spares merge into one group named once, after
    // Antenna; the total 1000 leaves out their 2 × 50 + 30.
    EXPECT_EQ(q->Groups(), (std::vector<std::string>{"Antenna", "Standard Options and Spares"}));
    EXPECT_DOUBLE_EQ(q->Total(), 1000);
    // Only the merged group prints a heading; the antenna group has none.
    EXPECT_EQ(texts(runsOf(doc, "GroupName")), QStringList{"Standard Options and Spares"});
    EXPECT_EQ(onRowOf(doc, "SO-1", "UnitPrice")->Text, "$50.00");
    // Line totals still print as quantity times price, 2 × 50 = 100, although the group stays
    // outside the total.
    EXPECT_EQ(onRowOf(doc, "SO-1", "LineTotal")->Text, "$100.00");
    EXPECT_EQ(onRowOf(doc, "SP-1", "LineTotal")->Text, "$30.00");
    EXPECT_EQ(onRowOf(doc, "SO-1", "GroupNumber")->Text, "2.0");
    // A group number prints only on a group's first line, so the second merged line has none.
    EXPECT_EQ(onRowOf(doc, "SP-1", "GroupNumber"), nullptr);  // only on a group's first line
    EXPECT_EQ(onRowOf(doc, "ANT-1", "GroupNumber")->Text, "1.0");
    // The total is formatted with a thousands separator.
    EXPECT_EQ(texts(runsOf(doc, "Total")), QStringList{"$1,000.00"});
}

TEST_F(QuotationReportTest, ASystemGroupWithoutMainMarkPrintsItsSumOnTheFirstLineAndBulletsTheRest) {
    add("A1", "Antenna", 1, 100);
    add("A2", "Antenna", 2, 20);
    add("A3", "ANTENNA", 1, 5);
    add("F1", "Feeds", 1, 7);  // merged into the antenna group
    auto q = makeReport();
    const TReportDocument doc = print(*q);

    // With no main mark, A1, A2, A3 (case ignored) and the merged Feeds line sum to 100 + 2 × 20 +
    // 5 + 7 = 152.
    EXPECT_DOUBLE_EQ(q->Total(), 152);
    const auto totals = runsOf(doc, "GroupTotal");
    ASSERT_EQ(totals.size(), 1u);
    EXPECT_EQ(totals[0]->Text, "$152.00");
    // The single group total sits on the first line's row, in the same column where line totals
    // stand in custom groups.
    EXPECT_EQ(onRowOf(doc, "A1", "GroupTotal"), totals[0]);
    EXPECT_EQ(totals[0]->Box.left(), kMargin + 174.9);
    // The first line's description starts where the bullets stand; no heading, no prices.
    EXPECT_NEAR(onRowOf(doc, "A1", "Desc")->Box.left(), kMargin + 63.2, kEps);
    // The first line carries no bullet; its description simply starts further left.
    EXPECT_EQ(onRowOf(doc, "A1", "Bullet"), nullptr);
    EXPECT_TRUE(runsOf(doc, "GroupName").empty());
    EXPECT_TRUE(runsOf(doc, "UnitPrice").empty());
    EXPECT_TRUE(runsOf(doc, "LineTotal").empty());
    // Each later line, including the merged F1, gets a middle-dot bullet in Arial, a description
    // 1.9 further right than the first line's, and no group number.
    for (const char* part : {"A2", "A3", "F1"}) {
        const TTextRun* bullet = onRowOf(doc, part, "Bullet");
        ASSERT_NE(bullet, nullptr) << part;
        EXPECT_EQ(bullet->Text, QString(QChar(0x00B7)));
        EXPECT_EQ(bullet->Font.Family, "Arial");
        EXPECT_NEAR(onRowOf(doc, part, "Desc")->Box.left(), kMargin + 65.1, kEps) << part;
        EXPECT_EQ(onRowOf(doc, part, "GroupNumber"), nullptr) << part;
    }
    // Quantities still print although the group shows no prices.
    EXPECT_EQ(onRowOf(doc, "A1", "Quantity")->Text, "1");
    EXPECT_EQ(onRowOf(doc, "A2", "Quantity")->Text, "2");
}

TEST_F(QuotationReportTest, ACustomGroupHasItsHeadingUnitPricesAndLineTotalsAndCountsInTheTotal) {
    add("A1", "Antenna", 1, 100, true);
    add("X1", "Site Extras", 3, 10);
    add("X2", "Site Extras", 4, 2.5);
    add("O1", "Options", 1, 500)->SetOption(true);
    auto q = makeReport();
    const TReportDocument doc = print(*q);

    // Total 140 = the main antenna line's 100 + 3 × 10 + 4 × 2.5; the option line prints its 500
    // but stays outside the total.
    EXPECT_DOUBLE_EQ(q->Total(), 140);
    // Headings follow group order; the antenna group, as a system group, prints none.
    EXPECT_EQ(texts(runsOf(doc, "GroupName")), (QStringList{"Site Extras", "Options"}));
    EXPECT_EQ(onRowOf(doc, "X1", "UnitPrice")->Text, "$10.00");
    EXPECT_EQ(onRowOf(doc, "X2", "UnitPrice")->Text, "$2.50");
    EXPECT_EQ(onRowOf(doc, "X1", "LineTotal")->Text, "$30.00");
    EXPECT_EQ(onRowOf(doc, "X2", "LineTotal")->Text, "$10.00");
    EXPECT_NEAR(onRowOf(doc, "X2", "LineTotal")->Box.left(), kMargin + 174.9, kEps);
    EXPECT_NEAR(onRowOf(doc, "X1", "Desc")->Box.left(), kMargin + 65.1, kEps);
    EXPECT_EQ(onRowOf(doc, "X2", "Bullet"), nullptr);
    // Group numbers count groups in order: antenna 1.0, site extras 2.0, options 3.0.
    EXPECT_EQ(onRowOf(doc, "X1", "GroupNumber")->Text, "2.0");
    EXPECT_EQ(onRowOf(doc, "O1", "GroupNumber")->Text, "3.0");
    EXPECT_EQ(onRowOf(doc, "O1", "UnitPrice")->Text, "$500.00");
    // "Total Cost:" once, after the last line, with its rule.
    const auto label = runsOf(doc, "TotalCostLabel");
    ASSERT_EQ(label.size(), 1u);
    EXPECT_EQ(label[0]->Text, "Total Cost:");
    EXPECT_EQ(texts(runsOf(doc, "Total")), QStringList{"$140.00"});
    // The label must lie below the last line, the option row.
    EXPECT_GT(label[0]->Box.top(), onRowOf(doc, "O1", "PartNo")->Box.top());
    // Rules are counted across all pages by object name, so exactly one total rule may exist.
    int rules = 0;
    for (const TReportPage& p : doc.Pages)
        for (const TLineRun& l : p.Lines) rules += l.Object == "TotalRule";
    EXPECT_EQ(rules, 1);
}

// Even with a single group the label and the total print: 2 × 10 = 20.
TEST_F(QuotationReportTest, AOneGroupQuotationStillPrintsItsTotal) {
    add("X1", "Site Extras", 2, 10);
    auto q = makeReport();
    const TReportDocument doc = print(*q);
    EXPECT_EQ(texts(runsOf(doc, "TotalCostLabel")), QStringList{"Total Cost:"});
    EXPECT_EQ(texts(runsOf(doc, "Total")), QStringList{"$20.00"});
}

TEST_F(QuotationReportTest, OnlyLetterAndA4AreAcceptedAndA4ScalesLeftPositions) {
    add("A1", "Antenna", 1, 100, true);
    add("X1", "Site Extras", 3, 10);
    auto q = makeReport();
    const TReportDocument letter = print(*q);

    // Legal is refused; the paper stays Letter, and regenerating gives the same page count, paper
    // size, boxes and texts page by page.
    EXPECT_FALSE(q->SetPaperName("Legal"));
    EXPECT_EQ(q->PaperName(), "Letter");
    const TReportDocument again = q->Generate();
    ASSERT_EQ(again.Pages.size(), letter.Pages.size());
    EXPECT_EQ(again.PaperSize, letter.PaperSize);
    for (std::size_t i = 0; i < letter.Pages.size(); ++i) {
        ASSERT_EQ(again.Pages[i].Texts.size(), letter.Pages[i].Texts.size());
        for (std::size_t j = 0; j < letter.Pages[i].Texts.size(); ++j) {
            EXPECT_EQ(again.Pages[i].Texts[j].Box, letter.Pages[i].Texts[j].Box);
            EXPECT_EQ(again.Pages[i].Texts[j].Text, letter.Pages[i].Texts[j].Text);
        }
    }

    // Paper names match without regard to case: "a4" is accepted and reported as "A4".
    EXPECT_TRUE(q->SetPaperName("a4"));
    EXPECT_EQ(q->PaperName(), "A4");
    const TReportDocument a4 = q->Generate();
    EXPECT_EQ(a4.PaperName, "A4");
    EXPECT_EQ(a4.PaperSize, QSizeF(210, 297));
    // Left positions scale by the usable width of A4 over that of Letter: (210 − 12.7) / (215.9 −
    // 12.7) = 197.3 / 203.2 ≈ 0.971, while widths keep their size, as the PartNo width of 29.1
    // shows.
    const double scale = (210 - 2 * kMargin) / (215.9 - 2 * kMargin);
    const TTextRun* part = onRowOf(a4, "X1", "PartNo");
    EXPECT_NEAR(part->Box.left(), kMargin + 31.75 * scale, kEps);
    EXPECT_NEAR(part->Box.width(), 29.1, kEps);
    // Moved by the events from the scaled positions too.
    EXPECT_NEAR(onRowOf(a4, "X1", "LineTotal")->Box.left(), kMargin + 174.9 * scale, kEps);
    // Every run must end inside the right margin, allowing an overshoot of at most 0.6.
    for (const TReportPage& p : a4.Pages)
        for (const TTextRun& r : p.Texts) EXPECT_LE(r.Box.right(), 210 - kMargin + 0.6) << r.Object.toStdString();

    // Switching back to Letter restores the unscaled PartNo position 31.75.
    EXPECT_TRUE(q->SetPaperName("LETTER"));
    const TReportDocument back = q->Generate();
    EXPECT_NEAR(onRowOf(back, "X1", "PartNo")->Box.left(), kMargin + 31.75, kEps);
}

TEST_F(QuotationReportTest, PageNumbersAndPageCountAreRightOnEveryPage) {
    add("A1", "Antenna", 1, 100, true);
    // 151 lines in all force at least three pages.
    for (int i = 0; i < 150; ++i) add("X" + std::to_string(i), "Site Extras", 1, 1);
    auto q = makeReport();
    const TReportDocument doc = print(*q);
    const int n = static_cast<int>(doc.Pages.size());
    ASSERT_GE(n, 3);
    for (int i = 0; i < n; ++i) {
        // Both page number runs show the page's own number, and the count shows the final total on
        // every page, the first included.
        EXPECT_EQ(texts(runsOf(doc.Pages[i], "PageNumber")), QStringList{QString("Page: %1").arg(i + 1)});
        EXPECT_EQ(texts(runsOf(doc.Pages[i], "FooterPageNumber")), QStringList{QString("Page: %1").arg(i + 1)});
        EXPECT_EQ(texts(runsOf(doc.Pages[i], "PageCount")), QStringList{QString("of %1").arg(n)});
        // Every page carries the customer and the seller.
        EXPECT_EQ(texts(runsOf(doc.Pages[i], "CompanyName")), QStringList{"Customer Inc"});
    }
    // Each line prints exactly once across all pages, none lost or repeated at a page break.
    EXPECT_EQ(runsOf(doc, "PartNo").size(), 151u);
    // The terms close the last page.
    EXPECT_EQ(runsOf(doc.Pages.back(), "Terms").size(), 5u);
}

TEST_F(QuotationReportTest, ALongDescriptionGrowsItsLineWithoutOverlappingTheNext) {
    std::string longDesc;
    // Forty numbered words are far wider than the description column, so the text must wrap into
    // at least four runs.
    for (int i = 0; i < 40; ++i) longDesc += "weatherproof" + std::to_string(i) + " ";
    add("X1", "Site Extras", 1, 10, false, longDesc);
    add("X2", "Site Extras", 1, 20);
    auto q = makeReport();
    const TReportDocument doc = print(*q);
    const TTextRun* first = onRowOf(doc, "X1", "Desc");
    ASSERT_NE(first, nullptr);
    std::vector<const TTextRun*> lines;
    for (const TTextRun* r : runsOf(doc, "Desc"))
        if (r->Text.startsWith("weatherproof")) lines.push_back(r);
    ASSERT_GE(lines.size(), 4u);
    TTextMeasure m;
    // Each wrapped run, measured with its own font, fits within 79.9.
    for (const TTextRun* r : lines) EXPECT_LE(m.width(r->Font, r->Text), 79.9 + kEps);
    const TTextRun* next = onRowOf(doc, "X2", "PartNo");
    ASSERT_NE(next, nullptr);
    // The next line's part number starts at or below the bottom of the last wrapped run, so the
    // grown row pushes it down.
    EXPECT_GE(next->Box.top(), lines.back()->Box.bottom() - kEps);
}

TEST_F(QuotationReportTest, TheWorkingQuotationIsNeverChanged) {
    add("F1", "Feeds", 1, 7);
    add("A2", "Antenna", 2, 20);
    add("SO-1", "Standard Options", 1, 50);
    add("A1", "Antenna", 1, 100);
    auto q = makeReport();
    print(*q);
    print(*q);  // a second preview starts from the working quotation again
    const TLOMQuoteList& w = working().QuoteList();
    // Two prints leave the working list's count and order as added, unsorted and unmerged.
    ASSERT_EQ(w.Count(), 4);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"F1", "Feeds"}, {"A2", "Antenna"}, {"SO-1", "Standard Options"}, {"A1", "Antenna"}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(w.Items(i)->PartNo(), expected[i].first);
        EXPECT_EQ(w.Items(i)->Group(), expected[i].second);
    }
    // Working prices are kept even for lines the copy zeroes: F1 at 7 and A2 at 20.
    EXPECT_DOUBLE_EQ(w.Items(1)->GetPrice(), 20);
    EXPECT_DOUBLE_EQ(w.Items(0)->GetPrice(), 7);
    // 7 + 2 × 20 + 100 = 147; the standard options line at 50 stays out.
    EXPECT_DOUBLE_EQ(q->Total(), 147);
    // The copy: sorted, merged, the non-main lines' prices zeroed.
    const TLOMQuoteList& copy = container_->ReportDataset()->QuoteList();
    // The copy is sorted with Antenna first and the merged standard group last, and its first line
    // carries the group total 147.
    ASSERT_EQ(copy.Count(), 4);
    EXPECT_EQ(copy.Items(0)->Group(), "Antenna");
    EXPECT_EQ(copy.Items(3)->Group(), "Standard Options and Spares");
    EXPECT_DOUBLE_EQ(copy.Items(0)->GroupTotal(), 147);
}

TEST_F(QuotationReportTest, HeaderFooterAndTermsCarryTheContactsAndTexts) {
    add("X1", "Site Extras", 1, 10);
    auto q = makeReport();
    const TReportDocument doc = print(*q);
    const TReportPage& p = doc.Pages.front();
    // The title line has two blanks after the colon, exactly as expected here.
    EXPECT_EQ(texts(runsOf(p, "AccountManagers")),
              (QStringList{"Account Manager Name : Pat Seller", "Account Manager Title :  Regional Manager"}));
    EXPECT_EQ(texts(runsOf(p, "QuoteMemo")),
              (QStringList{"Earth station for Springfield", "Kerrow Factories",
                           "Subject to Approval by Kerrow Credit Department"}));
    EXPECT_EQ(texts(runsOf(p, "City")), QStringList{"Springfield, IL 62701"});
    EXPECT_EQ(texts(runsOf(p, "AttnLabel")), QStringList{"Attn:"});
    EXPECT_EQ(texts(runsOf(p, "Contact")), QStringList{"Jo Buyer"});
    EXPECT_EQ(texts(runsOf(p, "Phone")), QStringList{"555-0100"});
    EXPECT_EQ(texts(runsOf(p, "Fax")), QStringList{"555-0101"});
    std::string entity;
    container_->SalesContactInformation()->SalesEntity()->AddressText(entity);
    const QStringList entityLines = runsOf(p, "SalesEntity").empty() ? QStringList() : texts(runsOf(p, "SalesEntity"));
    // The entity address text, with CRLF turned into LF, must equal the SalesEntity runs joined
    // line by line.
    EXPECT_EQ(entityLines.join('\n'), QString::fromStdString(entity).replace("\r\n", "\n"));
    const QStringList terms = texts(runsOf(p, "Terms"));
    ASSERT_EQ(terms.size(), 5);
    EXPECT_TRUE(terms[0].startsWith("1.This Quotation is subject"));
    EXPECT_EQ(terms[4], "5. Pricing is valid for thirty (30) days from date of Quotation above.");
    // All five terms print in 7 point.
    for (const TTextRun* r : runsOf(p, "Terms")) EXPECT_EQ(r->Font.PointSize, 7);
}

TEST_F(QuotationReportTest, GroupTableNamesIgnoreCase) {
    struct Case {
        const char* group;
        bool system, known;
    } cases[] = {
        {"Antenna", true, true},         {"antenna mount", true, true},     {"MOTORIZATION", true, true},
        {"Dehydrators", true, true},     {"Antenna Heating", true, true},
        {"IFL Cable and RF Waveguide", true, true},
        {"Feeds", false, true},          {"Standard Options", false, true}, {"Standard Spares", false, true},
        {"Standard Options and Spares", false, true},                       {"Options", false, false},
        {"Site Extras", false, false},
    };
    // Feeds and the standard groups are known but not system groups, Options and Site Extras are
    // neither, and case variants of system names still match.
    for (const Case& c : cases) {
        EXPECT_EQ(isSystemGroup(c.group), c.system) << c.group;
        EXPECT_EQ(isKnownGroup(c.group), c.known) << c.group;
    }
}

// ---- the preview's rules ----

class QuotationPreviewTest : public QuotationReportTest {
protected:
    // The preview is built over the same four sources as the report.
    TQuotationPreview makePreview() {
        return TQuotationPreview({container_->QuoteDataset(), container_->ReportDataset(),
                                  container_->component<TDataSet>("ContactInfoDataset"),
                                  container_->SalesContactInformation()});
    }
    // Messages the sample platform collected, in the order they were shown.
    std::vector<std::string> messages() {
        std::vector<std::string> out;
        for (const auto& m : app_->platform().messages) out.push_back(m.text);
        return out;
    }
    void SetUp() override {
        QuotationReportTest::SetUp();
        app_->platform().messages.clear();
        add("A1", "Antenna", 1, 100, true);
        // 121 lines make generation span several pages, so page callbacks fire while layout is
        // still running.
        for (int i = 0; i < 120; ++i) add("X" + std::to_string(i), "Site Extras", 1, 1);
    }
};

TEST_F(QuotationPreviewTest, ExportIsRefusedWhileThePreviewIsBeingGenerated) {
    TQuotationPreview preview = makePreview();
    std::vector<bool> answers;
    int resets = 0, generated = 0;
    preview.OnResetViewer = [&] { ++resets; };
    preview.OnGenerated = [&] { ++generated; };
    // At page 1, mid generation, export must be refused, and a reentrant Show only resets the
    // viewer: resets come to 2, the outer Show plus this one, while generation finishes once.
    preview.OnPageGenerated = [&](int page) {
        if (page == 1) {
            answers.push_back(preview.CanExport());
            preview.Show();  // entering the tab again meanwhile only resets the viewer
        }
    };
    const int before = app_->platform().processMessagesCalls;
    preview.Show();
    EXPECT_EQ(answers, std::vector<bool>{false});
    // The refused export shows exactly one information message with an OK button.
    EXPECT_EQ(messages(), std::vector<std::string>{"Cannot Export Until Preview Is Complete"});
    EXPECT_EQ(app_->platform().messages[0].type, TMsgDlgType::mtInformation);
    EXPECT_EQ(app_->platform().messages[0].buttons, mbOK);
    EXPECT_EQ(generated, 1);
    EXPECT_EQ(resets, 2);
    // At least three message-pump calls during layout show that events were processed between
    // pages.
    EXPECT_GE(app_->platform().processMessagesCalls - before, 3);  // messages ran while pages were laid out
    // Once generation is complete, export is allowed and no further message appears.
    EXPECT_TRUE(preview.CanExport());
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_GE(preview.Document().Pages.size(), 3u);
}

TEST_F(QuotationPreviewTest, LegalIsRefusedWithTheLayoutUnchanged) {
    TQuotationPreview preview = makePreview();
    std::vector<std::string> status;
    preview.OnPaperStatus = [&](const std::string& s) { status.push_back(s); };
    preview.Show();
    const TReportDocument before = preview.Document();
    EXPECT_FALSE(preview.ApplyPaperName("Legal"));
    EXPECT_EQ(messages(), std::vector<std::string>{"Paper Size 'Legal' Not Supported"});
    // A refused size emits no status, keeps the Letter status text and leaves the page count and
    // the first run's box unchanged.
    EXPECT_TRUE(status.empty());
    EXPECT_EQ(preview.PaperStatusText(), "Paper Size : Letter");
    EXPECT_EQ(preview.Document().Pages.size(), before.Pages.size());
    EXPECT_EQ(preview.Document().Pages[0].Texts[0].Box, before.Pages[0].Texts[0].Box);

    // An accepted size emits its status once, regenerates in A4 and updates the stored size.
    EXPECT_TRUE(preview.ApplyPaperName("A4"));
    EXPECT_EQ(status, std::vector<std::string>{"Paper Size : A4"});
    EXPECT_EQ(preview.Document().PaperName, "A4");
    EXPECT_TRUE(working().Active());  // reopened at its first record
    EXPECT_EQ(working().RecNo(), 1);
    EXPECT_EQ(preview.StoredPaperSize(), "A4");
}

TEST_F(QuotationPreviewTest, TheStoredPaperSizeComesBack) {
    TQuotationPreview preview = makePreview();
    // An empty stored value falls back to Letter.
    preview.RestorePaperSize("");
    EXPECT_EQ(preview.StoredPaperSize(), "Letter");
    // A stored A4 applied before Show makes the first generated document A4-sized.
    preview.RestorePaperSize("A4");
    EXPECT_EQ(preview.PaperStatusText(), "Paper Size : A4");
    preview.Show();
    EXPECT_EQ(preview.Document().PaperSize, QSizeF(210, 297));
}

}  // namespace
}  // namespace vyn::report
