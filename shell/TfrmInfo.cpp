#include "shell/TfrmInfo.h"

TfrmInfo::TfrmInfo(QWidget* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(QStringLiteral(" Informazioni su Faldoria"));
    FormCreate();
}

void TfrmInfo::FormCreate()
{
}
