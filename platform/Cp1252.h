#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The Windows-1252 code page of the record files and the spreadsheet exports.
namespace Cp1252 {

// One byte per character; a character the code page lacks becomes '?'.
QByteArray encode(const QString& text);
QString decode(const char* bytes, qsizetype length);
// True when the code page has the character (a Unicode code point).
bool holds(char32_t c);
// The characters of text that the code page lacks, each once, in the order they first appear
// (a character outside the Basic Multilingual Plane is one entry).
QStringList missing(const QString& text);
inline QString decode(const QByteArray& bytes)
{
    return decode(bytes.constData(), bytes.size());
}

} // namespace Cp1252
