#pragma once

#include "platform/TForm.h"

class TfrmCarta : public TForm
{
    Q_OBJECT
public:
    explicit TfrmCarta(QWidget* owner = nullptr);

private:
    void FormCreate();
};
