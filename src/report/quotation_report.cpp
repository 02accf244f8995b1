// quotation_report.cpp - the quotation's report copy, layout and events.
#include <report/quotation_report.h>

#include <report/dataset_pipeline.h>

#include <datasets/dataset.h>
#include <datasets/quote_dataset.h>
#include <framework/base/format.h>
#include <framework/base/text.h>
#include <lom/currency.h>
#include <lom/quote_list.h>
#include <lom/sales_contact.h>
#include <planner/planner_controller.h>

#include <QStringList>

#include <algorithm>
#include <array>

namespace vyn::report {

namespace {

namespace qg = quote_groups;

// Each of these groups prints one total on a single main line instead of a price on every line.
constexpr std::array<const char*, 6> kSystemGroups = {qg::kAntenna,   qg::kAntennaMount,    qg::kMotorization,
                                                      qg::kDehydrators, qg::kAntennaHeating, qg::kIFL};
// Lines in these groups are not added one by one to the grand total in computeGroupTotals. Only
// the system groups among them contribute, through their group totals.
constexpr std::array<const char*, 10> kKnownGroups = {
    qg::kAntenna,         qg::kFeeds,           qg::kMotorization, qg::kAntennaMount, qg::kAntennaHeating,
    qg::kStandardOptions, qg::kStandardSpares,  qg::kIFL,          qg::kDehydrators,  qg::kStandardOptionsAndSpares};

// Paper sizes in millimetres; Letter is 8.5 × 11 inches.
constexpr double kLetterWidth = 215.9, kLetterHeight = 279.4;
constexpr double kA4Width = 210.0, kA4Height = 297.0;
// A quarter-inch margin; it is also the design paper's margin that SetPaperName scales against.
constexpr double kMargin = 6.35;
// The extra group-footer height used when the total line is shown.
constexpr double kQuarterInch = 6.35;

const TReportFont kTimes9{"Times New Roman", 9};
const TReportFont kTimes8{"Times New Roman", 8};
const TReportFont kTimes7{"Times New Roman", 7};
const TReportFont kTimes10Bold{"Times New Roman", 10, true};
const TReportFont kArial8Bold{"Arial", 8, true};

// Templates whose %0s is filled by Format in BeforePrint with the sales contact's name and title.
const char* const kManagerName = "Account Manager Name : %0s";
const char* const kManagerTitle = "Account Manager Title :  %0s";

const char* const kTerms[] = {
    "1.This Quotation is subject to the Terms and Conditions of Sale on the Reverse Hereof,as well as those "
    "outlined in Bulletin 5325B (10/97)",
    "2. Prices stated above do not include Freight or Taxes.  Freight charges and applicable Taxes will be "
    "prepaid and billed at actual costs.",
    "3. Options/Upgrades may not be possible after installation.  All Options/Upgrades must be specified at "
    "time of initial order.",
    "4. Prices shown do not include installation.  Contact your Kerrow Representative for installation pricing.",
    "5. Pricing is valid for thirty (30) days from date of Quotation above.",
};

// Matches group names with SameText, so letter case does not matter.
template <std::size_t N>
bool inTable(const std::array<const char*, N>& table, std::string_view group) {
    for (const char* name : table)
        if (SameText(name, group)) return true;
    return false;
}

}  // namespace

bool isSystemGroup(std::string_view group) { return inTable(kSystemGroups, group); }
bool isKnownGroup(std::string_view group) { return inTable(kKnownGroups, group); }

// Prefixes the dollar sign to PriceToText's text after it passes through reportText.
QString reportPriceText(double amount) { return "$" + reportText(PriceToText(amount)); }

// Mutates the report's copy of the list: each system group's amounts are gathered on one main
// line. For example, Antenna lines extended at 100, 50 and 20 with no main line make the first
// line the main one, with a group total of 170. The other two lines get zero prices, and 170 goes
// to the grand total.
double computeGroupTotals(TLOMQuoteList& copy) {
    double total = 0;
    for (const char* system : kSystemGroups) {
        std::vector<TLOMQuoteEntry*> lines;
        for (int i = 0; i < copy.Count(); ++i)
            if (TLOMQuoteEntry* e = copy.Items(i); e && SameText(e->Group(), system)) lines.push_back(e);
        if (lines.empty()) continue;
        TLOMQuoteEntry* main = nullptr;
        // If several lines are marked main, the last one wins. A marked main line keeps its
        // existing GroupTotal as the starting value.
        for (TLOMQuoteEntry* e : lines)
            if (e->Main()) main = e;
        if (!main) {
            main = lines.front();
            main->SetGroupTotal(main->Extended());
        }
        for (TLOMQuoteEntry* e : lines) {
            if (e == main) continue;
            // Extended is read before the prices are zeroed; in the other order the line would add
            // nothing to the group total.
            main->SetGroupTotal(main->GroupTotal() + e->Extended());
            // The line prints without a price: its amount is in the main line's total.
            e->SetPrice(0);
            e->SetPricePerFoot(0);
            e->SetBaseCablePrice(0);
        }
        total += main->GroupTotal();
    }
    // Lines outside every known group are added individually. Options lines and the non-system
    // known groups add nothing to the grand total.
    for (int i = 0; i < copy.Count(); ++i) {
        TLOMQuoteEntry* e = copy.Items(i);
        if (!e) continue;
        const std::string group = e->Group();
        if (!isKnownGroup(group) && !SameText(group, qg::kOptions)) total += e->Extended();
    }
    return total;
}

std::string salesEntityText(const TSalesContactInformation& sales) {
    std::string text;
    // Empty when the contact has no sales entity.
    if (sales.SalesEntity()) sales.SalesEntity()->AddressText(text);
    return text;
}

// Returns the canonical spelling ("Letter" or "A4") for a match in any letter case, and an empty
// string for any other name.
QString supportedPaperName(const QString& name) {
    if (name.compare("Letter", Qt::CaseInsensitive) == 0) return "Letter";
    if (name.compare("A4", Qt::CaseInsensitive) == 0) return "A4";
    return {};
}

// ---- the report ----

TQuotationReport::TQuotationReport(const Sources& sources)
    : src_(sources), report_(std::make_unique<TReport>()) {
    // The pipelines must exist before build(), which attaches them to the report and to the
    // contact fields.
    quotePipeline_ = std::make_unique<TDataSetPipeline>(src_.Report);
    contactPipeline_ = std::make_unique<TDataSetPipeline>(src_.ContactInfo);
    build();
    wireEvents();
}

TQuotationReport::~TQuotationReport() = default;

void TQuotationReport::build() {
    TReport& r = *report_;
    r.Name = "Report";
    r.PaperName = "Letter";
    r.PaperSize = QSizeF(kLetterWidth, kLetterHeight);
    r.Margin = kMargin;
    // The report is laid out in two passes.
    r.Passes = 2;
    r.SetPipeline(quotePipeline_.get());
    r.Title.Visible = false;

    // Page header: the seller at the right, the customer at the left, the page
    // number and the quotation's memo.
    TReportBand& h = r.Header;
    h.Height = 43.7;
    h.DynamicHeight = true;
    // Kept so that Prepare can fill it with the sales entity's address.
    salesEntity_ = &h.Add(TObjectKind::okMemo, "SalesEntity", 146.1, 0.8, 44.2, kTimes9);
    salesEntity_->Stretch = true;
    const std::pair<const char*, double> customer[] = {
        {"CompanyName", 4.0}, {"Address1", 8.0}, {"Address2", 12.0}, {"City", 16.0}, {"Country", 20.0}};
    for (const auto& [field, top] : customer) {
        TReportObject& o = h.AddDBText(field, field, 5.0, top, 100.0, kTimes9);
        o.Pipeline = contactPipeline_.get();
    }
    // "City, State ZipCode" on one line of the block.
    h.Find("City")->OnGetText = [this](QString& text) {
        // Joins City, State and ZipCode: "Town", "ST" and "12345" give "Town, ST 12345". An empty
        // city with a state gives "ST 12345". All three empty give an empty line.
        const QString state = contactPipeline_->FieldText("State");
        const QString zip = contactPipeline_->FieldText("ZipCode");
        QString line = text.trimmed();
        if (!line.isEmpty() && !state.isEmpty()) line += ",";
        if (!state.isEmpty()) line += (line.isEmpty() ? "" : " ") + state;
        if (!zip.isEmpty()) line += (line.isEmpty() ? "" : " ") + zip;
        text = line;
    };
    h.AddLabel("AttnLabel", "Attn:", 5.0, 30.2, kTimes9);
    h.AddDBText("Contact", "Contact", 16.5, 30.2, 95.0, kTimes9).Pipeline = contactPipeline_.get();
    h.AddLabel("PhoneLabel", "Phone:", 5.0, 34.7, kTimes9);
    h.AddDBText("Phone", "Phone", 16.5, 34.7, 80.0, kTimes9).Pipeline = contactPipeline_.get();
    h.AddLabel("FaxLabel", "Fax:", 15.1, 38.9, kTimes9);
    h.AddDBText("Fax", "Fax", 22.6, 38.9, 80.0, kTimes9).Pipeline = contactPipeline_.get();
    h.Add(TObjectKind::okPageNumber, "PageNumber", 165.1, 24.1, 0, kTimes9).Text = "Page: 0";
    h.Add(TObjectKind::okPageCount, "PageCount", 180.4, 24.3, 0, kTimes9).Text = "of 0";
    quoteMemo_ = &h.Add(TObjectKind::okMemo, "QuoteMemo", 116.7, 31.75, 78.1, kTimes9);
    quoteMemo_->Stretch = true;
    // The empty first line is a placeholder; BeforePrint replaces it with the quote list's
    // description.
    quoteMemo_->Text = "\nKerrow Factories\nSubject to Approval by Kerrow Credit Department";

    // One group per quotation group, kept on one page where it fits.
    group_ = &r.AddGroup("Group");
    // A group is kept on one page where it fits.
    group_->KeepTogether = true;
    group_->Header.Height = 6.0;
    group_->Header.AddDBText("GroupName", "Group", 51.1, 1.0, 0, kTimes10Bold);

    TReportBand& d = r.Detail;
    d.Height = 4.2;
    d.DynamicHeight = true;
    // Its text comes from OnGetText below; the detail band's AfterPrint hides it after the first
    // line of each group.
    groupNumber_ = &d.AddLabel("GroupNumber", "", 1.9, 0.5, kTimes8, 10.8);
    TReportObject& quantity = d.AddDBText("Quantity", "Quantity", 15.3, 0.5, 13.5, kTimes8);
    quantity.Align = TTextAlign::taCenter;
    TReportObject& partNo = d.Add(TObjectKind::okDBMemo, "PartNo", 31.75, 0.5, 29.1, kTimes8);
    partNo.DataField = "PartNo";
    partNo.Stretch = true;
    // A middle dot. For system groups its design position becomes the description's left edge on a
    // group's first line.
    bullet_ = &d.AddLabel("Bullet", QString(QChar(0x00B7)), 63.2, 0.5, kArial8Bold);
    desc_ = &d.Add(TObjectKind::okDBMemo, "Desc", 65.1, 0.5, 79.9, kTimes8);
    desc_->DataField = "Desc";
    desc_->Stretch = true;
    unitPrice_ = &d.AddDBText("UnitPrice", "Price", 147.6, 0.5, 21.2, kTimes8);
    // Sits at the unit price's position hidden. For non-system groups the group header moves it
    // into the group-total column and shows it.
    lineTotal_ = &d.AddDBText("LineTotal", "Total", 147.6, 0.5, 21.2, kTimes8);
    lineTotal_->Visible = false;
    groupTotal_ = &d.AddDBText("GroupTotal", "GroupTotal", 174.9, 0.5, 22.5, kTimes8);
    for (TReportObject* price : {unitPrice_, lineTotal_, groupTotal_}) {
        price->Align = TTextAlign::taRight;
        const std::string field = price->DataField;
        // The field name is captured by value because `price` changes on each pass of the loop.
        price->OnGetText = [this, field](QString& text) { text = reportPriceText(fieldFloat(field.c_str())); };
    }

    TReportBand& gf = group_->Footer;
    gf.Height = 6.6;
    // Remembered so the footer's height is recomputed from the design value each time and does not
    // grow from group to group.
    footerDesignHeight_ = gf.Height;
    rule_ = &gf.AddLine("TotalRule", 159.0, 0.8, 40.2, 0.53);
    rule_->Visible = false;
    totalCost_ = &gf.AddLabel("TotalCostLabel", "Total Cost:", 136.3, 2.0, kTimes9);
    totalCost_->Visible = false;
    totalLabel_ = &gf.AddLabel("Total", "Total", 174.9, 2.0, kTimes8, 22.5);
    totalLabel_->Align = TTextAlign::taRight;
    totalLabel_->Visible = false;

    TReportBand& f = r.Footer;
    f.Height = 16.9;
    managers_ = &f.Add(TObjectKind::okMemo, "AccountManagers", 3.2, 2.0, 80.7, kTimes8);
    managers_->Text = QString(kManagerName) + "\n" + kManagerTitle;
    f.Add(TObjectKind::okPageNumber, "FooterPageNumber", 98.4, 2.0, 0, kTimes9).Text = "Page: 0";

    TReportBand& s = r.Summary;
    s.Height = 8.0;
    s.DynamicHeight = true;
    // Sized for Letter; SetPaperName widens or narrows it to the chosen paper's printable width.
    terms_ = &s.Add(TObjectKind::okMemo, "Terms", 0, 4.0, kLetterWidth - 2 * kMargin, kTimes7);
    TReportObject& terms = *terms_;
    terms.Stretch = true;
    for (const char* line : kTerms) terms.Text += (terms.Text.isEmpty() ? "" : "\n") + QString(line);

    // The account-manager templates come from the footer memo as designed.
    const QStringList templates = managers_->Text.split('\n');
    managerTemplates_[0] = templates.value(0);
    managerTemplates_[1] = templates.value(1);

    // Records every object's left edge on Letter, after all objects exist, so that rescaling
    // always starts from the design positions.
    for (TReportBand* band : r.Bands())
        for (const auto& o : band->Objects) letterLefts_.emplace_back(o.get(), o->Left);
}

// The object's Letter position times the current paper scale. An object not recorded keeps its
// current Left.
double TQuotationReport::designLeft(const TReportObject* o) const {
    for (const auto& [object, left] : letterLefts_)
        if (object == o) return left * scale_;
    return o->Left;
}

double TQuotationReport::fieldFloat(const char* field) const { return quotePipeline_->FieldFloat(field); }

void TQuotationReport::wireEvents() {
    TReport& r = *report_;
    TReportPipeline& pipe = *quotePipeline_;
    // lastRecord_ is set only by the pipeline's last-record event and cleared on every move and at
    // each pass start.
    pipe.OnFirst = [this] { lastRecord_ = false; };
    pipe.OnNext = [this] { lastRecord_ = false; };
    pipe.OnLastRecord = [this] { lastRecord_ = true; };
    r.OnStartPass = [this](int) { lastRecord_ = false; };

    // Refilled before each generation from the current sales contact and quote list. A missing
    // contact gives empty name and title.
    r.BeforePrint = [this] {
        const TSalesContact* contact = src_.Sales ? src_.Sales->SalesContact() : nullptr;
        const std::string name = contact ? contact->Contact : std::string();
        const std::string title = contact ? contact->Title : std::string();
        managers_->Text = reportText(Format(managerTemplates_[0].toStdString(), {name})) + "\n" +
                          reportText(Format(managerTemplates_[1].toStdString(), {title}));
        QStringList memo = quoteMemo_->Text.split('\n');
        // split always yields at least one element, so the first line exists even if the memo text
        // is empty.
        memo[0] = reportText(src_.Report->QuoteList().Description());
        quoteMemo_->Text = memo.join('\n');
    };

    group_->OnGroupBreak = [this](const QString& value) { currentGroup_ = value; };

    // System groups hide their heading and unit price, show the group total, and start the
    // description at the bullet's position. Other groups show the heading and unit price, and show
    // the line total in the group-total column.
    group_->Header.BeforePrint = [this] {
        if (isSystemGroup(currentGroup_.toStdString())) {
            groupTotal_->Visible = true;
            unitPrice_->Visible = false;
            group_->Header.Visible = false;
            desc_->Left = designLeft(bullet_);
            bullet_->Visible = false;
            lineTotal_->Visible = false;
        } else {
            unitPrice_->Visible = true;
            group_->Header.Visible = true;
            desc_->Left = designLeft(desc_);
            bullet_->Visible = false;
            lineTotal_->Left = designLeft(groupTotal_);
            lineTotal_->Visible = true;
            groupTotal_->Visible = false;
        }
        groupNumber_->Visible = true;
    };

    // The number is the group's 1-based place in groups_, formatted as "%0d.0": the third distinct
    // group prints "3.0". A group not found prints "0.0".
    groupNumber_->OnGetText = [this](QString& text) {
        int position = 0;
        for (std::size_t i = 0; i < groups_.size(); ++i)
            if (reportText(groups_[i]) == currentGroup_) {
                position = static_cast<int>(i) + 1;
                break;
            }
        text = reportText(Format("%0d.0", {position}));
    };

    // After the first line of a group, the number and group total are hidden. In system groups,
    // later lines return the description to its own position and show the bullet.
    r.Detail.AfterPrint = [this] {
        if (isSystemGroup(currentGroup_.toStdString())) {
            desc_->Left = designLeft(desc_);
            bullet_->Visible = true;
        }
        groupTotal_->Visible = false;
        groupNumber_->Visible = false;
    };

    // On the last record, the total and rule flip from their current visibility. Otherwise they
    // show only for the group spelt exactly "Options". When the total shows, the footer is 6.6 +
    // 6.35 = 12.95 mm tall.
    group_->Footer.BeforePrint = [this] {
        if (lastRecord_) {
            totalLabel_->Visible = !totalLabel_->Visible;
            rule_->Visible = !rule_->Visible;
        } else {
            const bool options = currentGroup_ == "Options";
            totalLabel_->Visible = options;
            rule_->Visible = options;
        }
        totalCost_->Visible = totalLabel_->Visible;
        // The footer disappears only on the last record with no total to show.
        group_->Footer.Visible = totalLabel_->Visible || !lastRecord_;
        group_->Footer.Height = footerDesignHeight_ + (totalLabel_->Visible ? kQuarterInch : 0);
        totalLabel_->Text = reportPriceText(total_);
    };
}

// Order matters here: the report dataset is closed before its list changes, groups are merged
// before sorting, and sorting comes before totals.
void TQuotationReport::Prepare() {
    salesEntity_->Text = src_.Sales ? reportText(salesEntityText(*src_.Sales)) : QString();
    salesEntity_->Text.replace("\r\n", "\n");

    TQuoteDataset& report = *src_.Report;
    // Closed before its quote list is replaced, then left closed until Generate reopens it.
    report.Close();
    report.SetQuoteList(&src_.Working->QuoteList());
    TLOMQuoteList& copy = report.QuoteList();
    copy.BeginUpdate();
    for (int i = 0; i < copy.Count(); ++i) {
        TLOMQuoteEntry* e = copy.Items(i);
        if (!e) continue;
        const std::string group = e->Group();
        // Standard options and standard spares print as one merged group; feeds print inside the
        // antenna group.
        if (SameText(group, qg::kStandardOptions) || SameText(group, qg::kStandardSpares))
            e->SetGroup(qg::kStandardOptionsAndSpares);
        else if (SameText(group, qg::kFeeds))
            e->SetGroup(qg::kAntenna);
        // A system group spelt in another letter case is the same group: one
        // heading break and one total, not a second break showing a zeroed line.
        for (const char* system : kSystemGroups)
            if (SameText(e->Group(), system)) e->SetGroup(system);
    }
    // Sorting comes first because, in a group with no marked main line, computeGroupTotals makes
    // the first line after sorting the main one.
    sortQuote(copy);
    total_ = computeGroupTotals(copy);
    copy.EndUpdate();

    // Reopened so the header's contact fields read from the start.
    if (src_.ContactInfo) {
        src_.ContactInfo->Close();
        src_.ContactInfo->Open();
    }

    // Distinct group names in sorted order, compared with exact case after the renaming above.
    // Their positions number the groups.
    groups_.clear();
    for (int i = 0; i < copy.Count(); ++i) {
        const TLOMQuoteEntry* e = copy.Items(i);
        if (!e) continue;
        const std::string group = e->Group();
        if (std::find(groups_.begin(), groups_.end(), group) == groups_.end()) groups_.push_back(group);
    }
}

// Opens either dataset if it was left closed, for example by Prepare.
TReportDocument TQuotationReport::Generate() {
    if (!src_.Report->Active()) src_.Report->Open();
    if (src_.ContactInfo && !src_.ContactInfo->Active()) src_.ContactInfo->Open();
    return report_->Generate();
}

// Unsupported names leave the report unchanged and return false. For A4 the scale is (210 − 12.7)
// / (215.9 − 12.7) ≈ 0.971.
bool TQuotationReport::SetPaperName(const QString& name) {
    const QString paper = supportedPaperName(name);
    if (paper.isEmpty()) return false;
    TReport& r = *report_;
    r.PaperName = paper;
    r.PaperSize = paper == "A4" ? QSizeF(kA4Width, kA4Height) : QSizeF(kLetterWidth, kLetterHeight);
    scale_ = (r.PaperSize.width() - 2 * r.Margin) / (kLetterWidth - 2 * kMargin);
    // Positions are recomputed from the Letter values, so switching paper repeatedly does not
    // compound the scale.
    for (const auto& [object, left] : letterLefts_) object->Left = left * scale_;
    // The terms run across the whole printable width of any paper.
    terms_->Width = r.PaperSize.width() - 2 * r.Margin;
    return true;
}

}  // namespace vyn::report
