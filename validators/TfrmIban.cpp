#include "validators/TfrmIban.h"

#include "platform/Platform.h"

TfrmIban::TfrmIban(QWidget* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("frmIban"));
    setWindowTitle(QStringLiteral(" Controllo IBAN"));
    FormCreate();
}

void TfrmIban::FormCreate()
{
    Formats::setItalian();
}
