#include "shell/TfrmPassword.h"

TfrmPassword::TfrmPassword(QWidget* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("frmPassword"));
    setWindowTitle(QStringLiteral(" Faldoria - Mandarinoverde"));
    FormCreate();
}

void TfrmPassword::FormCreate()
{
}
