#include "customers/TfrmClienti.h"

#include "platform/Platform.h"

TfrmClienti::TfrmClienti(QWidget* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("frmClienti"));
    setWindowTitle(QStringLiteral(" Faldoria - Anagrafica Clienti"));
    setEscapeCancels(false); // leaving drops the unsaved card without asking
    FormCreate();
}

void TfrmClienti::FormCreate()
{
    Formats::setItalian();
}

void TfrmClienti::subCaricaCliente(const TSchedaCliente&, qint32) {}
