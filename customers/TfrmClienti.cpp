/*
 * Handles the customer card form's lifecycle and commands. Most handlers forward to m_card, the
 * Cards::Machine that loads, navigates, saves and duplicates records. The mail and check buttons
 * pass the current text of one box to Cards::mail or CheckButtons. m_card is created in
 * FormCreate, which the constructor calls last, so every handler relies on construction having
 * finished.
 */
#include "customers/TfrmClienti.h"

#include "archive/ArchiveFile.h"
#include "customers/CustomerFile.h"
#include "platform/Cards.h"
#include "shell/Globals.h"
#include "shell/HelpTexts.h"
#include "shell/TfrmAvvio.h"
#include "shell/TfrmGuida.h"
#include "validators/CheckButtons.h"

#include <QLineEdit>

TfrmClienti::TfrmClienti(QWidget* owner) : TForm(owner)
{
    // The object name must be set before FormCreate, whose style sheet selects #frmClienti.
    setObjectName(QStringLiteral("frmClienti"));
    setWindowTitle(QStringLiteral(" Faldoria - Anagrafica Clienti"));
    setPlacement(Placement::Maximised);
    setEscapeCancels(false); // leaving drops the unsaved card without asking
    FormCreate();
}

// ---- showing, closing, new card -------------------------------------------------------------

void TfrmClienti::FormShow()
{
    // Each showing starts from an empty new card rather than the customer last shown.
    m_card->newCard();
}

void TfrmClienti::FormClose()
{
    if (frmAvvio)
        frmAvvio->show();
    // The form is hidden, not destroyed, so it can be shown again.
    hide();
}

void TfrmClienti::cmdNuovoClick()
{
    m_card->newCard();
}

void TfrmClienti::cmdEsciClick()
{
    close();
}

void TfrmClienti::subCaricaCliente(const TSchedaCliente& r, qint32 n)
{
    // n is the customer's 1-based number, as CustomerListCard passes it.
    m_card->load(&r, n);
}

// ---- navigation, save and duplicate ----------------------------------------------------------

void TfrmClienti::cmdPrimoClick()
{
    m_card->first();
}

void TfrmClienti::cmdUltimoClick()
{
    m_card->last();
}

void TfrmClienti::cmdAvantiClick()
{
    m_card->next();
}

void TfrmClienti::cmdIndietroClick()
{
    m_card->previous();
}

void TfrmClienti::cmdSalvaClick()
{
    m_card->save();
}

void TfrmClienti::cmdDuplicaClick()
{
    m_card->duplicate();
}

// ---- mail, checks, help ---------------------------------------------------------------------

void TfrmClienti::btnEmailClick()
{
    Cards::mail(m_card->box("txtEmail")->text());
}

void TfrmClienti::btnCodFiscClick()
{
    CheckButtons::codFisc(this, m_card->box("txtCodFisc")->text());
}

void TfrmClienti::btnPartitaIvaClick()
{
    CheckButtons::partitaIva(this, m_card->box("txtPartitaIva")->text());
}

void TfrmClienti::btnCartaClick()
{
    CheckButtons::carta(this, m_card->box("txtCarta")->text());
}

void TfrmClienti::btnIbanClick()
{
    CheckButtons::iban(this, m_card->box("txtIban")->text());
}

void TfrmClienti::cmdGuidaClick()
{
    TfrmGuida::showTopic(this, HelpTexts::clienti());
}
