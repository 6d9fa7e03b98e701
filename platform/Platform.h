#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>

// Where the program's files live and the process-wide formats that most windows set.
namespace Platform {

// The folder of the executable, with its trailing separator. Every data file is this folder + name.
QString programFolder();
// Tests point the program at a temporary folder.
void setProgramFolder(const QString& folder);
// programFolder() + name
QString programFile(const QString& name);
// The folder of the executable as the system names it, in bytes (no trailing separator): the
// folder programFolder() stands for, before its name is decoded.
QByteArray executableFolderName();
// Whether a folder's name survives the file classes, which take names as UTF-8: a name that is
// not valid UTF-8 would be decoded lossily and name another file.
bool fileNameUsable(const QByteArray& name);

} // namespace Platform

namespace Formats {

// Short date "dd/mm/yyyy" and decimal separator ",", set by the windows' creation handlers.
void setItalian();
QString shortDateFormat();
QChar decimalSeparator();
// Date and time as the printed footers show them.
QString dateText(const QDate& date);
QString timeText(const QTime& time);

} // namespace Formats
