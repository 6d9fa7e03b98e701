#include "customers/TfrmExpClienti.h"

TfrmExpClienti::TfrmExpClienti(QWidget* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("frmExpClienti"));
    setWindowTitle(QStringLiteral(" Esporta archivio Clienti in Microsoft Excel"));
    FormCreate();
}

void TfrmExpClienti::FormCreate() {}
