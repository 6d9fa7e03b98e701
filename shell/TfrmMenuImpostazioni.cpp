#include "shell/TfrmMenuImpostazioni.h"

#include "platform/Platform.h"

TfrmMenuImpostazioni::TfrmMenuImpostazioni(QWidget* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("frmMenuImpostazioni"));
    setWindowTitle(QStringLiteral(" Faldoria - Impostazioni archivio"));
    FormCreate();
}

void TfrmMenuImpostazioni::FormCreate()
{
    Formats::setItalian();
}
