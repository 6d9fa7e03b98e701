#pragma once

#include "platform/TForm.h"

class TfrmStampaDatabase : public TForm
{
    Q_OBJECT
public:
    explicit TfrmStampaDatabase(QWidget* owner = nullptr);

private:
    void FormCreate();
};
