// kerrow_label.h - TKerrowLabel: a label with a list of alternative captions;
// ActiveCaption (0 or more) shows that line of Captions instead of the plain caption.
//
//   auto* hint = new TKerrowLabel(page);
//   hint->SetCaptions({"Select a controller.", "Specify the cable length."});
//   hint->SetActiveCaption(1);      // the second line; -1 the plain caption
#pragma once

#include <string>
#include <vector>

#include <QLabel>

namespace vyn {

class TKerrowLabel : public QLabel {
public:
    explicit TKerrowLabel(QWidget* parent = nullptr);

    /// The plain caption, as the core keeps text (Windows-1252, CR LF line breaks).
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    const std::vector<std::string>& Captions() const { return captions_; }
    /// Shown at once while a line of them is active.
    void SetCaptions(std::vector<std::string> lines);
    int ActiveCaption() const { return activeCaption_; }
    /// Outside loading, shows line `index` (clamped to the last line) when it is 0
    /// or more and a line exists, else the plain caption. Setting the value it
    /// already has changes nothing, so a stored 0 (the initial value) keeps the
    /// plain caption.
    void SetActiveCaption(int index);

    void BeginLoading() { loading_ = true; }
    void Loaded() { loading_ = false; }

    /// What the label shows.
    std::string ShownText() const;

private:
    void show(const std::string& text);

    std::string caption_;
    std::vector<std::string> captions_;
    int activeCaption_ = 0;
    bool loading_ = false;
    bool alternative_ = false;
};

}  // namespace vyn
