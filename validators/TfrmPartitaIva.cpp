#include "validators/TfrmPartitaIva.h"

#include "platform/Platform.h"

TfrmPartitaIva::TfrmPartitaIva(QWidget* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("frmPartitaIva"));
    setWindowTitle(QStringLiteral(" Controllo partita IVA"));
    FormCreate();
}

void TfrmPartitaIva::FormCreate()
{
    Formats::setItalian();
}
