// kerrow_image_list.h - TKerrowImageList: a list of equally sized small images
// (the list views' discount and kind images) that announces the end of its loading.
//
//   auto* images = new TKerrowImageList(window);
//   images->OnCreated = [](TKerrowImageList* list) { ... };
//   images->BeginLoading();  images->Add(pixmap);  images->Loaded();   // fires OnCreated
#pragma once

#include <functional>
#include <vector>

#include <QObject>
#include <QPixmap>

namespace vyn {

class TKerrowImageList : public QObject {
public:
    explicit TKerrowImageList(QObject* parent = nullptr, int width = 16, int height = 16);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Count() const { return static_cast<int>(images_.size()); }
    /// Appends the image scaled to the list's size; answers its index.
    int Add(const QPixmap& image);
    /// The image at `index`; a null pixmap outside the list.
    QPixmap Image(int index) const;
    void Clear() { images_.clear(); }

    void BeginLoading() { loading_ = true; }
    /// Ends loading and fires OnCreated (Sender is the list); only the first time.
    void Loaded();
    bool Loading() const { return loading_; }

    std::function<void(TKerrowImageList* sender)> OnCreated;

private:
    int width_, height_;
    std::vector<QPixmap> images_;
    bool loading_ = false;
    bool created_ = false;
};

}  // namespace vyn
