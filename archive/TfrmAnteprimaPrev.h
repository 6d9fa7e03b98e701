#pragma once

#include "platform/TForm.h"

class TfrmAnteprimaPrev : public TForm
{
    Q_OBJECT
public:
    explicit TfrmAnteprimaPrev(QWidget* owner = nullptr);

private:
    void FormCreate();
};
