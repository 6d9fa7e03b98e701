// The customer card's commands that open its secondary windows.
#include "customers/TfrmClienti.h"

#include "customers/TfrmExpClienti.h"

// ---- attachments ----------------------------------------------------------------------------

void TfrmClienti::cmdFileClick() {}

// ---- customer search and recontact list -----------------------------------------------------

void TfrmClienti::cmdTrovaClick() {}

void TfrmClienti::cmdRicontattaClick() {}

// ---- print, preview, PDF --------------------------------------------------------------------

void TfrmClienti::cmdStampaClick() {}

void TfrmClienti::cmdAnteprimaClick() {}

void TfrmClienti::cmdPDFClick() {}

// ---- spreadsheet export ---------------------------------------------------------------------

void TfrmClienti::cmdEsportaClick()
{
    TForm::showModal<TfrmExpClienti>(this);
}
