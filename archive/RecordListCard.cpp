/*
 * Loads one record, by its 1-based number, from the file onto the open record card.
 */
#include "archive/RecordListCard.h"

#include "archive/ArchiveFile.h"
#include "archive/TfrmDatabase.h"
#include "shell/Globals.h"

#include <exception>

void RecordListCard::load(qint32 number)
{
    if (number <= 0 || !frmDatabase)
        return;
    try {
        TSchedaDatabase record;
        {
            RecordFile file = subApriDatabase();
            // A number past the last record returns quietly, and the file is closed before the
            // card loads the record.
            if (number > file.count())
                return;
            readRecord(file, number - 1, record);
            file.close();
        }
        frmDatabase->subCaricaScheda(record, number);
    } catch (const std::exception&) {
        // The card keeps whatever was loaded before the failure.
    }
}
