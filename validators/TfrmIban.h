#pragma once

#include "platform/TForm.h"

class TfrmIban : public TForm
{
    Q_OBJECT
public:
    explicit TfrmIban(QWidget* owner = nullptr);

private:
    void FormCreate();
};
