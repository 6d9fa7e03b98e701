#include "archive/TfrmTrovaDatabase.h"

#include "platform/Platform.h"

TfrmTrovaDatabase::TfrmTrovaDatabase(QWidget* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("frmTrovaDatabase"));
    setWindowTitle(QStringLiteral(" Trova schede in archivio"));
    FormCreate();
}

void TfrmTrovaDatabase::FormCreate()
{
    Formats::setItalian();
}
