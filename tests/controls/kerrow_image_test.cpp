// kerrow_image_test.cpp - the antenna picture bound to a planner controller: the
// picture of the selected size, no reload for the same file, clearing for a size
// without a picture, and a picture that cannot be read.
#include <controls/kerrow_image.h>

#include <gtest/gtest.h>

#include <catalog/image_tables.h>

#include <QImage>

#include "planner/planner_test_support.h"

namespace vyn {
namespace {

using vyn::testing::PlannerWorld;

class KerrowImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(world.root + "images");
        picture("a.bmp", 40, 30, Qt::red);
        picture("b.png", 20, 10, Qt::blue);
        PlannerWorld::writeFile(world.root + "images/broken.gif", "GIF89a this is no picture");
        info = world.table<TImageInfo>("ImageInfo1");
        ASSERT_NE(info, nullptr);
        row(as12MeterTamsel, "a.bmp");
        row(as18MeterTamsel, "b.png");
        row(as24MeterTamsel, "broken.gif");
        row(as30MeterTamsel, "a.bmp");
        row(as37Meter, "missing.gif");
    }
    void picture(const char* name, int w, int h, Qt::GlobalColor color) {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(color);
        ASSERT_TRUE(image.save(QString::fromStdString(world.root + "images/" + name)));
    }
    void row(TAntennaSize size, const char* file) {
        auto* r = new TImageData;
        r->FAntennaSize = size;
        r->FTypesImage = file;
        info->List()->Add(r);
    }
    std::string file(const char* name) const { return world.root + "images/" + name; }

    PlannerWorld world;
    TImageInfo* info = nullptr;
};

TEST_F(KerrowImageTest, ShowsThePictureOfTheSelectedSizeAndLoadsItOnlyWhenTheFileChanges) {
    TKerrowImage image;
    image.SetImageInfo(info);
    image.SetVynController(world.planner);
    EXPECT_TRUE(image.Picture().isNull());  // nothing before the first notice

    world.planner->SetAntennaSize(as18MeterTamsel);
    EXPECT_EQ(image.FileName(), file("b.png"));
    EXPECT_EQ(image.Picture().size(), QSize(20, 10));
    EXPECT_EQ(image.LoadCount(), 1);

    world.planner->PropertyChanged(0);  // a notice that leaves the file unchanged
    EXPECT_EQ(image.LoadCount(), 1);

    world.planner->SetAntennaSize(as30MeterTamsel);
    EXPECT_EQ(image.Picture().size(), QSize(40, 30));
    world.planner->SetAntennaSize(as12MeterTamsel);  // another size, the same file
    EXPECT_EQ(image.LoadCount(), 2);

    world.planner->SetAntennaSize(as36MeterTamsel);  // no row: the picture goes
    EXPECT_TRUE(image.Picture().isNull());
    EXPECT_EQ(image.FileName(), "");
    world.planner->SetAntennaSize(as12MeterTamsel);  // and comes back
    EXPECT_EQ(image.Picture().size(), QSize(40, 30));
    EXPECT_EQ(image.LoadCount(), 3);
}

TEST_F(KerrowImageTest, APictureThatCannotBeReadFailsTheChangeAndIsTriedAgain) {
    TKerrowImage image;
    image.SetImageInfo(info);
    image.SetVynController(world.planner);
    world.planner->SetAntennaSize(as18MeterTamsel);

    for (TAntennaSize size : {as24MeterTamsel, as37Meter}) {
        SCOPED_TRACE(antennaSizeIdent(size));
        world.planner->SetAntennaSize(as18MeterTamsel);
        EXPECT_THROW(world.planner->SetAntennaSize(size), EInvalidGraphic);
        EXPECT_EQ(image.FileName(), file("b.png"));  // not remembered
        EXPECT_EQ(image.Picture().size(), QSize(20, 10));
        EXPECT_THROW(world.planner->PropertyChanged(0), EInvalidGraphic);  // the next notice tries again
    }
}

TEST_F(KerrowImageTest, ReactsOnlyToItsControllersChangeNotices) {
    TKerrowImage image;
    image.SetImageInfo(info);
    image.SetVynController(world.planner);
    world.planner->PropertyInit();  // the init notice is not handled
    EXPECT_TRUE(image.Picture().isNull());

    TVynPlannerController2 other(nullptr);
    image.SetVynController(&other);
    world.planner->SetAntennaSize(as18MeterTamsel);  // no longer subscribed
    EXPECT_TRUE(image.Picture().isNull());
    other.SetAntennaSize(as30MeterTamsel);
    EXPECT_EQ(image.Picture().size(), QSize(40, 30));
}

TEST_F(KerrowImageTest, ForgetsAControllerAndATableThatGo) {
    TKerrowImage image;
    {
        TVynPlannerController2 planner(nullptr);
        image.SetVynController(&planner);
        image.SetImageInfo(info);
    }
    EXPECT_EQ(image.VynController(), nullptr);
    world.owner.reset();  // the picture table goes with its owner
    EXPECT_EQ(image.ImageInfo(), nullptr);
}

}  // namespace
}  // namespace vyn
