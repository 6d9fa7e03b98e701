#include "archive/TfrmAnteprimaPrev.h"

#include "platform/Platform.h"

TfrmAnteprimaPrev::TfrmAnteprimaPrev(QWidget* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("frmAnteprimaPrev"));
    setWindowTitle(QStringLiteral(" Anteprima di stampa"));
    FormCreate();
}

void TfrmAnteprimaPrev::FormCreate()
{
    Formats::setItalian();
}
