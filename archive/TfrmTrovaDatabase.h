#pragma once

#include "platform/TForm.h"

class TfrmTrovaDatabase : public TForm
{
    Q_OBJECT
public:
    explicit TfrmTrovaDatabase(QWidget* owner = nullptr);

private:
    void FormCreate();
};
