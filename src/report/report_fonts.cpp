// report_fonts.cpp - font mapping and measurement in millimetres.
#include <report/report_fonts.h>

#include <QFontMetricsF>
#include <QImage>

#include <map>
#include <memory>
#include <tuple>

namespace vyn::report {

namespace {

// Widths are measured on a 1200 dpi device: fine enough that rounding does not
// move a line break, and the resolution the PDF writer uses.
constexpr int kMeasureDpi = 1200;
// Converts measurements at kMeasureDpi into millimetres: 1200 device pixels are 25.4 mm.
constexpr double kMmPerInch = 25.4;

}  // namespace

// Case-insensitive: "arial" also maps to "Liberation Sans", and every other family passes through
// unchanged.
QString reportFontFamily(const QString& family) {
    if (family.compare("Times New Roman", Qt::CaseInsensitive) == 0) return "Liberation Serif";
    if (family.compare("Arial", Qt::CaseInsensitive) == 0) return "Liberation Sans";
    return family;
}

QFont reportQFont(const TReportFont& font) {
    QFont f(reportFontFamily(font.Family));
    f.setPointSizeF(font.PointSize);
    f.setBold(font.Bold);
    f.setItalic(font.Italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferOutline);
    return f;
}

// The 1x1 image only serves as the paint device that gives QFontMetricsF its resolution. Metrics
// are cached per family, size, bold and italic.
struct TTextMeasure::Impl {
    QImage device{1, 1, QImage::Format_ARGB32};
    using Key = std::tuple<QString, double, bool, bool>;
    std::map<Key, std::unique_ptr<QFontMetricsF>> metrics;
    using WrapKey = std::tuple<QString, double, bool, bool, double, QString>;
    std::map<WrapKey, QStringList> wraps;

    Impl() {
        // 1200 / 25.4 * 1000 = 47244.09 dots per metre, rounded to 47244.
        const int dpm = static_cast<int>(kMeasureDpi / kMmPerInch * 1000.0 + 0.5);
        device.setDotsPerMeterX(dpm);
        device.setDotsPerMeterY(dpm);
    }
    QFontMetricsF& of(const TReportFont& font) {
        Key key{font.Family, font.PointSize, font.Bold, font.Italic};
        auto it = metrics.find(key);
        if (it == metrics.end())
            it = metrics.emplace(key, std::make_unique<QFontMetricsF>(reportQFont(font), &device)).first;
        return *it->second;
    }
};

TTextMeasure::TTextMeasure() : impl_(new Impl) {}
TTextMeasure::~TTextMeasure() { delete impl_; }

double TTextMeasure::width(const TReportFont& font, const QString& text) {
    return impl_->of(font).horizontalAdvance(text) * kMmPerInch / kMeasureDpi;
}

double TTextMeasure::lineHeight(const TReportFont& font) {
    return impl_->of(font).lineSpacing() * kMmPerInch / kMeasureDpi;
}

// Results are cached per font, box width and text, and the whole cache is dropped once it holds
// more than 4096 entries.
QStringList TTextMeasure::wrap(const TReportFont& font, const QString& text, double boxWidth) {
    // A band is measured before it is placed: the same text wraps twice in a row.
    const Impl::WrapKey key{font.Family, font.PointSize, font.Bold, font.Italic, boxWidth, text};
    if (auto it = impl_->wraps.find(key); it != impl_->wraps.end()) return it->second;
    if (impl_->wraps.size() > 4096) impl_->wraps.clear();

    // CRLF and lone CR both become LF, so each of them starts a new paragraph, and an empty
    // paragraph still yields one empty line.
    QString normal = text;
    normal.replace("\r\n", "\n");
    normal.replace('\r', '\n');
    const double space = width(font, " ");
    QStringList lines;
    for (const QString& paragraph : normal.split('\n')) {
        QString line;
        double lineWidth = 0;
        const QStringList words = paragraph.split(' ');
        // Greedy filling: the first word of a paragraph always opens a line, and runs of spaces
        // give empty words that still add a space's width.
        for (int i = 0; i < words.size(); ++i) {
            const QString& word = words[i];
            const double wordWidth = width(font, word);
            if (i == 0) {
                line = word;
                lineWidth = wordWidth;
            } else if (lineWidth + space + wordWidth <= boxWidth) {
                line += ' ' + word;
                lineWidth += space + wordWidth;
            } else {
                lines << line;
                line = word;
                lineWidth = wordWidth;
            }
            // A word wider than the box alone is cut between characters.
            while (lineWidth > boxWidth && line.size() > 1) {
                int fit = 1;
                while (fit < line.size() && width(font, line.left(fit + 1)) <= boxWidth) ++fit;
                lines << line.left(fit);
                line = line.mid(fit);
                lineWidth = width(font, line);
            }
        }
        lines << line;
    }
    impl_->wraps.emplace(key, lines);
    return lines;
}

}  // namespace vyn::report
