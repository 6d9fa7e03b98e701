// The customer card's commands that open its secondary windows.
#include "customers/TfrmClienti.h"

#include "archive/TfrmAllegaCartella.h"
#include "customers/CustomerReport.h"
#include "customers/TfrmExpClienti.h"
#include "customers/TfrmRicontatta.h"
#include "customers/TfrmTrovaClienti.h"
#include "platform/Messages.h"
#include "platform/Platform.h"
#include "platform/TMisc.h"

#include <QLabel>

// ---- attachments ----------------------------------------------------------------------------

void TfrmClienti::cmdFileClick()
{
    TForm::showModal<TfrmAllegaCartella>(
        this, [this](TfrmAllegaCartella& form) { form.preset(QStringLiteral("clienti"), this); });
}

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

void TfrmClienti::cmdStampaClick()
{
    // A fresh document is built from the boxes at the current time, so unsaved edits are printed
    // too.
    CustomerReport::document(this, QDateTime::currentDateTime()).print(this);
}

void TfrmClienti::cmdAnteprimaClick()
{
    // The preview is built the same way as the print, from the boxes as they are now.
    CustomerReport::document(this, QDateTime::currentDateTime()).showPreview(this);
}

void TfrmClienti::cmdPDFClick()
{
    const Report::Template report = CustomerReport::document(this, QDateTime::currentDateTime());
    // Every export goes to the same name, Cliente.pdf, located through Platform::programFile.
    const QString path = Platform::programFile(QStringLiteral("Cliente.pdf"));
    report.exportPdf(path, CustomerReport::pdfInfo());
    // Opening the file is offered only after exportPdf has returned, and only if the user
    // confirms.
    if (Msg::confirm(QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\n"
                                    "Si vuole aprire il file?")))
        TMisc::Open(QLatin1Char('"') + path + QLatin1Char('"'));
}

// ---- spreadsheet export ---------------------------------------------------------------------

void TfrmClienti::cmdEsportaClick()
{
    TForm::showModal<TfrmExpClienti>(this);
}
