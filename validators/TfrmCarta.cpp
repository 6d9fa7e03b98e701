#include "validators/TfrmCarta.h"

#include "platform/Platform.h"

TfrmCarta::TfrmCarta(QWidget* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("frmCarta"));
    setWindowTitle(QStringLiteral(" Controllo carta di credito"));
    FormCreate();
}

void TfrmCarta::FormCreate()
{
    Formats::setItalian();
}
