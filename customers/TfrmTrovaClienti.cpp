#include "customers/TfrmTrovaClienti.h"

#include "platform/Platform.h"

TfrmTrovaClienti::TfrmTrovaClienti(QWidget* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("frmTrovaClienti"));
    setWindowTitle(QStringLiteral(" Trova Clienti in archivio"));
    FormCreate();
}

void TfrmTrovaClienti::FormCreate()
{
    Formats::setItalian();
}
