#include "shell/TfrmImpostaAvvio.h"

#include "platform/Platform.h"

TfrmImpostaAvvio::TfrmImpostaAvvio(QWidget* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("frmImpostaAvvio"));
    setWindowTitle(QStringLiteral(" Faldoria - Imposta schermata di avvio"));
    FormCreate();
}

void TfrmImpostaAvvio::FormCreate()
{
    Formats::setItalian();
}
