// The record card's commands that open its secondary windows.
#include "archive/TfrmDatabase.h"

#include "archive/TfrmAllegaCartella.h"
#include "archive/TfrmAnteprimaPrev.h"
#include "archive/TfrmCartella.h"
#include "archive/TfrmExpDatabase.h"
#include "archive/TfrmSegnalati.h"
#include "archive/TfrmStampaDatabase.h"
#include "archive/TfrmTrovaDatabase.h"
#include "archive/TfrmZoom.h"
#include "customers/TfrmTrovaClienti.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/Widgets.h"

#include <QLabel>

namespace {

// A copy of the picture the card shows.
QPixmap cardPhoto(const QWidget* card)
{
    // Expects the card to have a PictureBox named imgFoto; the copy keeps the secondary window's
    // picture apart from the card's.
    return card->findChild<PictureBox*>(QStringLiteral("imgFoto"))->picture().copy();
}

} // namespace

// ---- record search and flagged list ---------------------------------------------------------

void TfrmDatabase::cmdTrovaClick()
{
    // The mode word 'database', written into the search window's hidden label, tells it which card
    // it serves.
    TForm::showModal<TfrmTrovaDatabase>(
        this, [](TfrmTrovaDatabase& form) { form.lblMemory()->setText(QStringLiteral("database")); });
}

void TfrmDatabase::cmdSegnalatiClick()
{
    TForm::showModal<TfrmSegnalati>(this);
}

// ---- attachments, folder, full-size photo ---------------------------------------------------

void TfrmDatabase::cmdFileClick()
{
    // Passing this gives preset the card whose hidden attachment labels it reads and writes back.
    TForm::showModal<TfrmAllegaCartella>(
        this, [this](TfrmAllegaCartella& form) { form.preset(QStringLiteral("database"), this); });
}

void TfrmDatabase::cmdCartellaClick()
{
    // An empty position means a new card not yet in the archive, which has no number to name its
    // folder.
    const QString position = Text::trim(findChild<QLabel*>(QStringLiteral("lblPosizione"))->text());
    if (position.isEmpty()) {
        Msg::warning(QStringLiteral("Attenzione: l'abbinamento di una cartella ad un record può avvenire "
                                    "soltanto dopo che la scheda è stata inserita in archivio."));
        return;
    }
    // The trimmed number goes to the folder window through its hidden label, where folderFor
    // checks it again.
    TForm::showModal<TfrmCartella>(this, [&](TfrmCartella& form) { form.lblMemory()->setText(position); });
}

void TfrmDatabase::btnZoomClick()
{
    TForm::showModal<TfrmZoom>(this, [this](TfrmZoom& form) { form.imgFoto()->setPicture(cardPhoto(this)); });
}

// ---- print and preview ----------------------------------------------------------------------

void TfrmDatabase::cmdStampaClick()
{
    // Print and preview both receive a copy of the card's photo in their imgLogo.
    TForm::showModal<TfrmStampaDatabase>(
        this, [this](TfrmStampaDatabase& form) { form.imgLogo()->setPicture(cardPhoto(this)); });
}

void TfrmDatabase::cmdAnteprimaClick()
{
    TForm::showModal<TfrmAnteprimaPrev>(
        this, [this](TfrmAnteprimaPrev& form) { form.imgLogo()->setPicture(cardPhoto(this)); });
}

// ---- spreadsheet export ---------------------------------------------------------------------

void TfrmDatabase::cmdEsportaClick()
{
    TForm::showModal<TfrmExpDatabase>(this);
}

// ---- customer import ------------------------------------------------------------------------

void TfrmDatabase::impClienteClick()
{
    // Opens the customer search with the same 'database' mode word in its hidden label as the
    // record search.
    TForm::showModal<TfrmTrovaClienti>(
        this, [](TfrmTrovaClienti& form) { form.lblMemory()->setText(QStringLiteral("database")); });
}
