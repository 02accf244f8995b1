// feedback.h - TfrmFeedBack: "Building Quotation..." while a wizard's quote is taken over.
#pragma once

#include <QWidget>

namespace vyn {

class TfrmFeedBack : public QWidget {
public:
    static constexpr const char* kCaption = "Building Quotation...";
    explicit TfrmFeedBack(QWidget* parent = nullptr);
};

}  // namespace vyn
