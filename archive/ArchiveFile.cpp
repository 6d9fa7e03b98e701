/*
 * Builds the archive's file paths in the program's folder and opens the record file, using a
 * record size equal to the size of TSchedaDatabase.
 */
#include "archive/ArchiveFile.h"

#include "platform/Platform.h"
#include "platform/Text.h"

QString ArchiveFile::path()
{
    return Platform::programFile(QStringLiteral("Database.pro"));
}

QString ArchiveFile::accessFailureMessage()
{
    return QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                          "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione "
                          "del programma.");
}

QString ArchiveFile::photoPath(const QString& number)
{
    // The number is trimmed first, so card text padded with spaces still gives the same photo file
    // name.
    return Platform::programFile(Text::trim(number) + QStringLiteral(".jpg"));
}

RecordFile subApriDatabase()
{
    return RecordFile(ArchiveFile::path(), ArchiveFile::recordSize);
}
