#include "customers/TfrmRicontatta.h"

#include "customers/CustomerFile.h"
#include "customers/CustomerList.h"
#include "customers/CustomerListCard.h"

namespace {
// The lower-cased text of the last find, one for every recontact list while the program runs.
QString s_lastFind;
} // namespace

TfrmRicontatta::TfrmRicontatta(QWidget* owner)
    : ListForm(owner, {.objectName = "frmRicontatta",
                       .caption = " Riepilogo Clienti da ricontattare",
                       .printTitle = "Riepilogo Clienti da ricontattare",
                       .lastFind = &s_lastFind})
{}

void TfrmRicontatta::fillFromFile(ResultLines& found)
{
    RecordFile file = subApriClienti();
    CustomerList::recontactLines(file, found);
    file.close();
}

void TfrmRicontatta::load(qint32 number)
{
    CustomerListCard::loadIntoCustomerCard(number);
}
