// image_tables.h - the picture tables: one picture per antenna size ("images.dat")
// and pictures of feeds by band and port count ("feedimages.dat").
#pragma once

#include <string>

#include <catalog/catalog_base.h>
#include <catalog/catalog_types.h>

namespace vyn {

class TImageData : public TYarvPersistent {
    VYN_CLASS(TImageData)
public:
    void Assign(const TPersistent* source) override;

    TAntennaSize FAntennaSize = as12MeterTamsel;
    std::string FTypesImage;
};

class TImageDataList : public TCatalogList<TImageData> {
    VYN_CLASS(TImageDataList)
};

/// Publishes ImagePath, the pictures' folder below the application folder.
class TImageInfo : public TCatalogListComponent<TImageDataList> {
    VYN_CLASS(TImageInfo)
public:
    using TCatalogListComponent::TCatalogListComponent;

    /// Application folder + ImagePath + TypesImage of the first row of `size`;
    /// empty when there is none.
    std::string pictureOfSize(TAntennaSize size) const;

    std::string FImagePath;
};

class TFeedImage : public TYarvPersistent {
    VYN_CLASS(TFeedImage)
public:
    void Assign(const TPersistent* source) override;

    /// The application folder, ImagePath and the stored file name.
    std::string Image() const;
    void SetImage(const std::string& fileName) { FImage = fileName; }
    /// The file name as the file gives it.
    const std::string& ImageName() const { return FImage; }
    const std::string& ImagePath() const { return FImagePath; }
    void SetImagePath(const std::string& path) { FImagePath = path; }

    TBands FBands;
    int FPorts = 0;

private:
    std::string FImage;
    std::string FImagePath;
};

class TFeedImageList : public TCatalogList<TFeedImage> {
    VYN_CLASS(TFeedImageList)
public:
    /// Index of the first row whose Bands contain `band`; -1 when none.
    int indexOfBand(TBand band) const;
};

/// Publishes ImagePath and hands it to every record after loading.
class TFeedImages : public TCatalogListComponent<TFeedImageList> {
    VYN_CLASS(TFeedImages)
public:
    using TCatalogListComponent::TCatalogListComponent;

    void Load() override;

    std::string FImagePath;
};

}  // namespace vyn
