#pragma once

#include "platform/TForm.h"

class TfrmPassword : public TForm
{
    Q_OBJECT
public:
    explicit TfrmPassword(QWidget* owner = nullptr);

private:
    void FormCreate();
};
