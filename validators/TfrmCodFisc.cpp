#include "validators/TfrmCodFisc.h"

#include "platform/Platform.h"

TfrmCodFisc::TfrmCodFisc(QWidget* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("frmCodFisc"));
    setWindowTitle(QStringLiteral(" Controllo codice fiscale"));
    FormCreate();
}

void TfrmCodFisc::FormCreate()
{
    Formats::setItalian();
}
