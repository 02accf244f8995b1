// report_engine_test.cpp - the banded engine on a small in-memory pipeline:
// page numbers of two passes, group bands, stretched memos, keep-together and
// the undoing of events' changes.
#include <gtest/gtest.h>

#include <report/report_engine.h>
#include <report/report_fonts.h>

#include "report/page_helpers.h"

#include <map>

namespace vyn::report {
namespace {

using testing::runsOf;

// One record, with the three fields the pipeline serves by name.
struct Row {
    QString Group, Name, Memo;
};

// A pipeline over an in-memory vector. The cursor at_ runs from 0 to the row count, and the row
// count means end of data.
class RowPipeline : public TReportPipeline {
public:
    explicit RowPipeline(std::vector<Row> rows) : rows_(std::move(rows)) {}
    void First() override { at_ = 0; }
    // Next stops at the row count, so Eof stays true and the cursor never walks past the end.
    void Next() override {
        if (at_ < static_cast<int>(rows_.size())) ++at_;
    }
    bool Eof() const override { return at_ >= static_cast<int>(rows_.size()); }
    // A bookmark is just the row index, so GotoBookmark can return the engine to any earlier
    // record.
    int Bookmark() const override { return at_; }
    void GotoBookmark(int b) override { at_ = b; }
    // At end of data the index is clamped to the last row, so bands printed after the data still
    // read the last record. An empty vector gives empty text. Any field other than Group or Name
    // returns the memo.
    QString FieldText(const std::string& field) override {
        if (rows_.empty()) return {};
        const Row& r = rows_[std::min<std::size_t>(at_, rows_.size() - 1)];
        return field == "Group" ? r.Group : field == "Name" ? r.Name : r.Memo;
    }

private:
    std::vector<Row> rows_;
    int at_ = 0;
};

const TReportFont kFont{"Times New Roman", 8};

// A report with a page header (page number and count), a detail with a name
// and a stretched memo, and a page footer.
struct SmallReport {
    // Layout units: header 20, detail 4 (growing with the memo), footer 15. The header's "Page: 0"
    // and "of 0" are templates whose number the engine replaces. The report keeps the address of
    // pipe, so a SmallReport must not be copied or moved.
    explicit SmallReport(std::vector<Row> rows) : pipe(std::move(rows)) {
        r.SetPipeline(&pipe);
        r.Header.Height = 20;
        r.Header.Add(TObjectKind::okPageNumber, "Page", 150, 2, 0, kFont).Text = "Page: 0";
        r.Header.Add(TObjectKind::okPageCount, "Count", 175, 2, 0, kFont).Text = "of 0";
        r.Detail.Height = 4;
        r.Detail.DynamicHeight = true;
        r.Detail.AddDBText("Name", "Name", 0, 0.5, 30, kFont);
        TReportObject& memo = r.Detail.Add(TObjectKind::okDBMemo, "Memo", 40, 0.5, 60, kFont);
        memo.DataField = "Memo";
        memo.Stretch = true;
        r.Footer.Height = 15;
        r.Footer.AddLabel("FooterText", "footer", 0, 2, kFont);
    }
    RowPipeline pipe;
    TReport r;
};

// Builds n rows named "item 0" to "item n-1", all in one group, each with the memo "short".
std::vector<Row> rows(int n, const QString& group = "G") {
    std::vector<Row> out;
    for (int i = 0; i < n; ++i) out.push_back({group, QString("item %1").arg(i), "short"});
    return out;
}

// 200 four-unit records need at least three pages, so page numbering and the page count are
// checked across several pages.
TEST(ReportEngine, PageCountIsRightOnEveryPageOfAManyPageReport) {
    SmallReport s(rows(200));
    const TReportDocument doc = s.r.Generate();
    const int n = static_cast<int>(doc.Pages.size());
    ASSERT_GE(n, 3);
    EXPECT_EQ(s.r.PageCount(), n);
    for (int i = 0; i < n; ++i) {
        const auto page = runsOf(doc.Pages[i], "Page");
        const auto count = runsOf(doc.Pages[i], "Count");
        ASSERT_EQ(page.size(), 1u);
        ASSERT_EQ(count.size(), 1u);
        EXPECT_EQ(page[0]->Text, QString("Page: %1").arg(i + 1));
        EXPECT_EQ(count[0]->Text, QString("of %1").arg(n));
    }
    // Every record printed once, in order, and inside the page between header and footer.
    const auto names = runsOf(doc, "Name");
    ASSERT_EQ(names.size(), 200u);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(names[i]->Text, QString("item %1").arg(i));
    for (const TReportPage& p : doc.Pages) {
        // The footer starts 15 above the bottom margin. Each name must start below the 20-unit
        // header and end, 4 units later, at or above the footer. The 1e-9 allows for
        // floating-point error.
        const double footerTop = doc.PaperSize.height() - doc.Margin - 15;
        for (const TTextRun* run : runsOf(p, "Name")) {
            EXPECT_GE(run->Box.top(), doc.Margin + 20 - 1e-9);
            EXPECT_LE(run->Box.top() + 4, footerTop + 1e-9);
        }
        EXPECT_EQ(runsOf(p, "FooterText").size(), 1u);
    }
}

// The page count is only known after a first pass, so a single pass leaves the "of 0" template
// unchanged.
TEST(ReportEngine, OnePassPrintsNoPageCount) {
    SmallReport s(rows(3));
    s.r.Passes = 1;
    const TReportDocument doc = s.r.Generate();
    EXPECT_EQ(runsOf(doc, "Count")[0]->Text, "of 0");
}

TEST(ReportEngine, AStretchedMemoGrowsItsBandWithoutOverlappingTheNextRecord) {
    std::vector<Row> data = rows(3);
    QString longText;
    for (int i = 0; i < 60; ++i) longText += "word" + QString::number(i) + " ";
    data[1].Memo = longText;
    SmallReport s(data);
    const TReportDocument doc = s.r.Generate();
    ASSERT_EQ(doc.Pages.size(), 1u);
    const auto memo = runsOf(doc, "Memo");
    TTextMeasure m;
    // The long memo broke into several lines, each inside the memo's width.
    std::vector<const TTextRun*> second;
    // Only the second record's memo starts with "word"; the others read "short".
    for (const TTextRun* r : memo)
        if (r->Text.startsWith("word")) second.push_back(r);
    ASSERT_GE(second.size(), 4u);
    for (const TTextRun* r : second) EXPECT_LE(m.width(kFont, r->Text), 60 + 1e-9) << r->Text.toStdString();
    const auto names = runsOf(doc, "Name");
    ASSERT_EQ(names.size(), 3u);
    // The third record's name starts at or below the last line of the grown memo, so the band
    // really grew.
    EXPECT_GE(names[2]->Box.top(), second.back()->Box.bottom() - 1e-9);
    // All the words came through, in order.
    QStringList words;
    for (const TTextRun* r : second) words << r->Text;
    // Joining the lines and collapsing whitespace gives back the original text only if no word was
    // lost or reordered.
    EXPECT_EQ(words.join(' ').simplified(), longText.simplified());
}

// The cases cover an empty string (one empty line), a width just past "abc abc" (one line, the
// third word moves down), CR-LF and LF breaks, and a word wider than the box. That word is cut by
// characters: at the width of "abcd", "abcdefghij" gives "abcd", "efgh" and "ij".
TEST(ReportEngine, WordWrapCases) {
    TTextMeasure m;
    const double w = m.width(kFont, "abc abc");
    struct Case {
        QString text;
        double width;
        QStringList lines;
    } cases[] = {
        {"", 50, {""}},
        {"abc abc", w + 0.01, {"abc abc"}},
        {"abc abc abc", w + 0.01, {"abc abc", "abc"}},
        {"one\r\ntwo\nthree", 100, {"one", "two", "three"}},
        {"abcdefghij", m.width(kFont, "abcd") + 0.01, {"abcd", "efgh", "ij"}},
    };
    for (const Case& c : cases) EXPECT_EQ(m.wrap(kFont, c.text, c.width), c.lines) << c.text.toStdString();
}

TEST(ReportEngine, GroupBandsFollowTheBreakFieldAndFooterSeesTheEnd) {
    std::vector<Row> data = rows(2, "A");
    for (const Row& r : rows(3, "B")) data.push_back(r);
    SmallReport s(data);
    TReportGroup& g = s.r.AddGroup("Group");
    g.Header.Height = 5;
    g.Header.AddDBText("GroupName", "Group", 0, 0, 40, kFont);
    g.Footer.Height = 5;
    TReportObject& footerLabel = g.Footer.AddLabel("End", "", 0, 0, kFont, 40);
    std::vector<QString> breaks;
    bool last = false;
    // The last flag follows the pipeline's OnLastRecord event. The footer's BeforePrint reads it,
    // so only the final group's footer prints "last".
    g.OnGroupBreak = [&](const QString& v) { breaks.push_back(v); };
    s.pipe.OnFirst = [&] { last = false; };
    s.pipe.OnNext = [&] { last = false; };
    s.pipe.OnLastRecord = [&] { last = true; };
    g.Footer.BeforePrint = [&] { footerLabel.Text = last ? "last" : "more"; };
    const TReportDocument doc = s.r.Generate();
    // OnGroupBreak fires on both passes, but the document holds each group header only once.
    EXPECT_EQ(breaks, (std::vector<QString>{"A", "B", "A", "B"}));  // two passes
    const auto heads = runsOf(doc, "GroupName");
    ASSERT_EQ(heads.size(), 2u);
    EXPECT_EQ(heads[0]->Text, "A");
    EXPECT_EQ(heads[1]->Text, "B");
    const auto ends = runsOf(doc, "End");
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[0]->Text, "more");
    EXPECT_EQ(ends[1]->Text, "last");
    // Header of B comes after A's footer, and B's details after its header.
    const auto names = runsOf(doc, "Name");
    EXPECT_GT(heads[1]->Box.top(), ends[0]->Box.top());
    EXPECT_GT(names[2]->Box.top(), heads[1]->Box.top());
}

TEST(ReportEngine, AKeptTogetherGroupStartsOnANewPageRatherThanSplit) {
    // Group A nearly fills the first page; B (10 records) would not fit after it.
    SmallReport probe(rows(1));
    const TReportDocument one = probe.r.Generate();
    const double perRecord = 4;
    // room is the page height less both margins, the 20 header and the 15 footer. Taking 8 records
    // fewer than fit leaves roughly 30 units after A and its 5-unit header. B needs 5 + 10 × 4 =
    // 45, so it cannot fit whole, but a few of its records can.
    const double room = one.PaperSize.height() - 2 * one.Margin - 20 - 15;
    const int fill = static_cast<int>(room / perRecord) - 8;
    std::vector<Row> data = rows(fill, "A");
    for (const Row& r : rows(10, "B")) data.push_back(r);
    // The same data runs once split and once kept together, and both must give two pages.
    for (bool keep : {false, true}) {
        SmallReport s(data);
        TReportGroup& g = s.r.AddGroup("Group");
        g.KeepTogether = keep;
        g.Header.Height = 5;
        g.Header.AddDBText("GroupName", "Group", 0, 0, 40, kFont);
        const TReportDocument doc = s.r.Generate();
        ASSERT_EQ(doc.Pages.size(), 2u);
        ASSERT_EQ(runsOf(doc, "Name").size(), data.size()) << "keep " << keep;
        const auto bOnPage2 = runsOf(doc.Pages[1], "Name");
        if (keep) {
            EXPECT_EQ(bOnPage2.size(), 10u);
            EXPECT_EQ(runsOf(doc.Pages[1], "GroupName").size(), 1u);
        } else {
            EXPECT_GT(bOnPage2.size(), 0u);
            EXPECT_LT(bOnPage2.size(), 10u);
            EXPECT_EQ(runsOf(doc.Pages[0], "GroupName").size(), 2u);
        }
        // The page count is right after starting over.
        EXPECT_EQ(runsOf(doc.Pages[1], "Count")[0]->Text, "of 2");
    }
}

// A group taller than a page cannot be kept together. It is still printed whole, in order,
// starting on a new page.
TEST(ReportEngine, AGroupLongerThanAPageStillPrintsEveryRecordOnce) {
    std::vector<Row> data = rows(5, "A");
    for (const Row& r : rows(150, "B")) data.push_back(r);
    SmallReport s(data);
    TReportGroup& g = s.r.AddGroup("Group");
    g.KeepTogether = true;
    const TReportDocument doc = s.r.Generate();
    const auto names = runsOf(doc, "Name");
    ASSERT_EQ(names.size(), data.size());
    for (std::size_t i = 0; i < data.size(); ++i) EXPECT_EQ(names[i]->Text, data[i].Name);
    EXPECT_EQ(runsOf(doc.Pages[0], "Name").size(), 5u);  // B started on a new page
}

TEST(ReportEngine, ChangesMadeByEventsAreUndoneForEveryPassAndAfterwards) {
    SmallReport s(rows(3));
    TReportObject& name = *s.r.Detail.Find("Name");
    std::map<int, int> visibleAtStart;
    // The visibility recorded at the start of each pass shows whether the engine restored it
    // between passes.
    s.r.OnStartPass = [&](int pass) { visibleAtStart[pass] = name.Visible; };
    // Each detail hides the name after printing, so only the first record shows it.
    s.r.Detail.AfterPrint = [&] {
        name.Visible = false;
        name.Left = 99;
    };
    const TReportDocument doc = s.r.Generate();
    EXPECT_EQ(visibleAtStart[1], 1);
    EXPECT_EQ(visibleAtStart[2], 1);
    // Within a pass, the first detail's AfterPrint hides the name, so only record one shows it.
    EXPECT_EQ(runsOf(doc, "Name").size(), 1u);
    // After Generate, Visible and Left are back to their original values, and a second Generate
    // again prints exactly one name.
    EXPECT_TRUE(name.Visible);
    EXPECT_EQ(name.Left, 0);
    EXPECT_EQ(runsOf(s.r.Generate(), "Name").size(), 1u);
}

// With no records, the report still gives one page with the header, footer and summary, and a page
// count of 1.
TEST(ReportEngine, AnEmptyPipelinePrintsOnePageWithHeaderFooterAndSummary) {
    SmallReport s({});
    s.r.Summary.Height = 5;
    s.r.Summary.AddLabel("Sum", "the end", 0, 0, kFont);
    const TReportDocument doc = s.r.Generate();
    ASSERT_EQ(doc.Pages.size(), 1u);
    EXPECT_EQ(runsOf(doc, "Sum").size(), 1u);
    EXPECT_EQ(runsOf(doc, "Count")[0]->Text, "of 1");
}

TEST(ReportEngine, FontsMapToTheMetricCompatibleFamilies) {
    // Known families map to their metric-compatible Liberation faces, matching case-insensitively,
    // as "arial" shows. An unknown family such as Courier passes through unchanged.
    EXPECT_EQ(reportFontFamily("Times New Roman"), "Liberation Serif");
    EXPECT_EQ(reportFontFamily("arial"), "Liberation Sans");
    EXPECT_EQ(reportFontFamily("Courier"), "Courier");
    // The mapped font is the one measured: Times-metric text is narrower than Arial's.
    TTextMeasure m;
    EXPECT_LT(m.width({"Times New Roman", 10}, "Quotation"), m.width({"Arial", 10}, "Quotation"));
    // The third font field makes the font bold, which measures wider than regular.
    EXPECT_GT(m.width({"Times New Roman", 10, true}, "Quotation"), m.width({"Times New Roman", 10}, "Quotation"));
    // formatNumber puts the given number in place of the template's 0.
    EXPECT_EQ(formatNumber("Page: 0", 12), "Page: 12");
    EXPECT_EQ(formatNumber("of 0", 3), "of 3");
}

}  // namespace
}  // namespace vyn::report
