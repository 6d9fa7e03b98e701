#include "archive/TfrmStampaDatabase.h"

#include "platform/Platform.h"

TfrmStampaDatabase::TfrmStampaDatabase(QWidget* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("frmStampaDatabase"));
    setWindowTitle(QStringLiteral(" Stampa scheda"));
    FormCreate();
}

void TfrmStampaDatabase::FormCreate()
{
    Formats::setItalian();
}
