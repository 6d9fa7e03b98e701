#pragma once

#include <QString>

// The program's text rules: trimming drops every leading and trailing character up to the
// blank (code 32 or less); case changes touch the ASCII letters only.
namespace Text {

QString trim(const QString& s);
QString upper(const QString& s);
QString lower(const QString& s);
// True when every character is a decimal digit 0-9 (also for an empty text).
bool IsStrANumber(const QString& s);

} // namespace Text
