// kerrow_label.cpp - the label with alternative captions.
#include <controls/kerrow_label.h>

#include <controls/control_rules.h>
#include <controls/qt_text.h>

namespace vyn {

TKerrowLabel::TKerrowLabel(QWidget* parent) : QLabel(parent) {}

void TKerrowLabel::SetCaption(const std::string& caption) {
    caption_ = caption;
    // While an alternative line is shown, the new plain caption is stored but not displayed.
    if (!alternative_) show(caption_);
}

void TKerrowLabel::SetCaptions(std::vector<std::string> lines) {
    captions_ = std::move(lines);
    // The text is refreshed only when a line is already active; emptying the captions drops back
    // to the plain caption.
    if (alternative_) {
        alternative_ = !captions_.empty();
        show(ShownText());
    }
}

void TKerrowLabel::SetActiveCaption(int index) {
    // Equal values return early, so the initial 0 never turns on a line until another value is set
    // first.
    if (index == activeCaption_) return;
    activeCaption_ = index;
    // During loading only the number is stored; Loaded does not apply it later.
    if (loading_) return;
    // A negative line number means no line applies, so the plain caption is shown.
    alternative_ = kerrowLabelLine(static_cast<int>(captions_.size()), activeCaption_) >= 0;
    show(ShownText());
}

std::string TKerrowLabel::ShownText() const {
    const int line = alternative_ ? kerrowLabelLine(static_cast<int>(captions_.size()), activeCaption_) : -1;
    return line < 0 ? caption_ : captions_[static_cast<std::size_t>(line)];
}

void TKerrowLabel::show(const std::string& text) {
    QString shown = toQString(text);
    // CR LF pairs become single newlines for Qt.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setText(shown);
}

}  // namespace vyn
