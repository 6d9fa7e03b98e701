#include "shell/TfrmCambiaPassword.h"

TfrmCambiaPassword::TfrmCambiaPassword(QWidget* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("frmCambiaPassword"));
    setWindowTitle(QStringLiteral(" Modifica Password"));
    FormCreate();
}

void TfrmCambiaPassword::FormCreate()
{
}
