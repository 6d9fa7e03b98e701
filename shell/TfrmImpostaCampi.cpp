#include "shell/TfrmImpostaCampi.h"

#include "platform/Platform.h"

TfrmImpostaCampi::TfrmImpostaCampi(QWidget* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("frmImpostaCampi"));
    setWindowTitle(QStringLiteral(" Faldoria - Imposta campi di testo"));
    FormCreate();
}

void TfrmImpostaCampi::FormCreate()
{
    Formats::setItalian();
}
