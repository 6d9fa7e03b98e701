#include "archive/TfrmTrovaDatabase.h"

#include "archive/ArchiveFile.h"
#include "archive/RecordList.h"
#include "archive/RecordListCard.h"
#include "platform/FittingLabel.h"
#include "platform/Platform.h"
#include "platform/TIniFile.h"

#include <array>

namespace {

// The lower-cased text of the last find, one for every search window while the program runs.
QString s_lastFind;

// The ten criteria boxes in the order in which they are counted, matched and chained by Enter.
// The first six take their titles from the settings file at every showing.
constexpr std::array<SearchForm::Box, TfrmTrovaDatabase::criteriaCount> kBoxes = {{
    {"txtCampo01", "titCampo01", "Campo 1:", "effCampo01", 0, 0},
    {"txtCampo02", "titCampo02", "Campo 2:", "effCampo02", 0, 1},
    {"txtCampo03", "titCampo03", "Campo 3:", "effCampo03", 1, 0},
    {"txtCampo04", "titCampo04", "Campo 4:", "effCampo04", 1, 1},
    {"txtCampo05", "titCampo05", "Campo 5:", "effCampo05", 2, 0},
    {"txtCampo06", "titCampo06", "Campo 6:", "effCampo06", 2, 1},
    {"txtCliente", "lblCliente", "Cognome e nome:", "effCliente", 3, 0},
    {"txtComuneRes", "lblComuneRes", "Comune di residenza:", "effComuneRes", 3, 1},
    {"txtCodFisc", "lblCodFisc", "Codice fiscale:", "effCodFisc", 4, 0},
    {"txtPartitaIva", "lblPartitaIva", "Partita IVA:", "effPartitaIva", 4, 1},
}};
constexpr int kTitledBoxes = 6;

} // namespace

TfrmTrovaDatabase::TfrmTrovaDatabase(QWidget* owner)
    : SearchForm(owner, {.objectName = "frmTrovaDatabase",
                         .caption = " Trova schede in archivio",
                         .printTitle = "Riepilogo Schede",
                         .boxes = kBoxes,
                         .lastFind = &s_lastFind,
                         .accessFailure = ArchiveFile::accessFailureMessage()})
{}

void TfrmTrovaDatabase::FormShow()
{
    TIniFile ini(Platform::programFile(QStringLiteral("Rivavoza.ini")));
    for (int i = 0; i < kTitledBoxes; ++i)
        captionLabel(i)->setText(ini.ReadString(
            QStringLiteral("Nome Campi"), QStringLiteral("Campo %1").arg(i + 1, 2, 10, QLatin1Char('0'))));
    ini.release();
    SearchForm::FormShow();
}

ResultLines TfrmTrovaDatabase::searchFile(const QList<QString>& boxes)
{
    RecordFile file = subApriDatabase();
    ResultLines found = RecordList::search(file, RecordList::criteria(boxes));
    file.close();
    return found;
}

void TfrmTrovaDatabase::load(const QString& mode, qint32 number)
{
    if (mode == QLatin1String("database"))
        RecordListCard::load(number);
}
