// report_engine.h - a small banded report engine: a report of bands (title,
// page header, group headers and footers, detail, page footer, summary) holding
// objects positioned in millimetres, run over a data pipeline in two passes so
// that the page count is known, giving a TReportDocument.
//
//   TReport r;  r.SetPipeline(&lines);
//   auto& g = r.AddGroup("Group");  g.Header.AddLabel("Name", ...);
//   r.Detail.AddDBText("PartNo", "PartNo", 31.75, 0.5, 29.1, font);
//   TReportDocument doc = r.Generate();
//
// Events may change objects' visibility, position and text and bands'
// visibility and height; every such change is undone at the start of each pass.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <report/report_page.h>

namespace vyn::report {

class TTextMeasure;

/// The records a report runs over. Field values are read as text.
class TReportPipeline {
public:
    virtual ~TReportPipeline() = default;
    virtual void First() = 0;
    virtual void Next() = 0;
    virtual bool Eof() const = 0;
    /// The current record's position, to come back to (keep-together).
    virtual int Bookmark() const = 0;
    virtual void GotoBookmark(int bookmark) = 0;
    /// The current record's value of `field` as text.
    virtual QString FieldText(const std::string& field) = 0;

    /// Told after the engine moved the pipeline: to the first record, to the
    /// next one, and when a move went past the last record.
    std::function<void()> OnFirst, OnNext, OnLastRecord;
};

enum class TObjectKind {
    okLabel,       // Text
    okDBText,      // the DataField's value, one line
    okMemo,        // Text, several lines
    okDBMemo,      // the DataField's value, several lines
    okLine,        // a horizontal rule of Width
    okPageNumber,  // Text is the display format: the first "0" becomes the page number
    okPageCount,   // the same with the number of pages
};

class TReportObject {
public:
    TReportObject(TObjectKind kind, QString name) : Kind(kind), Name(std::move(name)) {}

    TObjectKind Kind;
    QString Name;
    double Left = 0, Top = 0;
    /// 0: as wide as the text (labels and data texts only).
    double Width = 0;
    /// 0: one line of the font.
    double Height = 0;
    TReportFont Font;
    TTextAlign Align = TTextAlign::taLeft;
    bool Visible = true;
    /// Memos: the object grows to hold every line, and its band with it.
    bool Stretch = false;
    /// Memos: lines break between words to fit Width.
    bool WordWrap = true;
    QString Text;
    std::string DataField;
    /// Data fields of another pipeline than the report's.
    TReportPipeline* Pipeline = nullptr;
    double LineWeight = 0.53;  // mm: two pixels on a 96 dpi screen
    /// Rewrites the text just before it is printed.
    std::function<void(QString& text)> OnGetText;

    bool isText() const { return Kind != TObjectKind::okLine; }
    bool isMemo() const { return Kind == TObjectKind::okMemo || Kind == TObjectKind::okDBMemo; }
};

enum class TBandKind { bkTitle, bkHeader, bkGroupHeader, bkDetail, bkGroupFooter, bkFooter, bkSummary };

class TReportBand {
public:
    explicit TReportBand(TBandKind kind) : Kind(kind) {}

    TBandKind Kind;
    double Height = 0;  // mm
    bool Visible = true;
    /// Grows to hold its stretched memos.
    bool DynamicHeight = false;
    std::vector<std::unique_ptr<TReportObject>> Objects;
    std::function<void()> BeforePrint, AfterPrint;

    TReportObject& Add(TObjectKind kind, const QString& name, double left, double top, double width,
                       const TReportFont& font);
    TReportObject& AddLabel(const QString& name, const QString& text, double left, double top,
                            const TReportFont& font, double width = 0);
    TReportObject& AddDBText(const QString& name, const std::string& field, double left, double top, double width,
                             const TReportFont& font);
    TReportObject& AddLine(const QString& name, double left, double top, double width, double weight);
    /// Null when absent.
    TReportObject* Find(const QString& name) const;
};

class TReportGroup {
public:
    explicit TReportGroup(std::string breakField) : BreakField(std::move(breakField)) {}

    std::string BreakField;
    /// A group that would run over a page break starts on a new page instead
    /// (unless it already starts at the top of one).
    bool KeepTogether = false;
    TReportBand Header{TBandKind::bkGroupHeader};
    TReportBand Footer{TBandKind::bkGroupFooter};
    /// (value) the break field's value of the group that starts.
    std::function<void(const QString&)> OnGroupBreak;
};

class TReport {
public:
    TReport();
    ~TReport();
    TReport(const TReport&) = delete;
    TReport& operator=(const TReport&) = delete;

    QString Name = "Report";
    QString PaperName = "Letter";
    QSizeF PaperSize{215.9, 279.4};
    double Margin = 6.35;
    /// 1 or 2; with 2 the first pass only counts the pages.
    int Passes = 2;

    TReportBand Title{TBandKind::bkTitle};
    TReportBand Header{TBandKind::bkHeader};
    TReportBand Detail{TBandKind::bkDetail};
    TReportBand Footer{TBandKind::bkFooter};
    TReportBand Summary{TBandKind::bkSummary};

    void SetPipeline(TReportPipeline* pipeline) { pipeline_ = pipeline; }
    TReportPipeline* Pipeline() const { return pipeline_; }
    /// Groups nest in the order added, the first outermost.
    TReportGroup& AddGroup(const std::string& breakField);
    int GroupCount() const { return static_cast<int>(groups_.size()); }
    TReportGroup& Group(int index) const { return *groups_.at(static_cast<std::size_t>(index)); }
    /// Every band, pages and groups included.
    std::vector<TReportBand*> Bands();

    /// (pass) at the start of each pass, after the objects were reset.
    std::function<void(int pass)> OnStartPass;
    /// At the start of each pass, after OnStartPass.
    std::function<void()> BeforePrint;
    /// After each page of the last pass is complete (page number from 1).
    std::function<void(int page)> OnPageComplete;

    /// Runs the passes and answers the pages. Raises when no pipeline is set.
    TReportDocument Generate();
    bool Generating() const { return generating_; }
    /// The page count of the last completed pass (0 before the first).
    int PageCount() const { return pageCount_; }

private:
    class Run;
    friend class Run;

    TReportPipeline* pipeline_ = nullptr;
    std::vector<std::unique_ptr<TReportGroup>> groups_;
    std::unique_ptr<TTextMeasure> measure_;
    bool generating_ = false;
    int pageCount_ = 0;
};

/// The display format with its first "0" replaced by `number` ("Page: 0" -> "Page: 3").
QString formatNumber(const QString& displayFormat, int number);

}  // namespace vyn::report
