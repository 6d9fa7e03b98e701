#pragma once

#include "archive/TSchedaDatabase.h"
#include "platform/RecordFile.h"

#include <QString>

// Database.pro in the program's folder: 3,310-byte records, record n at index n - 1.
namespace ArchiveFile {

inline constexpr qint64 recordSize = sizeof(TSchedaDatabase);

QString path();
// The shown text of every failed record-file action of the two cards and the record search.
QString accessFailureMessage();
// The photo file of a record number given as the card shows it: "12" -> <folder>12.jpg.
QString photoPath(const QString& number);

} // namespace ArchiveFile

// Opens Database.pro by the one rule: an existing file is opened for reading and writing and
// never emptied, a missing one is created empty. Throws RecordFileError.
RecordFile subApriDatabase();
