#pragma once

#include "platform/TForm.h"

class TfrmCodFisc : public TForm
{
    Q_OBJECT
public:
    explicit TfrmCodFisc(QWidget* owner = nullptr);

private:
    void FormCreate();
};
