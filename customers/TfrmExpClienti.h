#pragma once

#include "platform/TForm.h"

class TfrmExpClienti : public TForm
{
    Q_OBJECT
public:
    explicit TfrmExpClienti(QWidget* owner = nullptr);

private:
    void FormCreate();
};
