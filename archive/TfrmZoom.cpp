#include "archive/TfrmZoom.h"

#include "platform/Platform.h"

TfrmZoom::TfrmZoom(QWidget* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("frmZoom"));
    setWindowTitle(QStringLiteral(" Far clic sulla foto per chiudere questa finestra"));
    FormCreate();
}

void TfrmZoom::FormCreate()
{
    Formats::setItalian();
}
