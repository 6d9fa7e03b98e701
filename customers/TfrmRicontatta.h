#pragma once

#include "platform/TForm.h"

class TfrmRicontatta : public TForm
{
    Q_OBJECT
public:
    explicit TfrmRicontatta(QWidget* owner = nullptr);

private:
    void FormCreate();
};
