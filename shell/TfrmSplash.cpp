#include "shell/TfrmSplash.h"

TfrmSplash::TfrmSplash(QWidget* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral(" Faldoria"));
    FormCreate();
}

void TfrmSplash::FormCreate()
{
}
