// quotation_report.h - the printed quotation: the report copy of the working
// quotation (merged and renamed groups, sort, group totals and the quotation
// total) and the quotation's layout on the report engine, with its events.
//
//   TQuotationReport q({container.QuoteDataset(), container.ReportDataset(),
//                       contactInfoDataset, container.SalesContactInformation()});
//   q.Prepare();                         // the working quotation is not changed
//   TReportDocument doc = q.Generate();  // Letter, 6.35 mm margins
//   writePdf(doc, "quote.pdf");
#pragma once

#include <QString>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <report/report_engine.h>

namespace vyn {
class TDataSet;
class TLOMQuoteList;
class TQuoteDataset;
class TSalesContactInformation;
}  // namespace vyn

namespace vyn::report {

class TDataSetPipeline;

/// Groups printed with one group total (ignoring case).
bool isSystemGroup(std::string_view group);
/// Groups whose lines are left out of the loose-line part of the total (ignoring case).
bool isKnownGroup(std::string_view group);

/// "$" and the amount as price text (the system's currency symbol removed).
QString reportPriceText(double amount);

/// On a report copy: every system group's lines summed into its main line
/// (the last marked Main, else the first, whose group total then starts at
/// its own amount), the other lines' prices zeroed; answers the quotation
/// total: the system groups' totals plus every line outside the known groups
/// and "Options".
double computeGroupTotals(TLOMQuoteList& copy);

/// The sales entity's address lines for the header.
std::string salesEntityText(const TSalesContactInformation& sales);

/// The paper names the report can be scaled to: "Letter" and "A4" (ignoring
/// case). Answers the canonical name, or "" for any other paper.
QString supportedPaperName(const QString& name);

class TQuotationReport {
public:
    struct Sources {
        /// The working quotation; only read.
        TQuoteDataset* Working = nullptr;
        /// Receives the report copy.
        TQuoteDataset* Report = nullptr;
        /// The customer block's dataset over the report copy's contact.
        TDataSet* ContactInfo = nullptr;
        TSalesContactInformation* Sales = nullptr;
    };

    explicit TQuotationReport(const Sources& sources);
    ~TQuotationReport();
    TQuotationReport(const TQuotationReport&) = delete;
    TQuotationReport& operator=(const TQuotationReport&) = delete;

    /// Fills the sales entity block, copies the working quotation into the
    /// report dataset, renames "Standard Options"/"Standard Spares" to
    /// "Standard Options and Spares" and "Feeds" to "Antenna", sorts, computes
    /// the totals, reopens the contact dataset and lists the distinct groups.
    void Prepare();
    /// Lays the report copy out (two passes).
    TReportDocument Generate();
    bool Generating() const { return report_->Generating(); }

    /// "Letter" or "A4" (ignoring case): rescales the left positions (widths
    /// are kept) and answers true; any other name changes nothing and answers false.
    bool SetPaperName(const QString& name);
    QString PaperName() const { return report_->PaperName; }

    TReport& Report() const { return *report_; }
    /// The quotation total printed under "Total Cost:".
    double Total() const { return total_; }
    /// The report copy's groups in the order of their first line.
    const std::vector<std::string>& Groups() const { return groups_; }

private:
    void build();
    void wireEvents();
    double designLeft(const TReportObject* o) const;
    double fieldFloat(const char* field) const;

    Sources src_;
    std::unique_ptr<TReport> report_;
    std::unique_ptr<TDataSetPipeline> quotePipeline_;
    std::unique_ptr<TDataSetPipeline> contactPipeline_;
    double total_ = 0;
    std::vector<std::string> groups_;
    QString currentGroup_;
    bool lastRecord_ = false;
    double scale_ = 1.0;
    QString managerTemplates_[2];
    double footerDesignHeight_ = 0;
    // The objects the events move and show.
    TReportObject *bullet_ = nullptr, *desc_ = nullptr, *unitPrice_ = nullptr, *lineTotal_ = nullptr,
                  *groupTotal_ = nullptr, *groupNumber_ = nullptr, *rule_ = nullptr, *totalCost_ = nullptr,
                  *totalLabel_ = nullptr, *managers_ = nullptr, *quoteMemo_ = nullptr, *salesEntity_ = nullptr,
                  *terms_ = nullptr;
    TReportGroup* group_ = nullptr;
    // Left positions on Letter, scaled for other papers.
    std::vector<std::pair<TReportObject*, double>> letterLefts_;
};

}  // namespace vyn::report
