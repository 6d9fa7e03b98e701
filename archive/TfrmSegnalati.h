#pragma once

#include "platform/TForm.h"

class TfrmSegnalati : public TForm
{
    Q_OBJECT
public:
    explicit TfrmSegnalati(QWidget* owner = nullptr);

private:
    void FormCreate();
};
