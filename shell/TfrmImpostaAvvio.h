#pragma once

#include "platform/TForm.h"

class TfrmImpostaAvvio : public TForm
{
    Q_OBJECT
public:
    explicit TfrmImpostaAvvio(QWidget* owner = nullptr);

private:
    void FormCreate();
};
