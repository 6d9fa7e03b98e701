/*
 * Locates Clienti.pro in the program folder and opens it with customer-sized records.
 */
#include "customers/CustomerFile.h"

#include "platform/Platform.h"

QString CustomerFile::path()
{
    return Platform::programFile(QStringLiteral("Clienti.pro"));
}

RecordFile subApriClienti()
{
    return RecordFile(CustomerFile::path(), CustomerFile::recordSize);
}
