#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The Windows-1252 code page of the record files and the spreadsheet exports.
namespace Cp1252 {

// One byte per character; a character the code page lacks becomes '?'.
QByteArray encode(const QString& text);
QString decode(const char* bytes, qsizetype length);
// The character (Unicode code point) that starts at index i, and in *units how many UTF-16 units
// it takes: two for a surrogate pair, one otherwise (a lone surrogate stands for itself).
inline char32_t characterAt(const QString& text, qsizetype i, qsizetype* units)
{
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
        *units = 2;
        return QChar::surrogateToUcs4(c, text.at(i + 1));
    }
    *units = 1;
    return c.unicode();
}
// True for the five bytes the code page leaves free (0x81, 0x8D, 0x8F, 0x90, 0x9D): they decode
// to the control characters of the same number.
constexpr bool isFree(unsigned char b)
{
    return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}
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
