#pragma once

#include <QByteArray>
#include <QString>

// The Windows-1252 code page of the record files and the spreadsheet exports.
namespace Cp1252 {

// One byte per character; a character the code page lacks becomes '?'.
QByteArray encode(const QString& text);
QString decode(const char* bytes, qsizetype length);
inline QString decode(const QByteArray& bytes)
{
    return decode(bytes.constData(), bytes.size());
}

} // namespace Cp1252
