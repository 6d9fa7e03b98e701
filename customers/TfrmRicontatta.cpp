#include "customers/TfrmRicontatta.h"

#include "platform/Platform.h"

TfrmRicontatta::TfrmRicontatta(QWidget* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("frmRicontatta"));
    setWindowTitle(QStringLiteral(" Riepilogo Clienti da ricontattare"));
    FormCreate();
}

void TfrmRicontatta::FormCreate()
{
    Formats::setItalian();
}
