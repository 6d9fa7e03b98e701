#include "archive/TfrmSegnalati.h"

#include "archive/ArchiveFile.h"
#include "archive/RecordList.h"
#include "archive/RecordListCard.h"

namespace {
// The lower-cased text of the last find, one for every flagged list while the program runs.
QString s_lastFind;
} // namespace

TfrmSegnalati::TfrmSegnalati(QWidget* owner)
    : ListForm(owner, {.objectName = "frmSegnalati",
                       .caption = " Riepilogo record segnalati",
                       .printTitle = "Riepilogo record segnalati",
                       .lastFind = &s_lastFind})
{}

void TfrmSegnalati::fillFromFile(ResultLines& found)
{
    RecordFile file = subApriDatabase();
    RecordList::flaggedLines(file, found);
    file.close();
}

void TfrmSegnalati::load(qint32 number)
{
    RecordListCard::load(number);
}
