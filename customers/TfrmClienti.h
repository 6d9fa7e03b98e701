#pragma once

#include "platform/TForm.h"

class TfrmClienti : public TForm
{
    Q_OBJECT
public:
    explicit TfrmClienti(QWidget* owner = nullptr);

private:
    void FormCreate();
};
