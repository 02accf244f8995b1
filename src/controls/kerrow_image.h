// kerrow_image.h - TKerrowImage: the antenna picture. Bound to a planner
// controller and the picture table, it shows the picture of the selected antenna
// size and reloads only when the file changes.
//
//   auto* antenna = new TKerrowImage(page);
//   antenna->SetImageInfo(container->component<TImageInfo>("ImageInfo1"));
//   antenna->SetVynController(planner);
#pragma once

#include <string>

#include <controls/controller_rules.h>
#include <framework/base/exceptions.h>

#include <QPixmap>
#include <QWidget>

namespace vyn {

/// A picture file that cannot be opened or decoded.
VYN_EXCEPTION(EInvalidGraphic, Exception);

class TKerrowImage : public QWidget {
public:
    explicit TKerrowImage(QWidget* parent = nullptr);
    ~TKerrowImage() override;

    TBaseVynPlannerController* VynController() const { return rules_.VynController(); }
    void SetVynController(TBaseVynPlannerController* controller) { rules_.SetVynController(controller); }
    TImageInfo* ImageInfo() const { return rules_.ImageInfo(); }
    void SetImageInfo(TImageInfo* info) { rules_.SetImageInfo(info); }

    /// Loads a picture in the format its extension names; raises EInvalidGraphic
    /// (and keeps the picture shown) when the file cannot be read.
    void LoadFromFile(const std::string& fileName);
    void ClearPicture();
    const QPixmap& Picture() const { return picture_; }
    /// The file of the controller's picture shown; empty when none.
    const std::string& FileName() const { return rules_.FileName(); }
    /// How many pictures were read from files (each load counts).
    int LoadCount() const { return loads_; }

    bool Stretch() const { return stretch_; }
    void SetStretch(bool on);
    bool Proportional() const { return proportional_; }
    void SetProportional(bool on);
    bool Center() const { return center_; }
    void SetCenter(bool on);

    TKerrowImageRules& Rules() { return rules_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TKerrowImageRules rules_;
    QPixmap picture_;
    bool stretch_ = false, proportional_ = false, center_ = false;
    int loads_ = 0;
};

}  // namespace vyn
