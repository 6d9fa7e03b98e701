#pragma once

#include "platform/TForm.h"

class TfrmSplash : public TForm
{
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget* owner = nullptr);

private:
    void FormCreate();
};
