// The record card's commands that open its secondary windows.
#include "archive/TfrmDatabase.h"

#include "archive/TfrmSegnalati.h"
#include "archive/TfrmTrovaDatabase.h"
#include "customers/TfrmTrovaClienti.h"

#include <QLabel>

// ---- record search and flagged list ---------------------------------------------------------

void TfrmDatabase::cmdTrovaClick()
{
    TForm::showModal<TfrmTrovaDatabase>(
        this, [](TfrmTrovaDatabase& form) { form.lblMemory()->setText(QStringLiteral("database")); });
}

void TfrmDatabase::cmdSegnalatiClick()
{
    TForm::showModal<TfrmSegnalati>(this);
}

// ---- attachments, folder, full-size photo ---------------------------------------------------

void TfrmDatabase::cmdFileClick() {}

void TfrmDatabase::cmdCartellaClick() {}

void TfrmDatabase::btnZoomClick() {}

// ---- print and preview ----------------------------------------------------------------------

void TfrmDatabase::cmdStampaClick() {}

void TfrmDatabase::cmdAnteprimaClick() {}

// ---- spreadsheet export ---------------------------------------------------------------------

void TfrmDatabase::cmdEsportaClick() {}

// ---- customer import ------------------------------------------------------------------------

void TfrmDatabase::impClienteClick()
{
    TForm::showModal<TfrmTrovaClienti>(
        this, [](TfrmTrovaClienti& form) { form.lblMemory()->setText(QStringLiteral("database")); });
}
