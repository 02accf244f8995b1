// qt_text.h - the one place where the core's Windows-1252 text meets QString.
#pragma once

#include <string>

#include <QString>

namespace vyn {

QString toQString(const std::string& cp1252);
/// Characters without a Windows-1252 byte become "?".
std::string fromQString(const QString& text);

}  // namespace vyn
