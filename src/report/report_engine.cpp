// report_engine.cpp - laying bands out on pages, two passes, keep-together groups.
#include <report/report_engine.h>

#include <report/report_fonts.h>

#include <stdexcept>

namespace vyn::report {

// ---- bands ----

TReportObject& TReportBand::Add(TObjectKind kind, const QString& name, double left, double top, double width,
                                const TReportFont& font) {
    // The object is owned by the band through a unique_ptr, so the returned reference stays valid
    // when later Add calls grow the Objects vector.
    auto object = std::make_unique<TReportObject>(kind, name);
    object->Left = left;
    object->Top = top;
    object->Width = width;
    object->Font = font;
    Objects.push_back(std::move(object));
    return *Objects.back();
}

TReportObject& TReportBand::AddLabel(const QString& name, const QString& text, double left, double top,
                                     const TReportFont& font, double width) {
    TReportObject& o = Add(TObjectKind::okLabel, name, left, top, width, font);
    o.Text = text;
    return o;
}

TReportObject& TReportBand::AddDBText(const QString& name, const std::string& field, double left, double top,
                                      double width, const TReportFont& font) {
    TReportObject& o = Add(TObjectKind::okDBText, name, left, top, width, font);
    o.DataField = field;
    return o;
}

TReportObject& TReportBand::AddLine(const QString& name, double left, double top, double width, double weight) {
    TReportObject& o = Add(TObjectKind::okLine, name, left, top, width, TReportFont{});
    o.LineWeight = weight;
    return o;
}

// Linear search in insertion order, so when two objects share a name the first one added is
// returned.
TReportObject* TReportBand::Find(const QString& name) const {
    for (const auto& o : Objects)
        if (o->Name == name) return o.get();
    return nullptr;
}

// Only the first '0' is replaced: "Page 0 of 0" with 3 gives "Page 3 of 0". A format without any
// '0' comes back unchanged.
QString formatNumber(const QString& displayFormat, int number) {
    const int at = displayFormat.indexOf('0');
    if (at < 0) return displayFormat;
    return displayFormat.left(at) + QString::number(number) + displayFormat.mid(at + 1);
}

// ---- the report ----

TReport::TReport() : measure_(std::make_unique<TTextMeasure>()) {}
TReport::~TReport() = default;

TReportGroup& TReport::AddGroup(const std::string& breakField) {
    groups_.push_back(std::make_unique<TReportGroup>(breakField));
    return *groups_.back();
}

// The order is fixed: the five page bands, then each group's header and footer in the order the
// groups were added. saveState and restoreState pair bands by this index, so a saved state only
// fits the list it was taken from.
std::vector<TReportBand*> TReport::Bands() {
    std::vector<TReportBand*> bands{&Title, &Header, &Detail, &Footer, &Summary};
    for (auto& g : groups_) {
        bands.push_back(&g->Header);
        bands.push_back(&g->Footer);
    }
    return bands;
}

namespace {

// What events may change, kept to undo them.
struct ObjectState {
    // Only the members that events may change are kept here, so restoring it undoes those changes
    // and leaves fonts, names and data fields alone.
    bool Visible;
    double Left, Top, Width, Height;
    QString Text;
};
struct BandState {
    bool Visible;
    double Height;
    std::vector<ObjectState> Objects;
};
using ReportState = std::vector<BandState>;

ReportState saveState(const std::vector<TReportBand*>& bands) {
    ReportState state;
    state.reserve(bands.size());
    for (const TReportBand* b : bands) {
        BandState s{b->Visible, b->Height, {}};
        s.Objects.reserve(b->Objects.size());
        for (const auto& o : b->Objects) s.Objects.push_back({o->Visible, o->Left, o->Top, o->Width, o->Height, o->Text});
        state.push_back(std::move(s));
    }
    return state;
}

// Both the band at index i and its objects at index j must match the state taken by saveState, so
// no band or object may be added or removed between the save and the restore.
void restoreState(const std::vector<TReportBand*>& bands, const ReportState& state) {
    for (std::size_t i = 0; i < bands.size(); ++i) {
        TReportBand& b = *bands[i];
        const BandState& s = state[i];
        b.Visible = s.Visible;
        b.Height = s.Height;
        for (std::size_t j = 0; j < b.Objects.size(); ++j) {
            TReportObject& o = *b.Objects[j];
            const ObjectState& os = s.Objects[j];
            o.Visible = os.Visible;
            o.Left = os.Left;
            o.Top = os.Top;
            o.Width = os.Width;
            o.Height = os.Height;
            o.Text = os.Text;
        }
    }
}

// An unset std::function is skipped, so every event is optional.
void fire(const std::function<void()>& event) {
    if (event) event();
}

// Thrown inside a pass to start a keep-together group again on a new page.
struct RestartGroup {};

// Tolerance in millimetres for comparing positions, so rounding in summed heights does not force a
// page break or miss the top of a page.
constexpr double kEpsilon = 1e-6;

}  // namespace

class TReport::Run {
public:
    // knownPages is the page count of the previous pass (0 in the first pass), and it is what
    // okPageCount objects print.
    Run(TReport& report, int pass, bool last, int knownPages)
        : r_(report), m_(*report.measure_), pass_(pass), last_(last), knownPages_(knownPages),
          bands_(report.Bands()) {}

    std::vector<TReportPage> run();

private:
    // A snapshot taken when a keep-together group starts, with the page, text and line counts, y,
    // the band state, the pipeline bookmark and the previous group values, so the group can be
    // rewound. Retried allows only one restart per checkpoint.
    struct Checkpoint {
        bool Active = false;
        bool Retried = false;
        int Level = 0;
        std::size_t Pages = 0, Texts = 0, Lines = 0;
        double Y = 0;
        bool AtPageTop = false;
        int Bookmark = 0;
        bool WasFirst = false;
        ReportState State;
        std::vector<QString> Previous;
    };

    // Bands end above the page footer when it is visible. For example, on Letter with a 20 mm
    // footer the bottom is 279.4 - 6.35 - 20 = 253.05 mm.
    double pageBottom() const {
        const double footer = r_.Footer.Visible ? r_.Footer.Height : 0;
        return r_.PaperSize.height() - r_.Margin - footer;
    }
    TReportPage& page() { return pages_.back(); }
    int pageNumber() const { return static_cast<int>(pages_.size()); }

    void startPage();
    void finishPage();
    /// Runs the band's events and prints it where it fits; a page break first
    /// when it does not (and `breakable`).
    void printBand(TReportBand& band, bool breakable = true);
    double measure(const TReportBand& band);
    void place(const TReportBand& band, double top);
    QString objectText(const TReportObject& o);
    std::vector<QString> groupValues();
    void moved(bool first);

    TReport& r_;
    TTextMeasure& m_;
    int pass_;
    bool last_;
    int knownPages_;
    std::vector<TReportBand*> bands_;
    std::vector<TReportPage> pages_;
    double y_ = 0;
    double contentTop_ = 0;
    Checkpoint cp_;
};

// For each record this prints the headers of every group whose break value changed, then the
// detail. After moving on, it prints the footers of every group whose value differs on the next
// record, or of all groups at Eof.
std::vector<TReportPage> TReport::Run::run() {
    TReportPipeline& pipe = *r_.pipeline_;
    const int n = r_.GroupCount();
    startPage();
    printBand(r_.Title);

    pipe.First();
    moved(true);
    std::vector<QString> previous;
    bool firstRecord = true;
    while (!pipe.Eof()) {
        try {
            const std::vector<QString> current = groupValues();
            // The level is the outermost group whose value changed. With groups (Group, SubGroup),
            // previous {"A","x"} and current {"A","y"} give level 1, so only the inner header
            // prints. Equal values give n, so no header prints, and the first record gets level 0,
            // so all headers print.
            int level = 0;
            if (!firstRecord) {
                level = n;
                for (int i = 0; i < n; ++i)
                    if (current[i] != previous[i]) {
                        level = i;
                        break;
                    }
            }
            for (int i = level; i < n; ++i) {
                TReportGroup& g = r_.Group(i);
                // Only the outermost keep-together group that starts while no checkpoint is active
                // records one. Keep-together groups nested inside it share that checkpoint.
                if (g.KeepTogether && !cp_.Active) {
                    cp_ = Checkpoint{};
                    cp_.Active = true;
                    cp_.Level = i;
                    cp_.Pages = pages_.size();
                    cp_.Texts = page().Texts.size();
                    cp_.Lines = page().Lines.size();
                    cp_.Y = y_;
                    cp_.AtPageTop = y_ <= contentTop_ + kEpsilon;
                    cp_.Bookmark = pipe.Bookmark();
                    cp_.WasFirst = firstRecord;
                    cp_.State = saveState(bands_);
                    cp_.Previous = previous;
                }
                if (g.OnGroupBreak) g.OnGroupBreak(current[i]);
                printBand(g.Header);
            }
            printBand(r_.Detail);
            pipe.Next();
            moved(false);
            int endLevel = 0;
            if (!pipe.Eof()) {
                const std::vector<QString> next = groupValues();
                endLevel = n;
                for (int i = 0; i < n; ++i)
                    if (next[i] != current[i]) {
                        endLevel = i;
                        break;
                    }
            }
            // Footers close from the innermost group outward. The checkpoint ends when the footer
            // of the group that opened it has printed.
            for (int i = n - 1; i >= endLevel; --i) {
                printBand(r_.Group(i).Footer);
                if (cp_.Active && cp_.Level == i) cp_.Active = false;
            }
            previous = current;
            firstRecord = false;
        } catch (const RestartGroup&) {
            // Back to where the group started, then on with it on a new page.
            pages_.resize(cp_.Pages);
            page().Texts.resize(cp_.Texts);
            page().Lines.resize(cp_.Lines);
            y_ = cp_.Y;
            restoreState(bands_, cp_.State);
            pipe.GotoBookmark(cp_.Bookmark);
            moved(cp_.WasFirst);
            previous = cp_.Previous;
            firstRecord = cp_.WasFirst;
            cp_.Retried = true;
            finishPage();
            startPage();
        }
    }
    // A group left open at the end must not make a page break in the summary throw RestartGroup
    // outside the try.
    cp_.Active = false;
    printBand(r_.Summary);
    finishPage();
    return std::move(pages_);
}

// OnLastRecord follows OnFirst or OnNext only when that move passed the last record; on an empty
// pipeline it follows OnFirst.
void TReport::Run::moved(bool first) {
    TReportPipeline& pipe = *r_.pipeline_;
    fire(first ? pipe.OnFirst : pipe.OnNext);
    if (pipe.Eof()) fire(pipe.OnLastRecord);
}

std::vector<QString> TReport::Run::groupValues() {
    std::vector<QString> values;
    for (int i = 0; i < r_.GroupCount(); ++i) values.push_back(r_.pipeline_->FieldText(r_.Group(i).BreakField));
    return values;
}

// The page header is printed unbreakable, and contentTop_ marks the point below it, which
// printBand and the checkpoint use to tell whether anything has been placed on the page yet.
void TReport::Run::startPage() {
    pages_.emplace_back();
    y_ = r_.Margin;
    printBand(r_.Header, false);
    contentTop_ = y_;
}

// BeforePrint fires even for a hidden footer, so its handler can make it visible. The footer sits
// at a fixed place above the bottom margin, and OnPageComplete is told only in the last pass.
void TReport::Run::finishPage() {
    TReportBand& footer = r_.Footer;
    fire(footer.BeforePrint);
    if (footer.Visible) {
        place(footer, r_.PaperSize.height() - r_.Margin - footer.Height);
        fire(footer.AfterPrint);
    }
    if (last_ && r_.OnPageComplete) r_.OnPageComplete(pageNumber());
}

// BeforePrint fires before the visibility test, so a handler can hide the band. A band breaks only
// when it overflows and the page already holds content; a band taller than an empty page is placed
// anyway and runs past the bottom.
void TReport::Run::printBand(TReportBand& band, bool breakable) {
    fire(band.BeforePrint);
    if (!band.Visible) return;
    const double height = measure(band);
    if (breakable && y_ + height > pageBottom() + kEpsilon && y_ > contentTop_ + kEpsilon) {
        if (cp_.Active && !cp_.Retried && !cp_.AtPageTop) throw RestartGroup{};
        finishPage();
        startPage();
    }
    place(band, y_);
    y_ += height;
    fire(band.AfterPrint);
}

// OnGetText can rewrite every kind, page numbers included. measure and place both call this, so
// the handler runs twice for each printed stretched memo and must give the same result both times.
QString TReport::Run::objectText(const TReportObject& o) {
    QString text;
    switch (o.Kind) {
        case TObjectKind::okLabel:
        case TObjectKind::okMemo: text = o.Text; break;
        case TObjectKind::okDBText:
        case TObjectKind::okDBMemo: {
            TReportPipeline* pipe = o.Pipeline ? o.Pipeline : r_.pipeline_;
            // After the last record the pipeline still shows it, as group footers expect.
            if (pipe) text = pipe->FieldText(o.DataField);
            break;
        }
        case TObjectKind::okPageNumber: text = formatNumber(o.Text, pageNumber()); break;
        case TObjectKind::okPageCount: text = formatNumber(o.Text, knownPages_); break;
        case TObjectKind::okLine: break;
    }
    if (o.OnGetText) o.OnGetText(text);
    return text;
}

// Only visible, stretched memos can grow a band with DynamicHeight. For example, a memo at top 2
// with 3 lines of 4 mm needs 2 + 12 = 14, so a 10 mm band becomes 14.
double TReport::Run::measure(const TReportBand& band) {
    double height = band.Height;
    if (!band.DynamicHeight) return height;
    for (const auto& o : band.Objects) {
        if (!o->Visible || !o->isMemo() || !o->Stretch) continue;
        const QString text = objectText(*o);
        const int lines = o->WordWrap && o->Width > 0 ? m_.wrap(o->Font, text, o->Width).size()
                                                      : static_cast<int>(text.count('\n')) + 1;
        height = std::max(height, o->Top + std::max(o->Height, lines * m_.lineHeight(o->Font)));
    }
    return height;
}

// Objects are placed relative to the left margin. Each memo line becomes its own text rectangle i
// line heights down. Empty lines are skipped but keep their slot, and a memo that is not stretched
// shows only floor(Height / lineHeight) lines, at least 1.
void TReport::Run::place(const TReportBand& band, double top) {
    TReportPage& p = page();
    const double left = r_.Margin;
    for (const auto& o : band.Objects) {
        if (!o->Visible) continue;
        const double x = left + o->Left;
        const double y = top + o->Top;
        if (o->Kind == TObjectKind::okLine) {
            p.Lines.push_back({{x, y}, {x + o->Width, y}, o->LineWeight, o->Name});
            continue;
        }
        const QString text = objectText(*o);
        const double lh = m_.lineHeight(o->Font);
        if (o->isMemo()) {
            QStringList lines = o->WordWrap && o->Width > 0 ? m_.wrap(o->Font, text, o->Width)
                                                            : text.split('\n');
            int shown = static_cast<int>(lines.size());
            if (!o->Stretch && o->Height > 0) shown = std::min(shown, std::max(1, static_cast<int>(o->Height / lh)));
            for (int i = 0; i < shown; ++i) {
                QString line = lines[i];
                if (line.endsWith('\r')) line.chop(1);
                if (line.isEmpty()) continue;
                const double w = o->Width > 0 ? o->Width : m_.width(o->Font, line);
                p.Texts.push_back({QRectF(x, y + i * lh, w, lh), line, o->Font, o->Align, o->Name});
            }
            continue;
        }
        if (text.isEmpty()) continue;
        const double w = o->Width > 0 ? o->Width : m_.width(o->Font, text);
        const double h = o->Height > 0 ? o->Height : lh;
        p.Texts.push_back({QRectF(x, y, w, h), text, o->Font, o->Align, o->Name});
    }
}

// The design state is restored before every pass, after the last pass and on any exception, so
// events never leak changes between passes or generations. Each pass gets the page count of the
// one before it, and the pages of the last pass are returned.
TReportDocument TReport::Generate() {
    if (!pipeline_) throw std::logic_error("report \"" + Name.toStdString() + "\" has no data pipeline");
    const std::vector<TReportBand*> bands = Bands();
    const ReportState design = saveState(bands);
    generating_ = true;
    TReportDocument doc;
    doc.Name = Name;
    doc.PaperName = PaperName;
    doc.PaperSize = PaperSize;
    doc.Margin = Margin;
    try {
        int known = 0;
        for (int pass = 1; pass <= Passes; ++pass) {
            restoreState(bands, design);
            if (OnStartPass) OnStartPass(pass);
            if (BeforePrint) BeforePrint();
            Run run(*this, pass, pass == Passes, known);
            doc.Pages = run.run();
            known = static_cast<int>(doc.Pages.size());
        }
        pageCount_ = known;
    } catch (...) {
        restoreState(bands, design);
        generating_ = false;
        throw;
    }
    restoreState(bands, design);
    generating_ = false;
    return doc;
}

}  // namespace vyn::report
