#pragma once

#include "platform/TForm.h"

class TfrmImpostaCampi : public TForm
{
    Q_OBJECT
public:
    explicit TfrmImpostaCampi(QWidget* owner = nullptr);

private:
    void FormCreate();
};
