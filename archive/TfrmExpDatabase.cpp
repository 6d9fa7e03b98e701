#include "archive/TfrmExpDatabase.h"

TfrmExpDatabase::TfrmExpDatabase(QWidget* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("frmExpDatabase"));
    setWindowTitle(QStringLiteral(" Esporta database in Microsoft Excel"));
    FormCreate();
}

void TfrmExpDatabase::FormCreate() {}
