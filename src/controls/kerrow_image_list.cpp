// kerrow_image_list.cpp - the image list.
#include <controls/kerrow_image_list.h>

namespace vyn {

TKerrowImageList::TKerrowImageList(QObject* parent, int width, int height)
    : QObject(parent), width_(width), height_(height) {}

int TKerrowImageList::Add(const QPixmap& image) {
    // An image already the list's size is stored as is; any other is scaled to exactly Width by
    // Height, ignoring its aspect, so a 32x24 pixmap in a 16x16 list becomes 16x16.
    images_.push_back(image.size() == QSize(width_, height_)
                          ? image
                          : image.scaled(width_, height_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return Count() - 1;
}

QPixmap TKerrowImageList::Image(int index) const {
    // Any index outside 0 to Count()-1 yields a null pixmap.
    if (index < 0 || index >= Count()) return {};
    return images_[static_cast<std::size_t>(index)];
}

void TKerrowImageList::Loaded() {
    loading_ = false;
    // created_ lets OnCreated fire once; later Loaded calls only clear loading_.
    if (created_) return;
    created_ = true;
    if (OnCreated) OnCreated(this);
}

}  // namespace vyn
