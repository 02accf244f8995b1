// qt_text.cpp - Windows-1252 <-> QString.
#include <controls/qt_text.h>

#include <framework/base/cp1252.h>

namespace vyn {

QString toQString(const std::string& cp1252) { return QString::fromStdU16String(cp1252ToUtf16(cp1252)); }

std::string fromQString(const QString& text) { return utf8ToCp1252(text.toStdString()); }

}  // namespace vyn
