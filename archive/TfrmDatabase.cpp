#include "archive/TfrmDatabase.h"

#include "platform/Platform.h"

TfrmDatabase::TfrmDatabase(QWidget* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("frmDatabase"));
    setWindowTitle(QStringLiteral(" Faldoria - Gestione Database"));
    FormCreate();
}

void TfrmDatabase::FormCreate()
{
    Formats::setItalian();
}
