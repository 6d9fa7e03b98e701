#include "archive/TfrmAllegaCartella.h"

TfrmAllegaCartella::TfrmAllegaCartella(QWidget* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("frmAllegaCartella"));
    setWindowTitle(QStringLiteral(" Allega file"));
    FormCreate();
}

void TfrmAllegaCartella::FormCreate() {}
