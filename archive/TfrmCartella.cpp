#include "archive/TfrmCartella.h"

#include "platform/Platform.h"

TfrmCartella::TfrmCartella(QWidget* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("frmCartella"));
    setWindowTitle(QStringLiteral(" Gestione cartella abbinata alla scheda corrente"));
    FormCreate();
}

void TfrmCartella::FormCreate()
{
    Formats::setItalian();
}
