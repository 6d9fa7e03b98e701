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
// The text as a one-line box holds it: each line break (CR LF, CR, LF, VT, FF, NEL U+0085, U+2028,
// U+2029) and each tab one blank, every other control character (U+0000 to U+001F, U+007F to
// U+009F) dropped. A cursor position into the text, when given, moves with the text before it.
QString oneLine(const QString& s, int* cursor = nullptr);

} // namespace Text
