#pragma once

#include "platform/TForm.h"

class TfrmGuida : public TForm
{
    Q_OBJECT
public:
    explicit TfrmGuida(QWidget* owner = nullptr);

private:
    void FormCreate();
};
