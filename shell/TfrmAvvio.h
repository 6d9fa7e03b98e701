#pragma once

#include "platform/TForm.h"

class TfrmAvvio : public TForm
{
    Q_OBJECT
public:
    explicit TfrmAvvio(QWidget* owner = nullptr);

private:
    void FormCreate();
};
