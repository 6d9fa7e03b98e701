#pragma once

#include "platform/TForm.h"

class TfrmCambiaPassword : public TForm
{
    Q_OBJECT
public:
    explicit TfrmCambiaPassword(QWidget* owner = nullptr);

private:
    void FormCreate();
};
