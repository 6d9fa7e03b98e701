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
    setObjectName(QStringLiteral("frmClienti"));
    setWindowTitle(QStringLiteral(" Faldoria - Anagrafica Clienti"));
    setPlacement(Placement::Maximised);
    FormCreate();
}

QLineEdit* TfrmClienti::box(const char* name) const
{
    for (int i = 0; i < boxCount; ++i)
        if (m_card->boxWidget(i)->objectName() == QLatin1String(name))
            return m_card->box(i);
    return nullptr;
}

// ---- showing, closing, new card -------------------------------------------------------------

void TfrmClienti::FormShow()
{
    m_card->newCard();
}

void TfrmClienti::FormClose()
{
    if (frmAvvio)
        frmAvvio->show();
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
    Cards::mail(box("txtEmail")->text());
}

void TfrmClienti::btnCodFiscClick()
{
    CheckButtons::codFisc(this, box("txtCodFisc")->text());
}

void TfrmClienti::btnPartitaIvaClick()
{
    CheckButtons::partitaIva(this, box("txtPartitaIva")->text());
}

void TfrmClienti::btnCartaClick()
{
    CheckButtons::carta(this, box("txtCarta")->text());
}

void TfrmClienti::btnIbanClick()
{
    CheckButtons::iban(this, box("txtIban")->text());
}

void TfrmClienti::cmdGuidaClick()
{
    const HelpTexts::Topic topic = HelpTexts::clienti();
    TfrmGuida::showHelp(this, topic.title, HelpTexts::join(topic.paragraphs));
}
