// The customer card's commands that open its secondary windows.
#include "customers/TfrmClienti.h"

#include "customers/TfrmRicontatta.h"
#include "customers/TfrmTrovaClienti.h"

#include <QLabel>

// ---- attachments ----------------------------------------------------------------------------

void TfrmClienti::cmdFileClick() {}

// ---- customer search and recontact list -----------------------------------------------------

void TfrmClienti::cmdTrovaClick()
{
    TForm::showModal<TfrmTrovaClienti>(
        this, [](TfrmTrovaClienti& form) { form.lblMemory()->setText(QStringLiteral("clienti")); });
}

void TfrmClienti::cmdRicontattaClick()
{
    TForm::showModal<TfrmRicontatta>(this);
}

// ---- print, preview, PDF --------------------------------------------------------------------

void TfrmClienti::cmdStampaClick() {}

void TfrmClienti::cmdAnteprimaClick() {}

void TfrmClienti::cmdPDFClick() {}

// ---- spreadsheet export ---------------------------------------------------------------------

void TfrmClienti::cmdEsportaClick() {}
