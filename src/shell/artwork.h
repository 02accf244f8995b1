// artwork.h - the program's pictures, drawn when first asked for: the splash
// picture, the main window's picture, the section tree's two node images and
// the program icon.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace vyn {

/// 494 x 310: an antenna under a night sky with the program's name.
QPixmap splashPicture();
/// 230 x 334: the main window's left-hand picture.
QPixmap mainPicture();
/// 16 x 16: image 0 (the root and selected nodes) and image 1 (other nodes).
QPixmap nodeImage(int index);
/// The program's main icon (32 x 32 and 16 x 16).
QIcon programIcon();

}  // namespace vyn
