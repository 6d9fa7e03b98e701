/*
 * Customer search window: the constructor hands SearchForm the ten criteria boxes, the shared
 * last-find text and the access-failure message, and the two overrides do the file work.
 * searchFile turns the box texts into customer criteria and runs them over the customer file. load
 * sends a chosen customer number where the mode word says.
 */
#include "customers/TfrmTrovaClienti.h"

#include "archive/ArchiveFile.h"
#include "customers/CustomerFile.h"
#include "customers/CustomerList.h"
#include "customers/CustomerListCard.h"

#include <array>

namespace {

// The lower-cased text of the last find, one for every customer search while the program runs.
QString s_lastFind;

// The ten criteria boxes in the order in which they are counted, matched and chained by Return.
constexpr std::array<SearchForm::Box, TfrmTrovaClienti::criteriaCount> kBoxes = {{
    {"txtCliente", "lblCampo01", "Cognome e nome Cliente:", "effCliente", 0, 0},
    {"txtComuneRes", "lblCampo02", "Comune di residenza:", "effComuneRes", 0, 1},
    {"txtPartitaIva", "lblCampo03", "Partita IVA:", "effPartitaIva", 1, 0},
    {"txtCodFisc", "lblCampo04", "Codice fiscale:", "effCodFisc", 1, 1},
    {"txtDocumento", "lblCampo05", "Estremi documento:", "effDocumento", 2, 0},
    {"txtOccupazione", "lblCampo06", "Occupazione:", "effOccupazione", 2, 1},
    {"txtProdotti", "lblCampo07", "Prodotti e servizi di interesse:", "effProdotti", 3, 0},
    {"txtZona", "lblCampo08", "Zona di appartenenza:", "effZona", 3, 1},
    {"txtQuestioni", "lblCampo09", "Questioni in sospeso:", "effQuestioni", 4, 0, true},
    {"txtNote", "lblCampo10", "Note:", "effNote", 5, 0, true},
}};

} // namespace

// s_lastFind is passed by address, so every customer search window reads and writes the same text.
TfrmTrovaClienti::TfrmTrovaClienti(QWidget* owner)
    : SearchForm(owner, {.objectName = "frmTrovaClienti",
                         .caption = " Trova Clienti in archivio",
                         .printTitle = "Riepilogo Clienti",
                         .boxes = kBoxes,
                         .lastFind = &s_lastFind,
                         .accessFailure = ArchiveFile::accessFailureMessage()})
{}

ResultLines TfrmTrovaClienti::searchFile(const QList<QString>& boxes)
{
    // The file is opened for this one search and closed only after search has produced its lines,
    // which are then returned.
    RecordFile file = subApriClienti();
    ResultLines found = CustomerList::search(file, CustomerList::criteria(boxes));
    file.close();
    return found;
}

void TfrmTrovaClienti::load(const QString& mode, qint32 number)
{
    // The mode words are compared exactly and case-sensitively; any other word returns with
    // nothing loaded.
    if (mode == QLatin1String("clienti"))
        CustomerListCard::loadIntoCustomerCard(number);
    else if (mode == QLatin1String("database"))
        CustomerListCard::loadIntoRecordCard(number);
}
