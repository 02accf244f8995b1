// splash.h - TfrmVynSplash: the picture, the file being loaded and a meter,
// shown while the data container loads the catalog.
#pragma once

#include <string>

#include <QWidget>

class QLabel;
class QProgressBar;

namespace vyn {

class TfrmVynSplash : public QWidget {
public:
    static constexpr int kClientWidth = 494, kClientHeight = 338;

    explicit TfrmVynSplash(QWidget* parent = nullptr);

    /// A list starts loading: the label names it, the meter starts at 0, and
    /// pending events run so the window stays responsive.
    void ListStart(const std::string& fileName, int fileNo, int files);
    /// Progress within the file: Number * 100 / Count.
    void Status(int number, int count);

    QLabel* Label1() const { return label_; }
    QProgressBar* ProgressBar1() const { return meter_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* picture_;
    QLabel* label_;
    QProgressBar* meter_;
};

}  // namespace vyn
