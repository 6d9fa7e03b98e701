#include "shell/TfrmAvvio.h"

#include "platform/Platform.h"

TfrmAvvio::TfrmAvvio(QWidget* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("frmAvvio"));
    setWindowTitle(QStringLiteral(" Faldoria"));
    FormCreate();
}

void TfrmAvvio::FormCreate()
{
    Formats::setItalian();
}
