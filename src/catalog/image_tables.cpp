// image_tables.cpp - picture tables and the full paths of their pictures.
#include <catalog/image_tables.h>

#include <framework/base/paths.h>
#include <framework/persist/app_paths.h>
#include <framework/properties/assign_published.h>

namespace vyn {

namespace {

// Paths in the files and settings may use "\"; pictures live below the application folder.
std::string picturePath(const std::string& imagePath, const std::string& fileName) {
    // The joined folder and file name are normalised first, then appended to appFolder().
    return appFolder() + normalizePath(imagePath + fileName);
}

}  // namespace

// Neither record resets its fields between lines.

VYN_IMPLEMENT_CLASS(TImageData, TYarvPersistent) {
    b.field("AntennaSize", &TImageData::FAntennaSize);
    b.field("TypesImage", &TImageData::FTypesImage);
}
VYN_IMPLEMENT_CLASS(TImageDataList, TVynDataList) {}
VYN_IMPLEMENT_CLASS(TImageInfo, TYARVBaseListComponent) { b.field("ImagePath", &TImageInfo::FImagePath); }

void TImageData::Assign(const TPersistent* source) {
    if (!AssignPublished(*this, source)) TYarvPersistent::Assign(source);
}

// Linear scan that returns the first row whose size matches, or empty when no row has that size.
// The file's existence is not checked.
std::string TImageInfo::pictureOfSize(TAntennaSize size) const {
    const TImageDataList* list = List();
    for (int i = 0; i < list->Count(); ++i)
        if (list->Items(i)->FAntennaSize == size) return picturePath(FImagePath, list->Items(i)->FTypesImage);
    return {};
}

VYN_IMPLEMENT_CLASS(TFeedImage, TYarvPersistent) {
    b.field("Bands", &TFeedImage::FBands);
    b.field("Ports", &TFeedImage::FPorts);
    // Image is streamed through its getter and setter. The setter stores the name as given, while
    // the getter answers the full path.
    b.prop("Image", &TFeedImage::Image, &TFeedImage::SetImage);
}
VYN_IMPLEMENT_CLASS(TFeedImageList, TVynDataList) {}
VYN_IMPLEMENT_CLASS(TFeedImages, TYARVBaseListComponent) { b.field("ImagePath", &TFeedImages::FImagePath); }

std::string TFeedImage::Image() const { return picturePath(FImagePath, FImage); }

// Copies all four fields, including FImagePath, so the copy resolves to the same picture file.
void TFeedImage::Assign(const TPersistent* source) {
    if (auto* other = as<TFeedImage>(source)) {
        FBands = other->FBands;
        FPorts = other->FPorts;
        FImage = other->FImage;
        FImagePath = other->FImagePath;
        return;
    }
    TYarvPersistent::Assign(source);
}

// First row whose band set contains `band`, for example a row with {C, Ku} matches TBand::Ku.
int TFeedImageList::indexOfBand(TBand band) const {
    return findFirst([&](const TFeedImage& r) { return r.FBands.contains(band); });
}

// The base Load creates the records first; each one then receives the component's FImagePath. A
// later change to ImagePath reaches the records only on the next Load.
void TFeedImages::Load() {
    TCatalogListComponent::Load();
    TFeedImageList* list = List();
    for (int i = 0; i < list->Count(); ++i) list->Items(i)->SetImagePath(FImagePath);
}

}  // namespace vyn
