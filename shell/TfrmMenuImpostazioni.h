#pragma once

#include "platform/TForm.h"

class TfrmMenuImpostazioni : public TForm
{
    Q_OBJECT
public:
    explicit TfrmMenuImpostazioni(QWidget* owner = nullptr);

private:
    void FormCreate();
};
