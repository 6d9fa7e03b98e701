#include "archive/TfrmSegnalati.h"

#include "platform/Platform.h"

TfrmSegnalati::TfrmSegnalati(QWidget* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("frmSegnalati"));
    setWindowTitle(QStringLiteral(" Riepilogo record segnalati"));
    FormCreate();
}

void TfrmSegnalati::FormCreate()
{
    Formats::setItalian();
}
