#pragma once

#include "customers/TSchedaCliente.h"
#include "platform/RecordFile.h"

#include <QString>

// Clienti.pro in the program's folder: 3,372-byte records, customer n at index n - 1.
namespace CustomerFile {

inline constexpr qint64 recordSize = sizeof(TSchedaCliente);

QString path();

} // namespace CustomerFile

// Opens Clienti.pro by the same rule as the record archive: an existing file is opened for
// reading and writing and never emptied, a missing one is created empty. Throws RecordFileError.
RecordFile subApriClienti();
