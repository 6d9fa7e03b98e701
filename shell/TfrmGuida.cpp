#include "shell/TfrmGuida.h"

TfrmGuida::TfrmGuida(QWidget* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("frmGuida"));
    setWindowTitle(QStringLiteral(" Guida all'utilizzo del software"));
    FormCreate();
}

void TfrmGuida::FormCreate()
{
}
