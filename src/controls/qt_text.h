// qt_text.h - the one place where the core's Windows-1252 text meets QString.
#pragma once

#include <string>

#include <QString>

class QLineEdit;

namespace vyn {

QString toQString(const std::string& cp1252);
/// Characters without a Windows-1252 byte become "?".
std::string fromQString(const QString& text);

/// Text in the files is Windows-1252: the edit refuses other characters as they
/// are typed or pasted and shows a tool tip naming them.
void refuseTextOutsideCp1252(QLineEdit* edit);
/// The tool tip shown for refused characters.
QString refusedCharactersHint(const QString& characters);

}  // namespace vyn
